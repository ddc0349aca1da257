/*
 * Upgrades one hero, by a single level or straight to the top, and keeps the page in step with the
 * result. Show sets roleID and calls initPage, which stands the model up and fills the page
 * through RefrePage. The two purchase handlers only start a payment and pass no callback. The page
 * changes when the upgrade event arrives and OnRoleUpgradeEvent redraws it, so the listener must
 * stay registered as long as the panel lives.
 */
#include "ui/collection/heroes/RoleUpgradePanel.h"

#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemEvents.h"
#include "engine/ui/Label.h"
#include "platform/sdk/logs/LogSender.h"
#include "systems/common/Holdings.h"
#include "systems/roles/RoleManager.h"
#include "systems/spending/PriceItem.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/showroom/UIAnimatorControl.h"
#include "ui/collection/widgets/Hearts.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/run/RunPanelTools.h"
#include "ui/run/panels/GameRessurectPanel.h"

namespace lumenar {
namespace {

const Register<RoleUpgradePanel> kRegistered;

constexpr int kDepthStep = 500;
constexpr int kTopLevel = RoleManager::GetRoleMaxLevel();

// Runs after the IsOpening check, so a press swallowed during the opening is neither logged nor
// heard.
void NotePress(std::string_view button) {
    LogSender::SendPageLog(false, "人物升级页面", button);
    MusicManager::PlayBtnClick();
}

// The revive panel exists only at times, and without it there is no hint to move.
void MoveReviveHintOn() {
    if (GameRessurectPanel::instance) GameRessurectPanel::instance->ResetMaskAndFinger();
}

}  // namespace

void RoleUpgradePanel::Describe(Type<RoleUpgradePanel>& type) {
    type.Field("CurHp", &RoleUpgradePanel::CurHp)
        .Field("CurDmg", &RoleUpgradePanel::CurDmg)
        .Field("NextHp", &RoleUpgradePanel::NextHp)
        .Field("NextDmg", &RoleUpgradePanel::NextDmg)
        .Field("NameText", &RoleUpgradePanel::NameText)
        .Field("rolePos", &RoleUpgradePanel::rolePos)
        .Field("upgradePrice", &RoleUpgradePanel::upgradePrice)
        .Field("oneKeyPeice", &RoleUpgradePanel::oneKeyPeice)
        .Field("upgradeObj", &RoleUpgradePanel::upgradeObj)
        .Field("maxObj", &RoleUpgradePanel::maxObj)
        .Field("fingerObj", &RoleUpgradePanel::fingerObj)
        .Field("UpgradeEffect", &RoleUpgradePanel::UpgradeEffect)
        .Method("OnUpgrade", &RoleUpgradePanel::OnUpgrade)
        .Method("OnMaxUpgrade", &RoleUpgradePanel::OnMaxUpgrade)
        .Method("OnClose", &RoleUpgradePanel::OnClose);
}

void RoleUpgradePanel::Show(int roleId) {
    // The depth is worked out before the panel is shown, so it is measured from the panel now on
    // top: above one at 1000 this opens at 1500.
    UIManager::instance->ShowPanel(PanelNames::RoleUpgradePanel(), UIManager::instance->GetTopPanelZ() + kDepthStep);
    instance->roleID = roleId;
    instance->initPage();
}

void RoleUpgradePanel::OnCreated() {
    instance = this;
    GameEventDispatcher::addListener(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG, {this, &RoleUpgradePanel::OnRoleUpgradeEvent});
}

// Must name the same tag and handler as OnCreated, or the dispatcher would go on calling a
// destroyed panel.
void RoleUpgradePanel::OnDestroyed() {
    GameEventDispatcher::removeListener(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG, {this, &RoleUpgradePanel::OnRoleUpgradeEvent});
}

int RoleUpgradePanel::Level() const { return Holdings::LevelOf(roleID); }
// Also false when the hero has no attributes, which is why code behind this check may use roleAttr
// without testing it.
bool RoleUpgradePanel::CanGrow() const { return roleAttr && Level() < kTopLevel; }
// Holds only for the first hero at level 1. It ends by itself once he reaches level 2.
bool RoleUpgradePanel::IsNextLevelFree() const { return roleID == ItemID::Role1 && Level() == 1; }

void RoleUpgradePanel::initPage() {
    // A pooled panel may still have the effect on from its last upgrade.
    UpgradeEffect->SetActive(false);
    CreatRole();
    RefrePage();
}

// Both fields are left null if no model could be stood up, and OnRoleUpgradeEvent tests them
// before it plays the animation.
void RoleUpgradePanel::CreatRole() {
    playerAni = StandHero(rolePos, roleID);
    roleModel = playerAni ? playerAni->node : nullptr;
    if (playerAni) playerAni->PlayIdle(roleID);
}

void RoleUpgradePanel::RefrePage() {
    roleItem = &Holdings::Of(roleID);
    // Has to precede RefreshAttr, whose CanGrow check reads it.
    roleAttr = RoleManager::instance().getRoleAttr(roleID);
    RefreshAttr();
    if (IsNextLevelFree()) MusicManager::PlayFreeUpgrade();
    fingerObj->SetActive(IsNextLevelFree());
}

void RoleUpgradePanel::RefreshAttr() {
    NameText->SetText(Holdings::Of(roleID).name);
    upgradeObj->SetActive(CanGrow());
    maxObj->SetActive(!CanGrow());
    if (!CanGrow()) return;
    // A hero at level 3 shows 3 hearts in the current rows and 4 in the next ones.
    for (const Ref<Hearts>& row : {CurHp, CurDmg}) row->UpdateHearts(Level());
    for (const Ref<Hearts>& row : {NextHp, NextDmg}) row->UpdateHearts(Level() + 1);
    oneKeyPeice->Refresh(roleAttr->oneKeyUpgradePrice);
    // The spend makes this upgrade free, so the level row's price would be a price never asked.
    if (IsNextLevelFree()) {
        upgradePrice->Refresh(PayPrice());
    } else if (const auto row = RoleManager::instance().getRoleLevelAttr(roleID, Level())) {
        // The row of the present level holds the price of leaving it: row 3 pays for the step from
        // 3 to 4.
        upgradePrice->Refresh(row->upgradePayConfigId);
    }
}

void RoleUpgradePanel::OnRoleUpgradeEvent() {
    // A hidden panel still receives the event. It can skip it, since Show fills the page anew.
    if (!IsActiveAndEnabled()) return;
    RefrePage();
    MusicManager::PlayRoleUpgrade(roleID);
    if (roleModel && playerAni) playerAni->PlayUpgrade(roleID);
    // Turning the node off and on again restarts an effect that is still playing from the last
    // upgrade.
    UpgradeEffect->SetActive(false);
    UpgradeEffect->SetActive(true);
}

void RoleUpgradePanel::OnUpgrade() {
    // The remote's confirm pressed twice on the button that opens the panel would buy a level before it is seen.
    if (IsOpening()) return;
    NotePress("购买人物升级按钮");
    // At the top level, or without a row for this level, the press is logged and moves the hint on
    // but starts no payment.
    if (const auto row = CanGrow() ? RoleManager::instance().getRoleLevelAttr(roleID, Level()) : nullptr)
        PayTools::UpgradeItem(roleID, row->upgradePayConfigId, Level() + 1, PayPos::升级界面, {});
    MoveReviveHintOn();
}

void RoleUpgradePanel::OnMaxUpgrade() {
    if (IsOpening()) return;
    NotePress("购买人物一键升级按钮");
    if (CanGrow()) PayTools::UpgradeMaxLevel(roleID, kTopLevel, roleAttr->oneKeyUpgradePrice, PayPos::升级界面, {});
    MoveReviveHintOn();
}

void RoleUpgradePanel::OnClose() {
    MusicManager::PlayBtnClick();
    UIManager::instance->HidePanel(PanelNames::RoleUpgradePanel(), false);
    // A panel opened over the revive panel gives that panel its model back when it closes.
    if (GameRessurectPanel::instance) GameRessurectPanel::instance->rolePos->SetActive(true);
}

}  // namespace lumenar
