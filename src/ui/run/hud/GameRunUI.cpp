/*
 * Runs the display of a game run: its opening, health, counters, combo and goal. Show brings up
 * the panel and calls Open, which reads the level's goal into message and starts Reveal; after the
 * opening, PreparePage fills the page. Coin and kill events then update the counters, and
 * message.levelType decides which of the two also moves the goal. Step animates what the events
 * have set, so the handlers store target values and leave the movement to it.
 */
#include "ui/run/GameRunUI.h"

#include "core/blackboard/BlackboardEvents.h"
#include "core/blackboard/GameDataManager.h"
#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemEvents.h"
#include "core/items/ItemManager.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Slider.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/roles/RoleManager.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/effects/CharacterLabels.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/panels/UIInputManager.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/unlocks/AchievementManager.h"
#include "ui/run/GuidUI.h"
#include "ui/run/KillMosterEvent.h"
#include "ui/run/RunPanelTools.h"
#include "ui/run/hud/HudWidgets.h"
#include "ui/run/hud/PropItem.h"

namespace lumenar {
namespace {

const Register<GameRunUI> kRegistered;

// Seconds for which Reveal keeps the content hidden after Open sets the doors moving.
constexpr float kOpeningTime = 4;

}  // namespace

void GameRunUI::Describe(Type<GameRunUI>& type) {
    // The string is the registered name and need not match the C++ one: showLevelTargetAni leads
    // to ShowTarget. Whatever looks a member up by name depends on the string, so a rename in C++
    // should leave it alone.
    type.Field("roleAvatarImage", &GameRunUI::roleAvatarImage)
        .Field("RoleHp", &GameRunUI::RoleHp)
        .Field("hpScale", &GameRunUI::hpScale)
        .Field("CoinNum", &GameRunUI::CoinNum)
        .Field("KillNum", &GameRunUI::KillNum)
        .Field("DoorObj", &GameRunUI::DoorObj)
        .Field("DoorAnis", &GameRunUI::DoorAnis)
        .Field("levelUI", &GameRunUI::levelUI)
        .Field("comboObject", &GameRunUI::comboObject)
        .Field("comboSpriteLabel", &GameRunUI::comboSpriteLabel)
        .Field("comboPos", &GameRunUI::comboPos)
        .Field("comboWaitTime", &GameRunUI::comboWaitTime)
        .Field("comboScale", &GameRunUI::comboScale)
        .Field("comboChangeTime", &GameRunUI::comboChangeTime)
        .Field("TaskTarget", &GameRunUI::TaskTarget)
        .Field("CenterPart", &GameRunUI::CenterPart)
        .Field("TargetIcon", &GameRunUI::TargetIcon)
        .Field("TaskDescription", &GameRunUI::TaskDescription)
        .Field("LeftTween", &GameRunUI::LeftTween)
        .Field("RightTween", &GameRunUI::RightTween)
        .Field("UpTween", &GameRunUI::UpTween)
        .Field("DownTween", &GameRunUI::DownTween)
        .Field("CenterTween", &GameRunUI::CenterTween)
        .Field("CenterBgTween", &GameRunUI::CenterBgTween)
        .Field("TargetIconTween", &GameRunUI::TargetIconTween)
        .Field("targetShowTime", &GameRunUI::targetShowTime)
        .Field("TargetProgress", &GameRunUI::TargetProgress)
        .Field("TargetProgressSlider", &GameRunUI::TargetProgressSlider)
        .Field("TargetProgressIcon", &GameRunUI::TargetProgressIcon)
        .Field("stars", &GameRunUI::stars)
        .Field("collectionCoinNumOrKillNum", &GameRunUI::collectionCoinNumOrKillNum)
        .Field("targetProgressWaitTimeShow", &GameRunUI::targetProgressWaitTimeShow)
        .Field("SliderSpeed", &GameRunUI::SliderSpeed)
        .Field("TimeCountObj", &GameRunUI::TimeCountObj)
        .Field("TimeCountNum", &GameRunUI::TimeCountNum)
        .Field("TextGo", &GameRunUI::TextGo)
        .Field("PetSkillBtn", &GameRunUI::PetSkillBtn)
        .Field("WeaponSkillBtn", &GameRunUI::WeaponSkillBtn)
        .Field("DeviceSkillBtn", &GameRunUI::DeviceSkillBtn)
        .Field("CallRobotBtn", &GameRunUI::CallRobotBtn)
        .Field("PetSkillIcon", &GameRunUI::PetSkillIcon)
        .Field("WeaponSkillIcon", &GameRunUI::WeaponSkillIcon)
        .Field("DeviceSkillIcon", &GameRunUI::DeviceSkillIcon)
        .Field("PetSCItem", &GameRunUI::PetSCItem)
        .Field("WeaponSCItem", &GameRunUI::WeaponSCItem)
        .Field("DeviceSCItem", &GameRunUI::DeviceSCItem)
        .Field("CallRobotSCItem", &GameRunUI::CallRobotSCItem)
        .Field("PushPetObj", &GameRunUI::PushPetObj)
        .Field("PushPetPos", &GameRunUI::PushPetPos)
        .Field("pushShowTime", &GameRunUI::pushShowTime)
        .Field("pushHideTime", &GameRunUI::pushHideTime)
        .Field("objDoubleShootGift", &GameRunUI::objDoubleShootGift)
        .Field("cross", &GameRunUI::cross)
        .Field("BossHealthObj", &GameRunUI::BossHealthObj)
        .Field("BossHealthIcon", &GameRunUI::BossHealthIcon)
        .Field("BossHealthLbl", &GameRunUI::BossHealthLbl)
        .Field("BossHealthSlider", &GameRunUI::BossHealthSlider)
        .Field("BossWarningObj", &GameRunUI::BossWarningObj)
        .Field("WarningTime", &GameRunUI::WarningTime)
        .Field("HurtTipsContainer", &GameRunUI::HurtTipsContainer)
        .Field("speedTipTemplate", &GameRunUI::speedTipTemplate)
        .Field("ballTipTemplate", &GameRunUI::ballTipTemplate)
        .Field("bubbleTemplate", &GameRunUI::bubbleTemplate)
        .Field("skillCardTemplate", &GameRunUI::skillCardTemplate)
        .Field("callIdArry", &GameRunUI::callIdArry)
        .Method("Flush", &GameRunUI::Flush)
        .Method("OnPlayerHurt", &GameRunUI::OnPlayerHurt)
        .Method("HideDoor", &GameRunUI::HideDoor)
        .Method("showLevelTargetAni", &GameRunUI::ShowTarget)
        .Method("PlayTargetAnim2", &GameRunUI::PlayTargetAnim2)
        .Method("OnClose", &GameRunUI::OnClose)
        .Method("ShowPauseCountAni", &GameRunUI::ShowPauseCountAni)
        .Method("ResetSkillCD", &GameRunUI::ResetSkillCD)
        .Method("UseCallRobotSkill", &GameRunUI::UseCallRobotSkill)
        .Method("UsePetSkill", &GameRunUI::UsePetSkill)
        .Method("UseDeviceSkill", &GameRunUI::UseDeviceSkill)
        .Method("UseWeaponSkill", &GameRunUI::UseWeaponSkill)
        .Method("UseRoleSkill", &GameRunUI::UseRoleSkill)
        .Method("ShowPetUI", &GameRunUI::ShowPetUI)
        .Method("OnClickDoubleShootGift", &GameRunUI::OnClickDoubleShootGift)
        .Method("ChangeShoot1", &GameRunUI::ChangeShoot1)
        .Method("ChangeShoot2", &GameRunUI::ChangeShoot2)
        .Method("ChangeShoot3", &GameRunUI::ChangeShoot3)
        .Method("CallAssitLeft", &GameRunUI::CallAssitLeft);
}

void GameRunUI::Show() {
    UIManager& manager = *UIManager::instance;
    if (const auto swipes = manager.Get<UIInputManager>()) swipes->SetEnabled(false);
    manager.ShowPanel(PanelNames::GameRun(), 0);
    // Its pictures are read now, as the run starts, and not when a cool-down or a counter first shows one.
    if (const Ref<Node> panel = manager.GetPanel(PanelNames::GameRun())) engine::Picture::PrepareAll(*panel);
    DestroyPanelsExcept({"GameRunPanel", "TutorialPanel", "LoadGameScenePanel"});
    ShowMenuBackdrop(false);
    // OnCreated sets instance, so the panel must have been created by ShowPanel before this call.
    instance->Open();
}

// Each listener added here has its counterpart in OnDestroyed, with the same tag and method. Keep
// the two lists in step, or an event could still be sent to a display that is gone.
void GameRunUI::OnCreated() {
    instance = this;
    GameEventDispatcher::addListener(G_CollectionCoinEvent::Tag, {this, &GameRunUI::OnCoinCollectEvent});
    GameEventDispatcher::addListener(KillMosterEvent::Evt_Tag, {this, &GameRunUI::OnKillMonsterEvent});
    GameEventDispatcher::addListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG, {this, &GameRunUI::OnItemCountChange});
    // Sets the factor that places the damage numbers, 854 over the screen's height: a screen 1708
    // pixels high gives 0.5.
    TakeScreenScale();
    // The guide overlay is a template of its own, so it learns the display's skill buttons from the display.
    if (const Ref<GuidUI> guide = GuidUI::Instance) {
        guide->WeaponBtn = WeaponSCItem->node;
        guide->SkillBtn = DeviceSCItem->node;
    }
}

