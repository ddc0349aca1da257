#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/Json.h"

namespace lumenar {

/// Reads the JSON that comes from outside. Values are read through their text, so 3 and "3" are the same.
/// Whatever is no object counts as one without members.
class SDKUtils {
public:
    /// An empty object for a text that is no JSON object, or is nested too deeply to be honest.
    static Json ParseObject(std::string_view text);
    /// The same, but none for such a text.
    static std::optional<Json> TryParseObject(std::string_view text);
    /// Never throws: bytes that are no UTF-8 are replaced.
    static std::string Serialize(const Json& value);
    /// A text as it is, a flag as "True" or "False", null as empty, anything else as its JSON.
    static std::string TextOf(const Json& value);
    /// The JSON number that prints as the shortest form of this float.
    static double Shortest(float value);

    /// Null when there is no such member, or it is a JSON null.
    static const Json* Find(const Json& map, std::string_view key);
    /// A member that must be there; these throw std::exception when it is not, or is no integer.
    static std::string RequireText(const Json& map, std::string_view key);
    static int RequireInt(const Json& map, std::string_view key);

    /// The default for a missing member and, with a debug line, for one of another kind.
    static int GetVal(const Json& map, std::string_view key, int defaultVal);
    static float GetVal(const Json& map, std::string_view key, float defaultVal);
    static std::string GetVal(const Json& map, std::string_view key, std::string_view defaultVal);
    /// The same for an object and for a list; the default is null.
    static const Json* GetObject(const Json& map, std::string_view key);
    static const Json* GetList(const Json& map, std::string_view key);

    static void Print(const Json& map);
    static void printTestLog(std::string_view /*message*/) {}
};

}  // namespace lumenar
