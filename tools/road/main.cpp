/*
 * Command line front end for road segments: one subcommand compiles descriptions, the other prints
 * a data file as JSON. Compiling has two stages: each input adds its segments to one set in
 * memory, and the writing starts after the last input has compiled. Content mistakes met while
 * compiling are printed file by file; a standard exception from anywhere else in the work ends up
 * in main, which prints it and returns 1.
 */
#include <CLI/CLI.hpp>

#include "engine/resources/Assets.h"
#include "engine/resources/BuildPaths.h"
#include "road/compiler/Compiler.h"
#include "road/compiler/Dump.h"
#include "road/compiler/Files.h"

namespace {

namespace fs = std::filesystem;
using namespace lumenar::roads;

constexpr std::string_view kSegmentExtension = ".bytes";

struct Options {
    fs::path in, out;
    fs::path pool = fs::path(engine::kSourceFolder) / "content/Game/Pool.xml";
    bool prunes = false;
};

std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // The directory iterator promises no order, so the sort is what keeps the order of compiling
    // and of messages repeatable.
    std::ranges::sort(files);
    return files;
}

/// Reports the first mistake of every file, and writes nothing unless all are sound.
bool Build(const Options& options) {
    const Pool pool = Pool::Load(options.pool);
    SegmentFiles segments;
    bool isSound = true;
    for (const fs::path& file : fs::is_directory(options.in) ? FilesIn(options.in, ".road") : std::vector{options.in}) {
        try {
            Compile(ReadFile(file), file, pool, segments);
        } catch (const engine::ContentError& error) {
            fmt::print(stderr, "{}\n", error.what());
            isSound = false;
        }
    }
    if (!isSound) return false;

    // The extension of OUT alone decides: `a.bytes` is one file, anything else a folder. An input
    // that yields no segment fails the count below as well.
    if (options.out.extension() == kSegmentExtension) {
        if (segments.size() != 1) throw engine::ContentError("one file holds one segment; name a folder for more");
        WriteFileIfChanged(options.out, segments.begin()->second);
        return true;
    }
    fs::create_directories(options.out);
    for (const auto& [name, bytes] : segments)
        WriteFileIfChanged((options.out / name).concat(kSegmentExtension), bytes);
    // The list is complete before the first removal, so deleting does not disturb the directory
    // walk. It reaches into subfolders, where a file is also judged by its stem alone.
    for (const fs::path& file : FilesIn(options.out, kSegmentExtension)) {
        if (options.prunes && !segments.contains(file.stem().string())) fs::remove(file);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Builds and inspects road segments. See docs/roads.md.");
    app.require_subcommand(1);
    CLI::App* build = app.add_subcommand("build", "Turns road descriptions into binary segments");
    build->add_option("IN", options.in, "a .road file, or a folder of them")->required();
    build->add_option("OUT", options.out, "a folder, or a .bytes file for a single segment")->required();
    build->add_option("--pool", options.pool, "the template that holds the SpawnManager");
    build->add_flag("--prune", options.prunes, "remove the folder's other segments");
    app.add_subcommand("dump", "Prints road data as JSON")->add_option("FILE", options.in)->required();
    CLI11_PARSE(app, argc, argv);

    try {
        if (build->parsed()) return Build(options) ? 0 : 1;
        fmt::print("{}\n", DumpAsJson(ReadFile(options.in)));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumenar-road: {}\n", error.what());
        return 1;
    }
}
