/*
 * Handles the presses that unlock, buy, upgrade, evolve, send along and download a pet, and the
 * events that report the results. A purchase is handed to PayTools or the pet's attribute, and the
 * page changes when OnItemCoutEvent or OnPetUpCountChange hears of it. A grown skill sends a star
 * whose landing refreshes the page, and an evolution refreshes it after a short wait. Until then
 * isStarAni or isEvolving makes IsBusy true, which stops the growth buttons from paying again.
 */
#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemEvents.h"
#include "core/log/VelkoLog.h"
#include "core/text/LanguageManager.h"
#include "engine/app/Platform.h"
#include "engine/net/Network.h"
#include "systems/common/Holdings.h"
#include "systems/pets/PetAnimsCtrl.h"
#include "systems/pets/PetManager.h"
#include "systems/pets/PetModelManager.h"
#include "systems/spending/PayConfigManager.h"
#include "systems/spending/PayTools.h"
#include "ui/bridge/DataController.h"
#include "ui/collection/pets/DownloadPetPanel.h"
#include "ui/collection/pets/PetChooseUI.h"
#include "ui/framework/effects/SplineMoveAni.h"
#include "ui/framework/panels/AlertTips.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/menu/dialogs/NoticeUI.h"
#include "ui/menu/videos/IosFreeVideoManager.h"
#include "ui/menu/videos/QVLSDKAssist.h"

