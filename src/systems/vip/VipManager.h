#pragma once
#include "systems/common/Rows.h"
#include "systems/vip/VipLevelMessage.h"

namespace lumenar {

/// What the VIP system asks of the interface.
class VipInterface {
public:
    virtual ~VipInterface() = default;

    virtual void PlayUISelect(Ref<Node> model) = 0;
    virtual Ref<Node> GetModelById(int itemId) = 0;
    virtual void OnVIPLevelUp() = 0;
};

/// The player's VIP status, which is the item 803, and what it grants. A level outside the table reads the nearest
/// row. It outlives the scenes.
class VipManager : public Component {
public:
    static void Describe(Type<VipManager>& type);

    static inline Ref<VipManager> instance;

    void Initialize();
    void LoadConfig();
    void OnCfgUpdate(const std::string& cfgName);
    void Load();
    void Save() const;
    void SetVipInf(std::unique_ptr<VipInterface> inf) { host = std::move(inf); }
    void CreateVipConfig();

    /// 0 or 1.
    int getVipLevel() const;
    int getVIPLevelNumber() const { return static_cast<int>(levels.size()); }
    bool hasNextLevel() const { return GetRemainLevel() != 0; }
    int GetRemainLevel() const { return getVIPLevelNumber() - getVipLevel(); }
    std::string getVIPNameByLevel(int level) const { return Row(level).name; }
    std::string getLevelIconName(int level) const { return Row(level).IconName; }
    VIPPanelShowMessage getVIPShowMessage(int level) const;
    int GetVipUpgradePrice() const { return levels.empty() ? kNoPriceId : Row(getVipLevel()).price; }

    /// Grants the status; the caller has taken the price.
    bool levelUp();
    void UnlockRole();
    void ShowGetVipMessage() const;
    /// In days; 0 for a status that lasts for life.
    int getVipRemainTime() const;
    /// Ends a status whose days have run out.
    void modifyVipLevel();

    /// "0" without the status, else a text such as "10%".
    std::string getBuffCoinAdd() const { return getVipLevel() ? Row(1).getCoinAdd() : "0"; }
    std::string getBuffScoreAdd() const { return getVipLevel() ? Row(1).getScoreAdd() : "0"; }
    std::string getBuffPropTimeAdd() const { return getVipLevel() ? Row(1).getPropTimeAdd() : "0"; }

    /// Whatever the status.
    bool isTodayCanGetDailyReward() const;
    /// Grants and returns today's items; none without the status.
    std::vector<Item> getDailyReward();

    /// `level` -1 is the player's.
    int GetVipRessurectCount(int level = -1) const;
    int TodayFreeResurrectCount() const;
    void SetTodayFreeResurrectCount(int count);
    engine::DateTime LastFreeResurrectTime() const;
    void SetLastFreeResurrectTime(engine::DateTime time);
    bool CanVipResurrectToday() const;

    void PlayUISelect(Ref<Node> model);
    Ref<Node> GetModelById(int itemId);
    void OnVIPLevelUp();

private:
    void OnCreated() override;
    const VipLevelMessage& Row(int level) const;

    Rows<VipLevelMessage> levels;
    engine::DateTime create_vip;
    std::unique_ptr<VipInterface> host;
};

}  // namespace lumenar
