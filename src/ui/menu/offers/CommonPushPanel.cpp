/*
 * Shows one offer to buy or upgrade a hero, weapon, pet or device, and carries out the purchase.
 * Init fetches the offer for the current level; ShowPushItemUI then fills the preview stage, the
 * voice line, the price and the caption. A press is dispatched by the offer's type and uses the
 * item and price ids remembered by that drawing. Results come back as game events, which redraw
 * the offer or take its button away. The preview stage is shared with other panels, so a flag
 * records whether this one has put something on it.
 */
#include "ui/menu/offers/CommonPushPanel.h"

#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemManager.h"
#include "core/log/VelkoLog.h"
#include "core/text/LanguageManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "platform/sdk/logs/LogSender.h"
#include "systems/equipment/DeviceManager.h"
#include "systems/equipment/EquipManagerV2.h"
#include "systems/levels/ModelLevelInterface.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/pets/PetEvents.h"
#include "systems/pets/PetManager.h"
#include "systems/roles/RoleManager.h"
#include "systems/spending/ButtonText.h"
#include "systems/spending/PriceItem.h"
#include "ui/bridge/DataController.h"
#include "ui/collection/showroom/DemoSceneManager.h"
#include "ui/collection/showroom/PreviewBox.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

using enum PushMessageType;

const Register<CommonPushPanel> kRegistered;

// Used for any push position other than 0.
constexpr auto kAfterRunPos = static_cast<PayPos>(39);
constexpr int kTopLevel = RoleManager::GetRoleMaxLevel();

PetManager& Pets() { return *PetManager::SharedPetManager(); }
// Null while there is no showroom manager, so callers have to test it.
Ref<PreviewBox> Stage() { return DemoSceneManager::instance ? DemoSceneManager::instance->PrevBox : nullptr; }
void Tip(const std::string& text) { UIManager::instance->showAlertTip(text); }

/// The heroes, the weapons, the pets or the devices.
struct Family {
    // The end is exclusive: with a first id of 100 and a count of 5, the family holds 100 to 104.
    bool Holds(int itemId) const { return itemId >= firstId && itemId < firstId + count(); }

    PushMessageType buying, upgrading;
    int firstId;
    // A function rather than a number, because the table is built at compile time while the
    // managers know their counts at run time.
    int (*count)();
    void (PreviewBox::*stage)(int);
    const char* voices;
    // A pointer to a member, since the delays belong to the panel and are set on it.
    std::vector<float> CommonPushPanel::*voiceDelays;
};
// A new kind of item needs a row here and its cases in GetPriceID, Caption and OnPushBuyClick;
// preview and voice then follow from the row.
constexpr std::array<Family, 4> kFamilies{{
    {buyRole, upgradeRole, ItemID::Role1, [] { return RoleManager::instance().GetRoleCount(); }, &PreviewBox::ShowRole,
     "选人音效组", &CommonPushPanel::roleWaitTime},
    {buyWeapon, upgradeWeapon, EquipManagerV2::EquipStartId(), [] { return EquipManagerV2::instance->GetEquipCount(); },
     &PreviewBox::ShowWeapon, "武器音效组", &CommonPushPanel::weaponWaitTime},
    {buyPet, upgradePet, ItemID::Pet1, [] { return Pets().GetPetCount(); }, &PreviewBox::ShowPet, "宠物技能音效组",
     &CommonPushPanel::petWaitTime},
    {buyEquipment, upgradeEquipment, DeviceManager::DeviceStartId(),
     [] { return DeviceManager::instance->DeviceCount(); }, &PreviewBox::ShowDevice, "Glimrod技能音效组",
     &CommonPushPanel::glimrodWaitTime},
}};

// Finds the family by the offer's type, whereas checkModel finds it by item id. Null means an
// offer of some other type, which gets no preview, voice or new caption.
const Family* FamilyOf(PushMessageType type) {
    const auto found = std::ranges::find_if(
        kFamilies, [type](const Family& family) { return family.buying == type || family.upgrading == type; });
    return found == kFamilies.end() ? nullptr : &*found;
}

