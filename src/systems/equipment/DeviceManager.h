#pragma once
#include "core/items/Item.h"
#include "systems/common/Rows.h"

namespace lumenar {

/// A row of "DeviceConfig".
struct DeviceConfig {
    static void Describe(Type<DeviceConfig>& type);

    void InitData();
    /// In seconds.
    int GetLevelCd(int level) const { return ClampedEntry(levelCD, level); }
    int GetCurLevelCD() const;
    /// The price id of leaving that level.
    int GetLevelUpgradePrice(int level) const;

    int m_DeviceId = 0;
    std::string m_Name = "Glimrod名称";
    int payConfigId = 0;
    int targetRoleId = 0;
    std::string QualityImg;
    std::string m_DeviceDescription;
    int OneKeyPriceID = 0;
    std::string SkillName, SkillIcon, SkillDescription;
    std::string LevelUpPrices, LevelCDs;
    std::vector<int> upgradePrices, levelCD;
};

/// The heroes' devices, each of which carries a skill. An `id` is an item id or an index, a `deviceId` an item id.
class DeviceManager : public Component {
public:
    static void Describe(Type<DeviceManager>& type);

    static inline Ref<DeviceManager> instance;

    static constexpr int DeviceStartId() { return 300; }
    static constexpr int DeviceMaxLevel() { return 5; }

    void loadData();
    void OnLoadDataEnd(const std::string& table);
    void CreateDeviceConfigs();

    int DeviceCount() const { return static_cast<int>(configList.size()); }
    static int GetDeviceItemId(int id) { return ItemIdFrom(id, DeviceStartId()); }
    static int GetDeviceIdByRole(int roleId) { return roleId - ItemID::Role1 + DeviceStartId(); }
    static int GetCurrentDeviceId();
    static Item& GetDeviceItem(int id);
    std::shared_ptr<DeviceConfig> GetDeviceConfig(int id) const;
    int GetCurDeviceCD() const;
    Ref<Node> GetDeviceModel(int deviceId, Ref<Node> parent = {}) const;

    bool IsGetCurrentDevice() const;
    bool IsDeviceMaxLevel(int deviceId) const;
    /// -1 is the current hero's.
    bool IsCurDeviceMaxLevel(int deviceId = -1) const;
    std::vector<int> GetLockedDeviceId() const;
    bool IsAllDeviceGot() const { return GetLockedDeviceId().empty(); }
    bool IsAnyDeviceGot() const { return std::ssize(GetLockedDeviceId()) < DeviceCount(); }

private:
    void OnCreated() override;

    Rows<DeviceConfig> configList;
};

}  // namespace lumenar
