/*
 * Keeps counters, rating state and settings in fields backed by the plain preferences.
 * Construction loads the counters, dates and rating flags and records a new session, while volumes
 * and switches arrive only through `LoadSettings`. The counting and rating methods change field
 * and preference together, so the two agree without a reload. The derived class adds the gore
 * switch around the base's load and save.
 */
#include "core/preferences/ConfigParams.h"

#include "core/preferences/PlayerPrefsWrapper.h"
#include "core/text/DateUtil.h"
#include "engine/app/Platform.h"

namespace lumenar {
namespace {

using engine::DateTime;
using Prefs = PlayerPrefsWrapper;

// These names are the stored keys: changing one makes values already saved under it unreachable.
constexpr std::string_view kQuality = "Quality";
constexpr std::string_view kInstallDate = "InstallDateInSecs";
constexpr std::string_view kSessions = "TotalSessions";
constexpr std::string_view kPlays = "PlaysCount";
constexpr std::string_view kDeaths = "DeathsCount";
constexpr std::string_view kFirstStart = "FirstStart";
constexpr std::string_view kLastRateQuestion = "LastRateQuestion";
constexpr std::string_view kRated = "Rated";
constexpr std::string_view kAskRate = "AskRate";
constexpr std::string_view kNeverAsk = "NeverAskForRate";
constexpr std::string_view kBrumbleShown = "BrumbleShowAtLeastOnce";
constexpr std::string_view kMusicVolume = "MusicVol";
constexpr std::string_view kFxVolume = "FXVol";
constexpr std::string_view kGameCenter = "UseGameCenter";
constexpr std::string_view kCloud = "UseCloud";
constexpr std::string_view kIpodMusic = "UseIpodMusic";
constexpr std::string_view kGore = "UseGore";

// Only a stored 1 counts as true; any other number is false.
bool GetFlag(std::string_view key, bool fallback = false) { return Prefs::GetInt(key, fallback) == 1; }

void SaveInt(std::string_view key, int value) {
    Prefs::SetInt(key, value);
    Prefs::Save();
}

/// Nothing when the key holds no date.
std::optional<int> DaysSince(std::string_view key) {
    const auto date = DateTime::Parse(Prefs::GetString(key));
    if (!date) return std::nullopt;
    return (DateTime::Today() - *date).Days();
}

}  // namespace

// Built on the first call, which is when the session is counted. The object is the derived class,
// so virtual load and save calls include the gore switch.
ConfigParams& ConfigParams::Instance() {
    static FF_ConfigParams instance;
    return instance;
}

ConfigParams::ConfigParams() {
    QualitySetting = static_cast<Quality>(Prefs::GetInt(kQuality, static_cast<int>(Quality::Low)));
    // 0 stands for no stored date; the field then keeps its initial value, the present moment, and
    // that is stored for later runs.
    if (const int seconds = Prefs::GetInt(kInstallDate); seconds != 0) {
        installDateTime = DateUtil::ConvertToDateTime(seconds);
    } else {
        Prefs::SetInt(kInstallDate, DateUtil::ConvertToInt32(installDateTime));
    }
    // The stored number covers earlier sessions: a stored 4 makes this the fifth, and 5 is written
    // back below.
    sessionsCount = Prefs::GetInt(kSessions) + 1;
    PlaysCount = Prefs::GetInt(kPlays);
    DeathsCount = Prefs::GetInt(kDeaths);
    Prefs::SetInt(kSessions, sessionsCount);
    LoadDates();
    alreadyRated = GetFlag(kRated);
    rateAsked = GetFlag(kAskRate);
    neverAskForRate = GetFlag(kNeverAsk);
    brumbleShowAtLeastOnce = GetFlag(kBrumbleShown);
    Prefs::Save();
}

void ConfigParams::LoadDates() {
    // A missing or unreadable date is replaced with today, which leaves the count at its initial
    // 0.
    if (const auto days = DaysSince(kFirstStart)) {
        daysFromFirstStart = *days;
    } else {
        Prefs::SetString(kFirstStart, DateTime::Today().ToString());
    }
    // 0 means either asked today or no readable date; `rateAsked` holds whether the question was
    // ever put.
    daysFromLastRateQuestion = DaysSince(kLastRateQuestion).value_or(0);
}

void ConfigParams::SaveSettings() {
    Prefs::SetFloat(kMusicVolume, musicVolume);
    Prefs::SetFloat(kFxVolume, fxVolume);
    Prefs::SetInt(kGameCenter, useGameCenter);
    Prefs::SetInt(kCloud, useCloud);
    Prefs::SetInt(kIpodMusic, useIpodMusic);
    Prefs::Save();
}

void ConfigParams::LoadSettings() {
    // The current field values serve as fallbacks, so an absent key leaves its setting as it was.
    musicVolume = Prefs::GetFloat(kMusicVolume, musicVolume);
    fxVolume = Prefs::GetFloat(kFxVolume, fxVolume);
    useGameCenter = GetFlag(kGameCenter, useGameCenter);
    // On iOS this is true whatever was stored.
    useCloud = GetFlag(kCloud, useCloud) || engine::Platform::IsIos();
    useIpodMusic = GetFlag(kIpodMusic, useIpodMusic);
}

void ConfigParams::RateGame() {
    alreadyRated = true;
    SaveInt(kRated, 1);
}

void ConfigParams::RateQuestionAsked() {
    daysFromLastRateQuestion = 0;
    rateAsked = true;
    Prefs::SetString(kLastRateQuestion, DateTime::Today().ToString());
    // Comes last because its flush also covers the date set just before.
    SaveInt(kAskRate, 1);
}

void ConfigParams::NeverAskForRate() {
    neverAskForRate = true;
    SaveInt(kNeverAsk, 1);
}

void ConfigParams::IncrementPlaysCount() { SaveInt(kPlays, ++PlaysCount); }
void ConfigParams::IncrementDeathsCount() { SaveInt(kDeaths, ++DeathsCount); }

void ConfigParams::SetBrumbleShowAtLeastOnce() {
    brumbleShowAtLeastOnce = true;
    Prefs::SetInt(kBrumbleShown, 1);
}

// Clears only plays, deaths and the brumble flag; sessions, dates, rating answers and settings
// stay.
void ConfigParams::ResetProgress() {
    PlaysCount = DeathsCount = 0;
    brumbleShowAtLeastOnce = false;
    for (const std::string_view key : {kPlays, kDeaths, kBrumbleShown}) Prefs::SetInt(key, 0);
    Prefs::Save();
}

ConfigParams::Quality ConfigParams::GetDefaultSettingsByDevice() const {
    const std::string& name = engine::Platform::GraphicsDeviceName();
    const auto isChip = [&name](std::string_view family, std::string_view model) {
        // Both parts must occur somewhere in the name, in any order and with matching case, so
        // "Mali-400 MP" counts as Mali 400.
        return name.find(family) != name.npos && name.find(model) != name.npos;
    };
    if (isChip("Adreno", "320") || isChip("Mali", "400")) return Quality::High;
    return isChip("Tegra", "3") ? Quality::Med : Quality::Low;
}

// Reads the preference and not `QualitySetting`. With nothing stored it falls back to the device's
// level, whereas the constructor falls back to Low.
ConfigParams::Quality ConfigParams::GetQualitySettings() const {
    return static_cast<Quality>(Prefs::GetInt(kQuality, static_cast<int>(GetDefaultSettingsByDevice())));
}

void FF_ConfigParams::SaveSettings() {
    ConfigParams::SaveSettings();
    Prefs::SetInt(kGore, useGore);
}

void FF_ConfigParams::LoadSettings() {
    ConfigParams::LoadSettings();
    // An absent key gives true here, not the field's current value.
    useGore = GetFlag(kGore, true);
}

}  // namespace lumenar
