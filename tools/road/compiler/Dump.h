#pragma once
#include <string>
#include <string_view>

namespace lumenar::roads {

/// A stream of road data as JSON; an object's type id is its "$type". Throws engine::ContentError for one that cannot
/// be read.
std::string DumpAsJson(std::string_view bytes);

}  // namespace lumenar::roads
