//! name Larkspin/Speed Line
//! blend alpha
//! cull off
//! depth-write off
//! queue 3000
uniform sampler2D _MainTex;  // = white
uniform vec4 _TintColor;     // = 1 1 1 0

vec4 Shade() { return texture(_MainTex, vUv) * _TintColor; }
