#pragma once
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string_view>

#include "engine/base/Faults.h"
#include "engine/resources/Assets.h"
#include "engine/storage/SaveFolder.h"

/// What the fuzz targets share. A reader may refuse its input by an exception, as the game catches those at the hook
/// that ran it; anything else that goes wrong (a crash, a leak, a hang, a huge allocation) is a finding.
namespace fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The folder laid over the content by `OpenFolders`.
inline std::filesystem::path Overlay() { return engine::SaveFolder::Path() / "overlay"; }

/// Writes the file as it stands, without the care a save takes: inputs come by the thousand a second.
inline void Put(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// For readers of files: a save folder of its own, and a folder laid over the content that holds `files` (asset
/// paths with their extension), so that an input can take the place of a shipped file.
inline void OpenFolders(std::initializer_list<std::string_view> files = {}) {
    engine::SaveFolder::OpenTemporary();
    for (const std::string_view file : files) Put(Overlay() / file, "");
    std::filesystem::create_directories(Overlay());
    engine::Assets::Mount(Overlay());
}

/// Runs one input through `read`. The faults it reports are kept, as the engine keeps only the first few hundred
/// distinct ones, and prints each once.
template <class Read>
int Run(Read&& read) {
    try {
        read();
    } catch (const std::exception&) {
    }
    return 0;
}

}  // namespace fuzz

/// Once, before the first input: `FUZZ_SETUP { fuzz::OpenFolders(); }`.
#define FUZZ_SETUP                                       \
    static void SetUp();                                 \
    extern "C" int LLVMFuzzerInitialize(int*, char***) { \
        SetUp();                                         \
        return 0;                                        \
    }                                                    \
    static void SetUp()

/// The body of a target: `FUZZ_READER(bytes) { Reader::Read(bytes); }`.
#define FUZZ_READER(bytes)                                                              \
    static void ReadOne(std::string_view bytes);                                        \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        return fuzz::Run([&] { ReadOne(fuzz::Bytes(data, size)); });                    \
    }                                                                                   \
    static void ReadOne(std::string_view bytes)
