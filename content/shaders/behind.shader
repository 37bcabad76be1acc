//! name Larkspin/Unlit Alpha Behind
//! blend alpha
//! cull off
//! depth-write off
//! queue 3000
// Unlit alpha that meets the depth test as if it stood farther from the camera, so that a ribbon left by a
// hand passes behind the body it dances around instead of across it.
uniform sampler2D _MainTex;  // = white
uniform vec4 _Color;         // = 1 1 1 1
uniform float _Behind;       // = 0.2 0 0 0
// The vertex stage's projection, which is no property of the material.
#define VERTEX_PROJECTION uniform mat4 uProjection
VERTEX_PROJECTION;

vec4 Shade() {
    float ndc = gl_FragCoord.z * 2. - 1.;
    float depth = (uProjection[3][2] - ndc * uProjection[3][3]) / (ndc * uProjection[2][3] - uProjection[2][2]);
    depth += _Behind;
    vec2 clip = vec2(uProjection[2][2] * depth + uProjection[3][2], uProjection[2][3] * depth + uProjection[3][3]);
    gl_FragDepth = clamp(clip.x / clip.y * .5 + .5, 0., 1.);
    return texture(_MainTex, vUv) * _Color * vColor;
}
