/*
 * Declares the wings' table row and the manager that holds the rows. A row arrives with its prices
 * and values as text, and InitData parses them into the lists used by level. The manager derives
 * item ids from one start id, and its ownership questions compare the locked ids with the number
 * of rows.
 */
#pragma once
#include "core/items/Item.h"
#include "systems/common/Rows.h"

namespace lumenar {

/// A row of "WingsConfig".
struct WingsConfig {
    static void Describe(Type<WingsConfig>& type);

    void InitData();
    int GetLevelValue(int level) const { return ClampedEntry(levelValues, level); }
    int GetCurLevelValue() const;
    /// The price id of leaving that level.
    int GetLevelUpgradePrice(int level) const;

    int m_WingsId = 0;
    std::string m_Name = "翅膀名称";
    int payConfigId = 0;
    int targetRoleId = 0;
    std::string QualityImg;
    int OneKeyPriceId = 0;
    std::string LevelUpPrices, LevelValues;
    // Derived from the texts above, not read from the table.
    std::vector<int> upgradePrices, levelValues;
};

/// The heroes' wings. An `id` is an item id or an index, a `wingsId` an item id.
class WingsManager : public Component {
public:
    static void Describe(Type<WingsManager>& type);

    static inline Ref<WingsManager> instance;

    static constexpr int WingsStartId() { return 500; }
    static constexpr int WingsMaxLevel() { return 5; }

    void loadData();
    void OnLoadDataEnd(const std::string& table);
    void CreateWingsConfigs();

    int WingsCount() const { return static_cast<int>(configList.size()); }
    static int GetWingsItemId(int id) { return ItemIdFrom(id, WingsStartId()); }
    // Roles and wings must keep the same order: Role1 gives 500, the next role 501.
    static int GetWingsIdByRole(int roleId) { return roleId - ItemID::Role1 + WingsStartId(); }
    static int GetCurrentWingsId();
    static Item& GetWingsItem(int id);
    std::shared_ptr<WingsConfig> GetWingsConfig(int id) const;

    bool IsGetCurrentWings() const;
    bool IsWingsMaxLevel(int wingsId) const;
    bool IsCurWingsMaxLevel() const { return IsWingsMaxLevel(GetCurrentWingsId()); }
    std::vector<int> GetLockedWingsId() const;
    bool IsAllWingsGot() const { return GetLockedWingsId().empty(); }
    // False while no rows are loaded, as no size is below 0.
    bool IsAnyWingsGot() const { return std::ssize(GetLockedWingsId()) < WingsCount(); }

private:
    void OnCreated() override;

    Rows<WingsConfig> configList;
};

}  // namespace lumenar
