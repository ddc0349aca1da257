/*
 * Runs the device catalogue: one device is shown at a time, with its text, model, cool-downs and
 * the prices to buy or raise it. Show() sets the device and the opener, then initPage() and
 * RefreshPage() redraw everything from `deviceId` and the config cached in `deviceCfg`. Paging
 * changes the id and redraws. Purchases are only started here; the page changes when the item
 * events report the outcome. Since the panel stays subscribed while hidden, the event handlers
 * check that it is visible before they act.
 */
#include "ui/collection/devices/DemoDevicePanel.h"

#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemEvents.h"
#include "core/log/VelkoLog.h"
#include "core/text/LanguageManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "platform/sdk/logs/LogSender.h"
#include "systems/common/Holdings.h"
#include "systems/equipment/DeviceManager.h"
#include "systems/spending/PriceItem.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/showroom/DemoSceneManager.h"
#include "ui/collection/showroom/ModelParts.h"
#include "ui/collection/showroom/PreviewPanel.h"
#include "ui/collection/widgets/Paging.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/panels/UIInputManager.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

// Constructed during static initialisation; no other code here refers to it.
const Register<DemoDevicePanel> kRegistered;

// Device ids are treated as one unbroken run from this value. Subtracting it gives the zero-based
// index that the sounds and ReturnToOpener() take.
constexpr int kFirstDevice = DeviceManager::DeviceStartId();
constexpr PayPos kPayPos{59};
constexpr int kPreviewDepth = 700;

int DeviceCount() { return DeviceManager::instance->DeviceCount(); }

void LogButton(std::string_view button, std::string_view remark = {}) {
    LogSender::SendPageLog(false, "Glimrod界面", button, remark);
}

}  // namespace

// The strings are independent of the C++ names: renaming a member does not change them, and
// whatever finds a member by its string relies on them staying as they are. `getFreeDiamondBtn` is
// absent because this class does not declare it.
void DemoDevicePanel::Describe(Type<DemoDevicePanel>& type) {
    type.Field("DiamondCount", &DemoDevicePanel::DiamondCount)
        .Field("CoinCount", &DemoDevicePanel::CoinCount)
        .Field("devicePos", &DemoDevicePanel::devicePos)
        .Field("DeviceName", &DemoDevicePanel::DeviceName)
        .Field("TargetRoleName", &DemoDevicePanel::TargetRoleName)
        .Field("DeviceDesLbl", &DemoDevicePanel::DeviceDesLbl)
        .Field("BuyPrice", &DemoDevicePanel::BuyPrice)
        .Field("UpgradePrice", &DemoDevicePanel::UpgradePrice)
        .Field("OneKeyMaxPrice", &DemoDevicePanel::OneKeyMaxPrice)
        .Field("BtnBuy", &DemoDevicePanel::BtnBuy)
        .Field("BtnUpgrade", &DemoDevicePanel::BtnUpgrade)
        .Field("UpBtnLbl", &DemoDevicePanel::UpBtnLbl)
        .Field("UpPart", &DemoDevicePanel::UpPart)
        .Field("MaxPart", &DemoDevicePanel::MaxPart)
        .Field("SkillName", &DemoDevicePanel::SkillName)
        .Field("SkillIcon", &DemoDevicePanel::SkillIcon)
        .Field("DeviceQuality", &DemoDevicePanel::DeviceQuality)
        .Field("BuyInfoPart", &DemoDevicePanel::BuyInfoPart)
        .Field("UpInfoPart", &DemoDevicePanel::UpInfoPart)
        .Field("CurCd", &DemoDevicePanel::CurCd)
        .Field("NextCd", &DemoDevicePanel::NextCd)
        .Field("MaxCd", &DemoDevicePanel::MaxCd)
        .Field("textBuyBtn", &DemoDevicePanel::textBuyBtn)
        .Method("OnNextClick", &DemoDevicePanel::OnNextClick)
        .Method("OnPreClick", &DemoDevicePanel::OnPreClick)
        .Method("OnBuyClick", &DemoDevicePanel::OnBuyClick)
        .Method("OnUpgradeClick", &DemoDevicePanel::OnUpgradeClick)
        .Method("OneKeyMax", &DemoDevicePanel::OneKeyMax)
        .Method("OnBottonBtnClick", &DemoDevicePanel::OnBottonBtnClick)
        .Method("OnClickSkill", &DemoDevicePanel::OnClickSkill)
        .Method("OnClose", &DemoDevicePanel::OnClose);
}

void DemoDevicePanel::Show(int deviceId, OpenUIFrom from, int depth, CallBack_Void callback) {
    // Has to come first: on the first opening `instance` is set by OnCreated(), so the lines below
    // need the panel to exist. initPage() comes last because it reads `deviceId`.
    UIManager::instance->ShowPanel(PanelNames::DemoDevicePanel(), depth);
    instance->deviceId = deviceId;
    instance->closeCallback = std::move(callback);
    instance->enterFrom = from;
    instance->initPage();
}

