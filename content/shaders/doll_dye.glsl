uniform vec4 _DyeKey;  // = 1 .6 .75 0

float Depth(vec3 color) { return 1. - dot(color, vec3(.3, .5, .2)); }

// Turns the colour _DyeKey into `dye`, as far as the dye's alpha says, and what is paler or deeper into a paler or
// deeper dye. Whites stay white, and where _DyeKey has an alpha, so do the hues that are unlike it.
vec3 Dyed(vec3 base, vec4 dye) {
    if (dye.a == 0.) return base;
    float depth = Depth(base) / max(Depth(_DyeKey.rgb), .26);
    vec3 dyed = mix(vec3(1.), dye.rgb, min(depth, 1.)) * mix(vec3(1.), dye.rgb * .7, clamp(depth * .6 - .6, 0., 1.));
    vec3 hue = base - dot(base, vec3(1. / 3.)), key = _DyeKey.rgb - dot(_DyeKey.rgb, vec3(1. / 3.));
    float alike = smoothstep(.55, .85, dot(hue, key) * inversesqrt(dot(hue, hue) * dot(key, key) + 1e-8));
    return mix(base, dyed, dye.a * mix(1., alike, _DyeKey.a));
}
