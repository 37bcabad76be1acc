uniform vec4 _DyeKey;  // = 0 0 0 0

// Gives coloured cloth the hue of `dye`, by its alpha, and keeps its light and dark. Whites stay white, and where
// _DyeKey has an alpha, so do the hues that are unlike it.
vec3 Dyed(vec3 base, vec4 dye) {
    if (dye.a == 0.) return base;
    float high = max(base.r, max(base.g, base.b)), low = min(base.r, min(base.g, base.b));
    float colorful = min((high - low) * 2.4 + (1. - high) * 1.5, 1.);
    vec3 hue = base - dot(base, vec3(1. / 3.)), key = _DyeKey.rgb - dot(_DyeKey.rgb, vec3(1. / 3.));
    float alike = smoothstep(.55, .85, dot(hue, key) * inversesqrt(dot(hue, hue) * dot(key, key) + 1e-8));
    return mix(base, mix(vec3(1.), dye.rgb, colorful) * (.55 + .45 * high), dye.a * mix(1., alike, _DyeKey.a));
}
