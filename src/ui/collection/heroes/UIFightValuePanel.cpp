/*
 * Adds up a hero's base value and what the pet, weapon, device and wings contribute, and runs a
 * dial and a number towards the sum. Show opens the panel, hands it the hero and calls initPage,
 * which resets the display to zero and lets RefreshPage work out the targets. RefreshPage redraws
 * the slots but writes only targets for the dial and the number; Step moves the displayed values
 * there frame by frame. Item, pet and weapon events lead back to RefreshPage while the page is up.
 * Is_CanClick drops in initPage and rises after a delay, and it gates the piece links and the
 * purchases.
 */
#include "ui/collection/heroes/UIFightValuePanel.h"

#include <cmath>

#include "core/blackboard/GameDataManager.h"
#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemEvents.h"
#include "core/text/LanguageManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "platform/sdk/logs/LogSender.h"
#include "systems/common/Holdings.h"
#include "systems/equipment/DeviceManager.h"
#include "systems/equipment/EquipManagerV2.h"
#include "systems/equipment/WingsManager.h"
#include "systems/pets/PetAnimsCtrl.h"
#include "systems/pets/PetManager.h"
#include "systems/pets/PetModelManager.h"
#include "systems/roles/RoleManager.h"
#include "systems/roles/RolePropertyManager.h"
#include "systems/spending/PriceItem.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/devices/DemoDevicePanel.h"
#include "ui/collection/heroes/RolesPanel.h"
#include "ui/collection/pets/PetChooseUI.h"
#include "ui/collection/showroom/DemoSceneManager.h"
#include "ui/collection/showroom/ModelParts.h"
#include "ui/collection/weapons/DemoWeaponUI.h"
#include "ui/collection/wings/WingsPanel.h"
#include "ui/framework/effects/CharacterLabels.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/AlertTips.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/map/GameLevelsPanel.h"
#include "ui/menu/offers/RobotGiftPanel.h"

namespace lumenar {
namespace {

const Register<UIFightValuePanel> kRegistered;

constexpr int kDepthStep = 200, kGiftDepthStep = 500;
constexpr int kLevelMapPageId = 4;
constexpr int kWingsFromFightValue = 1;
constexpr PayPos kOneKeyPosition{58}, kWingsPosition{61};
/// How near to their targets the dial and the number jump to them.
constexpr float kShareSnap = 0.03f, kValueSnap = 100;

void LogButton(std::string_view button) { LogSender::SendPageLog(false, "战力界面", button); }

/// Null for none.
std::shared_ptr<PetAttribute> SelectedPet() {
    const Ref<PetManager> pets = PetManager::SharedPetManager();
    // An id of -1 means that no pet is selected, and the attribute is then not asked for.
    return pets->GetSelectedPetId() == -1 ? nullptr : pets->GetCurPetAttribute();
}

std::shared_ptr<EquipAttribute> WeaponOf(int roleId) {
    return EquipManagerV2::instance->GetEquipAttribute(EquipManagerV2::GetEquipidByRole(roleId));
}

// Moves part of the remaining way and lands on the target once it is near. With weight 0.2 and
// snap 100, 4850 on the way to 5000 becomes 4880, and the next step reaches 4904, only 96 short,
// so 5000 is returned. Without the snap the steps would keep shrinking and Step's comparison with
// the target could go on failing. The clamp keeps a long frame from overshooting.
float Approach(float value, float target, float weight, float snap) {
    value = Lerp(value, target, Clamp01(weight));
    return std::abs(value - target) < snap ? target : value;
}

/// The widgets that every piece's slot has.
struct Slot {
    Ref<Node> stand, placeholder, button;
    Ref<PriceItem> price;
    Ref<Node> maxMark;

