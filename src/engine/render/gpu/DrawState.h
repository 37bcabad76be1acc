// The fixed-function state of a draw, set the same way on every context, since the driver's code depends on it.
#pragma once

#include <GLES3/gl3.h>

#include "engine/render/Shader.h"

namespace lark {

inline void Toggle(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

inline void SetBlend(Shader::Blend blend) {
    Toggle(GL_BLEND, blend != Shader::Blend::Off);
    if (blend == Shader::Blend::Off) return;
    glBlendFuncSeparate(blend == Shader::Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA,
                        blend == Shader::Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

inline void SetCull(Shader::Cull cull) {
    Toggle(GL_CULL_FACE, cull != Shader::Cull::Off);
    if (cull != Shader::Cull::Off) glCullFace(cull == Shader::Cull::Back ? GL_BACK : GL_FRONT);
}

}  // namespace lark
