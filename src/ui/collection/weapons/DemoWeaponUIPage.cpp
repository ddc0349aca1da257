/*
 * Draws the weapon page for the current weaponId. RefreshPage loads the weapon's attributes into
 * the shared fields, then draws the info block, the showroom model, its particles and the paging
 * dots. RefreshWeaponInfo resets the nodes to a common state and picks one block by ownership,
 * isShowImbueInfo and level. The block methods count on that reset and on a non-null equipAttr, so
 * they should be reached through RefreshPage.
 */
#include "ui/collection/weapons/DemoWeaponUI.h"

#include "core/log/VelkoLog.h"
#include "core/text/LanguageManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "systems/common/Holdings.h"
#include "systems/equipment/EquipManagerV2.h"
#include "systems/spending/PriceItem.h"
#include "ui/bridge/DataController.h"
#include "ui/collection/showroom/DemoSceneManager.h"
#include "ui/collection/showroom/ModelParts.h"
#include "ui/collection/showroom/PreviewBox.h"
#include "ui/collection/widgets/Hearts.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/framework/toolkit/UWidgets.h"

namespace lumenar {
namespace {

constexpr std::array kGradeSprites{"jl_B", "jl_A", "jl_S"};
// Grades count from 1, so the top grade equals the number of sprites, here 3, and a grade's badge
// sits at index grade - 1.
constexpr int kTopGrade = kGradeSprites.size();

}  // namespace

void DemoWeaponUI::RefreshPage() {
    if (DemoSceneManager::instance) UI_TransformExtension::DeleteAllChild(DemoSceneManager::instance->weaponPos);
    MusicManager::PlayEquipSelect(weaponId - EquipManagerV2::EquipStartId());
    equipMgrV2 = EquipManagerV2::instance;
    equipAttr = equipMgrV2->GetEquipAttribute(weaponId);
    weaponItem = &equipMgrV2->GetEquipItem(weaponId);
    // An id without attributes stops here, with the info blocks left as they were. equipAttr is
    // then null, and the buy, upgrade and evolve handlers do nothing with it.
    if (!equipAttr) return VelkoLog::Error(fmt::format("没有武器配置：{}", weaponId));
    RefreshWeaponInfo();
    RefreshModel();
    RefreshShowroom();
    RefreshNodels();
    getFreeDiamondBtn->SetActive(DataController::TakesIosPaths() && !OwnsWeapon());
}

void DemoWeaponUI::RefreshWeaponInfo() {
    // Has to come before RefreshCommonPart, which turns MaxIcon on for the top grade; run later,
    // this would hide it again.
    SetAllActive(std::array{BuyAttribute, BtnBuy, BtnEvo, BtnUp, UpgradeBtns, BtnImbue, MaxIcon, MaxAttribute,
                            MaxAttributeImbue, EvoInfo, MaxInfo, MaxInfoImbue},
                 false);
    SetAllActive(std::array{UpAttribute, UpInfo, UpInfoImbue, ModelUp, ModelImbue, ModelImbueButtom}, true);
    RefreshCommonPart();
    // The order decides. The imbue layout comes before the level check, since a weapon at its top
    // level can still be imbued, and the top level comes before evolving, so that a finished
    // weapon is offered no further step.
    if (!OwnsWeapon()) return RefreshBuyAttribute();
    if (isShowImbueInfo) return IsImbueAtTop() ? RefreshMaxImbue() : RefreshUpImbue();
    if (IsAtTop()) return RefreshMaxAttribute();
    equipAttr->IsEvolvable() ? RefreshEvoAttribute() : RefreshUpgradeAttribute();
}

void DemoWeaponUI::RefreshCommonPart() {
    const int grade = equipAttr->m_EvoLevel;
    if (grade >= 1 && grade <= kTopGrade) {
        for (const Ref<engine::Picture>& badge : {CurQuality, CurQualityImbue, NextQualityImbue, MaxImbueQuality})
            ImageUtil::SetSprite(badge, kGradeSprites[grade - 1]);
        // Index `grade` is already the next grade's badge, capped at the last one: grade 1 gives
        // jl_A, grades 2 and 3 both give jl_S.
        ImageUtil::SetSprite(NextQuality, kGradeSprites[std::min(grade, kTopGrade - 1)]);
        MaxIcon->SetActive(grade == kTopGrade);
    }
    // The page's header carries these over all three layouts, so they follow every paging.
    nameText->SetText(Holdings::Of(weaponId).name);
    TargetRoleName->SetText(Holdings::Of(equipAttr->m_Config->targetRoleId).name);
    if (const auto& weaponSkill = equipAttr->m_Skill) {
        SkillName->SetText(weaponSkill->m_Name);
        ImageUtil::SetSprite(SkillIcon, weaponSkill->skillSpriteName);
    }
    SetAllActive(std::array{BtnOneKeyEvoTop, BtnOneKeyEvoBott}, grade < equipAttr->GetMaxEvoLevel());
}

void DemoWeaponUI::RefreshBuyAttribute() {
    const EquipConfigV2& config = *equipAttr->m_Config;
    SetAllActive(std::array{BuyAttribute, BtnBuy}, true);
    UpAttribute->SetActive(false);
    ImageUtil::SetSprite(WeaponQualityIcon, config.QualityImg);
    desText->SetText(config.m_EquipDescriptipn);
    BuyPrice->Refresh(config.payConfigId);
    // Kept for OnBuyClick, which decides by it whether the weapon may be bought yet.
    achieveBuy = AchieveItem::GetAchieveBuyData(config.payConfigId);
    if (!achieveItem) return;
    // The condition box hides itself for a weapon without a condition; the next one may have one.
    achieveItem->node->SetActive(true);
    achieveItem->ShowAchieveData(config.payConfigId, "", 1);
}

void DemoWeaponUI::RefreshUpgradeAttribute() {
    const int level = equipAttr->ELevel();
    SetAllActive(std::array{UpgradeBtns, BtnUp}, true);
    UpgradePrice->Refresh(PayPrice(equipAttr->GetEquipUpgradeItem()));
    // Stars count within the stage: level 7 lights 7 % 5 = 2.
    LevelStarts->UpdateHearts(level % kStarsPerStage);
    ShowOneKeyEvoPrice();
    // By the weapon's own level: the star within its stage would name level 1's row at level 6, and no row at 5.
    ShowSeconds(CurCD, equipAttr->GetSkillCD(level));
    ShowSeconds(NextCD, equipAttr->GetSkillCD(level + 1));
}

void DemoWeaponUI::RefreshEvoAttribute() {
    UpInfo->SetActive(false);
    SetAllActive(std::array{EvoInfo, UpgradeBtns, BtnEvo}, true);
    // The full five is set directly, because the remainder used for upgrades would give 0 at level
    // 5 or 10.
    LevelStarts->UpdateHearts(kStarsPerStage);
    EvoPrice->Refresh(equipAttr->GetEvoPriceId());
    ShowOneKeyEvoPrice();
}

void DemoWeaponUI::ShowOneKeyEvoPrice() {
    const int priceId = equipAttr->GetOneKeyEvoPrice();
    if (priceId == kNoPriceId) return;
    for (const Ref<PriceItem>& price : {OneKeyEvoPriceTop, OneKeyEvoPriceBott}) price->Refresh(priceId);
}

void DemoWeaponUI::RefreshMaxAttribute() {
    SetAllActive(std::array{ModelUp, UpInfo}, false);
    LevelStarts->UpdateHearts(kStarsPerStage);
    // The exchange uses the flag up, so the burst shows on one refresh after the top is reached
    // and stays off on the next.
    MaxAttribute->SetActive(std::exchange(isFirstUpToMax, false));
    MaxInfo->SetActive(true);
    ShowSeconds(MaxCD, equipAttr->GetSkillCD(-1));
}

void DemoWeaponUI::RefreshUpImbue() {
    const EquipManagerV2& weapons = *EquipManagerV2::instance;
    // The reset in RefreshWeaponInfo leaves out the price node, and RefreshMaxImbue hides it, so
    // it must be turned on here. The button's look and caption below are set back for the same
    // reason.
    SetAllActive(std::array{BtnImbue, ImbuePrice->node}, true);
    ShowAsDone(BtnImbue, false);
    ImbueBtnLbl->SetText(LanguageManager::GetString("附 魔"));
    CurDamage->SetText(engine::ToText(weapons.GetCurBuffDamage(weaponId)));
    NextDamage->SetText(engine::ToText(weapons.GetNextBuffDamage(weaponId)));
    for (const Ref<PriceItem>& price : {OneKeyImbuePriceTop, OneKeyImbuePriceBott})
        price->Refresh(weapons.GetOneKeyImbuePrice(weaponId));
    LevelStartsImbue->UpdateHearts(weapons.GetImbueLevel(weaponId) % kStarsPerStage);
    ImbuePrice->Refresh(weapons.GetImbueUpPrice(weaponId));
}

void DemoWeaponUI::RefreshMaxImbue() {
    SetAllActive(std::array{UpInfoImbue, ModelImbue, ModelImbueButtom, ImbuePrice->node}, false);
    SetAllActive(std::array{MaxInfoImbue, BtnImbue}, true);
    LevelStartsImbue->UpdateHearts(kStarsPerStage);
    MaxAttributeImbue->SetActive(std::exchange(isFirstImbueMax, false));
    MaxDamage->SetText(engine::ToText(EquipManagerV2::instance->GetCurBuffDamage(weaponId)));
    ImbueBtnLbl->SetText(LanguageManager::GetString("已满级"));
    ShowAsDone(BtnImbue, true);
}

void DemoWeaponUI::RefreshModel() {
    // The last argument tells whether the track on show is at its top: the imbue level in the
    // imbue layout, the weapon's own level otherwise.
    if (const Ref<DemoSceneManager> showroom = DemoSceneManager::instance)
        showroom->PrevBox->CreateWeapon(weaponId, isShowImbueInfo, isShowImbueInfo ? IsImbueAtTop() : IsAtTop());
    // Recorded even without a showroom, since changeLayout needs it at the next paging to know
    // which weapon was on show.
    preWeaonId = weaponId;
}

/// A weapon sparkles once it is fully imbued, and in the shop; while it is being imbued it shows both looks in turn.
void DemoWeaponUI::RefreshShowroom() {
    const Ref<DemoSceneManager> showroom = DemoSceneManager::instance;
    if (!showroom) return;
    // The two cases below exclude each other. A locked weapon matches neither and keeps its
    // particles, as does a fully imbued one in either layout; an owned weapon short of that loses
    // them outside the imbue layout.
    int effect = DemoSceneManager::kParticlesShown;
    if (isShowImbueInfo && !IsImbueAtTop()) effect = DemoSceneManager::kParticlesAlternating;
    if (!isShowImbueInfo && OwnsWeapon() && !IsImbueAtTop()) effect = DemoSceneManager::kParticlesHidden;
    showroom->SetChoiceWeapon(weaponId, effect);
}

void DemoWeaponUI::RefreshNodels() {
    ShowDots(EquipManagerV2::EquipStartId(), EquipManagerV2::instance->GetEquipCount(), weaponId, DotSize::Native);
}

}  // namespace lumenar
