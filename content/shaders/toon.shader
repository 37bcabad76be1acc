//! name Larkspin/Toon
//! outline 1.2
uniform sampler2D _MainTex;  // = white
uniform vec4 _Color;         // = 1 1 1 1

const vec3 kKeyLight = normalize(vec3(-.42, .5, -.78));  // above and left of the camera

vec3 Base() { return (texture(_MainTex, vUv) * _Color * vColor).rgb; }

// A shadow deepens the surface's own hue instead of greying it.
vec3 Shadow(vec3 base) {
    return base * vec3(.87, .8, .93) * mix(vec3(1), base / max(max(base.r, base.g), max(base.b, .01)), .4);
}

vec4 Shade() {
    vec3 base = Base();
    float facing = dot(normalize(vNormal), kKeyLight);
    float shine = .25 * smoothstep(.93, 1., facing);
    return vec4(mix(mix(Shadow(base), base, smoothstep(0., .7, facing)), vec3(1), shine), 1);
}

vec4 Outline() { return vec4(Shadow(Base()) * vec3(.76, .66, .7), 1); }
