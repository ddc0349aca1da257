// Vertex colour times texture. A vertex's alpha is its opacity.
#include "Shaders/Surface"
