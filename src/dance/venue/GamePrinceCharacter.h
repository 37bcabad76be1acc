// A sprite button that swaps two pairs of sprites while it is selected.
#pragma once

#include "core/widgets/ZimoUISpriteButton.h"

namespace lark {

class GamePrinceCharacter : public ZimoUISpriteButton {
public:
    // Any of them may be absent.
    Handle<SpriteWidget> shadowTarget, snowTarget, shadowSelectedTarget, snowSelectedTarget;

    bool Selected() const { return mSelected; }

    void SetSelected(bool selected) {
        mSelected = selected;
        SetTargetActive(shadowTarget, !selected);
        SetTargetActive(snowTarget, !selected);
        SetTargetActive(shadowSelectedTarget, selected);
        SetTargetActive(snowSelectedTarget, selected);
    }

    static void SetTargetActive(const Handle<SpriteWidget>& sprite, bool active) {
        if (sprite) sprite->Object().SetActive(active);
    }

protected:
    void OnFirstFrame() override { SetSelected(false); }

private:
    bool mSelected = false;
};

}  // namespace lark
