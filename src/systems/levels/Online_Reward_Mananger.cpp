/*
 * Offers a day's rewards one after another, each after a waiting time. The number of collections
 * today picks the table row, and the time since the last one decides whether it is ready. Both are
 * kept in the preferences under keys that contain the date, so a new day starts from the first
 * row. A caller has to fetch the reward and price before SetRewardState, because recording a
 * collection moves on to the next row.
 */
#include "systems/levels/Online_Reward_Mananger.h"

#include "core/preferences/PlayerUtils.h"
#include "systems/common/SavedTime.h"
#include "systems/common/TableLoading.h"
#include "systems/spending/ConfigAnalyse.h"

namespace lumenar {

namespace {

using engine::DateTime;

const Register<Online_Reward_Mananger> kRegistered;

// The wait reported when no row is loaded, so that nothing ever looks ready.
constexpr int kNever = std::numeric_limits<int>::max();

// The day's keys run the year, the month and the day together, so that 11 January writes the keys of 1 November, and
// 21 January those of 1 December: a record whose last collection fell on another date is not today's.
std::optional<DateTime> LastCollectionToday() {
    const std::optional<DateTime> last = SavedTime::ReadTicks(Online_Reward_Mananger::LastGetTime());
    return last && last->Date() == DateTime::Today() ? last : std::nullopt;
}

int CollectionsToday() {
    return LastCollectionToday() ? PlayerUtils::GetInt(Online_Reward_Mananger::GetTime()) : 0;
}

}  // namespace

void OnlineRewardData::Describe(Type<OnlineRewardData>& type) {
    type.Field("index", &OnlineRewardData::index)
        .Field("time", &OnlineRewardData::time)
        .Field("priceID", &OnlineRewardData::priceID)
        .Field("rewards", &OnlineRewardData::rewards);
}

void OnlineRewardData::anaylseData() {
    // Cleared first, so that parsing a row again does not repeat its choices. "2_100,1_10#3_5"
    // gives two choices, the first with two items.
    onlineRewards.clear();
    for (const std::string& choice : engine::Split(rewards, '#')) onlineRewards.push_back(engine::Split(choice, ','));
}

std::vector<Item> OnlineRewardData::getRewards(int choice) const {
    // Choices count from 0 but the lookup from 1, hence the added 1. The pieces are joined again
    // because the item parser takes comma-separated text.
    return ConfigAnalyse::ChangeStringToItems(engine::Join(EntryOr(onlineRewards, choice + 1, {}), ","));
}

void Online_Reward_Mananger::Describe(Type<Online_Reward_Mananger>& type) {
    type.Field("effect", &Online_Reward_Mananger::effect)
        .Method("SetRewardState", &Online_Reward_Mananger::SetRewardState)
        .Method("RefreshTime", &Online_Reward_Mananger::RefreshTime)
        .Method("OnGetReward", &Online_Reward_Mananger::OnGetReward)
        .Method("GetReward", &Online_Reward_Mananger::GetReward)
        .Method("GetTimeShow", &Online_Reward_Mananger::GetTimeShow)
        .Method("GetCanGetReward", &Online_Reward_Mananger::GetCanGetReward);
}

void Online_Reward_Mananger::OnCreated() {
    instance = this;
    Load(File_Name);
}

void Online_Reward_Mananger::Load(const std::string& table) {
    // Also serves as the reload handler, so names of other tables are ignored.
    if (table != File_Name) return;
    LoadRows(File_Name, rewardDatas, ReloadWith(this, &Online_Reward_Mananger::Load));
    for (const auto& step : rewardDatas) step->anaylseData();
}

std::string Online_Reward_Mananger::getToday() { return DateTime::Now().ToString("yyyyMd"); }

std::shared_ptr<OnlineRewardData> Online_Reward_Mananger::CurrentStep() const {
    // With three rows, no collections gives the first, and five ask for position 6 and get the
    // third.
    return ClampedEntry(rewardDatas, CollectionsToday() + 1);
}

int Online_Reward_Mananger::GetDistanceTime() const {
    const auto step = CurrentStep();
    if (!step) return kNever;
    // Without a collection today the default date lies far in the past, so the first reward needs
    // no wait.
    const DateTime last = LastCollectionToday().value_or(DateTime());
    // Bounded both ways, so that a clock set far back or a damaged time cannot overflow the answer.
    const double elapsed = std::clamp<double>((DateTime::Now() - last).TotalSeconds(), -kNever / 2, kNever);
    // The row counts minutes: a time of 5 with 120 seconds gone leaves 300 - 120 = 180.
    return step->time * 60 - static_cast<int>(elapsed);
}

std::string Online_Reward_Mananger::GetTimeShow() const {
    if (rewardDatas.empty()) return {};
    const int seconds = GetDistanceTime();
    // Minutes are not folded into hours: 125 seconds reads "02:05" and 3700 reads "61:40".
    return seconds < 1 ? "领取" : fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::vector<Item> Online_Reward_Mananger::GetReward(int index) const {
    const auto step = CurrentStep();
    return step ? step->getRewards(index) : std::vector<Item>();
}

int Online_Reward_Mananger::GertReardPrice() const {
    const auto step = CurrentStep();
    return step ? step->priceID : kNoPriceId;
}

void Online_Reward_Mananger::SetRewardState() {
    // The count goes first, while the old collection time still stands. On 1 November, writing the
    // time first would make a count left from 11 January pass for today's.
    PlayerUtils::Save(GetTime(), CollectionsToday() + 1);
    SavedTime::WriteTicks(LastGetTime(), DateTime::Now());
}

void Online_Reward_Mananger::RefreshTime() {
    if (effect) effect->SetActive(GetCanGetReward());
}

}  // namespace lumenar