void GameRunUI::OnEnabled() {
    IptvPanel::OnEnabled();
    // A detour to a shop hides the display, which ends the routine that would have taken the
    // warning away. Without this line the warning would come back with the display and stay.
    BossWarningObj->SetActive(false);
}

void GameRunUI::OnDestroyed() {
    GameEventDispatcher::removeListener(G_CollectionCoinEvent::Tag, {this, &GameRunUI::OnCoinCollectEvent});
    GameEventDispatcher::removeListener(KillMosterEvent::Evt_Tag, {this, &GameRunUI::OnKillMonsterEvent});
    GameEventDispatcher::removeListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG, {this, &GameRunUI::OnItemCountChange});
    // Ends the banner's tweens with the panel, so that none is left moving its nodes.
    RemoveBanner();
}

void GameRunUI::Open() {
    DoorObj->SetActive(true);
    for (const Ref<SimpleTweenAni>& door : DoorAnis) door->PlayReverse();
    // Must be set before Reveal starts, as the routine hides this node and shows it again.
    mainContent = node->Child(0);
    StartRoutine(Reveal());

    TaskTarget->SetActive(false);
    TargetProgress->SetActive(false);
    // The slider and its target both start at 0, so StepProgress has no earlier value to slide
    // away from.
    TargetProgressSlider->SetValue(targetSliderValue = 0);
    const Ref<ModelLevelManager> levels = ModelLevelManager::instance();
    // Without level data, message keeps what it held. Of the target descriptions the first is
    // taken, or an empty text if there are none.
    if (const auto level = levels ? levels->getModelLevelGameMessage() : std::nullopt) {
        message = {level->iconSpriteName, level->targetDescriptions.empty() ? "" : level->targetDescriptions.front(),
                   level->starConditions, static_cast<LevelType>(level->levelType)};
    }
}

