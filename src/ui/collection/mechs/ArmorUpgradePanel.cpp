/*
 * Shows a mech's level, attributes, skill and prices, and sells the next step or evolution. Show
 * picks the mech, and RefreshPage copies its state from UIArmorManager into evoLevel, level and
 * upgradeCount before the three partial refreshes, which work from those fields. The buy methods
 * change nothing on the page themselves: they hand the purchase to UIArmorManager, and the two
 * upgrade events lead back to RefreshPage.
 */
#include "ui/collection/mechs/ArmorUpgradePanel.h"

#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemEvents.h"
#include "core/log/VelkoLog.h"
#include "core/text/LanguageManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "systems/common/Holdings.h"
#include "systems/equipment/UIArmorManager.h"
#include "systems/equipment/UISkillManager.h"
#include "systems/spending/PriceItem.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/mechs/ArmorInfoPanel.h"
#include "ui/collection/showroom/ModelParts.h"
#include "ui/framework/effects/MotionEffects.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

const Register<ArmorUpgradePanel> kRegistered;

constexpr int kLastEvolution = 3;

UIArmorManager& Mechs() { return *UIArmorManager::instance; }
// The highest level of the last evolution, so it bounds the mech's whole growth and not just its
// present evolution.
int TopLevel() { return Mechs().GetArmorMaxLevel(kLastEvolution); }
// A whole of zero gives an empty bar instead of a division by zero; 30 of 120 gives 0.25.
float Share(int part, int whole) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0; }

}  // namespace

void ArmorUpgradePanel::Describe(Type<ArmorUpgradePanel>& type) {
    type.Field("armorPos", &ArmorUpgradePanel::armorPos)
        .Field("nameText", &ArmorUpgradePanel::nameText)
        .Field("levelText", &ArmorUpgradePanel::levelText)
        .Field("coinText", &ArmorUpgradePanel::coinText)
        .Field("diamondText", &ArmorUpgradePanel::diamondText)
        .Field("damageText", &ArmorUpgradePanel::damageText)
        .Field("nextDmage", &ArmorUpgradePanel::nextDmage)
        .Field("critText", &ArmorUpgradePanel::critText)
        .Field("nextCrit", &ArmorUpgradePanel::nextCrit)
        .Field("upgradeText", &ArmorUpgradePanel::upgradeText)
        .Field("damageAniItem", &ArmorUpgradePanel::damageAniItem)
        .Field("critAniItem", &ArmorUpgradePanel::critAniItem)
        .Field("upgradeAniItem", &ArmorUpgradePanel::upgradeAniItem)
        .Field("skillImage", &ArmorUpgradePanel::skillImage)
        .Field("skillNameText", &ArmorUpgradePanel::skillNameText)
        .Field("skillDesText", &ArmorUpgradePanel::skillDesText)
        .Field("btnText", &ArmorUpgradePanel::btnText)
        .Field("maxObj", &ArmorUpgradePanel::maxObj)
        .Field("upgradeObj", &ArmorUpgradePanel::upgradeObj)
        .Field("normalUpgradeObj", &ArmorUpgradePanel::normalUpgradeObj)
        .Field("evoUpgradeObj", &ArmorUpgradePanel::evoUpgradeObj)
        .Field("oneKeyObj", &ArmorUpgradePanel::oneKeyObj)
        .Field("stepPrice", &ArmorUpgradePanel::stepPrice)
        .Field("evoPrice", &ArmorUpgradePanel::evoPrice)
        .Field("oneKeyPrice", &ArmorUpgradePanel::oneKeyPrice)
        .Method("BuyUpgradeCount", &ArmorUpgradePanel::BuyUpgradeCount)
        .Method("OnKeyEvoWeapon", &ArmorUpgradePanel::OnKeyEvoWeapon)
        .Method("BuyEvoLevel", &ArmorUpgradePanel::BuyEvoLevel)
        .Method("ShowPreview", &ArmorUpgradePanel::ShowPreview)
        .Method("OnClose", &ArmorUpgradePanel::OnClose);
}

