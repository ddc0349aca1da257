// The curved view's shader: lit, with fog distances of its own.
#define OWN_FOG
#property _FogNear 20
#property _FogFar 100
#include "Shaders/Lit"
