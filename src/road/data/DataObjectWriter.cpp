/*
 * Turns a tree of nodes into one byte string: the version, the number of texts, the texts
 * themselves, then the nodes. Keys and string values appear among the nodes as two-byte indices
 * into that text table, so a repeated text is stored once. ToBytes makes a new Writer for each
 * call, because the table is not cleared after a stream is written.
 */
#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "engine/base/Log.h"
#include "road/data/DataObject.h"

namespace lumenar {
namespace {

using DataType = DataObject::DataType;

// A two-byte index can tell 65536 texts apart, so this limit keeps every index within range.
constexpr std::size_t kMaxTexts = 10000;

/// Writes the body first, numbering each text when it is first met, and then puts the string table in front.
class Writer {
public:
    std::string WriteStream(const DataObject& root) {
        Write(&root);
        if (texts.size() > kMaxTexts) {
            engine::Log::Error(fmt::format("TOO MANY KEYS!!!! {}", texts.size()));
            return {};
        }
        // Taking the body out leaves `bytes` empty, so the same Write methods can now build the
        // front part.
        const std::string body = std::exchange(bytes, {});
        Write(DataObject::VERSION);
        Write(static_cast<int>(texts.size()));
        for (std::string_view text : texts) WriteInline(text);
        return bytes + body;
    }

private:
    // The texts "a", "b", "a" give 0, 1, 0. Only views are stored, so the text behind them must
    // stay in place until WriteStream returns.
    int AddKey(std::string_view text) {
        const auto [entry, isNew] = indices.try_emplace(text, static_cast<int>(texts.size()));
        if (isNew) texts.push_back(text);
        return entry->second;
    }

    // The cast keeps the low byte of each shift: 0x0102 with width 2 gives 02 01.
    void WriteLittleEndian(std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> 8 * i);
    }
    void WriteShort(int value) { WriteLittleEndian(static_cast<std::uint32_t>(value), 2); }

    // The length goes out seven bits at a time, low bits first, with the top bit set on each byte
    // but the last: 300 gives AC 02.
    void WriteInline(std::string_view text) {
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7) bytes += static_cast<char>(length | 0x80);
        bytes += static_cast<char>(length);
        bytes += text;
    }

    void Write(int value) { WriteLittleEndian(static_cast<std::uint32_t>(value), 4); }
    void Write(float value) { WriteLittleEndian(std::bit_cast<std::uint32_t>(value), 4); }
    void Write(std::string_view text) { WriteShort(AddKey(text)); }

    void Write(const DataObject* object) {
        WriteShort(object->type);
        for (const DataObject::DataValue& entry : object->data) WriteEntry(entry);
        // No entry count is written, so this mark, standing where the next entry's tag would be,
        // is what ends the node.
        WriteShort(static_cast<int>(DataType::EndOfObject));
    }

    void Write(DataObject::Row row) {
        // Nulls are left out of both the count and the items: {a, null, b} is written as 2, a, b,
        // and b moves up one place.
        Write(static_cast<int>(std::ssize(row) - std::ranges::count(row, nullptr)));
        for (const DataObject* object : row) {
            if (object) Write(object);
        }
    }

    template <class T>
    void Write(std::span<const T> items) {
        Write(static_cast<int>(items.size()));
        for (const T& item : items) Write(item);
    }

    void WriteEntry(const DataObject::DataValue& entry) {
        // The key of an entry that is left out is in the table all the same.
        const int key = AddKey(entry.key);
        const auto writeHead = [&](DataType tag) {
            WriteShort(static_cast<int>(tag));
            WriteShort(key);
        };
        // For these three values the tag already tells the number, so nothing follows the key: 1
        // takes four bytes, 2 takes eight.
        if (const int* value = std::get_if<int>(&entry.content); value && *value >= -1 && *value <= 1) {
            writeHead(*value == 0 ? DataType::Int_Zero : *value == 1 ? DataType::Int_One : DataType::Int_MinusOne);
            return;
        }
        std::visit(
            [&]<class T>(const T& value) {
                if constexpr (!std::is_same_v<T, std::monostate> && !std::is_same_v<T, std::span<const bool>>) {
                    writeHead(entry.type);
                    Write(value);
                }
            },
            entry.content);
    }

    std::string bytes;
    std::vector<std::string_view> texts;
    std::unordered_map<std::string_view, int> indices;
};

}  // namespace

std::string DataObject::ToBytes(const DataObject& dataObject) { return Writer().WriteStream(dataObject); }

}  // namespace lumenar
