#pragma once
#include <optional>
#include <string>

#include "core/events/GameEvent.h"
#include "core/items/Item.h"
#include "core/items/PayPos.h"
#include "systems/common/Rows.h"

namespace lumenar {

/// What the rows of pets and weapons say about their growth.
struct EvolutionPlan {
    struct Step {
        int requiredLevel = 0;
        int fragments = 0;
    };

    /// Entry i leads from evolution i to i + 1: the level it needs, optionally with "_" and a fragment count.
    std::string m_EvolutionByLevel = "5_1, 10_1, 15_2, 20_2, 25_2";
    std::string m_StrEvolutionLevelPrice = "5, 10, 15, 20, 25";  ///< price ids of the steps
    std::string m_StrEvolutionPrice = "5, 10, 15, 20, 25";       ///< price ids of the one-key steps
    std::string levelIds = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15";

    int m_MaxLevel() const;
    /// 0 without any steps.
    int m_MaxEvoLevel() const;
    /// None at the top.
    std::optional<Step> StepFrom(int evoLevel) const;
};

/// What the level rows of pets and weapons share.
struct GrowthLevel {
    int levelId = 0;
    int upgradeCount = 0;        ///< steps needed to leave this level
    std::string upgradePriceId;  ///< an item list, whose first item pays one step
    float cdBuff = 0;            ///< seconds off the skill's cool-down
};

/// The progress of a pet or weapon: paid steps raise its item's level, and at set levels it evolves.
class EvolvingItem {
public:
    virtual ~EvolvingItem() = default;

    std::vector<int> levelIds;
    int m_EvoLevel = 1;

    virtual void Save() = 0;

    void LoadLevelIds();
    int GetMaxLevel() const { return plan->m_MaxLevel(); }
    int GetMaxEvoLevel() const { return plan->m_MaxEvoLevel(); }
    bool IsEvolvable() const;

    /// Steps paid towards the next level.
    int UpgradeCount() const;
    void SetUpgradeCount(int count);
    void OnBuyUpgradeCount();
    void AddUpgradeCount();

    /// `kNoPriceId` at the top.
    int GetEvoPriceId() const;
    int GetOneKeyEvoPrice() const;
    /// The level at which that evolution ends; the top level for the last.
    int GetEvoTargetLevel(int evoLevel) const;
    void AddEvoLevel(PayPos pos);
    void OnUpgradeResult(bool result);
    void OneKeyUpgradeResult(bool result) { OnUpgradeResult(result); }

protected:
    EvolvingItem(int itemId, std::shared_ptr<const EvolutionPlan> plan, std::string_view stepsKeyPrefix);

    int ItemLevel() const;
    void SetItemLevel(int level);
    /// -1 outside the plan.
    int LevelRowId(int level) const { return EntryOr(levelIds, level, -1); }
    /// An empty item when the level has no row.
    Item StepCost() const;
    /// `level` -1 is the current one.
    float CoolDownCut(int level) const;
    void EvolveWithOneKey(PayPos pos);

private:
    virtual std::shared_ptr<const GrowthLevel> LevelRow(int level) const = 0;
    virtual void Announce() const = 0;

    int itemId;
    std::shared_ptr<const EvolutionPlan> plan;
    std::string stepsKey;
};

}  // namespace lumenar
