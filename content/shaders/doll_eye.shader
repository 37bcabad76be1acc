//! name Doll/Eye
uniform sampler2D _MainTex;  // = white
uniform vec4 _Color;         // = 1 1 1 1

// Seen whole-figure an eye is a few pixels across, where its texture's smallest levels wash the iris's ring and pupil
// into a pale grey; a level finer than the footprint asks keeps the iris as blue and as dark-edged as up close.
vec4 Shade() { return vec4(texture(_MainTex, vUv, -1.5).rgb * vColor.rgb * _Color.rgb, 1.); }
