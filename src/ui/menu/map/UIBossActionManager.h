#pragma once
#include <optional>
#include "systems/common/Rows.h"

namespace engine {
class Picture;
}  // namespace engine

namespace lumenar {

enum class UIBossActionType { outEye = 1, stayIn, move, destroy };

/// Where a boss stands on the map from the moment that `levelId` is the newest open level.
struct levelActionConfig {
    static void Describe(Type<levelActionConfig>& type);

    int actionId = 0;
    int levelId = 0;
    int positionId = 0;  ///< the level beside whose node it stands
    int boosId = 0;      ///< part of the saved keys, so every step needs it
    UIBossActionType acType = UIBossActionType::stayIn;
    int targetId = 0;  ///< where a move ends
    std::string spriteName;
};

/// A row of "BossActionConfig": one boss's way over the map.
struct UIBossAction {
    static void Describe(Type<UIBossAction>& type);

    /// What the boss does at that newest open level. A move or a leaving is answered only once.
    std::optional<levelActionConfig> GetLvelConfig(int levelId) const;
    static bool IsBossAniPlay(int boosId, int levelId);
    static void SetIsBossAniPlay(int boosId, int levelId);

    int boosId = 0;
    std::string spriteName;
    std::vector<levelActionConfig> actions;
    std::string actionsId;
};

/// Knows where the bosses stand on the map.
class UIBossActionManager : public Component {
public:
    static void Describe(Type<UIBossActionManager>& type);

    static inline Ref<UIBossActionManager> instance;

    Rows<UIBossAction> bossConfigs;
    std::vector<levelActionConfig> levelActions;

    void Initialize();
    void OnCfgUpdateResult(const std::string& cfgName);
    std::shared_ptr<UIBossAction> GetBossAction(int booID) const { return FindRow(bossConfigs, &UIBossAction::boosId, booID); }
    /// In the order of their places.
    std::vector<levelActionConfig> GetBossActions(int levelId) const;

    // For the tables' authors.
    void CreateBossActionConfig();
    void CreateLevelConfig();

private:
    void OnCreated() override { instance = this; }
};

/// A boss on the map.
class UIBossAvatarItem : public Component {
public:
    static void Describe(Type<UIBossAvatarItem>& type);

    Ref<engine::Picture> boosSprite;

    void RefreshBossAni(const levelActionConfig& ua, std::vector<Vec2> moveTrans);
    static bool GetIsBossFirstScale(int bossId);
    static void SetIsBossFirstScale(int bossId);
    void ContinuePanelMove() {}

private:
    Routine Walk(std::vector<Vec2> path);
};

}  // namespace lumenar
