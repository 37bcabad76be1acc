//! name Doll/Lace
//! blend alpha
//! cull off
//! queue 2400
//! include doll_light.glsl
//! include doll_dye.glsl
//! include doll_skirt.glsl

// Cloth seen edge-on, as a wing is from aside, takes the level of detail of its narrower squeeze rather than its wider
// one, so that it is not blurred across as well as along.
vec4 Sampled(vec2 uv) {
    vec2 size = vec2(textureSize(_MainTex, 0));
    float across = length(dFdx(uv) * size), along = length(dFdy(uv) * size);
    return textureLod(_MainTex, uv, max(log2(max(sqrt(across * along), 1e-4)), 0.));
}

// The texture's alpha cuts the hem, a pixel wide however far the picture is squeezed or its level of detail blurs it.
vec4 Shade() {
    vec4 cloth = Sampled(vUv);
    float cut = clamp((cloth.a - .5) / max(fwidth(cloth.a), .02) + .5, 0., 1.);
    if (cut <= 0.) discard;
    return vec4(Folded(cloth.rgb), cut);
}
