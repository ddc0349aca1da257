#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

enum class BossAttackType { None, 释放技能, 近身攻击, 制造障碍 };

/// A band of the pet boss's health, and the attacks it makes there.
struct PetObstacleOrderConfig {
    static void Describe(Type<PetObstacleOrderConfig>& type);

    float maxHealthPercent = 1;  ///< included
    float minHealthPercent = 0;  ///< excluded
    int arrayConfigId = 1;
};

/// One attack.
struct PetObstacleConfig {
    static void Describe(Type<PetObstacleConfig>& type);

    int configID = 0;
    BossAttackType attackType = BossAttackType::None;
    std::string prefabIndex;  ///< skills or rows to draw from, as "2,2,7"

    /// Empty unless every piece is a number.
    std::vector<int> GetObstacleIds() const;
};

/// Attacks that are made in turn, over and over.
struct PetObstacleArryConfig {
    static void Describe(Type<PetObstacleArryConfig>& type);

    int arrayConfigId = 0;
    float idleTime = 0;  ///< before each
    float firstDelyTime = 0;
    std::vector<PetObstacleConfig> obstacleConfigs;
};

/// The pet boss's plan and the templates of its attacks. The boss makes it.
class PetBossObstacleManager : public Component {
public:
    static void Describe(Type<PetBossObstacleManager>& type);
    static Ref<PetBossObstacleManager> Instance() { return instance; }

    std::vector<Ref<Template>> skillPrefab;  ///< 1 acts by itself, 2 to 15 are circles, the rest coin fountains
    std::vector<Ref<Template>> Obstacle;
    std::vector<PetObstacleArryConfig> arrayConfig;
    int bossID = 1;

    /// Null when there is no such array.
    const PetObstacleArryConfig* GetArrayConfig(int configId) const;
    /// Both count from 1, and give the last template for a number past the end.
    Ref<Template> GetSkillPrefab(int id) const;
    Ref<Template> GetObstacle(int index) const;

    /// Allows pausing and skills again.
    void PausePlayer(int recoverTime);
    void InitBossId() { bossID = 1; }
    void OnBossDead() { ++bossID; }

private:
    void OnCreated() override { instance = this; }

    static inline Ref<PetBossObstacleManager> instance;
};

/// On a falling row: its clip calls it at the landing.
class PetBossAniEventReceiver : public Component {
public:
    static void Describe(Type<PetBossAniEventReceiver>& type);

    float shakeTime = 0;
    float shakeIntensity = 0;

    void ShakeCamera();
};

}  // namespace lumenar
