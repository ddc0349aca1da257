#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/Xml.h"

namespace lumenar {

/// What a document is read into: a record with a `Describe`, a std::vector of them, or an optional of either.
/// The variable changes only when the whole document could be read.
class ConfigTarget {
public:
    template <class T>
    requires(!std::is_same_v<T, ConfigTarget>) ConfigTarget(T& result)
        : type(engine::ValueTypeOf<T>()), read([&result](const engine::XmlElement& root) {
              result = engine::FromXml<T>(root, {.skipUnknown = true});
          }) {}

    const engine::ValueType& type;
    std::function<void(const engine::XmlElement&)> read;
};

/// Tables as XML documents, and the enciphered form of a table file.
class NXTool {
public:
    /// False for a text that holds "!DOCTYPE", cannot be parsed or is a document of another kind.
    static bool OpenSerializedInfoByContent(std::string_view content, const ConfigTarget& result);
    static bool OpenSerializedInfo(const std::string& path, const ConfigTarget& result);

    /// A failure is logged and leaves the old file.
    template <class T>
    static bool SerializeInfo(const T& info, const std::string& path, bool encrypt = true) {
        return WriteDocument(engine::ToXml(RootNameOf(engine::ValueTypeOf<T>()), info), path, encrypt);
    }
    static bool WriteDocument(std::string_view text, const std::string& path, bool encrypt);

    /// False when the file is missing or could not be replaced.
    static bool EncryptFile(const std::string& path);
    /// The text of a plain or enciphered file; empty when there is none. Throws for a malformed one.
    static std::string DecryptFile(const std::string& path);

    static std::string Encipher(std::string_view text);
    /// Nothing when the bytes are not in the enciphered form. Throws when they end too early.
    static std::optional<std::string> Decipher(std::string_view bytes);

private:
    static std::string RootNameOf(const engine::ValueType& type);
};

}  // namespace lumenar
