// The doll's light: one soft key from above left of the camera and a weak fill. vColor.a is baked shade.
const vec3 kKey = vec3(-.413, .492, -.767);
const vec3 kHalfway = vec3(-.22, .262, -.94);

vec3 SurfaceNormal() { return normalize(gl_FrontFacing ? vNormal : -vNormal); }

// Shadows deepen the surface's own hue instead of greying it.
vec3 InShadow(vec3 base, vec3 shade) {
    return shade * base * (.6 + .4 * base / max(max(base.r, base.g), max(base.b, .01)));
}

vec3 Lit(vec3 base, vec3 shade, vec3 n) {
    float facing = dot(n, kKey);
    float light = .72 * smoothstep(0., .62, facing) + .28 * smoothstep(.5, 1., facing);
    light = max(light, -.3 * n.z) * vColor.a;
    return mix(InShadow(base, shade), base + (1. - base) * base * .22 * light, light);
}

float Gleam(vec3 n) {
    float aligned = max(dot(n, kHalfway) * 7. - 6., 0.);
    aligned *= aligned;
    return aligned * aligned * vColor.a;
}

vec3 Rimmed(vec3 color, vec3 base, vec3 n) {
    float rim = smoothstep(.4, .9, 1. + n.z) * clamp(dot(n.xy, vec2(.85, .5)) + .3, 0., 1.);
    return mix(color, base * .5 + vec3(.5, .48, .49), rim * .55 * vColor.a);
}

vec4 Ink(vec3 base, vec3 shade) { return vec4(InShadow(base, shade) * vec3(.76, .66, .7), 1.); }

const vec3 kSkinShade = vec3(.95, .85, .84);
const vec3 kClothShade = vec3(.87, .8, .93);
