//! name Doll/Drape
//! include doll_light.glsl
//! include doll_dye.glsl
//! include doll_skirt.glsl

vec4 Shade() { return vec4(Folded(texture(_MainTex, vUv).rgb), 1.); }
