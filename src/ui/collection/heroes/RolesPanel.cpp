/*
 * Runs the hub where the player looks through the heroes, buys or upgrades them, opens the panels
 * for their gear and starts a run. Show leads to initPage, which sets roleId and calls
 * RefreshPage, and the labels, prices, stars and icons follow from that id and the holdings. The
 * model belongs to DemoSceneManager and is asked for through ShowRoleModel, which also locks
 * paging and several buttons for a moment. Purchases come back as item events, which the panel
 * hears from its creation to its destruction. Two flags steer the view: isShowUpgrade for the
 * upgrade card and isShowRoleInfo for what a slide does.
 */
#include "ui/collection/heroes/RolesPanel.h"

#include "core/blackboard/GameDataManager.h"
#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemEvents.h"
#include "core/log/VelkoLog.h"
#include "core/text/LanguageManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "platform/sdk/ServerData.h"
#include "platform/sdk/logs/LogSender.h"
#include "systems/common/Holdings.h"
#include "systems/equipment/DeviceManager.h"
#include "systems/equipment/EquipManagerV2.h"
#include "systems/pets/PetManager.h"
#include "systems/roles/RoleManager.h"
#include "systems/spending/PriceItem.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/devices/DemoDevicePanel.h"
#include "ui/collection/heroes/LightLMRPanel.h"
#include "ui/collection/heroes/UIFightValuePanel.h"
#include "ui/collection/heroes/UnLockItemUI.h"
#include "ui/collection/mechs/ArmorUpgradePanel.h"
#include "ui/collection/pets/PetChooseUI.h"
#include "ui/collection/showroom/DemoSceneManager.h"
#include "ui/collection/showroom/UIAnimatorControl.h"
#include "ui/collection/vip/VipShowPanel.h"
#include "ui/collection/weapons/DemoWeaponUI.h"
#include "ui/collection/widgets/Hearts.h"
#include "ui/collection/widgets/PageDots.h"
#include "ui/collection/widgets/Paging.h"
#include "ui/collection/wings/WingsPanel.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/panels/UIInputManager.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/lottery/LotteryUI.h"
#include "ui/run/RunPanelTools.h"

