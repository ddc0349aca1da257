#pragma once
#include <string>

#include "engine/base/DateTime.h"

namespace lumenar {

/// Counts sessions, plays and deaths and holds switches and number separators, all in plain preferences.
/// Making it counts a session.
class ConfigParams {
public:
    enum class Quality { Low, Med, High };

    static ConfigParams& Instance();

    ConfigParams();
    virtual ~ConfigParams() = default;

    virtual void SaveSettings();
    virtual void LoadSettings();

    /// Whether this is the web player edition, which no build of this game is.
    bool IsKongregate() const { return false; }
    void RateGame();
    void RateQuestionAsked();
    void NeverAskForRate();
    bool CanAskForRate() const { return !neverAskForRate && !alreadyRated; }
    void IncrementPlaysCount();
    void IncrementDeathsCount();
    void SetBrumbleShowAtLeastOnce();
    void ResetProgress();
    Quality GetDefaultSettingsByDevice() const;
    Quality GetQualitySettings() const;

    Quality QualitySetting = Quality::Low;
    bool useGameMusic = true;
    float masterVolume = 1;
    float musicVolume = 1;
    float fxVolume = 1;
    bool useGameCenter = false;
    bool useCloud = true;
    bool fullScreen = false;
    std::string thousandsSeparator = ",";
    std::string decimalSeparator = ".";
    bool useIpodMusic = false;
    bool useZeemote = true;
    bool zeemoteConnected = false;
    engine::DateTime installDateTime = engine::DateTime::Now();
    int sessionsCount = 0;
    int daysFromFirstStart = 0;
    bool alreadyRated = false;
    bool rateAsked = false;
    int daysFromLastRateQuestion = 0;
    bool neverAskForRate = false;
    bool brumbleShowAtLeastOnce = false;
    std::string locale = "Global";
    bool useLeaderboardsAndAchievementsBackend = true;
    int PlaysCount = 0;
    int DeathsCount = 0;
    int ConsecutiveDays = 0;

private:
    void LoadDates();
};

/// The settings object that `ConfigParams::Instance` makes.
class FF_ConfigParams : public ConfigParams {
public:
    static constexpr bool ENABLE_GORE = true;

    void SaveSettings() override;
    void LoadSettings() override;

    void SetGore(bool gore) { useGore = gore; }
    bool UseGore() const { return useGore; }

private:
    bool useGore = true;
};

}  // namespace lumenar
