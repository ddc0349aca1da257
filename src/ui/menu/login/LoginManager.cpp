/*
 * Compares the saved date of the last start with today's and, on a later day, resets the daily
 * counters before saving the new date. The counters live in the save and are reached through
 * static accessors. The first start ever also gives one lottery ticket, marked by a flag of its
 * own.
 */
#include "ui/menu/login/LoginManager.h"

#include <array>

#include "core/items/ItemManager.h"
#include "engine/base/DateTime.h"
#include "engine/storage/Preferences.h"
#include "ui/run/CommonDefine.h"

namespace lumenar {
namespace {

using engine::DateTime, engine::Preferences;

const Register<LoginManager> kRegistered;

// These two are stored plain.
constexpr std::string_view kLoginDayKey = "LOGIN_DAY", kTicketGivenKey = "GIVE_LOTTERYTICKET";
constexpr SavedCounter kPoundTimes{"TODAY_POUND_TIMES"}, kVideoOffers{"SHOW_IOS_FREEVIDEO_DAILY_TIME"},
    kDailyVideoTaken{"IOS_FREEVIDEO_DAILY"};
constexpr int kVideoOffersADay = 3;
constexpr int kLotteryTicket = 1801;

/// Year, month and day, which compare as dates do.
using Day = std::array<int, 3>;

Day Today() {
    const DateTime now = DateTime::Now();
    return {now.Year(), now.Month(), now.Day()};
}

/// None when it is missing or damaged.
std::optional<Day> LastLoginDay() {
    // Only the first three fields are read: "2024_3_9_1" gives {2024, 3, 9}. The fourth, written
    // by `SaveLogInDay`, is ignored here.
    const std::vector<std::string> fields = engine::Split(Preferences::GetString(kLoginDayKey), '_');
    Day day{};
    for (std::size_t i = 0; i < day.size(); ++i) {
        const std::optional<int> number = i < fields.size() ? engine::ParseInt(fields[i]) : std::nullopt;
        if (!number) return std::nullopt;
        day[i] = *number;
    }
    return day;
}

// Skips the write when the value would stay the same.
void Change(const SavedCounter& counter, int value) {
    if (counter.Get() != value) counter.Set(value);
}

}  // namespace

Ref<LoginManager> LoginManager::instance() {
    if (!_instance) _instance = Node::Create("LoginManager")->Add<LoginManager>();
    return _instance;
}

int LoginManager::SHOW_IOS_FREEVIDEO_DAILY() { return kVideoOffers.Get(); }

void LoginManager::SetSHOW_IOS_FREEVIDEO_DAILY(int count) { Change(kVideoOffers, count); }

int LoginManager::m_TodayPoundTimes() { return kPoundTimes.Get(); }

void LoginManager::SetTodayPoundTimes(int count) { Change(kPoundTimes, count); }

// The order matters: the saved date has to be compared before `SaveLogInDay` overwrites it with
// today's, or no day would ever look new.
void LoginManager::Initialize() {
    m_LogInDay = GetLogInDay();
    SaveLogInDay();
    FirstStartGame();
}

int LoginManager::GetLogInDay() {
    // Arrays compare from the first element on, so {2024, 2, 1} is later than {2024, 1, 31}. A
    // missing or damaged date counts as a new day.
    if (const std::optional<Day> last = LastLoginDay(); last && *last >= Today()) {
        isNewDay = false;
        return 1;
    }
    SetTodayPoundTimes(0);
    OnNewDay();
    return 0;
}

void LoginManager::OnNewDay() {
    isNewDay = true;
    for (const SavedCounter& counter :
         {kDailyVideoTaken, CommonDefine::CurrentOpenWingGiftUICount, CommonDefine::CurrentResurrectionGiftCount,
          CommonDefine::FreeDoubleShootGiftCount})
        counter.Set(0);
    // Unlike the counters above, which count up from 0, this one holds what is left.
    SetSHOW_IOS_FREEVIDEO_DAILY(kVideoOffersADay);
}

void LoginManager::SaveLogInDay() const {
    const auto [year, month, day] = Today();
    Preferences::SetString(kLoginDayKey, fmt::format("{}_{}_{}_{}", year, month, day, m_LogInDay));
    Preferences::Flush();
}

// Any value but 0 under the key means the ticket was given, so later starts add none.
void LoginManager::FirstStartGame() {
    if (Preferences::GetInt(kTicketGivenKey) != 0) return;
    ItemManager::instance->AddItem(kLotteryTicket, 1);
    Preferences::SetInt(kTicketGivenKey, 1);
}

}  // namespace lumenar
