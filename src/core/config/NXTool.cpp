#include "core/config/NXTool.h"

#include "core/log/Log.h"
#include "core/preferences/MD5Code.h"
#include "engine/storage/Files.h"
#include "engine/storage/Packing.h"

namespace lumenar {
namespace {

using engine::Files;
namespace packing = engine::packing;

// The enciphered form: the marker, two filler words, the length in groups of seven bits, the scrambled text.
constexpr std::uint32_t kCipherMarker = 5;
constexpr int kGroupBits = 7;
constexpr unsigned kMoreFollows = 1u << kGroupBits;

[[noreturn]] void ThrowCutShort() { throw std::runtime_error("the file ends too early"); }

std::uint32_t RequireWord(std::string_view& input) {
    const auto word = packing::TakeWord(input);
    if (!word) ThrowCutShort();
    return *word;
}

void PutLength(std::string& output, std::size_t length) {
    for (; length >= kMoreFollows; length >>= kGroupBits) output += static_cast<char>(length | kMoreFollows);
    output += static_cast<char>(length);
}

std::size_t TakeLength(std::string_view& input) {
    std::uint64_t length = 0;
    for (int shift = 0; shift < 32 && !input.empty(); shift += kGroupBits) {
        const auto group = static_cast<std::uint8_t>(input.front());
        input.remove_prefix(1);
        length |= std::uint64_t{group % kMoreFollows} << shift;
        if (group >= kMoreFollows) continue;
        if (length <= input.size()) return length;
        break;
    }
    ThrowCutShort();
}

}  // namespace

bool NXTool::OpenSerializedInfoByContent(std::string_view content, const ConfigTarget& result) {
    if (engine::Contains(content, "!DOCTYPE")) return false;
    try {
        const auto root = engine::XmlElement::Parse(content, "table");
        // Unknown elements are skipped, so without this a server's error page would read as an empty table.
        if (const std::string expected = RootNameOf(result.type); root.name != expected) {
            root.Fail("expected the root element " + expected);
        }
        result.read(root);
        return true;
    } catch (const std::exception& error) {
        Log::e("OpenSerializedInfoByContent error : {}", error.what());
        return false;
    }
}

bool NXTool::OpenSerializedInfo(const std::string& path, const ConfigTarget& result) {
    try {
        return OpenSerializedInfoByContent(DecryptFile(path), result);
    } catch (const std::exception&) {
        return false;
    }
}

bool NXTool::WriteDocument(std::string_view text, const std::string& path, bool encrypt) {
    const engine::FileResult written = encrypt ? Files::Write(path, Encipher(text)) : Files::Write(path, text);
    if (!written) engine::Log::Error(written.error);
    return static_cast<bool>(written);
}

bool NXTool::EncryptFile(const std::string& path) {
    const auto text = Files::Read(path);
    return text && WriteDocument(*text, path, true);
}

std::string NXTool::DecryptFile(const std::string& path) {
    const auto bytes = Files::Read(path);
    return bytes ? Decipher(*bytes).value_or(*bytes) : std::string();
}

std::string NXTool::Encipher(std::string_view text) {
    // A stream of its own: when a download ends must not change the course of a game.
    static engine::RandomStream filler;
    const std::string scrambled = MD5Code::Encode(text);
    std::string bytes;
    packing::PutWord(bytes, kCipherMarker);
    packing::PutWord(bytes, filler.Int(0, 100));
    packing::PutWord(bytes, filler.Int(16, 78));
    PutLength(bytes, scrambled.size());
    return bytes + scrambled;
}

std::optional<std::string> NXTool::Decipher(std::string_view bytes) {
    if (RequireWord(bytes) != kCipherMarker) return std::nullopt;
    RequireWord(bytes);
    RequireWord(bytes);
    const std::size_t length = TakeLength(bytes);
    return MD5Code::Decode(bytes.substr(0, length));
}

std::string NXTool::RootNameOf(const engine::ValueType& type) {
    if (const auto* inner = type.InnerType()) return RootNameOf(*inner);
    if (const auto* item = type.ItemType()) return "ArrayOf" + RootNameOf(*item);
    if (const auto* record = type.Record()) return record->name;
    if (type.CppType() == typeid(float)) return "Float";
    return type.IsNumber() ? "Int" : "String";
}

}  // namespace lumenar