/// A field or getter of a row that may be missing.
template <class Row, class Member>
int PriceOf(const std::shared_ptr<Row>& row, Member member) {
    // std::invoke accepts a data member as well as a getter, so plain price fields and
    // GetOneKeyEvoPrice can share this helper.
    return row ? std::invoke(member, *row) : kNoPriceId;
}

}  // namespace

void CommonPushPanel::Describe(Type<CommonPushPanel>& type) {
    type.Field("pushModel", &CommonPushPanel::pushModel)
        .Field("pushPrce", &CommonPushPanel::pushPrce)
        .Field("buyButton", &CommonPushPanel::buyButton)
        .Field("btnText", &CommonPushPanel::btnText)
        .Field("PushDesText", &CommonPushPanel::PushDesText)
        .Field("nowQuality", &CommonPushPanel::nowQuality)
        .Field("nextQuality", &CommonPushPanel::nextQuality)
        .Field("upgradeRoleTip", &CommonPushPanel::upgradeRoleTip)
        .Field("weaponQuality", &CommonPushPanel::weaponQuality)
        .Field("upgradeEquipText", &CommonPushPanel::upgradeEquipText)
        .Field("pushObj", &CommonPushPanel::pushObj)
        .Field("emptyObj", &CommonPushPanel::emptyObj)
        .Field("prevWindow", &CommonPushPanel::prevWindow)
        .Field("itemIcon", &CommonPushPanel::itemIcon)
        .Field("glimrodWaitTime", &CommonPushPanel::glimrodWaitTime)
        .Field("petWaitTime", &CommonPushPanel::petWaitTime)
        .Field("weaponWaitTime", &CommonPushPanel::weaponWaitTime)
        .Field("roleWaitTime", &CommonPushPanel::roleWaitTime)
        .Field("nameBg", &CommonPushPanel::nameBg)
        .Field("nameMessage", &CommonPushPanel::nameMessage)
        .Method("OnPushBuyClick", &CommonPushPanel::OnPushBuyClick);
}

void CommonPushPanel::OnCreated() { Listen(&GameEventDispatcher::addListener); }

void CommonPushPanel::OnDestroyed() { Listen(&GameEventDispatcher::removeListener); }

// The caller passes either the adding or the removing function, so both go through the same list
// and no listener is left behind when the panel is destroyed.
void CommonPushPanel::Listen(void (*change)(std::string_view, const OnGameEvent&)) {
    change(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG, {this, &CommonPushPanel::OnItemUpgradeEvent});
    change(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG, {this, &CommonPushPanel::OnItemUnlockEvent});
    change(PetUpgradeChangeEvent::Evt_Tag, {this, &CommonPushPanel::PetUpgradeCountChangeEvent});
    change(EquipUpgradeEvent::Evt_Tag, {this, &CommonPushPanel::OnEquipUpCountChange});
}

// Looked up anew at each call, so name and level are current; pushItemId must have been set
// before.
const Item& CommonPushPanel::pushItem() const { return ItemManager::instance->GetItem(pushItemId); }

void CommonPushPanel::Init(int pushPos) {
    _pushPos = pushPos;
    // Empty when nothing is offered here. pushItemId then keeps its former value, which is why the
    // press and the event handlers test pushMessage as well.
    pushMessage =
        ModelLevelUIController::ModelLevelImpl->GetPushMessage(ModelLevelManager::instance()->CurLevelID(), pushPos);
    mPagePos = pushPos == 0 ? PayPos::关前推送界面 : kAfterRunPos;
    pushObj->SetActive(pushMessage.has_value());
    emptyObj->SetActive(!pushMessage);
    // Without an offer, the piece that an earlier one left on the stage still has to go.
    pushMessage ? ShowPushItemUI() : ClearStage();
}

