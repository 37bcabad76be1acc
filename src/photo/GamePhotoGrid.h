// Stretches the viewfinder's shadows and lines along the edges of the screen. Part of the photo scene's UI.
#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/SpriteWidget.h"

namespace lark {

// It keeps at it after its first frame, because a window can change its size.
class GamePhotoGrid : public LayoutComponent {
public:
    Handle<SpriteWidget> mShadowLeft, mShadowRight, mShadowTop, mShadowBottom;
    Handle<SpriteWidget> mLineLeft, mLineRight, mLineTop, mLineBottom;

    void Apply() override {
        const Vec2 screen = glm::trunc(UiRoot::ScreenSize());
        for (const auto& sprite : {mShadowTop, mShadowBottom, mLineTop, mLineBottom}) sprite->size.x = screen.x;
        for (const auto& sprite : {mShadowLeft, mShadowRight, mLineLeft, mLineRight}) sprite->size.y = screen.y;
    }
};

}  // namespace lark
