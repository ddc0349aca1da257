/*
 * Turns text messages from the Java side into typed calls on the host and into the shared data of
 * `QVLSDK`. Messages arrive under the names listed in the `Describe` functions; a method then
 * parses its text and calls the host or a stored callback. `SDKLinkUI` passes rewards and spending
 * on to the `SDKCallbackInf` that `User::Init` made, so both entrances share one parser. Ad and
 * share results have receivers of their own, which report through a callback set by whoever asked.
 */
#include "platform/sdk/qvl/Receivers.h"

#include <nlohmann/json.hpp>

#include "platform/sdk/JavaNames.h"
#include "platform/sdk/RewardEntry.h"
#include "platform/sdk/SDKUtils.h"
#include "platform/sdk/qvl/Modules.h"

namespace lumenar {
namespace {

// A constant at namespace scope, so the four components are registered during static
// initialisation, before a message needs them.
const Register<SDKCallbackInf, SDKLinkUI, VXEAdResultCallback, OnShareResult> kRegistered;

void LogMessage(std::string_view prefix, std::string_view text) {
    engine::Log::Error(fmt::format("SDKCallbackInf {}{}", prefix, text));
}

// The kind decides first, and the id counts only for `kLevels`. A level entry with an id outside
// the three cases is treated as an added item, while an unfamiliar kind becomes `类型未知`.
GRewardType TypeOfReward(const RewardEntry& entry) {
    if (entry.kind == RewardEntry::kAdd) return GRewardType::添加物品;
    if (entry.kind == RewardEntry::kUpgrade) return GRewardType::升级物品;
    if (entry.kind != RewardEntry::kLevels) return GRewardType::类型未知;
    switch (entry.id) {
        case RewardEntry::kAllLevels: return GRewardType::开启全关卡;
        case RewardEntry::kFurtherLevels: return GRewardType::解锁后面关卡;
        case RewardEntry::kUpToLevel: return GRewardType::解锁到指定关卡;
        default: return GRewardType::添加物品;
    }
}

}  // namespace

void SDKCallbackInf::Describe(Type<SDKCallbackInf>& type) {
    // The quoted names are what the messages are addressed to. Renaming a C++ method must leave
    // its string alone.
    type.Method("onMailCountChanged", &SDKCallbackInf::onMailCountChanged)
        .Method("giveUserReward", &SDKCallbackInf::giveUserReward)
        .Method("reduceUserItems", &SDKCallbackInf::reduceUserItems)
        .Method("commonMethod", &SDKCallbackInf::commonMethod)
        .Method("onGotPackListData", &SDKCallbackInf::onGotPackListData)
        .Method("jumpPage", &SDKCallbackInf::jumpPage)
        .Method("UseUIMode", &SDKCallbackInf::UseUIMode);
}

void SDKCallbackInf::onMailCountChanged(const std::string& count) {
    LogMessage("onMailCountChanged:", count);
    // Text that is not a number has been logged by now and goes no further; "3" reaches the host
    // as 3.
    if (const auto number = engine::ParseInt(count); number && callback) callback->OnMailCountChanged(*number);
}

void SDKCallbackInf::giveUserReward(const std::string& data) {
    LogMessage("giveUserReward:", data);
    if (data.empty()) return;
    const std::optional<Json> message = SDKUtils::TryParseObject(data);
    if (!message) return engine::Log::Error("解析出来的数据 = ");
    // Status "0" ends the handling before the list is looked at, even if the message carries
    // rewards.
    if (SDKUtils::GetVal(*message, "status", "") == "0") return;
    if (const Json* entries = SDKUtils::GetList(*message, "data")) ParseReward(data, *entries);
}

// Collects the whole list first and calls the host once, with the raw text beside the parsed
// items. An empty list still leads to that call, with no items.
void SDKCallbackInf::ParseReward(const std::string& serverData, const Json& datas) {
    std::vector<GRewardItem> items;
    for (const Json& element : datas) {
        const std::optional<RewardEntry> entry = RewardEntry::Parse(SDKUtils::TextOf(element));
        // One unreadable entry rejects the whole message: if the second of three fails, the host
        // gets none of them, so a reward is not handed out in part.
        if (!entry) return;
        items.push_back({entry->id, entry->num, entry->kind, TypeOfReward(*entry)});
    }
    // The host sees the items as a span over this local vector, so it must copy whatever it keeps
    // after the call.
    if (callback) callback->OnGotServerData(serverData, items);
}

void SDKCallbackInf::reduceUserItems(const std::string& items) {
    LogMessage("reduceUserItems:", items);
    const std::optional<SpendEntry> spend = SpendEntry::Parse(items);
    if (!spend || !callback) return;
    // Spending uses the same host call as rewards. Only the type `消耗物品` marks the count as an
    // amount to take away, so a host has to check the type before it adds anything.
    const GRewardItem item{.itemId = spend->id, .count = spend->num, .type = GRewardType::消耗物品};
    // The span covers the single local item and ends with this call.
    callback->OnGotServerData(items, {&item, 1});
}

void SDKCallbackInf::commonMethod(const std::string& data) {
    const Json message = SDKUtils::ParseObject(data);
    // The method and its parameter are only logged; nothing is dispatched from them.
    LogMessage("commonMethod:", SDKUtils::GetVal(message, "method", "") + "," + SDKUtils::GetVal(message, "param", ""));
}

void SDKCallbackInf::onGotPackListData(const std::string& data) {
    LogMessage("onGotPackListData:", data);
    // The text is stored before it is parsed, and an empty message keeps the previous data.
    if (!data.empty()) QVLSDK::serverControlData = data;
    const Json package = SDKUtils::ParseObject(data);
    // The parameters are stored before the event fires, so a listener can already read the new
    // values through `GetServerParamS`.
    if (const Json* param = SDKUtils::GetObject(package, "param")) ParseParam(*param);
    if (!QVLSDK::_onGotPackageListDataEvent) return;
    engine::Log::Error("call event");
    // The listener gets the raw text, even when it is empty.
    QVLSDK::_onGotPackageListDataEvent(data);
}

// Merges into the stored data: a key that comes again is overwritten, and a key that is absent
// stays. After {"a":1} and then {"b":2}, both a and b are held. Values are kept as text whatever
// their JSON type.
void SDKCallbackInf::ParseParam(const Json& json) {
    for (const auto& member : json.items()) {
        if (member.key().empty()) continue;
        const std::string value = SDKUtils::TextOf(member.value());
        QVLSDK::serverDynamicData[member.key()] = value;
        engine::Log::Error(member.key() + "=> " + value);
    }
}

void SDKCallbackInf::jumpPage(const std::string& data) {
    LogMessage("jumpPage : ", data);
    if (callback) callback->JumpPage(data);
}

void SDKCallbackInf::UseUIMode(const std::string& mode) {
    LogMessage("UseUIMode:", mode);
    if (const auto number = engine::ParseInt(mode); number && callback) callback->UseUIMode(*number);
}

void SDKLinkUI::Describe(Type<SDKLinkUI>& type) {
    type.Method("giveUserReward", &SDKLinkUI::giveUserReward)
        .Method("AddItem", &SDKLinkUI::AddItem)
        .Method("reduceUserItems", &SDKLinkUI::reduceUserItems)
        .Method("getNeverReadMailNum", &SDKLinkUI::getNeverReadMailNum)
        .Method("OnUploadRankScoreResultReceiver", &SDKLinkUI::OnUploadRankScoreResultReceiver)
        .Method("OnGetRankDataResultReceiver", &SDKLinkUI::OnGetRankDataResultReceiver)
        .Method("RefuseStoragePermission", &SDKLinkUI::RefuseStoragePermission);
}

void SDKLinkUI::OnCreated() {
    _instance = this;
    // Messages find their target by node name, so the component sets the name itself, whatever
    // node it was added to.
    node->SetName(java::kLinkNode);
    node->KeepAcrossScenes();
}

Ref<SDKCallbackInf> SDKLinkUI::inf() {
    // The receiver is looked up until one is found and then kept. A message before the start
    // leaves `_inf` empty, so the next one tries again.
    if (!_inf) _inf = QVLSDK::user->getInf();
    if (!_inf) engine::Log::Warning("A message before QVLSDK::Init is dropped");
    return _inf;
}

void SDKLinkUI::giveUserReward(const std::string& data) {
    // The call to `inf()` also fills `_inf`, so it has to come before `_inf` is used.
    if (inf()) _inf->giveUserReward(data);
}

void SDKLinkUI::reduceUserItems(const std::string& items) {
    if (inf()) _inf->reduceUserItems(items);
}

void SDKLinkUI::getNeverReadMailNum() {
    // Answers the host directly, without the receiver. The number comes from the account service:
    // 1 in the editor, 0 on the device.
    if (QVLSDK::mInf) QVLSDK::mInf->OnMailCountChanged(QVLSDK::user->getNeverReadMailNum());
}

void SDKLinkUI::OnUploadRankScoreResultReceiver(const std::string& data) {
    // The callback stays set after a result, so a later result reaches it too.
    if (uploadRankCB) uploadRankCB(data);
}

void SDKLinkUI::OnGetRankDataResultReceiver(const std::string& data) {
    if (getRanksDataCB) getRanksDataCB(data);
}

void SDKLinkUI::RefuseStoragePermission(const std::string& data) {
    engine::Log::Error("RefuseStoragePermission>>>>" + data);
    // With a listener the refusal is delivered at once and the flag stays as it was. Without one
    // the flag remembers the refusal, so that it can be asked for later.
    if (QVLSDK::_onRefuseStoragePermissionEvent) return QVLSDK::_onRefuseStoragePermissionEvent();
    QVLSDK::isAlreadyRefuseStoragePermission = true;
}

void VXEAdResultCallback::Describe(Type<VXEAdResultCallback>& type) {
    type.Method("OnSuccess", &VXEAdResultCallback::OnSuccess)
        .Method("OnVIPSkip", &VXEAdResultCallback::OnVIPSkip)
        .Method("OnFail", &VXEAdResultCallback::OnFail)
        .Method("OnSkip", &VXEAdResultCallback::OnSkip)
        .Method("OnNoData", &VXEAdResultCallback::OnNoData)
        .Method("OnPlaying", &VXEAdResultCallback::OnPlaying)
        .Method("OnLimit", &VXEAdResultCallback::OnLimit)
        .Method("OnCD", &VXEAdResultCallback::OnCD)
        .Method("OnQVLWallReward", &VXEAdResultCallback::OnQVLWallReward)
        .Method("toString", &VXEAdResultCallback::toString);
}

// Shared by all outcomes of an ad. With a value, "1_30" splits into kind 1, which is `Video`, and
// value 30. A missing or unreadable value becomes 0, but an unreadable kind drops the report, as
// the listener could not tell which ad it concerns.
void VXEAdResultCallback::Report(std::string_view logLine, const std::string& text, bool played, AdPlayResultCode code,
                                 bool hasValue) {
    engine::Log::Error(logLine);
    const std::vector<std::string> parts = hasValue ? engine::Split(text, '_') : std::vector{text};
    const std::optional<int> kind = engine::ParseInt(parts[0]);
    const float value = parts.size() > 1 ? engine::ParseFloat(parts[1]).value_or(0) : 0;
    if (kind && OnResultEvt) OnResultEvt(played, static_cast<PushType>(*kind), code, value);
}

std::string VXEAdResultCallback::toString() const {
    engine::Log::Error("toString");
    return "[VXEAdResultCallback]";
}

void OnShareResult::Describe(Type<OnShareResult>& type) {
    type.Method("OnResult", &OnShareResult::OnResult);
}

void OnShareResult::OnResult(const std::string& data) {
    // Only the number 1 means success. Text that cannot be parsed gives an empty optional, which
    // is not equal to 1, so the callback still gets an answer, false.
    if (callback) callback(engine::ParseInt(data) == 1);
    // The node goes last, after the callback has run, and also when no callback was set. Each
    // share therefore needs a new node.
    node->Destroy();
}

}  // namespace lumenar
