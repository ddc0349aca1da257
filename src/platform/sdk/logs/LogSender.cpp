/*
 * Gathers the values of a finished run, a spend or a collected reward and hands them to the ILog
 * service. Each of these records follows one order: check the network, InitLog with the type, one
 * call with the whole record, single fields through CallMethod, then SendLog with the same type.
 * Spends work in two steps: SaveIntentPayInfo stores the purpose in curPayLog, and the item count
 * event that follows makes OnItemCountListener send the record with that purpose.
 */
#include "platform/sdk/logs/LogSender.h"

#include "core/blackboard/DynamicData.h"
#include "core/blackboard/GameDataManager.h"
#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemManager.h"
#include "core/log/Log.h"
#include "platform/sdk/TarnvikSDK.h"
#include "platform/sdk/services/ILog.h"
#include "platform/sdk/services/ServerLibControl.h"

namespace lumenar {
namespace {

const Register<LogSender> kRegistered;

constexpr int kOutsideRun = -9999;

ILog& Service() { return ServerLibControl::getLog(); }

int Cell(G_DataType cell) { return GameDataManager::getVali(cell); }

// Gives -1 for an id below 1, which is not looked up in the ItemManager.
int LevelOf(int itemId) { return itemId >= 1 ? ItemManager::instance->GetItem(itemId).Level() : -1; }

/// A JSON list of "id_count".
std::string CostText() {
    std::vector<std::string> costs;
    // Two of item 3 and one of item 7 give ["3_2","7_1"]; no costs give [].
    for (const auto& [id, item] : GameDataManager::getCostItems()) {
        costs.push_back(fmt::format("\"{}_{}\"", item.itemId, item.Count()));
    }
    return "[" + engine::Join(costs, ",") + "]";
}

std::string LoadoutText() {
    const int role = GameDataManager::getCurrentRoleId();
    const int pet = GameDataManager::getCurrentPetId();
    const int weapon = Cell(G_DataType::Weapon_Id);
    const int rider = GameDataManager::getCurrentRiderId();
    const int board = GameDataManager::getCurrentSnowboardId();
    if (role < 1) engine::Log::Warning(fmt::format("roleId < 0 ? {}", role));
    Log::e("{}__{}", board, rider);
    // The board takes the rider's place only when there is no rider: rider 0 and board 12 give 12,
    // rider 4 and board 12 give 4. With role 1 at level 3, pet 0, weapon 5 at level 2, that board
    // at level 1 and mode 0, the text is "1_3_0_-1_5_2_12_1_0".
    const int mount = rider < 1 && board > 0 ? board : rider;
    return fmt::format("{}_{}_{}_{}_{}_{}_{}_{}_{}", role, LevelOf(role), pet, LevelOf(pet), weapon, LevelOf(weapon),
                       mount, LevelOf(mount), Cell(G_DataType::Game_Mode));
}

}  // namespace

void LogSender::Initialize() {
    GameEventDispatcher::addListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG,
                                     {this, &LogSender::OnItemCountListener});
    GameEventDispatcher::addListener(G_StartGameEvent::EVT_TAG, {this, &LogSender::OnStartGameListener});
    Service().doInitLog();
}

// Removes exactly the pairs that Initialize added. A listener added there but not removed here
// could still be called on a destroyed component.
void LogSender::OnDestroyed() {
    GameEventDispatcher::removeListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG,
                                        {this, &LogSender::OnItemCountListener});
    GameEventDispatcher::removeListener(G_StartGameEvent::EVT_TAG, {this, &LogSender::OnStartGameListener});
}

void LogSender::OnItemCountListener(const ItemCountChangeEvent& event) {
    const bool isCurrency = event.itemId == ItemID::Diamond || event.itemId == ItemID::Coin;
    // The change is negated, so -30 is recorded as a cost of 30. The -1 makes sendConsumeLog take
    // the item from the stored purpose.
    if (isCurrency && event.isConsume && event.needSendLog) sendConsumeLog(-event.nums, event.itemId, -1);
}

void LogSender::InitLog(LogType type) { Service().InitLog(type); }
void LogSender::SendLog(LogType type) { Service().SendLog(type); }
bool LogSender::IsHaveInternet() { return TarnvikSDK::IsHaveInternet(); }

void LogSender::SendPageLog(bool isPage, std::string_view from, std::string_view to, std::string_view mark) {
    Log::d("发送界面跳转日志 ： {}__{}__{}", from, to, mark);
    Service().WritePageRecord(isPage, from, to, mark);
}

// The code is 1 for a success, 0 for a failure and -100 when SendStartGameLog calls it. The values
// are read into locals first, so the whole record and the single fields below carry the same
// numbers.
void LogSender::sendPlayLog(int code) {
    if (!IsHaveInternet()) return;
    const float run = DynamicData::RunDistance();
    // The live run distance wins when it is above 0, otherwise the stored one is used. The cast
    // drops the fraction: 0 and 640.5 give 640.
    const int distance = static_cast<int>(run > 0 ? run : GameDataManager::getValf(G_DataType::Distance_Game));
    const int score = Cell(G_DataType::Score_Game);
    const int star = Cell(G_DataType::Game_Star);
    const int coins = Cell(G_DataType::Coin_Collection);
    const int level = Cell(G_DataType::Game_Level);
    const int revives = Cell(G_DataType::Resurrect_Count);
    const int diamonds = ItemManager::instance->GetItem(ItemID::Diamond).Count();
    const int time = static_cast<int>(DynamicData::RunTime());
    const int path = Cell(G_DataType::游戏难度);
    const std::string items = ItemManager::instance->GetItemDataString();
    const std::string cost = CostText();

    ILog& record = Service();
    InitLog(LogType::死亡日志);
    record.sendPlayLog(ParseHeroId(true), score, star, coins, distance, level, revives, cost, diamonds, code, items,
                       time, path);
    Log::d("游戏星级：{}", star);
    record.CallMethod("setDeathHeroId", ParseHeroId(true));
    record.CallMethod("setDeathScore", score);
    record.CallMethod("setDeathGameStar", star);
    record.CallMethod("setDeathCoinCollection", coins);
    record.CallMethod("setDeathDistance", distance);
    record.CallMethod("setDeathRoadName", level);
    record.CallMethod("setDeathRevieveCount", revives);
    record.CallMethod("setDeathItemCosts", cost);
    record.CallMethod("setDeathDiamondNum", diamonds);
    record.CallMethod("setDeathResult", code);
    record.CallMethod("setDeathItems", items);
    record.CallMethod("setDeathGameTime", time);
    record.CallMethod("setDeathPath", path);
    SendLog(LogType::死亡日志);
}

