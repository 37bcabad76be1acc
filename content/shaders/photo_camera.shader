//! name Photo/Camera
//! cull off
//! depth-write off
//! queue 1000
//! include unlit.glsl
