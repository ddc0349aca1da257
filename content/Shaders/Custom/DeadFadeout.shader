// For a body that fades by _Alpha; its material must blend.
#include "Shaders/Lit"
