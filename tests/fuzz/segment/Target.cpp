/*
 * Deserializes each input from memory, using the shared segment factory.
 */
#include "Fuzz.h"
#include "road/data/DataSerializer.h"
#include "road/track/model/Segment.h"

FUZZ_READER(bytes) { lumenar::DataSerializer::Deserialize(bytes, lumenar::SegmentFactory::Instance()); }
