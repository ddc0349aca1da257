#include "engine/net/BundleArchive.h"

#include <lzma.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "engine/storage/Files.h"
#include "engine/storage/Packing.h"

namespace engine {
namespace {

// Unpacked, an archive is the signature and then the path and the content of each entry.
constexpr std::string_view kSignature = "LUMENAR BUNDLE 1\n";
constexpr std::uint64_t kDecoderMemory = 128 << 20;

/// Runs all of `input` through an encoder or a decoder, and ends it.
std::string Transcode(lzma_stream& stream, std::string_view input, std::size_t maxBytes) {
    const std::unique_ptr<lzma_stream, decltype(&lzma_end)> owner(&stream, lzma_end);
    stream.next_in = reinterpret_cast<const std::uint8_t*>(input.data());
    stream.avail_in = input.size();
    std::string output;
    std::array<std::uint8_t, 64 * 1024> block;
    lzma_ret status = LZMA_OK;
    while (status == LZMA_OK) {
        stream.next_out = block.data();
        stream.avail_out = block.size();
        status = lzma_code(&stream, LZMA_FINISH);
        output.append(reinterpret_cast<const char*>(block.data()), block.size() - stream.avail_out);
        if (output.size() > maxBytes) throw std::runtime_error("The bundle is too big");
    }
    if (status != LZMA_STREAM_END) throw std::runtime_error("The bundle is damaged");
    return output;
}

bool StaysInside(std::string_view path) {
    for (std::size_t slash; (slash = path.find('/')) != path.npos; path.remove_prefix(slash + 1)) {
        if (!Files::IsPlainName(path.substr(0, slash))) return false;
    }
    return Files::IsPlainName(path);
}

}  // namespace

std::string BundleArchive::Pack(const Entries& entries) {
    std::string plain(kSignature);
    for (const auto& [path, content] : entries) {
        packing::PutText(plain, path);
        packing::PutText(plain, content);
    }
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_easy_encoder(&stream, LZMA_PRESET_DEFAULT, LZMA_CHECK_CRC64) != LZMA_OK) throw std::bad_alloc();
    return Transcode(stream, plain, kMaxUnpackedBytes);
}

BundleArchive::Entries BundleArchive::Unpack(std::string_view packed, std::size_t maxBytes) {
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_stream_decoder(&stream, kDecoderMemory, 0) != LZMA_OK) throw std::bad_alloc();
    const std::string plain = Transcode(stream, packed, maxBytes);
    if (!plain.starts_with(kSignature)) throw std::runtime_error("The file is no bundle");

    Entries entries;
    for (std::string_view input = std::string_view(plain).substr(kSignature.size()); !input.empty();) {
        const auto path = packing::TakeText(input);
        const auto content = packing::TakeText(input);
        if (!path || !content) throw std::runtime_error("The bundle is damaged");
        if (!StaysInside(*path)) throw std::runtime_error("The bundle names a path outside itself");
        if (entries.size() == kMaxEntries) throw std::runtime_error("The bundle holds too many files");
        entries.emplace(*path, *content);
    }
    return entries;
}

}  // namespace engine