    // Leaves the price unread, because there is no piece to take one from.
    void ShowMissing() const {
        placeholder->SetActive(true);
        for (const Ref<Node> part : {stand, button, maxMark}) part->SetActive(false);
    }
    /// A pet or a weapon: the short cut leads to the next grade, and its price is read only below the top.
    void ShowGrades(const EvolvingItem& piece) const {
        // With a top of 3, grade 2 shows the button and its price, while grade 3 hides the button
        // and shows the mark. A grade above the top would show neither, since the mark needs an
        // exact match.
        const int grade = piece.m_EvoLevel, top = piece.GetMaxEvoLevel();
        button->SetActive(grade < top);
        if (grade < top) price->Refresh(piece.GetOneKeyEvoPrice());
        maxMark->SetActive(grade == top);
    }
};

}  // namespace

// Ties text names to members and handlers. The compiler checks the member pointers but not the
// strings, so a renamed member keeps working under its old string, and a changed string must also
// change wherever it is used. Running state such as roleId, FConfig and Is_CanClick is not listed.
void UIFightValuePanel::Describe(Type<UIFightValuePanel>& type) {
    type.Field("CirclePercent", &UIFightValuePanel::CirclePercent)
        .Field("PercentLbl", &UIFightValuePanel::PercentLbl)
        .Field("FightValueLbl", &UIFightValuePanel::FightValueLbl)
        .Field("AniSpeed", &UIFightValuePanel::AniSpeed)
        .Field("LackPet", &UIFightValuePanel::LackPet)
        .Field("LackDevice", &UIFightValuePanel::LackDevice)
        .Field("LackWeapon", &UIFightValuePanel::LackWeapon)
        .Field("LackWing", &UIFightValuePanel::LackWing)
        .Field("PetPos", &UIFightValuePanel::PetPos)
        .Field("DevicePos", &UIFightValuePanel::DevicePos)
        .Field("WeaponPos", &UIFightValuePanel::WeaponPos)
        .Field("WingPos", &UIFightValuePanel::WingPos)
        .Field("PetImg", &UIFightValuePanel::PetImg)
        .Field("MoveTrans", &UIFightValuePanel::MoveTrans)
        .Field("BtnOneKeyMax", &UIFightValuePanel::BtnOneKeyMax)
        .Field("BtnOneKeyEvoPet", &UIFightValuePanel::BtnOneKeyEvoPet)
        .Field("BtnOneKeyEvoWeapon", &UIFightValuePanel::BtnOneKeyEvoWeapon)
        .Field("BtnOneKeyMaxDevice", &UIFightValuePanel::BtnOneKeyMaxDevice)
        .Field("BtnOneKeyMaxWing", &UIFightValuePanel::BtnOneKeyMaxWing)
        .Field("MaxPrice", &UIFightValuePanel::MaxPrice)
        .Field("EvoPetPrice", &UIFightValuePanel::EvoPetPrice)
        .Field("EvoWeaponPrice", &UIFightValuePanel::EvoWeaponPrice)
        .Field("MaxDevicePrice", &UIFightValuePanel::MaxDevicePrice)
        .Field("EvoWingPrice", &UIFightValuePanel::EvoWingPrice)
        .Field("BtnAppearDelay", &UIFightValuePanel::BtnAppearDelay)
        .Field("BtnAnis", &UIFightValuePanel::BtnAnis)
        .Field("MaxIconPet", &UIFightValuePanel::MaxIconPet)
        .Field("MaxIconWeapon", &UIFightValuePanel::MaxIconWeapon)
        .Field("MaxIconDevice", &UIFightValuePanel::MaxIconDevice)
        .Field("MaxIconWing", &UIFightValuePanel::MaxIconWing)
        .Field("QIconPet", &UIFightValuePanel::QIconPet)
        .Field("QIconWeapon", &UIFightValuePanel::QIconWeapon)
        .Field("DiamondCount", &UIFightValuePanel::DiamondCount)
        .Field("CoinCount", &UIFightValuePanel::CoinCount)
        .Field("BtnGift", &UIFightValuePanel::BtnGift)
        .Field("MidBtns", &UIFightValuePanel::MidBtns)
        .Field("BtnRotate", &UIFightValuePanel::BtnRotate)
        .Field("wingIcon", &UIFightValuePanel::wingIcon)
        .Field("wingTypeIcon", &UIFightValuePanel::wingTypeIcon)
        .Field("objIosPromotion", &UIFightValuePanel::objIosPromotion)
        .Method("OnClose", &UIFightValuePanel::OnClose)
        .Method("StartGame", &UIFightValuePanel::StartGame)
        .Method("ShowPetUI", &UIFightValuePanel::ShowPetUI)
        .Method("ShowWeaponUI", &UIFightValuePanel::ShowWeaponUI)
        .Method("ShowDeviceUI", &UIFightValuePanel::ShowDeviceUI)
        .Method("ShowWingUI", &UIFightValuePanel::ShowWingUI)
        .Method("OpenGift", &UIFightValuePanel::OpenGift)
        .Method("OnMaxUpgrade", &UIFightValuePanel::OnMaxUpgrade)
        .Method("OnEvoPet", &UIFightValuePanel::OnEvoPet)
        .Method("OnEvoWeapon", &UIFightValuePanel::OnEvoWeapon)
        .Method("OnMaxDevice", &UIFightValuePanel::OnMaxDevice)
        .Method("OnMaxWing", &UIFightValuePanel::OnMaxWing)
        .Method("OnLeftRotate", &UIFightValuePanel::OnLeftRotate)
        .Method("OnRightRotate", &UIFightValuePanel::OnRightRotate)
        .Method("OnRotateBtnDown", &UIFightValuePanel::OnRotateBtnDown)
        .Method("OnRotateBtnUp", &UIFightValuePanel::OnRotateBtnUp)
        .Method("setPointAngle", &UIFightValuePanel::setPointAngle);
}

void UIFightValuePanel::Show(int roleId, bool showStartUI) {
    // The panel has to be opened first: the lines below use instance without a test, and it is set
    // in OnCreated.
    UIManager::instance->ShowPanel(PanelNames::UIFightValuePanel(), UIManager::instance->GetTopPanelZ() + kDepthStep);
    DemoSceneManager::instance->ToggleCameraAni(true, true);
    instance->roleId = roleId;
    instance->showStartFlag = showStartUI;
    // Comes after roleId is stored, because the models, prices and levels drawn by initPage are
    // all looked up through it.
    instance->initPage();
}

void UIFightValuePanel::Hide() {
    // The test lets Hide be called when no page has been created.
    if (instance) instance->Is_CanClick = true;
    UIManager::instance->HidePanel(PanelNames::UIFightValuePanel(), true);
}

// Each listener added here needs its twin in OnDisabled with the same tag, object and method. One
// left behind would go on pointing at this page after it is disabled.
void UIFightValuePanel::OnEnabled() {
    IptvPanel::OnEnabled();
    GameEventDispatcher::addListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG,
                                     {this, &UIFightValuePanel::OnItemCountChange});
    GameEventDispatcher::addListener(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG,
                                     {this, &UIFightValuePanel::OnItemUpgrade});
    GameEventDispatcher::addListener(PetUpgradeChangeEvent::Evt_Tag, {this, &UIFightValuePanel::OnPetUpgrade});
    GameEventDispatcher::addListener(EquipUpgradeEvent::Evt_Tag, {this, &UIFightValuePanel::OnWeaponUpgrade});
}

