/*
 * Settles a finished level and lays out its result page. Show puts the panel up, pays the coins
 * and stores the level manager's verdict in overMessage; the star count in it then decides between
 * win and loss, and with that the texts, the stamp and the offer. RefreshPage may run again on the
 * same verdict when the VIP item's count changes, so the payments stay outside it. OnClose and
 * OnPlayOn both end in OnMenu, which takes the run's panels down before the loading screen takes
 * over.
 */
#include "ui/run/panels/GameResultUI.h"

#include "core/blackboard/GameDataManager.h"
#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemManager.h"
#include "core/log/VelkoLog.h"
#include "core/text/LanguageManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "platform/sdk/logs/LogSender.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/vip/VipManager.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/showroom/UIAnimatorControl.h"
#include "ui/collection/vip/VipShowPanel.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/offers/CommonPushPanel.h"
#include "ui/run/CommonDefine.h"
#include "ui/run/RunPanelTools.h"
#include "ui/run/offers/UIPushManager.h"
#include "ui/run/panels/LoadGameSceneUI.h"

namespace lumenar {
namespace {

const Register<GameResultUI, ShowRewardItem> kRegistered;

constexpr const char* kPage = "游戏结算界面";
constexpr std::string_view kStarRoutine = "ShowStarAni";
constexpr float kStarInterval = 0.7f;
constexpr float kCountTime = 1.2f;
constexpr int kLastLevel = 30;
constexpr Vec3 kHeroPlace{0, 0, 20};

bool IsVip() { return VipManager::instance->getVipLevel() > 0; }

// Rounds every step of the tween, so the label runs from 0 to the total in whole numbers. A panel
// without the label just skips the show: the amounts don't depend on it.
void CountUp(Ref<engine::Label> label, int total) {
    if (!label) return;
    engine::Tweens::Float(label, 0, static_cast<float>(total), kCountTime, [label](float shown) { label->text = engine::ToText(engine::RoundToInt(shown)); });
}

}  // namespace

void GameResultUI::Describe(Type<GameResultUI>& type) {
    type.Field("restartText", &GameResultUI::restartText)
        .Field("stars", &GameResultUI::stars)
        .Field("pushPanel", &GameResultUI::pushPanel)
        .Field("sucessObj", &GameResultUI::sucessObj)
        .Field("failObj", &GameResultUI::failObj)
        .Field("RolePos", &GameResultUI::RolePos)
        .Field("TaskDescription", &GameResultUI::TaskDescription)
        .Field("RenWuDaChen", &GameResultUI::RenWuDaChen)
        .Field("TargetIcon", &GameResultUI::TargetIcon)
        .Field("objPreView", &GameResultUI::objPreView)
        .Field("coinText", &GameResultUI::coinText)
        .Field("scoreText", &GameResultUI::scoreText)
        .Method("ShakePanel", &GameResultUI::ShakePanel)
        .Method("ShowVip", &GameResultUI::ShowVip)
        .Method("OnClose", &GameResultUI::OnClose)
        .Method("OnPlayOn", &GameResultUI::OnPlayOn)
        .Method("OnMenu", &GameResultUI::OnMenu)
        .Method("OnApplicationQuit", &GameResultUI::OnApplicationQuit);
}

// Show reads `instance` right after ShowPanel, so it has to be set as early as this. The listener
// must be removed in OnDestroyed with the same object and method.
void GameResultUI::OnCreated() {
    instance = this;
    GameEventDispatcher::addListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG, {this, &GameResultUI::OnItemCountChange});
}

void GameResultUI::OnDestroyed() {
    GameEventDispatcher::removeListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG, {this, &GameResultUI::OnItemCountChange});
}

// Every way back from the result pays a VIP his reward; leaving the game from it is one more.
void GameResultUI::OnApplicationQuit() {
    // The active check limits this to a quit with the result on screen, and the flag in
    // ClaimVipReward keeps a reward already taken from being paid again.
    if (node->IsActive() && IsVip()) ClaimVipReward();
}

void GameResultUI::OnItemCountChange(const ItemCountChangeEvent& event) {
    // Only the layout is redone. Coins and verdict were settled in Show, so becoming a VIP on this
    // page doesn't settle the level twice.
    if (node->IsActive() && event.itemId == ItemID::VIP) RefreshPage();
}

