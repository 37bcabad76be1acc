// A shipped shader with its render state and its properties; docs/formats.md describes the file.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Math.h"

namespace lark {

class Shader : public Asset {
public:
    // These have "_MainTex" and "_Color", and multiply by the vertex colour.
    static constexpr const char* kUnlit = "Larkspin/Unlit";
    static constexpr const char* kUnlitAlpha = "Larkspin/Unlit Alpha";
    static constexpr const char* kUnlitAdditive = "Larkspin/Unlit Additive";
    static constexpr const char* kToon = "Larkspin/Toon";  // lit and outlined, for props

    // The vertex stage gives every shader these properties.
    static constexpr const char* kTilingAndOffset = "_MainTex_ST";
    static constexpr const char* kPositionOffset = "_PosOffset";

    enum class Blend { Off, Alpha, Premultiplied, Additive };
    enum class Cull { Back, Off, Front };

    struct Property {
        enum class Type { Float, Vector, Texture };

        std::string name;
        Type type = Type::Vector;
        Vec4 initial{0};  // for a texture, the colour that stands in for a missing one
    };

    // None when no shader bears that name.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // Built in: "_MainTex" times the vertex colour, blended by alpha and two-sided.
    static const std::shared_ptr<Shader>& Plain();
    // From a file's text, with its includes pasted in. A faulty one is logged under `origin` and gives none.
    static std::shared_ptr<Shader> Parse(std::string_view text, std::string_view origin);

    const Property* FindProperty(std::string_view name) const;

    Blend blend = Blend::Off;
    Cull cull = Cull::Back;
    bool depthWrite = true;
    bool depthTest = true;
    int queue = 2000;
    float outlinePixels = 0;
    std::vector<Property> properties;
    std::string source;
};

}  // namespace lark
