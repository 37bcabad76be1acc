// Immediate-mode drawing and controls over everything else, for use in Component::OnGui. Shared. Rectangles are
// pixels from the top left.
#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Handle.h"

namespace lark {

class Gui : public Tracked {
public:
    void DrawTexture(Rect rect, TextureRef texture, Color tint = Color::White);
    void Box(Rect rect, const std::string& title = {});
    void Text(Rect rect, const std::string& text);

    // True in the frame of the click.
    bool Button(Rect rect, const std::string& text);
    // These answer the new value.
    bool Toggle(Rect rect, bool value, const std::string& text);
    float HorizontalSlider(Rect rect, float value, float min, float max);
};

}  // namespace lark