// Needs a pushMessage. It also runs again after an evolution, so it first removes what the last
// drawing left.
void CommonPushPanel::ShowPushItemUI() {
    pushItemId = pushMessage->itemIdOrDegree;
    if (pushModel) pushModel->Destroy();
    // Has to come before checkModel, which fills the stage and sets the flag that this call
    // clears.
    ClearStage();
    if (const Family* const family = FamilyOf(pushMessage->pushType)) {
        prevWindow->SetActive(true);
        checkModel();
        const std::vector<float>& delays = this->*family->voiceDelays;
        // The place within the family picks both the delay and the voice: with delays of 0.5, 1
        // and 1.5, the item two after firstId waits 1.5 seconds and plays index 2.
        const int index = pushItemId - family->firstId;
        // An id past the end of the delays the panel was given has no voice, rather than reading past the list.
        if (index >= 0 && index < std::ssize(delays)) StartRoutine(PlayVoice(family->voices, index, delays[index]));
    }
    RefreshPrice();
    RefreshBtnAndLabel();
}

void CommonPushPanel::checkModel() {
    const auto family = std::ranges::find_if(kFamilies, [this](const Family& each) { return each.Holds(pushItemId); });
    // An id outside the four ranges is logged and changes neither icon nor stage; price and
    // caption are still drawn afterwards.
    if (family == kFamilies.end()) return VelkoLog::Error("没有[pushItemId = ", pushItemId, "]对应的模型!");
    ImageUtil::SetSprite(itemIcon, pushItem().spriteName);
    if (const Ref<PreviewBox> stage = Stage()) {
        std::invoke(family->stage, *stage, pushItemId);
        // Set just when a piece was really put on the stage, so ClearStage does not wipe something
        // that another panel shows there.
        holdsStage = true;
    }
}

// The preview stage is the showroom's own: what the offer put on it goes when the offer does, or the next panel that
// uses the stage would open on the offered piece.
void CommonPushPanel::ClearStage() {
    // The flag is cleared even if the stage has gone in the meantime, and a second call does
    // nothing.
    if (std::exchange(holdsStage, false) && Stage()) Stage()->Reset();
}

Routine CommonPushPanel::PlayVoice(const char* key, int index, float delay) {
    co_await Seconds(delay);
    MusicManager::PlayOneShotUI(key, false, index);
}

// Buying offers use the price of the item itself, upgrades the one-key price. A missing row yields
// kNoPriceId, while an offer of some other type yields 0. Needs a pushMessage.
int CommonPushPanel::GetPriceID() const {
    switch (pushMessage->pushType) {
        case buyRole:
            return PriceOf(RoleManager::instance().getRoleAttr(pushItemId), &RoleAttr::unlockPayConfigId);
        case upgradeRole:
            return PriceOf(RoleManager::instance().getRoleAttr(pushItemId), &RoleAttr::oneKeyUpgradePrice);
        case buyEquipment:
            return PriceOf(DeviceManager::instance->GetDeviceConfig(pushItemId), &DeviceConfig::payConfigId);
        case upgradeEquipment:
            return PriceOf(DeviceManager::instance->GetDeviceConfig(pushItemId), &DeviceConfig::OneKeyPriceID);
        case buyWeapon:
            return PriceOf(EquipManagerV2::instance->GetEquipConfig(pushItemId), &EquipConfigV2::payConfigId);
        case upgradeWeapon:
            // The button evolves with one key, so the price shown is the one-key price that it spends, not the price
            // of a single evolution step.
            return PriceOf(EquipManagerV2::instance->GetEquipAttribute(pushItemId), &EvolvingItem::GetOneKeyEvoPrice);
        case buyPet:
            return PriceOf(Pets().GetPetConfig(pushItemId), &PetConfig::payConfigId);
        case upgradePet:
            return PriceOf(Pets().GetPetAttribute(pushItemId), &EvolvingItem::GetOneKeyEvoPrice);
        default:
            return 0;
    }
}

