/*
 * Chooses one price table file, reads it and keeps its rows by id for getPayConfig. Initialize
 * must run first, since it settles the file name that later reads use and fills the map. A table
 * update reads the same file again and swaps the rows.
 */
#include "systems/spending/PayConfigManager.h"

#include "core/blackboard/GameDataManager.h"
#include "core/config/FileUtil.h"
#include "engine/storage/Settings.h"
#include "platform/sdk/TarnvikSDK.h"

namespace lumenar {

void PayConfigManager::Initialize() {
    const std::string suffixes[] = {engine::Settings::Get("phone-card"), TarnvikSDK::getChannelID(),
                                    GameDataManager::getValstr(G_DataType::Channel_ScriptDefineSymbol)};
    // The order is the priority: the first suffix with an existing file wins, and without a match
    // the name stays as it is.
    for (const std::string& suffix : suffixes) {
        const std::string variant = Pay_Config_File_Name + "-v" + suffix;
        if (!FileUtil::HasCfg(variant)) continue;
        Pay_Config_File_Name = variant;
        break;
    }
    Take(Read());
}

void PayConfigManager::OnConfigUpdateResult(const std::string&) {
    const std::vector<PayConfigItem> rows = Read();
    engine::Log::Error("计费配置文件更新");
    Take(rows);
}

std::vector<PayConfigItem> PayConfigManager::Read() {
    return FileUtil::loadTable<PayConfigItem>(Pay_Config_File_Name, OnConfigUpdateResult);
}

void PayConfigManager::Take(const std::vector<PayConfigItem>& rows) {
    if (rows.empty()) return engine::Log::Error("加载价格配置文件出错");
    configs.clear();
    // With duplicate ids the first row is kept. Callers that still hold an older row keep it alive
    // through its shared pointer after a reload.
    for (const PayConfigItem& row : rows) configs.emplace(row.id, std::make_shared<PayConfigItem>(row));
}

std::shared_ptr<const PayConfigItem> PayConfigManager::getPayConfig(int configId) {
    const auto found = configs.find(configId);
    return found == configs.end() ? nullptr : found->second;
}

void PayConfigManager::CreateDefaultPayConfig() {
    // One row for each way to pay: nothing, coins, diamonds, fragments, and diamonds or fragments.
    const std::vector<PayConfigItem> rows{
        {.id = 1, .desc = "免费"},
        {.id = 2, .desc = "1000金币", .priceInCoin = 1000},
        {.id = 3, .desc = "20钻石", .priceInDiamond = 20},
        {.id = 5, .desc = "1040碎片", .buyInFragmentId = ItemID::FragmentStart, .priceInFragment = 10},
        {.id = 8, .desc = "50钻石 或者 碎片", .priceInDiamond = 50, .buyInFragmentId = ItemID::FragmentStart, .priceInFragment = 10},
    };
    FileUtil::writeConfigToFile(Pay_Config_File_Name, rows);
}

}  // namespace lumenar
