/*
 * Fits the width of the picture and of its frame to a photo's proportions, while both heights stay
 * as they are.
 */
#include "photo/GameUIPopupPhotoContent.h"

#include "engine/scene/Shared.h"
#include "engine/system/Application.h"
#include "engine/ui/TextureWidget.h"

namespace lark {

TextureWidget& GameUIPopupPhotoContent::Picture() const { return *Object().Get<TextureWidget>(); }

void GameUIPopupPhotoContent::SetTextureContent(TextureRef texture) {
    const Vec2 photo = texture ? Vec2(texture->Width(), texture->Height()) : Shared<Application>().ScreenSize();
    TextureWidget& picture = Picture();
    picture.texture = std::move(texture);
    // With a 400 by 300 picture and a 1600 by 900 photo the ratio is 1.333, so the width becomes
    // 533; a frame 340 high becomes 573 wide.
    StretchPopup((photo.x * picture.size.y) / (photo.y * picture.size.x));
}

void GameUIPopupPhotoContent::StretchPopup(float pStretchRatio) {
    if (pStretchRatio == 1) return;
    Vec2& size = Picture().size;
    size.x = std::trunc(size.x * pStretchRatio);
    if (const auto frame = photoBackground ? photoBackground->Get<Widget>() : nullptr)
        frame->size.x = frame->size.y + size.x - size.y;
}

}  // namespace lark
