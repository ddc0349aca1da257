/*
 * Sells egg draws and shows what they give. Both the lottery page and the result page buy through
 * `BuyDraw`; once the purchase is reported as made, the result panel is opened with the kind of
 * draw and a sequence number. It then runs a routine that fetches the prizes, adds them to the
 * player's items and flies their icons into place. The flag `isAni` holds off closing and drawing
 * again while ten prizes are laid out.
 */
#include "ui/menu/lottery/LotteryPanel.h"

#include "systems/spending/PriceItem.h"
#include "core/items/ItemManager.h"
#include "core/log/VelkoLog.h"
#include "engine/tween/Tweens.h"
#include "platform/sdk/logs/LogSender.h"
#include "systems/common/Holdings.h"
#include "systems/eggs/OpenEggManager.h"
#include "systems/spending/PayTools.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/widgets/ItemPrefab.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/widgets/PanelSteps.h"

namespace lumenar {
namespace {

const Register<EggDrawPage, LotteryPanel, LotteryResultPanel> kRegistered;

constexpr int kSinglePrice = 68, kTenPrice = 69;
constexpr int kPrizesShown = 10;
constexpr float kStartScale = 0.2f;
constexpr float kSingleSettle = 0.3f;

void ShowDraw(LotteryType type, int sequence) {
    LotteryResultPanel::Show(type, OpenEggFrom::NONE, {sequence, -1, 1, false, OpenEggParam::OpenEggReason::NONE});
}

}  // namespace

void EggDrawPage::Describe(Type<EggDrawPage>& type) {
    type.Field("normalPrice", &EggDrawPage::normalPrice)
        .Field("superPrice", &EggDrawPage::superPrice);
}

void EggDrawPage::OnEnabled() {
    IptvPanel::OnEnabled();
    // The same two price ids are used in `BuyDraw`, so the label and the purchase agree.
    normalPrice->Refresh(kSinglePrice);
    superPrice->Refresh(kTenPrice);
}

// `onBought` runs only if the payment reports success; a failed or cancelled one leaves the page
// as it is. Nothing is drawn before that.
void EggDrawPage::BuyDraw(LotteryType type, std::string_view page, CallBack_Void onBought) const {
    if (IsOpening()) return;
    const bool isSingle = type == LotteryType::单抽;
    LogSender::SendPageLog(false, page, isSingle ? "打开普通探险按钮" : "打开神秘探险按钮");
    MusicManager::PlayBtnClick();
    PayTools::BuyItem(ItemID::Egg, isSingle ? kSinglePrice : kTenPrice, isSingle ? 1 : 2, PayPos::十连抽界面, [onBought](bool isBought) {
        if (isBought) onBought();
    });
}

void LotteryPanel::Describe(Type<LotteryPanel>& type) {
    type.Method("OnNormalLottery", &LotteryPanel::OnNormalLottery)
        .Method("OnSuperLottery", &LotteryPanel::OnSuperLottery)
        .Method("OnClose", &LotteryPanel::OnClose);
}

void LotteryPanel::Draw(LotteryType type, int sequence) const {
    // The callback copies the two values and not the panel, so it still works if the panel has
    // gone by the time the payment ends.
    BuyDraw(type, "十连抽页面", [=] { ShowDraw(type, sequence); });
}

void LotteryPanel::OnClose() { UIManager::instance->HidePanel(PanelNames::LotteryPanel); }

void LotteryResultPanel::Describe(Type<LotteryResultPanel>& type) {
    type.Field("rewardContainer", &LotteryResultPanel::rewardContainer)
        .Field("rewardPrefab", &LotteryResultPanel::rewardPrefab)
        .Field("danPos", &LotteryResultPanel::danPos)
        .Field("tenPos", &LotteryResultPanel::tenPos)
        .Field("aniDuration", &LotteryResultPanel::aniDuration)
        .Field("rewardXDis", &LotteryResultPanel::rewardXDis)
        .Field("rewardYDis", &LotteryResultPanel::rewardYDis)
        .Field("oneLineCount", &LotteryResultPanel::oneLineCount)
        .Method("OnNormal", &LotteryResultPanel::OnNormal)
        .Method("OnSuper", &LotteryResultPanel::OnSuper)
        .Method("OnClose", &LotteryResultPanel::OnClose);
}

// The panel is shown first, as all that follows goes through `instance`. The fields are set before
// the routine starts, because it reads `from` and `pamara`.
void LotteryResultPanel::Show(LotteryType type, OpenEggFrom from, OpenEggParam param) {
    UIManager::instance->ShowPanel(PanelNames::LotteryResultPanel, 0);
    instance->lotteryType = type;
    instance->from = from;
    instance->pamara = std::move(param);
    instance->StartRoutine(type == LotteryType::单抽 ? instance->DrawOne() : instance->DrawTen());
}

Routine LotteryResultPanel::DrawOne() {
    MusicManager::PlayDanChou();
    const std::optional<Item> prize = OpenEggManager::Instance().GetSingleItem(static_cast<int>(from));
    if (!prize) co_return;  // an egg table without a single-draw row gives nothing to show
    // Granted before the flight, so the prize is the player's even if the panel goes away during
    // it.
    ItemManager::instance->AddItem(prize->itemId, prize->Count());
    FlyPrize(*prize, danPos);
    co_await Seconds(kSingleSettle);
    isAni = false;
}

Routine LotteryResultPanel::DrawTen() {
    MusicManager::PlayTenChou();
    openInfos = OpenEggManager::Instance().GetOpenEggItem(static_cast<int>(from), pamara.itemId);
    if (!openInfos) co_return;  // no ten-draw row for this sequence: nothing to grant or lay out
    // Set only once there are prizes: the early return above would otherwise leave the panel
    // impossible to close.
    isAni = true;
    Holdings::Grant(openInfos->items);
    // At most ten icons are laid out, though all items were granted above. A shorter row is logged
    // and shown as far as it goes.
    const int count = std::min(kPrizesShown, static_cast<int>(openInfos->items.size()));
    if (count < kPrizesShown) VelkoLog::Error("This ten draw has too few items", openInfos->id);
    for (int i = 0; i < count; ++i) {
        FlyPrize(openInfos->items[i], tenPos + GetTargetPos(i));
        // The wait equals an icon's flight time, so one lands before the next sets off, and ten
        // take ten times `aniDuration`.
        co_await Seconds(aniDuration);
    }
    isAni = false;
}

// The icon starts at a fifth of its size and grows to full size while it moves.
void LotteryResultPanel::FlyPrize(const Item& prize, Vec3 place) {
    const Ref<Node> icon = UI_TransformExtension::AddChild(rewardContainer, rewardPrefab, kStartScale);
    icon->Get<ItemPrefab>()->Init(prize);
    engine::Tweens::MoveLocal(icon, place, aniDuration);
    engine::Tweens::Scale(icon, Vec3::One(), aniDuration);
}

// Fills rows from left to right and downwards. With five to a line, index 7 is column 2 of row 1,
// giving {2 * `rewardXDis`, -`rewardYDis`, 0}. `oneLineCount` must not be 0, as it divides.
Vec3 LotteryResultPanel::GetTargetPos(int index) const {
    return {rewardXDis * static_cast<float>(index % oneLineCount), -rewardYDis * static_cast<float>(index / oneLineCount), 0};
}

void LotteryResultPanel::DrawAgain(LotteryType type, int sequence) {
    if (isAni) return ShowTip("正在探索中，请稍后。");
    // The panel may be gone when the payment ends, hence the check on `self`. It is closed before
    // the new draw is shown: both use the same panel, and closing afterwards would hide the new
    // result.
    BuyDraw(type, "十连抽奖品展示页面", [=, self = Ref(this)] {
        if (self) self->OnClose();
        ShowDraw(type, sequence);
    });
}

void LotteryResultPanel::OnClose() {
    // `DrawTen` clears the flag after its last icon, and from then on the panel can be closed.
    if (isAni) return ShowTip("动画完毕后即可关闭");
    UIManager::instance->HidePanel(PanelNames::LotteryResultPanel, true);
}

}  // namespace lumenar
