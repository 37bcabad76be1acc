// Shows UTF-8 text in its rectangle: wrapped to the width, and shrunk until it fits.
#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/text/TextBlock.h"

namespace lark {

class Label : public Widget {
public:
    using Align = TextAlign;

    std::string text;
    std::string textKey;  // if set, the text is this key's, and follows the language
    float fontSize = 32;
    Align align = Align::Center;
    int maxLines = 0;  // 0: any number
    Color outlineColor = Color::Clear;
    float outlineWidth = 3;

    void MakePixelPerfect() override;
    void Draw(QuadWriter& quads) override;

protected:
    void LateUpdate() override { Translate(); }

private:
    void Translate();

    std::string mTranslatedKey, mTranslatedLanguage;
    TextBlock mBlock;
};

}  // namespace lark
