// The body of the world's shaders. All light and fog is worked out for vertices, because a processor that draws pays
// for every pixel. Switches: LIT, OWN_FOG.
#include "Shaders/Placement"

#property _Color 1 1 1 1
#property _TintColor 0.5 0.5 0.5 0.5  // doubled, so that it can also brighten
#property _Alpha 1
#property _Emission 0 0 0 0
#property _Fog 1                      // how much of the fog it takes
#property _Scroll 0 0 0 0             // of the texture, a second

VARYING vec4 vColor;
#ifdef TEXTURED
VARYING vec2 vUv;
VARYING vec3 vAdded;
#endif

#ifdef VERTEX
float FogAt(float depth) {
#ifdef OWN_FOG
    return clamp((depth - _FogNear) / max(_FogFar - _FogNear, 0.001), 0.0, 1.0);
#else
    return clamp((depth - FOG_START) * FOG_DENSITY, 0.0, 1.0);
#endif
}

void main() {
    vec3 world = WorldPosition();
    gl_Position = Project(world);

    vec4 color = RENDERER_COLOR * _Color * clamp(_TintColor * 2.0, 0.0, 2.0);
    color.rgb *= aColor.rgb;
    color.a *= _Alpha;
    vec3 added = _Emission.rgb;
    vec4 flash = FLASH;
    vec2 uv = TEXTURE_UV + fract(_Scroll.xy * TIME);

#ifdef LIT
    vec3 normal = mat3(uModel) * aNormal;
    normal *= inversesqrt(max(dot(normal, normal), 1e-20));
    // The key light wraps a little way round, which keeps the facets in the shade apart.
    float key = max(dot(normal, TO_LIGHT) * 0.8 + 0.2, 0.0);
    vec3 light = mix(GROUND_COLOR, AMBIENT_COLOR, normal.y * 0.5 + 0.5) + LIGHT_COLOR * key;
    // The rim spares what faces straight up: a road is always seen edge on.
    float edge = 1.0 - abs(dot(normal, ToViewer(world)));
    float rim = edge * edge * edge * (1.0 - pow(abs(normal.y), 4.0)) * _Rim;
    added += RIM_COLOR * (0.5 + color.rgb) * (rim * aColor.a);
    color.rgb *= mix(vec3(1.0), light, aColor.a);
    flash = mix(flash, _HurtColor, step(0.5, _ShaderType));
    // Water's waves; on land they are nought, which leaves the sums as they were.
    uv += _WaveOffset.xy;
    float ripple = sin(world.x * 0.9 + TIME * 1.7) * sin(world.z * 0.6 - TIME * 1.3);
    added += _Glint.rgb * (_Glint.a * max(ripple, 0.0));
#else
    color.a *= aColor.a;
#endif

    // Opaque things take on the fog's colour, blended ones fade into it.
    float fog = FogAt(Depth(world)) * _Fog;
    float haze = fog * IS_OPAQUE;
    color.rgb *= (1.0 - flash.a) * (1.0 - haze);
    color.a = max(min(color.a, 1.0) * (1.0 - fog), IS_OPAQUE);
    added = mix(added + flash.rgb * flash.a, FOG_COLOR, haze);

#ifdef TEXTURED
    vColor = color;
    vUv = uv;
    vAdded = added;
#else
    vColor = vec4(color.rgb + added, color.a);
#endif
}
#elif defined(TEXTURED)
void main() { oColor = texture(_MainTex, vUv) * vColor + vec4(vAdded, 0.0); }
#else
void main() { oColor = vColor; }
#endif
