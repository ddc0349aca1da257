/*
 * Turns a stream of road data into indented JSON. DumpAsJson decodes the bytes into a tree of
 * objects, and the ToJson overloads walk it, calling one another through std::visit by the type of
 * each stored value. The JSON is complete before the pool takes the objects back, so nothing reads
 * them afterwards.
 */
#include "road/compiler/Dump.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/resources/Assets.h"
#include "road/data/DataSerializerPool.h"

namespace lumenar::roads {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const DataObject* object);
Json ToJson(std::monostate) { return nullptr; }
Json ToJson(bool flag) { return flag; }
Json ToJson(int number) { return number; }
Json ToJson(std::string_view text) { return text; }
/// By way of the shortest text, so that 0.7 does not print as 0.699999988079071.
Json ToJson(float number) { return std::stod(fmt::format("{}", number)); }

template <class T>
Json ToJson(std::span<const T> items) {
    Json array = Json::array();
    for (const T& item : items) array.push_back(ToJson(item));
    return array;
}

Json ToJson(const DataObject* object) {
    Json json = {{"$type", object->type}};
    for (const DataObject::DataValue& entry : object->data) {
        json.emplace(std::string(entry.key),
                     std::visit([](const auto& value) { return ToJson(value); }, entry.content));
    }
    return json;
}

}  // namespace

std::string DumpAsJson(std::string_view bytes) {
    std::string problem = fmt::format("not road data, or of a version newer than {}", DataObject::VERSION);
    // Each line logged while decoding replaces the text above, so the last one becomes the error's
    // message. The listener refers to a local variable and must be removed before this function
    // ends.
    const int listener = engine::Log::AddListener([&](engine::LogLevel, std::string_view line) { problem = line; });
    const DataObject* root = DataObject::FromBytes(bytes);
    engine::Log::RemoveListener(listener);
    const Json json = root ? ToJson(root) : Json();
    DataSerializerPool::ReturnAllAllocatedObjects();
    // An object gives at least its "$type", so null JSON means that there was no root. Throwing
    // only here lets the pool get its objects back on failure too.
    if (json.is_null()) throw engine::ContentError(problem);
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
    return json.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace lumenar::roads
