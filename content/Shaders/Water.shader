// Lit, with wandering glints and a texture that the waves push about. It draws with the lit shader's program.
#include "Shaders/Lit"
#property _Glint 0.8 1 1 0.22
