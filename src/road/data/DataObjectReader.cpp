/*
 * Decodes a byte stream into a tree of DataObject nodes drawn from the pools. The version comes
 * first, as it decides the width of tags and whether texts are inline or indices into a table;
 * that table, if present, precedes the root object. ReadObject and ReadEntry then call each other
 * down the tree, all of them advancing one shared position through Take. Any malformed input
 * throws out of the whole recursion and is turned into a log entry and null in FromBytes.
 */
#include <fmt/core.h>

#include <bit>
#include <cstdint>
#include <stdexcept>

#include "engine/base/Log.h"
#include "road/data/DataObject.h"
#include "road/data/DataSerializerPool.h"

namespace lumenar {
namespace {

using DataType = DataObject::DataType;
using Pool = DataSerializerPool;

/// The deepest record of a segment lies six objects down.
constexpr int kMaxDepth = 32;
/// The fewest bytes that a text, a number and an object take in any version.
constexpr std::size_t kTextSize = 1, kNumberSize = 4, kObjectSize = 4;

// Lets a failure at any depth leave the recursion without each read having to return a status.
struct MalformedStream : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Trusts nothing: every length, count and index is checked against the input before it is used.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}

    // The table has to be complete before the root is read, since every key in the tree is then an
    // index into it.
    DataObject* ReadStream() {
        version = ReadInt();
        if (version > DataObject::VERSION) return nullptr;
        if (version >= DataObject::VERSION_USE_STRING_TABLE) {
            texts = Fill(Pool::GetStringArray(ReadCount(kTextSize)), &Reader::ReadInlineText);
        }
        return ReadObject();
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const {
        throw MalformedStream(fmt::format("Malformed road data at byte {}: {}", position, problem));
    }

    // Position never exceeds the input size, so the subtraction cannot wrap, whereas adding a huge
    // count to position could. The view returned still points into the input.
    std::string_view Take(std::size_t count) {
        if (count > bytes.size() - position) Fail("the input ends too early");
        position += count;
        return bytes.substr(position - count, count);
    }

    // The cast to an unsigned byte keeps values from 0x80 up from being sign-extended over the
    // higher bits. Bytes 01 10 00 00 give 1 + 16 * 256 = 4097.
    std::uint32_t ReadLittleEndian(std::size_t width) {
        const std::string_view taken = Take(width);
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < width; ++i) value |= std::uint32_t{static_cast<std::uint8_t>(taken[i])} << 8 * i;
        return value;
    }

    int ReadInt() { return static_cast<std::int32_t>(ReadLittleEndian(4)); }
    int ReadShort() { return static_cast<std::int16_t>(ReadLittleEndian(2)); }
    float ReadFloat() { return std::bit_cast<float>(ReadLittleEndian(4)); }
    int ReadTag() { return version >= DataObject::VERSION_USE_SHORT_DATA_TYPE ? ReadShort() : ReadInt(); }

    // Bounds the count by what the remaining bytes could hold, before any pool array is requested:
    // with 20 bytes left and items of at least 4, a count of 6 fails. Dividing avoids the overflow
    // that count times size could cause.
    std::size_t ReadCount(std::size_t itemSize) {
        const int count = ReadInt();
        if (count < 0 || static_cast<std::size_t>(count) > (bytes.size() - position) / itemSize) {
            Fail(fmt::format("a count of {} does not fit the input", count));
        }
        return static_cast<std::size_t>(count);
    }

