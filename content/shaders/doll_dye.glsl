// Gives coloured cloth the hue of `dye`, by its alpha, and keeps its light and dark. Whites stay white.
vec3 Dyed(vec3 base, vec4 dye) {
    float high = max(base.r, max(base.g, base.b)), low = min(base.r, min(base.g, base.b));
    float colorful = min((high - low) * 2.4 + (1. - high) * 1.5, 1.);
    return mix(base, mix(vec3(1.), dye.rgb, colorful) * (.55 + .45 * high), dye.a);
}
