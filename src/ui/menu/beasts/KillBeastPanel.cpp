/*
 * Runs the beast hunt page: a swipe, a button press or a test press becomes one point of damage,
 * and combo, death, chest and countdown follow from it. Show checks that the beast has a row,
 * opens the panel and calls initPage, which rebuilds the page from the KillBeastManager; Step then
 * runs the timers and reads touches frame by frame. The killing hit leads through blinking and
 * fading to the chest, its reward and ChestOpenCallback, which starts the countdown; when that
 * ends, refreshPage brings the next beast. Health, beast index, reward flag and recover time are
 * kept in the manager, the short timers and locks on the page.
 */
#include "ui/menu/beasts/KillBeastPanel.h"

#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemEvents.h"
#include "core/log/VelkoLog.h"
#include "core/text/LanguageManager.h"
#include "engine/base/DateTime.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Slider.h"
#include "systems/beasts/KillBeastManager.h"
#include "systems/common/Holdings.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/beasts/BeastRewardPanel.h"
#include "ui/menu/beasts/BeastWidgets.h"
#include "ui/menu/widgets/PanelSteps.h"

namespace lumenar {
namespace {

using engine::DateTime, engine::Tweens;

const Register<KillBeastPanel> kRegistered;

// The order matters: the value is passed as a number to pick the sound, so Swing is 0, Hit 1 and
// Coin 2.
enum class BeastSound { Swing, Hit, Coin };

constexpr int kDropsPerHit = 2;
constexpr int kGreatCombo = 10, kPerfectCombo = 30;
constexpr int kLargestCount = 999'999;
// RollCoins adds kFarRoll per frame while the counter is more than kFarGap behind, else kNearRoll.
constexpr int kFarGap = 20, kFarRoll = 39, kNearRoll = 9;
constexpr float kChestOpenTime = 1;
constexpr int kRewardDepth = 300;

void Play(BeastSound sound) { MusicManager::PlayOneShotUI("巨兽狩猎音效", false, static_cast<int>(sound)); }

// Negative when start lies in the future, for example after the clock was set back. The clamp
// comes before the cast because converting a double outside the int range is undefined; an int
// holds about 24 days of milliseconds, and longer spans stay at the limit.
int MillisecondsSince(DateTime start) {
    constexpr double kLimit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp((DateTime::Now() - start).TotalMilliseconds(), -kLimit, kLimit));
}

/// Runs a timer down by this frame.
bool RunsOut(float& timer) { return (timer -= Time::Delta()) <= 0; }

// Place 0 is the ones digit: for 1234 and place 2, two divisions leave 12 and the result is 2.
// Counts above kLargestCount show as six nines.
int DigitOf(int count, std::size_t place) {
    count = std::min(count, kLargestCount);
    for (; place > 0; --place) count /= 10;
    return count % 10;
}

void ShowAnimated(Ref<Node> widget) {
    widget->SetActive(true);
    widget->Get<SimpleTweenAni>()->PlayForward();
}

}  // namespace

