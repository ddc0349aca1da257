// The display's skill buttons and offers.

#include "core/items/ItemManager.h"
#include "engine/app/Platform.h"
#include "systems/equipment/DeviceManager.h"
#include "systems/equipment/EquipManagerV2.h"
#include "systems/equipment/UIArmorManager.h"
#include "systems/pets/PetAnimsCtrl.h"
#include "systems/pets/PetManager.h"
#include "systems/pets/PetModelManager.h"
#include "ui/collection/devices/DemoDevicePanel.h"
#include "ui/collection/pets/PetChooseUI.h"
#include "ui/collection/showroom/DemoSceneManager.h"
#include "ui/collection/weapons/DemoWeaponUI.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/AlertTips.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/offers/RobotGiftPanel.h"
#include "ui/menu/unlocks/AchievementManager.h"
#include "ui/menu/videos/IosFreeVideoManager.h"
#include "ui/menu/videos/QVLSDKAssist.h"
#include "ui/run/CommonDefine.h"
#include "ui/run/GameRunUI.h"
#include "ui/run/GuidUI.h"
#include "ui/run/RunPanelTools.h"
#include "ui/run/hud/HudWidgets.h"

namespace lumenar {
namespace {

constexpr std::string_view kPetOffer = "OfferPet";
constexpr int kDetourDepth = 100, kGiftDepth = 1000;
constexpr int kDoubleDamageVideo = -10;
constexpr int kMostDoubleDamageGifts = 3;
constexpr int kRoleSkillDamage = 100;
constexpr float kMechRest = 2;  ///< seconds of cool-down beyond the ride

bool Owns(int itemId) { return ItemManager::instance->GetItem(itemId).Count() > 0; }

void TellRefusal(const std::string& tip = "技能不可使用") { UIManagerExtension::showMyTips(UIManager::instance, tip); }

/// The first skill of the pet that rides along, at the pet's level.
struct PetCast {
    int count;
    float interval, duration, coolDown;
    std::string sprite;
};

// An empty result covers three cases: no pet selected (id -1), no attributes for it, or no first
// skill. Callers treat them alike, as having no pet to use.
std::optional<PetCast> SelectedPetCast() {
    const PetManager& pets = *PetManager::SharedPetManager();
    const auto pet = pets.GetSelectedPetId() == -1 ? nullptr : pets.GetCurPetAttribute();
    const auto skill = pet ? pet->GetSkill(0) : nullptr;
    if (!skill) return std::nullopt;
    // The count depends on m_EvoLevel, while the cool-down depends on the level of the pet's item.
    return PetCast{skill->GetSkillPartisCount(pet->m_EvoLevel), skill->m_PartisInterval, skill->m_Duration,
                   pet->GetSkillCD(PetManager::GetPetItem(*pet).Level(), 0), skill->skillSpriteName};
}

}  // namespace

// Holds what differs between the device and the weapon, so that UseGearSkill can serve both. The
// game's calls are kept as member pointers and made through Game().
struct GameRunUI::GearSkill {
    int itemId;
    Ref<SkillCdItem> button;
    float coolDown;
    bool (UIInterface::*canUse)();
    bool (UIInterface::*use)();
    void (*openCatalogue)(int itemId, OpenUIFrom from, int depth, CallBack_Void callback);
};

// Built anew on each call, so a change of role or device counts from the next press.
GameRunUI::GearSkill GameRunUI::DeviceSkill() const {
    return {DeviceManager::GetDeviceIdByRole(roleId),
            DeviceSCItem,
            static_cast<float>(DeviceManager::instance->GetCurDeviceCD()),
            &UIInterface::IsCanUsePlayerSkill,
            &UIInterface::UsePlayerSkill,
            &DemoDevicePanel::Show};
}

GameRunUI::GearSkill GameRunUI::WeaponSkill() const {
    const int weaponId = EquipManagerV2::GetEquipidByRole(roleId);
    const auto weapon = EquipManagerV2::instance->GetEquipAttribute(weaponId);
    // A weapon without attributes gets a cool-down of 0.
    const float coolDown = weapon ? weapon->GetSkillCD(ItemManager::instance->GetItem(weaponId).Level()) : 0;
    return {weaponId,           WeaponSCItem, coolDown, &UIInterface::IsCanUseWeaponSkill, &UIInterface::UseWeaponSkill,
            &DemoWeaponUI::Show};
}

void GameRunUI::refreshSkillBtns() {
    // Offered to a player who holds a shard or still has a free ride; UseCallRobotSkill accepts
    // the same two.
    CallRobotBtn->SetActive(Owns(ItemID::RideShard) || CommonDefine::FirstUseGetRobotGift.Get() > 0);
    WeaponSkillBtn->SetActive(true);
    ImageUtil::SetSprite(DeviceSkillIcon, ItemManager::instance->GetItem(DeviceSkill().itemId).spriteName);
    const auto weapon = EquipManagerV2::instance->GetEquipAttribute(WeaponSkill().itemId);
    if (weapon && weapon->m_Skill) ImageUtil::SetSprite(WeaponSkillIcon, weapon->m_Skill->skillSpriteName);
    RefreshPetButton();
    RefreshDoubleShootGift();
}

// Shows either the pet's skill button or the offer of a pet, not both. It runs on every refresh,
// so it first clears away the model and the routine of the previous one.
void GameRunUI::RefreshPetButton() {
    const std::optional<PetCast> cast = SelectedPetCast();
    PetSkillBtn->SetActive(cast.has_value());
    PushPetObj->SetActive(!cast);
    UI_TransformExtension::DeleteAllChild(PushPetPos);
    // Stopped ahead of the return below, so that an offer does not go on sliding once a pet is
    // selected.
    StopRoutine(kPetOffer);
    if (cast) return ImageUtil::SetSprite(PetSkillIcon, cast->sprite);

    const std::vector<int> unowned = PetManager::SharedPetManager()->GetLockedIds();
    // With no pet left locked, pushPetId keeps its earlier value.
    if (!unowned.empty()) pushPetId = unowned[Random::Int(0, std::ssize(unowned))];
    if (const Ref<Node> model = PetModelManager::SharedPetModelManager()->GetPetModel(pushPetId, ModelType::UI)) {
        UI_TransformExtension::SetParentAndInit(model, PushPetPos);
        petAniCtr = model->Get<PetAnimsCtrl>();
    }
    StartRoutine(kPetOffer, OfferPet());
}

// Repeats until RefreshPetButton stops it or the display is hidden. The way in is waited for by
// the slide's own duration, but the way out runs within pushHideTime, so the actual gap between
// offers is shorter than that.
Routine GameRunUI::OfferPet() {
    const Ref<SimpleTweenAni> slide = PushPetObj->Get<SimpleTweenAni>();
    for (;;) {
        slide->PlayForward();
        co_await Seconds(slide->duration);
        if (petAniCtr) petAniCtr->PlayUISelect(pushPetId, false);
        co_await Seconds(pushShowTime);
        slide->PlayReverse();
        co_await Seconds(pushHideTime);
    }
}

void GameRunUI::RefreshDoubleShootGift() {
    const bool isOpen = Game().IsShootMode() && FirstCurlevel;
    // FirstCurlevel is cleared once the gift is taken. Were it left set, the next refresh would
    // come through here and cancel the double damage just given.
    if (isOpen) Game().CloseDoubleDamageHurt();
    // The count rises by one with each video watched, so the gift is offered at 0, 1 and 2 but not
    // at 3.
    objDoubleShootGift->SetActive(isOpen && CommonDefine::FreeDoubleShootGiftCount.Get() < kMostDoubleDamageGifts &&
                                  AchievementManager::GetVideoPos(kDoubleDamageVideo));
}

void GameRunUI::ResetSkillCD() {
    for (const Ref<SkillCdItem>& button : {PetSCItem, WeaponSCItem, DeviceSCItem, CallRobotSCItem}) button->Init();
}

// Starts the mech ride with a shard or the free use; with neither, it pauses the run and offers
// the gift panel.
void GameRunUI::UseCallRobotSkill() {
    if (curHealth <= 0 || CallRobotSCItem->IsCd()) return;
    const bool hasTicket = Owns(ItemID::RideShard);
    if (!hasTicket && CommonDefine::FirstUseGetRobotGift.Get() < 1) {
        // The gift panel is not opened over a run that cannot be paused, which would go on behind it.
        if (!Game().PauseGame()) return TellRefusal("机甲暂时不可使用");
        PauseBanner();
        const auto onAnswer = [self = Ref<GameRunUI>(this)](bool isTaken) {
            if (!self) return;
            Resume();
            self->ResumeBanner();
            // Goes through the whole method again, so a shard or a free use must have been granted
            // by now. Otherwise the panel would be offered once more.
            if (isTaken) self->UseCallRobotSkill();
        };
        RobotGiftPanel::Show(onAnswer, kGiftDepth);
        RobotGiftPanel::instance->freeUseCallback = [onAnswer] { onAnswer(true); };
        return;
    }

    float duration = 0;
    if (!Game().UseProp(PropType::StartRideShark, duration)) return TellRefusal("机甲暂时不可使用");
    // Spent only after the game has accepted the ride, so a refusal costs nothing, and kept when a
    // shard is held.
    if (!hasTicket) CommonDefine::FirstUseGetRobotGift.Set(0);
    // UseProp has written the ride's length into duration: a ride of 10 seconds gives a cool-down
    // of 12.
    CallRobotSCItem->StartSkill(duration + kMechRest, 0);
    ShowSkillCard(UIArmorManager::GetArmorIdByRole(roleId));
}

void GameRunUI::ShowSkillCard(int itemId) {
    // The hero's own mech gives the card its portrait; a hero without one has no card. The card resumes the run.
    const std::string& tag = ItemManager::instance->GetItem(itemId).tag;
    // PauseGame is tried last. A pause made before a failed test would have no card to end it.
    if (!skillCardTemplate || (tag != "armor" && tag != "role") || !Game().PauseGame()) return;
    Instantiate(skillCardTemplate, node)->Get<GameSkillPanel>()->Init(itemId);
}

void GameRunUI::UsePetSkill() {
    const std::optional<PetCast> cast = SelectedPetCast();
    if (curHealth < 1 || PetSCItem->IsCd() || !cast) return;
    if (!Game().UsePetSkill(cast->count, cast->interval, cast->duration)) return TellRefusal();
    // The cool-down starts only once the game has accepted the skill; a refused press can be
    // repeated at once.
    PetSCItem->StartSkill(cast->coolDown, 0);
}

void GameRunUI::UseDeviceSkill() { UseGearSkill(DeviceSkill(), WeaponSkill()); }

void GameRunUI::UseWeaponSkill() { UseGearSkill(WeaponSkill(), DeviceSkill()); }

// Takes a press on the device or weapon button through its checks in order: the guide's skill
// step, health and cool-down, ownership, and last the game's own answer. The other skill is passed
// in because that answer is checked against it.
void GameRunUI::UseGearSkill(const GearSkill& skill, const GearSkill& other) {
    // A fallen hero's device press does nothing at all, even in the tutorial's skill step.
    if (skill.use == &UIInterface::UsePlayerSkill && curHealth < 1) return;
    // The guide's press skips the checks of ownership and cool-down. The step is cleared first, so
    // the next press takes the ordinary path.
    if (const Ref<GuidUI> guide = GuidUI::Instance; guide && guide->tutorialType == UITutorialType::Skill) {
        guide->tutorialType = UITutorialType::None;
        (Game().*skill.use)();
        return skill.button->StartSkill(skill.coolDown, 0);
    }
    if (curHealth < 1 || skill.button->IsCd()) return;

    // For an item not owned, the run is paused and the catalogue opened. If the pause is refused,
    // the press goes on to the use below and the game decides.
    if (!Owns(skill.itemId) && Game().PauseGame()) {
        const CallBack_Void onClose = BeginDetour([](GameRunUI& display) {
            // The weapon is looked up again on return, so one gained in the catalogue counts.
            if (Owns(display.WeaponSkill().itemId)) Game().TakeWeapon();
        });
        return skill.openCatalogue(skill.itemId, OpenUIFrom::GameRun, kDetourDepth, onClose);
    }
    // The game refuses the other skill exactly when this one has begun.
    if (!(Game().*skill.use)() || (Game().*other.canUse)()) return TellRefusal();
    skill.button->StartSkill(skill.coolDown, 0);
}

// Swaps the display for the menu's scene and returns the callback that swaps back. The caller must
// already have paused the game, as the callback resumes it, and must hand the callback to the
// panel it opens, or the display would stay hidden.
CallBack_Void GameRunUI::BeginDetour(std::function<void(GameRunUI&)> onReturn) {
    const auto showMenuInstead = [self = Ref<GameRunUI>(this)](bool showsMenu) {
        if (self->CameraBoxObj) self->CameraBoxObj->SetActive(!showsMenu);
        ShowMenuBackdrop(showsMenu);
        if (const Ref<DemoSceneManager> showroom = DemoSceneManager::instance) {
            if (showsMenu) showroom->ToggleCameraAni(false, false);
            showsMenu ? showroom->ShowScCamera() : showroom->HideScCamera();
        }
        self->node->SetActive(!showsMenu);
    };
    PauseBanner();
    showMenuInstead(true);
    return [self = Ref<GameRunUI>(this), showMenuInstead, onReturn = std::move(onReturn)] {
        // Must precede showMenuInstead, which uses self without a test.
        if (!self) return;
        // The display has to be active again before the refresh and ResumeBanner, which both start
        // routines on it.
        showMenuInstead(false);
        // Comes before the refresh, so that the buttons show the state after the weapon or pet has
        // been taken on.
        onReturn(*self);
        // Hiding the display ended its routines, the pet offer's among them.
        self->refreshSkillBtns();
        Resume();
        self->ResumeBanner();
    };
}

void GameRunUI::ShowPetUI() {
    // PauseGame is last here too, so a player who has fallen or has a pet does not leave the run
    // paused with no panel open.
    if (curHealth <= 0 || SelectedPetCast() || !Game().PauseGame()) return;
    const CallBack_Void onClose = BeginDetour([](GameRunUI&) {
        // Closing the panel without a pet selected leaves the run's pet as it was.
        if (SelectedPetCast()) Game().ReloadPet();
    });
    PetChooseUI::Show(pushPetId, OpenUIFrom::GameRun, kDetourDepth, onClose);
}

// Uses one ready skill, picked at random. Skills enter the list only if owned, cooled down and
// allowed by the game, so the pick does not lead into a catalogue or the gift panel. The method
// returns true even when nothing was used.
bool GameRunUI::OnPressedConfirm() {
    if (curHealth < 1) return true;
    const auto isReady = [](const GearSkill& skill) {
        return Owns(skill.itemId) && !skill.button->IsCd() && (Game().*skill.canUse)();
    };
    const std::optional<PetCast> cast = SelectedPetCast();
    // Needed as an argument for IsCanUseProp; the ride itself gets its length in
    // UseCallRobotSkill.
    float duration = 0;

    std::vector<void (GameRunUI::*)()> usable;
    if (!CallRobotSCItem->IsCd() && Owns(ItemID::RideShard) &&
        Game().IsCanUseProp(PropType::StartRideShark, duration)) {
        usable.push_back(&GameRunUI::UseCallRobotSkill);
    }
    if (cast && !PetSCItem->IsCd() && Game().IsCanUsePetSkill(cast->count, cast->interval, cast->duration)) {
        usable.push_back(&GameRunUI::UsePetSkill);
    }
    if (isReady(DeviceSkill())) usable.push_back(&GameRunUI::UseDeviceSkill);
    if (isReady(WeaponSkill())) usable.push_back(&GameRunUI::UseWeaponSkill);
    // The test for an empty list also keeps Random::Int from being asked for an index where there
    // is none.
    if (!usable.empty()) (this->*usable[Random::Int(0, std::ssize(usable))])();
    return true;
}

void GameRunUI::OnClickDoubleShootGift() {
    MusicManager::PlayBtnClick();
    // A run that would not pause would go on, and could be lost, behind the pause panel and the video.
    if (!Game().PauseGame()) return;
    // The pause panel stays under the video. The callback does not resume the run, watched or not;
    // that is left to the panel.
    ShowPausePanel();
    // The iOS service plays this video everywhere but on Android, the iOS test switch notwithstanding.
    const auto play = engine::Platform::IsAndroid() ? &QVLSDKAssist::AndroidPlayVideo : &IosFreeVideoManager::PlayVideo;
    play(kDoubleDamageVideo, 0, 0, [self = Ref<GameRunUI>(this)](bool wasWatched) {
        if (!wasWatched || !self) return;
        CommonDefine::FreeDoubleShootGiftCount.Increment();
        UIManager::instance->showAlertTip("恭喜角色获得双倍攻击");
        // Ends the offer for good on this display unless the flag is set again, and lets later
        // refreshes leave the double damage alone.
        self->FirstCurlevel = false;
        Game().DoubleDamageHurt();
        self->objDoubleShootGift->SetActive(false);
    });
}

void GameRunUI::UseRoleSkill() { Game().UseRoleSkill(kRoleSkillDamage); }

void GameRunUI::ChangeShoot(int bulletType) { Game().ChangeShootBulletTyoe(bulletType); }

}  // namespace lumenar
