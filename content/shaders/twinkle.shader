//! name Larkspin/Twinkle
//! blend alpha
//! cull off
//! depth-write off
//! depth-test off
//! queue 3000
//! include unlit.glsl
