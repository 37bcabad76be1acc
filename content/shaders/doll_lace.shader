//! name Doll/Lace
//! blend alpha
//! cull off
//! queue 2400
//! include doll_light.glsl
//! include doll_dye.glsl
//! include doll_skirt.glsl

uniform float _Lobed;       // = 0
uniform sampler2D _RowTex;  // = clear
uniform float _EdgeFade;    // = 0

// Cloth seen edge-on, as a wing is from aside, takes the level of detail of its narrower squeeze rather than its wider
// one, so that it is not blurred across as well as along.
float Detail(vec2 uv) {
    vec2 size = vec2(textureSize(_MainTex, 0));
    float across = length(dFdx(uv) * size), along = length(dFdy(uv) * size);
    return max(log2(max(sqrt(across * along), 1e-4)), 0.);
}

// A hem of lobes seen edge-on would thin each lobe to a sliver, and a row of slivers reads as a torn edge. As the
// cloth turns away round its own length, so that the hem runs away from the eye, it takes the mean of its row across a
// panel instead: the lobes there close up into one band that ends where half the row is cloth, coloured as the lobes
// are on average. Cloth that only tilts, as a flared or parted hem seen from above does, shortens its lobes and keeps
// them. _RowTex holds those means, one texel a row, read as blurred down the cloth as a seventh of the panel's width,
// so that the band's edge does not flicker.
vec4 Hem(vec4 cloth, float detail) {
    float blur = max(detail, log2(float(textureSize(_MainTex, 0).x) / 7.));
    vec4 row = textureLod(_RowTex, vec2(.5, vUv.y), blur);
    // Along the hem: across the cloth and level, whatever its flare.
    vec3 hem = cross(SurfaceNormal(), vFlow);
    float edgeOn = smoothstep(.92, .99, abs(hem.z) / max(length(hem), 1e-4));
    return mix(cloth, vec4(row.rgb, smoothstep(.5, 1., row.a)), edgeOn);
}

// The texture's alpha cuts the hem, a pixel wide however far the picture is squeezed or its level of detail blurs it.
vec4 Shade() {
    float detail = Detail(vUv);
    vec4 cloth = textureLod(_MainTex, vUv, detail);
    if (_Lobed > 0.) cloth = Hem(cloth, detail);
    float cut = clamp((cloth.a - .5) / max(fwidth(cloth.a), .02) + .5, 0., 1.);
    // A membrane as thin as a wing's has no edge to show: seen edge-on it fades away instead of drawing a stray line.
    if (_EdgeFade > 0.) cut *= smoothstep(.12, .12 + _EdgeFade, abs(SurfaceNormal().z));
    if (cut <= 0.) discard;
    return vec4(Folded(cloth.rgb), cut);
}
