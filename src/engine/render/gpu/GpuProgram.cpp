/*
 * Builds a GL program from a shader's source, set between a shared head and tail, with the variant
 * passed as preprocessor defines. Link compiles both stages and returns 0 after logging a failure,
 * in which case the constructor looks up nothing. Otherwise it finds the uniforms and gives the
 * texture properties successive units.
 */
#include "engine/render/gpu/GpuProgram.h"

#include <array>

#include "engine/system/Log.h"

namespace lark {
namespace {

// The hull's width is multiplied by the clip-space w, which the perspective division takes out
// again, so an outline stays about as wide at any distance. With uHullWidth .01, w 5 and a
// projection scale of 2, the vertex moves .025 in view space, which is .05 in clip space and about
// .01 on screen.
constexpr const char* kVertexStage = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec3 aFlow;
layout(location = 5) in vec4 aBones;
layout(location = 6) in vec4 aWeights;
uniform mat3x4 uToView[SKINNED == 1 ? MAX_BONES : 1];  // by rows
uniform mat3 uNormalToView;
uniform mat4 uProjection;
uniform float uHullWidth;  // as a share of half the picture's height
uniform vec4 _MainTex_ST;
out vec2 vUv;
out vec4 vColor;
out vec3 vNormal, vFlow;

void main() {
#if SKINNED
    ivec4 bones = ivec4(aBones);
    mat3x4 toView = uToView[bones.x] * aWeights.x + uToView[bones.y] * aWeights.y + uToView[bones.z] * aWeights.z +
                    uToView[bones.w] * aWeights.w;
    vec3 normal = normalize(vec4(aNormal, 0) * toView);
#else
    mat3x4 toView = uToView[0];
    vec3 normal = normalize(uNormalToView * aNormal);
#endif
    vec4 position = vec4(vec4(aPosition, 1) * toView, 1);
#if HULL
    float width = uHullWidth * (uProjection * position).w / uProjection[1][1];
    position.xyz += vec3(normal.xy, 1) * width;
#endif
    gl_Position = uProjection * position;
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = aColor;
    vNormal = normal;
    vFlow = vec4(aFlow, 0) * toView;
})";

// The #line makes the compiler's messages count from the first line of the shader's own source.
constexpr const char* kFragmentHead = R"(
precision highp float;
uniform float uTime;
in vec2 vUv;
in vec4 vColor;
in vec3 vNormal, vFlow;
out vec4 oColor;
#line 1
)";

// With blending off, alpha is written as 1 whatever the shader returns.
constexpr const char* kFragmentTail = R"(
void main() {
#if HULL
    vec4 color = Outline();
#else
    vec4 color = Shade();
#endif
    oColor = vec4(color.rgb, OPAQUE == 1 ? 1. : color.a);
})";

using InfoLog = std::array<char, 2048>;

// A failed compile is only noted in the log; the link then fails too, and Link reports it. The
// deleted stage lives on until the program lets go of it.
void Attach(GLuint program, GLenum kind, const std::string& source, InfoLog& log) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    GLint compiled = 0;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (!compiled) glGetShaderInfoLog(stage, GLsizei(log.size()), nullptr, log.data());
    glAttachShader(program, stage);
    glDeleteShader(stage);
}

GLuint Link(const Shader& shader, GpuProgram::Variant variant) {
    const std::string head = fmt::format(
        "#version 300 es\n#define MAX_BONES {}\n#define SKINNED {:d}\n#define HULL {:d}\n#define OPAQUE {:d}\n",
        GpuProgram::kMaxBones, variant.skinned, variant.hull, shader.blend == Shader::Blend::Off);
    const GLuint program = glCreateProgram();
    InfoLog log{};
    Attach(program, GL_VERTEX_SHADER, head + kVertexStage, log);
    Attach(program, GL_FRAGMENT_SHADER, head + kFragmentHead + shader.source + kFragmentTail, log);
    glLinkProgram(program);

    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    // A compile message tells more than the link failure that follows from it, so it is kept.
    if (!log[0]) glGetProgramInfoLog(program, GLsizei(log.size()), nullptr, log.data());
    Log::Error("The shader {} does not compile: {}", shader.Name(), log.data());
    glDeleteProgram(program);
    return 0;
}

}  // namespace

GpuProgram::GpuProgram(const Shader& shader, Variant variant)
    : name(Link(shader, variant)), shaderName(shader.Name()), variant(variant) {
    if (!name) return;
    toView = glGetUniformLocation(name, "uToView");
    normalToView = glGetUniformLocation(name, "uNormalToView");
    projection = glGetUniformLocation(name, "uProjection");
    hullWidth = glGetUniformLocation(name, "uHullWidth");
    time = glGetUniformLocation(name, "uTime");

    // glUniform1i acts on the program in use, so this comes before the units are set.
    glUseProgram(name);
    int unit = 0;
    for (const Shader::Property& property : shader.properties) {
        const GLint location = glGetUniformLocation(name, property.name.c_str());
        // A property that the linked program does not use has location -1 and takes no unit: of
        // three textures with the second unused, the third gets unit 1.
        if (location < 0) continue;
        // This keeps the property's address, so the shader's list must stay in place while the
        // entry is used.
        uniforms.push_back({&property, location});
        if (property.type == Shader::Property::Type::Texture) glUniform1i(location, unit++);
    }
}

}  // namespace lark
