/*
 * Reads loosely typed JSON for the SDK code and turns it back into text. A lookup treats null like
 * a missing key, and numbers are read through their text, so 12 and "12" give the same int. The
 * GetVal functions fall back to a default, and log when the key is there but its value is
 * unusable. The Require functions throw instead.
 */
#include "platform/sdk/SDKUtils.h"

#include <nlohmann/json.hpp>

#include "core/log/Log.h"
#include "core/text/StringUtil.h"

namespace lumenar {
namespace {

/// Copying and printing a value recurse, so a deeper one could exhaust the stack.
constexpr int kMaxDepth = 32;

// The parser calls this as it goes, with depth 0 for the outermost value. It throws because
// returning false would only discard the value and parse on; TryParseObject catches the exception.
bool RefuseDeepValues(int depth, Json::parse_event_t, const Json&) {
    if (depth > kMaxDepth) throw std::length_error("nested too deeply");
    return true;
}

void LogWrongKind(std::string_view key, std::string_view kind) { Log::d("从字典中获取{}键值({})失败", key, kind); }

template <class Number>
Number ReadNumber(const Json& map, std::string_view key, Number defaultVal,
                  std::optional<Number> (*parse)(std::string_view), std::string_view kind) {
    const Json* value = SDKUtils::Find(map, key);
    if (!value) {
        // A key that is absent is no error and stays silent; one that holds null is logged.
        if (map.contains(std::string(key))) LogWrongKind(key, kind);
        return defaultVal;
    }
    const std::optional<Number> number = parse(SDKUtils::TextOf(*value));
    if (!number) LogWrongKind(key, kind);
    return number.value_or(defaultVal);
}

const Json* FindOfKind(const Json& map, std::string_view key, Json::value_t kind) {
    const Json* value = SDKUtils::Find(map, key);
    // Without a value, the test asks whether the key is absent too, and then returns the null
    // pointer silently. A null value or one of another kind goes on to the log.
    if (value ? value->type() == kind : !map.contains(std::string(key))) return value;
    LogWrongKind(key, "object");
    return nullptr;
}

}  // namespace

std::optional<Json> SDKUtils::TryParseObject(std::string_view text) {
    try {
        Json value = Json::parse(text, RefuseDeepValues);
        // Valid JSON that is a list, a number or a string also ends as no result.
        if (value.is_object()) return std::optional<Json>(std::in_place, std::move(value));
    } catch (const std::exception&) {
        // The parser's message quotes the text, which may hold a key.
    }
    return std::nullopt;
}

Json SDKUtils::ParseObject(std::string_view text) { return TryParseObject(text).value_or(Json::object()); }

// Prints without line breaks, which the line-by-line analytics file relies on. Invalid UTF-8 is
// replaced, where the default handler would throw.
std::string SDKUtils::Serialize(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// A string comes without its JSON quotes and null as empty text; lists and objects come as JSON.
std::string SDKUtils::TextOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return engine::ToText(value.get<bool>());
    if (value.is_number_float()) return fmt::format("{}", value.get<double>());
    return value.is_null() ? std::string() : Serialize(value);
}

// Widening 0.1f directly gives 0.10000000149011612; going through its shortest text gives 0.1.
// Infinity and NaN, which JSON cannot hold, become 0.
double SDKUtils::Shortest(float value) {
    return std::isfinite(value) ? Json::parse(fmt::format("{}", value)).get<double>() : 0;
}

const Json* SDKUtils::Find(const Json& map, std::string_view key) {
    // On a value that is no object, `find` gives the end, so the result is null and not an
    // exception.
    const auto found = map.find(std::string(key));
    return found == map.end() || found->is_null() ? nullptr : &*found;
}

// Null counts as missing and throws; an empty string is accepted.
std::string SDKUtils::RequireText(const Json& map, std::string_view key) {
    const Json* value = Find(map, key);
    if (!value) throw std::invalid_argument(fmt::format("\"{}\" is missing", key));
    return TextOf(*value);
}

int SDKUtils::RequireInt(const Json& map, std::string_view key) { return StringUtil::RequireInt(RequireText(map, key)); }

int SDKUtils::GetVal(const Json& map, std::string_view key, int defaultVal) {
    return ReadNumber(map, key, defaultVal, engine::ParseInt, "int");
}

float SDKUtils::GetVal(const Json& map, std::string_view key, float defaultVal) {
    return ReadNumber(map, key, defaultVal, engine::ParseFloat, "float");
}

std::string SDKUtils::GetVal(const Json& map, std::string_view key, std::string_view defaultVal) {
    if (const Json* value = Find(map, key)) return TextOf(*value);
    if (map.contains(std::string(key))) LogWrongKind(key, "string");
    return std::string(defaultVal);
}

const Json* SDKUtils::GetObject(const Json& map, std::string_view key) {
    return FindOfKind(map, key, Json::value_t::object);
}

const Json* SDKUtils::GetList(const Json& map, std::string_view key) { return FindOfKind(map, key, Json::value_t::array); }

void SDKUtils::Print(const Json& map) {
    for (const auto& member : map.items()) {
        // Members before the null one have been printed by the time this throws.
        if (member.value().is_null()) throw std::invalid_argument(member.key() + " is null");
        engine::Log::Info(member.key() + " => " + TextOf(member.value()));
    }
}

}  // namespace lumenar
