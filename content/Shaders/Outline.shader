// A silhouette in one colour, shifted on the screen.
#include "Shaders/Placement"

#property _Color 1 1 1 1
#property _Shift 0 0 0 0

VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    gl_Position = Project(WorldPosition());
    gl_Position.xy += _Shift.xy * gl_Position.w;
    vColor = vec4(_Color.rgb, 1.0);
}
#else
void main() { oColor = vColor; }
#endif
