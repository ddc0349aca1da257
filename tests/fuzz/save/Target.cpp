/*
 * Decodes each input as a save file, straight from memory.
 */
#include "Fuzz.h"
#include "engine/storage/SaveFile.h"

FUZZ_READER(bytes) { engine::SaveFile::Decode(bytes); }