// Members are registered under their exact names, odd spellings included, so renaming one means
// changing its string and whatever refers to that string.
void KillBeastPanel::Describe(Type<KillBeastPanel>& type) {
    type.Field("isTest", &KillBeastPanel::isTest)
        .Field("attackInterval", &KillBeastPanel::attackInterval)
        .Field("TouchLeft", &KillBeastPanel::TouchLeft)
        .Field("TouchRight", &KillBeastPanel::TouchRight)
        .Field("TouchUp", &KillBeastPanel::TouchUp)
        .Field("TouchBottom", &KillBeastPanel::TouchBottom)
        .Field("TextChangeTime", &KillBeastPanel::TextChangeTime)
        .Field("WordChangeTime", &KillBeastPanel::WordChangeTime)
        .Field("ShakePos", &KillBeastPanel::ShakePos)
        .Field("ShakeTime", &KillBeastPanel::ShakeTime)
        .Field("BeastDiePos", &KillBeastPanel::BeastDiePos)
        .Field("BeastDieTime", &KillBeastPanel::BeastDieTime)
        .Field("BlinkCount", &KillBeastPanel::BlinkCount)
        .Field("BlinkInterval", &KillBeastPanel::BlinkInterval)
        .Field("lastBinkInterval", &KillBeastPanel::lastBinkInterval)
        .Field("GreatTipsShowTime", &KillBeastPanel::GreatTipsShowTime)
        .Field("ComboTime", &KillBeastPanel::ComboTime)
        .Field("HammerBackTime", &KillBeastPanel::HammerBackTime)
        .Field("screenXScale", &KillBeastPanel::screenXScale)
        .Field("screenYScale", &KillBeastPanel::screenYScale)
        .Field("chestClostIcon", &KillBeastPanel::chestClostIcon)
        .Field("chestOpenIcon", &KillBeastPanel::chestOpenIcon)
        .Field("HealthSlider", &KillBeastPanel::HealthSlider)
        .Field("HealthLabel", &KillBeastPanel::HealthLabel)
        .Field("BeastName", &KillBeastPanel::BeastName)
        .Field("BeastTextLbl", &KillBeastPanel::BeastTextLbl)
        .Field("MidTimeLab", &KillBeastPanel::MidTimeLab)
        .Field("ComboCountLab", &KillBeastPanel::ComboCountLab)
        .Field("BIcon", &KillBeastPanel::BIcon)
        .Field("BeastQuality", &KillBeastPanel::BeastQuality)
        .Field("ChestObj", &KillBeastPanel::ChestObj)
        .Field("BeastGameObj", &KillBeastPanel::BeastGameObj)
        .Field("QuestionLab", &KillBeastPanel::QuestionLab)
        .Field("ChestEffect", &KillBeastPanel::ChestEffect)
        .Field("RightPart", &KillBeastPanel::RightPart)
        .Field("TopText", &KillBeastPanel::TopText)
        .Field("MidText", &KillBeastPanel::MidText)
        .Field("TsCurveTextBox", &KillBeastPanel::TsCurveTextBox)
        .Field("TsCurveTextBoxAtFirst", &KillBeastPanel::TsCurveTextBoxAtFirst)
        .Field("TpCurveBeastIcon", &KillBeastPanel::TpCurveBeastIcon)
        .Field("ComboTipsTsCurve", &KillBeastPanel::ComboTipsTsCurve)
        .Field("BeastText", &KillBeastPanel::BeastText)
        .Field("RedBtnAni", &KillBeastPanel::RedBtnAni)
        .Field("GreatTips", &KillBeastPanel::GreatTips)
        .Field("PerfectTips", &KillBeastPanel::PerfectTips)
        .Field("Star_Bomb", &KillBeastPanel::Star_Bomb)
        .Field("ComboTips", &KillBeastPanel::ComboTips)
        .Field("RotateAnis", &KillBeastPanel::RotateAnis)
        .Field("HammerIdle", &KillBeastPanel::HammerIdle)
        .Field("HammerAttack", &KillBeastPanel::HammerAttack)
        .Field("HammerEffectObj", &KillBeastPanel::HammerEffectObj)
        .Field("CoinTipsContainer", &KillBeastPanel::CoinTipsContainer)
        .Field("BeastRewardsContainer", &KillBeastPanel::BeastRewardsContainer)
        .Field("coinTipPrefab", &KillBeastPanel::coinTipPrefab)
        .Field("dropPrefab", &KillBeastPanel::dropPrefab)
        .Method("OnClose", &KillBeastPanel::OnClose)
        .Method("OnRedBtnClick", &KillBeastPanel::OnRedBtnClick)
        .Method("chestMoveToCenter", &KillBeastPanel::chestMoveToCenter)
        .Method("OnTipsAniEnd", &KillBeastPanel::OnTipsAniEnd)
        .Method("onHammerRotateEnd", &KillBeastPanel::onHammerRotateEnd)
        .Method("ChangeRereshTime", &KillBeastPanel::ChangeRereshTime)
        .Method("OnClickChest", &KillBeastPanel::OnClickChest);
}

