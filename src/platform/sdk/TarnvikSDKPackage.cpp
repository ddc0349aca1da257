/*
 * Takes the server's parameter package apart and spreads it over `ServerData`, the game data cells
 * and the saved preferences. `onGotPackageListData` receives the text and catches what the readers
 * throw, and `ApplyPackage` runs them in a fixed order. Members at the top level hold tables and
 * distances, while those under "param" are stored by name and then read as switches. There is no
 * rollback: when a reader throws, what was applied before stays, the rest is skipped and the
 * listeners are not told.
 */
#include <nlohmann/json.hpp>

#include "core/blackboard/GameDataManager.h"
#include "core/config/ConfigUpdateManager.h"
#include "core/config/FileUtil.h"
#include "core/items/ItemManager.h"
#include "core/log/Log.h"
#include "core/preferences/PlayerUtils.h"
#include "core/text/StringUtil.h"
#include "engine/app/Platform.h"
#include "engine/storage/Files.h"
#include "platform/sdk/SDKUtils.h"
#include "platform/sdk/ServerData.h"
#include "platform/sdk/TarnvikSDK.h"
#include "systems/spending/PayConfigManager.h"

namespace lumenar {
namespace {

// Reads through the text, so 7 and "7" both give 7. The empty result lets callers tell an unusable
// value from a real 0.
std::optional<int> IntegerAt(const Json& map, std::string_view key) {
    return engine::ParseInt(SDKUtils::GetVal(map, key, ""));
}

const Json& RequireList(const Json& value) {
    if (!value.is_array()) throw std::invalid_argument("a list was expected");
    return value;
}

// One element that is no integer makes the whole list fail with an exception, so a caller never
// gets a shortened list.
std::vector<int> ReadIntegers(const Json& list) {
    std::vector<int> numbers;
    for (const Json& element : RequireList(list)) numbers.push_back(StringUtil::RequireInt(SDKUtils::TextOf(element)));
    return numbers;
}

// The rows are gathered aside and moved in at the end, so a bad number in a later row leaves the
// old table whole. A missing key changes nothing.
void ReadDropTable(const Json& dropList, std::string_view key, ServerData::DropTable& table) {
    const Json* rows = SDKUtils::GetList(dropList, key);
    if (!rows) return;
    ServerData::DropTable read;
    for (const Json& row : *rows) read.push_back(ReadIntegers(row));
    table = std::move(read);
}

/// "id_count".
std::optional<Item> ReadBoxItem(const std::string& text) {
    // An empty entry still takes its place in the list, so the items after it keep their index.
    if (text.empty()) return std::nullopt;
    const std::vector<std::string> parts = engine::Split(text, '_');
    const int id = engine::ParseInt(parts[0]).value_or(0);
    // "12_3" gives id 12 and count 3, and "12" gives count 0. For "abc_3" the id is 0 and the
    // count is not read at all, while "12_x" throws.
    const int count = id != 0 && parts.size() > 1 ? StringUtil::RequireInt(parts[1]) : 0;
    return ItemManager::instance->CloneItem(id, count);
}

// Each part is optional and replaces only its own table, so a package may bring some of them and
// leave the others.
void ReadDropList(const Json& package) {
    const Json* dropList = SDKUtils::GetObject(package, "dropList");
    engine::Log::Info("dropList:" + (dropList ? SDKUtils::Serialize(*dropList) : ""));
    if (!dropList) return;
    ReadDropTable(*dropList, "rate1", ServerData::TresureBoxDropTable1);
    ReadDropTable(*dropList, "rate2", ServerData::TresureBoxDropTable2);
    ReadDropTable(*dropList, "rate3", ServerData::TresureBoxDropTable3);
    if (const Json* counts = SDKUtils::GetList(*dropList, "level")) ServerData::TresureBoxNumTable = ReadIntegers(*counts);
    if (const Json* entries = SDKUtils::GetList(*dropList, "items")) {
        std::vector<std::optional<Item>> items;
        for (const Json& entry : *entries) items.push_back(ReadBoxItem(SDKUtils::TextOf(entry)));
        ServerData::TresureBoxItemTable = std::move(items);
    }
}

void StoreNamedParameters(const Json& param) {
    for (const auto& member : param.items()) {
        if (member.key().empty()) continue;
        if (member.value().is_null()) throw std::invalid_argument(member.key() + " is null");
        // `emplace` does not overwrite. Names within one JSON object are unique, so a clash means
        // that an earlier package of this launch has set the name.
        if (!ServerData::Dynamicparams.emplace(member.key(), SDKUtils::TextOf(member.value())).second) {
            throw std::invalid_argument(member.key() + " is already set");
        }
    }
}

void SwitchPriceTable(const std::string& name) {
    if (name.empty()) return;
    // The name comes from the server: only a plain table name may pick the table, never a path.
    if (!engine::Files::IsPlainName(name) || !FileUtil::HasCfg(name)) return Log::e("没找到配置文件--{}", name);
    // The name has to be set before `Initialize`, which would otherwise run with the old one.
    PayConfigManager::Pay_Config_File_Name = name;
    PayConfigManager::Initialize();
}

// The version is stored even when there is no update manager. A version of 0 or below, which
// includes a missing one, changes nothing.
void StartConfigUpdate(int version) {
    if (version <= 0) return;
    GameDataManager::setVal(G_DataType::CONFIG_VERSION, version);
    if (ConfigUpdateManager::instance) ConfigUpdateManager::instance->Initialize();
}

// Relies on `StoreNamedParameters` having run first: it throws on null, so a member found here has
// a value.
void ApplySwitches(const Json& param) {
    SwitchPriceTable(SDKUtils::GetVal(param, "payShowCfg", ""));
    // The test keeps the cell as it is when the member is not sent. Without it the default of -1
    // would be written over it.
    if (param.contains("skipPropPage")) {
        GameDataManager::setVal(G_DataType::SKIP_PROP_PAGE, SDKUtils::GetVal(param, "skipPropPage", -1));
    }
    if (param.contains("closeGiftConfirm")) {
        // Any number from 1 up is stored as 1, so 2 gives 1. A value of another kind falls back to
        // 0.
        const bool isClosed = SDKUtils::GetVal(param, "closeGiftConfirm", 0) >= 1;
        GameDataManager::setVal(G_DataType::CLOSE_GIFT_CONFIRM, isClosed ? 1 : 0);
    }
    TarnvikSDK::CheckParam10("pushType", G_DataType::PUSH_TYPE, param);
    TarnvikSDK::CheckParam10("advanceButtonPosition", G_DataType::AdvanceButtonPosition, param);
    TarnvikSDK::CheckParam10("OpenGiftReward", G_DataType::Open_Gift_Reward, param);
    TarnvikSDK::CheckParam10("VipBtnShowAsCollection", G_DataType::VIP_Button_Collection, param);
    // Saved with every package that gets this far, so a missing "deviceLog" replaces the old
    // setting with an empty text. "appLog" below is saved only when sent.
    PlayerUtils::Save("device_log", SDKUtils::GetVal(param, "deviceLog", ""));
    if (param.contains("appLog")) PlayerUtils::Save("appLog", SDKUtils::GetVal(param, "appLog", -1));
    // "a_b" gives the two pages "a" and "b".
    if (param.contains("adPages")) ServerData::initAddPages = engine::Split(SDKUtils::GetVal(param, "adPages", ""), '_');
    StartConfigUpdate(SDKUtils::GetVal(param, "configVerV2", 0));
    TarnvikSDK::CheckParam10("openActivity", G_DataType::Open_Activity, param);
    TarnvikSDK::CheckParam10("channelIcon", G_DataType::Channel_Icon, param);
}

void ApplyDropDistances(const Json& package) {
    constexpr std::pair<std::string_view, G_DataType> kCells[] = {{"cardMinDis", G_DataType::Card_Min_Distance},
                                                                  {"cardMaxDis", G_DataType::Card_Max_Distance},
                                                                  {"randomCardNum", G_DataType::Random_Card_Num},
                                                                  {"petDistance", G_DataType::Get_Pet_Distance}};
    for (const auto& [key, cell] : kCells) {
        // These come from the top level, not from "param". A distance of 0 is valid and stored,
        // while -5, a missing member or a text that is no number leaves the cell alone.
        if (const int value = IntegerAt(package, key).value_or(-1); value >= 0) GameDataManager::setVal(cell, value);
    }
}

}  // namespace

void TarnvikSDK::onGotPackageListData(const std::string& data) {
    engine::Log::Info("onGotPackageListData:" + data);
    if (data.empty()) return;
    try {
        ApplyPackage(data);
    } catch (const std::exception& error) {
        Log::d("onGotPackageListData---{}", error.what());
    }
}

void TarnvikSDK::ApplyPackage(const std::string& text) {
    const Json package = SDKUtils::ParseObject(text);
    SDKUtils::Print(package);
    // This also stops a broken text: `ParseObject` makes it an empty object, so the status falls
    // back to -1 and nothing has been changed yet.
    if (SDKUtils::GetVal(package, "status", -1) < 1) return;
    isSDKInitialized = true;
    GameDataManager::setVal(G_DataType::PackageList_Data, text);

    ReadDropList(package);
    // Unlike "dropList", which is skipped when it is of the wrong kind, a "probability" that is no
    // list throws and ends the package here.
    if (const Json* odds = SDKUtils::Find(package, "probability")) {
        const std::vector<int> numbers = ReadIntegers(*odds);
        ServerData::lotteryProperties.assign(numbers.begin(), numbers.end());
    }
    if (const Json* sent = SDKUtils::Find(package, "param")) {
        if (!sent->is_object()) throw std::invalid_argument("\"param\" is no object");
        Json param = *sent;
        // The copy is needed because the package is const. In the editor the test value replaces a
        // sent member of the same name, and everything after this line treats it as the server's.
        if (engine::Platform::IsEditor() && !testParamKey.empty()) param[testParamKey] = testParamValue;
        // Storing goes first: if a name is null or already set, none of the switches below are
        // applied.
        StoreNamedParameters(param);
        ApplySwitches(param);
    }
    ApplyDropDistances(package);
    // An empty optional compares less than any number, so a missing or unusable member turns the
    // button off.
    ServerData::isShowResurrectCloseBtn = IntegerAt(package, "showResurrectCloseBtn") > 0;
    // Called last, so that listeners find all tables and cells filled.
    OnGotPackageListData();
}

// The list is the shared one: a later package changes what the reference shows, and a reset
// empties it.
const std::vector<float>& TarnvikSDK::getLotteryProbebility() { return ServerData::lotteryProperties; }

void TarnvikSDK::CheckParam10(const std::string& key, G_DataType cell, const Json& param) {
    if (const auto value = IntegerAt(param, key)) GameDataManager::setVal(cell, *value);
}

// The reverse of a switch: 0 and -2 store 1, and 5 stores 0. A missing parameter leaves the cell
// as it is.
void TarnvikSDK::CheckParam01(const std::string& key, G_DataType cell, const Json& param) {
    if (const auto value = IntegerAt(param, key)) GameDataManager::setVal(cell, *value < 1 ? 1 : 0);
}

}  // namespace lumenar