void UIFightValuePanel::OnDisabled() {
    IptvPanel::OnDisabled();
    GameEventDispatcher::removeListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG,
                                        {this, &UIFightValuePanel::OnItemCountChange});
    GameEventDispatcher::removeListener(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG,
                                        {this, &UIFightValuePanel::OnItemUpgrade});
    GameEventDispatcher::removeListener(PetUpgradeChangeEvent::Evt_Tag, {this, &UIFightValuePanel::OnPetUpgrade});
    GameEventDispatcher::removeListener(EquipUpgradeEvent::Evt_Tag, {this, &UIFightValuePanel::OnWeaponUpgrade});
}

void UIFightValuePanel::initPage() {
    // Closes the piece links and the purchases until showBtnDelay opens them again.
    Is_CanClick = false;
    for (const Ref<SimpleTweenAni> entrance : BtnAnis) entrance->PlayForward();
    // Both displays start from zero so that Step has a way to run each time the page is opened.
    // The targets are set later, by RefreshPage.
    ShowShare(0);
    ShowValue(0);
    MoveTrans->SetLocalEuler({});
    MoveTrans->Child(0)->SetLocalEuler({});
    RefreshCurrency();
    RefreshPage();
    StartRoutine(showBtnDelay());
    // The rotate buttons appear only for a hero whose wings are owned.
    BtnRotate->SetActive(Holdings::Owns(WingsManager::GetWingsIdByRole(roleId)));
    CheckPromotionBtn();
}

// The middle buttons and the click flag come on together, after half a second by default, so
// nothing can be pressed before it can be seen.
Routine UIFightValuePanel::showBtnDelay() {
    MidBtns->SetActive(false);
    co_await Seconds(BtnAppearDelay);
    MidBtns->SetActive(true);
    Is_CanClick = true;
}

