// Packs a folder of content and baked assets into a bundle for a download server.
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/net/BundleArchive.h"
#include "engine/storage/Files.h"

namespace {

namespace fs = std::filesystem;
using engine::BundleArchive;
using engine::Files;

// Gathers every regular file below the folder in memory, then packs them at once. An unreadable
// file ends the run instead of being left out.
void Pack(const fs::path& folder, const fs::path& output) {
    BundleArchive::Entries entries;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
        if (!file.is_regular_file()) continue;
        auto content = Files::Read(file.path());
        if (!content) throw std::runtime_error(file.path().string() + " cannot be read");
        // Names are relative to the folder and use forward slashes on every platform:
        // "content/ui/a.png" packed from "content" becomes "ui/a.png".
        entries.emplace(file.path().lexically_relative(folder).generic_string(), std::move(*content));
    }
    const std::string packed = BundleArchive::Pack(entries);
    // What the game would refuse is better refused here.
    BundleArchive::Unpack(packed);
    // Writing comes last, so an exception in any step before it leaves an existing output file as
    // it was.
    if (const auto written = Files::Write(output, packed); !written) throw std::runtime_error(written.error);
    fmt::print("{}: {} files, {} bytes\n", output.string(), entries.size(), packed.size());
}

}  // namespace

// Returns 2 for wrong usage and 1 for a failed pack; reaching the end of main returns 0.
int main(int count, char** arguments) {
    if (count != 3) {
        fmt::print(stderr, "usage: lumenar-bundle FOLDER OUT\n");
        return 2;
    }
    try {
        Pack(arguments[1], arguments[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumenar-bundle: {}\n", error.what());
        return 1;
    }
}