// The order matters: the panel must exist before `instance` is used, and overMessage must be
// filled before anything asks IsWon. The log and RefreshPage both do, and earlier they would
// report the previous verdict.
void GameResultUI::Show(int point) {
    UIManager::instance->ShowPanel(PanelNames::GameResultPanel(), 0);
    GameResultUI& panel = *instance;
    panel.finalPoint = point;
    CommonDefine::FreeResurrectionGiftInaGameCount.Set(0);
    panel.AddCoin();
    panel.overMessage = ModelLevelManager::instance()->gameOverAndGetReward(panel.finalPoint);
    // Opens the VIP claim for this result; a panel object that had already served another one
    // would otherwise still count it as taken.
    panel.isGetVipReward = false;
    NXUIInterface::instance->SendGameOverLog(panel.IsWon());
    CountUp(panel.scoreText, NXUIInterface::instance->GetPlayerRunScoreWithAdd());
    panel.RefreshPage();
    panel.CheckIosHandle();
}

void GameResultUI::AddCoin() {
    const int coins = NXUIInterface::instance->GetPlayerSingleRoundCurrencyWithAdd(ItemID::Coin);
    VelkoLog::Log(fmt::format("coin is{}", coins));
    // The whole amount is credited at once. The label counting up afterwards is display only, so
    // closing the panel midway loses nothing.
    ItemManager::instance->AddItem(ItemID::Coin, coins);
    CountUp(coinText, coins);
}

void GameResultUI::CheckIosHandle() {
    // The exchange lowers the request as it reads it, so one request brings the comment view up
    // once. Off iOS the flag isn't touched.
    if (DataController::IsIos() && std::exchange(DataController::Is_ShowCommentView, false)) DataController::instance->ShowCommentView();
}

void GameResultUI::RefreshPage() {
    ShowPushOrHero();
    for (const Ref<engine::Picture>& star : stars) star->node->SetActive(false);
    // A page laid out again while its stars still come in starts them over: two at once would light them out of turn.
    StopRoutine(kStarRoutine);
    StartRoutine(kStarRoutine, ShowStarAni());

    sucessObj->SetActive(IsWon());
    failObj->SetActive(!IsWon());
    ImageUtil::SetSprite(RenWuDaChen, IsWon() ? "js_dachen" : "js_weidachen");
    // Game_Level 29 with a win offers the next level; 30, or a loss at whatever level, offers
    // another round. Only the button's text depends on this.
    const bool hasNext = IsWon() && GameDataManager::getVali(G_DataType::Game_Level) < kLastLevel;
    restartText->text = LanguageManager::GetString(hasNext ? "下一关" : "再玩一局");
    TaskDescription->text = GoalLine();
    ImageUtil::SetSprite(TargetIcon, overMessage.iconSprite);
}

void GameResultUI::ShowPushOrHero() {
    const int position = IsWon() ? PushItem::kAfterWin : PushItem::kAfterFailure;
    const bool mayPush = DataController::instance->IsShowPushInResult();
    // Assigned in both cases, so an offer left from an earlier layout is cleared when none may be
    // pushed.
    pushMessage = mayPush ? UIPushManager::instance->GetPushMessage(ModelLevelManager::instance()->CurLevelID(), position) : std::nullopt;
    // Follows the permission alone: it can be on while no message was found, and then the hero
    // stands below instead of the offer.
    objPreView->SetActive(mayPush);
    const bool pushes = pushMessage && pushPanel;
    if (pushPanel) pushPanel->node->SetActive(pushes);
    if (pushes) {
        // A hero placed by an earlier layout has to go, or he would stand there together with the
        // offer.
        UI_TransformExtension::DeleteAllChild(RolePos);
        ShowMenuBackdrop(true);
        return pushPanel->Init(position);
    }
    const int roleId = GameDataManager::getCurrentRoleId();
    if (const Ref<UIAnimatorControl> hero = StandHero(RolePos, roleId)) {
        hero->node->SetLocalPosition(kHeroPlace);
        // The animator takes an index counted from the first role, so Role1 itself gives 0.
        hero->PlaySelect(roleId - ItemID::Role1, true, true, true);
    }
}

