/*
 * Hands each input to the image decoder, straight from memory.
 */
#include "Fuzz.h"
#include "engine/render/Image.h"

FUZZ_READER(bytes) { engine::Image::Decode(bytes); }
