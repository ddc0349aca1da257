/*
 * Fills the preview page, starts the piece's demo and voice, and sells or upgrades the piece. Show
 * opens the panel, stores what to preview and calls initPage, whose routine plays the entry tweens
 * and then stages the demo on the shared PreviewBox. CurrentOffer alone decides between buying,
 * growing and nothing, and both the button's look and its click follow it. Game events about the
 * item announce the result and refresh the button, or close the page for a bought weapon. Closing
 * resets the stage and reopens the weapon or pet panel, unless the page was opened from a run.
 */
#include "ui/collection/showroom/PreviewPanel.h"

#include "core/events/GameEventDispatcher.h"
#include "core/text/LanguageManager.h"
#include "engine/ui/Label.h"
#include "platform/sdk/logs/LogSender.h"
#include "systems/common/Holdings.h"
#include "systems/equipment/DeviceManager.h"
#include "systems/equipment/EquipManagerV2.h"
#include "systems/pets/PetManager.h"
#include "systems/spending/PriceItem.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/pets/PetChooseUI.h"
#include "ui/collection/showroom/DemoSceneManager.h"
#include "ui/collection/showroom/PreviewBox.h"
#include "ui/collection/weapons/DemoWeaponUI.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "ui/framework/panels/AlertTips.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/framework/toolkit/UWidgets.h"

