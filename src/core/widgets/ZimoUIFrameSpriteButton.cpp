/*
 * Draws a button from two sprites, a frame that shows the press and an icon above it. Target and
 * FrameTarget both go through FindSprites, which looks for whichever handle is still unset, so the
 * other methods ask through one of them before they read the fields. Init settles the content and
 * then replays the last pressed state.
 */
#include "core/widgets/ZimoUIFrameSpriteButton.h"

#include "engine/system/Text.h"

namespace lark {

Handle<SpriteWidget> ZimoUIFrameSpriteButton::Target() {
    FindSprites();
    return target;
}

Handle<SpriteWidget> ZimoUIFrameSpriteButton::FrameTarget() {
    FindSprites();
    return frameTarget;
}

void ZimoUIFrameSpriteButton::FindSprites() {
    if (target && frameTarget) return;
    if (!frameTarget) frameTarget = Object().Get<SpriteWidget>();
    for (const auto& sprite : Object().GetAllInChildren<SpriteWidget>()) {
        if (!frameTarget && LowerCase(sprite->Name()).find("frame") != std::string::npos) {
            frameTarget = sprite;
        } else if (!target && sprite.Get() != frameTarget.Get()) {
            // The frame is kept out here, so that it does not serve as its own icon.
            target = sprite;
        }
    }
}

bool ZimoUIFrameSpriteButton::UsingScale() {
    return !FrameTarget() || !contentData || contentData->frameSelectedSprite.empty();
}

void ZimoUIFrameSpriteButton::SetPressed(bool pressed) {
    // Stored before the checks, so Init can show a press that came while the button was disabled.
    mIsPressed = pressed;
    if (!Enabled() || !FrameTarget()) return;
    if (UsingScale()) {
        ShowScale();
    } else {
        ShowSprite(*frameTarget, pressed ? contentData->frameSelectedSprite : contentData->frameNormalSprite);
    }
}

void ZimoUIFrameSpriteButton::SetDepth(int depth) {
    if (FrameTarget()) frameTarget->depth = depth;
    // FrameTarget() above has already searched for both. A depth of 5 puts the frame at 5 and the
    // icon at 6, in front of it.
    if (target) target->depth = depth + 1;
}

int ZimoUIFrameSpriteButton::Depth() { return FrameTarget() ? frameTarget->depth : 0; }

void ZimoUIFrameSpriteButton::Init() {
    if (!contentData) contentData = std::make_shared<ZimoUIFrameSpriteButtonData>(Target() ? target->spriteName : "");
    if (FrameTarget()) frameTarget->spriteName = contentData->frameNormalSprite;
    SetPressed(mIsPressed);
}

}  // namespace lark
