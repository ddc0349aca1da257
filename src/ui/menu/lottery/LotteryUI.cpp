/*
 * Runs a prize wheel paid for with tickets, and the dialog that sells them. A press on start
 * spends a ticket and draws the prize at once; the turning that follows does not alter the result.
 * Step speeds the needle up and slows it down frame by frame, then hands over to Adjust, which
 * brings it to the drawn slice, pays through IOSGetAward and frees the wheel. startRot marks
 * Step's part, isAdjust the routine's, and isRotating spans both.
 */
#include "ui/menu/lottery/LotteryUI.h"

#include "core/items/ItemManager.h"
#include "core/log/VelkoLog.h"
#include "engine/app/Platform.h"
#include "engine/ui/Label.h"
#include "platform/sdk/logs/LogSender.h"
#include "systems/common/Holdings.h"
#include "systems/spending/PayConfigManager.h"
#include "systems/spending/PayTools.h"
#include "ui/bridge/DataController.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/videos/IosFreeVideoManager.h"
#include "ui/menu/widgets/PanelSteps.h"

namespace lumenar {
namespace {

const Register<LotteryUI, IosBuyLotteryTicketUI> kRegistered;

constexpr const char* kWheelPanel = "LotteryUI_IOS";
constexpr const char* kTicketPanel = "IosBuyLotteryTicketUI";
constexpr const char* kTicketPage = "购买抽奖劵提示框界面";
constexpr const char* kTicketTip = "恭喜获得：抽奖劵x1";
constexpr int kTicketVideo = -6;

/// How many members a prize id stands for: it becomes one of them, from itself on.
int FamilySize(int itemId) {
    switch (itemId) {
        case ItemID::Pet1: return 6;
        case 300:
        case 500:
        case 850: return 7;
        default: return 0;
    }
}

constexpr int kConsolationCoins = 1000, kConsolationDiamonds = 20;
// Degrees to a prize: 360 over the 12 entries of iosAwards, so a change in their number needs a
// new slice here.
constexpr float kSlice = 30;
// Speeds are in degrees a frame, not a second; kSpeedUpTime is compared with rotTime, the summed
// Time::Delta().
constexpr float kTopSpeed = 25, kAdjustSpeed = 5, kSpeedUpTime = 0.5f;
constexpr float kQuarterTurn = 1.5707964f;

bool IsEditor() { return engine::Platform::IsEditor(); }

}  // namespace

void LotteryUI::Describe(Type<LotteryUI>& type) {
    type.Field("objNeedle", &LotteryUI::objNeedle)
        .Field("iosButtons", &LotteryUI::iosButtons)
        .Field("probabilityPanel", &LotteryUI::probabilityPanel)
        .Field("textLotteryTicket", &LotteryUI::textLotteryTicket)
        .Method("OnClickStartBtn", &LotteryUI::OnClickStartBtn)
        .Method("OnClickBuyLotteryTicket", &LotteryUI::OnClickBuyLotteryTicket)
        .Method("OnClickShowProbabilityPanel", &LotteryUI::OnClickShowProbabilityPanel)
        .Method("OnClickHideProbabilityPanel", &LotteryUI::OnClickHideProbabilityPanel)
        .Method("OnClose", &LotteryUI::OnClose)
        .Method("EndRotate", &LotteryUI::EndRotate);
}

void LotteryUI::Show() { ShowOnTop(kWheelPanel); }

void LotteryUI::OnCreated() { ListenToItems({this, &LotteryUI::ShowTickets}); }

void LotteryUI::OnEnabled() {
    IptvPanel::OnEnabled();
    startRot = false;
    ShowTickets();
}

void LotteryUI::ShowTickets() { textLotteryTicket->text = engine::ToText(Holdings::Of(kTicket).Count()); }

// Adds up the chances until the sum passes the roll. A roll of 30 gets past 5 and 25 and stops at
// 35, which gives prize 3, "31_1".
int LotteryUI::AwardForRoll(int roll) const {
    float sum = 0;
    for (int i = 0; i < std::ssize(iosProbabilities); ++i) {
        sum += iosProbabilities[i];
        if (sum > static_cast<float>(roll)) return i + 1;
    }
    return std::ssize(iosProbabilities);
}

void LotteryUI::OnClickStartBtn() {
    if (isRotating || IsOpening()) return;
    // Opened before the ticket is taken and held until Adjust has paid, so that ticket and prize
    // fall into one group. Without a ticket it is closed again at once.
    spinning.emplace();
    if (!ItemManager::instance->UseItem(kTicket, 1)) {
        spinning.reset();
        return IosBuyLotteryTicketUI::Show();
    }
    MusicManager::PlayBtnClick();
    isRotating = true;
    if (startRot || isAdjust) return spinning.reset();
    LogSender::SendPageLog(false, "幸运大转盘界面", "开始按钮");
    LogSender::SaveIntentPayInfo(PayReason::Buy, ItemID::Coin, -1, -1, PayPos::商店界面);
    targetAward = AwardForRoll(Random::Int(0, 100));
    rotTime = 0;
    startRot = true;
}

void LotteryUI::Step() {
    if (!startRot) return;
    rotTime += Time::Delta();
    if (rotTime > kSpeedUpTime) {
        // Peaks at rotTime 1 and drops below 5 shortly after 3.7. The cap at a quarter turn holds
        // the cosine at about zero; after a long frame it could otherwise go negative and turn the
        // needle back.
        speed = kTopSpeed * std::cos(std::min(0.5f * rotTime - 0.5f, kQuarterTurn));
    } else {
        speed = kTopSpeed * std::sin(rotTime);
    }
    // The first frames are slow too, about 2.5 at rotTime 0.1, so without the time test the spin
    // would end as it began. EndRotate clears startRot, which leaves the needle to Adjust from the
    // next frame on.
    if (rotTime > kSpeedUpTime && speed < kAdjustSpeed) {
        EndRotate();
        StartRoutine(Adjust());
    }
    TurnNeedle(speed);
}

void LotteryUI::TurnNeedle(float degrees) { objNeedle->Rotate(Vec3::Forward(), -degrees); }

Routine LotteryUI::Adjust() {
    isAdjust = true;
    // The middle of the drawn slice, as a negative angle because the prizes run clockwise: prize 3
    // covers 60 to 90 degrees, so its target is 15 - 90 = -75.
    const float target = kSlice / 2 - kSlice * static_cast<float>(targetAward);
    // Whole turns drop out: at z = 300 and a target of -75 the difference of 375 leaves 15 degrees
    // to go.
    const auto wayLeft = [&] { return std::fmod(std::abs(objNeedle->LocalEuler().z - target), 360.f); };
    while (wayLeft() > 1) {
        // A fifth of the way left, held between 1 and 5 degrees: 15 left gives a step of 3. The
        // loop runs with more than 1 degree left, so a step is shorter than the way and cannot
        // overshoot into another full turn.
        TurnNeedle(Clamp(wayLeft() / 5, 1.f, kAdjustSpeed));
        co_await NextFrame();
    }
    isRotating = false;
    IOSGetAward(targetAward - 1);
    spinning.reset();
    SetIOSButtonEnable(true);
    isAdjust = false;
}

void LotteryUI::IOSGetAward(int index) const {
    const std::vector<std::string> parts = engine::Split(iosAwards.at(index), '_');
    int itemId = engine::ParseInt(parts.at(0)).value_or(0);
    // "2_5000" reads as 5000 of item 2; a missing or unreadable count becomes 0.
    int count = parts.size() > 1 ? engine::ParseInt(parts[1]).value_or(0) : 0;
    if (const int members = FamilySize(itemId); members > 0) {
        itemId += Random::Int(0, members);
        // An owned member is replaced by 1000 coins, added here, and 20 diamonds, which the shared
        // lines below add and announce.
        if (Holdings::Owns(itemId)) {
            ItemManager::instance->AddItem(ItemID::Coin, kConsolationCoins);
            ShowTip("您已拥有该物品");
            ShowTip(fmt::format("自动转为:{}x{}", Holdings::Of(ItemID::Coin).name, kConsolationCoins));
            itemId = ItemID::Diamond;
            count = kConsolationDiamonds;
        }
    }
    ItemManager::instance->AddItem(itemId, count);
    ShowTip(fmt::format("恭喜获得:{}x{}", Holdings::Of(itemId).name, count));
}

void LotteryUI::SetIOSButtonEnable(bool enable) {
    for (const Ref<Component>& button : iosButtons) button->SetEnabled(enable);
}

void LotteryUI::OnClickBuyLotteryTicket() { IosBuyLotteryTicketUI::Show(); }

void LotteryUI::OnClickShowProbabilityPanel() {
    MusicManager::PlayBtnClick();
    probabilityPanel->SetActive(true);
}

void LotteryUI::OnClickHideProbabilityPanel() {
    MusicManager::PlayBtnClick();
    probabilityPanel->SetActive(false);
}

void LotteryUI::OnClose() {
    MusicManager::PlayBtnClick();
    // Refuses while Step or Adjust turns the needle, so the wheel stays on screen until the prize
    // is paid.
    if (startRot || isAdjust) return;
    UIManager::instance->HidePanel(kWheelPanel, true);
    OnClickHideProbabilityPanel();
}

void IosBuyLotteryTicketUI::Describe(Type<IosBuyLotteryTicketUI>& type) {
    type.Field("textDescribe", &IosBuyLotteryTicketUI::textDescribe)
        .Field("m_PayConfigID", &IosBuyLotteryTicketUI::m_PayConfigID)
        .Method("OnClickBuyBtn", &IosBuyLotteryTicketUI::OnClickBuyBtn)
        .Method("OnClickIosVideoBtn", &IosBuyLotteryTicketUI::OnClickIosVideoBtn)
        .Method("OnClose", &IosBuyLotteryTicketUI::OnClose);
}

void IosBuyLotteryTicketUI::Show() {
    ShowOnTop(kTicketPanel);
    UIManager::instance->GetPanel(kTicketPanel)->Get<IosBuyLotteryTicketUI>()->Refresh();
}

void IosBuyLotteryTicketUI::Refresh() {
    const auto price = PayConfigManager::getPayConfig(m_PayConfigID);
    if (!price) return VelkoLog::Error("找不到计费点");
    textDescribe->text = "是否花费";
    // A coin price wins over a diamond price. With neither, the text stays at its opening words.
    if (price->priceInCoin >= 1) {
        textDescribe->text += fmt::format("{}金币购买1抽奖劵", price->priceInCoin);
    } else if (price->priceInDiamond >= 1) {
        textDescribe->text += fmt::format("{}钻石购买1抽奖券", price->priceInDiamond);
    } else {
        VelkoLog::Error("wrong");
    }
}

void IosBuyLotteryTicketUI::OnClickBuyBtn() {
    // Opened by a spin without a ticket, the dialog would otherwise take the spin's second press as a purchase.
    if (IsOpening()) return;
    LogSender::SendPageLog(false, kTicketPage, "购买按钮");
    PayTools::BuyItem(LotteryUI::kTicket, m_PayConfigID, 1, PayPos::大转盘界面, [](bool isBought) {
        if (isBought) ShowTip(kTicketTip);
    });
}

void IosBuyLotteryTicketUI::OnClickIosVideoBtn() {
    LogSender::SendPageLog(false, kTicketPage, "视频按钮");
    if (IsEditor()) {
        ItemManager::instance->AddItem(LotteryUI::kTicket, 1);
        ShowTip(kTicketTip);
    } else if (DataController::IsIos()) {
        // The video may outlast the dialog, so the reference is tested before closing; the tip is
        // shown either way. Unlike the editor branch, the callback adds no ticket itself: item and
        // count are handed to PlayVideo.
        IosFreeVideoManager::PlayVideo(kTicketVideo, LotteryUI::kTicket, 1, [self = Ref(this)](bool isWatched) {
            if (!isWatched) return;
            ShowTip(kTicketTip);
            if (self) self->OnClose();
        });
    }
}

void IosBuyLotteryTicketUI::OnClose() { UIManager::instance->HidePanel(kTicketPanel, true); }

}  // namespace lumenar
