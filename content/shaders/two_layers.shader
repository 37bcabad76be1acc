//! name CUSTOM/Unlit/Texture (2 Layer)
//! blend premultiplied
//! cull off
//! depth-write off
//! queue 3000
uniform sampler2D _MainTex;    // = clear
uniform sampler2D _SecondTex;  // = clear
uniform float _MixRatio;       // = 0

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }

vec4 Shade() {
    return mix(Premultiplied(texture(_MainTex, vUv)), Premultiplied(texture(_SecondTex, vUv)), _MixRatio) * Premultiplied(vColor);
}
