/*
 * Drives the stove page, from the button press to the prize, and the shop that sells its chips. A
 * press checks that components and chips suffice, lets the components fly into the stove, and
 * Assemble then checks again, draws, spends and grants in that order. Item changes and the luck
 * gauge both end in RefreshPage, which redraws the counts from the holdings and the preferences.
 * Step feeds the ticker of winners meanwhile. Wherever chips run short, the shop is opened
 * instead.
 */
#include "ui/menu/stove/StovePanel.h"

#include "systems/spending/PriceItem.h"
#include "core/items/ItemManager.h"
#include "core/preferences/PlayerUtils.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Slider.h"
#include "platform/sdk/logs/LogSender.h"
#include "systems/common/Holdings.h"
#include "systems/spending/PayTools.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/menu/stove/ElectricManager.h"
#include "ui/menu/stove/StoveWidgets.h"
#include "ui/menu/widgets/PanelSteps.h"

namespace lumenar {
namespace {

const Register<StovePanel, ElectricBuyUI> kRegistered;

constexpr int kChip = ElectricManager::kChip;
constexpr std::string_view kLuckKey = "UILuckUseChipNum";
constexpr int kFullLuck = 4;
constexpr int kTickerSeconds = 10;
constexpr float kPrizeSize = 100;
constexpr Vec3 kNewestLine{-42, 130, 0}, kLineStep{0, -20, 0};
constexpr auto kChipShop = static_cast<PayPos>(49);

int Luck() { return PlayerUtils::GetInt(kLuckKey); }
// The second pack's price value is the chip's own plus 1. The labels and the purchase both go
// through here, so they can't disagree.
int PackPrice(int pack) { return Holdings::Of(kChip).price + pack; }

}  // namespace

void StovePanel::Describe(Type<StovePanel>& type) {
    type.Field("electrics", &StovePanel::electrics)
        .Field("chipCount", &StovePanel::chipCount)
        .Field("diamondCount", &StovePanel::diamondCount)
        .Field("rewardsAni", &StovePanel::rewardsAni)
        .Field("rewardPanel", &StovePanel::rewardPanel)
        .Field("closeRewardBtn", &StovePanel::closeRewardBtn)
        .Field("rewardIcon", &StovePanel::rewardIcon)
        .Field("countLabel", &StovePanel::countLabel)
        .Field("luckNumText", &StovePanel::luckNumText)
        .Field("luckChipText", &StovePanel::luckChipText)
        .Field("luckSlider", &StovePanel::luckSlider)
        .Field("customRewardInfoPos", &StovePanel::customRewardInfoPos)
        .Field("myRewardInfoPos", &StovePanel::myRewardInfoPos)
        .Field("infoPrefab", &StovePanel::infoPrefab)
        .Field("showIcom", &StovePanel::showIcom)
        .Field("showIconName", &StovePanel::showIconName)
        .Method("OnGetRewardClick", &StovePanel::OnGetRewardClick)
        .Method("AddLuckNum", &StovePanel::AddLuckNum)
        .Method("ShowElectricBuyPanel", &StovePanel::ShowElectricBuyPanel)
        .Method("OnClose", &StovePanel::OnClose)
        .Method("HideRewardPanel", &StovePanel::HideRewardPanel)
        .Method("ShowCloseRewardBtn", &StovePanel::ShowCloseRewardBtn)
        .Method("ShowIconAni", &StovePanel::ShowIconAni)
        .Method("HideInfoObj", &StovePanel::HideInfoObj)
        .Method("AddAllElectric", &StovePanel::AddAllElectric);
}

void StovePanel::OnCreated() { ListenToItems({this, &StovePanel::RefreshPage}); }

void StovePanel::OnEnabled() {
    IptvPanel::OnEnabled();
    RefreshPage();
    // Also takes down a prize left up when the page was last hidden.
    HideRewardPanel();
    UI_TransformExtension::DeleteAllChild(customRewardInfoPos);
    // The lists must be emptied along with the nodes: AddLine counts entries, so dead ones would
    // push the older lines further down.
    customRewardInfos.clear();
    myRewardInfos.clear();
}

void StovePanel::RefreshPage() {
    // The item listener is set up on creation and is not tied to the page being shown, so a call
    // can come while it is hidden. OnEnabled catches up.
    if (!node->IsActive()) return;
    for (const auto& component : electrics) component->Init();
    chipCount->text = engine::ToText(Holdings::Of(kChip).Count());
    diamondCount->text = engine::ToText(Holdings::Of(ItemID::Diamond).Count());
    // Multiplied before the integer division: 3 chips give 300 / 4 = 75, where 3 / 4 would give 0.
    luckNumText->text = fmt::format("{}/100", Luck() * 100 / kFullLuck);
    luckChipText->text = fmt::format("{}/{}", Luck(), kFullLuck);
    luckSlider->SetValue(static_cast<float>(Luck()) / kFullLuck);
}

void StovePanel::Step() {
    // True for a whole second out of every ten, thus for many frames in a row. hasTicked lets only
    // the first of them toss the coin, and a lost toss is not repeated until the next tenth
    // second. On average a line appears about every 20 seconds.
    const bool isDue = static_cast<int>(Time::Now()) % kTickerSeconds == 0;
    if (isDue && !hasTicked && Random::Int(0, 2) == 0) AddCustomInfo();
    hasTicked = isDue;
}

void StovePanel::AddCustomInfo() {
    const int itemId = ElectricManager::instance->GetRandomRewardId();
    // A prize table without weight has no winner to tell of.
    if (itemId != 0) AddLine(customRewardInfoPos, customRewardInfos, fmt::format("恭喜Id{}的玩家获得：", ElectricManager::GetRandomName()), itemId);
}

void StovePanel::AddMyRewardInfo(int itemId) { AddLine(myRewardInfoPos, myRewardInfos, "获得了:", itemId); }

void StovePanel::AddLine(Ref<Node> list, std::vector<Ref<Node>>& lines, const std::string& name, int itemId) {
    const auto line = AddCell<StoveRewardInfo>(list, infoPrefab);
    line->Init(name, itemId);
    lines.push_back(line->node);
    const auto count = static_cast<float>(lines.size());
    // The newest line stays on top and each older one sits a step lower: with three lines the
    // heights are 90, 110 and 130, from oldest to newest. Every line is placed again, since each
    // addition moves all the others.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i]) lines[i]->SetLocalPosition(kNewestLine + kLineStep * (count - 1 - static_cast<float>(i)));
    }
}