namespace lumenar {
namespace {

constexpr int kDialogDepthStep = 500;
// Seconds for which the evolution pose is shown before the page is redrawn.
constexpr float kEvolutionTime = 0.3f;

// Measured from whichever panel is on top at the moment, so a dialog opens above it.
int DialogDepth() { return UIManager::instance->GetTopPanelZ() + kDialogDepthStep; }

void Replay(Ref<Node> effect) {
    // An effect still active from the last growth would not notice being switched on again.
    effect->SetActive(false);
    effect->SetActive(true);
}

}  // namespace

void PetChooseUI::OnUnLockPetClick() {
    if (!petAttribute) return;
    if (achieveItem && !AchieveItem::IsCanBuy(achieveBuy)) return WatchVideoUnLockPet();
    LogButton("解锁按钮", fmt::format(" 宠物ID{}", petId));
    // The name is copied now, because petItem may point to another pet by the time the answer
    // comes.
    PayTools::UnLockItem(petId, PriceId(), 1, PayPos::选人界面, [name = petItem->name](bool isGranted) {
        if (isGranted) UIManager::instance->showAlertTip("恭喜获得" + name);
    });
}

void PetChooseUI::WatchVideoUnLockPet() {
    // The editor counts a video as watched without playing one, so the condition can be tried out
    // there.
    if (engine::Platform::IsEditor()) {
        UIManager::instance->showAlertTip("观看视频成功");
        AchievementManager::AddVideoCount(1);
        return ShowCondition();
    }
    const auto play =
        DataController::TakesIosPaths() ? &IosFreeVideoManager::PlayVideo : &QVLSDKAssist::AndroidPlayVideo;
    play(kUnlockVideo, 0, 0, [self = Ref<PetChooseUI>(this)](bool watched) {
        // The video can outlast the page, so the reference is tested before use.
        if (watched && self) self->ShowCondition();
    });
}

void PetChooseUI::OnBuyPetClick(const std::string& _Pos) {
    LogButton("购买按钮", fmt::format("位置：{} 宠物ID{}", _Pos, petId));
    // A purchase confirmed after the pet came by other means would be paid for and add nothing.
    if (!OwnsPet()) PayTools::BuyItem(petId, PriceId(), 1, PayPos::宠物界面, {});
}

void PetChooseUI::OnUpgradeClick() {
    LogButton("升级按钮", fmt::format("宠物ID{}", petId));
    if (!IsBusy() && petAttribute && !petManager->IsPetMaxLevel(petId)) petAttribute->OnBuyUpgradeCount();
}

void PetChooseUI::OnEvoPet() {
    if (!IsBusy() && petAttribute) petAttribute->AddEvoLevel(PayPos::宠物界面);
}

void PetChooseUI::OneKeyUpgrade(const std::string& _pos) {
    LogButton("一键满级按钮", fmt::format("位置：{} 宠物ID{}", _pos, petId));
    if (IsBusy() || !petAttribute) return;
    // Must come before the growth call, since a missing pet has no levels to raise. The purchase
    // writes its own log entry too.
    if (!OwnsPet()) return OnBuyPetClick(_pos);
    if (!petManager->IsPetMaxLevel(petId)) petAttribute->OneKeyUpgradePet(PayPos::宠物界面);
}

void PetChooseUI::OnPetUpCountChange(const PetUpgradeChangeEvent& event) {
    // A hidden page can skip the effects, as Show redraws everything from the current level.
    if (!IsActiveAndEnabled()) return;
    // This and isUpgrade are set before any refresh below, because the refresh reads and clears
    // them.
    isFirstUpToMax = petManager->IsPetMaxLevel(event.petId);
    Replay(UpgradeEffect);
    const std::optional<int> skill = SkillImprovedAt(PetManager::GetPetItem(event.petId).Level());
    isUpgrade = skill.has_value();
    if (skill) {
        // A second growth during a flight starts no new star. The landing of the first one
        // refreshes the page with the level reached by then.
        if (!isStarAni) FlyStar(*skill);
        PlayGrowth(&PetAnimsCtrl::PlayUpgrade);
    } else if (petAnisCtrl && !SkillImprovedAt(Holdings::LevelOf(petId))) {
        PlayGrowth(&PetAnimsCtrl::PlayEvo);
        StartRoutine(RefreshAfterEvolution());
    } else {
        PlayGrowth(&PetAnimsCtrl::PlayUpgrade);
        RefreshPage();
    }
}

// Poses the model with the given member function. The timer is reset afterwards, or Step could
// replace the growth pose with the select pose.
void PetChooseUI::PlayGrowth(void (PetAnimsCtrl::*pose)(int)) {
    if (!petAnisCtrl) return;
    petAnisCtrl->HideUIEffect();
    (*petAnisCtrl.*pose)(petId);
    tempPlayTime = petAnisCtrl->LoopSelectInterval;
}

Routine PetChooseUI::RefreshAfterEvolution() {
    // Set before the wait and cleared after it, so the old evolve button stays without effect
    // while it is still visible.
    isEvolving = true;
    co_await Seconds(kEvolutionTime);
    isEvolving = false;
    RefreshPage();
}

void PetChooseUI::FlyStar(int skill) {
    isStarAni = true;
    // Moved in advance to the place of the grown skill, where the landing replays it.
    UpEffect->SetLocalPosition(EntryOr(StarTargetPos, skill + 1, UpEffect->LocalPosition()));
    MoveStar->SetActive(true);
    const Ref<SplineMoveAni> path = EntryOr(StarPaths, skill + 1, {});
    // Without a path nothing would report the landing, isStarAni would stay set and the growth
    // buttons would remain blocked; so the landing is run directly.
    path ? path->Play() : OnStarMoveEnd();
}

void PetChooseUI::OnStarMoveEnd() {
    UIManager::instance->showAlertTip(LanguageManager::GetString("升级成功"));
    MoveStar->SetActive(false);
    Replay(UpEffect);
    // Cleared before the refresh that brings back the buttons. That refresh also selects the grown
    // skill through isUpgrade.
    isStarAni = false;
    RefreshPage();
}

void PetChooseUI::OnItemCoutEvent(const ItemCountChangeEvent& event) {
    const Item& item = Holdings::Of(event.itemId);
    // petId is -1 until the page is first opened, and a refresh before that would use tweens that
    // initPage has not fetched.
    if (item.tag == "pet" && petId != -1) {
        UIManagerExtension::showMyTips(UIManager::instance, "恭喜你获得" + item.name);
        RefreshPage();
        // Only the pet that has just arrived is sent along: the ride-along button would let a second copy of the
        // riding pet go, and would offer a pet that was taken away for sale.
        if (item.itemId == petId && OwnsPet() && petManager->GetSelectedPetId() != petId) RideAlong();
    }
    if (item.itemId == ItemID::Diamond || item.itemId == ItemID::Coin) RefreshCurrency();
}

void PetChooseUI::OnBoatClick() {
    if (!petAttribute) return;
    // The button has three meanings: a missing pet is offered for sale, an owned one is sent
    // along, and the one already riding is sent home.
    if (!OwnsPet()) {
        const auto onAnswer = [self = Ref<PetChooseUI>(this)](bool isConfirmed) {
            if (self) self->closeNotice(isConfirmed);
        };
        return NoticeUI::Show("是否立即购买" + petItem->name + "?", onAnswer, PayConfigManager::getPayConfig(PriceId()),
                              true, DialogDepth());
    }
    if (petManager->GetSelectedPetId() != petId) return RideAlong();
    // No pet has the id -1, so RefreshBoat then shows the shown pet as not riding.
    petManager->SetSelectedPetId(-1);
    VelkoLog::Log("PETID IS -1");
    RefreshBoat();
}

// The manager is told first, because RefreshBoat reads the choice back from it.
void PetChooseUI::RideAlong() {
    petManager->SetSelectedPetId(petId);
    VelkoLog::Log(fmt::format("PETID IS {}", petId));
    GameDataManager::setVal(G_DataType::Pet_ID, petId);
    if (petAnisCtrl) petAnisCtrl->PlayUpgrade(petId);
    RefreshBoat();
}

void PetChooseUI::closeNotice(bool isConfirmed) {
    if (isConfirmed) OnBuyPetClick("购买拦截框");
}

void PetChooseUI::OnDownloadPet() {
    if (HasModel()) return VelkoLog::Log("宠物已下载");
    if (!engine::Network::IsReachable()) return UIManagerExtension::showMyTips(UIManager::instance, "网络未连接");
    // The download starts before the panel opens, since the panel follows the manager's progress.
    StartRoutine(LoadPet(petId));
    DownloadPetPanel::Show(petId, DialogDepth(), [self = Ref<PetChooseUI>(this)] {
        if (self) self->DownloadEnd();
    });
}

// Static and given the id by value, so paging to another pet or closing the page does not affect
// which model is loaded.
Routine PetChooseUI::LoadPet(int id) { co_await PetModelManager::SharedPetModelManager()->StartLoadPetAsset(id); }

}  // namespace lumenar
