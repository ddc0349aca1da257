#pragma once
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The file format of a `Bundle`: named files, LZMA-packed in an xz stream with a checksum.
class BundleArchive {
public:
    /// Content by relative path, such as "Pets/Pet_UI_2.glb".
    using Entries = std::map<std::string, std::string>;

    static constexpr std::size_t kMaxUnpackedBytes = 128 << 20;
    static constexpr std::size_t kMaxEntries = 4096;

    static std::string Pack(const Entries& entries);
    /// Throws std::runtime_error for an archive that is damaged or too big, or names a path outside itself.
    static Entries Unpack(std::string_view packed, std::size_t maxBytes = kMaxUnpackedBytes);
};

}  // namespace engine
