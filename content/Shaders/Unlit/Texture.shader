// What the curved view falls back on: unlit, and never bent.
#define STRAIGHT
#include "Shaders/Unlit"
