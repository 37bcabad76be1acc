/*
 * Keeps the text in step with its key and the language, and measures or draws it. Both paths
 * translate first, so neither works with a stale text.
 */
#include "engine/ui/Label.h"

#include "engine/ui/Localization.h"

namespace lark {

void Label::Translate() {
    // Forgetting the key makes the same key translate again if it is set later.
    if (textKey.empty()) return mTranslatedKey.clear();
    auto& localization = Shared<Localization>();
    if (textKey == mTranslatedKey && localization.Language() == mTranslatedLanguage) return;
    mTranslatedKey = textKey;
    mTranslatedLanguage = localization.Language();
    text = localization.Text(textKey);
}

void Label::MakePixelPerfect() {
    Translate();
    // The outline adds its width on both sides: 3 makes the label 6 larger each way.
    size = MeasureText(text, fontSize) + (outlineColor.a > 0 ? 2 * outlineWidth : 0);
}

void Label::Draw(QuadWriter& quads) {
    Translate();
    const TextFormat format{LocalRect(), fontSize, align, maxLines, outlineColor.a > 0 ? outlineWidth : 0};
    mBlock.Draw(quads, text, format, color, outlineColor.WithAlpha(outlineColor.a * color.a));
}

}  // namespace lark
