// A shipped shader with its render state and its properties; docs/formats.md describes the file.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace lark {

class Shader : public Asset {
public:
    // These have "_MainTex" and "_Color", and multiply by the vertex colour.
    static constexpr const char* kUnlit = "Larkspin/Unlit";
    static constexpr const char* kUnlitAlpha = "Larkspin/Unlit Alpha";
    static constexpr const char* kUnlitAdditive = "Larkspin/Unlit Additive";
    static constexpr const char* kToon = "Larkspin/Toon";  // lit and outlined, for props

    // None when no shader bears that name.
    static std::shared_ptr<Shader> Find(const std::string& name);
};

}  // namespace lark
