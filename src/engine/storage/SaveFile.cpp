/*
 * Turns the save into bytes and back, and keeps two generations of it on disk. `Load` tries the
 * temporary file, the current one and the previous one in that order and takes the first that
 * decodes; `Store` encodes the data and passes it on with both paths. `Load` has to come first,
 * because a damaged file it cannot rename makes `Store` refuse.
 */
#include "engine/storage/SaveFile.h"

#include <fmt/core.h>
#include <lzma.h>

#include <bit>

#include "engine/base/Log.h"
#include "engine/storage/Packing.h"

namespace engine {
namespace {

using namespace packing;

// The signature, a checksum of all that follows it, the device id, then key, kind and value of each entry.
constexpr std::string_view kSignature = "LUMENAR SAVE 1\n";

/// In the order of the alternatives of `SaveData::Value`.
enum Kind : std::uint32_t { kText, kInt, kFloat };

std::uint32_t Checksum(std::string_view bytes) {
    return lzma_crc32(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), 0);
}

// The variant's index is written as the kind, so reordering the alternatives would misread
// existing saves. Numbers go out as their bit patterns and come back exactly.
void PutValue(std::string& output, const SaveData::Value& value) {
    PutWord(output, static_cast<std::uint32_t>(value.index()));
    if (const auto* text = std::get_if<kText>(&value)) PutText(output, *text);
    if (const auto* whole = std::get_if<kInt>(&value)) PutWord(output, std::bit_cast<std::uint32_t>(*whole));
    if (const auto* real = std::get_if<kFloat>(&value)) PutWord(output, std::bit_cast<std::uint32_t>(*real));
}

std::optional<SaveData::Value> TakeValue(std::string_view& input) {
    const auto kind = TakeWord(input);
    // A missing kind equals none of the three and falls to the second branch, where the input is
    // again too short. An unknown kind also gives nothing, which rejects the whole save.
    if (kind == kText) {
        if (const auto text = TakeText(input)) return std::string(*text);
    } else if (const auto word = TakeWord(input)) {
        if (kind == kInt) return std::bit_cast<int>(*word);
        if (kind == kFloat) return std::bit_cast<float>(*word);
    }
    return std::nullopt;
}

std::string Encode(const SaveData& data) {
    std::string body;
    PutText(body, data.deviceId);
    // The int 7 under "coins" takes 17 bytes: 4 + 5 for the key, 4 for the kind, 4 for the number.
    for (const auto& [key, value] : data.values) {
        PutText(body, key);
        PutValue(body, value);
    }
    std::string file(kSignature);
    PutWord(file, Checksum(body));
    return file + body;
}

}  // namespace

std::optional<SaveData> SaveFile::Decode(std::string_view input) {
    if (!input.starts_with(kSignature)) return std::nullopt;
    input.remove_prefix(kSignature.size());
    const auto checksum = TakeWord(input);
    // The checksum word is already off the front, so this covers the same bytes as in `Encode`. A
    // missing word compares unequal and is refused too.
    if (checksum != Checksum(input)) return std::nullopt;

    const auto deviceId = TakeText(input);
    if (!deviceId) return std::nullopt;
    SaveData data{std::string(*deviceId)};
    // No count is stored: entries run to the end of the input, and a partial one at the end
    // refuses the save.
    while (!input.empty()) {
        const auto key = TakeText(input);
        auto value = TakeValue(input);
        if (!key || !value) return std::nullopt;
        data.values.emplace(*key, std::move(*value));
    }
    return data;
}

SaveFile::SaveFile(const std::filesystem::path& folder)
    : current(folder / kCurrentName), previous(folder / kPreviousName) {}

SaveData SaveFile::Load() {
    // A whole temporary file is a write that a kill cut off before it took the current one's place: the newest save.
    const Files::Path temporary = Files::TemporaryOf(current);
    if (Files::Exists(temporary)) {
        if (auto data = Decode(Files::Read(temporary).value_or(""))) {
            Log::Info("The save " + temporary.string() + " was written whole but not yet put in place; it is now");
            // The current save steps back first; if that fails, the temporary file stays put
            // instead of replacing it. The data is returned either way.
            FileResult moved = Files::Exists(current) ? Files::Move(current, previous) : FileResult();
            if (moved) moved = Files::Move(temporary, current);
            if (!moved) Log::Error(moved.error);
            return std::move(*data);
        }
    }
    for (const auto& generation : {current, previous}) {
        if (!Files::Exists(generation)) continue;
        if (auto data = Decode(Files::Read(generation).value_or(""))) return std::move(*data);
        SetAside(generation);
    }
    return {};
}

FileResult SaveFile::Store(const SaveData& data) const {
    if (!setAsideResult) return setAsideResult;
    return Files::WriteKeepingPrevious(current, Encode(data), previous);
}

void SaveFile::SetAside(const std::filesystem::path& damaged) {
    const auto nameFor = [&](int number) { return fmt::format("{}.damaged-{}", damaged.string(), number); };
    // Takes the first free number, so files set aside earlier are kept.
    int number = 1;
    while (Files::Exists(nameFor(number))) ++number;
    Log::Error(fmt::format("The save {} is damaged; setting it aside as {}", damaged.string(), nameFor(number)));
    if (FileResult moved = Files::Move(damaged, nameFor(number)); !moved) setAsideResult = std::move(moved);
}

}  // namespace engine
