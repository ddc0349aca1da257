#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "road/compiler/Pool.h"

namespace lumenar::roads {

/// The bytes of segment files, by the segments' names.
using SegmentFiles = std::map<std::string, std::string>;

/// Adds the segments of a road description (see docs/roads.md) to `segments`. `file` names it in errors, and is where
/// its includes are looked for from. Throws engine::ContentError.
void Compile(std::string_view text, const std::filesystem::path& file, const Pool& pool, SegmentFiles& segments);

}  // namespace lumenar::roads