void ArmorUpgradePanel::Show(int armorId) {
    UIManager::instance->ShowPanel(PanelNames::ArmorUpgradePanel, 0);
    instance->armorId = armorId;
    // True marks the first fill after opening, and RefreshAttr passes its opposite to the bars.
    // Refreshes caused by events pass false.
    instance->RefreshPage(true);
    instance->CreateArmor();
}

void ArmorUpgradePanel::OnCreated() {
    instance = this;
    Listen(&GameEventDispatcher::addListener);
}

void ArmorUpgradePanel::OnDestroyed() { Listen(&GameEventDispatcher::removeListener); }

// Adding and removing run through this one list, so a listener added here is also removed when the
// panel is destroyed. Each entry holds this panel's pointer and must not outlive it.
void ArmorUpgradePanel::Listen(ListenerChange change) {
    change(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG, {this, &ArmorUpgradePanel::OnDriverUpgrade});
    change(OnArmorUpgradeEvent::Evt_Tag, {this, &ArmorUpgradePanel::OnUpgradeCountAdd});
}

void ArmorUpgradePanel::RefreshPage(bool isFirst) {
    // These three reads come first because the partial refreshes below use the fields and do not
    // ask the manager for them again.
    evoLevel = Mechs().GetEvoLevel(armorId);
    level = Mechs().GetArmorLevel(armorId);
    upgradeCount = Mechs().GetUpgradeCount(armorId);
    nameText->SetText(Holdings::Of(armorId).name);
    levelText->SetText(fmt::format("Lv.{}", level));
    GearPage::ShowPurse(coinText, diamondText);
    RefreshAttr(isFirst);
    RefreshSkill();
    RefreshButtons();
}

void ArmorUpgradePanel::RefreshAttr(bool isFirst) {
    const auto now = Mechs().GetLevelConfig(armorId, level);
    // The next level is capped so that the lookup stays within the table: with a top of 30, level
    // 29 compares with 30, and level 30 with itself.
    const auto next = Mechs().GetLevelConfig(armorId, std::min(level + 1, TopLevel()));
    const auto top = Mechs().GetLevelConfig(armorId, TopLevel());
    // One missing config leaves the attribute rows and the step bar as they were, since none of
    // them can be worked out without it. The skill and the buttons are still refreshed.
    if (!now || !next || !top) return VelkoLog::Error(fmt::format("没有机甲等级配置：{}", level));

    // Fills one attribute row; the member pointer chooses which number of the three configs it
    // reads. Both shares are measured against the top level: 40 now, 50 next and 200 at the top
    // give 0.2 and 0.25.
    const auto showRow = [&](int UIArmorLevelConfig::*value, Ref<engine::Label> nowText, Ref<engine::Label> nextText,
                             Ref<SliderAniItem> bar) {
        nowText->SetText(engine::ToText((*now).*value));
        nextText->SetText(engine::ToText((*next).*value));
        bar->SetValue(Share((*now).*value, (*top).*value), Share((*next).*value, (*top).*value), !isFirst);
    };
    showRow(&UIArmorLevelConfig::demage, damageText, nextDmage, damageAniItem);
    showRow(&UIArmorLevelConfig::penetration, critText, nextCrit, critAniItem);
    // At the top there is no next value to point to.
    for (const Ref<engine::Label>& nextText : {nextDmage, nextCrit}) {
        nextText->node->SetActive(level < TopLevel());
        // The arrow is looked up by name under the label's parent, and a row without one is
        // accepted.
        if (const Ref<Node> arrow = nextText->node->Parent()->FindChild("Arrow")) arrow->SetActive(level < TopLevel());
    }
    // Steps bought towards the count that the present level asks for: 3 of 5 fills 0.6. This bar
    // has no next value, hence the 0.
    upgradeAniItem->SetValue(Share(upgradeCount, now->upgradeCount), 0, !isFirst);
    upgradeText->SetText(fmt::format("{}/{}", upgradeCount, now->upgradeCount));
}