void StovePanel::ClearRewardInfo() {
    for (auto* lines : {&customRewardInfos, &myRewardInfos}) {
        for (const Ref<Node>& line : *lines) {
            if (line) line->Destroy();
        }
        lines->clear();
    }
}

void StovePanel::AddLuckNum() {
    // A full gauge takes no chip. Below that, the chip is used first and the gauge rises only if
    // that succeeded.
    if (Luck() >= kFullLuck) return;
    if (!ItemManager::instance->UseItem(kChip, 1)) return ShowElectricBuyPanel();
    SetLuck(Luck() + 1);
}

void StovePanel::SetLuck(int chips) {
    PlayerUtils::Save(kLuckKey, chips);
    // The gauge is a preference, not an item, so the page is refreshed here rather than left to
    // the item listener.
    RefreshPage();
}

void StovePanel::OnGetRewardClick() {
    if (isMakeEle || IsOpening()) return;
    if (ElectricManager::ElectricRewardLackCount() > 0) return ShowElectricBuyPanel();
    isMakeEle = true;
    // Only the first component carries the callback, otherwise Assemble would run once for each of
    // them and spend as often. The flag set above blocks further presses during the flight.
    for (const auto& component : electrics) component->ShowCostAni(component == electrics.front() ? CallBack_Void([this] { Assemble(); }) : nullptr);
}

void StovePanel::Assemble() {
    // Cleared before the early returns below, so that an assembly that stops there leaves the
    // button usable.
    isMakeEle = false;
    // The gauge may have taken a needed chip while the components flew.
    if (ElectricManager::ElectricRewardLackCount() > 0) return ShowElectricBuyPanel();
    // Drawn before anything is spent: a table that gives no prize must not take the components for nothing.
    const std::optional<Item> prize = ElectricManager::instance->GetRewardItem();
    if (!prize) return;

    LogSender::SendPageLog(false, "组装Lumenar蛋页面", "开始组装按钮");
    ItemManager& items = *ItemManager::instance;
    for (int component = ElectricManager::kFirstComponent; component < kChip; ++component) {
        // Takes the component itself, or five chips where there is none. With two components
        // missing, 10 chips go; the check at the top has made sure that they are there.
        if (!items.UseItem(component, 1)) items.UseItem(kChip, ElectricManager::kChipsPerComponent);
    }
    items.AddItem(prize->itemId, prize->Count());
    SetLuck(0);
    ShowPrize(*prize);
}

