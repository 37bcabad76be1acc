// Fits the picture widget on its object, and the frame round it, to the shape of a photo. Part of the share popup.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace lark {

class TextureWidget;

class GameUIPopupPhotoContent : public Component {
public:
    Handle<SceneObject> photoBackground;

    // Without a texture it takes the screen's shape.
    void SetTextureContent(TextureRef texture);
    // Widens the picture by that factor. The frame keeps one margin on all four sides.
    void StretchPopup(float pStretchRatio);

private:
    TextureWidget& Picture() const;
};

}  // namespace lark
