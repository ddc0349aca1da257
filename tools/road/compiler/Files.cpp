/*
 * Reads and writes whole files in binary mode, so that no line ending is translated, and reports
 * failures as engine::ContentError.
 */
#include "road/compiler/Files.h"

#include <fstream>

#include "engine/resources/Assets.h"

namespace lumenar::roads {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // On some platforms a directory opens as a stream without an error, hence the second test.
    if (!stream || std::filesystem::is_directory(file)) throw engine::ContentError(file.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteFileIfChanged(const std::filesystem::path& file, std::string_view bytes) {
    if (std::filesystem::exists(file) && ReadFile(file) == bytes) return;
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
    // Closing flushes the buffer, so a failure that shows only then, such as a full disk, is still
    // caught below.
    stream.close();
    if (!stream) throw engine::ContentError(file.string() + ": cannot be written");
}

}  // namespace lumenar::roads