void CommonPushPanel::RefreshPrice() {
    pushPrce->node->SetActive(true);
    // Remembered because OnPushBuyClick passes this same id on to the payment, which keeps the
    // price shown and the price charged together.
    pushPricericeId = GetPriceID();
    // A negative id stops here, before any price is looked up; 0 goes on to the lookup.
    if (pushPricericeId < 0) return VelkoLog::Log("没有找到对应价格");
    pushPrce->Refresh(PayTools::GetPrice(pushPricericeId));
}

void CommonPushPanel::RefreshBtnAndLabel() {
    // In these modes the offer is just displayed: the name parts move to x = 0 and the buy button
    // stays hidden.
    const bool isForShowOnly = DataController::instance->IsOperator() || DataController::instance->UseValidateUI(false);
    if (isForShowOnly) {
        UI_TransformExtension::setLocalX(nameBg, 0);
        UI_TransformExtension::setLocalX(nameMessage, 0);
    }
    upgradeRoleTip->SetActive(false);
    upgradeEquipText->node->SetActive(false);
    weaponQuality->SetActive(false);
    PushDesText->text = pushItem().name;

    // Set before the caption is worked out, because an item that cannot grow hides the button
    // again below.
    buyButton->SetActive(!isForShowOnly);
    // An offer of no family (a VIP offer) keeps the caption it has.
    if (!FamilyOf(pushMessage->pushType)) return;
    const std::optional<std::string> caption = Caption();
    // No caption means that nothing is left to upgrade, so there is nothing to press.
    if (!caption) return buyButton->SetActive(false);
    btnText->text = LanguageManager::GetString(*caption);
    if (pushMessage->pushType == upgradeWeapon) {
        nowQuality->SetSprite("");
        nextQuality->SetSprite("");
    }
}

// Empty for an upgrade that has reached its limit, and a text otherwise. Needs a pushMessage.
std::optional<std::string> CommonPushPanel::Caption() const {
    const auto when = [](bool canGrow, const std::string& key) { return canGrow ? std::optional(key) : std::nullopt; };
    switch (pushMessage->pushType) {
        case upgradeRole:
            return when(pushItem().Level() < kTopLevel, ButtonText::OneKeyUpgradeRole);
        case upgradeEquipment:
            return when(!DeviceManager::instance->IsDeviceMaxLevel(pushItemId), ButtonText::OneKeyUpgradeEquipMent);
        case upgradeWeapon:
            return when(EquipManagerV2::instance->IsEquipEvolvable(pushItemId), ButtonText::OneKeyUpgradeWeapon);
        case upgradePet: {
            const auto pet = Pets().GetPetAttribute(pushItemId);
            // A pet without an attribute row counts as unable to grow. With a highest evolution
            // level of 5, level 4 still gets the caption and level 5 does not.
            return when(pet && pet->m_EvoLevel < pet->GetMaxEvoLevel(), ButtonText::OneKeyUpgradePet);
        }
        default:  // the four ways to buy
            return ButtonText::buyButtonText;
    }
}