void UIFightValuePanel::CheckPromotionBtn() { objIosPromotion->SetActive(DataController::TakesIosPaths()); }

// This only ever hides the gift button; nothing here turns it back on.
void UIFightValuePanel::checkGifts() {
    if (RoleManager::instance().IsAllRoleUnlock()) BtnGift->SetActive(false);
}

void UIFightValuePanel::RefreshCurrency() {
    DiamondCount->SetText(engine::ToText(Holdings::Of(ItemID::Diamond).Count()));
    CoinCount->SetText(engine::ToText(Holdings::Of(ItemID::Coin).Count()));
}

void UIFightValuePanel::RefreshPage() {
    // Must be set before the four piece refreshes, which read FConfig without testing it.
    FConfig = RolePropertyManager::instance->GetFightValueConfig(roleId);
    // A hero that the table lacks has no value to count; the page stays as it was built.
    if (!FConfig) return;
    const float total = FConfig->GetTotalValue();
    float value = FConfig->GetBaseValue(Holdings::LevelOf(roleId));
    // Each of these calls also redraws its slot, so none may be skipped, even for a piece that
    // adds 0.
    value += RefreshPet();
    value += RefreshWeapon();
    value += RefreshDevice();
    value += RefreshWings();
    // With a total of 10000, a base of 3000 and additions of 1500, 1000, 500 and 0, the value is
    // 6000 and the dial heads for 0.6.
    targetPercentValue = value / total;
    targetFightValue = value;
    RefreshHero();
    checkGifts();
}

void UIFightValuePanel::RefreshHero() {
    const int level = Holdings::LevelOf(roleId);
    const auto role = RoleManager::instance().getRoleAttr(roleId);
    // The role is tested first, so its price below is read only when the attributes exist. A hero
    // without them, or at the top level, gets no button.
    const bool canGrow = role && level < NXUIInterface::GetRoleMaxLevel();
    BtnOneKeyMax->SetActive(canGrow);
    if (canGrow) MaxPrice->Refresh(role->oneKeyUpgradePrice);
}

// The pet is the player's selected one and does not depend on the hero, unlike the other three
// pieces.
float UIFightValuePanel::RefreshPet() {
    const Slot slot{PetPos, LackPet, BtnOneKeyEvoPet, EvoPetPrice, MaxIconPet};
    const auto pet = SelectedPet();
    QIconPet->node->SetActive(pet != nullptr);
    // ShowMissing does not touch this picture, so it is hidden before the branches and comes back
    // only where the model cannot be used.
    PetImg->node->SetActive(false);
    if (!pet) {
        slot.ShowMissing();
        return 0;
    }
    LackPet->SetActive(false);
    // When the model is not loaded, the stand is turned off and the item's sprite is shown
    // instead. The grade, price and addition are handled the same way in both cases.
    if (PetModelManager::SharedPetModelManager()->IsLoadPetModel(PetManager::GetPetItemId(*pet))) {
        createModel(PetPos, CreateType::PetModel);
    } else {
        PetPos->SetActive(false);
        PetImg->node->SetActive(true);
        ImageUtil::SetSprite(PetImg, PetManager::GetPetItem(*pet).spriteName);
    }
    slot.ShowGrades(*pet);
    refreshQuality(QIconPet, pet->m_EvoLevel);
    return FConfig->GetPetAddition(pet->m_EvoLevel);
}

float UIFightValuePanel::RefreshWeapon() {
    const Slot slot{WeaponPos, LackWeapon, BtnOneKeyEvoWeapon, EvoWeaponPrice, MaxIconWeapon};
    // Both tests must pass: the manager's answer on the current equip and an attribute found for
    // this hero. Otherwise the slot is drawn as missing and adds 0.
    const auto weapon = EquipManagerV2::instance->IsGetCurrentEquip() ? WeaponOf(roleId) : nullptr;
    QIconWeapon->node->SetActive(weapon != nullptr);
    if (!weapon) {
        slot.ShowMissing();
        return 0;
    }
    LackWeapon->SetActive(false);
    createModel(WeaponPos, CreateType::WeaponModel);
    slot.ShowGrades(*weapon);
    refreshQuality(QIconWeapon, weapon->m_EvoLevel);
    return FConfig->GetWeaponAddition(weapon->m_EvoLevel);
}

