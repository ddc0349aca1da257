/*
 * Runs the title page: consent, adverts, login buttons, sound, the members' daily reward and the
 * ways into the game and other panels. OnCreated decides whether consent has to be asked for,
 * OnStarted does the work needed once, and OnEnabled brings the buttons up to date at each
 * showing. Both start buttons pass through LeaveForGame, which sets the shared game mode and hides
 * this page before the next panel opens. Most other handlers play the click and pass the request
 * on to a panel or the platform's SDK.
 */
#include "ui/menu/title/MainUI.h"

#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "core/preferences/PlayerUtils.h"
#include "core/text/LanguageManager.h"
#include "engine/net/Network.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Toggle.h"
#include "platform/sdk/PaymentSDK.h"
#include "platform/sdk/SDKManager.h"
#include "platform/sdk/ServerData.h"
#include "platform/sdk/TarnvikManager.h"
#include "platform/sdk/TarnvikSDK.h"
#include "platform/sdk/logs/LogSender.h"
#include "systems/common/Holdings.h"
#include "systems/vip/VipManager.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/heroes/RoleUpgradePanel.h"
#include "ui/collection/mechs/ArmorUpgradePanel.h"
#include "ui/collection/showroom/DemoSceneManager.h"
#include "ui/collection/vip/VipShowPanel.h"
#include "ui/collection/weapons/WeaponUpgradePanel.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "ui/framework/panels/AlertTips.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/dialogs/SmallPanels.h"
#include "ui/run/RunPanelTools.h"

