//! name Doll/Lace
//! blend alpha
//! cull off
//! queue 2400
//! include doll_light.glsl
//! include doll_dye.glsl
//! include doll_skirt.glsl

// The texture's alpha cuts the hem.
vec4 Shade() {
    vec4 cloth = texture(_MainTex, vUv);
    if (cloth.a < .2) discard;
    return vec4(Folded(cloth.rgb), smoothstep(.15, .85, cloth.a));
}
