uniform sampler2D _MainTex;  // = white
uniform vec4 _Color;         // = 1 1 1 1

vec4 Shade() { return texture(_MainTex, vUv) * _Color * vColor; }
