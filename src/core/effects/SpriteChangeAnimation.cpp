/*
 * ResetList loads the whole run of pictures in advance, and Update steps through it by accumulated
 * frame time; fewer than two pictures or no frame rate means no stepping.
 */
#include "core/effects/SpriteChangeAnimation.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Time.h"
#include "engine/system/Log.h"

namespace lark {

void SpriteChangeAnimation::ResetList() {
    // Names count from 1: initIndex 2 and maxIndex 4 load 003 to 005.
    const auto picture = [this](int index) { return TryLoad<Texture>(fmt::format("{}{:03}", mPrefix, index + 1)); };
    mIndex = 0;
    mList.clear();
    Object().Get<TextureWidget>()->texture = picture(0);
    for (int index = initIndex; index <= maxIndex; ++index) mList.push_back(picture(index));
}

void SpriteChangeAnimation::Update() {
    if (mList.size() < 2 || framesPerSecond <= 0) return;
    const float period = 1 / float(framesPerSecond);
    mDelta += Time::Delta();
    if (mDelta <= period) return;
    // Keeping the remainder holds the average rate. A long frame still moves on by one picture,
    // and later frames catch up.
    mDelta -= period;
    mIndex = (mIndex + 1) % mList.size();

    const auto widget = Object().Get<TextureWidget>();
    widget->texture = mList[mIndex];
    if (mSnap) widget->MakePixelPerfect();
}

}  // namespace lark
