//! name Doll/Eye
uniform sampler2D _MainTex;  // = white
uniform vec4 _Color;         // = 1 1 1 1

vec4 Shade() { return vec4(texture(_MainTex, vUv).rgb * vColor.rgb * _Color.rgb, 1.); }
