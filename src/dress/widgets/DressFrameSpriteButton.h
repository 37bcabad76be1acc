// What the framed dress buttons share: one atlas for the icon and its frame.
#pragma once

#include "core/widgets/ZimoUIFrameSpriteButton.h"

namespace lark {

class DressFrameSpriteButton : public ZimoUIFrameSpriteButton {
public:
    AtlasRef ItemUiAtlas() {
        if (Target() && target->atlas) return target->atlas;
        return FrameTarget() ? frameTarget->atlas : nullptr;
    }

    void SetItemUiAtlas(const AtlasRef& atlas) {
        if (Target()) target->atlas = atlas;
        if (FrameTarget()) frameTarget->atlas = atlas;
    }
};

}  // namespace lark
