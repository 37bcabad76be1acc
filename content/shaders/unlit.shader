//! name Larkspin/Unlit
//! include unlit.glsl
