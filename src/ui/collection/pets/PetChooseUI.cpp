/*
 * Draws the pet page and moves it from pet to pet. Show stores the pet and the way back, initPage
 * clears what the last visit left, and ShowPet puts the model on the showroom stage or a picture
 * in its place. ShowPet ends in RefreshPage, which looks up petAttribute and petItem and redraws
 * the information, buttons, comparison and skills from them. The flags isUpgrade and
 * isFirstUpToMax are set before a refresh and used up by it. prePetId remembers the pet of the
 * last visible refresh, so the ownership slide must be decided before RefreshComparison overwrites
 * it.
 */
#include "ui/collection/pets/PetChooseUI.h"

#include "core/blackboard/GameDataManager.h"
#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemEvents.h"
#include "core/text/LanguageManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Slider.h"
#include "platform/sdk/logs/LogSender.h"
#include "systems/common/Holdings.h"
#include "systems/pets/PetAnimsCtrl.h"
#include "systems/pets/PetManager.h"
#include "systems/pets/PetModelManager.h"
#include "systems/spending/PriceItem.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/heroes/RolesPanel.h"
#include "ui/collection/heroes/UIFightValuePanel.h"
#include "ui/collection/pets/PetStand.h"
#include "ui/collection/pets/PetWidgets.h"
#include "ui/collection/showroom/DemoSceneManager.h"
#include "ui/collection/showroom/PreviewBox.h"
#include "ui/collection/showroom/PreviewPanel.h"
#include "ui/collection/widgets/Hearts.h"
#include "ui/collection/widgets/PageDots.h"
#include "ui/collection/widgets/Paging.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "ui/framework/effects/SplineMoveAni.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/panels/UIInputManager.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/unlocks/AchieveSwitchManager.h"

