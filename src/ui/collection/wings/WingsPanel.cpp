/*
 * Shows the wings of one hero at a time and lets the player page through them, buy them and
 * upgrade them. roleId is the root of the page's state: refreshPage derives the wings id, config
 * and item from it, and the drawing and spending methods read those. Purchases and upgrades don't
 * redraw the page themselves; the item events do, through OnItemCountChange and OnWingsUpgrade.
 * Show has to run ShowPanel first, because OnCreated sets the instance that it then fills.
 */
#include "ui/collection/wings/WingsPanel.h"

#include "core/blackboard/GameDataManager.h"
#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemEvents.h"
#include "core/text/LanguageManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "platform/sdk/logs/LogSender.h"
#include "systems/common/Holdings.h"
#include "systems/equipment/WingsManager.h"
#include "systems/roles/RoleManager.h"
#include "systems/spending/PriceItem.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/heroes/RolesPanel.h"
#include "ui/collection/heroes/UIFightValuePanel.h"
#include "ui/collection/showroom/DemoSceneManager.h"
#include "ui/collection/widgets/PageDots.h"
#include "ui/collection/widgets/Paging.h"
#include "ui/collection/wings/WingsGiftUI.h"
#include "ui/framework/panels/AlertTips.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/panels/UIInputManager.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/run/CommonDefine.h"