float UIFightValuePanel::RefreshDevice() {
    const Slot slot{DevicePos, LackDevice, BtnOneKeyMaxDevice, MaxDevicePrice, MaxIconDevice};
    const Ref<DeviceManager> devices = DeviceManager::instance;
    const int deviceId = DeviceManager::GetDeviceIdByRole(roleId);
    const auto device = devices->IsGetCurrentDevice() ? devices->GetDeviceConfig(deviceId) : nullptr;
    if (!device) {
        slot.ShowMissing();
        return 0;
    }
    // Devices add by level, where pets and weapons add by grade. That is why this slot sets its
    // own button and mark instead of calling ShowGrades.
    const float addition = FConfig->GetDeviceAddition(Holdings::LevelOf(deviceId));
    LackDevice->SetActive(false);
    createModel(DevicePos, CreateType::DeviceModel);
    const bool isAtTop = devices->IsDeviceMaxLevel(deviceId);
    BtnOneKeyMaxDevice->SetActive(!isAtTop);
    // The price is refreshed at the top level too, although the button is hidden then.
    MaxDevicePrice->Refresh(device->OneKeyPriceID);
    MaxIconDevice->SetActive(isAtTop);
    return addition;
}

float UIFightValuePanel::RefreshWings() {
    const Slot slot{WingPos, LackWing, BtnOneKeyMaxWing, EvoWingPrice, MaxIconWing};
    const Ref<WingsManager> allWings = WingsManager::instance;
    const int wingsId = WingsManager::GetWingsIdByRole(roleId);
    // The configuration is asked for only after the manager confirms the current wings. A null
    // from either test leads to the missing slot and an addition of 0.
    const auto wings = allWings->IsGetCurrentWings() ? allWings->GetWingsConfig(wingsId) : nullptr;
    if (!wings) {
        slot.ShowMissing();
        return 0;
    }
    // The short cut itself is left as the page was built: at the top only its price display goes, and the template
    // decides how much of the offer that takes with it.
    const float addition = FConfig->GetWingAddition(Holdings::LevelOf(wingsId));
    LackWing->SetActive(false);
    createModel(WingPos, CreateType::WingModel);
    EvoWingPrice->Refresh(wings->OneKeyPriceId);
    const bool isAtTop = allWings->IsWingsMaxLevel(wingsId);
    MaxIconWing->SetActive(isAtTop);
    EvoWingPrice->node->SetActive(!isAtTop);
    return addition;
}

// Grades count from 1 and badges from 0, so grade 2 takes index 1, "jl_A". Grades 0 and 4 have no
// badge.
void UIFightValuePanel::refreshQuality(Ref<engine::Picture> image, int evoLevel) {
    static constexpr std::array kBadges{"jl_B", "jl_A", "jl_S"};
    // A grade past the badges hides the picture: without a sprite it would paint a blank square.
    const bool hasBadge = evoLevel >= 1 && evoLevel <= std::ssize(kBadges);
    image->node->SetActive(hasBadge);
    if (hasBadge) ImageUtil::SetSprite(image, kBadges[evoLevel - 1]);
}

void UIFightValuePanel::createModel(Ref<Node> pos, CreateType type) {
    pos->SetActive(true);
    // Every refresh comes through here, so without this clearing the models would pile up on the
    // stand. Whatever else hangs under the stand goes as well.
    UI_TransformExtension::DeleteAllChild(pos);
    switch (type) {
        case CreateType::PetModel:
            return CreatePet(pos);
        case CreateType::WeaponModel:
            return CreateWeapon(pos);
        case CreateType::DeviceModel:
            return CreateDevice(pos);
        case CreateType::WingModel:
            // Wings are shown as pictures and not as a model. The pictures are used after the
            // stand was emptied, so they must not be its children.
            ImageUtil::SetSprite(wingIcon, Holdings::Of(WingsManager::GetWingsIdByRole(roleId)).spriteName);
            wingIcon->node->SetActive(true);
            wingTypeIcon->node->SetActive(true);
            return;
        // Nothing is built for a hero; the stand is just turned on and emptied.
        case CreateType::RoleModel:
            return;
    }
}

