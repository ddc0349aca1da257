// A downloaded bundle, such as a pet's model and its pictures.
#include "Fuzz.h"
#include "engine/net/BundleArchive.h"

FUZZ_READER(bytes) { engine::BundleArchive::Unpack(bytes); }