namespace lumenar {
namespace {

const Register<RolesPanel> kRegistered;
const Register<RoleEventListener> kListenerRegistered;

// Seconds for which presses are refused after a change of model, and also the wait before
// initUpgrade runs on a newly opened page.
constexpr float kLockTime = 0.8f;
constexpr float kParticleDelay = 0.2f;
constexpr int kOpeningAdvert = 3;
constexpr int kMechPageId = 2, kWeaponPageId = 3;
// Gear is found by adding to the hero's id: the wings of hero 101 are item 501. Only the first
// five heroes, Role1 to Role1 + 4, have a mech.
constexpr int kWingsOffset = 400, kMechOffset = 1000, kHeroesWithMech = 5;
constexpr int kFirstPet = 31;
// The animated nodes carry their tweens in this order: the first moves the node out, the second
// brings it back.
constexpr std::size_t kOut = 0, kBack = 1;

int RoleCount() { return RoleManager::instance().GetRoleCount(); }

// A node with fewer tweens than asked for just stays where it is.
void Play(const std::vector<Ref<SimpleTweenAni>>& tweens, std::size_t index) {
    if (index < tweens.size()) tweens[index]->PlayForward();
}

void ShowPet(Ref<engine::Picture> image, int number) { ImageUtil::SetSprite(image, fmt::format("PET{}", number)); }

}  // namespace

void RolesPanel::Describe(Type<RolesPanel>& type) {
    type.Field("achieveItem", &RolesPanel::achieveItem)
        .Field("NormalBtns", &RolesPanel::NormalBtns)
        .Field("nodes", &RolesPanel::nodes)
        .Field("coinText", &RolesPanel::coinText)
        .Field("diamondText", &RolesPanel::diamondText)
        .Field("isShowRoleInfo", &RolesPanel::isShowRoleInfo)
        .Field("startGameDely", &RolesPanel::startGameDely)
        .Field("UpObj", &RolesPanel::UpObj)
        .Field("BottBtns", &RolesPanel::BottBtns)
        .Field("upgradeCard", &RolesPanel::upgradeCard)
        .Field("Lifes", &RolesPanel::Lifes)
        .Field("Hurts", &RolesPanel::Hurts)
        .Field("NameLbl", &RolesPanel::NameLbl)
        .Field("DesLbl", &RolesPanel::DesLbl)
        .Field("RoleQualityIcon", &RolesPanel::RoleQualityIcon)
        .Field("CurHp", &RolesPanel::CurHp)
        .Field("CurDamage", &RolesPanel::CurDamage)
        .Field("NextHp", &RolesPanel::NextHp)
        .Field("NextDamage", &RolesPanel::NextDamage)
        .Field("NormalPart", &RolesPanel::NormalPart)
        .Field("MaxLevelPart", &RolesPanel::MaxLevelPart)
        .Field("UpgradeEffect", &RolesPanel::UpgradeEffect)
        .Field("BuyBtn", &RolesPanel::BuyBtn)
        .Field("UpBtn", &RolesPanel::UpBtn)
        .Field("UnLockBtn", &RolesPanel::UnLockBtn)
        .Field("UpBtnLbl", &RolesPanel::UpBtnLbl)
        .Field("BuyPrice", &RolesPanel::BuyPrice)
        .Field("UpPrice", &RolesPanel::UpPrice)
        .Field("OneKeyUpPrice", &RolesPanel::OneKeyUpPrice)
        .Field("MidBtns", &RolesPanel::MidBtns)
        .Field("BtnsAppearDelay", &RolesPanel::BtnsAppearDelay)
        .Field("RolesInfo", &RolesPanel::RolesInfo)
        .Field("CenterPart", &RolesPanel::CenterPart)
        .Field("BottomPart", &RolesPanel::BottomPart)
        .Field("DeviceImg", &RolesPanel::DeviceImg)
        .Field("WeaponImg", &RolesPanel::WeaponImg)
        .Field("PetImg", &RolesPanel::PetImg)
        .Field("PetIconTime", &RolesPanel::PetIconTime)
        .Field("textBuyBtn", &RolesPanel::textBuyBtn)
        .Field("getFreeDiamondBtn", &RolesPanel::getFreeDiamondBtn)
        .Field("vipBtn", &RolesPanel::vipBtn)
        .Field("getfuliBtn", &RolesPanel::getfuliBtn)
        .Field("lotteryBtn", &RolesPanel::lotteryBtn)
        .Field("lightRoleGiftBtn", &RolesPanel::lightRoleGiftBtn)
        .Field("dailyFreeAwardBtn", &RolesPanel::dailyFreeAwardBtn)
        .Field("PushMoreGameBtn", &RolesPanel::PushMoreGameBtn)
        .Method("OnNextClick", &RolesPanel::OnNextClick)
        .Method("OnPreClick", &RolesPanel::OnPreClick)
        .Method("OnLeftRotate", &RolesPanel::OnLeftRotate)
        .Method("OnRightRotate", &RolesPanel::OnRightRotate)
        .Method("OnRotateBtnDown", &RolesPanel::OnRotateBtnDown)
        .Method("OnRotateBtnUp", &RolesPanel::OnRotateBtnUp)
        .Method("OnWeapon", &RolesPanel::OnWeapon)
        .Method("OnPet", &RolesPanel::OnPet)
        .Method("OnDevice", &RolesPanel::OnDevice)
        .Method("OnWing", &RolesPanel::OnWing)
        .Method("LookArmor", &RolesPanel::LookArmor)
        .Method("ShowVip", &RolesPanel::ShowVip)
        .Method("OnClickLotteryBtn", &RolesPanel::OnClickLotteryBtn)
        .Method("OnClickLightLMR", &RolesPanel::OnClickLightLMR)
        .Method("OnEquipClick", &RolesPanel::OnEquipClick)
        .Method("OnClickSDKMoreGame", &RolesPanel::OnClickSDKMoreGame)
        .Method("OnClose", &RolesPanel::OnClose)
        .Method("StartGame", &RolesPanel::StartGame)
        .Method("StartGameDely", &RolesPanel::StartGameDely)
        .Method("OpenLevelMap", &RolesPanel::OpenLevelMap)
        .Method("OnBuyRole", &RolesPanel::OnBuyRole)
        .Method("OnUnclockRole", &RolesPanel::OnUnclockRole)
        .Method("ShowUpgradeInfo", &RolesPanel::ShowUpgradeInfo)
        .Method("ShowRoleInfo", &RolesPanel::ShowRoleInfo)
        .Method("OnUpgrade", &RolesPanel::OnUpgrade)
        .Method("OnMaxUpgrade", &RolesPanel::OnMaxUpgrade)
        .Method("OnClickPlayDailyVideoBtn", &RolesPanel::OnClickPlayDailyVideoBtn)
        .Method("OnclickAndroidFreeDiamond", &RolesPanel::OnclickAndroidFreeDiamond)
        .Method("OnClickIOSBigDiamond", &RolesPanel::OnClickIOSBigDiamond)
        .Method("PlayUpBtnAni", &RolesPanel::PlayUpBtnAni)
        .Method("ChangePetIcon", &RolesPanel::ChangePetIcon)
        .Method("ClickOver", &RolesPanel::ClickOver)
        .Method("initUpgrade", &RolesPanel::initUpgrade)
        .Method("showBtnsDelay", &RolesPanel::showBtnsDelay);
}

// Searches the UI root when no panel has announced itself through OnCreated. The result may still
// be null, so callers must test it.
Ref<RolesPanel> RolesPanel::instance() {
    if (!_instance && UIManager::instance) _instance = UIManager::instance->UIRoot->GetInChildren<RolesPanel>();
    if (!_instance) VelkoLog::Error("场景中没有RolesPanel脚本！");
    return _instance;
}

// Goes on through missing pieces and logs each one, so a scene without the UI manager gives
// messages instead of a crash. The panel has to be shown before instance is asked for, since
// showing it may be what creates it.
void RolesPanel::Show(int roleId, bool /*showAni*/) {
    const Ref<UIManager> manager = UIManager::instance;
    manager ? manager->ShowPanel(PanelNames::DemoRolesPanel(), 0) : VelkoLog::Error("UIManager.instance为空");
    if (manager && manager->Get<UIInputManager>()) {
        manager->Get<UIInputManager>()->SetEnabled(true);
    } else {
        VelkoLog::Error("UIInputManager为空");
    }
    if (const Ref<RolesPanel> panel = instance()) {
        panel->initPage(roleId);
    } else {
        VelkoLog::Error("RolesPanel.instance为空");
        // Lists the panels that did load, which helps to tell a missing hub from a UI that failed
        // to load as a whole.
        printPanels();
    }
    PlayAdvert(kOpeningAdvert, {});
}

void RolesPanel::Hide(bool destroy) { UIManager::instance->HidePanel(PanelNames::DemoRolesPanel(), destroy); }

void RolesPanel::printPanels() {
    if (!UIManager::instance) return;
    const std::vector<Ref<Node>> panels = UIManager::instance->UIRoot->Children();
    VelkoLog::Log(fmt::format("已加载界面数量：{}", panels.size()));
    for (const Ref<Node>& panel : panels) VelkoLog::Log("已加载界面： " + panel->Name());
}

int RolesPanel::GetIntParamNet(std::string_view key, int fallback) { return ServerData::GetIntParam(key, fallback); }

// Looks the key up with find, so asking for an unknown parameter does not add an empty entry to
// the map.
std::string RolesPanel::GetStringParamNet(std::string_view key, std::string_view fallback) {
    const auto found = ServerData::Dynamicparams.find(key);
    return found == ServerData::Dynamicparams.end() ? std::string(fallback) : found->second;
}

void RolesPanel::LogButton(std::string_view button, std::string_view remark) {
    LogSender::SendPageLog(false, "选人界面", button, remark);
}

// The panel listens from creation on and not only while visible, so the handlers for item events
// begin by checking that it is active.
void RolesPanel::OnCreated() {
    _instance = this;
    GameEventDispatcher::addListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG,
                                     {this, &RolesPanel::OnRoleUnlockEvent});
    GameEventDispatcher::addListener(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG, {this, &RolesPanel::OnRoleUpgradeEvent});
    GameEventDispatcher::addListener(UISliderEvent::TAG, {this, &RolesPanel::OnSliderListener});
    GameEventDispatcher::addListener(UILittleSliderEvent::TAG, {this, &RolesPanel::OnLittleSliderListener});
}

