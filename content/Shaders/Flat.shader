// The interface's triangles: vertex colour times texture, and nothing else.
#include "Shaders/Common"

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
    gl_Position.z = 0.0;  // never clipped by depth
    vColor = aColor;
    vUv = aUv;
}
#elif defined(TEXTURED)
void main() { oColor = texture(_MainTex, vUv) * vColor; }
#else
void main() { oColor = vColor; }
#endif
