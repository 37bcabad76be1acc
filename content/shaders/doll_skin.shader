//! name Doll/Skin
//! outline 1.2
//! include doll_light.glsl
uniform sampler2D _MainTex;  // = clear
uniform vec4 _Color;         // = 1 .867 .812 1

vec4 Shade() {
    vec4 leotard = texture(_MainTex, vUv);
    vec3 n = normalize(vNormal), base = mix(_Color.rgb, leotard.rgb, leotard.a) * vColor.rgb;
    return vec4(Rimmed(Lit(base, kSkinShade, n), base, n) + .04 * Gleam(n), 1.);
}

vec4 Outline() { return Ink(_Color.rgb, kSkinShade); }