// Takes back all four registrations with the same tags and handlers. One left behind would be
// called on a destroyed panel.
void RolesPanel::OnDestroyed() {
    GameEventDispatcher::removeListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG,
                                        {this, &RolesPanel::OnRoleUnlockEvent});
    GameEventDispatcher::removeListener(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG,
                                        {this, &RolesPanel::OnRoleUpgradeEvent});
    GameEventDispatcher::removeListener(UISliderEvent::TAG, {this, &RolesPanel::OnSliderListener});
    GameEventDispatcher::removeListener(UILittleSliderEvent::TAG, {this, &RolesPanel::OnLittleSliderListener});
}

void RolesPanel::OnEnabled() {
    InitPushMoreGameBtn();
    IptvPanel::OnEnabled();
    CheckIsShowDailyAward();
    // None of the game's platforms offers these two here.
    lotteryBtn->SetActive(false);
    lightRoleGiftBtn->SetActive(false);
}

bool RolesPanel::OwnsRole() const { return Holdings::Owns(roleId); }

int RolesPanel::Level() const { return Holdings::LevelOf(roleId); }

// Says nothing about ownership: an unowned hero below the top level also counts as able to grow.
bool RolesPanel::CanGrow() const { return Level() < RoleManager::GetRoleMaxLevel(); }

