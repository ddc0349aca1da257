/*
 * Draws the page from the online reward manager, which holds the step, its choices and the clock;
 * the panel itself keeps only the time text it last showed. Each step compares that text with the
 * manager's and refreshes on a difference. A claim grants the choice, moves the manager on and
 * refreshes.
 */
#include "ui/menu/login/OnlineRewardPanel.h"

#include "core/text/LanguageManager.h"
#include "engine/ui/Label.h"
#include "platform/sdk/logs/LogSender.h"
#include "systems/common/Holdings.h"
#include "systems/levels/Online_Reward_Mananger.h"
#include "ui/collection/widgets/ItemPrefab.h"
#include "ui/framework/panels/AlertTips.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

const Register<OnlineRewardPanel> kRegistered;

constexpr const char* kPanel = "OnlineRewardPanel";

void Tell(const std::string& tip) { UIManagerExtension::showMyTips(UIManager::instance, tip); }

}  // namespace

void OnlineRewardPanel::Describe(Type<OnlineRewardPanel>& type) {
    type.Field("choices", &OnlineRewardPanel::choices)
        .Field("claimButtons", &OnlineRewardPanel::claimButtons)
        .Field("timeText", &OnlineRewardPanel::timeText)
        .Method("OnClaim", &OnlineRewardPanel::OnClaim)
        .Method("OnClose", &OnlineRewardPanel::OnClose);
}

void OnlineRewardPanel::OnEnabled() {
    IptvPanel::OnEnabled();
    Refresh();
}

// Without a manager all choices are hidden and the time stays empty. A choice and its button are
// shown or hidden together, up to the shorter of the two lists.
void OnlineRewardPanel::Refresh() {
    const Ref<Online_Reward_Mananger> rewards = Online_Reward_Mananger::instance;
    const bool isReady = rewards && rewards->GetCanGetReward();
    for (int index = 0; index < std::min(std::ssize(choices), std::ssize(claimButtons)); ++index) {
        const std::vector<Item> items = rewards ? rewards->GetReward(index) : std::vector<Item>();
        choices[index]->node->SetActive(!items.empty());
        claimButtons[index]->SetActive(!items.empty());
        if (items.empty()) continue;
        // Only the first item is pictured, though a claim grants the whole list.
        choices[index]->Init(items.front());
    }
    // Must be stored on each refresh, or `Step` would go on finding a difference and lay the page
    // out every time.
    shownTime = rewards ? rewards->GetTimeShow() : std::string();
    timeText->SetText(isReady ? LanguageManager::GetString("奖励已到，任选一份") : LanguageManager::GetString("下一份奖励") + " " + shownTime);
}

// The count-down changes once a second; the page is laid out again only then.
void OnlineRewardPanel::Step() {
    const Ref<Online_Reward_Mananger> rewards = Online_Reward_Mananger::instance;
    if (rewards && rewards->GetTimeShow() != shownTime) Refresh();
}

void OnlineRewardPanel::OnClaim(int index) {
    MusicManager::PlayBtnClick();
    const Ref<Online_Reward_Mananger> rewards = Online_Reward_Mananger::instance;
    if (!rewards) return;
    // The buttons stay visible during the wait, so an early press is answered here.
    if (!rewards->GetCanGetReward()) return Tell(LanguageManager::GetString("时间还没到哦"));
    LogSender::SendPageLog(false, "在线奖励界面", "领取奖励按钮");
    const std::vector<Item> items = rewards->GetReward(index);
    Holdings::Grant(items);
    for (const Item& item : items) {
        Tell(fmt::format("{}{}{}{}", LanguageManager::GetString("恭喜你获得"), item.Count(), LanguageManager::GetString("个"), item.name));
    }
    // Comes after the items were read and granted, because it moves on from the step they belong
    // to; the refresh then shows the next one.
    rewards->SetRewardState();
    Refresh();
}

void OnlineRewardPanel::OnClose() {
    MusicManager::PlayBtnClick();
    UIManager::instance->HidePanel(kPanel, false);
}

}  // namespace lumenar