namespace lumenar {
namespace {

const Register<PetChooseUI> kRegistered;

constexpr int kPreviewDepth = 800;
// Skills 0 and 1 are drawn with their icon alone; from this index on the icon also takes the
// skill's colour.
constexpr int kFirstTintedSkill = 2;
// Indexed by grade minus one, so grade 1 shows jl_B and grade 3 shows jl_S. The array's size also
// serves as the top grade in RefreshCommonPart.
constexpr std::array kGradeBadges{"jl_B", "jl_A", "jl_S"};

// Null while there is no showroom, so callers test the result before they build anything on it.
Ref<PreviewBox> Stage() { return DemoSceneManager::instance ? DemoSceneManager::instance->PrevBox : nullptr; }

void EmptyPetSlot() {
    if (DemoSceneManager::instance) UI_TransformExtension::DeleteAllChild(DemoSceneManager::instance->petPos);
}

// The effect grows linearly with the level: a base of 0.5 and an increment of 0.25 give 0.5 *
// (0.25 * 2 + 1) = 0.75 at level 2. Skills 1 and 2 are shares, so that value reads 75%, with any
// fraction of a percent cut off rather than rounded. Other skills print the plain number.
std::string DescribeSkill(const PetSkill& skill, int index, int petLevel) {
    const float value = skill.m_baseEffect * (skill.m_Increment * static_cast<float>(petLevel) + 1);
    const bool isShare = index == 1 || index == 2;
    const std::string amount = isShare ? fmt::format("{}%", static_cast<int>(value * 100)) : engine::ToText(value);
    return fmt::format("{} <color=#FFFF00>{}</color> {}", skill.m_Description, amount, skill.m_DescriptionAdd);
}

}  // namespace

// The strings are the names by which these members are found, so renaming one breaks whatever
// looks it up. State that the code fills in itself, such as petAnisCtrl, prePetId and buyInfoAni,
// is not listed.
void PetChooseUI::Describe(Type<PetChooseUI>& type) {
    type.Field("achieveItem", &PetChooseUI::achieveItem)
        .Field("DiamondCount", &PetChooseUI::DiamondCount)
        .Field("CoinCount", &PetChooseUI::CoinCount)
        .Field("PetName", &PetChooseUI::PetName)
        .Field("TargetRoleName", &PetChooseUI::TargetRoleName)
        .Field("PetDesLbl", &PetChooseUI::PetDesLbl)
        .Field("PetQualityIcon", &PetChooseUI::PetQualityIcon)
        .Field("Nodes", &PetChooseUI::Nodes)
        .Field("BuyInfo", &PetChooseUI::BuyInfo)
        .Field("UpInfo", &PetChooseUI::UpInfo)
        .Field("BuyPrice", &PetChooseUI::BuyPrice)
        .Field("UpgradePrice", &PetChooseUI::UpgradePrice)
        .Field("OneKeyEvoPrice", &PetChooseUI::OneKeyEvoPrice)
        .Field("EvoPrice", &PetChooseUI::EvoPrice)
        .Field("PriceBtnBott", &PetChooseUI::PriceBtnBott)
        .Field("BtnBuy", &PetChooseUI::BtnBuy)
        .Field("BtnUpgrade", &PetChooseUI::BtnUpgrade)
        .Field("BtnEvo", &PetChooseUI::BtnEvo)
        .Field("BtnUnLock", &PetChooseUI::BtnUnLock)
        .Field("UpBtnLbl", &PetChooseUI::UpBtnLbl)
        .Field("BtnOneKeyEvo", &PetChooseUI::BtnOneKeyEvo)
        .Field("SkillItems", &PetChooseUI::SkillItems)
        .Field("SkillName", &PetChooseUI::SkillName)
        .Field("SkillDes", &PetChooseUI::SkillDes)
        .Field("SkillType", &PetChooseUI::SkillType)
        .Field("SkillLevel", &PetChooseUI::SkillLevel)
        .Field("BottomBtnLbl", &PetChooseUI::BottomBtnLbl)
        .Field("LevelStarts", &PetChooseUI::LevelStarts)
        .Field("stepsBar", &PetChooseUI::stepsBar)
        .Field("CurQuality", &PetChooseUI::CurQuality)
        .Field("NextQuality", &PetChooseUI::NextQuality)
        .Field("BtnBottom", &PetChooseUI::BtnBottom)
        .Field("MaxAttribute", &PetChooseUI::MaxAttribute)
        .Field("ModelShow", &PetChooseUI::ModelShow)
        .Field("MoveStar", &PetChooseUI::MoveStar)
        .Field("StarTargetPos", &PetChooseUI::StarTargetPos)
        .Field("StarPaths", &PetChooseUI::StarPaths)
        .Field("BoatImg", &PetChooseUI::BoatImg)
        .Field("UpEffect", &PetChooseUI::UpEffect)
        .Field("UpgradeEffect", &PetChooseUI::UpgradeEffect)
        .Field("MaxIcon", &PetChooseUI::MaxIcon)
        .Field("DownloadPart", &PetChooseUI::DownloadPart)
        .Field("PetModelImg", &PetChooseUI::PetModelImg)
        .Field("curQuad", &PetChooseUI::curQuad)
        .Field("nextQuad", &PetChooseUI::nextQuad)
        .Field("maxQuad", &PetChooseUI::maxQuad)
        .Field("curPetImg", &PetChooseUI::curPetImg)
        .Field("nextPetImg", &PetChooseUI::nextPetImg)
        .Field("maxPetImg", &PetChooseUI::maxPetImg)
        .Field("textBuyBtn", &PetChooseUI::textBuyBtn)
        .Field("getFreeDiamondBtn", &PetChooseUI::getFreeDiamondBtn)
        .Method("OnUnLockPetClick", &PetChooseUI::OnUnLockPetClick)
        .Method("OnBuyPetClick", &PetChooseUI::OnBuyPetClick)
        .Method("OnUpgradeClick", &PetChooseUI::OnUpgradeClick)
        .Method("OnEvoPet", &PetChooseUI::OnEvoPet)
        .Method("OneKeyUpgrade", &PetChooseUI::OneKeyUpgrade)
        .Method("OnBoatClick", &PetChooseUI::OnBoatClick)
        .Method("OnClickSkill", &PetChooseUI::OnClickSkill)
        .Method("OnNextClick", &PetChooseUI::OnNextClick)
        .Method("OnPreClick", &PetChooseUI::OnPreClick)
        .Method("OnRotateBtnDown", &PetChooseUI::OnRotateBtnDown)
        .Method("OnRotateBtnUp", &PetChooseUI::OnRotateBtnUp)
        .Method("OnDownloadPet", &PetChooseUI::OnDownloadPet)
        .Method("OnClose", &PetChooseUI::OnClose)
        .Method("OnStarMoveEnd", &PetChooseUI::OnStarMoveEnd);
}

void PetChooseUI::Show(int petId, OpenUIFrom from, int depth, CallBack_Void callback) {
    // The panel has to be shown before the fields are written, because instance is set by
    // OnCreated.
    UIManager::instance->ShowPanel(PanelNames::PetChoosePanel(), depth);
    instance->petId = petId;
    instance->closeCallback = std::move(callback);
    instance->enterFrom = from;
    // Last, because initPage already reads petId to place the top parts and to draw the page.
    instance->initPage();
}

std::optional<int> PetChooseUI::SkillImprovedAt(int level) {
    // Counts the steps since the stage began. Level 1 gives (1 + 4) % 5 = 0, hence no skill; level
    // 2 gives 1 and skill 0; level 5 gives 4 and skill 3; level 6 starts the next stage with 0
    // again.
    const int step = (level + kStageLevels - 1) % kStageLevels;
    return step == 0 ? std::nullopt : std::optional(step - 1);
}

void PetChooseUI::LogButton(std::string_view button, std::string_view remark) {
    LogSender::SendPageLog(false, "宠物界面", button, remark);
}

void PetChooseUI::OnCreated() {
    instance = this;
    petManager = PetManager::SharedPetManager();
    // The page keeps listening until it is destroyed, not just while it is visible, so the
    // handlers must cope with a hidden page.
    Listen(&GameEventDispatcher::addListener);
}

void PetChooseUI::OnDestroyed() { Listen(&GameEventDispatcher::removeListener); }

// Adding and removing run through the same list, with the dispatcher's function passed in. A
// handler added here is therefore also removed on destruction, and none is left pointing at a dead
// page.
void PetChooseUI::Listen(void (*change)(std::string_view, const OnGameEvent&)) {
    change(UISliderEvent::TAG, {this, &PetChooseUI::OnSliderListener});
    change(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG, {this, &PetChooseUI::OnItemCoutEvent});
    change(PetUpgradeChangeEvent::Evt_Tag, {this, &PetChooseUI::OnPetUpCountChange});
}

void PetChooseUI::Step() {
    // The timer runs on while no model is present, so a model that appears after it has expired
    // strikes its pose at the next step.
    tempPlayTime -= Time::Delta();
    if (tempPlayTime > 0 || !petAnisCtrl) return;
    tempPlayTime = petAnisCtrl->LoopSelectInterval;
    petAnisCtrl->PlayUISelect(petId, true);
}

bool PetChooseUI::OwnsPet() const { return Holdings::Owns(petId); }

bool PetChooseUI::HasModel() const { return PetModelManager::SharedPetModelManager()->IsLoadPetModel(petId); }

// An id outside the catalogue leaves petAttribute null and has no price to look up.
int PetChooseUI::PriceId() const { return petAttribute ? petAttribute->m_Config->payConfigId : kNoPriceId; }

void PetChooseUI::initPage() {
    // No pet counts as compared yet: the next visible refresh builds the comparison models anew,
    // and the top parts are placed without a slide.
    prePetId = -1;
    // A star or evolution flag left over from the last visit would keep IsBusy true, and the
    // growth buttons would ignore presses.
    isStarAni = isEvolving = isUpgrade = isFirstUpToMax = false;
    for (const Ref<Node>& effect : {UpEffect, UpgradeEffect}) effect->SetActive(false);
    // Fetched before playTopPartAni and ShowPet, both of which use the two tweens without testing
    // them.
    buyInfoAni = BuyInfo->Get<SimpleTweenAni>();
    upInfoAni = UpInfo->Get<SimpleTweenAni>();
    playTopPartAni(false, OwnsPet());
    ShowPet();
    RefreshCurrency();
}

void PetChooseUI::Page(bool isNext) {
    MusicManager::PlayBtnClick();
    // Pet ids run on without gaps from Pet1, so the first id and the count describe the whole
    // catalogue.
    petId = PagedId(petId, ItemID::Pet1, petManager->GetPetCount(), isNext);
    ShowPet();
}

void PetChooseUI::OnSliderListener(const UISliderEvent& event) {
    // Slider events arrive while the page is hidden or covered too; without this test it would
    // change pets behind another panel.
    if (UIManager::instance->GetTopPanel() == node) Page(event.isRight);
}

// The stage is dealt with before RefreshPage, because the refresh poses petAnisCtrl, which the
// showroom sets. A missing model takes three steps: the slot is cleared so that the previous pet
// does not stay behind the picture, the picture is filled from the item's sprite, and the download
// part appears.
void PetChooseUI::ShowPet() {
    const bool hasModel = HasModel();
    if (!hasModel) {
        EmptyPetSlot();
    } else if (DemoSceneManager::instance) {
        DemoSceneManager::instance->SetChoicePet(petId);
    }
    PetModelImg->node->SetActive(!hasModel);
    if (!hasModel) ImageUtil::SetSprite(PetModelImg, Holdings::Of(petId).spriteName);
    DownloadPart->SetActive(!hasModel);
    RefreshPage();
}

// Runs after a failed download as well as a finished one. HasModel decides again in ShowPet, so
// after a failure the pictures and the download part simply stay.
void PetChooseUI::DownloadEnd() {
    // The comparison stage has held nothing for this pet so far.
    prePetId = -1;
    ShowPet();
}

void PetChooseUI::RefreshCurrency() {
    DiamondCount->SetText(engine::ToText(Holdings::Of(ItemID::Diamond).Count()));
    CoinCount->SetText(engine::ToText(Holdings::Of(ItemID::Coin).Count()));
}

void PetChooseUI::RefreshPage() {
    const int index = petId - ItemID::Pet1;
    // The range is checked before the manager is asked. With a count of 10, indices 0 to 9 pass
    // and 10 gives null.
    petAttribute = index >= 0 && index < petManager->GetPetCount() ? petManager->GetPetAttribute(petId) : nullptr;
    if (!petAttribute) {
        // The rest of the page keeps its last contents here, and petItem still points to the
        // previous pet. Code that uses petItem therefore has to test petAttribute first.
        if (petAnisCtrl) petAnisCtrl->HideUIEffect();
        return;
    }
    MusicManager::PlayPetSelect(index);
    petItem = &PetManager::GetPetItem(petId);
    // The flag is taken and cleared in one go, so one growth selects its skill once. An ordinary
    // refresh goes back to skill 0.
    if (std::exchange(isUpgrade, false)) {
        SelectGrownSkill();
    } else {
        selectSkillIndex = 0;
    }
    // Must precede RefreshComparison: it compares prePetId with the current pet to decide on the
    // slide, and the comparison then overwrites prePetId.
    RefreshPetInfo();
    // A pet obtained while the page is hidden refreshes it too, and the comparison stage then belongs to the panel
    // that is open: building pets on it would replace that panel's models.
    if (IsActiveAndEnabled()) RefreshComparison();
    RefreshSkillItem();
    ShowPageDots(Nodes, ItemID::Pet1, petManager->GetPetCount(), petId, DotSize::Kept);
    getFreeDiamondBtn->SetActive(DataController::TakesIosPaths() && !OwnsPet());
}

void PetChooseUI::SelectGrownSkill() {
    // At level 3 this selects skill 1. At the first level of a stage no skill has grown, and the
    // selection stays as it was.
    selectSkillIndex = SkillImprovedAt(petItem->Level()).value_or(selectSkillIndex);
    if (const auto slot = EntryOr(SkillItems, selectSkillIndex + 1, {})) slot->ShowUpEffect();
}

void PetChooseUI::RefreshPetInfo() {
    // Everything optional is switched off first, and the common part and the chosen view then
    // switch on what they need. A part left out of this list would stay visible from the previous
    // pet or state.
    for (const Ref<Node>& part :
         {BtnUnLock, BtnBuy, BtnUpgrade, BtnEvo, BtnOneKeyEvo, BtnBottom, MaxAttribute, MaxIcon})
        part->SetActive(false);
    if (achieveItem) achieveItem->node->SetActive(false);
    stepsBar->node->SetActive(false);
    ModelShow->SetActive(true);
    RefreshCommonPart();
    // The three tests depend on their order. A missing pet gets the buying view whatever its
    // level, and a pet at its top level gets the max view before evolving is considered.
    if (!OwnsPet()) return RefreshBuyAttribute();
    if (petManager->IsPetMaxLevel(petId)) return RefreshMaxView();
    petManager->IsPetEvolvable(petId) ? RefreshEvolveView() : RefreshUpgradeView();
}

// Needs petAttribute and petItem, which RefreshPage has set. It runs before the specific view, so
// that view can still override what is set here, as the buying view does with the bottom price and
// the max view with the bottom button.
void PetChooseUI::RefreshCommonPart() {
    const PetConfig& config = *petAttribute->m_Config;
    PetName->SetText(petItem->name);
    TargetRoleName->SetText(Holdings::Of(config.targetRoleId).name);
    PetDesLbl->SetText(petItem->description);
    // Written for every pet, so that an owned one does not keep the name and quality of the last pet on offer.
    ImageUtil::SetSprite(PetQualityIcon, config.QualityImg);

    const int grade = petAttribute->m_EvoLevel, topGrade = std::ssize(kGradeBadges);
    if (grade >= 1 && grade <= topGrade) {
        ImageUtil::SetSprite(CurQuality, kGradeBadges[grade - 1]);
        // The next badge stops at the last one: grade 1 shows jl_B beside jl_A, while grade 3
        // shows jl_S twice and lights MaxIcon. A grade outside 1 to 3 leaves both badges
        // unchanged.
        ImageUtil::SetSprite(NextQuality, kGradeBadges[std::min(grade, topGrade - 1)]);
        MaxIcon->SetActive(grade == topGrade);
    }
    if (grade < petAttribute->GetMaxEvoLevel()) {
        for (const Ref<Node>& button : {BtnOneKeyEvo, BtnBottom}) button->SetActive(true);
        for (const Ref<PriceItem>& price : {OneKeyEvoPrice, PriceBtnBott})
            price->Refresh(petAttribute->GetOneKeyEvoPrice(), DataController::instance->AddButtonWord(false));
    }
    playTopPartAni(ChangesOwnership(), OwnsPet());
    RefreshBoat();
}

void PetChooseUI::RefreshBoat() {
    // Compares with the manager's choice, so the manager has to be updated before this is called.
    ImageUtil::SetSprite(BoatImg, petManager->GetSelectedPetId() == petId ? "jl_yichuzhan" : "jl_chuzhan");
}

bool PetChooseUI::ChangesOwnership() const {
    // After opening or a finished download there is no earlier state to slide from.
    if (prePetId == -1) return false;
    // The same pet refreshed while owned at level 1 is taken as just obtained, since prePetId does
    // not record whether it was owned before.
    if (prePetId == petId) return OwnsPet() && petItem->Level() == 1;
    // When paging, the parts slide if the two pets differ in ownership: from an owned pet to a
    // missing one they move, between two owned pets they stay.
    return Holdings::Owns(prePetId) != OwnsPet();
}

void PetChooseUI::playTopPartAni(bool playAni, bool showUpInfo) {
    for (const Ref<SimpleTweenAni>& slide : {buyInfoAni, upInfoAni}) {
        // A slide still under way would go on moving the part after it has been put in place or
        // sent the other way.
        slide->StopAni();
        if (playAni) {
            showUpInfo ? slide->PlayForward() : slide->PlayReverse();
        } else {
            slide->node->SetLocalPosition(showUpInfo ? slide->to : slide->from);
        }
    }
}

void PetChooseUI::ShowCondition() {
    if (achieveItem) achieveItem->ShowAchieveData(PriceId(), "", 0);
}

void PetChooseUI::RefreshBuyAttribute() {
    // The video services ask too, whichever pet is shown; an owned one's bottom button evolves it.
    if (!petAttribute || OwnsPet()) return;
    ShowCondition();
    // Kept in a member because OnUnLockPetClick later asks it whether the pet may be claimed or a
    // video has to be watched first.
    achieveBuy = AchieveItem::GetAchieveBuyData(PriceId());
    // The unlock button replaces the buy button if the pet has an achievement entry, conditions
    // are switched on and the unlock video is available. Failing one of these, the pet is offered
    // for its price.
    const bool isEarned = !achieveBuy.IsEmpty() && AchieveSwitchManager::isShowAchieveCondition &&
                          AchievementManager::GetVideoPos(kUnlockVideo);
    BtnUnLock->SetActive(isEarned);
    BtnBuy->SetActive(!isEarned);
    if (achieveItem) achieveItem->node->SetActive(false);
    // The bottom button buys a missing pet in either case, so it shows the price that it charges, never the one-key
    // price that the common part put there.
    for (const Ref<PriceItem>& price : {BuyPrice, PriceBtnBott}) price->Refresh(PriceId());
    for (const Ref<engine::Label>& caption : {BottomBtnLbl, textBuyBtn})
        caption->SetText(DataController::instance->GetButtonWord(false));
}

void PetChooseUI::RefreshMaxView() {
    // Passed directly, because the remainder used in the upgrade view would show a level that is a
    // multiple of five with no stars.
    LevelStarts->UpdateHearts(kStageLevels);
    for (const Ref<Node>& part : {BtnBottom, ModelShow, UpgradePrice->node}) part->SetActive(false);
    // The upgrade button stays visible as a caption for the top level; OnUpgradeClick ignores
    // presses on it.
    BtnUpgrade->SetActive(true);
    UpBtnLbl->SetText(LanguageManager::GetString("已满级"));
    // The final showcase belongs to the refresh that follows reaching the top level. Clearing the
    // flag here keeps later refreshes and visits from repeating it.
    if (!std::exchange(isFirstUpToMax, false)) return;
    MaxAttribute->SetActive(true);
    if (const Ref<PreviewBox> stage = Stage()) {
        stage->CreatePet(petId, true);
        stage->RefreshEvoState(true, petAttribute->m_EvoLevel);
    }
}

void PetChooseUI::RefreshEvolveView() {
    LevelStarts->UpdateHearts(kStageLevels);
    BtnEvo->SetActive(true);
    EvoPrice->Refresh(petAttribute->GetEvoPriceId(), DataController::instance->AddButtonWord(false));
    BottomBtnLbl->SetText(LanguageManager::GetString("一键进化"));
}

void PetChooseUI::RefreshUpgradeView() {
    BtnUpgrade->SetActive(true);
    UpBtnLbl->SetText(LanguageManager::GetString("升 级"));
    UpgradePrice->node->SetActive(true);
    UpgradePrice->Refresh(PayPrice(petAttribute->GetPetUpgradeItem()), DataController::instance->AddButtonWord(false));
    BottomBtnLbl->SetText(LanguageManager::GetString("一键进化"));
    // Levels 1 and 6 show one star and level 8 shows three.
    LevelStarts->UpdateHearts(petItem->Level() % kStageLevels);
    // A star that takes several payments shows how far they have come, or a payment would change nothing on the page.
    if (const auto level = petAttribute->GetNowPetLevel(); level && level->upgradeCount > 1) {
        stepsBar->node->SetActive(true);
        stepsBar->SetValue(static_cast<float>(petAttribute->UpgradeCount()) / static_cast<float>(level->upgradeCount));
    }
}

void PetChooseUI::RefreshComparison() {
    const bool hasModel = HasModel();
    // Stores the current pet and compares the old one with it in a single step. It is updated even
    // if no model can be built, which is why DownloadEnd has to set it back to -1.
    const bool isAnotherPet = std::exchange(prePetId, petId) != petId;
    for (const Ref<Node>& view : {curQuad, nextQuad, maxQuad}) view->SetActive(hasModel);
    for (const Ref<engine::Picture>& picture : {curPetImg, nextPetImg, maxPetImg}) {
        picture->node->SetActive(!hasModel);
        if (!hasModel) ImageUtil::SetSprite(picture, petItem->spriteName);
    }

    using enum PetEvoQuality;
    const int grade = petAttribute->m_EvoLevel;
    // Grade 1 maps to B and grade 2 to A; any other value falls to S.
    if (hasModel && petAnisCtrl) petAnisCtrl->ShowEvoPart(grade == 1 ? B : grade == 2 ? A : S);
    const Ref<PreviewBox> stage = Stage();
    if (!stage) return;
    // Clears the stage so that the last pet's models do not remain on it.
    if (!hasModel) return stage->Reset();
    // Models are rebuilt for a different pet; a refresh of the same one just updates their grade.
    if (isAnotherPet) stage->CreatePet(petId, false);
    stage->RefreshEvoState(false, grade);
}

void PetChooseUI::setCurSkillIndex(int index) {
    selectSkillIndex = index;
    // Redraws the skills alone. A full RefreshPage would set the selection back to skill 0 and
    // play the pet's sound again.
    RefreshSkillItem();
}

void PetChooseUI::RefreshSkillItem() {
    if (!petAttribute) return;
    for (int i = 0; i < std::ssize(SkillItems); ++i) {
        SkillDisplayItem& slot = *SkillItems[i];
        slot.RefreshSelect(slot.DisplayId == selectSkillIndex);
        // The icon goes by the slot's position, but the highlight goes by its DisplayId. A slot
        // without a skill keeps its old icon.
        if (const auto skill = petAttribute->GetSkill(i))
            i < kFirstTintedSkill ? slot.RefreshIcon(skill->skillSpriteName)
                                  : slot.RefreshIcon(skill->skillSpriteName, skill->skillColor);
    }
    SkillType->SetText(LanguageManager::GetString(selectSkillIndex == 0 ? "【主动】" : "【被动】"));
    const auto skill = petAttribute->GetSkill(selectSkillIndex);
    if (!skill) return;
    // Skills improve in order within a stage, so those up to the latest one count as grown. At
    // level 8 the latest is skill 1: skills 0 and 1 show the grade plus one, skills 2 and 3 the
    // grade itself.
    const bool hasGrown = selectSkillIndex <= SkillImprovedAt(petItem->Level()).value_or(-1);
    SkillName->SetText(skill->m_Name);
    SkillDes->SetText(DescribeSkill(*skill, selectSkillIndex, petItem->Level()));
    SkillLevel->SetText(LanguageManager::GetString("等级") +
                        engine::ToText(petAttribute->m_EvoLevel + (hasGrown ? 1 : 0)));
}

// Puts the current pet on the given node and returns its controller, or null if none could be
// stood there. petAnisCtrl is not touched.
Ref<PetAnimsCtrl> PetChooseUI::CreatePetModel(Ref<Node> cPos, bool playSelect) {
    const Ref<PetAnimsCtrl> pet = StandPet(cPos, petId);
    if (pet && playSelect) {
        pet->PlayUISelect(petId, true);
        // Restarts the wait, so that Step does not cut into the pose that has just begun.
        tempPlayTime = pet->LoopSelectInterval;
    }
    return pet;
}

void PetChooseUI::OnClickSkill(int displayId) {
    LogButton("技能按钮", fmt::format("宠物ID{}", petId));
    setCurSkillIndex(displayId);
    // The origin and the callback are handed on, as the preview is opened from within the same
    // visit.
    PreviewPanel::Show(petId, PreviewType::预览宠物, kPreviewDepth, enterFrom, closeCallback);
}

void PetChooseUI::OnRotateBtnDown(bool isRight) {
    const Ref<DemoSceneManager> showroom = DemoSceneManager::instance;
    if (showroom && showroom->canRotatePet()) showroom->rotatePet(isRight);
}

void PetChooseUI::OnRotateBtnUp() {
    // Cleared without asking canRotatePet, so that a turn ends on release even if turning has been
    // disallowed in the meantime.
    if (DemoSceneManager::instance) DemoSceneManager::instance->isRotatePet = false;
}

void PetChooseUI::OnClose() {
    // petId is kept, so item events still refresh the pooled page after it has closed.
    UIManager::instance->HidePanel(PanelNames::PetChoosePanel(), false);
    EmptyPetSlot();
    if (enterFrom == OpenUIFrom::UISelectRole) {
        RolesPanel::Show(ItemID::Role1, true);
    } else if (enterFrom == OpenUIFrom::GameRun) {
        // Called through a local copy: the callback may open this page again, and Show would then
        // replace closeCallback while it is running.
        if (const CallBack_Void callback = closeCallback) callback();
    } else if (enterFrom == OpenUIFrom::UIFight) {
        const int roleId = GameDataManager::getCurrentRoleId();
        DemoSceneManager::instance->SetChoiceRole(roleId, false);
        DemoSceneManager::instance->ToggleCameraAni(true, false);
        UIFightValuePanel::Show(roleId, false);
    }
}

}  // namespace lumenar