// Also serves to switch a hub that is already open to another hero, so it first puts away the
// upgrade card and effect. RefreshPage must run before ShowRoleModel and initPanelAnis, as it is
// what sets sceneManager for them.
void RolesPanel::initPage(int id) {
    roleId = id;
    isShowUpgrade = false;
    upgradeCard->SetActive(false);
    UpgradeEffect->SetActive(false);
    stopUpgrade = true;
    CallAfter("initUpgrade", kLockTime);
    RefreshPage();
    CheckIsShowDailyAward();
    RefreshCurrency();
    ShowRoleModel(id);
    initPanelAnis();
    // Ends the pet icon's endless cycle from the last visit, so that only the one started next is
    // left running.
    StopAllRoutines();
    StartRoutine(togglePetIcon());
    vipBtn->SetActive(!DataController::TakesIosPaths());
    // Needs both the iOS paths and a server value of 1. If the server sends nothing, the fallback
    // of 0 keeps the button hidden.
    getfuliBtn->SetActive(DataController::TakesIosPaths() && GetIntParamNet("QQClub", 0) == 1);
}

// Draws everything that depends on the current hero, and also plays his sound. It runs after
// paging, a change in his item count and his upgrade, so it must stay safe to repeat. The item and
// attributes are fetched first because the steps below read them.
void RolesPanel::RefreshPage() {
    for (const Ref<Node>& area : {RolesInfo, UpObj, CenterPart, BottomPart}) area->SetActive(true);
    sceneManager = DemoSceneManager::instance;
    MusicManager::PlayerRoleSound(roleId);
    roleItem = &Holdings::Of(roleId);
    roleAttr = RoleManager::instance().getRoleAttr(roleId);
    RefreshRoleAttr();
    RefreshLevelStars();
    RefreshNodels();
    // The device and the weapon are those that belong to this hero, whether or not the player owns
    // them.
    ImageUtil::SetSprite(DeviceImg, DeviceManager::GetDeviceItem(DeviceManager::GetDeviceIdByRole(roleId)).spriteName);
    ImageUtil::SetSprite(WeaponImg, EquipManagerV2::GetEquipItem(EquipManagerV2::GetEquipidByRole(roleId)).spriteName);
}

void RolesPanel::RefreshCurrency() {
    coinText->SetText(engine::ToText(Holdings::Of(ItemID::Coin).Count()));
    diamondText->SetText(engine::ToText(Holdings::Of(ItemID::Diamond).Count()));
}

// Life and damage both follow the level, so the two rows show the same number of hearts.
void RolesPanel::RefreshLevelStars() {
    Lifes->UpdateHearts(Level());
    Hurts->UpdateHearts(Level());
}

void RolesPanel::RefreshNodels() { ShowPageDots(nodes, ItemID::Role1, RoleCount(), roleId, DotSize::Native); }

void RolesPanel::RefreshRoleAttr() {
    // Without attributes there is no price or quality to show, so the labels keep what they had.
    if (!roleAttr) return;
    // Only the upgrade view of a hero at the top level hides these buttons. ShowRoleInfo turns
    // them on again when that view closes.
    NormalBtns->SetActive(!isShowUpgrade || CanGrow());
    ShowCondition();
    achieveBuy = AchieveItem::GetAchieveBuyData(roleAttr->unlockPayConfigId);
    if (achieveItem) achieveItem->node->SetActive(false);
    NormalPart->SetActive(CanGrow());
    MaxLevelPart->SetActive(!CanGrow());
    if (CanGrow()) OneKeyUpPrice->Refresh(roleAttr->oneKeyUpgradePrice);
    // An owned hero gets the upgrade button, any other gets the offer to buy or unlock him.
    OwnsRole() ? ShowUpgradeButton() : ShowOffer();

    NameLbl->SetText(roleItem->name);
    DesLbl->SetText(roleItem->description);
    ImageUtil::SetSprite(RoleQualityIcon, roleAttr->QualityImg);
    for (const Ref<Hearts>& row : {CurHp, CurDamage}) row->UpdateHearts(Level());
    // At level 3 the next rows show 4 hearts. At the top level they repeat the current ones, as
    // there is no higher level to promise.
    for (const Ref<Hearts>& row : {NextHp, NextDamage}) row->UpdateHearts(CanGrow() ? Level() + 1 : Level());
    UpBtnLbl->SetText(LanguageManager::GetString(CanGrow() ? "升 级" : "已满级"));
}

