#pragma once

namespace engine {

/// Where this program was built from and into. The content is read from there.
extern const char* const kSourceFolder;
extern const char* const kBuildFolder;

}  // namespace engine
