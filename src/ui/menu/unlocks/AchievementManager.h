#pragma once
#include <optional>
#include <string>

#include "core/Vocabulary.h"
#include "systems/common/Rows.h"

namespace lumenar {

/// A row of "AchieveCondition": what must be done before a price is offered. 0 asks for nothing.
struct AchieveCondition {
    static void Describe(Type<AchieveCondition>& type);

    bool IsEmpty() const { return killCount == 0 && rollCount == 0 && videoCount == 0; }

    int id = 0;  ///< the price id
    int killCount = 0;
    int rollCount = 0;
    int videoCount = 0;
};

/// A panel's own copy of a condition.
using AchieveBuy = AchieveCondition;

/// The unlock conditions, and the saved counters of what they ask for.
class AchievementManager : public Component {
public:
    static constexpr const char* KILLNUM = "killNum";
    static constexpr const char* ROLLNUM = "rollNum";
    static constexpr const char* VIDEONUM = "videoNum";

    static void Describe(Type<AchievementManager>& type);

    static inline Ref<AchievementManager> instance;

    Rows<AchieveCondition> achieveList;

    void LoadData();
    void OnLoadDataEnd(const std::string& table);
    /// Null for a price without a row.
    std::shared_ptr<AchieveCondition> GetAchieveConfig(int id) const {
        return FindRow(achieveList, &AchieveCondition::id, id);
    }

    static int GetKillCount() { return Count(KILLNUM); }
    static int GetRollCount() { return Count(ROLLNUM); }
    static int GetVideoCount() { return Count(VIDEONUM); }
    static void AddKillCount(int count) { Add(KILLNUM, count); }
    static void AddRollCount(int count) { Add(ROLLNUM, count); }
    static void AddVideoCount(int count);
    /// These spend, down to 0.
    static void UpdateKillCount(int count) { Spend(KILLNUM, count); }
    static void UpdateRollCount(int count) { Spend(ROLLNUM, count); }
    static void UpdateVideoCount(int count) { Spend(VIDEONUM, count); }

    /// Whether the video of that position may be offered now.
    static bool GetVideoPos(int videoPos);
    static std::optional<std::string> GetVideoString();

    // For developers.
    void AddTestKillData();
    void AddTestRollData();
    void AddTestVIdeoData();
    void CreateTestCfg();

private:
    static int Count(const char* key);
    static void Add(const char* key, int count);
    static void Spend(const char* key, int count);

    void OnCreated() override;
};

}  // namespace lumenar
