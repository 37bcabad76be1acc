// Labels a prop's template with its name and pictures.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace lark {

class SpaPropItemName : public Component {
public:
    std::string ItemName;
    TextureRef ItemDefaultTexture, ItemClickTexture;
};

}  // namespace lark
