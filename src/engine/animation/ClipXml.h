#pragma once
// Internal to animation.
#include "engine/animation/Clip.h"
#include "engine/reflect/Xml.h"

namespace engine {

/// The `Event` children of a clip or a state. Their times are seconds, or per cent of `length`.
std::vector<ClipEvent> ReadClipEvents(const XmlElement& parent, float length);

}  // namespace engine
