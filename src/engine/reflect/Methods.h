#pragma once
#include <string_view>

namespace engine {

/// Whether some registered class lists a method of that name: all that can be known of a call whose receiver is added
/// at run time.
bool AnyClassHasMethod(std::string_view name);

}  // namespace engine
