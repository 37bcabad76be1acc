//! name Doll/Face
//! outline 1.2
//! include doll_light.glsl
uniform vec4 _Color;             // = 1 .867 .812 1
uniform sampler2D _FaceTex;      // = black
uniform sampler2D _PaintingTex;  // = clear
uniform sampler2D _MainTex;      // = clear
uniform sampler2D _BrowTex;      // = clear
uniform sampler2D _DetailTex1;   // = clear

// _FaceTex holds amounts, not colours, so that it suits every skin: red is rosiness, green line and blue shine.
// _MainTex and _DetailTex1 start clear black and are painted at run time, which leaves them premultiplied.
vec4 Shade() {
    vec3 features = texture(_FaceTex, vUv).rgb;
    // Lips and blush deepen the skin's own hue. Only a fair skin takes a little of a fixed pink; on a dark one that
    // pink, like a white shine, would read as a pale lipstick. A dark skin deepens further towards berry, or her bare
    // lips hardly stand apart from the skin round them.
    float fair = dot(_Color.rgb, vec3(.3, .59, .11));
    vec3 rosy = _Color.rgb * mix(vec3(.66, .33, .42), vec3(.98, .5, .58), smoothstep(.3, .85, fair));
    rosy = mix(rosy, vec3(.94, .38, .48), .3 * fair * fair);
    vec3 base = mix(_Color.rgb, rosy, features.r);
    float shine = pow(features.b, mix(1.8, 1., fair));

    vec4 paint = texture(_MainTex, vUv);
    base = base * (1. - paint.a) + paint.rgb;
    vec4 painting = texture(_PaintingTex, vUv);
    base = mix(base, painting.rgb, painting.a);
    base = mix(base * mix(vec3(1.), vec3(.48, .24, .3), features.g), vec3(1.), shine);
    vec4 brow = texture(_BrowTex, (vUv - vec2(.20551, .60407)) * vec2(1.44, 6.96));
    base = mix(base, brow.rgb, brow.a);
    vec4 foam = texture(_DetailTex1, vUv);
    base = (base * (1. - foam.a) + foam.rgb) * vColor.rgb;

    // Flattering light: the face turns a little towards the camera.
    vec3 n = normalize(vNormal);
    return vec4(Rimmed(Lit(base, kSkinShade, normalize(n + vec3(0., .1, -.3))), base, n), 1.);
}

vec4 Outline() { return Ink(_Color.rgb, kSkinShade); }
