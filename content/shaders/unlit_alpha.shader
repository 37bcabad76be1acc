//! name Larkspin/Unlit Alpha
//! blend alpha
//! cull off
//! depth-write off
//! queue 3000
//! include unlit.glsl