namespace lumenar {
namespace {

using enum PreviewType;

const Register<PreviewPanel> kRegistered;

// Goes with every purchase and upgrade started from this page.
constexpr auto kPayPos = static_cast<PayPos>(60);

/// What differs between the kinds of preview, in the order of PreviewType.
struct Kind {
    const char* word;
    const char* voices;
    // Subtracted from an item id to get the piece's index from 0, which also picks its voice.
    int firstId;
    // A pointer to member, because the table exists before any panel does; StartDemo applies it to
    // the open one.
    std::vector<float> PreviewPanel::*voiceDelays;
    void (PreviewBox::*stage)(int);
    const char* growCaption;
};
constexpr std::array<Kind, 3> kKinds{{
    {"武器", "武器技能音效组", EquipManagerV2::EquipStartId(), &PreviewPanel::weaponAudioWaitTime,
     &PreviewBox::ShowWeapon, "一键进化"},
    {"宠物", "宠物技能音效组", ItemID::Pet1, &PreviewPanel::petAudioWaitTime, &PreviewBox::ShowPet, "一键进化"},
    {"Glimrod", "Glimrod技能音效组", DeviceManager::DeviceStartId(), &PreviewPanel::glimrodAudioWaitTime,
     &PreviewBox::ShowDevice, "一键满级"},
}};

// A new PreviewType needs a row in kKinds at the same position; without one, `at` throws.
const Kind& KindOf(PreviewType type) { return kKinds.at(static_cast<std::size_t>(type)); }
Ref<PreviewBox> Stage() { return DemoSceneManager::instance ? DemoSceneManager::instance->PrevBox : nullptr; }

}  // namespace

void PreviewPanel::Describe(Type<PreviewPanel>& type) {
    type.Field("ItemName", &PreviewPanel::ItemName)
        .Field("SkillName", &PreviewPanel::SkillName)
        .Field("PreWindow", &PreviewPanel::PreWindow)
        .Field("UseAni", &PreviewPanel::UseAni)
        .Field("OpenAnis", &PreviewPanel::OpenAnis)
        .Field("BuyBtn", &PreviewPanel::BuyBtn)
        .Field("BtnText", &PreviewPanel::BtnText)
        .Field("BuyPrice", &PreviewPanel::BuyPrice)
        .Field("tFromPos", &PreviewPanel::tFromPos)
        .Field("tStayPos", &PreviewPanel::tStayPos)
        .Field("tToPos", &PreviewPanel::tToPos)
        .Field("glimrodAudioWaitTime", &PreviewPanel::glimrodAudioWaitTime)
        .Field("petAudioWaitTime", &PreviewPanel::petAudioWaitTime)
        .Field("weaponAudioWaitTime", &PreviewPanel::weaponAudioWaitTime)
        .Method("OnClose", &PreviewPanel::OnClose)
        .Method("OnBuyClick", &PreviewPanel::OnBuyClick);
}

void PreviewPanel::OnCreated() {
    instance = this;
    Listen(&GameEventDispatcher::addListener);
}

void PreviewPanel::OnDestroyed() { Listen(&GameEventDispatcher::removeListener); }

// One list serves both adding and removing, so a listener cannot be added and then forgotten on
// destruction, when its `this` would dangle.
void PreviewPanel::Listen(void (*change)(std::string_view, const OnGameEvent&)) {
    change(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG, {this, &PreviewPanel::OnItemCountChange});
    change(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG, {this, &PreviewPanel::OnItemUpgrade});
    change(PetUpgradeChangeEvent::Evt_Tag, {this, &PreviewPanel::OnPetUpCountChange});
    change(EquipUpgradeEvent::Evt_Tag, {this, &PreviewPanel::OnEquipUpgrade});
}

void PreviewPanel::Show(int itemid, PreviewType pType, int depth, OpenUIFrom from, CallBack_Void gameRunCallback) {
    UIManager::instance->ShowPanel(PanelNames::PreviewPanel(), depth);
    // Relies on ShowPanel having run OnCreated by the time it returns, since that sets `instance`.
    // The fields still hold their defaults then, so the page is filled from here and not from
    // OnCreated.
    PreviewPanel& panel = *instance;
    panel.tItemId = itemid;
    panel.pType = pType;
    panel.enterFrom = from;
    panel.gameRunCallback = std::move(gameRunCallback);
    panel.initPage();
}

void PreviewPanel::Hide() { UIManager::instance->HidePanel(PanelNames::PreviewPanel(), true); }

void PreviewPanel::initPage() {
    // The chosen skill is remembered so that ReturnToOpener can give it back. A page opened from a
    // run keeps index 0.
    if (pType == 预览宠物 && enterFrom != OpenUIFrom::GameLevels && PetChooseUI::instance) {
        petSkillIndex = PetChooseUI::instance->selectSkillIndex;
    }
    ItemName->text = Holdings::Of(tItemId).name;
    SkillName->text = FindSkillName();
    RefreshButton();
    StartRoutine(initDelay());
}

// Gives an empty string when the piece or its skill has no data, so the label goes blank.
std::string PreviewPanel::FindSkillName() const {
    if (pType == 预览武器) {
        const auto weapon = EquipManagerV2::instance->GetEquipAttribute(tItemId);
        return weapon && weapon->m_Skill ? weapon->m_Skill->m_Name : "";
    }
    if (pType == 预览Glimrod) {
        const auto device = DeviceManager::instance->GetDeviceConfig(tItemId);
        return device ? device->SkillName : "";
    }
    if (enterFrom == OpenUIFrom::GameLevels) return LanguageManager::GetString("宠物");
    // The chosen index counts from 0 and the skills from 1: index 0 reads entry 1.
    const auto skill = EntryOr(PetManager::SharedPetManager()->GetPetSkills(tItemId), petSkillIndex + 1, {});
    return skill ? skill->m_Name : "";
}

Routine PreviewPanel::initDelay() {
    if (IsAnimated()) {
        PreWindow->SetActive(false);
        for (const Ref<SimpleTweenAni>& entry : OpenAnis) entry->PlayForward();
        // Only the first tween is waited for, so a longer one further down the list would still be
        // running when the demo starts.
        co_await Seconds(OpenAnis.front()->duration);
    }
    StartDemo();
    // Gives the stage a frame with the demo on it before the window that shows it appears. This
    // wait applies without tweens too.
    co_await EndOfFrame();
    PreWindow->SetActive(true);
}

void PreviewPanel::StartDemo() {
    const Kind& kind = KindOf(pType);
    // A paused run has no showroom to stage the demo on; the skill still sounds.
    if (const Ref<PreviewBox> stage = Stage()) std::invoke(kind.stage, *stage, tItemId);
    const int index = tItemId - kind.firstId;
    // The delays are read one place further on than the voice index: the third weapon has index 2,
    // waits for entry 3 and plays voice 2. A missing entry means no delay.
    StartRoutine(PlayPreviewAudio(kind.voices, index, EntryOr(this->*kind.voiceDelays, index + 1, 0.0f)));
}

// `voice` is taken by value because the routine outlives the call that started it; a reference to
// the temporary string would dangle after the wait.
Routine PreviewPanel::PlayPreviewAudio(std::string voice, int index, float time) {
    co_await Seconds(time);
    MusicManager::PlayOneShotUI(voice, true, index);
}

// Worked out from current ownership and level on each call and never stored, so it cannot lag
// behind an event.
PreviewPanel::Offer PreviewPanel::CurrentOffer() const {
    using enum Offer::Action;
    const bool isOwned = Holdings::Owns(tItemId);
    // Generic because weapons and pets have different types with the same member names. With a top
    // level of 3, an owned piece at 1 or 2 can grow and at 3 offers nothing.
    const auto evolution = [isOwned](const auto& piece) -> Offer {
        if (!piece) return {};
        if (!isOwned) return {Buy, piece->m_Config->payConfigId};
        return piece->m_EvoLevel < piece->GetMaxEvoLevel() ? Offer{Grow, piece->GetOneKeyEvoPrice()} : Offer{};
    };
    if (pType == 预览武器) return evolution(EquipManagerV2::instance->GetEquipAttribute(tItemId));
    if (pType == 预览宠物) return evolution(PetManager::SharedPetManager()->GetPetAttribute(tItemId));

    const auto device = DeviceManager::instance->GetDeviceConfig(tItemId);
    if (!device) return {};
    if (!isOwned) return {Buy, device->payConfigId};
    return DeviceManager::instance->IsDeviceMaxLevel(tItemId) ? Offer{} : Offer{Grow, device->OneKeyPriceID};
}

// Gives 0 when there is nothing to buy or grow.
int PreviewPanel::getPriceId() const { return CurrentOffer().priceId; }

void PreviewPanel::RefreshButton() {
    using enum Offer::Action;
    const auto [action, priceId] = CurrentOffer();
    BtnText->text = LanguageManager::GetString(action == Buy    ? "立即购买"
                                               : action == Grow ? KindOf(pType).growCaption
                                                                : "已满级");
    // The price is hidden along with the offer and not refreshed, since a None offer carries no
    // real price id.
    ShowAsDone(BuyBtn, action == None);
    BuyPrice->node->SetActive(action != None);
    if (action != None)
        BuyPrice->Refresh(priceId, action == Grow ? DataController::instance->AddButtonWord(false) : "");
}

void PreviewPanel::OnBuyClick() {
    // A bought weapon closes the page while its button still reads "buy": a second tap would pay for its evolution.
    if (isClosing) return;
    // Asked again at the tap, so the action follows the state of the piece now and not the caption
    // drawn earlier.
    const auto [action, priceId] = CurrentOffer();
    if (action == Offer::Action::None) return;
    const bool isBuying = action == Offer::Action::Buy;
    // Sent before the payment starts, so it counts taps and not completed purchases. An evolution
    // is logged under the same button name as a device's upgrade.
    LogSender::SendPageLog(false, "预览物品界面", isBuying ? "购买按钮" : "一键满级按钮",
                           KindOf(pType).word + Holdings::Of(tItemId).name);
    isBuying ? PayTools::BuyItem(tItemId, priceId, 1, kPayPos, {}) : Grow(priceId);
}

// Called only for a Grow offer, which CurrentOffer gives only when the piece exists, so the
// pointers are followed without a test. Only a device uses `priceId`; weapons and pets find their
// own price.
void PreviewPanel::Grow(int priceId) {
    switch (pType) {
        case 预览武器:
            return EquipManagerV2::instance->GetEquipAttribute(tItemId)->OneKeyUpgradeEquip(kPayPos);
        case 预览宠物:
            return PetManager::SharedPetManager()->GetPetAttribute(tItemId)->OneKeyUpgradePet(kPayPos);
        case 预览Glimrod:
            return PayTools::UpgradeMaxItem(tItemId, priceId, DeviceManager::DeviceMaxLevel(), kPayPos, {});
    }
}

void PreviewPanel::Announce(const std::string& tip) {
    UIManagerExtension::showMyTips(UIManager::instance, tip, true, tFromPos, tStayPos, tToPos);
}

void PreviewPanel::OnItemCountChange(const ItemCountChangeEvent& event) {
    if (event.itemId != tItemId) return;
    const Item& item = Holdings::Of(tItemId);
    Announce("恭喜你获得" + item.name);
    if (item.tag == "pet" || item.tag == "device") RefreshButton();
    // A bought weapon leaves the page at once, while a pet or device stays with its button turned
    // from buying to growing.
    if (item.tag == "equip") OnClose();
}

void PreviewPanel::OnItemUpgrade(const ItemUpgradeEvent& event) {
    // Weapons and pets report growth through events of their own, so only a device is handled
    // here.
    if (event.itemId == tItemId && Holdings::Of(tItemId).tag == "device") {
        Announce("已满级");
        RefreshButton();
    }
}

void PreviewPanel::OnPetUpCountChange(const PetUpgradeChangeEvent& event) {
    if (event.petId != tItemId) return;
    Announce("进化成功");
    RefreshButton();
}

// Unlike a purchase, an evolution keeps the page open, and the button moves on to the next level
// or reads as done.
void PreviewPanel::OnEquipUpgrade(const EquipUpgradeEvent& event) {
    if (event.equipId != tItemId) return;
    Announce("进化成功");
    RefreshButton();
}

void PreviewPanel::OnClose() {
    // A second close (a weapon bought while closing) would open the weapon panel twice.
    if (std::exchange(isClosing, true)) return;
    // An entry that is still under way would stage its demo after the reset.
    StopAllRoutines();
    // Must come after StopAllRoutines, which would stop the closing routine as well.
    StartRoutine(closeDelay());
}

Routine PreviewPanel::closeDelay() {
    // The window goes first, so the stage is not seen being emptied.
    PreWindow->SetActive(false);
    if (const Ref<PreviewBox> stage = Stage()) stage->Reset();
    if (IsAnimated()) {
        for (const Ref<SimpleTweenAni>& entry : OpenAnis) entry->PlayReverse();
        co_await Seconds(OpenAnis.front()->duration);
    }
    // Has to precede Hide, which destroys the panel whose fields it passes on.
    if (enterFrom != OpenUIFrom::GameLevels) ReturnToOpener();
    Hide();
}

// A device preview matches neither branch, so closing it reopens nothing.
void PreviewPanel::ReturnToOpener() {
    if (pType == 预览武器) DemoWeaponUI::Show(tItemId, enterFrom, 0, gameRunCallback);
    if (pType != 预览宠物) return;
    PetChooseUI::Show(tItemId, enterFrom, 0, gameRunCallback);
    if (const Ref<PetChooseUI> pets = PetChooseUI::instance) {
        // Set before RefreshSkillItem, so that the refresh works from the skill the player had
        // chosen.
        pets->selectSkillIndex = petSkillIndex;
        pets->RefreshSkillItem();
    }
}

}  // namespace lumenar