void UIFightValuePanel::CreatePet(Ref<Node> pos) {
    const int petId = PetManager::SharedPetManager()->GetSelectedPetId();
    const Ref<Node> model = PetModelManager::SharedPetModelManager()->GetPetModel(petId, ModelType::UI);
    // Cleared before the early return, because the former controller belonged to the model that
    // createModel has just removed, and OnPetUpgrade would otherwise still use it.
    petAniCtr = nullptr;
    if (!model) return;
    UI_TransformExtension::SetParentAndInit(model, pos);
    petAniCtr = model->Get<PetAnimsCtrl>();
    if (!petAniCtr) return;
    // The pet is not tested here: this relies on RefreshPet having found one before it asked for
    // the model.
    const int evoLevel = SelectedPet()->m_EvoLevel;
    petAniCtr->PlayUISelect(petId, false);
    // Grade 1 shows part B, grade 2 shows A, and any other grade shows S.
    petAniCtr->ShowEvoPart(evoLevel == 1 ? PetEvoQuality::B : evoLevel == 2 ? PetEvoQuality::A : PetEvoQuality::S);
}

void UIFightValuePanel::CreateWeapon(Ref<Node> pos) {
    const Ref<Node> model = EquipManagerV2::instance->GetEquipModel(EquipManagerV2::GetEquipidByRole(roleId), {});
    // As with the pet, the old controller is dropped before any return, so OnWeaponUpgrade finds
    // either the current one or null.
    weaponAniCtr = nullptr;
    if (!model) return;
    UI_TransformExtension::SetParentAndInit(model, pos);
    MoveToInterfaceLayer(model);
    weaponAniCtr = model->Get<UIWeaponModelController>();
    if (!weaponAniCtr) return;
    weaponAniCtr->SetPars(false);
    // Grade 1 shows state B and any other grade S, without the middle step that pets have. The
    // weapon is read untested because RefreshWeapon has already found it.
    weaponAniCtr->ShowEvoState(
        static_cast<int>(WeaponOf(roleId)->m_EvoLevel == 1 ? WeaponEvoQuality::B : WeaponEvoQuality::S));
}

void UIFightValuePanel::CreateDevice(Ref<Node> pos) {
    // The stand is passed to the manager, so this model, unlike the pet and the weapon, is not
    // parented here. Its controller is not kept either, as no later handler plays anything on it.
    const Ref<Node> model = DeviceManager::instance->GetDeviceModel(DeviceManager::GetDeviceIdByRole(roleId), pos);
    if (!model) return;
    MoveToInterfaceLayer(model);
    if (const auto device = model->Get<UIDeviceModelCtrl>()) device->ShowPartis(false);
}

void UIFightValuePanel::Step() {
    // The weight grows with the frame's length, so the speed stays roughly the same at different
    // frame rates: at AniSpeed 2, a frame of 0.05 seconds covers a tenth of the remaining way.
    const float weight = Time::Delta() * AniSpeed;
    const float fill = CirclePercent->fillAmount;
    // The dial's present state is read back from the picture, while the number's is kept in
    // curFightValue. Comparing floats exactly works because Approach ends by returning the target
    // itself.
    if (fill != targetPercentValue) ShowShare(Approach(fill, targetPercentValue, weight, kShareSnap));
    if (curFightValue != targetFightValue) ShowValue(Approach(curFightValue, targetFightValue, weight, kValueSnap));
}

void UIFightValuePanel::ShowShare(float fill) {
    CirclePercent->SetFillAmount(fill);
    // The text follows the fill that the picture holds after the call, and the fraction is cut
    // off: 0.678 reads 67%.
    PercentLbl->SetText(fmt::format("{}%", static_cast<int>(CirclePercent->fillAmount * 100)));
}

void UIFightValuePanel::ShowValue(float value) {
    // The unrounded value is kept for the next step, and only the label gets the whole part, so
    // 4999.7 shows as 4999.
    curFightValue = value;
    FightValueLbl->ShowContent(engine::ToText(static_cast<int>(value)));
}

// The child turns against the pointer to cancel its angle. At a fill of 0.25 the pointer stands at
// -90 and the child at 90 - 360 = -270, which add up to -360, a full turn.
void UIFightValuePanel::setPointAngle(float fill) {
    MoveTrans->SetLocalEuler({0, 0, -fill * 360});
    MoveTrans->Child(0)->SetLocalEuler({0, 0, fill * 360 - 360});
}

void UIFightValuePanel::OnClose() {
    MusicManager::PlayBtnClick();
    UIManager::instance->HidePanel(PanelNames::UIFightValuePanel(), true);
    DemoSceneManager::instance->ToggleCameraAni(false, true);
    // Goes back to the hero that the game data holds as current, which need not be the one this
    // page was showing.
    RolesPanel::Show(GameDataManager::getCurrentRoleId(), true);
    if (RolesPanel::instance()) RolesPanel::instance()->ShowMidBtnDelay();
    Is_CanClick = true;
}

