// For the mesh "Sky": a gradient with stars, a sun and a band of clouds, infinitely far away. Each part is opaque and
// mixes itself with the gradient at its vertices, so that no pixel is blended. A texture tints it by height.
#include "Shaders/Common"

#property _Zenith 0.2 0.47 0.9 1
#property _Horizon 0.78 0.89 0.98 1
#property _Ground 0.72 0.8 0.93 1
#property _Height 0.5               // the sine of the angle at which the zenith's colour is reached
#property _Sun 9 15 0 0            // degrees: to the right of +z, and above the horizon
#property _SunColor 1 0.97 0.86 1   // alpha 0: no sun
#property _SunSize 0.08
#property _Stars 0
#property _CloudColor 1 1 1 0.9     // alpha 0: no clouds
#property _CloudDrift 0.15          // degrees a second
#property _TintColor 0.5 0.5 0.5 0.5

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
const int STAR = 1, HALO = 2, SUN = 3, CLOUD = 4;

vec2 Turn(vec2 v, float angle) { return v * cos(radians(angle)) + vec2(v.y, -v.x) * sin(radians(angle)); }

vec3 AroundSun(vec2 offset) {
    vec3 direction = vec3(offset, 1.0);
    direction.yz = Turn(direction.yz, _Sun.y);
    direction.xz = Turn(direction.xz, _Sun.x);
    return direction;
}

vec3 Gradient(float height) {
    float rest = 1.0 - clamp(height / _Height, 0.0, 1.0);
    vec3 color = mix(_Zenith.rgb, _Horizon.rgb, rest * rest);
    return mix(color, _Ground.rgb, smoothstep(0.0, 0.25, -height));
}

void main() {
    int part = int(aUv.x + 0.5);
    float shade = aUv.y;
    vec3 direction = aPosition;
    vec4 paint = vec4(0.0);
    float presence = 1.0;
    if (part == STAR) {
        presence = _Stars;
        paint = vec4(1.0, 1.0, 1.0, _Stars * shade * (0.8 + 0.2 * sin(TIME * 2.0 + aNormal.x * 90.0)));
    } else if (part == HALO || part == SUN) {
        presence = _SunColor.a;
        direction = AroundSun(aPosition.xy * _SunSize);
        paint = vec4(_SunColor.rgb, _SunColor.a * (part == SUN ? 1.0 : 0.6 * shade * shade * shade));
    } else if (part == CLOUD) {
        presence = _CloudColor.a;
        direction.xz = Turn(direction.xz, TIME * _CloudDrift);
        paint = vec4(_CloudColor.rgb, _CloudColor.a * min(0.6 + 0.5 * shade, 1.0));
    }

    float height = normalize(direction).y;
    vec3 color = mix(Gradient(height), paint.rgb, paint.a) * _TintColor.rgb * 2.0;
    // Fogged scenery must meet a horizon of its own colour.
    float haze = sign(FOG_DENSITY) * (1.0 - smoothstep(0.0, 0.14, height));
    vColor = vec4(mix(color, FOG_COLOR, haze), 1.0);
    vUv = vec2(0.5, clamp(height * 0.5 + 0.5, 0.02, 0.98));

    vec4 clip = uViewProjection * vec4(direction, 0.0);
    gl_Position = presence > 0.0 ? vec4(clip.xy, clip.w * 0.999999, clip.w) : vec4(2.0, 2.0, 2.0, 1.0);
}
#elif defined(TEXTURED)
void main() { oColor = vec4(vColor.rgb * texture(_MainTex, vUv).rgb, 1.0); }
#else
void main() { oColor = vColor; }
#endif
