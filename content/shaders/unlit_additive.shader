//! name Larkspin/Unlit Additive
//! blend additive
//! cull off
//! depth-write off
//! queue 3000
//! include unlit.glsl
