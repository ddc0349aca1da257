#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace lumenar::roads {

/// Both throw engine::ContentError.
std::string ReadFile(const std::filesystem::path& file);
/// Leaves a file that holds these bytes already untouched.
void WriteFileIfChanged(const std::filesystem::path& file, std::string_view bytes);

}  // namespace lumenar::roads
