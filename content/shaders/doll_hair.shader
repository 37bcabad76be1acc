//! name Doll/Hair
//! cull off
//! outline 1.2
//! include doll_light.glsl
//! include doll_dye.glsl
uniform sampler2D _MainTex;  // = white
uniform vec4 _Color;         // = .6 .35 .2 1
uniform vec4 _Graycolor;     // = .6 .35 .2 1

// The hair is as _Graycolor says; _Color only remembers the colour that it came in.
const vec3 kHairShade = vec3(.83, .73, .77);

// The colour slider's strip is as vivid as a dress may be; hair keeps to hair's colours. Hues that hair has by nature,
// from red to gold, may be rich where they are deep and soften as they brighten; all others turn pastel, paler and
// lighter. The wardrobe's own colours are soft enough already and stay as they are.
vec3 HairTone(vec3 color) {
    vec3 tone = HueSaturationValue(color);
    float fromAuburn = abs(fract(tone.x - .06 + .5) - .5), natural = 1. - smoothstep(.08, .16, fromAuburn);
    float most = mix(.45, mix(.85, .52, smoothstep(.7, 1., tone.z)), natural), knee = .75 * most;
    float soft = tone.y < knee ? tone.y : knee + (most - knee) * tanh((tone.y - knee) / (most - knee));
    return FromHueSaturationValue(vec3(tone.x, soft, min(tone.z + (tone.y - soft) * mix(.8, .3, natural), 1.)));
}

vec4 Shade() {
    vec2 strand = texture(_MainTex, vUv).rg;
    vec3 n = SurfaceNormal(), base = HairTone(_Graycolor.rgb) * vColor.rgb * (.95 + .1 * strand.g);
    float offBand = abs(dot(normalize(vFlow), vec3(0., .482, -.876)) + (strand.r - .5) * .2);
    float band = 1. - .5 * smoothstep(.03, .19, offBand) - .5 * smoothstep(0., .42, offBand);
    vec3 color = mix(Lit(base, kHairShade, n), min(base * 1.22 + vec3(.19, .16, .16), 1.),
                     band * vColor.a * clamp(dot(n, kKey) * 1.3 - .1, 0., .8));
    return vec4(Rimmed(color, base, n), 1.);
}

vec4 Outline() { return Ink(HairTone(_Graycolor.rgb), kHairShade); }