    // The length comes in groups of seven bits, lowest first, and a byte below 0x80 ends it: AC 02
    // is 44 + (2 << 7) = 300. The text is copied into the pool, so the tree does not depend on the
    // input buffer.
    std::string_view ReadInlineText() {
        std::uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint64_t byte = ReadLittleEndian(1);
            length |= (byte & 0x7f) << shift;
            if (byte < 0x80) return Pool::KeepText(Take(length));
        }
        Fail("a text's length takes more than five bytes");
    }

    std::string_view ReadText() {
        if (version < DataObject::VERSION_USE_STRING_TABLE) return ReadInlineText();
        const int index = ReadShort();
        if (index < 0 || index >= std::ssize(texts)) Fail(fmt::format("text {} is not in the string table", index));
        return texts[index];
    }

    // Reads the items in stream order into an array that is already sized. Reading an item may
    // draw further arrays and nodes from the pools, so the earlier ones must stay where they are.
    template <class T>
    std::span<const T> Fill(std::span<T> items, T (Reader::*read)()) {
        for (T& item : items) item = (this->*read)();
        return items;
    }

    DataObject::Row ReadRow() { return Fill(Pool::GetDataObjectArray(ReadCount(kObjectSize)), &Reader::ReadObject); }

    std::span<const DataObject::Row> ReadRows(std::size_t count) {
        return Fill(Pool::GetFreshArray<DataObject::Row>(count), &Reader::ReadRow);
    }

    // The key follows the tag in every entry. The three short integer tags carry no value bytes
    // and are stored as plain Int, the type that GetInt looks for.
    DataObject::DataValue ReadEntry(DataType tag) {
        const std::string_view key = ReadText();
        switch (tag) {
            case DataType::Int_Zero:
                return {key, DataType::Int, 0};
            case DataType::Int_One:
                return {key, DataType::Int, 1};
            case DataType::Int_MinusOne:
                return {key, DataType::Int, -1};
            case DataType::Int:
                return {key, tag, ReadInt()};
            case DataType::Float:
                return {key, tag, ReadFloat()};
            case DataType::String:
                return {key, tag, ReadText()};
            case DataType::Object:
                return {key, tag, ReadObject()};
            case DataType::IntArray:
                return {key, tag, Fill(Pool::GetIntArray(ReadCount(kNumberSize)), &Reader::ReadInt)};
            case DataType::FloatArray:
                return {key, tag, Fill(Pool::GetFloatArray(ReadCount(kNumberSize)), &Reader::ReadFloat)};
            case DataType::StringArray:
                return {key, tag, Fill(Pool::GetStringArray(ReadCount(kTextSize)), &Reader::ReadText)};
            // ReadRows(1) consumes no row count, so a plain list of three chunks becomes one row
            // of three and GetDataObjectArray2 can read both layouts.
            case DataType::ObjectArray:
                // Segments from before there were several tracks list their chunks in a plain array.
                if (key == "chunks") return {key, DataType::ObjectArray2, ReadRows(1)};
                return {key, tag, ReadRow()};
            // Only ObjectArray2 gets here, as StartsEntry admits no other remaining tag. Each row
            // opens with a four-byte count, hence kNumberSize as its least size.
            default:
                return {key, DataType::ObjectArray2, ReadRows(ReadCount(kNumberSize))};
        }
    }

    static bool StartsEntry(DataType tag) {
        return (tag >= DataType::Int && tag <= DataType::ObjectArray2) ||
               (tag >= DataType::Int_Zero && tag <= DataType::Int_MinusOne);
    }

    // The depth limit keeps nested input from exhausting the call stack; the 33rd level fails. A
    // tag that starts no entry is passed over by itself, with no key read after it, and an object
    // without its end tag fails once the input runs out.
    DataObject* ReadObject() {
        if (++depth > kMaxDepth) Fail("objects are nested too deeply");
        DataObject* object = Pool::GetDataObject();
        object->type = ReadTag();
        for (DataType tag; (tag = static_cast<DataType>(ReadTag())) != DataType::EndOfObject;) {
            if (StartsEntry(tag)) object->AddValue(ReadEntry(tag));
        }
        --depth;
        return object;
    }

    std::string_view bytes;
    std::size_t position = 0;
    int version = 0;
    int depth = 0;
    std::span<const std::string_view> texts;
};

}  // namespace

// Only MalformedStream is caught. Nodes already read when it is thrown remain in the pools until
// those are returned.
DataObject* DataObject::FromBytes(std::string_view bytes) {
    try {
        return Reader(bytes).ReadStream();
    } catch (const MalformedStream& error) {
        engine::Log::Error(error.what());
        return nullptr;
    }
}

}  // namespace lumenar
