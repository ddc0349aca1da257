// Where a vertex of the world lands on the screen.
#include "Shaders/Common"

#property _QOffset 0 0 0 0  // the curved view: how far things are pushed aside at the depth _Dist
#property _Dist 100
#property _Lift 0           // brings the depth this much nearer, so that a decal does not flicker

#ifdef VERTEX
vec3 WorldPosition() { return (uModel * vec4(aPosition, 1.0)).xyz; }

float Depth(vec3 world) { return dot(world - EYE, VIEW_FORWARD); }

vec3 ToViewer(vec3 world) { return normalize(mix(EYE - world, -VIEW_FORWARD, IS_ORTHOGRAPHIC)); }

vec4 Project(vec3 world) {
    vec3 right = normalize(vec3(uViewProjection[0][0], uViewProjection[1][0], uViewProjection[2][0]));
#ifdef STRAIGHT
    float bend = 0.0;
#else
    float bend = Depth(world) / max(_Dist, 0.001);
#endif
    vec3 aside = right * _QOffset.x + cross(VIEW_FORWARD, right) * _QOffset.y + VIEW_FORWARD * _QOffset.z;
    return uViewProjection * vec4(world + aside * (bend * bend) + ToViewer(world) * _Lift, 1.0);
}
#endif