void KillBeastPanel::Show(int depth) {
    KillBeastManager& beasts = *KillBeastManager::instance;
    // A newer table may have fewer beasts than the one that the save's index was counted in: the hunt goes round to
    // the first beast, as stepping past the last one does, and keeps its wounds (and a chest that waits).
    if (!beasts.GetBeastConfig() && beasts.CurBeastIndex() != 0) {
        VelkoLog::Error("The current beast has no row; the hunt starts again from the first");
        beasts.SetCurBeastIndex(0);
        // Wounds carry over within the first beast's range: 80 left becomes 50 if it has 50 at
        // most, and 0 stays 0, which keeps a waiting chest waiting.
        if (const auto first = beasts.GetBeastConfig())
            beasts.SetCurBeastHealth(std::clamp(beasts.CurBeastHealth(), 0, first->BeastHealth));
    }
    // A beast index without a row would leave the page nothing to show.
    if (!beasts.GetBeastConfig()) return VelkoLog::Error("The current beast has no row");
    // The row is checked before this, so a failed check leaves no empty page open. The instance is
    // used after it, since OnCreated is what sets it.
    UIManager::instance->ShowPanel(PanelNames::KillBeastPanel(), depth);
    instance->initPage();
}

void KillBeastPanel::Hide() { UIManager::instance->HidePanel(PanelNames::KillBeastPanel()); }

void KillBeastPanel::OnClose() {
    // Set from the killing hit until the reward is taken; closing in between would cut off the
    // death and chest sequence.
    if (chestIsOpening) return;
    StopAllRoutines();
    // The coins that the hits threw are the player's: closing collects them, so that they are saved with their hits
    // and not left on a page that the game may destroy before it is opened again.
    for (const Ref<ThrowItem>& coin : BeastRewardsContainer->GetAllInChildren<ThrowItem>()) coin->Collect();
    Hide();
}

void KillBeastPanel::OnStarted() { ListenToItems({this, &KillBeastPanel::onItemCountChange}); }

// Takes back the listener that OnStarted added; without this, a coin change would still be sent to
// a destroyed page.
void KillBeastPanel::Destroy() {
    GameEventDispatcher::removeListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG, {this, &KillBeastPanel::onItemCountChange});
}

bool KillBeastPanel::IsAlive() const { return beastMgr->CurBeastHealth() >= 1; }

void KillBeastPanel::initPage() {
    beastMgr = KillBeastManager::instance;
    // Must come before initRefreshTime, which measures the elapsed time against it.
    CYCLE_TIME = beastMgr->GetRefreshCycleTime();
    BeastGameObj->SetActive(true);
    initRefreshTime();
    // Read after initRefreshTime, which may have written a new recover time.
    beginTime = beastMgr->LastRecoverTime();
    tempTextTime = TextChangeTime;
    if (!BeastText.empty()) BeastTextLbl->text = BeastText.front();
    // ChestOpenCallback rewinds the first two of these by position, so their order on the node
    // matters.
    chestOpenAnis = ChestObj->node->GetAll<SimpleTweenAni>();
    TsCurveTextBoxAtFirst->PlayForward();
    StartRoutine(SayFirstWords());
    ResetCombo();
    ComboTips->SetActive(false);
    initBeastAttr();
    if (beastMgr->IsFirstEnterBeastToday()) beastMgr->SetLastEnterBeastGame(DateTime::Now());
    // Swipes count only once the beast hunt's tutorial is over, and the hint on this page is the only tutorial the
    // game has for it: without this the swipes would never hit.
    beastMgr->SetBeastTutorialEnd(true);
    chestIsOpening = false;
}

