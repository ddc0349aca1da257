#pragma once
#include <optional>
#include "core/items/Item.h"
#include "engine/base/DateTime.h"
#include "systems/common/Rows.h"

namespace lumenar {

/// A row of "ElectricLotteryConfig": a prize of the stove.
struct ElectricLotteryConfig {
    static void Describe(Type<ElectricLotteryConfig>& type);

    int lotteryId = 0;
    std::string reward;     ///< an item list, whose first item counts
    int probality = 0;      ///< its weight in the real draw
    int showProablity = 0;  ///< its weight in the carousel and the ticker
    std::string spriteName;
    std::string desrection;
};

/// A row of "ElectricDropConfig": a component that can be found.
struct DropElectricItemConfig {
    static void Describe(Type<DropElectricItemConfig>& type);

    int itemId = 0;
    int prablity = 0;  ///< in 1000
    int dailyCount = 0;
};

/// The stove's prizes, and the finding of its components.
class ElectricManager : public Component {
public:
    static constexpr int kFirstComponent = 1400, kChip = 1404;
    static constexpr int kChipsPerComponent = 5;

    static void Describe(Type<ElectricManager>& type);

    static inline Ref<ElectricManager> instance;

    Rows<ElectricLotteryConfig> lotteryItems;
    Rows<DropElectricItemConfig> dropItems;

    void Initialize();
    void OnCfgUpdateResult(const std::string& cfgName);

    /// The real draw; none from a table without weight.
    std::optional<Item> GetRewardItem() const;
    /// The draw for show; null, or 0, from a table without weight.
    std::shared_ptr<ElectricLotteryConfig> GetRandomRewardItem() const;
    int GetRandomRewardId() const;
    /// The chips still needed to stand in for the missing components.
    static int ElectricRewardLackCount();
    static int GetElctricCount(int itemId);

    /// A finished level's chance of a component: grants it, counts it and tells the player.
    void RollDrop();
    /// 0 when nothing drops.
    int GetDropElectricItemId() { return GetDropId(); }
    static int GetTotalProperty(const Rows<DropElectricItemConfig>& rows);
    /// The rows that may still drop today.
    Rows<DropElectricItemConfig> GetReaminConfig();
    static int GetTodayElectricCount(int itemId);
    static void AddTodayGetCount(int itemId, int addCount);
    static void ResetTodayCount();
    static engine::DateTime ElectricLastGetTime();
    static void SetElectricLastGetTime(engine::DateTime time);

    // Made-up winners for the ticker.
    static std::string GetRandomName();
    static int GetRnadomTopName();
    std::string GetRewardInformation() const;

    // For the tables' authors.
    void WriteElectlotteryConfig();
    void WriteElectDropConfig();

private:
    void OnCreated() override { instance = this; }
    int GetDropId();
    static void ResetOnNewDay();
};

}  // namespace lumenar
