/*
 * A single endless coroutine, started on enabling and stopped on disabling, swaps the texture;
 * mIndex survives, so re-enabling carries on from the last picture.
 */
#include "core/effects/ChangeTextures.h"

namespace lark {

Routine ChangeTextures::Cycle() {
    while (true) {
        // Gives up the frame on every round, so an empty list cannot spin here whatever the pauses
        // are.
        co_await NextFrame();
        co_await Seconds(mPauseTime);
        if (mTextures.empty()) continue;
        mIndex = (mIndex + 1) % mTextures.size();
        Object().Get<Renderer>()->OwnMaterial()->SetTexture(mTextureName, mTextures[mIndex]);
        co_await Seconds(mDelayTime);
    }
}

}  // namespace lark
