// Immediate-mode drawing and controls over everything else, for use in Component::OnGui. Shared. Rectangles are
// pixels from the top left.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Handle.h"
#include "engine/ui/text/TextBlock.h"

namespace lark {

class DrawList;

class Gui : public Tracked {
public:
    Gui();

    void DrawTexture(Rect rect, TextureRef texture, Color tint = Color::White);
    void Box(Rect rect, const std::string& title = {});
    void Text(Rect rect, const std::string& text);
    void CenteredText(Rect rect, const std::string& text, float fontSize);

    // True in the frame of the click.
    bool Button(Rect rect, const std::string& text);
    // These answer the new value.
    bool Toggle(Rect rect, bool value, const std::string& text);
    float HorizontalSlider(Rect rect, float value, float min, float max);

private:
    struct Item {
        enum class Kind { Texture, Plate, Text };

        Kind kind;
        Rect rect;
        Color color;
        TextureRef texture;
        std::string text;
        TextAlign align = TextAlign::Center;
        float fontSize = 0;
    };

    void AddPlate(Rect rect, Color color);
    void AddText(Rect rect, const std::string& text, TextAlign align);
    void Draw(DrawList& list);

    std::vector<Item> mItems;       // of this frame
    std::vector<TextBlock> mTexts;  // the nth text of one frame is mostly the nth of the next
    TextureRef mDisc;
};

}  // namespace lark