Routine KillBeastPanel::SayFirstWords() {
    co_await Seconds(WordChangeTime);
    ShowRandomLine();
}

// Catches up on time that passed while the page was closed. If the cycle is over and the reward
// was taken, the next beast comes at once; if the cycle is over but the reward is not taken,
// nothing changes and the beast or its chest waits. The count flag set here is provisional, as
// initBeastAttr sets it again from the beast's state.
void KillBeastPanel::initRefreshTime() {
    const int elapsed = MillisecondsSince(beastMgr->LastRecoverTime());
    if (elapsed <= CYCLE_TIME) {
        beastMgr->SetStartRefreshTimeCount(true);
        beastMgr->SetLastRecoverTime(DateTime::Now().AddMilliseconds(-elapsed));
    } else if (beastMgr->HasGotCurReward()) {
        refreshPage();
        beastMgr->SetLastRecoverTime(DateTime::Now());
        beastMgr->SetStartRefreshTimeCount(false);
    }
}

// Puts the page into one of three states from the manager's data: a living beast to hit, a dead
// one whose chest waits, or a dead one whose reward is taken and whose successor is counted down
// to. Both initPage and refreshPage end up here, so each branch has to set every part that another
// branch may have changed.
void KillBeastPanel::initBeastAttr() {
    if (const auto row = beastMgr->GetBeastConfig()) beastCfg = row;
    InitCoinsNum(Holdings::Of(ItemID::Coin).Count());
    // Making both equal keeps Step from rolling the counter for coins that were already there.
    lastCoinNum = curCoinNum = Holdings::Of(ItemID::Coin).Count();

    if (!IsAlive()) {
        showTextFlag = false;
        for (const Ref<Node>& part : {TsCurveTextBox->node, RightPart, HammerIdle, HammerAttack}) part->SetActive(false);
        RedBtnAni->SetEnabled(false);
        TpCurveBeastIcon->StopAni();
        clickDisable = true;
        if (beastMgr->HasGotCurReward()) {
            ShowNextSilhouette();
            TopText->SetActive(false);
            beastMgr->SetStartRefreshTimeCount(true);
        } else {
            // A picture without a sprite paints a plain quad here: the pending chest's beast is hidden by its colour.
            BIcon->color = Color{0, 0, 0, 0};
            QuestionLab->SetActive(false);
            MidText->SetActive(false);
            // The chest sits below TopText, so this shows it, and its tweens replay until
            // OnChestOpen pays.
            TopText->SetActive(true);
            beastMgr->SetStartRefreshTimeCount(false);
        }
    } else {
        showTextFlag = true;
        TsCurveTextBox->node->SetActive(true);
        RightPart->SetActive(true);
        ImageUtil::SetSprite(BIcon, beastCfg->BeastIcon);
        BIcon->color = Color::White();
        BeastName->text = beastCfg->BeastName;
        const std::string& quality = beastCfg->BeastQuality;
        const bool hasQuality = quality == "B" || quality == "A" || quality == "S";
        // Without a sprite the picture would paint a plain quad, so an unknown grade shows no picture at all.
        BeastQuality->SetEnabled(hasQuality);
        if (hasQuality) ImageUtil::SetSprite(BeastQuality, "jl_" + quality);
        RedBtnAni->SetEnabled(true);
        for (const Ref<Node>& part : {QuestionLab, TopText, MidText}) part->SetActive(false);
        HammerIdle->SetActive(true);
        HammerAttack->SetActive(false);
        isHammerAttack = false;
        tempHammerTime = HammerBackTime;
        clickDisable = false;
        beastMgr->SetStartRefreshTimeCount(false);
        TpCurveBeastIcon->PlayForward();
    }
    // The page's own flag is copied after the branches, because each of them decides whether the
    // countdown runs.
    timeFlag = beastMgr->StartRefreshTimeCount();
    refreshBeast();
}