// The event handlers ask this before they touch any widget. The instance is tested before its
// state is read, so a page that was never created gives false.
bool UIFightValuePanel::IsShown() {
    return UIManager::instance->GetPanel(PanelNames::UIFightValuePanel()) && instance && instance->IsActiveAndEnabled();
}

// Does not look at Is_CanClick, so the game can be started while the entrance is still running.
void UIFightValuePanel::StartGame() {
    MusicManager::PlayBtnClick();
    Hide();
    DemoSceneManager::instance->HideScCamera();
    GameLevelsPanel::Show();
    NXUIInterface::instance->UIOpenPageId(kLevelMapPageId);
}

// Does not leave by itself: it checks the flag and plays the click, and the caller must return at
// once on false.
bool UIFightValuePanel::LeaveForPiece() {
    if (!Is_CanClick) return false;
    MusicManager::PlayBtnClick();
    return true;
}

void UIFightValuePanel::ShowPetUI() {
    if (!LeaveForPiece()) return;
    DemoSceneManager::instance->ClearPos();
    DemoSceneManager::instance->ToggleCameraAni(false, false);
    // The chooser is always opened with Pet1, whichever pet is selected.
    PetChooseUI::Show(ItemID::Pet1, OpenUIFrom::UIFight, 0, {});
    Hide();
}

void UIFightValuePanel::ShowWeaponUI() {
    if (!LeaveForPiece()) return;
    Hide();
    DemoWeaponUI::Show(EquipManagerV2::GetEquipidByRole(roleId), OpenUIFrom::UIFight, 0, {});
    DemoSceneManager::instance->ToggleCameraAni(false, false);
}

void UIFightValuePanel::ShowDeviceUI() {
    if (!LeaveForPiece()) return;
    Hide();
    DemoSceneManager::instance->ClearPos();
    DemoDevicePanel::Show(DeviceManager::GetDeviceIdByRole(roleId), OpenUIFrom::UIFight, 0, {});
    DemoSceneManager::instance->ToggleCameraAni(false, false);
}

void UIFightValuePanel::ShowWingUI() {
    if (!LeaveForPiece()) return;
    Hide();
    WingsPanel::Show(roleId, 0, kWingsFromFightValue);
    DemoSceneManager::instance->ToggleCameraAni(false, false);
}

void UIFightValuePanel::OpenGift() {
    LogButton("Lumenar武装按钮");
    MusicManager::PlayBtnClick();
    // The press is logged and sounded in any case, but the offer opens only for a player who does
    // not own the shard yet.
    if (!Holdings::Owns(ItemID::RideShard))
        RobotGiftPanel::Show({}, UIManager::instance->GetTopPanelZ() + kGiftDepthStep);
}

void UIFightValuePanel::OnMaxUpgrade() {
    // Pressed before the page is up (the remote's confirm pressed on through the hub's start), it would buy unseen.
    if (!Is_CanClick) return;
    LogButton("人物一键满级");
    MusicManager::PlayBtnClick();
    const auto role = RoleManager::instance().getRoleAttr(roleId);
    // Repeats RefreshHero's conditions at the moment of the press, before any payment is started.
    // A press that fails here has still been logged.
    if (!role || Holdings::LevelOf(roleId) >= NXUIInterface::GetRoleMaxLevel()) return;
    // The callback is left empty, so the redraw after this purchase comes from the item events
    // handled below.
    PayTools::UpgradeMaxLevel(roleId, NXUIInterface::GetRoleMaxLevel(), role->oneKeyUpgradePrice, kOneKeyPosition, {});
}

void UIFightValuePanel::OnEvoPet() {
    if (!Is_CanClick) return;
    LogButton("宠物一键进化");
    // The pet is looked up again at the press, not remembered from the last refresh. With none
    // selected, the press is logged and nothing more happens.
    if (const auto pet = SelectedPet()) pet->OneKeyUpgradePet(kOneKeyPosition);
}

void UIFightValuePanel::OnEvoWeapon() {
    if (!Is_CanClick) return;
    LogButton("武器一键进化");
    if (const auto weapon = WeaponOf(roleId)) weapon->OneKeyUpgradeEquip(kOneKeyPosition);
}