Routine GameRunUI::Reveal() {
    // Only the child is hidden. The routine runs on the display itself, and hiding that would end
    // the routine before the content came back.
    mainContent->SetActive(false);
    co_await Seconds(kOpeningTime);
    mainContent->SetActive(true);
    PreparePage();
}

void GameRunUI::PreparePage() {
    // Pause refuses to act until this is set.
    isRevealed = true;
    // BeginDetour hides this node behind the menu and shows it again. It may be missing from the
    // scene, which is tested there.
    CameraBoxObj = Node::Find("CameraBox");
    // Shooting may have begun during the opening.
    cross->SetActive(Is_ShootLevel);
    // Hidden first, because refreshSkillBtns, reached through Flush and ShowTarget, turns on the
    // buttons that apply. In a tutorial neither reaches it, so the skill buttons stay hidden here.
    for (const Ref<Node>& part : {TimeCountObj, BossHealthObj, PetSkillBtn, WeaponSkillBtn, DeviceSkillBtn,
                                  CallRobotBtn, PushPetObj, objDoubleShootGift}) {
        part->SetActive(false);
    }
    Flush();
    if (!Game().isTutorial()) ShowTarget();
}

// Fills the display again from the game's data and sets the health back to the full value for the
// role's level. It also stores roleId, which DeviceSkill and WeaponSkill read, so it must run
// before either is used.
void GameRunUI::Flush() {
    ShowCollectCoinAni();
    KillNum->text = engine::ToText(GameDataManager::getVali(G_DataType::Tmp_Data1));
    roleId = GameDataManager::getCurrentRoleId();
    const Item& roleItem = ItemManager::instance->GetItem(roleId);
    ImageUtil::SetSprite(roleAvatarImage, roleItem.spriteName);

    const auto attributes = RoleManager::instance().getRoleLevelAttr(roleId, roleItem.Level());
    // With no attributes for this role and level, the health, the cool-downs and the skill buttons
    // keep their present state.
    if (!attributes) return;
    // The health starts as the role's blood, one pip for each point: with blood 3 the first three
    // pips are lit and the rest hidden.
    curHealth = static_cast<int>(attributes->blood);
    for (int pip = 0; pip < std::ssize(RoleHp); ++pip) {
        RoleHp[pip]->fillAmount = 1;
        RoleHp[pip]->node->SetActive(pip < curHealth);
    }
    ResetSkillCD();
    if (!Game().isTutorial()) refreshSkillBtns();
}

// Splits the health into pips of hpScale points, which must not be 0. With hpScale 10 and health
// 25, two pips are full; in shoot mode the third shows at 0.5, and otherwise it is hidden. In
// shoot mode an exact multiple such as 20 leaves the third pip active with a fill of 0.
void GameRunUI::OnPlayerHurt(int health) {
    // A blow beyond the last point gives 0 and not a negative number; Pause compares with exactly
    // 0.
    curHealth = std::max(health, 0);
    const int fullPips = curHealth / hpScale;
    const int rest = curHealth % hpScale;
    // Only shots take less than a pip.
    const bool isShooting = Game().IsShootMode();
    for (int pip = 0; pip < std::ssize(RoleHp); ++pip) {
        const bool isPartial = isShooting && pip == fullPips;
        RoleHp[pip]->fillAmount = isPartial ? static_cast<float>(rest) / static_cast<float>(hpScale) : 1;
        RoleHp[pip]->node->SetActive(pip < fullPips || isPartial);
    }
}

