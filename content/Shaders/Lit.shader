// Vertex colours under the key light, with a rim. A vertex's alpha says how lit it is: at 0 it glows.
#define LIT
#property _Rim 1
#property _ShaderType 0  // 1: flushed with _HurtColor
#property _HurtColor 1 0.25 0.2 0.6
#property _WaveOffset 0 0 0 0  // water's: how far the waves have pushed the texture
#property _Glint 0 0 0 0       // water's wandering glints
#include "Shaders/Surface"