void DemoDevicePanel::OnCreated() {
    instance = this;
    Listen(&GameEventDispatcher::addListener);
}

void DemoDevicePanel::OnDestroyed() { Listen(&GameEventDispatcher::removeListener); }

// Takes the add or the remove function, so one list serves both and the two cannot drift apart. A
// new event needs only a line here.
void DemoDevicePanel::Listen(ListenerChange change) {
    change(UISliderEvent::TAG, {this, &DemoDevicePanel::OnSliderListener});
    change(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG, {this, &DemoDevicePanel::OnItemCountChange});
    change(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG, {this, &DemoDevicePanel::OnDeviceUpgrade});
}

// Looks at the level alone; callers that care about ownership ask Holdings as well.
bool DemoDevicePanel::IsAtTop() const { return DeviceManager::instance->IsDeviceMaxLevel(deviceId); }

void DemoDevicePanel::initPage() {
    // Set again on each opening, because the pooled panel still carries the false left by its last
    // visit.
    isFirstIn = true;
    // The showroom scene may not be there, in which case the page works without it.
    if (DemoSceneManager::instance) DemoSceneManager::instance->SetChoiceDevice(deviceId);
    RefreshCurrency();
    RefreshPage();
    getFreeDiamondBtn->SetActive(DataController::TakesIosPaths());
}

void DemoDevicePanel::RefreshPage() {
    MusicManager::TurnVolumeDown();
    // Reads the flag and clears it in one step: the first refresh after initPage() plays the
    // greeting, later ones the sound of the device. The first device has index 0.
    std::exchange(isFirstIn, false) ? MusicManager::PlayFirstEnterDevicePanel()
                                    : MusicManager::PlayDeviceSelect(deviceId - kFirstDevice);
    // Overwritten before the test below, so after a failed lookup it is null. That is why the
    // click handlers test `deviceCfg` before using it.
    deviceCfg = DeviceManager::instance->GetDeviceConfig(deviceId);
    // A device that its table lacks has nothing to show; the page keeps what it showed.
    if (!deviceCfg) return VelkoLog::Error(fmt::format("没有Glimrod配置：{}", deviceId));
    RefreshDeviceInfo();
    RefreshModel();
    RefreshNodels();
}

// Hides the parts of all states first, then lets one branch show its own. A device not owned gets
// the buying part, an owned one below the top level the upgrade part, and one at the top level the
// maximum part.
void DemoDevicePanel::RefreshDeviceInfo() {
    SetAllActive(std::array{BtnBuy, BtnUpgrade, BuyInfoPart, UpInfoPart}, false);
    refreshCommonPart();
    if (!Holdings::Owns(deviceId)) return RefreshBuyAttribute();
    IsAtTop() ? RefreshMaxAttribute() : RefreshUpgradeAttribute();
}

void DemoDevicePanel::refreshCommonPart() {
    const Item& device = DeviceManager::GetDeviceItem(deviceId);
    DeviceName->SetText(device.name);
    // The target role is itself an item, so its name comes from Holdings by the id in the config.
    TargetRoleName->SetText(Holdings::Of(deviceCfg->targetRoleId).name);
    DeviceDesLbl->SetText(device.description);
    SkillName->SetText(deviceCfg->SkillName);
    ImageUtil::SetSprite(SkillIcon, deviceCfg->SkillIcon);
    ImageUtil::SetSprite(DeviceQuality, deviceCfg->QualityImg);
}

void DemoDevicePanel::RefreshBuyAttribute() {
    SetAllActive(std::array{BuyInfoPart, BtnBuy}, true);
    BuyPrice->Refresh(deviceCfg->payConfigId);
    textBuyBtn->SetText(DataController::instance->GetButtonWord(false));
}

void DemoDevicePanel::RefreshMaxAttribute() {
    SetAllActive(std::array{UpInfoPart, MaxPart}, true);
    // RefreshDeviceInfo() does not reset these two, so they would stay visible from a device shown
    // before that could still be upgraded.
    SetAllActive(std::array{UpPart, UpgradePrice->node}, false);
    ShowSeconds(MaxCd, deviceCfg->GetLevelCd(DeviceManager::DeviceMaxLevel()));
    UpBtnLbl->SetText(LanguageManager::GetString("已满级"));
}

// Runs only below the top level, which is what makes `level + 1` a valid level. At level 3 it
// shows the price stored for level 3 and the cool-downs of levels 3 and 4.
void DemoDevicePanel::RefreshUpgradeAttribute() {
    const int level = Holdings::LevelOf(deviceId);
    SetAllActive(std::array{UpInfoPart, UpPart, BtnUpgrade, UpgradePrice->node}, true);
    MaxPart->SetActive(false);
    UpgradePrice->Refresh(deviceCfg->GetLevelUpgradePrice(level));
    OneKeyMaxPrice->Refresh(deviceCfg->OneKeyPriceID);
    ShowSeconds(CurCd, deviceCfg->GetLevelCd(level));
    ShowSeconds(NextCd, deviceCfg->GetLevelCd(level + 1));
    UpBtnLbl->SetText(LanguageManager::GetString("升 级"));
}

