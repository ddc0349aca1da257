#include <nlohmann/json.hpp>

#include "engine/base/DateTime.h"
#include "engine/bridge/JavaBridge.h"
#include "engine/storage/Files.h"
#include "platform/local/LocalPlatform.h"
#include "platform/sdk/JavaNames.h"
#include "platform/sdk/SDKUtils.h"

namespace lumenar::local {
namespace {

// 262,144 bytes, a limit for a single line as well as for the whole file.
constexpr std::uintmax_t kMaxFileBytes = 256 << 10;

constexpr const char* kNumberSetters[] = {
    "setDeathScore",      "setDeathGameStar",     "setDeathCoinCollection", "setDeathDistance",
    "setDeathRoadName",   "setDeathRevieveCount", "setDeathDiamondNum",     "setDeathResult",
    "setDeathGameTime",   "setDeathPath",         "setConsumeCardNum",      "setConsumeItemId",
    "setConsumeDistance", "setConsumeDiamondNum", "setConsumePath",         "setConsumeMaxLevel",
    "setOutPutType",      "setOutPutGamemode",    "setPageType"};
constexpr const char* kTextSetters[] = {"setDeathHeroId", "setDeathItemCosts", "setDeathItems", "setConsumeHeroId",
                                        "setOutPutItems", "setPageFrom",       "setPageTo",     "setPageRemark"};

Json& OpenRecord() {
    static Json record = Json::object();
    return record;
}

// The size of "set" counts its terminator, 4 - 1 = 3, so "setPageType" fills the field "PageType".
// `Value` is the type that the Java call passes.
template <class Value>
void DefineSetter(engine::JavaClass& api, const std::string& setter) {
    api.Method(setter, [field = setter.substr(std::size("set") - 1)](Value value) { OpenRecord()[field] = value; });
}

void SendRecord(int /*type*/) { WriteAnalytics("record", OpenRecord()); }

}  // namespace

void DefineLogApi() {
    engine::JavaClass api = engine::JavaBridge::Define(java::kLogApi);
    api.Method("initLogT", [](int type) { OpenRecord() = {{"type", type}}; })
        .Method("sendLog", SendRecord)
        .Method("sendLogT", [](int type, const std::string& /*answerMethod*/) { SendRecord(type); });
    for (const char* setter : kNumberSetters) DefineSetter<int>(api, setter);
    for (const char* setter : kTextSetters) DefineSetter<std::string>(api, setter);
}

void WriteAnalytics(std::string_view kind, const Json& fields) {
    Json record = {{"time", engine::DateTime::Now().ToString()}, {"kind", kind}};
    // Fields come last, so one named "time" or "kind" replaces the value above.
    record.update(fields);
    const std::string line = SDKUtils::Serialize(record) + "\n";
    // Such a line would not fit even into a new file, so it is dropped before the old one is
    // moved.
    if (line.size() > kMaxFileBytes) return;

    const std::filesystem::path file = DataFile("analytics.jsonl");
    std::error_code isMissing;
    const std::uintmax_t size = std::filesystem::file_size(file, isMissing);
    // The size means nothing when the query failed, so that is tested first. With 262,100 bytes in
    // the file, a line of 100 makes 262,200, and the file is moved aside first.
    const bool isFull = !isMissing && size + line.size() > kMaxFileBytes;
    // If the move fails, the line is given up rather than letting the file grow past its limit.
    if (isFull && !engine::Files::Move(file, DataFile("analytics.previous.jsonl"))) return;
    engine::Files::Append(file, line);
}

}  // namespace lumenar::local
