#pragma once
#include <string_view>

namespace lumenar {

/// The version of the core library.
struct CommLib_Version {
    static constexpr int version = 3;
    static constexpr std::string_view channel = "";
    static constexpr std::string_view desc = "Goes with the server and UI libraries";
    static constexpr int engineMarker = 1;
};

}  // namespace lumenar