// Raises isClick so that AcceptPress refuses presses while the models change, and has ClickOver
// called 0.8 seconds later.
void RolesPanel::ShowRoleModel(int id) {
    isClick = true;
    CallAfter("ClickOver", kLockTime);
    if (sceneManager) sceneManager->SetChoiceRole(id, false);
}

// With a scene, the button bar is stopped and put at the end of its way out, and the scene's own
// tween plays instead. Without one, the bar comes in at once.
void RolesPanel::initPanelAnis() {
    upObjAnis = UpObj->GetAll<SimpleTweenAni>();
    btnAnis = BottBtns->GetAll<SimpleTweenAni>();
    if (!sceneManager) return PlayBottBtnInitAni();
    for (const Ref<SimpleTweenAni>& slide : btnAnis) slide->StopAni();
    // Unlike Play, at() throws on an empty list, so BottBtns must carry at least one tween when
    // there is a scene.
    BottBtns->SetLocalPosition(btnAnis.at(kOut)->to);
    sceneManager->BottAni->PlayForward();
}

void RolesPanel::PlayBottBtnInitAni() {
    // A quick tap has opened the upgrade view, whose card lies where the bar would come in.
    if (isShowUpgrade) return;
    // The upper part is brought back only if it had been moved out, and the exchange clears the
    // flag so that this happens once.
    if (std::exchange(isInfoComeOut, false)) Play(upObjAnis, kBack);
    Play(btnAnis, kBack);
}

// The card and the two bars trade places: when the card shows, both bars move out, and when it
// goes they come back. The flag remembers this for PlayBottBtnInitAni.
void RolesPanel::showRoleInfoAni(bool isOut) {
    isInfoComeOut = isOut;
    upgradeCard->SetActive(isOut);
    Play(upObjAnis, isOut ? kOut : kBack);
    Play(btnAnis, isOut ? kOut : kBack);
}

// Leaves the upgrade view. It is also called before other panels open, so that the hub is not
// found in that view on return.
void RolesPanel::ShowRoleInfo() {
    isShowUpgrade = false;
    NormalBtns->SetActive(true);
    UpPrice->node->SetActive(false);
    showRoleInfoAni(false);
}

// The buttons in the middle stay away until showBtnsDelay is called, BtnsAppearDelay seconds
// later.
void RolesPanel::ShowMidBtnDelay() {
    MidBtns->SetActive(false);
    CallAfter("showBtnsDelay", BtnsAppearDelay);
}

void RolesPanel::PlayUpBtnAni() { Play(NormalBtns->GetAll<SimpleTweenAni>(), 0); }

void RolesPanel::showRoleUpEffect() {
    // An effect that is already on would not start again, so it is turned off first.
    UpgradeEffect->SetActive(false);
    UpgradeEffect->SetActive(true);
}

Routine RolesPanel::togglePetIcon() {
    // A damaged selection that names no pet has no icon: the slot cycles, as without a pet.
    const Ref<PetManager> pets = PetManager::SharedPetManager();
    if (const int petId = pets->GetSelectedPetId(); petId >= 1 && pets->GetPetConfig(petId)) {
        // The icons are numbered from 1 while pet ids start at 31: pet 33 shows "PET3". A chosen
        // pet's icon stays, so the routine ends here.
        ShowPet(PetImg, petId - kFirstPet + 1);
        co_return;
    }
    // Each round only moves the icon out. ChangePetIcon then swaps the picture and moves it back
    // in. The loop has no end of its own and runs until the routines are stopped.
    while (true) {
        co_await engine::Seconds(PetIconTime);
        petIconAnis = PetImg->node->GetAll<SimpleTweenAni>();
        Play(petIconAnis, kOut);
    }
}

