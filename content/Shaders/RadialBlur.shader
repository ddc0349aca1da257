// A full-screen pass: smears and tints the picture outside a clear middle.
#include "Shaders/Common"

#property _fSampleDist 1
#property _fNoEffectRange 0.7  // 1 is the distance from the middle to an edge
#property _Color 0 0 0 0

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = vec4(aPosition, 1.0);
    vUv = aUv;
}
#else
void main() {
    vec2 outward = vUv - 0.5;
    float amount = clamp((length(outward) * 2.0 - _fNoEffectRange) * 2.0, 0.0, 1.0);
    vec2 stride = outward * (amount * _fSampleDist * -0.02);
    vec3 sum = texture(_MainTex, vUv).rgb + texture(_MainTex, vUv + stride).rgb +
               texture(_MainTex, vUv + stride * 2.0).rgb + texture(_MainTex, vUv + stride * 3.0).rgb;
    oColor = vec4(sum * 0.25 + _Color.rgb * (_Color.a * amount), 1.0);
}
#endif
