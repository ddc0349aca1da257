// lumenar-atlas OUTPUT SOURCE...
// Packs each folder below the sources into one atlas, unless that is up to date. A file of a later source replaces
// one of the same name in an earlier source.

#include <fmt/core.h>

#include <algorithm>
#include <future>
#include <map>
#include <pugixml.hpp>
#include <span>

#include "AtlasPacker.h"

namespace atlas {
namespace {

namespace fs = std::filesystem;

/// Raise it when the same sources should give other output.
constexpr int kFormatVersion = 2;
constexpr const char* kSharedFile = "shared.svg";
constexpr const char* kLooseAtlas = "Common";

/// By path without extension.
using Files = std::map<fs::path, fs::path>;

// Groups the files of all sources by atlas. Add has to be called in command-line order, since a
// later call overwrites what an earlier one chose for the same key.
struct Sources {
    std::map<std::string, Files> atlases;
    std::string sharedSvg;

    void Add(const fs::path& root) {
        if (!fs::is_directory(root)) return;
        for (const fs::path& file : fs::recursive_directory_iterator(root)) {
            fs::path relative = file.lexically_relative(root);
            if (relative == kSharedFile) {
                // The shared definitions are no sprite themselves. The last source that has the
                // file supplies them for every atlas.
                sharedSvg = ReadFile(file);
            } else if (file.extension() == ".svg" || file.extension() == ".png") {
                // "menu/icons/play.png" goes to atlas "menu" under the key "menu/icons/play";
                // "play.png" directly in a source goes to "Common".
                const std::string name = relative.has_parent_path() ? relative.begin()->string() : kLooseAtlas;
                fs::path& chosen = atlases[name][relative.replace_extension()];
                // A PNG beside an SVG of the same name wins whichever the walk meets first, as its
                // order is unspecified. An SVG from a later source has another path and still
                // replaces the PNG.
                const bool keepsPicture =
                    file.extension() == ".svg" && chosen == fs::path(file).replace_extension(".png");
                if (!keepsPicture) chosen = file;
            }
        }
    }
};

// The map's sorted order keeps the text stable between runs. The shared SVG is part of it, so
// changing that repacks every atlas.
std::string SignatureOf(const Files& files, const std::string& sharedSvg) {
    const std::hash<std::string> hash;
    std::string hashes = fmt::format("{} {}", kFormatVersion, hash(sharedSvg));
    for (const auto& [name, file] : files) hashes += fmt::format(" {} {}", name.string(), hash(ReadFile(file)));
    return fmt::format("{:x}", hash(hashes));
}

// Maps an output file back to its atlas by cutting only the last hyphen of a PNG: "menu-big-2.png"
// and "menu-big.atlas" both give "menu-big".
std::string AtlasOf(const fs::path& outputFile) {
    const std::string stem = outputFile.stem();
    return outputFile.extension() == ".png" ? stem.substr(0, stem.rfind('-')) : stem;
}

/// Removes the output of atlases that are gone or have changed, and returns the signatures of those to be packed.
std::map<std::string, std::string> RemoveStale(const fs::path& output, const Sources& sources) {
    std::map<std::string, std::string> stale;
    for (const auto& [name, files] : sources.atlases) {
        pugi::xml_document index;
        // A missing or malformed index needs no check: its signature reads as an empty string,
        // which no hexadecimal hash equals, so the atlas counts as stale.
        index.load_file((output / (name + ".atlas")).c_str());
        const std::string signature = SignatureOf(files, sources.sharedSvg);
        if (signature != index.document_element().attribute("signature").value()) stale[name] = signature;
    }
    // The output folder belongs to this tool: a file there that maps to no current atlas is
    // deleted.
    for (const fs::path& file : fs::directory_iterator(output)) {
        if (stale.contains(AtlasOf(file)) || !sources.atlases.contains(AtlasOf(file))) fs::remove(file);
    }
    return stale;
}

void Pack(const fs::path& output, const Sources& sources, const std::string& name, const std::string& signature) {
    std::vector<SourceSprite> sprites;
    for (const auto& entry : sources.atlases.at(name)) {
        std::ranges::move(LoadSprites(entry.second, sources.sharedSvg), std::back_inserter(sprites));
    }
    WriteAtlas(output, name, std::move(sprites), signature);
}

bool PackAll(const fs::path& output, std::span<char*> roots) {
    Sources sources;
    for (const char* root : roots) sources.Add(root);
    fs::create_directories(output);

    std::vector<std::future<void>> jobs;
    // RemoveStale has finished before the first job starts, so it cannot delete fresh output.
    for (const auto& [name, signature] : RemoveStale(output, sources)) {
        // Only the sources are passed by reference. They outlive the jobs, because each future is
        // waited for before PackAll returns.
        jobs.push_back(std::async(std::launch::async, Pack, output, std::cref(sources), name, signature));
    }
    bool succeeded = true;
    for (auto& job : jobs) {
        try {
            // Rethrows what the job threw. Catching it for each job lets the others finish and
            // report too.
            job.get();
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}\n", failure.what());
            succeeded = false;
        }
    }
    return succeeded;
}

}  // namespace
}  // namespace atlas

int main(int count, char** arguments) {
    if (count < 3) {
        fmt::print(stderr, "usage: lumenar-atlas OUTPUT SOURCE...\n");
        return 2;
    }
    return atlas::PackAll(arguments[1], {arguments + 2, arguments + count}) ? 0 : 1;
}
