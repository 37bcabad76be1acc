//! name Doll/Hair
//! cull off
//! outline 1.2
//! include doll_light.glsl
uniform sampler2D _MainTex;  // = white
uniform vec4 _Color;         // = .6 .35 .2 1
uniform vec4 _Graycolor;     // = .6 .35 .2 1

// The hair is as _Graycolor says; _Color only remembers the colour that it came in.
const vec3 kHairShade = vec3(.83, .73, .77);

vec4 Shade() {
    vec2 strand = texture(_MainTex, vUv).rg;
    vec3 n = SurfaceNormal(), base = _Graycolor.rgb * vColor.rgb * (.95 + .1 * strand.g);
    float offBand = abs(dot(normalize(vFlow), vec3(0., .482, -.876)) + (strand.r - .5) * .2);
    float band = 1. - .5 * smoothstep(.03, .19, offBand) - .5 * smoothstep(0., .42, offBand);
    vec3 color = mix(Lit(base, kHairShade, n), min(base * 1.22 + vec3(.19, .16, .16), 1.),
                     band * vColor.a * clamp(dot(n, kKey) * 1.3 - .1, 0., .8));
    return vec4(Rimmed(color, base, n), 1.);
}

vec4 Outline() { return Ink(_Graycolor.rgb, kHairShade); }