namespace lumenar {
namespace {

const Register<MainUI> kRegistered;

// 0 until the first run has shown the consent hint, 1 from then on.
constexpr const char* kConsentAskedKey = "isFirstPolicyTut";
constexpr float kStartPageDelay = 0.5f;
constexpr int kMenuAdvert = 1;
constexpr int kDialogDepth = 300;
constexpr int kLoginDays = 7;
constexpr int kFirstWeapon = 850, kFirstMech = 1100, kTestItem = 1023;

// Dereferences without a check, so the SDK manager and its instance must exist before this page
// uses them.
SDKInstance& Channel() { return *SDKManager::Instance()->sdkInstance; }

}  // namespace

void MainUI::Describe(Type<MainUI>& type) {
    type.Field("moreGameBtn", &MainUI::moreGameBtn)
        .Field("setupPanel", &MainUI::setupPanel)
        .Field("musicSpriteOn", &MainUI::musicSpriteOn)
        .Field("musicSpriteOff", &MainUI::musicSpriteOff)
        .Field("DoorObj", &MainUI::DoorObj)
        .Field("DoorAnis", &MainUI::DoorAnis)
        .Field("objActivityBtn", &MainUI::objActivityBtn)
        .Field("objCloseBtn", &MainUI::objCloseBtn)
        .Field("WaitForDailyReward", &MainUI::WaitForDailyReward)
        .Field("objQihooLoginBtn", &MainUI::objQihooLoginBtn)
        .Field("objAnZhiLoginBtn", &MainUI::objAnZhiLoginBtn)
        .Field("userPrivacyToggle", &MainUI::userPrivacyToggle)
        .Field("policyTut", &MainUI::policyTut)
        .Method("StartGame", &MainUI::StartGame)
        .Method("StartWidthModel", &MainUI::StartWidthModel)
        .Method("OnClose", &MainUI::OnClose)
        .Method("OnClickUserAgreement", &MainUI::OnClickUserAgreement)
        .Method("OnClickUserPrivacy", &MainUI::OnClickUserPrivacy)
        .Method("OnSetupButtonClick", &MainUI::OnSetupButtonClick)
        .Method("OnSoundButtonClick", &MainUI::OnSoundButtonClick)
        .Method("OnHelpButtonClick", &MainUI::OnHelpButtonClick)
        .Method("OnAboutButtonClick", &MainUI::OnAboutButtonClick)
        .Method("OnMoreGameButtonClick", &MainUI::OnMoreGameButtonClick)
        .Method("ShowKefu", &MainUI::ShowKefu)
        .Method("OpenKefu", &MainUI::OpenKefu)
        .Method("ShowActivity", &MainUI::ShowActivity)
        .Method("GetNewActivity", &MainUI::GetNewActivity)
        .Method("ShowVip", &MainUI::ShowVip)
        .Method("OnVIP", &MainUI::OnVIP)
        .Method("ShowQirPanel", &MainUI::ShowQirPanel)
        .Method("ShowArmordUI", &MainUI::ShowArmordUI)
        .Method("ShowWeaponUI", &MainUI::ShowWeaponUI)
        .Method("ShowRoleUpgradeUI", &MainUI::ShowRoleUpgradeUI)
        .Method("OnMessageClick", &MainUI::OnMessageClick)
        .Method("OpenQBActivity", &MainUI::OpenQBActivity)
        .Method("OpenDoor", &MainUI::OpenDoor)
        .Method("HideDoor", &MainUI::HideDoor)
        .Method("OnclickTestBtn", &MainUI::OnclickTestBtn)
        .Method("Login", &MainUI::Login)
        .Method("OnClickLoginBtn", &MainUI::OnClickLoginBtn)
        .Method("InitPage", &MainUI::InitPage);
}

void MainUI::OnCreated() {
    instance = this;
    // Called by its name as text, which has to stay the same as the entry in Describe; the
    // compiler won't notice a rename.
    CallAfter("InitPage", kStartPageDelay);
    AskForConsentOnFirstRun();
}

void MainUI::OnStarted() {
    // Time may still be slowed or stopped by whatever ran before, and this page's tweens and waits
    // need it to run normally.
    Time::SetScale(1);
    ShowVipContents();
    PlayAdvert(kMenuAdvert, [](bool) {});
    objActivityBtn->SetActive(false);
    objCloseBtn->SetActive(!DataController::TakesIosPaths());
}

void MainUI::OnEnabled() {
    IptvPanel::OnEnabled();
    engine::Log::Info("channel is" + engine::ToText(static_cast<int>(GameDataManager::getCurrentChannel())));
    ShowSoundState();
    if (setupPanel) setupPanel->SetActive(false);
    // Asked in this order because the payment SDK may not be there; the button is then hidden.
    moreGameBtn->SetActive(PaymentSDK::instance && PaymentSDK::haveMoreGame());
    CheckLoginBtn();
    // Added at each showing and removed under the same owner in OnDisabled, so the handler doesn't
    // pile up when the page is hidden and shown again.
    userPrivacyToggle->onChanged.Add(this, [this] { OnPrivacyToggled(userPrivacyToggle->IsOn()); });
}

void MainUI::OnDisabled() {
    IptvPanel::OnDisabled();
    // The toggle may already be gone when the page is hidden for the last time.
    if (userPrivacyToggle) userPrivacyToggle->onChanged.Remove(this);
}

void MainUI::InitPage() {
    TarnvikSDK::showInitAd();
    Channel().ShowAD();
}

void MainUI::AskForConsentOnFirstRun() {
    const bool isFirstRun = PlayerUtils::GetInt(kConsentAskedKey) == 0;
    // On the first run the player starts without consent and with the hint visible; on later runs
    // the flag starts set and the hint stays hidden.
    _isPrivacyToggled = !isFirstRun;
    policyTut->SetActive(isFirstRun);
    if (!isFirstRun) return;
    // Set silently, so that this change isn't taken for one made by the player.
    userPrivacyToggle->SetOnSilently(false);
    // Registered under the hint as owner, not under this page, so OnDisabled's Remove leaves it in
    // place. The first touch of the toggle takes the hint down, whichever way it goes.
    userPrivacyToggle->onChanged.Add(policyTut, [hint = policyTut] { hint->SetActive(false); });
    PlayerUtils::Save(kConsentAskedKey, 1);
}

void MainUI::OnPrivacyToggled(bool isOn) {
    if (userPrivacyToggle) _isPrivacyToggled = isOn;
}

void MainUI::StartGame() {
    // Must come before the next panel: it sets the mode that panel may read and hides this page.
    LeaveForGame(false);
    UIManager::instance->ShowPanel(PanelNames::DemoRolesPanel(), 0);
    DemoSceneManager::instance->LookRole();
}

void MainUI::StartWidthModel() {
    // Checked before anything changes, so a refusal leaves the page, the music and the game mode
    // as they were.
    if (!_isPrivacyToggled) {
        UIManager::instance->showAlertTip("请阅读并勾选同意下方的游戏用户协议和隐私保护指引，即可进入游戏");
        return;
    }
    MusicManager::PlayBtnClick();
    LeaveForGame(true);
    NXUIInterface::instance->ShowRandomRolePanel(false);
}

void MainUI::LeaveForGame(bool isWidthModel) {
    NXUIInterface::instance->isWidthModel = isWidthModel;
    MusicManager::TurnVolumeDown();
    Channel().ShowInitBanner(false);
    // Mode and model are both set afresh here, so a choice left from an earlier game can't carry
    // over.
    GameDataManager::setVal(G_DataType::Game_Mode, 1);
    NXUIInterface::instance->gameModel = GameModel::NormalType;
    UIManager::instance->HidePanel(PanelNames::MainPanel());
}

void MainUI::OnClose() {
    MusicManager::PlayBtnClick();
    Channel().ExitGame();
}

void MainUI::OnClickUserAgreement() { UserJumpAPI::jumpUserServerPage(); }

void MainUI::OnClickUserPrivacy() { UserJumpAPI::jumpUserprivacyPage(); }

void MainUI::OnSetupButtonClick() {
    MusicManager::PlayBtnClick();
    // Looks at the panel's own switch, not at whether its parents are active, so each press
    // reverses the last one.
    if (setupPanel) setupPanel->SetActive(!setupPanel->IsActiveSelf());
}

void MainUI::OnSoundButtonClick() {
    MusicManager::PlayBtnClick();
    // The mute setting and the music manager are switched separately and have to change together.
    // The icons are drawn last because they read the music's new state.
    NXUIInterface::instance->SetIsMute(!NXUIInterface::instance->IsMute());
    MusicManager::instance->Toogle();
    ShowSoundState();
}

void MainUI::ShowSoundState() {
    musicSpriteOn->node->SetActive(MusicManager::IsMusicOn());
    musicSpriteOff->node->SetActive(!MusicManager::IsMusicOn());
}

void MainUI::OnHelpButtonClick() {
    MusicManager::PlayBtnClick();
    UIManager::instance->ShowPanel(PanelNames::HelpPanel(), kDialogDepth);
}

void MainUI::OnAboutButtonClick() {
    MusicManager::PlayBtnClick();
    UIManager::instance->ShowPanel(PanelNames::AboutPanel(), kDialogDepth);
}

void MainUI::OnMoreGameButtonClick() {
    MusicManager::PlayBtnClick();
    PaymentSDK::startMoreGame();
}

void MainUI::ShowKefu() {
    // Differs from OpenKefu only in depth: 0 here, kDialogDepth there.
    MusicManager::PlayBtnClick();
    KefuUI::Show(0);
}

void MainUI::OpenKefu() {
    MusicManager::PlayBtnClick();
    KefuUI::Show(kDialogDepth);
}

void MainUI::ShowActivity() {
    MusicManager::PlayBtnClick();
    UIManager::instance->ShowPanel(PanelNames::ActivityPanel, 0);
}

void MainUI::GetNewActivity() {
    MusicManager::PlayBtnClick();
    // The SDK answers false when it has no page to show; the tip keeps the press from seeming to
    // do nothing.
    if (!TarnvikSDK::showActivityPage(false)) UIManager::instance->showAlertTip(LanguageManager::GetString("活动暂未开启，敬请期待！"));
}

void MainUI::ShowVip() {
    LogSender::SendPageLog(false, "MainUI界面", "打开VIP界面按钮");
    MusicManager::PlayBtnClick();
    VipShowPanel::Show("MainUI页面");
}

void MainUI::OnVIP() {
    MusicManager::PlayBtnClick();
    engine::Log::Info(engine::ToText(VipManager::instance->getVipLevel()));
    ShowVip();
}

void MainUI::ShowQirPanel() {
    LogSender::SendPageLog(false, "封面页面", "打开七日礼包界面按钮");
    UIManager::instance->ShowPanel(PanelNames::DailyLoginPanel(), 0);
}

void MainUI::ShowArmordUI() { ArmorUpgradePanel::Show(kFirstMech); }

void MainUI::ShowWeaponUI() { WeaponUpgradePanel::Show(kFirstWeapon); }

void MainUI::ShowRoleUpgradeUI() { RoleUpgradePanel::Show(ItemID::Role1); }

void MainUI::OnMessageClick() {
    MusicManager::PlayBtnClick();
    TarnvikSDK::showMailDialogT("normal");
    engine::Log::Info("message has clicked");
}

void MainUI::OpenQBActivity() { TarnvikSDK::openOldRank("", "role"); }

void MainUI::OpenDoor() {
    DoorObj->SetActive(true);
    // The leaves have one tween each, and opening plays it backwards. The door is made active
    // first so that they can be seen moving.
    for (const Ref<SimpleTweenAni>& leaf : DoorAnis) leaf->PlayReverse();
}

void MainUI::OnclickTestBtn() {
    ItemManager::instance->AddItem(kTestItem, 1);
    ItemManager::instance->AddItem(ItemID::Coin, 1000);
}

void MainUI::Login() { Channel().Login(); }

void MainUI::CheckLoginBtn() {
    const GameChannel channel = GameDataManager::getCurrentChannel();
    // After a successful login neither button shows. Before it at most one does, as the channel
    // can match only one of the two.
    const bool needsLogin = !DataController::s_Is_LoginSuccess;
    objQihooLoginBtn->SetActive(needsLogin && channel == GameChannel::QIHOO);
    objAnZhiLoginBtn->SetActive(needsLogin && channel == GameChannel::安智包);
}

void MainUI::ShowVipContents() {
    const Ref<VipManager> vip = VipManager::instance;
    if (!vip->isTodayCanGetDailyReward() || vip->getVipLevel() <= 0) return;
    // Stored before the routine starts, because WaitTimes takes its list from this field.
    DailyRewards = vip->getDailyReward();
    UIManagerExtension::showMyTips(UIManager::instance, "已领取会员每日奖励");
    StartRoutine(WaitTimes());
}

Routine MainUI::WaitTimes() {
    // A copy of its own: the routine sleeps between tips, and a new list put into the field
    // meanwhile would break the loop.
    const std::vector<Item> rewards = DailyRewards;
    for (const Item& reward : rewards) {
        // Waits before the first tip as well, so it follows the general notice. With a wait of 1
        // second, three rewards appear after 1, 2 and 3 seconds.
        co_await Seconds(WaitForDailyReward);
        UIManagerExtension::showMyTips(UIManager::instance, reward.name + "x" + engine::ToText(reward.Count()));
    }
}

void MainUI::ShowDailyRewardPanel() {
    if (PlayerUtils::GetInt("UIDailyRewardIndex") == kLoginDays) return;
    // A missing or unreadable time becomes tick 0, a date long past, and so counts as not claimed
    // today.
    const engine::DateTime lastClaim(engine::ParseInt64(PlayerUtils::GetString("UILastDailyRewardTime")).value_or(0));
    const engine::DateTime now = engine::DateTime::Now();
    // The year has to be compared too: a claim on day 365 of last year passes the day test on day
    // 1 of this one, and only the year shows that it is old.
    const bool isClaimed = lastClaim.DayOfYear() >= now.DayOfYear() && lastClaim.Year() >= now.Year();
    // A claimed day keeps the panel shut only while the network can be reached.
    if (isClaimed && engine::Network::IsReachable()) return;
    UIManager::instance->ShowPanel(PanelNames::DailyLoginPanel(), 0);
}

void MainUI::Check() {
    if (ServerData::initAddPages.empty()) return;
    // Only the first page is looked at, and it stays in the list.
    const std::string page = ServerData::initAddPages.front();
    const bool isVipOffer = page.find("VIP") != std::string::npos || page.find("会员") != std::string::npos;
    // A page that mentions neither VIP nor 会员 is handed on unchanged, and nothing below runs for
    // it.
    if (!isVipOffer) return TarnvikManager::instance->tarnvikSDK->JumpIntoGameType(page);
    const Item& vip = Holdings::Of(ItemID::VIP);
    if (vip.Count() < 1 || vip.Level() < 3) VipManager::instance->getVipLevel();
}

}  // namespace lumenar