// A target without an "x" is already the finished line. With one, the count comes from the
// blackboard value that belongs to the goal. Other goals give an empty line, and so does a missing
// Full_Message, which counts as KillEnemy.
std::string GameResultUI::GoalLine() const {
    if (!engine::Contains(overMessage.target, "x")) return overMessage.target;
    const LevelType goal = overMessage.Full_Message ? overMessage.Full_Message->GoalType() : LevelType::KillEnemy;
    if (goal == LevelType::KillSpecialEnemy) return WithCount(overMessage.target, GameDataManager::getVali(G_DataType::Tmp_Data1));
    if (goal == LevelType::GetPickUp) return WithCount(overMessage.target, GameDataManager::getVali(G_DataType::Collect_Item));
    return {};
}

Routine GameResultUI::ShowStarAni() {
    // Bounded by both the pictures and the stars earned: five earned with three pictures light
    // three. Two stars light after about 0.7 and 1.4 seconds, and a loss lights none.
    for (int star = 0; star < std::ssize(stars) && star < overMessage.starNumber; ++star) {
        // Set before the star lights, because ShakePanel picks its sound by this index.
        starIndex = star;
        co_await Seconds(kStarInterval);
        stars[star]->node->SetActive(true);
    }
}

void GameResultUI::ShakePanel() {
    MusicManager::PlayStarReward(starIndex);
    engine::Tweens::Shake(node, 0.4f, 3.0f, 10, 90);
}

// Three cases: without VIP the button leads to the VIP page, a VIP who lost gets a hint, and a VIP
// who won gets the reward. Once it is claimed, only the click sounds.
void GameResultUI::ShowVip() {
    MusicManager::PlayBtnClick();
    if (!IsVip()) {
        LogSender::SendPageLog(false, kPage, "显示vip界面按钮");
        VipShowPanel::Show(kPage);
    } else if (!IsWon()) {
        UIManager::instance->showAlertTip(LanguageManager::GetString("胜利后即可领取额外奖励！"));
    } else if (!isGetVipReward) {
        LogSender::SendPageLog(false, kPage, "领取vip奖励按钮");
        ClaimVipReward();
    }
}

void GameResultUI::ClaimVipReward() {
    // The flag goes up before the payment, so the button, closing and quitting can all call this
    // and the reward is paid once per result.
    if (!std::exchange(isGetVipReward, true)) ModelLevelManager::instance()->getRewardByItems(overMessage.VIP_Reward);
}

void GameResultUI::OnClose() {
    MusicManager::PlayBtnClick();
    if (IsVip()) ClaimVipReward();
    OnMenu();
}

void GameResultUI::OnPlayOn() {
    // Has to come first: it brings up the loading screen whose `instance` takes the callback. That
    // runs once the hub has opened, so the top panel is then the one to receive "OpenLevelMap".
    OnClose();
    LoadGameSceneUI::instance->afterMenuLoaded = [] {
        if (const Ref<Node> hub = UIManager::instance->GetTopPanel()) hub->Send("OpenLevelMap");
    };
}

void GameResultUI::OnMenu() {
    MusicManager::PlayBtnClick();
    UIManager& manager = *UIManager::instance;
    manager.HidePanel(PanelNames::GameRun());
    // This panel isn't there on every way out, so it is looked up before it is hidden.
    if (manager.GetPanel(PanelNames::BackMainPanel)) manager.HidePanel(PanelNames::BackMainPanel);
    DestroyMenuBackdrop();
    manager.HidePanel(PanelNames::GameResultPanel(), true);
    // False means leaving the game, and 1 picks the heroes' hub over the main panel.
    LoadGameSceneUI::Show(false, 1);
}

void GameResultUI::OnMenuLoaded() { NXUIInterface::instance->ShowRandomRolePanel(true); }

void ShowRewardItem::Describe(Type<ShowRewardItem>& type) {
    type.Field("showIcom", &ShowRewardItem::showIcom)
        .Field("showIconName", &ShowRewardItem::showIconName)
        .Method("ShowIconAni", &ShowRewardItem::ShowIconAni);
}

void ShowRewardItem::ShowIconAni() {
    // The index moves before it is used: with three names the calls show entries 1, 2, 0, 1. The
    // check for an empty list also prevents a modulo by zero.
    if (!showIconName.empty()) ImageUtil::SetSprite(showIcom, showIconName[++showIconIndex % showIconName.size()]);
}

// Ends the tweens on the icon's node, so none goes on running while it is disabled.
void ShowRewardItem::OnDisabled() {
    if (showIcom) engine::Tweens::Kill(showIcom->node);
}

}  // namespace lumenar