// Writes the total at once, with no animation.
void GameRunUI::ShowCollectCoinAni() {
    CoinNum->text = engine::ToText(GameDataManager::getVali(G_DataType::Coin_Collection));
}

void GameRunUI::OnCoinCollectEvent() {
    // CountTowardsGoal takes the running total and not a step, so each call sets the bar's target
    // afresh from the whole count.
    if (message.levelType == LevelType::GetPickUp)
        CountTowardsGoal(GameDataManager::getVali(G_DataType::Coin_Collection));
    ShowCollectCoinAni();
}

void GameRunUI::OnKillMonsterEvent(const KillMosterEvent& event) {
    // Tmp_Data1 holds the run's kills, here and in Flush. This method reads the count and does not
    // raise it.
    const int kills = GameDataManager::getVali(G_DataType::Tmp_Data1);
    if (message.levelType == LevelType::KillSpecialEnemy) CountTowardsGoal(kills);
    // Kills without isShoot leave the combo alone. Each one with it restarts the clock, so a chain
    // lasts as long as the next such kill comes within comboWaitTime.
    if (event.isShoot) {
        comboStartTime = Time::Now();
        comboObject->SetActive(true);
        comboSpriteLabel->ShowContent(engine::ToText(++comboCount));
    }
    KillNum->text = engine::ToText(kills);
    AchievementManager::AddKillCount(1);
}

void GameRunUI::Step() {
    // The key takes the same path as the button, with its checks of health, ownership and
    // cool-down.
    if (engine::Input::WentDown(engine::Key::Q)) UseDeviceSkill();
    StepProgress();
    StepCombo();
    StepBossBar();
}

void GameRunUI::StepCombo() {
    if (comboCount == 0) return;
    const float age = Time::Now() - comboStartTime;
    // Tested first, so a comboWaitTime shorter than twice comboChangeTime cuts the pulse off.
    if (age >= comboWaitTime) {
        comboObject->SetActive(false);
        comboCount = 0;
    } else if (age <= comboChangeTime) {
        comboPos->SetLocalScale(Vec3::One() * (1 + (comboScale - 1) * age / comboChangeTime));
    } else if (age <= 2 * comboChangeTime) {
        comboPos->SetLocalScale(Vec3::One() * (comboScale - (comboScale - 1) * (age / comboChangeTime - 1)));
    }
}

bool GameRunUI::Swipe(int direction) {
    // In a shoot level the swipe is dropped, yet the method returns true as it does for one passed
    // on.
    if (!Is_ShootLevel) Game().HandleSwipe(direction);
    return true;
}

void GameRunUI::InitPropManager() { PropManger::Clear(); }

void GameRunUI::CallAssitLeft() {
    if (Game().IsGameRunState()) MusicManager::PlayBtnClick();
}

// Changes the ids in place so that they avoid the current role, the protected one and each other.
// An id that clashes is swapped for a random free one in its own thousand: for 3002 the choice
// runs from 3000 + Role1 to 3000 + Role1 + 4. An id without a clash is kept.
void GameRunUI::AdjustCallArry(std::vector<int>& ids) const {
    const int protectedIndex = Game().GetDefenseObjCurPlayerIndex();
    engine::Log::Info(fmt::format(" fobid+{}", protectedIndex));
    // The current role blocks two ids, its own and the one at the same index counted from
    // WeaponStart.
    std::vector<int> taken{GameDataManager::getCurrentRoleId(),
                           GameDataManager::getCurrentRoleIndex() + ItemID::WeaponStart,
                           protectedIndex + ItemID::Role1};
    const auto isTaken = [&](int id) { return std::ranges::count(taken, id) > 0; };
    for (int& id : ids) {
        // Five ids share each thousand; when all are taken the entry stays.
        std::vector<int> free;
        for (int index = 0; index < 5; ++index) free.push_back(id - id % 1000 + ItemID::Role1 + index);
        std::erase_if(free, isTaken);
        // The size itself is no valid index, so this relies on Random::Int leaving out its upper
        // bound.
        if (isTaken(id) && !free.empty()) id = free[Random::Int(0, std::ssize(free))];
        // Recorded whether kept or swapped, so that later entries avoid it as well. The order of
        // ids therefore matters: of two equal ones, the second gives way.
        taken.push_back(id);
    }
}

}  // namespace lumenar
