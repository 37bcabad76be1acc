// One face of the popup, on a background that tells whether it is the chosen one.
#pragma once

#include "core/GameIds.h"
#include "engine/ui/TextureWidget.h"

namespace lark {

class SelectFaceButton : public Component {
public:
    GameSelectFaceType gameSelectFaceType = GameSelectFaceType::None;
    TextureRef unSelectBgTexture, selectBgTexture;
    Handle<TextureWidget> bgUiTexture;

    bool Selected() const { return mSelected; }
    void SetSelected(bool selected) {
        mSelected = selected;
        if (bgUiTexture) bgUiTexture->texture = selected ? selectBgTexture : unSelectBgTexture;
    }

private:
    bool mSelected = false;
};

}  // namespace lark