void StovePanel::ShowPrize(const Item& prize) {
    // The carousel makes way for the prize and stays away until HideRewardPanel.
    for (const auto& drifting : rewardsAni) drifting->GoAway();
    AddMyRewardInfo(prize.itemId);
    rewardPanel->SetActive(true);
    ShowIcon(rewardIcon, prize.spriteName, kPrizeSize);
    countLabel->text = fmt::format("x{}", prize.Count());
}

void StovePanel::HideRewardPanel() {
    // The prize's close button waits for the prize's next entrance, and the carousel sent away for the assembly
    // comes back: nothing else brings it back.
    rewardPanel->SetActive(false);
    closeRewardBtn->SetActive(false);
    for (const auto& drifting : rewardsAni) drifting->ShowAni();
    // If the page was closed while the components flew, their copies were destroyed and Assemble
    // was never called. OnEnabled comes through here, so the flag can't stay set and lock the
    // button.
    isMakeEle = false;
}

void StovePanel::ShowIconAni() {
    if (showIconName.empty()) return;
    // Steps before it shows, so three names appear as second, third, first and so on. The check
    // above also keeps the remainder from dividing by zero.
    showIconIndex = (showIconIndex + 1) % showIconName.size();
    ImageUtil::SetSprite(showIcom, showIconName[showIconIndex]);
}

void StovePanel::ShowElectricBuyPanel() { UIManager::instance->ShowPanel(PanelNames::ElectricBuyPanel, 0); }

void StovePanel::OnClose() {
    UIManager::instance->HidePanel(Name);
    ClearRewardInfo();
    UIManager::instance->ShowPanel(PanelNames::GameLevelsPanel(), 0);
}

void StovePanel::AddAllElectric() {
    for (int itemId = ElectricManager::kFirstComponent; itemId <= kChip; ++itemId) ItemManager::instance->AddItem(itemId, 1);
}

void ElectricBuyUI::Describe(Type<ElectricBuyUI>& type) {
    type.Field("lackText", &ElectricBuyUI::lackText)
        .Field("normalPrice", &ElectricBuyUI::normalPrice)
        .Field("superPrice", &ElectricBuyUI::superPrice)
        .Method("OnBuyNormalClick", &ElectricBuyUI::OnBuyNormalClick)
        .Method("OnBuySuperClick", &ElectricBuyUI::OnBuySuperClick)
        .Method("OnClose", &ElectricBuyUI::OnClose)
        .Method("GoToLvelModel", &ElectricBuyUI::GoToLvelModel);
}

void ElectricBuyUI::OnCreated() {
    instance = this;
    ListenToItems({this, &ElectricBuyUI::RefreshText});
}

void ElectricBuyUI::OnEnabled() {
    IptvPanel::OnEnabled();
    RefreshText();
    normalPrice->Refresh(PackPrice(0));
    superPrice->Refresh(PackPrice(1));
}

void ElectricBuyUI::RefreshText() {
    const int lacking = ElectricManager::ElectricRewardLackCount();
    lackText->text = lacking > 0 ? fmt::format("还缺{}个芯片可补齐元件", lacking) : fmt::format("当前芯片数{}", Holdings::Of(kChip).Count());
}

void ElectricBuyUI::Buy(int pack, int chips) {
    // Opened by an assembly short of chips, the shop would otherwise take the assembly's second press as a purchase.
    if (IsOpening()) return;
    // The purchase may be answered after the shop is gone, so the callback holds a Ref and tests
    // it instead of using a bare this. A failed purchase leaves the shop open.
    PayTools::BuyItem(kChip, PackPrice(pack), chips, kChipShop, [self = Ref(this)](bool isBought) {
        if (isBought && self) self->OnClose();
    });
}

void ElectricBuyUI::OnClose() { UIManager::instance->HidePanel(PanelNames::ElectricBuyPanel); }

}  // namespace lumenar
