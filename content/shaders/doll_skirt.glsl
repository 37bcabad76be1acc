uniform sampler2D _MainTex;  // = white
uniform vec4 _Color;         // = 1 1 1 1
uniform vec4 _Discolor;      // = 1 1 1 0
uniform float _Dye;          // = 1
uniform float _Sheen;        // = .14

// A hull would scratch the folds, so grazing cloth darkens instead.
vec3 Folded(vec3 cloth) {
    vec3 n = SurfaceNormal(), base = Dyed(cloth * vColor.rgb * _Color.rgb, _Discolor * vec4(1., 1., 1., _Dye));
    base *= mix(vec3(1.), (.5 + .5 * base) * vec3(.92, .86, .93), smoothstep(.6, 1., 1. + n.z));
    return mix(Lit(base, kClothShade, n), vec3(1.), _Sheen * Gleam(n));
}
