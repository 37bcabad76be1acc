//! name Doll/Lace
//! blend alpha
//! cull off
//! queue 2400
//! include doll_light.glsl
//! include doll_dye.glsl
uniform sampler2D _MainTex;  // = white
uniform vec4 _Color;         // = 1 1 1 1
uniform vec4 _Discolor;      // = 1 1 1 0
uniform float _Dye;          // = 1
uniform float _Sheen;        // = .14

// The texture's alpha cuts the hem. A hull would scratch the folds, so grazing cloth darkens instead.
vec4 Shade() {
    vec4 cloth = texture(_MainTex, vUv);
    if (cloth.a < .2) discard;
    vec3 n = SurfaceNormal(), base = Dyed(cloth.rgb * vColor.rgb * _Color.rgb, _Discolor * vec4(1., 1., 1., _Dye));
    base *= mix(vec3(1.), (.5 + .5 * base) * vec3(.92, .86, .93), smoothstep(.6, 1., 1. + n.z));
    return vec4(mix(Lit(base, kClothShade, n), vec3(1.), _Sheen * Gleam(n)), smoothstep(.15, .85, cloth.a));
}
