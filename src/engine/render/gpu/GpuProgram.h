// A shader linked with the engine's vertex stage, in one of its variants. The PassPainter owns it; its GL object goes
// with the context.
#pragma once

#include <GLES3/gl3.h>

#include <vector>

#include "engine/render/Shader.h"

namespace lark {

struct GpuProgram {
    // Three vectors each, within the 256 that every device offers.
    static constexpr int kMaxBones = 80;

    struct Variant {
        bool skinned = false;
        bool hull = false;

        auto operator<=>(const Variant&) const = default;  // NOLINT(modernize-use-nullptr): the comparison's own zero
    };

    struct Uniform {
        const Shader::Property* property;
        GLint location;
    };

    // A shader that does not compile is logged, and leaves the name 0.
    GpuProgram(const Shader& shader, Variant variant);

    GLuint name = 0;
    // What it was made of, to tell in the log.
    std::string shaderName;
    Variant variant;
    GLint toView = -1, normalToView = -1, projection = -1, hullWidth = -1, time = -1;
    std::vector<Uniform> uniforms;  // those that it uses; its textures take the units in this order
};

}  // namespace lark
