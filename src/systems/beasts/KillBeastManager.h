#pragma once
#include "core/items/Item.h"
#include "engine/base/DateTime.h"
#include "systems/common/Rows.h"

namespace lumenar {

/// A row of "KillBeastConfig". Ids count from 1 without gaps.
struct KillBeastConfig {
    static void Describe(Type<KillBeastConfig>& type);

    void ParseData();
    const std::vector<Item>& GetBeastRewards();

    int BeastId = 0;
    std::string BeastName;
    std::string BeastIcon;
    std::string BeastHurtIcon;
    int BeastHealth = 0;
    std::string BeastQuality;
    std::string KillReward;
    std::vector<Item> rewardsList;
};

/// What the beast hunt asks of the interface.
class BeastInterface {
public:
    virtual ~BeastInterface() = default;

    virtual void ShowCoinNumTips(int coins, Vec3 position) = 0;
};

/// What the beast hunt remembers between visits; its panel runs the game.
class KillBeastManager : public Component {
public:
    static void Describe(Type<KillBeastManager>& type);

    static inline Ref<KillBeastManager> instance;

    std::vector<float> RefreshTimeHour;  ///< the waits for the next beast; the last repeats

    void initialize();
    void loadCfgCallback(const std::string& cfgName);
    void SetBeastInf(std::unique_ptr<BeastInterface> inf) { host = std::move(inf); }
    void CreateCfg();

    std::shared_ptr<KillBeastConfig> GetBeastConfig() const;
    std::shared_ptr<KillBeastConfig> GetNextBeastConfig() const;
    int CurBeastIndex() const;
    /// Past the last beast comes the first.
    void SetCurBeastIndex(int index);
    int CurBeastHealth() const;
    void SetCurBeastHealth(int health);
    bool HasGotCurReward() const;
    void SetHasGotCurReward(bool value);

    engine::DateTime LastRecoverTime() const;
    void SetLastRecoverTime(engine::DateTime time);
    /// -1 before the first chest.
    int CycleTimeIndex() const;
    void SetCycleTimeIndex(int index);
    bool StartRefreshTimeCount() const;
    void SetStartRefreshTimeCount(bool value);
    /// In milliseconds.
    int GetRefreshCycleTime() const;

    /// These two setters mark it as seen, whatever the value.
    bool BeastTutorialEnd() const;
    void SetBeastTutorialEnd(bool value);
    bool ShowEnterTips() const;
    void SetShowEnterTips(bool value);
    engine::DateTime LastEnterBeastGame() const;
    void SetLastEnterBeastGame(engine::DateTime day);
    bool IsFirstEnterBeastToday() const;

    void ShowCoinNumTips(int coins, Vec3 position);

private:
    void OnCreated() override;

    Rows<KillBeastConfig> beasts;
    std::unique_ptr<BeastInterface> host;
};

}  // namespace lumenar
