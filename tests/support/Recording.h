#pragma once
#include <functional>

namespace engine {

/// Opens a sound device that writes to disk, calls `play`, and gives the loudest sample of the moment after.
float LoudestSample(const std::function<void()>& play);

}  // namespace engine