void UIFightValuePanel::OnMaxDevice() {
    if (!Is_CanClick) return;
    LogButton("Glimrod一键满级");
    const int deviceId = DeviceManager::GetDeviceIdByRole(roleId);
    const auto device = DeviceManager::instance->GetDeviceConfig(deviceId);
    // The row is tested first because the price below is read from it.
    if (!device || DeviceManager::instance->IsDeviceMaxLevel(deviceId)) return;
    PayTools::UpgradeMaxItem(deviceId, device->OneKeyPriceID, DeviceManager::DeviceMaxLevel(), kOneKeyPosition, {});
}

void UIFightValuePanel::OnMaxWing() {
    if (!Is_CanClick) return;
    LogButton("羽翼一键满级");
    const int wingsId = WingsManager::GetWingsIdByRole(roleId);
    const auto wings = WingsManager::instance->GetWingsConfig(wingsId);
    // At the top the price would be spent for nothing, and without its row there is no price.
    if (!wings || !Holdings::Owns(wingsId) || WingsManager::instance->IsWingsMaxLevel(wingsId)) return;
    // Wings need their own redraw on payment, as OnItemUpgrade passes over every tag but the
    // hero's and the device's. The callback captures nothing and goes through the static instance,
    // because the page may be gone by the time the payment is answered.
    PayTools::UpgradeMaxItem(wingsId, wings->OneKeyPriceId, WingsManager::WingsMaxLevel(), kWingsPosition,
                             [](bool isPaid) {
                                 if (isPaid && instance) instance->RefreshPage();
                             });
}

void UIFightValuePanel::OnLeftRotate() {
    if (DemoSceneManager::instance->canRotateModel()) DemoSceneManager::instance->rotateModel(false);
}

void UIFightValuePanel::OnRightRotate() {
    if (DemoSceneManager::instance->canRotateModel()) DemoSceneManager::instance->rotateModel(true);
}

void UIFightValuePanel::OnRotateBtnDown(bool isRight) {
    // Starts a turn that goes on while the button is held, where the two handlers above ask for a
    // single one.
    if (DemoSceneManager::instance->canRotateModel()) DemoSceneManager::instance->rotateAlways(isRight);
}

// Clears the flag without asking canRotateModel, so a held turn ends even if turning has been
// disallowed in the meantime.
void UIFightValuePanel::OnRotateBtnUp() { DemoSceneManager::instance->isRotateAlways = false; }

void UIFightValuePanel::OnItemCountChange() {
    if (!IsShown()) return;
    // Prices, slots and targets are all worked out again. The dial and the number keep their
    // present readings and run on from there to the new targets.
    RefreshPage();
    RefreshCurrency();
}

void UIFightValuePanel::OnItemUpgrade(const ItemUpgradeEvent& event) {
    if (!IsShown()) return;
    const std::string& tag = Holdings::Of(event.itemId).tag;
    const bool isHero = tag == "role";
    // Other items share this event, and they get neither a tip nor a redraw from here.
    if (!isHero && tag != "device") return;
    if (isHero) DemoSceneManager::instance->ShowRoleUpgrade(roleId);
    UIManagerExtension::showMyTips(UIManager::instance, isHero ? "人物已满级！" : "已满级！");
    RefreshPage();
}

void UIFightValuePanel::OnPetUpgrade() {
    if (!IsShown()) return;
    // The controller is null when the model or its control was not found. The tip and the
    // animation are then skipped, but the page is still redrawn.
    if (petAniCtr) {
        UIManager::instance->showAlertTip(LanguageManager::GetString("宠物已进化！"));
        petAniCtr->PlayEvo(PetManager::SharedPetManager()->GetSelectedPetId());
    }
    // Has to come after the controller is used, because the refresh empties the stand and sets up
    // the model and controller anew.
    RefreshPage();
}

void UIFightValuePanel::OnWeaponUpgrade() {
    if (!IsShown()) return;
    // Follows the same order as the pet: the controller is used first, and then the refresh
    // replaces it and counts the new grade.
    if (weaponAniCtr) {
        UIManager::instance->showAlertTip(LanguageManager::GetString("武器已进化！"));
        weaponAniCtr->PlayEvo(EquipManagerV2::GetEquipidByRole(roleId));
    }
    RefreshPage();
}

}  // namespace lumenar