void KillBeastPanel::ShowNextSilhouette() {
    if (const auto next = beastMgr->GetNextBeastConfig()) ImageUtil::SetSprite(BIcon, next->BeastIcon);
    // Black with full alpha turns the next beast's picture into a silhouette, and also undoes the
    // alpha of 0 that the death fade or a pending chest left.
    BIcon->color = {0, 0, 0, 1};
    QuestionLab->SetActive(true);
    MidText->SetActive(true);
}

void KillBeastPanel::ShowHealth() {
    const int health = beastMgr->CurBeastHealth();
    HealthLabel->text = fmt::format("{}/{}", health, beastCfg->BeastHealth);
    // The lower bound of 1 keeps a row with zero health from causing a division by zero.
    HealthSlider->SetValue(static_cast<float>(health) / static_cast<float>(std::max(beastCfg->BeastHealth, 1)));
}

// For a living beast this updates just the health display. For a dead one it also hides the attack
// controls and shows the chest, unless the reward is already taken.
void KillBeastPanel::refreshBeast() {
    ShowHealth();
    if (beastMgr->CurBeastHealth() > 0) return;
    RightPart->SetActive(false);
    RedBtnAni->SetEnabled(false);
    TopText->SetActive(!beastMgr->HasGotCurReward());
}

// Steps to the next beast, going round to index 0 when the following index has no row. Health is
// filled before initBeastAttr runs, since that picks its branch by IsAlive and would otherwise set
// the page up for a dead beast.
void KillBeastPanel::refreshPage() {
    beastMgr->SetCurBeastIndex(beastMgr->CurBeastIndex() + 1);
    beastMgr->SetHasGotCurReward(false);
    if (const auto row = beastMgr->GetBeastConfig()) {
        beastCfg = row;
    } else {
        VelkoLog::Error("The next beast has no row");
        beastMgr->SetCurBeastIndex(0);
        // The first row has to exist, as its health is read next.
        beastCfg = beastMgr->GetBeastConfig();
    }
    beastMgr->SetCurBeastHealth(beastCfg->BeastHealth);
    ResetCombo();
    initBeastAttr();
}

void KillBeastPanel::Step() {
    // No row is loaded until initPage has run, and the steps below need both the row and the
    // manager.
    if (!beastCfg) return;
    if (showTextFlag && RunsOut(tempTextTime)) showBeastText();
    if (timeFlag) timeCount();
    ReadTouch();
    if (isComboing && RunsOut(tempComboTime)) {
        ResetCombo();
        ComboTips->SetActive(false);
        // SwingHammer puts up the hurt picture; it stays through the combo and is changed back
        // when the combo lapses.
        ImageUtil::SetSprite(BIcon, beastCfg->BeastIcon);
    }
    if (isHammerAttack && RunsOut(tempHammerTime)) {
        // After a kill the hammer stays hidden, so just the flag is cleared.
        if (IsAlive()) {
            HammerAttack->SetActive(false);
            HammerIdle->SetActive(true);
        }
        isHammerAttack = false;
    }
    // Rolls upward only; a lower count is taken over when initBeastAttr reads the holdings again.
    if (lastCoinNum < curCoinNum) RollCoins();
    if (isTest && engine::Input::PointerWentDown()) appearKniefLight();
}

