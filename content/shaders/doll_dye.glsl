uniform vec4 _DyeKey;  // = 1 .6 .75 0

// Hue, saturation and value, each from 0 to 1.
vec3 HueSaturationValue(vec3 c) {
    vec4 k = vec4(0., -1. / 3., 2. / 3., -1.);
    vec4 p = mix(vec4(c.bg, k.wz), vec4(c.gb, k.xy), step(c.b, c.g));
    vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
    float d = q.x - min(q.w, q.y);
    return vec3(abs(q.z + (q.w - q.y) / (6. * d + 1e-6)), d / (q.x + 1e-6), q.x);
}

vec3 FromHueSaturationValue(vec3 c) {
    vec3 p = abs(fract(c.xxx + vec3(1., 2. / 3., 1. / 3.)) * 6. - 3.);
    return c.z * mix(vec3(1.), clamp(p - 1., 0., 1.), c.y);
}

// Gives what has the colour _DyeKey the hue of `dye`, as far as the dye's alpha says, and keeps the cloth's own
// softness and lightness: a pastel stays a pastel of the new hue, its shades and whites stay as they were, and only a
// nearly white or a deep dye makes it paler or deeper. Where _DyeKey has an alpha, the hues unlike it keep theirs.
vec3 Dyed(vec3 base, vec4 dye) {
    if (dye.a == 0.) return base;
    vec3 own = HueSaturationValue(base), tint = HueSaturationValue(dye.rgb);
    // A yellow as deep as a deep cloth is olive: yellows lighten it towards gold, keeping its shades.
    float yellow = smoothstep(.06, .13, tint.x) * (1. - smoothstep(.2, .27, tint.x));
    float value = mix(own.z, 1., yellow * .6) * sqrt(tint.z);
    // Only deep cloth gives up some of its yellow, as gold; a pale yellow is nearly as light as white, so a pastel takes
    // a little more of it to stay in sight beside the cloth's whites, which themselves stay white.
    float saturation = own.y * min(tint.y / .55, 1.);
    float pastel = smoothstep(.06, .14, saturation) * (1. - smoothstep(.1, .35, saturation));
    saturation = saturation * (1. - yellow * .25 * smoothstep(.3, .6, saturation)) + yellow * .1 * pastel;
    vec3 dyed = FromHueSaturationValue(vec3(tint.x, saturation, value));
    vec3 hue = base - dot(base, vec3(1. / 3.)), key = _DyeKey.rgb - dot(_DyeKey.rgb, vec3(1. / 3.));
    float alike = smoothstep(.55, .85, dot(hue, key) * inversesqrt(dot(hue, hue) * dot(key, key) + 1e-8));
    return mix(base, dyed, dye.a * mix(1., alike, _DyeKey.a));
}
