//! name Doll/Shadow
//! blend alpha
//! cull off
//! depth-write off
//! queue 2350

vec4 Shade() { return vec4(.46, .08, .07, .17 * vColor.a * vColor.a); }