void ArmorUpgradePanel::RefreshSkill() {
    const auto mech = Mechs().GetArmorConfig(armorId);
    const auto skill = mech ? UISkillManager::instance->GetSkillConfig(mech->mainSkillId) : nullptr;
    // A mech without a config or a known main skill leaves the skill area untouched.
    if (!skill) return;
    ImageUtil::SetSprite(skillImage, skill->spriteName);
    skillNameText->SetText(skill->skillName);
    // The note that the skill still has to be unlocked follows the description while the level is
    // too low. With an unlock level of 10, level 9 carries it and level 10 does not.
    skillDesText->SetText(skill->skillDes +
                          (level < skill->skillUnlockLevel ? LanguageManager::GetString("升级后解锁") : ""));
}

// Sorts the mech into one of three states: at the top, due to evolve, or due for an ordinary step.
// The top is tested first and wins over evolving.
void ArmorUpgradePanel::RefreshButtons() {
    const bool isAtTop = level >= TopLevel();
    const bool evolves = Mechs().IsEvolve(armorId);
    btnText->SetText(LanguageManager::GetString(isAtTop ? "已满级" : evolves ? "进化" : "升级"));
    maxObj->SetActive(isAtTop);
    upgradeObj->SetActive(!isAtTop);
    // Nothing is left to buy at the top, so no price is asked for; the upgrade area was hidden
    // just above.
    if (isAtTop) return;
    normalUpgradeObj->SetActive(!evolves);
    evoUpgradeObj->SetActive(evolves);
    // Only the price that matches the visible area is refreshed. The other keeps its old content
    // until its turn comes.
    evolves ? evoPrice->Refresh(Mechs().GetBuyEvolevelPrice(armorId))
            : stepPrice->Refresh(PayPrice(Mechs().GetLevelUpgradeItem(armorId, level)));
    oneKeyObj->SetActive(Mechs().GetCanEvolve(armorId));
    oneKeyPrice->Refresh(Mechs().GetWeaponOneKeyEvoPrice(armorId, evoLevel));
}

void ArmorUpgradePanel::CreateArmor() {
    // The panel is reused after closing, so the model from the previous Show may still be on the
    // stand.
    if (armorModel) armorModel->Destroy();
    armorModel = Mechs().GetLevelModel(armorId, Holdings::LevelOf(armorId));
    // Without a model for this evolution the stand stays empty and the rest of the page works as
    // usual.
    if (!armorModel) return;
    UI_TransformExtension::SetParentAndInit(armorModel, armorPos);
    MoveToInterfaceLayer(armorModel);
}

void ArmorUpgradePanel::BuyUpgradeCount() {
    MusicManager::PlayBtnClick();
    // Uses the level from the last refresh, the same one that decided whether the upgrade area is
    // shown.
    if (level >= TopLevel()) return;
    // The same IsEvolve test as in RefreshButtons, so the purchase follows the wording and price
    // on the button.
    Mechs().IsEvolve(armorId) ? Mechs().OnBuyEvoLevel(armorId, PayPos::武器界面)
                              : Mechs().OnBuyUpgradeCount(armorId, PayPos::武器界面);
}

void ArmorUpgradePanel::OnKeyEvoWeapon() { Mechs().OnBuyOneKeyEvole(armorId); }
void ArmorUpgradePanel::ShowPreview() { ArmorInfoPanel::Show(armorId); }
void ArmorUpgradePanel::OnClose() { UIManager::instance->HidePanel(PanelNames::ArmorUpgradePanel, false); }

void ArmorUpgradePanel::OnUpgradeCountAdd(const OnArmorUpgradeEvent& event) {
    // Steps for other mechs are ignored here, whereas OnDriverUpgrade redraws for every item
    // upgrade it hears of.
    if (event.EquipId == armorId) RefreshPage(false);
}

}  // namespace lumenar
