// A gauge that fills from u = 0: up to three layers, the first in front, over an empty ground.
#include "Shaders/Placement"

#property _FillAmount 1  // scales every layer
#property _FillAmount1 1
#property _FillAmount2 0
#property _FillAmount3 0
#property _Color1 1 0.3 0.25 1
#property _Color2 1 0.95 0.8 1
#property _Color3 0.5 0.1 0.1 1
#property _EmptyColor 0.06 0.06 0.1 0.75
#property _Alpha 1

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = Project(WorldPosition());
    vUv = aUv;
}
#else
void main() {
    vec3 fills = vec3(_FillAmount1, _FillAmount2, _FillAmount3) * _FillAmount;
    vec4 color = vUv.x < fills.x ? _Color1 : vUv.x < fills.y ? _Color2 : vUv.x < fills.z ? _Color3 : _EmptyColor;
    oColor = vec4(color.rgb * (0.8 + 0.35 * vUv.y), color.a * _Alpha);
#ifdef TEXTURED
    oColor *= texture(_MainTex, vUv);
#endif
}
#endif