void RolesPanel::ChangePetIcon() {
    ShowPet(PetImg, iconIds[tIndex]);
    // Wraps round to the first icon after the last: with four ids the index runs 0, 1, 2, 3, 0.
    // The list must not be empty, as the remainder would then divide by zero.
    tIndex = (tIndex + 1) % iconIds.size();
    Play(petIconAnis, kBack);
}

// Counts down to the next replay of the hero's pose. While he idles after an upgrade, or has no
// animator control, the countdown stands still and resumes where it stopped.
void RolesPanel::Step() {
    if (IsInUpgradeIdle || !roleAnimCtl) return;
    tempPlayTime -= Time::Delta();
    if (tempPlayTime > 0) return;
    // Starts a full interval again and drops any time by which the last frame overshot.
    tempPlayTime = roleAnimCtl->LoopSelectInterval;
    ReplaySelect();
}

// The weapon goes before the wings: the wing pose plays only for a hero who owns wings and no
// weapon. In the other two cases a routine follows the pose and adds the particles that suit it.
void RolesPanel::ReplaySelect() {
    const int index = roleId - ItemID::Role1;
    const bool isArmed = Holdings::Owns(EquipManagerV2::GetEquipidByRole(roleId));
    if (!isArmed && Holdings::Owns(roleId + kWingsOffset)) return roleAnimCtl->PlayWingSelect(index, true, true);
    roleAnimCtl->PlaySelectNow(index);
    const std::string_view name = isArmed ? "FixedSelectWeaponAni" : "FixedSelectNoWeaponAni";
    // A wait left over from the last replay would set off its particles a second time in the
    // middle of the new pose.
    StopRoutine(name);
    StartRoutine(name, isArmed ? FixedSelectWeaponAni() : FixedSelectNoWeaponAni());
}

// Waits frame by frame until the animator has really entered the pose, then a little longer, so
// the particles do not burst over the previous animation. It also stops waiting if the model
// disappears, which would otherwise keep it looping for good.
Routine RolesPanel::AwaitSelectPose() {
    while (roleAnimCtl && roleAnimCtl->animator && !roleAnimCtl->animator->Current().IsTag("Select"))
        co_await engine::NextFrame();
    co_await engine::Seconds(kParticleDelay);
}

Routine RolesPanel::FixedSelectWeaponAni() {
    co_await AwaitSelectPose();
    Show_Weapon_Particle();
}

Routine RolesPanel::FixedSelectNoWeaponAni() {
    co_await AwaitSelectPose();
    Show_Role_Particle();
}

void RolesPanel::Show_Weapon_Particle() {
    // The model may have been taken away during the wait before this call.
    if (!roleAnimCtl) return;
    roleAnimCtl->HideWeaponParticle();
    roleAnimCtl->ShowWeaponParticle();
}

void RolesPanel::Show_Role_Particle() {
    if (!roleAnimCtl) return;
    roleAnimCtl->HideRoleParticle();
    roleAnimCtl->ShowRoleParticle();
}

// The press is logged and heard even when it is refused, and an empty name leaves out only the
// log. A false result means that the model is still changing and the caller must do nothing more.
bool RolesPanel::AcceptPress(std::string_view button) {
    if (!button.empty()) LogButton(button);
    MusicManager::PlayBtnClick();
    return !isClick;
}

void RolesPanel::Page(bool isNext) {
    if (!AcceptPress(isNext ? "选人右按钮" : "选人左按钮")) return;
    // The scene has to know the direction before ShowRoleModel asks it for the new hero.
    if (sceneManager) sceneManager->SetIsNextModel(isNext);
    roleId = PagedId(roleId, ItemID::Role1, RoleCount(), isNext);
    ShowRoleModel(roleId);
    RefreshPage();
    // An unowned hero cannot be upgraded, so paging onto one falls back to the plain view.
    if (isShowUpgrade && !OwnsRole()) ShowRoleInfo();
}

void RolesPanel::OnLeftRotate() {
    if (sceneManager && sceneManager->canRotateModel()) sceneManager->rotateModel(false);
}

void RolesPanel::OnRightRotate() {
    if (sceneManager && sceneManager->canRotateModel()) sceneManager->rotateModel(true);
}

// Starts a turn that lasts as long as the button is held. OnRotateBtnUp ends it by clearing the
// scene's flag, and does so without asking canRotateModel, so a turn can be stopped even when a
// new one may not begin.
void RolesPanel::OnRotateBtnDown(bool isRight) {
    if (sceneManager && sceneManager->canRotateModel()) sceneManager->rotateAlways(isRight);
}

