/*
 * Fills the page shown before a run from one message about the current level and, if there is one,
 * an offer. OnEnabled fetches both and RefreshPage draws them, so calling RefreshPage again
 * repeats the stored values without fetching level or offer anew. The page is left through
 * StartGame, which hides the menu panels before it goes to the level's scene, or through OnClose.
 */
#include "ui/menu/map/DemoStartUI.h"

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "platform/sdk/logs/LogSender.h"
#include "systems/levels/ModelLevelManager.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/showroom/DemoSceneManager.h"
#include "ui/collection/showroom/PreviewBox.h"
#include "ui/collection/vip/VipShowPanel.h"
#include "ui/collection/widgets/ItemPrefab.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/map/GameLevelsPanel.h"
#include "ui/menu/offers/CommonPushPanel.h"
#include "ui/run/offers/UIPushManager.h"

namespace lumenar {
namespace {

const Register<DemoStartUI> kRegistered;

constexpr const char* kPage = "关卡详情页面";

// The template must carry an ItemPrefab. The cell is returned so that a caller can place it, as
// the VIP row does.
Ref<Node> AddCell(Ref<Node> row, Ref<Template> cellTemplate, const Item& item) {
    const Ref<Node> cell = UI_TransformExtension::AddChild(row, cellTemplate);
    cell->Get<ItemPrefab>()->Init(item);
    return cell;
}

std::string InWords(const std::vector<Item>& items) {
    std::string text;
    // Two spaces follow each item, the last included: 5 of A and 2 of B read "5A  2B  ". An empty
    // list gives an empty text.
    for (const Item& item : items) text += fmt::format("{}{}  ", item.Count(), item.name);
    return text;
}

}  // namespace

void DemoStartUI::Describe(Type<DemoStartUI>& type) {
    type.Field("nameText", &DemoStartUI::nameText)
        .Field("pushPanel", &DemoStartUI::pushPanel)
        .Field("targetText", &DemoStartUI::targetText)
        .Field("stars", &DemoStartUI::stars)
        .Field("duigou", &DemoStartUI::duigou)
        .Field("rewardPos", &DemoStartUI::rewardPos)
        .Field("vipRewardPos", &DemoStartUI::vipRewardPos)
        .Field("xDis", &DemoStartUI::xDis)
        .Field("Information", &DemoStartUI::Information)
        .Field("StarRewards", &DemoStartUI::StarRewards)
        .Field("TargetIcon", &DemoStartUI::TargetIcon)
        .Field("vipButton", &DemoStartUI::vipButton)
        .Field("rewardPrefab", &DemoStartUI::rewardPrefab)
        .Field("vipRewardPrefab", &DemoStartUI::vipRewardPrefab)
        .Method("StartGame", &DemoStartUI::StartGame)
        .Method("VipClick", &DemoStartUI::VipClick)
        .Method("OnClose", &DemoStartUI::OnClose);
}

void DemoStartUI::OnEnabled() {
    IptvPanel::OnEnabled();
    showMessage = ModelLevelManager::instance()->getLevelShowMessage();
    // The offer is looked up by the level's id, so showMessage has to be filled first.
    pushMessage = UIPushManager::instance->GetPushMessage(showMessage.id, PushItem::kBeforeLevel);
    RefreshPage();
}

void DemoStartUI::RefreshPage() {
    // Either condition alone is enough to hide the button.
    vipButton->SetActive(!DataController::instance->IsOperator() && !DataController::instance->UseValidateUI(false));
    nameText->text = ModelLevelManager::GetTypeNmae(static_cast<LevelType>(showMessage.levelType)) + "·" + showMessage.levelName;
    ShowGoal();
    ShowRewards();
    ShowStarGoals();
    ShowOffer();
}

void DemoStartUI::ShowGoal() {
    // The letter x marks the place of the count: "Run x m" with a last star target of 500 reads
    // "Run 500 m". With more than one x, the pieces between the first and the last are dropped.
    const std::vector<std::string> pieces = engine::Split(showMessage.target, 'x');
    // A level without star goals has no count to put in, so its goal reads as written.
    const bool hasCount = pieces.size() > 1 && !showMessage.starTargets.empty();
    targetText->text = hasCount ? pieces.front() + showMessage.starTargets.back() + pieces.back() : showMessage.target;
    ImageUtil::SetSprite(TargetIcon, showMessage.iconSprite);
}

void DemoStartUI::ShowRewards() {
    // A refresh of a page already drawn would otherwise add a second set of cells to the first.
    UI_TransformExtension::DeleteAllChild(rewardPos);
    // A cell for each pictured reward, but none for a picture without its item.
    const std::size_t rewards = std::min(showMessage.probablyRewardSpriteName.size(), showMessage.levelRewards.size());
    for (std::size_t i = 0; i < rewards; ++i) AddCell(rewardPos, rewardPrefab, showMessage.levelRewards[i]);

    UI_TransformExtension::DeleteAllChild(vipRewardPos);
    float x = 0;
    // These cells are placed by hand, at 0, 30 and 60 with the default xDis; the row above is
    // given no positions here.
    for (const Item& item : showMessage.vipReward) {
        AddCell(vipRewardPos, vipRewardPrefab, item)->SetLocalPosition({x, 0, 0});
        x += xDis;
    }
}

void DemoStartUI::ShowStarGoals() {
    // The length of stars drives the loop, so StarRewards and duigou need at least as many
    // entries, in the same order. With a starNumber of 2, the stars and checks at 0 and 1 are
    // shown and the rest hidden.
    for (int i = 0; i < std::ssize(stars); ++i) {
        const Ref<engine::Label> rewards = StarRewards[i]->FindChild("RewardsInfo")->Get<engine::Label>();
        // A star goal that the level's record gives no reward reads empty rather than past the end of the list.
        rewards->text = i < std::ssize(showMessage.Star_Reward) ? InWords(showMessage.Star_Reward[i]) : "";
        stars[i]->node->SetActive(i < showMessage.starNumber);
        duigou[i]->node->SetActive(i < showMessage.starNumber);
    }
}

void DemoStartUI::ShowOffer() {
    pushPanel->node->SetActive(pushMessage.has_value());
    Information->SetActive(!pushMessage);
    // Without an offer the panel is hidden and keeps whatever it held before.
    if (pushMessage) pushPanel->Init(PushItem::kBeforeLevel);
}

void DemoStartUI::StartGame() {
    MusicManager::StopUIMusic();
    MusicManager::PlayBtnClick();
    Hide();
    GameLevelsPanel::Hide();
    UIManager::instance->HidePanel("RolesPanel");
    NXUIInterface::instance->GoToLevelModelScene();
}

void DemoStartUI::VipClick() {
    LogSender::SendPageLog(false, kPage, "显示VIP页面按钮");
    MusicManager::PlayBtnClick();
    VipShowPanel::Show(kPage);
}

void DemoStartUI::OnClose() {
    MusicManager::PlayBtnClick();
    // The showroom may be absent, so its instance is tested before the preview box is reset.
    if (DemoSceneManager::instance) DemoSceneManager::instance->PrevBox->Reset();
    UIManager::instance->HidePanel(PanelNames::DemoStartPanel(), true);
}

void DemoStartUI::Hide() { UIManager::instance->HidePanel(PanelNames::DemoStartPanel()); }

}  // namespace lumenar
