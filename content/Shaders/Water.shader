// Lit, with wandering glints and a texture that the waves push about.
#define WATER
#property _WaveOffset 0 0 0 0
#property _Glint 0.8 1 1 0.22
#include "Shaders/Lit"