void LogSender::sendConsumeLog(int cost, int costItemId, int itemId) {
    if (!IsHaveInternet()) return;
    // curPayLog keeps its values after a record, so a spend without a new SaveIntentPayInfo call
    // is sent with the previous purpose.
    if (itemId < 1) itemId = curPayLog.itemId;
    const std::string purpose = ParseHeroId(false);
    const bool isBuy = curPayLog.type == static_cast<int>(PayReason::Buy);
    const int path = static_cast<int>(curPayLog.path);

    ILog& record = Service();
    InitLog(LogType::消费日志);
    record.sendConsumeLog(isBuy, purpose, costItemId, itemId, CurLevel(), cost, path, MaxLevel());
    record.CallMethod("setConsumeHeroId", purpose);
    record.CallMethod("setConsumeCardNum", costItemId);
    record.CallMethod("setConsumeItemId", itemId);
    record.CallMethod("setConsumeDistance", CurLevel());  // the server expects the level here
    record.CallMethod("setConsumeDiamondNum", cost);
    record.CallMethod("setConsumePath", path);
    record.CallMethod("setConsumeMaxLevel", MaxLevel());
    SendLog(LogType::消费日志);
}

// Wraps the caller's item as a span of one without copying it; the item only has to live until the
// call returns.
void LogSender::SendCollectInfo(const Item& item, int type) { SendCollectInfo(std::span(&item, 1), type); }

void LogSender::SendCollectInfo(std::span<const Item> items, int type) {
    if (!IsHaveInternet()) return;
    std::string message;
    // Every pair ends with a comma, the last one too: "3_2,7_1,".
    for (const Item& item : items) message += fmt::format("{}_{},", item.itemId, item.Count());

    ILog& record = Service();
    InitLog(LogType::产出日志);
    record.SendCollectInfo(type, message, Cell(G_DataType::Game_Mode));
    record.CallMethod("setOutPutType", type);
    record.CallMethod("setOutPutItems", message);
    record.CallMethod("setOutPutGamemode", Cell(G_DataType::Game_Mode));
    SendLog(LogType::产出日志);
}

void LogSender::SaveIntentPayInfo(PayReason reason, int itemId, int itemLevel, int param2, PayPos path,
                                  std::string_view extra) {
    curPayLog = {.type = static_cast<int>(reason),
                 .itemId = itemId,
                 .level = itemLevel,
                 .pos = param2,
                 .extra = std::string(extra),
                 .time = static_cast<int>(Time::RealNow()),
                 .path = path};
}

// Joins type, item, level, pos, game mode and game level with "_", and adds the extra text only if
// there is one.
std::string LogSender::getExtraData() {
    constexpr float kSameSpendSeconds = 0.1f;
    std::string text = fmt::format("{}_{}_{}_{}_{}_{}", curPayLog.type, curPayLog.itemId, curPayLog.level, curPayLog.pos,
                                   Cell(G_DataType::Game_Mode), Cell(G_DataType::Game_Level));
    if (!curPayLog.extra.empty()) text += "_" + curPayLog.extra;
    // Warns when an unchanged purpose is used again more than 0.1 seconds after the last call; a
    // quicker repeat counts as the same spend. On the first call lastPayInfo is empty and equals
    // nothing, so there is no warning.
    if (lastPayInfo == curPayLog && Time::RealNow() - lastTime > kSameSpendSeconds) {
        Log::e("Current log-info equal with last , Are you sure have call SaveIntentPayInfo for this SendLog , "
               "please check your code ! ");
    }
    lastTime = Time::RealNow();
    lastPayInfo = PayLogInfo::copy(curPayLog);
    return text;
}

std::string LogSender::ParseHeroId(bool isGaming) {
    if (isGaming) return LoadoutText();
    // The two zeros are fixed. An Upgrade_Role (4) of item 12 to level 3 in mode 1 gives
    // "4_12_3_0_0_1".
    return fmt::format("{}_{}_{}_0_0_{}", curPayLog.type, curPayLog.itemId, curPayLog.level, Cell(G_DataType::Game_Mode));
}

// In level mode the result is one above the count of open levels, so 7 open give 8. It is 0
// outside that mode or without an ItemManager, and -1 if the level item is not held.
int LogSender::MaxLevel() {
    const Ref<ItemManager> items = ItemManager::instance;
    if (!items) return 0;
    if (!items->HasItem(ItemID::GameLevel)) return -1;
    return GameDataManager::HasEnterLevelMode() ? items->GetItem(ItemID::GameLevel).Count() + 1 : 0;
}

int LogSender::CurLevel() { return GameDataManager::CurrentGaming() ? Cell(G_DataType::Game_Level) : kOutsideRun; }

}  // namespace lumenar
