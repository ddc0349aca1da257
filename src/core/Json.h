#pragma once
#include <nlohmann/json_fwd.hpp>

namespace lumenar {

/// The game's JSON value; members keep their order. Headers include this file, and only a .cpp file that reads or
/// builds JSON includes <nlohmann/json.hpp>, which is slow to compile.
using Json = nlohmann::ordered_json;

}  // namespace lumenar