void DemoDevicePanel::RefreshModel() {
    // Without this the new model would be added beside the previous one, as each refresh loads a
    // model under the same node.
    UI_TransformExtension::DeleteAllChild(devicePos);
    DeviceManager::instance->GetDeviceModel(deviceId, devicePos);
}

void DemoDevicePanel::RefreshNodels() { ShowDots(kFirstDevice, DeviceCount(), deviceId, DotSize::Kept); }

// Shared by the buttons and the swipe. PagedId() gets the first id and the count to pick the
// neighbour; the refresh then replaces config, texts, model and dots together.
void DemoDevicePanel::Page(bool isNext) {
    MusicManager::PlayBtnClick();
    deviceId = PagedId(deviceId, kFirstDevice, DeviceCount(), isNext);
    RefreshPage();
}

void DemoDevicePanel::OnBuyClick() {
    LogButton("购买按钮", fmt::format("GlimrodID{}", deviceId));
    // The callback is left empty because the page learns of the purchase from
    // ItemCountChangeEvent.
    if (deviceCfg) PayTools::BuyItem(deviceId, deviceCfg->payConfigId, 1, kPayPos, {});
}

void DemoDevicePanel::OnUpgradeClick() {
    if (IsAtTop()) return Tell("已满级");
    LogButton("升级按钮");
    const int level = Holdings::LevelOf(deviceId);
    // The price is looked up by the present level while the level asked for is the next: from 3,
    // the price of 3 is paid to reach 4. OnDeviceUpgrade() redraws the page afterwards.
    if (deviceCfg) PayTools::UpgradeItem(deviceId, deviceCfg->GetLevelUpgradePrice(level), level + 1, kPayPos, {});
}

void DemoDevicePanel::OneKeyMax() {
    // At the top level the one-key price would be spent for no level at all.
    if (!deviceCfg || !Holdings::Owns(deviceId) || IsAtTop()) return;
    LogButton("一键满级按钮");
    // One price covers all the levels still missing, whether one or many, and the target is the
    // top level itself.
    PayTools::UpgradeMaxItem(deviceId, deviceCfg->OneKeyPriceID, DeviceManager::DeviceMaxLevel(), kPayPos, {});
}

void DemoDevicePanel::OnBottonBtnClick() {
    // One button with two uses: it buys a device not yet owned and raises an owned one to the top.
    // At the top level it does nothing.
    if (!IsAtTop()) Holdings::Owns(deviceId) ? OneKeyMax() : OnBuyClick();
}

void DemoDevicePanel::OnClickSkill() {
    LogButton("技能按钮");
    // Passes UISelectRole as the opener whatever `enterFrom` holds, and no callback, so the
    // preview does not inherit this page's way back.
    PreviewPanel::Show(deviceId, PreviewType::预览Glimrod, kPreviewDepth, OpenUIFrom::UISelectRole, {});
}

void DemoDevicePanel::OnClose() {
    MusicManager::PlayBtnClick();
    UIManager::instance->HidePanel(PanelNames::DemoDevicePanel(), false);
    // Hands over the index, not the id, so the opener's side can select the device last viewed:
    // with the first id plus 2 on show it receives 2.
    ReturnToOpener(deviceId - kFirstDevice, DeviceCount());
}

void DemoDevicePanel::OnSliderListener(const UISliderEvent& event) {
    // Swipes are broadcast to all listeners, so without this test the page would turn while
    // another panel covers it.
    if (IsOnTop()) Page(event.isRight);
}

void DemoDevicePanel::OnItemCountChange(const ItemCountChangeEvent& event) {
    if (!IsActiveAndEnabled()) return;
    // Any device counts here, not just the one on show: its name is announced, while the refresh
    // still draws `deviceId`. A device id of -1 stands for no selection and suppresses both.
    if (const Item& item = Holdings::Of(event.itemId); item.tag == "device" && deviceId != -1) {
        Tell("恭喜你获得", item.name);
        RefreshPage();
    }
    if (event.itemId == ItemID::Diamond || event.itemId == ItemID::Coin) RefreshCurrency();
}

void DemoDevicePanel::OnDeviceUpgrade(const ItemUpgradeEvent& event) {
    // An upgrade of another device changes nothing on this page. For the one shown, the refresh
    // also switches to the maximum part once the top level is reached.
    if (!IsActiveAndEnabled() || event.itemId != deviceId) return;
    Tell("升级成功");
    if (DemoSceneManager::instance) DemoSceneManager::instance->ShowDeviceUpgrade();
    RefreshPage();
}

}  // namespace lumenar