void CommonPushPanel::OnPushBuyClick() {
    if (!pushMessage) return;  // a press before any offer has nothing to buy
    const PushMessageType type = pushMessage->pushType;
    LogSender::SendPageLog(false, "推送界面", fmt::format("{}_{}_{}", _pushPos, engine::EnumName(type), pushItemId));
    MusicManager::PlayBtnClick();

    // Has to run before the evolution itself, because the target is computed from the level that
    // the piece has at that moment.
    const auto recordEvolution = [this](PayReason reason, const EvolvingItem& piece) {
        LogSender::SaveIntentPayInfo(reason, pushItemId, pushItem().Level(), piece.GetEvoTargetLevel(piece.m_EvoLevel),
                                     mPagePos);
    };
    switch (type) {
        case buyRole:
            return PayTools::BuyItem(pushItemId, pushPricericeId, 1, mPagePos, OnBuyRoleResult);
        case buyEquipment:
        case buyWeapon:
        case buyPet:
            // No callback is passed; the panel's own answer to a gained item is in
            // OnItemUnlockEvent.
            return PayTools::BuyItem(pushItemId, pushPricericeId, 1, mPagePos, {});
        case upgradeRole:
            return UpgradeToTop(UpgradeMaxResult);
        case upgradeEquipment:
            return UpgradeToTop(nullptr);
        case upgradeWeapon:
            // The row can be missing, in which case the press does nothing beyond the log entry
            // and the click sound.
            if (const auto weapon = EquipManagerV2::instance->GetEquipAttribute(pushItemId)) {
                recordEvolution(PayReason::Upgrade_Weapon, *weapon);
                weapon->OneKeyUpgradeEquip(mPagePos);
            }
            return;
        case upgradePet:
            if (const auto pet = Pets().GetPetAttribute(pushItemId)) {
                recordEvolution(PayReason::Upgrade_Role, *pet);
                pet->OneKeyUpgradePet(mPagePos);
            }
            return;
        default:
            return;
    }
}

// Used for heroes and devices, which jump straight to kTopLevel in one payment. An item already
// there gets a tip and no payment is started. The callback may be null, as it is for devices.
void CommonPushPanel::UpgradeToTop(void (*callback)(bool)) {
    if (pushItem().Level() >= kTopLevel) return Tip(LanguageManager::GetString("已满级"));
    LogSender::SaveIntentPayInfo(PayReason::Upgrade_Role, pushItemId, kTopLevel, -1, mPagePos);
    PayTools::UpgradeMaxLevel(pushItemId, kTopLevel, pushPricericeId, mPagePos, callback);
}

// The listeners stay registered while the panel is hidden, and the events tell of any item, so
// each handler asks this before it acts.
bool CommonPushPanel::IsAbout(int itemId) const { return IsActiveAndEnabled() && pushMessage && itemId == pushItemId; }

void CommonPushPanel::OnItemUpgradeEvent(const ItemUpgradeEvent& event) {
    if (!IsAbout(event.itemId)) return;
    const Item& item = pushItem();
    const bool isHero = item.tag == "role";
    // Of the items that arrive here just heroes and devices are answered; weapons and pets have
    // handlers of their own below.
    if (!isHero && item.tag != "device") return;
    Tip(item.name + LanguageManager::GetString(isHero ? "变得更强大了" : "已满级"));
    // Below the top level the button stays, so that the rest can still be bought.
    if (item.Level() < kTopLevel) return;
    buyButton->SetActive(false);
    (isHero ? upgradeRoleTip : Ref<Node>(upgradeEquipText->node))->SetActive(false);
}

void CommonPushPanel::OnItemUnlockEvent(const ItemCountChangeEvent& event) {
    if (!IsAbout(event.itemId)) return;
    // Comes before the currency test, so an offer of diamonds or coins loses its button too,
    // though without a tip.
    buyButton->SetActive(false);
    if (pushItemId == ItemID::Diamond || pushItemId == ItemID::Coin) return;
    Tip(LanguageManager::GetString("恭喜你获得") + pushItem().name);
}

void CommonPushPanel::PetUpgradeCountChangeEvent(const PetUpgradeChangeEvent& event) {
    if (IsAbout(event.petId)) OnEvolved(Pets().IsPetEvolvable(pushItemId));
}

void CommonPushPanel::OnEquipUpCountChange(const EquipUpgradeEvent& event) {
    if (IsAbout(event.equipId)) OnEvolved(EquipManagerV2::instance->IsEquipEvolvable(pushItemId));
}

void CommonPushPanel::OnEvolved(bool canEvolveFurther) {
    Tip(pushItem().name + LanguageManager::GetString("已进化"));
    // While another step is possible the whole offer is drawn again, since the price and caption
    // can differ for the new level; this also replays the voice.
    canEvolveFurther ? ShowPushItemUI() : buyButton->SetActive(false);
}

}  // namespace lumenar
