//! name Doll/Sheer
//! blend alpha
//! cull off
//! depth-write off
//! queue 2600
//! include doll_light.glsl
//! include doll_dye.glsl
uniform sampler2D _MainTex;  // = white
uniform vec4 _Color;         // = 1 1 1 1
uniform vec4 _Discolor;      // = 1 1 1 0
uniform float _Dye;          // = 1
uniform float _Opacity;      // = 1

vec4 Shade() {
    vec4 cloth = texture(_MainTex, vUv);
    vec3 n = SurfaceNormal(), base = Dyed(cloth.rgb * vColor.rgb * _Color.rgb, _Discolor * vec4(1., 1., 1., _Dye));
    return vec4(mix(base, Lit(base, kClothShade, n), .5) + .2 * Gleam(n), cloth.a * _Opacity);
}
