/*
 * Drives the weapon page: opens and closes it, slides its parts between layouts, pages through the
 * catalogue and turns clicks into purchases. A click does not draw the outcome of a purchase;
 * item, upgrade and imbue events come back through the listeners, which refresh the page at once
 * or send a star flying and leave the refresh to OnStarMoveEnd. isShowImbueInfo tells the imbue
 * layout from the upgrade one, isStarAni holds back upgrades and imbues during a flight, and
 * preWeaonId remembers the weapon drawn last.
 */
#include "ui/collection/weapons/DemoWeaponUI.h"

#include "core/blackboard/GameDataManager.h"
#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemEvents.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "platform/sdk/logs/LogSender.h"
#include "systems/common/Holdings.h"
#include "systems/equipment/EquipManagerV2.h"
#include "systems/spending/PriceItem.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/heroes/RolesPanel.h"
#include "ui/collection/heroes/UnLockItemUI.h"
#include "ui/collection/showroom/DemoSceneManager.h"
#include "ui/collection/showroom/ModelParts.h"
#include "ui/collection/showroom/PreviewBox.h"
#include "ui/collection/showroom/PreviewPanel.h"
#include "ui/collection/widgets/Hearts.h"
#include "ui/collection/widgets/Paging.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "ui/framework/effects/SplineMoveAni.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/AlertTips.h"
#include "ui/framework/panels/UIInputManager.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/map/GameLevelsPanel.h"