namespace lumenar {
namespace {

const Register<WingsPanel> kRegistered;

constexpr float kLockTime = 0.8f;
constexpr PayPos kPosition{61};
constexpr int kGiftOffersADay = 3;

// Serves as the length of both the heroes' and the wings' range, so paging and dots assume one
// pair of wings for each hero.
int RoleCount() { return RoleManager::instance().GetRoleCount(); }

}  // namespace

void WingsPanel::Describe(Type<WingsPanel>& type) {
    type.Field("achieveItem", &WingsPanel::achieveItem)
        .Field("CoinLbl", &WingsPanel::CoinLbl)
        .Field("DiamondLbl", &WingsPanel::DiamondLbl)
        .Field("WingsName", &WingsPanel::WingsName)
        .Field("TargetRoleName", &WingsPanel::TargetRoleName)
        .Field("WingsDesLbl", &WingsPanel::WingsDesLbl)
        .Field("BuyPrice", &WingsPanel::BuyPrice)
        .Field("UpPrice", &WingsPanel::UpPrice)
        .Field("OneKeyPrice", &WingsPanel::OneKeyPrice)
        .Field("BtnBuy", &WingsPanel::BtnBuy)
        .Field("BtnUpgrade", &WingsPanel::BtnUpgrade)
        .Field("UpPart", &WingsPanel::UpPart)
        .Field("MaxPart", &WingsPanel::MaxPart)
        .Field("WingsQuality", &WingsPanel::WingsQuality)
        .Field("BuyInfoPart", &WingsPanel::BuyInfoPart)
        .Field("UpInfoPart", &WingsPanel::UpInfoPart)
        .Field("CurValue", &WingsPanel::CurValue)
        .Field("NextValue", &WingsPanel::NextValue)
        .Field("MaxValue", &WingsPanel::MaxValue)
        .Field("UpBtnLbl", &WingsPanel::UpBtnLbl)
        .Field("UpgradeEffect", &WingsPanel::UpgradeEffect)
        .Field("nodes", &WingsPanel::nodes)
        .Method("OnPreClick", &WingsPanel::OnPreClick)
        .Method("OnNextClick", &WingsPanel::OnNextClick)
        .Method("ClickOver", &WingsPanel::ClickOver)
        .Method("OnClose", &WingsPanel::OnClose)
        .Method("OnBuyClick", &WingsPanel::OnBuyClick)
        .Method("OnUpgradeClick", &WingsPanel::OnUpgradeClick)
        .Method("OneKeyMax", &WingsPanel::OneKeyMax)
        .Method("OnBottonBtnClick", &WingsPanel::OnBottonBtnClick)
        .Method("ShowWingsGift", &WingsPanel::ShowWingsGift)
        .Method("OnRotateBtnDown", &WingsPanel::OnRotateBtnDown)
        .Method("OnRotateBtnUp", &WingsPanel::OnRotateBtnUp);
}

void WingsPanel::Show(int roleId, int depth, int showType) {
    // Kept for OnClose, which goes back to the heroes' page on 0 and to the fight page on other
    // values.
    showPanelType = showType;
    UIManager::instance->ShowPanel(PanelNames::WingsPanel(), depth);
    instance->roleId = roleId;
    instance->initPage();
}

void WingsPanel::Hide() { UIManager::instance->HidePanel(PanelNames::WingsPanel(), false); }

void WingsPanel::OnCreated() {
    instance = this;
    Listen(&GameEventDispatcher::addListener);
}

void WingsPanel::OnDestroyed() { Listen(&GameEventDispatcher::removeListener); }

// Takes the add or the remove function, so both ends of the panel's life go through one list and
// an event added here is also removed.
void WingsPanel::Listen(void (*change)(std::string_view, const OnGameEvent&)) {
    change(UISliderEvent::TAG, {this, &WingsPanel::OnSliderListener});
    change(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG, {this, &WingsPanel::OnItemCountChange});
    change(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG, {this, &WingsPanel::OnWingsUpgrade});
}

bool WingsPanel::OwnsWings() const { return Holdings::Owns(wingsId); }

// Reads wMgr and wingsId, so refreshPage must have run before it is called.
bool WingsPanel::IsAtTop() const { return wMgr->IsWingsMaxLevel(wingsId); }

void WingsPanel::initPage() {
    // The burst's fade starts whenever it is enabled: left on, it would flash again at each opening of the page.
    UpgradeEffect->SetActive(false);
    DemoSceneManager::instance->SetChoiceRole(roleId, true);
    // An opening page is locked as well, so a tap meant for the previous screen neither pages nor
    // closes this one.
    LockPaging();
    refreshCurrency();
    refreshPage();
}

void WingsPanel::Page(bool isNext) {
    MusicManager::PlayBtnClick();
    if (isClick) return;
    // The ends join: with 5 heroes, next from Role1 + 4 gives Role1, and previous from Role1 gives
    // Role1 + 4.
    roleId = PagedId(roleId, ItemID::Role1, RoleCount(), isNext);
    DemoSceneManager::instance->SetChoiceRole(roleId, true);
    refreshPage();
    LockPaging();
}

// While isClick is set, Page and OnClose do no more than play the click sound. The string has to
// match the name under which Describe registers ClickOver.
void WingsPanel::LockPaging() {
    isClick = true;
    CallAfter("ClickOver", kLockTime);
}

void WingsPanel::refreshCurrency() {
    CoinLbl->SetText(engine::ToText(Holdings::Of(ItemID::Coin).Count()));
    DiamondLbl->SetText(engine::ToText(Holdings::Of(ItemID::Diamond).Count()));
}

// The order matters: the config and the item are looked up by the wings id, which comes from
// roleId, and the drawing below reads all of them.
void WingsPanel::refreshPage() {
    wMgr = WingsManager::instance;
    wingsId = WingsManager::GetWingsIdByRole(roleId);
    wCfg = wMgr->GetWingsConfig(wingsId);
    wingsItem = &Holdings::Of(wingsId);
    refreshWingsInfo();
    RefreshNodels();
}

void WingsPanel::RefreshNodels() { ShowPageDots(nodes, WingsManager::WingsStartId(), RoleCount(), wingsId, DotSize::Native); }

void WingsPanel::refreshWingsInfo() {
    // Clears what the previous hero's wings had switched on, so that wings without a config show
    // neither an information part nor a button.
    for (const Ref<Node>& part : {BuyInfoPart, UpInfoPart, BtnBuy, BtnUpgrade}) part->SetActive(false);
    if (!wCfg) return;
    refreshCommonPart();
    // Three states follow: not owned shows the buying part, owned below the top level the upgrade
    // part, and owned at the top the final value.
    if (!OwnsWings()) return refreshBuyAttr();
    const bool isAtTop = IsAtTop();
    UpInfoPart->SetActive(true);
    MaxPart->SetActive(isAtTop);
    for (const Ref<Node>& part : {UpPart, BtnUpgrade, UpPrice->node}) part->SetActive(!isAtTop);
    isAtTop ? refreshMaxAttr() : refreshUpgradeAttr();
}

void WingsPanel::refreshCommonPart() {
    WingsName->SetText(wingsItem->name);
    TargetRoleName->SetText(Holdings::Of(wCfg->targetRoleId).name);
    WingsDesLbl->SetText(wingsItem->description);
    ImageUtil::SetSprite(WingsQuality, wCfg->QualityImg);
}

void WingsPanel::refreshBuyAttr() {
    BuyInfoPart->SetActive(true);
    BtnBuy->SetActive(true);
    BuyPrice->Refresh(wCfg->payConfigId);
    // Kept for OnBuyClick, which checks the condition again before it spends.
    achieveBuy = AchieveItem::GetAchieveBuyData(wCfg->payConfigId);
    if (!achieveItem) return;
    // The condition box hides itself for wings without a condition; the next ones may have one.
    achieveItem->node->SetActive(true);
    achieveItem->ShowAchieveData(wCfg->payConfigId, "", 1);
}

void WingsPanel::refreshMaxAttr() {
    MaxValue->SetText(engine::ToText(wCfg->GetLevelValue(WingsManager::WingsMaxLevel())));
    UpBtnLbl->SetText("已满级");
}

// Reached just below the top level, so level + 1 still has a value. At level 2 it shows the values
// of levels 2 and 3, and the price stored for level 2.
void WingsPanel::refreshUpgradeAttr() {
    const int level = wingsItem->Level();
    UpPrice->Refresh(wCfg->GetLevelUpgradePrice(level));
    OneKeyPrice->Refresh(wCfg->OneKeyPriceId);
    CurValue->SetText(engine::ToText(wCfg->GetLevelValue(level)));
    NextValue->SetText(engine::ToText(wCfg->GetLevelValue(level + 1)));
    UpBtnLbl->SetText("升 级");
}

void WingsPanel::showRoleUpEffect() {
    // Switching it off first makes the next line a real enabling, which restarts the fade even if
    // the last burst is still on.
    UpgradeEffect->SetActive(false);
    UpgradeEffect->SetActive(true);
}

void WingsPanel::OnClose() {
    MusicManager::PlayBtnClick();
    // A close during the lock is dropped, so the page can't go away while the switch to another
    // hero is still settling.
    if (isClick) return;
    Hide();
    if (showPanelType == 0) return RolesPanel::Show(roleId, true);
    // That page values and sells for the hero who will run, whoever was paged to here.
    const int current = GameDataManager::getCurrentRoleId();
    DemoSceneManager::instance->SetChoiceRole(current, false);
    UIFightValuePanel::Show(current, false);
}

void WingsPanel::OnBuyClick() {
    if (!wCfg) return;
    // A template without a condition box skips this check, and the purchase goes straight to the
    // payment.
    if (achieveItem && !AchieveItem::IsCanBuy(achieveBuy))
        return UIManager::instance->showAlertTip(achieveItem->ShowConditionContent(achieveBuy));
    LogSender::SendPageLog(false, "翅膀界面", "解锁翅膀", fmt::format("翅膀ID{}", wingsId));
    PayTools::UnLockItem(wingsId, wCfg->payConfigId, 1, kPosition, {});
}

void WingsPanel::OnUpgradeClick() {
    if (!wCfg) return;
    if (IsAtTop()) return UIManagerExtension::showMyTips(UIManager::instance, "已满级");
    const int level = wingsItem->Level();
    // Pays the price of the present level to reach the next: from level 2, the price for 2 and a
    // target of 3.
    PayTools::UpgradeItem(wingsId, wCfg->GetLevelUpgradePrice(level), level + 1, kPosition, {});
}

void WingsPanel::OneKeyMax() {
    // The spend would take the price again and leave the level where it is.
    if (!wCfg || !OwnsWings() || IsAtTop()) return;
    // One price covers the whole climb to the top, whatever the present level.
    PayTools::UpgradeMaxItem(wingsId, wCfg->OneKeyPriceId, WingsManager::WingsMaxLevel(), kPosition, {});
}

void WingsPanel::OnBottonBtnClick() {
    // One button serves both cases: it buys wings that are missing, takes owned ones to the top
    // level, and does nothing at the top.
    if (!IsAtTop()) OwnsWings() ? OneKeyMax() : OnBuyClick();
}

void WingsPanel::ShowWingsGift() {
    if (!DataController::IsIos()) return;
    // Counted before the test, so openings 1 to 3 can make the offer and the fourth can't. An
    // opening counts even if the wings are already owned.
    CommonDefine::CurrentOpenWingGiftUICount.Increment();
    if (CommonDefine::CurrentOpenWingGiftUICount.Get() <= kGiftOffersADay && !Holdings::Owns(WingsGiftUI::kWings))
        WingsGiftUI::Show();
}

void WingsPanel::OnRotateBtnDown(bool isRight) {
    if (DemoSceneManager::instance->canRotateModel()) DemoSceneManager::instance->rotateAlways(isRight);
}

// Clears the flag without asking canRotateModel, so a turn that has begun can be stopped even if
// turning is no longer allowed.
void WingsPanel::OnRotateBtnUp() { DemoSceneManager::instance->isRotateAlways = false; }

void WingsPanel::OnSliderListener(const UISliderEvent& event) {
    // A swipe is announced to all listeners, so a page lying under another panel has to ignore it.
    if (UIManager::instance->GetTopPanel() == node) Page(event.isRight);
}

void WingsPanel::OnItemCountChange(const ItemCountChangeEvent& event) {
    // The listeners last from OnCreated to OnDestroyed, so events also reach a hidden page. It can
    // skip them, since Show reads everything afresh.
    if (!IsActiveAndEnabled()) return;
    const Item& item = Holdings::Of(event.itemId);
    if (item.itemId == ItemID::Diamond || item.itemId == ItemID::Coin) refreshCurrency();
    if (item.tag != "wings") return;
    UIManager::instance->showAlertTip(LanguageManager::GetString("恭喜你获得") + item.name);
    // Newly owned wings turn the buying part into the upgrade part, and their dot may change too.
    refreshPage();
}

void WingsPanel::OnWingsUpgrade(const ItemUpgradeEvent& event) {
    // Upgrades of other items come with the same event; the burst and the message are for the
    // wings on show.
    if (!IsActiveAndEnabled() || event.itemId != wingsId) return;
    UIManagerExtension::showMyTips(UIManager::instance, "升级成功");
    DemoSceneManager::instance->ShowRoleUpgrade(roleId);
    showRoleUpEffect();
    refreshPage();
}

}  // namespace lumenar