void RolesPanel::OnRotateBtnUp() {
    if (sceneManager) sceneManager->isRotateAlways = false;
}

void RolesPanel::OnWeapon() {
    if (!AcceptPress("武器界面按钮")) return;
    // Puts the upgrade view away before the hub is hidden, so that it comes back in its plain
    // state.
    ShowRoleInfo();
    Hide();
    DemoWeaponUI::Show(EquipManagerV2::GetEquipidByRole(roleId), OpenUIFrom::UISelectRole, 0, {});
    NXUIInterface::instance->UIOpenPageId(kWeaponPageId);
}

void RolesPanel::OnPet() {
    if (!AcceptPress("宠物界面按钮")) return;
    ShowRoleInfo();
    Hide();
    PetChooseUI::Show(kFirstPet, OpenUIFrom::UISelectRole, 0, {});
}

void RolesPanel::OnDevice() {
    if (!AcceptPress("Glimrod界面按钮")) return;
    Hide();
    DemoDevicePanel::Show(DeviceManager::GetDeviceIdByRole(roleId), OpenUIFrom::UISelectRole, 0, {});
}

void RolesPanel::OnWing() {
    // Passes no name, so this press makes its sound but leaves no log entry.
    if (!AcceptPress()) return;
    Hide();
    WingsPanel::Show(roleId, 0, 0);
}

void RolesPanel::LookArmor() {
    if (!AcceptPress("打开机甲界面按钮")) return;
    ShowRoleInfo();
    // The mech's panel only hides itself when it closes, so the hub stays beneath it.
    if (roleId < ItemID::Role1 + kHeroesWithMech)
        ArmorUpgradePanel::Show(roleId + kMechOffset);
    else
        UIManager::instance->showAlertTip(LanguageManager::GetString("这位英雄不乘机甲。"));
    NXUIInterface::instance->UIOpenPageId(kMechPageId);
}

// Does not ask isClick, so it opens even while the models are changing.
void RolesPanel::ShowVip() {
    LogButton("打开VIP界面按钮");
    MusicManager::PlayBtnClick();
    VipShowPanel::Show("选人页面");
}

void RolesPanel::OnClickLotteryBtn() {
    MusicManager::PlayBtnClick();
    LotteryUI::Show();
}

void RolesPanel::OnClickLightLMR() {
    MusicManager::PlayBtnClick();
    LightLMRPanel::Show();
}

void RolesPanel::OnEquipClick() {
    MusicManager::PlayBtnClick();
    UIManager::instance->showAlertTip(LanguageManager::GetString("装备正在制造中，后期开启。"));
}

void RolesPanel::OnClickSDKMoreGame() { VelkoLog::Log("推送"); }

// Steps back one level at a time: the first press in the upgrade view returns to the plain hub,
// and only a press there leaves for the main panel.
void RolesPanel::OnClose() {
    MusicManager::PlayBtnClick();
    if (isShowUpgrade) {
        ShowRoleInfo();
        ShowRoleModel(roleId);
    } else {
        // Destroys the panel, which also takes its listeners away. The next visit builds a new
        // one.
        Hide(true);
        UIManager::instance->ShowPanel(PanelNames::MainPanel(), 0);
    }
}

// An owned hero goes straight on to the fight value panel. For any other, the operator's setting
// decides: either a tip appears and the hub moves to an owned hero, or the unlock dialog opens and
// UnlockRoleResult continues from its answer.
void RolesPanel::StartGame() {
    MusicManager::PlayBtnClick();
    if (!OwnsRole()) {
        if (DataController::instance->OperatorParamBool(false)) {
            UIManager::instance->showAlertTip("当前角色尚未购买");
            ShowRandomOwnedRole();
        } else {
            UnLockItemUI::Show(
                roleId,
                [self = Ref<RolesPanel>(this)](bool result) {
                    // The dialog may answer after the hub has been destroyed, so the reference is
                    // tested first.
                    if (self) self->UnlockRoleResult(result);
                },
                PayPos::选人界面);
        }
        return;
    }
    LogButton("开始游戏按钮");
    Hide();
    // The choices for the run are stored before the next panel opens, so they are in place for
    // whatever it starts.
    GameDataManager::setVal(G_DataType::Role_Id, roleId);
    GameDataManager::setVal(G_DataType::Pet_ID, PetManager::SharedPetManager()->GetSelectedPetId());
    // The device, not the weapon: the run's log record expects it in this cell.
    GameDataManager::setVal(G_DataType::Weapon_Id, DeviceManager::GetDeviceIdByRole(roleId));
    NXUIInterface::instance->SelectRole(roleId);
    UIFightValuePanel::Show(roleId, false);
    // The player may have turned the model, so it is set back to 180 degrees about the upright
    // axis.
    if (sceneManager) sceneManager->playerPos->SetLocalEuler({0, 180, 0});
}

