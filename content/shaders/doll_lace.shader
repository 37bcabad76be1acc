//! name Doll/Lace
//! blend alpha
//! cull off
//! queue 2400
//! include doll_light.glsl
//! include doll_dye.glsl
//! include doll_skirt.glsl

uniform float _Lobed;  // = 0

// Cloth seen edge-on, as a wing is from aside, takes the level of detail of its narrower squeeze rather than its wider
// one, so that it is not blurred across as well as along.
float Detail(vec2 uv) {
    vec2 size = vec2(textureSize(_MainTex, 0));
    float across = length(dFdx(uv) * size), along = length(dFdy(uv) * size);
    return max(log2(max(sqrt(across * along), 1e-4)), 0.);
}

// A hem of lobes seen edge-on would thin each lobe to a sliver, and a row of slivers reads as a torn edge. As the
// cloth turns away it takes the mean of its row across a panel instead: the lobes there close up into one band that
// ends where half the row is cloth, coloured as the lobes are on average. Seven taps meet every lobe count at seven
// different places along it, and each is blurred across a seventh of the panel so that the mean does not flicker as
// they slide over a lobe's edge.
vec4 Hem(vec4 cloth, float detail) {
    vec4 sum = vec4(0.);
    float blur = max(detail, log2(float(textureSize(_MainTex, 0).x) / 7.));
    for (int i = 0; i < 7; ++i) {
        vec4 tap = textureLod(_MainTex, vec2(vUv.x + float(i) / 7., vUv.y), blur);
        sum += vec4(tap.rgb * tap.a, tap.a);
    }
    vec4 row = vec4(sum.rgb / max(sum.a, 1e-3), smoothstep(.5, 1., sum.a / 7.));
    float edgeOn = smoothstep(-.7, -.3, SurfaceNormal().z);
    return mix(cloth, row, edgeOn);
}

// The texture's alpha cuts the hem, a pixel wide however far the picture is squeezed or its level of detail blurs it.
vec4 Shade() {
    float detail = Detail(vUv);
    vec4 cloth = textureLod(_MainTex, vUv, detail);
    if (_Lobed > 0.) cloth = Hem(cloth, detail);
    float cut = clamp((cloth.a - .5) / max(fwidth(cloth.a), .02) + .5, 0., 1.);
    if (cut <= 0.) discard;
    return vec4(Folded(cloth.rgb), cut);
}