// Turns the time since beginTime into the remaining time and brings the next beast when it reaches
// zero. If the clock jumped back or the cycle was overrun, beginTime starts anew; an overrun still
// gives a negative remainder here and so ends the countdown in this same call.
void KillBeastPanel::timeCount() {
    const int past = MillisecondsSince(beginTime);
    if (past < 0 || past > CYCLE_TIME) beginTime = DateTime::Now();
    remainTime = CYCLE_TIME - past;
    if (remainTime <= 0) {
        beastMgr->SetLastRecoverTime(DateTime::Now());
        beastMgr->SetStartRefreshTimeCount(false);
        timeFlag = false;
        refreshPage();
    }
    // Whole units are cut, not rounded: 5,025,000 ms gives 1 hour, 83 % 60 = 23 minutes and 5025 %
    // 60 = 45 seconds, shown as 01:23:45.
    MidTimeLab->text = fmt::format("{:02}:{:02}:{:02}", remainTime / 3'600'000, remainTime / 60'000 % 60, remainTime / 1000 % 60);
}

// With a cycle of 60,000 ms, beginTime moves to 58 seconds ago. The manager's recover time is left
// alone, so reopening the page before the end brings back the real countdown.
void KillBeastPanel::ChangeRereshTime() { beginTime = DateTime::Now().AddMilliseconds(2000 - CYCLE_TIME); }

// Follows the first finger only. The start must lie on the beast and outside the lock after a hit;
// the end point and the length are not checked, so a plain tap hits too, when the finger lifts.
void KillBeastPanel::ReadTouch() {
    if (engine::Input::TouchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began && !movingFlag && !stayFlag) {
        lastPos = touch.position;
        movingFlag = checkTouchPos(lastPos);
    } else if (touch.phase == engine::TouchPhase::Ended && movingFlag) {
        nowPos = touch.position;
        movingFlag = false;
        appearKniefLight();
    }
}

// Converts to reference units with x measured from the screen's middle and y shifted down by 640.
// At scale 1 and the default limits, heights from 360 to 1000 are accepted. isTest skips the
// rectangle but not the tutorial check.
bool KillBeastPanel::checkTouchPos(Vec2 screenPoint) const {
    using engine::Screen;
    if (!beastMgr->BeastTutorialEnd()) return false;
    const Vec2 point((screenPoint.x - Screen::Size().x * 0.5f) * screenXScale, screenPoint.y * screenYScale - 640);
    return isTest || (point.x >= TouchLeft && point.x <= TouchRight && point.y >= TouchBottom && point.y <= TouchUp);
}

int KillBeastPanel::judgeFinger() const {
    const Vec2 way = nowPos - lastPos;
    // A way of (3, 4) or (-3, -4) gives -1, and (3, -4) gives 1. A level swipe has y = 0 and gives
    // 1.
    return (way.x < 0 ? way.y < 0 : way.y > 0) ? -1 : 1;
}

void KillBeastPanel::OnRedBtnClick() {
    if (clickDisable) return;
    Play(BeastSound::Swing);
    appearKniefLight();
    // Released by the delayed call in attackBeast, together with the swipe lock.
    clickDisable = true;
}

// Swipe, button and test press all come through here. The check keeps a dead beast from being hit
// again, which would restart its death. The speech goes first, so that a killing hit can hide the
// box afterwards.
void KillBeastPanel::appearKniefLight() {
    if (!IsAlive()) return;
    showBeastText();
    attackBeast(1);
}

// Health is written first because IsAlive reads it below to choose between the hammer swing and
// the death. It stops at 0, and the killing hit still counts for the combo.
void KillBeastPanel::attackBeast(int damage) {
    beastMgr->SetCurBeastHealth(std::max(beastMgr->CurBeastHealth() - damage, 0));
    Play(BeastSound::Hit);
    Shake(ShakeTime, ShakePos);
    stayFlag = true;
    // A delayed call rather than a routine, so that closing the page inside the lock cannot leave the swipes locked
    // for good.
    CallAfter(attackInterval, [this] { stayFlag = clickDisable = false; });
    ShowHealth();
    IsAlive() ? SwingHammer() : showBeastDie();
    CountCombo();
}

void KillBeastPanel::Shake(float seconds, Vec3 strength) {
    // The running shake is ended first, so that two do not move the same node at once; quick hits
    // and the death shake would otherwise overlap.
    shake.Kill(true);
    shake = Tweens::Shake(BeastGameObj, seconds, strength);
}

// Runs for hits that the beast survives, so the killing hit throws no drops. Another hit during
// the swing restarts the hammer's timer.
void KillBeastPanel::SwingHammer() {
    for (int i = 0; i < kDropsPerHit; ++i) AddCell<BeastDropItem>(BeastRewardsContainer, dropPrefab)->Show();
    ImageUtil::SetSprite(BIcon, beastCfg->BeastHurtIcon);
    HammerIdle->SetActive(false);
    ShowAnimated(HammerAttack);
    tempHammerTime = HammerBackTime;
    isHammerAttack = true;
}

void KillBeastPanel::onHammerRotateEnd() {
    // Switching off and on restarts an effect that is still active from the previous hit.
    HammerEffectObj->SetActive(false);
    HammerEffectObj->SetActive(true);
}

void KillBeastPanel::CountCombo() {
    isComboing = true;
    tempComboTime = ComboTime;
    // The first hit is no follow-up and shows nothing. The 11th hit has 10 follow-ups and brings
    // GreatTips; the 31st has 30, which both limits divide, and PerfectTips wins.
    const int followUps = comboCount++;
    if (followUps == 0) return;
    ComboTips->SetActive(true);
    ComboCountLab->text = engine::ToText(followUps);
    ComboTipsTsCurve->PlayForward();
    if (followUps % kGreatCombo == 0) ShowAnimated(followUps % kPerfectCombo == 0 ? PerfectTips : GreatTips);
}

void KillBeastPanel::ResetCombo() {
    comboCount = 0;
    isComboing = false;
    tempComboTime = ComboTime;
}

void KillBeastPanel::OnTipsAniEnd() {
    Star_Bomb->SetActive(true);
    // Also when the page closes meanwhile, or the praise would still stand on it at the next opening.
    CallAfter(GreatTipsShowTime, [this] {
        for (const Ref<Node>& praise : {GreatTips, PerfectTips, Star_Bomb}) praise->SetActive(false);
    });
}

void KillBeastPanel::showBeastText() {
    // Restarted by hits as well as by the timer, so the next line comes TextChangeTime after the
    // latest one.
    tempTextTime = TextChangeTime;
    TsCurveTextBox->PlayForward();
    ShowRandomLine();
}

void KillBeastPanel::ShowRandomLine() {
    if (!BeastText.empty()) BeastTextLbl->text = BeastText[Random::Int(0, static_cast<int>(BeastText.size()))];
}

// Blinks first, then fades, then hands over to OnBeastDisappear. With the defaults the delay is
// 0.2 * 3 * 2 = 1.2 seconds, exactly the three blinks of Blink, and the fade takes 2 more. The
// delay counts with BlinkInterval alone, so a longer lastBinkInterval would run into the fade.
void KillBeastPanel::showBeastDie() {
    for (const Ref<Node>& part : {HammerIdle, HammerAttack, HammerEffectObj, TsCurveTextBox->node}) part->SetActive(false);
    showTextFlag = false;
    TpCurveBeastIcon->StopAni();
    TpCurveBeastIcon->SetEnabled(false);
    Shake(BeastDieTime, BeastDiePos);
    Tweens::Alpha(BIcon->node, 0, BeastDieTime).SetDelay(BlinkInterval * static_cast<float>(BlinkCount) * 2).OnComplete([this] { OnBeastDisappear(); });
    StartRoutine(Blink());
    chestIsOpening = true;
}

Routine KillBeastPanel::Blink() {
    for (tempBlinkCount = BlinkCount; tempBlinkCount > 0; --tempBlinkCount) {
        const float halfBlink = tempBlinkCount == 1 ? lastBinkInterval : BlinkInterval;
        co_await Seconds(halfBlink);
        BeastGameObj->SetActive(false);
        co_await Seconds(halfBlink);
        BeastGameObj->SetActive(true);
    }
}

// refreshBeast comes first because it activates TopText and the chest below it, whose tweens are
// then played.
void KillBeastPanel::OnBeastDisappear() {
    refreshBeast();
    TpCurveBeastIcon->StopAni();
    for (const auto& tween : chestOpenAnis) tween->PlayForward();
}

void KillBeastPanel::chestMoveToCenter() {
    ImageUtil::SetSprite(ChestObj, chestOpenIcon);
    CallAfter(kChestOpenTime, [this] { OnChestOpen(); });
}

void KillBeastPanel::OnChestOpen() {
    // The chest's tweens replay whenever the chest becomes active, also once its reward is taken: only a pending
    // chest pays, or the kill reward would be paid again.
    if (!TopText->IsActive()) return;
    // Hidden before the reward panel opens, so a second call stops at the check above. The
    // manager's flag is set only once the reward is taken; if the game ends before that, the chest
    // waits again at the next opening.
    TopText->SetActive(false);
    const auto onTaken = [self = Ref(this)](bool) {
        if (self) self->ChestOpenCallback();
    };
    BeastRewardPanel::Show(beastCfg->GetBeastRewards(), true, LanguageManager::GetString("击杀奖励"), LanguageManager::GetString("领取"),
                           static_cast<int>(BeastRewardItemBg::预设), onTaken, kRewardDepth);
}

// Closes the hunt for this beast and starts the wait for the next. The cycle index is raised
// before the cycle time is read, so that the new wait uses the new index, and beginTime is stored
// as the recover time, so that page and manager count from the same moment.
void KillBeastPanel::ChestOpenCallback() {
    ShowNextSilhouette();
    ChestEffect->SetActive(false);
    for (std::size_t i = 0; i < std::min<std::size_t>(chestOpenAnis.size(), 2); ++i) chestOpenAnis[i]->GoToStart();
    ImageUtil::SetSprite(ChestObj, chestClostIcon);
    InitCoinsNum(Holdings::Of(ItemID::Coin).Count());
    beginTime = DateTime::Now();
    beastMgr->SetLastRecoverTime(beginTime);
    beastMgr->SetCycleTimeIndex(beastMgr->CycleTimeIndex() + 1);
    CYCLE_TIME = beastMgr->GetRefreshCycleTime();
    beastMgr->SetStartRefreshTimeCount(true);
    beastMgr->SetHasGotCurReward(true);
    timeFlag = true;
    chestIsOpening = false;
}

// Reuses a tip that is available and adds one only when none is, so the list grows to the largest
// number shown at once.
void KillBeastPanel::ShowCoinNumTips(int num, Vec3 fromPos) {
    const auto free = std::ranges::find_if(coinTipsLit, [](const auto& tip) { return tip->Available; });
    const Ref<BeastCoinTips> tip = free != coinTipsLit.end() ? *free : coinTipsLit.emplace_back(AddCell<BeastCoinTips>(CoinTipsContainer, coinTipPrefab));
    tip->FromPos = fromPos;
    tip->Show(num);
}

void KillBeastPanel::InitCoinsNum(int coins) {
    for (std::size_t i = 0; i < RotateAnis.size(); ++i) RotateAnis[i]->MoveToNum(DigitOf(coins, i));
}

void KillBeastPanel::RollCoins() {
    Play(BeastSound::Coin);
    // From 100 to 150 the gap of 50 gives 139, then 9 more gives 148, and the cap ends at 150.
    lastCoinNum = std::min(lastCoinNum + (curCoinNum - lastCoinNum > kFarGap ? kFarRoll : kNearRoll), curCoinNum);
    for (std::size_t i = 0; i < RotateAnis.size(); ++i) RotateAnis[i]->targetNum = DigitOf(lastCoinNum, i);
}

void KillBeastPanel::onItemCountChange(const ItemCountChangeEvent& event) {
    // Sets the target and leaves the rolling to Step. The manager is null until the page is first
    // set up, and once the reward is taken, changes wait for the next beast's initBeastAttr.
    if (event.itemId == ItemID::Coin && beastMgr && !beastMgr->HasGotCurReward()) curCoinNum = Holdings::Of(ItemID::Coin).Count();
}

}  // namespace lumenar