// After a purchase the run continues from here and does not pass through StartGame again. A
// refusal moves the hub to a hero the player can start with.
void RolesPanel::UnlockRoleResult(bool result) {
    if (!result) return ShowRandomOwnedRole();
    LogButton("开始游戏按钮");
    Hide();
    GameDataManager::setVal(G_DataType::Role_Id, roleId);
    UIFightValuePanel::Show(roleId, false);
}

void RolesPanel::ShowRandomOwnedRole() {
    const std::vector<int> owned = Holdings::Owned(ItemID::Role1, RoleCount());
    // Falls back to the first hero when none is owned, because drawing from an empty list would
    // have nothing to return.
    Show(owned.empty() ? static_cast<int>(ItemID::Role1) : owned[Random::Int(0, static_cast<int>(owned.size()))], true);
}

// Goes from the hub into the run without stopping at the fight value panel. StartGame has to show
// that panel first, since the last line uses its instance. An unowned hero ends it early, because
// StartGame would then open a dialog or change heroes instead.
void RolesPanel::OpenLevelMap() {
    // The hub may have greeted the player with another hero.
    if (const int current = GameDataManager::getCurrentRoleId(); current != roleId) initPage(current);
    if (!OwnsRole()) return;
    StartGame();
    UIFightValuePanel::instance->StartGame();
}

void RolesPanel::OnSliderListener(const UISliderEvent& event) {
    // A slide pages only when the hub itself is on top, so one made on a panel above it does not
    // change the hero beneath.
    if (isShowRoleInfo && UIManager::instance->GetTopPanel() == node) Page(event.isRight);
}

// The counterpart of OnSliderListener: with isShowRoleInfo off, a slide turns the model by its
// length instead of paging.
void RolesPanel::OnLittleSliderListener(const UILittleSliderEvent& event) {
    if (!isShowRoleInfo && sceneManager && UIManager::instance->GetTopPanel() == node)
        sceneManager->RotateModel(event.sliderLength);
}

void RolesPanel::OnRoleUnlockEvent(const ItemCountChangeEvent& event) {
    // A hidden hub can ignore the change, as initPage reads hero and currency anew when it opens.
    if (!IsActiveAndEnabled()) return;
    const Ref<Node> top = UIManager::instance->GetTopPanel();
    // While the preview panel is on top the hub leaves its page as it is.
    if (top && top == UIManager::instance->GetPanel(PanelNames::PreviewPanel())) return;
    // Only the hero in view needs the whole page redrawn. Coins and diamonds touch just their two
    // labels, and other items change nothing here.
    if (event.itemId == roleId) RefreshPage();
    if (event.itemId == ItemID::Diamond || event.itemId == ItemID::Coin) RefreshCurrency();
}

// An upgrade of the hero in view redraws the page and plays the scene's upgrade. His select
// particles are hidden because they belong to the pose that this replaces.
void RolesPanel::OnRoleUpgradeEvent(const ItemUpgradeEvent& event) {
    if (!IsActiveAndEnabled()) return;
    if (event.itemId == roleId) {
        UIManager::instance->showAlertTip(LanguageManager::GetString("升级成功"));
        if (sceneManager) sceneManager->ShowRoleUpgrade(roleId);
        RefreshPage();
        showRoleUpEffect();
        if (roleAnimCtl) {
            roleAnimCtl->HideRoleParticle();
            roleAnimCtl->HideWeaponParticle();
        }
    }
    // Reaching the top level has a sound of its own. Every lower level shares the ordinary one.
    Holdings::LevelOf(event.itemId) == RoleManager::GetRoleMaxLevel() ? MusicManager::PlayRoleMax(roleId)
                                                                      : MusicManager::PlayRoleUpgrade(roleId);
    // Keeps Step from cutting into the upgrade animation with the select pose. The timer is
    // refilled as well, so a full interval passes once the flag is cleared.
    IsInUpgradeIdle = true;
    if (roleAnimCtl) tempPlayTime = roleAnimCtl->LoopSelectInterval;
}

}  // namespace lumenar
