// The facade's part in a run: its values, its display, the revive and the end.

#include "core/blackboard/DynamicData.h"
#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "core/log/VelkoLog.h"
#include "platform/sdk/logs/LogSender.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/spending/PayConfigManager.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/hosts/AdditionManager.h"
#include "ui/run/GameRunUI.h"
#include "ui/run/ItemDropMgr.h"

namespace lumenar {
namespace {

// Rounds down, so a fraction is never granted: 15 with a bonus of 0.5 is 22.5 and gives 22.
int WithBonus(int amount, float bonus) { return engine::FloorToInt(static_cast<float>(amount) * (1 + bonus)); }

}  // namespace

void NXUIInterface::ShowResurrect() {
    VelkoLog::Log("ShowResurrect");
    // The run is paused before the panel opens, so it does not go on behind the question.
    PauseGame();
    UIManager::instance->ShowPanel(PanelNames::GameResurrectPanel(), 0);
}

// Takes the price, if there is one, and then reports success through OnResurrectResult, which does
// the counting and the reviving.
void NXUIInterface::PayResurrect(int) {
    // Dropping the callback first means that a revive paid here is not reported to a listener set
    // earlier.
    onResurrectResult = {};
    // Any one of these makes the revive free: none taken so far, the current level being 1, or a
    // platform that does not take the iOS paths.
    const bool isFree = IsFirstResurrect() == 0 || ModelLevelManager::instance()->CurLevelID() == 1 || !DataController::TakesIosPaths();
    // An id of -1 is CalcResurrecCost's sign for no price, and the revive then goes ahead without
    // payment.
    if (const Item cost = CalcResurrecCost(); !isFree && cost.itemId != -1) {
        VelkoLog::Log("revive price", cost.itemId, cost.Count());
        // When the payment fails, nothing is counted and the panel is not hidden here, so the
        // player is not revived.
        if (!ItemManager::instance->UseItem(cost.itemId, cost.Count())) return;
    }
    OnResurrectResult(true, 0, 0);
}

void NXUIInterface::OnResurrectResult(bool result, int, int) {
    if (result) {
        // Counted only on success. From the second revive on, PayResurrect no longer finds 0 here
        // and may ask a price.
        SetIsFirstResurrect(IsFirstResurrect() + 1);
        PlayerResurrection();
    }
    // The listener is told of refusals as well, and of a success only after the revive has been
    // carried out.
    if (onResurrectResult) onResurrectResult(result);
}

// Hides the panel, plays the current hero's sound and then hands over to the game. It neither
// charges nor counts; that belongs to the callers.
void NXUIInterface::PlayerResurrection() {
    UIManager::instance->HidePanel(PanelNames::GameResurrectPanel());
    MusicManager::PlayResurrect(GameDataManager::getCurrentRoleId());
    mInf->Resurrection();
}

Item NXUIInterface::CalcResurrecCost() const {
    ItemManager& items = *ItemManager::instance;
    const auto price = PayConfigManager::getPayConfig(items.GetItem(ItemID::Resurrect).price);
    // Coins win when both prices are set: 500 coins and 20 diamonds cost 500 coins. The amount
    // travels as the count of the returned item, which PayResurrect reads back.
    if (price && price->priceInCoin > 0) return items.CloneItem(ItemID::Coin, price->priceInCoin);
    if (price && price->priceInDiamond > 0) return items.CloneItem(ItemID::Diamond, price->priceInDiamond);
    return Item(-1);
}

void NXUIInterface::SendGameOverLog(bool result) {
    SaveGameStateAndPause();
    // The score, bonus included, must be stored before the log is sent, since sendPlayLog is
    // handed only the result.
    GameDataManager::setVal(G_DataType::Score_Game, GetPlayerRunScoreWithAdd());
    LogSender::sendPlayLog(result);
}

// The type is not looked at: the answer is the run's collected coins for any id.
int NXUIInterface::GetPlayerSingleRoundCurrency(ItemID) const { return GameDataManager::getVali(G_DataType::Coin_Collection); }

int NXUIInterface::GetPlayerSingleRoundCurrencyWithAdd(ItemID type) const {
    float bonus = AdditionManager::GetCoinPercentAddition();
    AdditionManager::AddVipCoinAddition(bonus, true);
    // The bonus is applied to the whole sum and rounded once; the header gets the extra part by
    // subtracting the plain amount, so the two parts add up exactly.
    return WithBonus(GetPlayerSingleRoundCurrency(type), bonus);
}

int NXUIInterface::GetPlayerRunScore() const { return static_cast<int>(DynamicData::RunScore()); }

int NXUIInterface::GetPlayerRunScoreWithAdd() const {
    float bonus = AdditionManager::GetScorePercentAddition();
    AdditionManager::AddVipScoreAddition(bonus, true);
    return WithBonus(GetPlayerRunScore(), bonus);
}

std::string NXUIInterface::GetPlayerRunTime() const {
    // Fractions of a second are cut off before the split. 3725 seconds give 1 hour, 125 left over
    // for 2 minutes, and 5 seconds.
    const int seconds = static_cast<int>(DynamicData::RunTime());
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

int NXUIInterface::GetPlayerDebris() const { return GameDataManager::getVali(G_DataType::Box); }

int NXUIInterface::GetNextCardDistance() const { return ItemDropMgr::instance->GetNextCardDistance(); }

void NXUIInterface::OnPlayerHurt(int health) {
    // The sound comes before the panel check, so a hit is heard even when no display exists.
    MusicManager::PlayHurt(GameDataManager::getCurrentRoleId());
    // The death trigger may fire before the run's display has ever been made; there is then nothing to tell.
    if (const Ref<Node> panel = UIManager::instance->GetPanel(PanelNames::GameRun())) {
        panel->Send("OnPlayerHurt", health, engine::Receiver::Required);
    }
}

void NXUIInterface::SetIsShowCross(bool isShow) {
    // The display exists only during part of the facade's life, so each call that forwards to it
    // tests the instance first and otherwise drops the request.
    if (GameRunUI::instance) GameRunUI::instance->SetCrossShow(isShow);
}

void NXUIInterface::SetCrossPosition(Vec3 position, bool isLoading, bool isFlash) {
    if (GameRunUI::instance) GameRunUI::instance->SetCroseePosition(position, isLoading, isFlash);
}

void NXUIInterface::UpdateCross(bool, bool) {
    if (!GameRunUI::instance) VelkoLog::Log("GameRunUI.instance = null ");
}

void NXUIInterface::ShowMonsterWorld(Vec3 worldPosition, const std::string& content, float destroyTime, Vec3 scale, int talkType) {
    if (GameRunUI::instance) GameRunUI::instance->ShowMonsterWorld(worldPosition, content, destroyTime, scale, talkType);
}

void NXUIInterface::OnLvelTargetChange(Vec3 worldPosition) {
    // A changed level target reaches the display as the kill of a special monster at that place.
    if (GameRunUI::instance) GameRunUI::instance->OnSpecialMonsterKill(worldPosition);
}

void NXUIInterface::ShowCollectCoinAni(int) {
    // The item id is not passed on; whatever was collected, the coin animation plays.
    if (GameRunUI::instance) GameRunUI::instance->ShowCollectCoinAni();
}

// A fight's last hit may land after the run's display is gone on the way to the menu.
void NXUIInterface::ShowBossHurtInfo(const BossHurtInfo& hurtInfo) {
    if (GameRunUI::instance) GameRunUI::instance->ShowBossHurtInfo(hurtInfo);
}

// Like the hurt numbers, a fight's last health may arrive after the display is gone.
void NXUIInterface::SetBossHealth(float curHealth, float maxHealth, BossType bType) {
    if (GameRunUI::instance) GameRunUI::instance->UpdateBossHealth(curHealth, maxHealth, bType);
}

void NXUIInterface::ShowBossWarning() {
    if (GameRunUI::instance) GameRunUI::instance->ShowBossWarningAni();
}

void NXUIInterface::HideBossHealth() {
    if (GameRunUI::instance) GameRunUI::instance->HideBossHealth();
}

}  // namespace lumenar
