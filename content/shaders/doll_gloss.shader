//! name Doll/Gloss
//! cull off
//! outline 1
//! include doll_light.glsl
//! include doll_dye.glsl
uniform sampler2D _MainTex;  // = white
uniform vec4 _Color;         // = 1 1 1 1
uniform vec4 _Discolor;      // = 1 1 1 0
uniform float _Dye;          // = 1

vec3 Base() { return Dyed(texture(_MainTex, vUv).rgb * vColor.rgb * _Color.rgb, _Discolor * vec4(1., 1., 1., _Dye)); }

vec4 Shade() {
    vec3 n = SurfaceNormal(), base = Base();
    return vec4(Rimmed(Lit(base, kClothShade, n), base, n) + .5 * Gleam(n), 1.);
}

vec4 Outline() { return Ink(Base(), kClothShade); }
