/*
 * Fills the widget's rectangle with the uvRect part of a texture, or with a material alone when no
 * texture is set.
 */
#include "engine/ui/TextureWidget.h"

#include "engine/ui/draw/QuadWriter.h"

namespace lark {

void TextureWidget::MakePixelPerfect() {
    const TextureRef shown = texture || !material ? texture : material->MainTexture();
    // A mirrored uvRect has a negative size.
    if (shown) size = Vec2(shown->Width(), shown->Height()) * glm::abs(uvRect.Size());
}

void TextureWidget::Draw(QuadWriter& quads) {
    if (!texture && !material) return;
    quads.SetTexture(texture);
    quads.SetMaterial(material);
    quads.Add(LocalRect(), uvRect);
}

}  // namespace lark
