//! name Doll/Lash
//! blend alpha
//! cull off
//! queue 2450
uniform vec4 _Color;  // = 1 1 1 1
uniform float _Alpha;  // = 1

vec4 Shade() { return vColor * _Color * vec4(1., 1., 1., _Alpha); }