namespace lumenar {
namespace {

using enum DemoWeaponUI::attrType;

// Nothing reads this object; constructing it registers the page's type, so it has to stay.
const Register<DemoWeaponUI> kRegistered;

constexpr int kFirstWeapon = EquipManagerV2::EquipStartId();
constexpr int kPreviewDepth = 500;

int WeaponCount() { return EquipManagerV2::instance->GetEquipCount(); }

void LogButton(std::string_view button, std::string_view remark = {}) {
    LogSender::SendPageLog(false, "武器界面", button, remark);
}

std::string WeaponRemark(int weaponId) { return fmt::format("武器ID{}", weaponId); }

void Slide(Ref<SimpleTweenAni> slide, bool isForward, bool useAni) {
    if (useAni) return isForward ? slide->PlayForward() : slide->PlayReverse();
    // A tween still running would go on moving the node away from the end point set below.
    slide->StopAni();
    slide->node->SetLocalPosition(isForward ? slide->to : slide->from);
}

}  // namespace

// The strings are the names by which fields and methods are bound, odd spellings such as
// LevelStarts and ModelImbueButtom included, so changing one breaks its binding although the code
// still compiles.
void DemoWeaponUI::Describe(Type<DemoWeaponUI>& type) {
    type.Field("nameText", &DemoWeaponUI::nameText)
        .Field("TargetRoleName", &DemoWeaponUI::TargetRoleName)
        .Field("desText", &DemoWeaponUI::desText)
        .Field("WeaponQualityIcon", &DemoWeaponUI::WeaponQualityIcon)
        .Field("diamondText", &DemoWeaponUI::diamondText)
        .Field("coinText", &DemoWeaponUI::coinText)
        .Field("achieveItem", &DemoWeaponUI::achieveItem)
        .Field("UpInfo", &DemoWeaponUI::UpInfo)
        .Field("EvoInfo", &DemoWeaponUI::EvoInfo)
        .Field("MaxInfo", &DemoWeaponUI::MaxInfo)
        .Field("UpInfoImbue", &DemoWeaponUI::UpInfoImbue)
        .Field("MaxInfoImbue", &DemoWeaponUI::MaxInfoImbue)
        .Field("BuyPrice", &DemoWeaponUI::BuyPrice)
        .Field("UpgradePrice", &DemoWeaponUI::UpgradePrice)
        .Field("OneKeyEvoPriceTop", &DemoWeaponUI::OneKeyEvoPriceTop)
        .Field("OneKeyEvoPriceBott", &DemoWeaponUI::OneKeyEvoPriceBott)
        .Field("EvoPrice", &DemoWeaponUI::EvoPrice)
        .Field("ImbuePrice", &DemoWeaponUI::ImbuePrice)
        .Field("OneKeyImbuePriceBott", &DemoWeaponUI::OneKeyImbuePriceBott)
        .Field("OneKeyImbuePriceTop", &DemoWeaponUI::OneKeyImbuePriceTop)
        .Field("BtnBuy", &DemoWeaponUI::BtnBuy)
        .Field("UpgradeBtns", &DemoWeaponUI::UpgradeBtns)
        .Field("BtnUp", &DemoWeaponUI::BtnUp)
        .Field("BtnEvo", &DemoWeaponUI::BtnEvo)
        .Field("BtnImbue", &DemoWeaponUI::BtnImbue)
        .Field("ImbueBtnLbl", &DemoWeaponUI::ImbueBtnLbl)
        .Field("BtnOneKeyEvoTop", &DemoWeaponUI::BtnOneKeyEvoTop)
        .Field("BtnOneKeyEvoBott", &DemoWeaponUI::BtnOneKeyEvoBott)
        .Field("SkillName", &DemoWeaponUI::SkillName)
        .Field("SkillIcon", &DemoWeaponUI::SkillIcon)
        .Field("LevelStarts", &DemoWeaponUI::LevelStarts)
        .Field("LevelStartsImbue", &DemoWeaponUI::LevelStartsImbue)
        .Field("CurQuality", &DemoWeaponUI::CurQuality)
        .Field("NextQuality", &DemoWeaponUI::NextQuality)
        .Field("CurQualityImbue", &DemoWeaponUI::CurQualityImbue)
        .Field("NextQualityImbue", &DemoWeaponUI::NextQualityImbue)
        .Field("ModelUp", &DemoWeaponUI::ModelUp)
        .Field("ModelImbue", &DemoWeaponUI::ModelImbue)
        .Field("ModelImbueButtom", &DemoWeaponUI::ModelImbueButtom)
        .Field("MaxAttribute", &DemoWeaponUI::MaxAttribute)
        .Field("MaxAttributeImbue", &DemoWeaponUI::MaxAttributeImbue)
        .Field("MaxIcon", &DemoWeaponUI::MaxIcon)
        .Field("MaxImbueQuality", &DemoWeaponUI::MaxImbueQuality)
        .Field("StarPaths", &DemoWeaponUI::StarPaths)
        .Field("StarPathsImbue", &DemoWeaponUI::StarPathsImbue)
        .Field("MoveStarUp", &DemoWeaponUI::MoveStarUp)
        .Field("MoveStarImbue", &DemoWeaponUI::MoveStarImbue)
        .Field("MoveEndEffect", &DemoWeaponUI::MoveEndEffect)
        .Field("TargetPos", &DemoWeaponUI::TargetPos)
        .Field("BuyInfoAni", &DemoWeaponUI::BuyInfoAni)
        .Field("SkillIconAni", &DemoWeaponUI::SkillIconAni)
        .Field("ModelUpAni", &DemoWeaponUI::ModelUpAni)
        .Field("MovePartUpgrade", &DemoWeaponUI::MovePartUpgrade)
        .Field("ModelImbueAni", &DemoWeaponUI::ModelImbueAni)
        .Field("MovePartImbue", &DemoWeaponUI::MovePartImbue)
        .Field("BuyAttribute", &DemoWeaponUI::BuyAttribute)
        .Field("UpAttribute", &DemoWeaponUI::UpAttribute)
        .Field("CurCD", &DemoWeaponUI::CurCD)
        .Field("NextCD", &DemoWeaponUI::NextCD)
        .Field("MaxCD", &DemoWeaponUI::MaxCD)
        .Field("CurDamage", &DemoWeaponUI::CurDamage)
        .Field("NextDamage", &DemoWeaponUI::NextDamage)
        .Field("MaxDamage", &DemoWeaponUI::MaxDamage)
        .Method("OnNextClick", &DemoWeaponUI::OnNextClick)
        .Method("OnPreClick", &DemoWeaponUI::OnPreClick)
        .Method("OnBuyClick", &DemoWeaponUI::OnBuyClick)
        .Method("OnUpgradeClick", &DemoWeaponUI::OnUpgradeClick)
        .Method("OnEvoEquip", &DemoWeaponUI::OnEvoEquip)
        .Method("OneKeyUpgrade", &DemoWeaponUI::OneKeyUpgrade)
        .Method("OnOpenImbueUI", &DemoWeaponUI::OnOpenImbueUI)
        .Method("OnImbueClick", &DemoWeaponUI::OnImbueClick)
        .Method("OneKeyImbue", &DemoWeaponUI::OneKeyImbue)
        .Method("OnClickSkill", &DemoWeaponUI::OnClickSkill)
        .Method("StartGame", &DemoWeaponUI::StartGame)
        .Method("OnEquipClick", &DemoWeaponUI::OnEquipClick)
        .Method("OnRole", &DemoWeaponUI::OnRole)
        .Method("OnClose", &DemoWeaponUI::OnClose)
        .Method("OnStarMoveEnd", &DemoWeaponUI::OnStarMoveEnd);
}

// ShowPanel goes first because OnCreated sets instance, which the lines below write through.
// weaponId has to be set before initPage, where ownership of that weapon decides the first layout.
void DemoWeaponUI::Show(int weaponId, OpenUIFrom from, int depth, CallBack_Void callback) {
    UIManager::instance->ShowPanel(PanelNames::DemoWeaponPanel(), depth);
    instance->weaponId = weaponId;
    instance->closeCallback = std::move(callback);
    instance->enterFrom = from;
    if (const Ref<DemoSceneManager> showroom = DemoSceneManager::instance)
        showroom->SetChoiceWeapon(weaponId, DemoSceneManager::kParticlesShown);
    instance->initPage();
}

void DemoWeaponUI::HidePanel() { UIManager::instance->HidePanel(PanelNames::DemoWeaponPanel(), false); }

void DemoWeaponUI::OnCreated() {
    instance = this;
    Listen(&GameEventDispatcher::addListener);
}

void DemoWeaponUI::OnDestroyed() { Listen(&GameEventDispatcher::removeListener); }

// One list serves adding and removing, so a listener entered here is also taken off when the panel
// is destroyed. A hidden panel stays subscribed, which is why the handlers check that it is active
// or on top.
void DemoWeaponUI::Listen(ListenerChange change) {
    change(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG, {this, &DemoWeaponUI::OnItemCountChange});
    change(UISliderEvent::TAG, {this, &DemoWeaponUI::OnSliderListener});
    change(EquipUpgradeEvent::Evt_Tag, {this, &DemoWeaponUI::OnEquipUpCountChange});
    change(EquipImbueUpEvent::Evt_Tag, {this, &DemoWeaponUI::OnEquipImbueUp});
}

bool DemoWeaponUI::OwnsWeapon() const { return Holdings::Owns(weaponId); }
bool DemoWeaponUI::IsAtTop() const { return EquipManagerV2::instance->IsEquipMaxLevel(weaponId); }
bool DemoWeaponUI::IsImbueAtTop() const { return EquipManagerV2::instance->IsImbueMax(weaponId); }

// Starts in the buy or the upgrade layout, by ownership, and never in the imbue one. The parts
// jump into place without a slide, because a pooled panel still has them where the last visit left
// them.
void DemoWeaponUI::initPage() {
    preWeaonId = -1;
    // A star cut short by hiding the page would otherwise leave isStarAni set and block later
    // upgrades.
    isStarAni = isShowImbueInfo = isOneKeyImbue = isFirstUpToMax = isFirstImbueMax = false;
    moveAttrPart(buy, !OwnsWeapon(), false);
    moveAttrPart(upgrade, OwnsWeapon(), false);
    moveAttrPart(imbue, false, false);
    moveAttrPart(skill, true, false);
    RefreshPage();
    RefreshCurrency();
}

// buy and skill are in view at `from`, so showing them plays their slide in reverse, hence the
// negation. upgrade and imbue are in view at `to`, and each moves two nodes that must stay in
// step.
void DemoWeaponUI::moveAttrPart(attrType part, bool isShow, bool useAni) {
    switch (part) {
        case buy:
            return Slide(BuyInfoAni, !isShow, useAni);
        case skill:
            return Slide(SkillIconAni, !isShow, useAni);
        case upgrade:
            Slide(ModelUpAni, isShow, useAni);
            return Slide(MovePartUpgrade, isShow, useAni);
        case imbue:
            Slide(ModelImbueAni, isShow, useAni);
            return Slide(MovePartImbue, isShow, useAni);
    }
}

void DemoWeaponUI::Page(bool isNext) {
    MusicManager::PlayBtnClick();
    weaponId = PagedId(weaponId, kFirstWeapon, WeaponCount(), isNext);
    // Has to run before RefreshPage: it compares the new weaponId with preWeaonId, which the
    // refresh overwrites, and it clears isShowImbueInfo, by which the refresh picks what to draw.
    changeLayout();
    RefreshPage();
}

// Slides only the parts that differ between the weapon just left and the new one. From an owned
// weapon in the upgrade layout to a locked one, upgrade goes out and buy comes in; between two
// locked weapons nothing moves.
void DemoWeaponUI::changeLayout() {
    if (!IsInCatalogue(weaponId, kFirstWeapon, WeaponCount())) return;
    const bool isOwned = OwnsWeapon();
    const bool wasOwned = preWeaonId != -1 && Holdings::Owns(preWeaonId);
    if (!isOwned && !wasOwned) return;
    if (isOwned && !wasOwned) {
        moveAttrPart(buy, false, true);
        moveAttrPart(upgrade, true, true);
        return;
    }
    const bool wasImbuing = std::exchange(isShowImbueInfo, false);
    if (isOwned) {
        if (!wasImbuing) return;
        moveAttrPart(imbue, false, true);
        moveAttrPart(upgrade, true, true);
        moveAttrPart(skill, true, true);
        return;
    }
    // The imbue layout has upgrade out of view already and skill hidden, so here skill must come
    // back; from the upgrade layout skill is still in place.
    if (wasImbuing) {
        moveAttrPart(imbue, false, true);
        moveAttrPart(skill, true, true);
    } else {
        moveAttrPart(upgrade, false, true);
    }
    moveAttrPart(buy, true, true);
}

void DemoWeaponUI::SlideImbueLayout(bool isShown) {
    moveAttrPart(skill, !isShown, true);
    moveAttrPart(upgrade, !isShown, true);
    moveAttrPart(imbue, isShown, true);
    isShowImbueInfo = isShown;
    RefreshPage();
}

void DemoWeaponUI::OnBuyClick() {
    if (!equipAttr) return;
    // achieveBuy was stored by RefreshBuyAttribute for the weapon on show. While its condition is
    // unmet the player gets the condition's text as a tip, and neither log entry nor purchase
    // follows.
    if (achieveItem && !AchieveItem::IsCanBuy(achieveBuy))
        return UIManager::instance->showAlertTip(achieveItem->ShowConditionContent(achieveBuy));
    LogButton("解锁按钮", WeaponRemark(weaponId));
    MusicManager::PlayBtnClick();
    // No callback is needed: the page reacts in OnItemCountChange when the weapon's item count
    // changes.
    PayTools::UnLockItem(weaponId, equipAttr->m_Config->payConfigId, 1, PayPos::武器界面, {});
}

void DemoWeaponUI::OnUpgradeClick() {
    LogButton("升级按钮", WeaponRemark(weaponId));
    MusicManager::PlayBtnClick();
    // During a flight the page still shows the old level and price, so a click is dropped until
    // OnStarMoveEnd clears the flag.
    if (isStarAni || !equipAttr) return;
    equipAttr->OnBuyUpgradeCount();
    engine::Log::Error(fmt::format("weaponItem.Level  {}", Holdings::LevelOf(weaponId)));
}

void DemoWeaponUI::OnEvoEquip() {
    if (!isStarAni && equipAttr) equipAttr->AddEvoLevel(PayPos::武器界面);
}

void DemoWeaponUI::OneKeyUpgrade(const std::string& pos) {
    LogButton("一键满级按钮", "位置：" + pos + WeaponRemark(weaponId));
    if (!isStarAni && equipAttr && OwnsWeapon()) equipAttr->OneKeyUpgradeEquip(PayPos::武器界面);
}

void DemoWeaponUI::OnOpenImbueUI() {
    LogButton("打开附魔界面按钮");
    // The button can still be hit while its part slides away.
    if (!OwnsWeapon()) return;
    SlideImbueLayout(true);
    // The refresh inside SlideImbueLayout switches ModelUp on again, so for a weapon at its top
    // level it can be hidden only afterwards.
    if (IsAtTop()) ModelUp->SetActive(false);
}

void DemoWeaponUI::OnImbueClick() {
    LogButton("附魔按钮");
    if (isStarAni) return;
    IsImbueAtTop() ? UIManagerExtension::showMyTips(UIManager::instance, "已附魔至满级")
                   : EquipManagerV2::instance->BuyImbueLevel(weaponId);
}

void DemoWeaponUI::OneKeyImbue(const std::string& pos) {
    LogButton("一键附魔按钮", "位置：" + pos + WeaponRemark(weaponId));
    if (isStarAni) return;
    // Set before the call, so that an event sent during it already finds the flag. OnEquipImbueUp
    // then refreshes directly instead of flying a star.
    isOneKeyImbue = true;
    EquipManagerV2::instance->OneKeyImbue(weaponId);
}

void DemoWeaponUI::OnClickSkill() {
    LogButton("技能按钮");
    PreviewPanel::Show(weaponId, PreviewType::预览武器, kPreviewDepth, enterFrom, closeCallback);
}

void DemoWeaponUI::StartGame() {
    MusicManager::PlayBtnClick();
    // Opened from a run, the page sets out on the road that waits behind it: the map or the heroes' page would open
    // over a run that stays paused, with its display hidden.
    if (enterFrom == OpenUIFrom::GameRun) return Leave();
    // Both the weapon and the hero must be owned, and the weapon is asked for first: with weapon
    // 850 and hero 100 both locked the dialog offers 850, and 100 gets its turn at a later click.
    if (!OwnsWeapon() || !Holdings::Owns(roleId)) {
        const auto onResult = [self = Ref(this)](bool result) {
            if (self) self->UnlockArmorResult(result);
        };
        return UnLockItemUI::Show(OwnsWeapon() ? roleId : weaponId, onResult, PayPos::武器界面);
    }
    HidePanel();
    GameDataManager::setVal(G_DataType::Role_Id, roleId);
    GameLevelsPanel::Show();
}

// Success leaves the page open. Otherwise the heroes' page takes over, at roleId if that hero is
// owned and at Role1 if not.
void DemoWeaponUI::UnlockArmorResult(bool result) {
    if (result) return;
    HidePanel();
    RolesPanel::Show(Holdings::Owns(roleId) ? roleId : static_cast<int>(ItemID::Role1), false);
}

void DemoWeaponUI::OnEquipClick() {
    MusicManager::PlayBtnClick();
    Tell("装备正在制造中，后期开启。");
}

// Only hides the page: unlike Leave, it neither empties the showroom nor returns to the opener.
void DemoWeaponUI::OnRole() {
    MusicManager::PlayBtnClick();
    HidePanel();
}

void DemoWeaponUI::OnClose() {
    MusicManager::PlayBtnClick();
    // In the imbue layout closing is a step back to the upgrade layout; it takes another click to
    // leave the page.
    if (isShowImbueInfo) {
        SlideImbueLayout(false);
        // Must follow the slide's refresh, which turns both nodes on again; for a fully imbued
        // weapon they stay hidden while the part slides out.
        if (IsImbueAtTop()) SetAllActive(std::array{ModelImbue, ModelImbueButtom}, false);
        return;
    }
    Leave();
}

void DemoWeaponUI::Leave() {
    HidePanel();
    if (const Ref<DemoSceneManager> showroom = DemoSceneManager::instance) {
        enterFrom == OpenUIFrom::UIFight ? showroom->ClearPos()
                                         : UI_TransformExtension::DeleteAllChild(showroom->weaponPos);
    }
    // The opener gets a position counted from 0, not an id: if the catalogue starts at 850, weapon
    // 852 is passed as 2.
    ReturnToOpener(weaponId - kFirstWeapon, WeaponCount());
}

void DemoWeaponUI::OnSliderListener(const UISliderEvent& event) {
    // A swipe made on a panel above this one must not turn the page underneath.
    if (IsOnTop()) Page(event.isRight);
}

void DemoWeaponUI::OnItemCountChange(const ItemCountChangeEvent& event) {
    if (!IsActiveAndEnabled()) return;
    if (event.itemId == ItemID::Diamond || event.itemId == ItemID::Coin) RefreshCurrency();
    if (event.itemId != weaponId) return;
    Tell("恭喜你获得", Holdings::Of(weaponId).name);
    RefreshPage();
    MusicManager::PlayBuyWeapon(weaponId);
    // The weapon is now owned, so buy gives way to upgrade. In the buy layout imbue is already out
    // and skill in, so those two are just set in place.
    moveAttrPart(buy, false, true);
    moveAttrPart(upgrade, true, true);
    moveAttrPart(imbue, false, false);
    moveAttrPart(skill, true, false);
}

void DemoWeaponUI::OnEquipUpCountChange(const EquipUpgradeEvent& event) {
    if (!IsActiveAndEnabled() || !IsOnTop()) return;
    isFirstUpToMax = EquipManagerV2::instance->IsEquipMaxLevel(event.equipId);
    if (event.equipId != weaponId) return;
    MusicManager::PlayWeaponUpgrade(weaponId);
    Tell("升级成功");
    FlyStar(Holdings::LevelOf(weaponId), MoveStarUp, StarPaths);
}

void DemoWeaponUI::OnEquipImbueUp(const EquipImbueUpEvent& event) {
    if (!IsActiveAndEnabled()) return;
    isFirstImbueMax = EquipManagerV2::instance->IsImbueMax(event.equipId);
    if (event.equipId != weaponId) return;
    Tell("附魔成功");
    const int level = EquipManagerV2::instance->GetImbueLevel(weaponId);
    // The first star of a stage, as at level 1 or 6, has no flight, and neither does a one-key
    // imbue.
    if (level % kStarsPerStage == 1 || std::exchange(isOneKeyImbue, false)) return RefreshPage();
    FlyStar(level, MoveStarImbue, StarPathsImbue);
}

// Levels 2 to 5 of a stage take paths 0 to 3: level 7 gives (7 - 1) % 5 - 1 = 0 and level 10 gives
// 3, while level 6 gives -1. An index outside either list ends in a plain refresh, so the new
// level is shown even without a flight.
void DemoWeaponUI::FlyStar(int level, Ref<Node> star, std::span<const Ref<SplineMoveAni>> paths) {
    // A stage begins with its first star lit, so that one has no path.
    const int path = (level - 1) % kStarsPerStage - 1;
    if (path < 0 || path >= std::ssize(paths) || path >= std::ssize(TargetPos)) return RefreshPage();
    // An event that arrives during a flight starts no second star; the refresh on landing reads
    // the level afresh and so covers both.
    if (std::exchange(isStarAni, true)) return;
    // The landing effect is placed now, because OnStarMoveEnd is not told which path was flown.
    MoveEndEffect->SetLocalPosition(TargetPos[path]);
    star->SetActive(true);
    paths[path]->Play();
}

void DemoWeaponUI::OnStarMoveEnd() {
    SetAllActive(std::array{MoveStarUp, MoveStarImbue, MoveEndEffect}, false);
    // Switched off and on again, so that an effect still active from the last star starts anew.
    MoveEndEffect->SetActive(true);
    isStarAni = false;
    RefreshPage();
}

}  // namespace lumenar
