#pragma once
#include <optional>

#include "systems/common/Rows.h"

/// How the heroes' and the mechs' guns shoot at each level. Both tables count their owners from 1.

namespace lumenar {

struct BulletLevelPropertyConfig {
    static void Describe(Type<BulletLevelPropertyConfig>& type);

    int level = 0;
    float bulletDamage = 0;
    int bulletNumber = 0;       ///< in one burst
    float shootRate = 0;        ///< seconds between the shots of a burst
    std::string bulletOffsets;  ///< degrees, for successive bullets
    float cdTime = 0;           ///< after a burst
    float minCdTime = 0;
    float bulletBombDamage = 0;
    float bulletBombRange = 0;
    float stunChance = 0;  ///< the chances are per cent
    float critChance = 0;
    float passChance = 0;
    float countChance = 0;
    float countDamage = 0;
    float slowTime = 0;
    float slowPercent = 0;
    float moveSpeed = 0;
};

/// The shooting values of a level, between a row and a record that names them alike (all but the level).
template <class To, class From>
void CopyBulletValues(To& to, const From& from) {
    to.bulletBombDamage = from.bulletBombDamage;
    to.bulletBombRange = from.bulletBombRange;
    to.bulletDamage = from.bulletDamage;
    to.bulletNumber = from.bulletNumber;
    to.bulletOffsets = from.bulletOffsets;
    to.cdTime = from.cdTime;
    to.minCdTime = from.minCdTime;
    to.countChance = from.countChance;
    to.countDamage = from.countDamage;
    to.critChance = from.critChance;
    to.moveSpeed = from.moveSpeed;
    to.passChance = from.passChance;
    to.shootRate = from.shootRate;
    to.slowPercent = from.slowPercent;
    to.slowTime = from.slowTime;
    to.stunChance = from.stunChance;
}

struct MechLevelPropertyConfig : BulletLevelPropertyConfig {};

struct RoleBulletPropertyConfig : BulletLevelPropertyConfig {
    static void Describe(Type<RoleBulletPropertyConfig>& type);

    int roleId = 0;
};

struct MechPropertyConfig : MechLevelPropertyConfig {
    static void Describe(Type<MechPropertyConfig>& type);

    int mechId = 0;
};

class RoleBulletPropertyManager : public Component {
public:
    static void Describe(Type<RoleBulletPropertyManager>& type);

    static inline Ref<RoleBulletPropertyManager> instance;

    void Initialize();
    void OnCfgUpdateResult(const std::string& cfgName);
    std::optional<BulletLevelPropertyConfig> GetBulletPropertyConfig(int roleId, int level) const;
    void CreateBulletPropertyConfig();

private:
    void OnCreated() override { instance = this; }
    void OnStarted() override { Initialize(); }

    Rows<RoleBulletPropertyConfig> bulletProConfigs;
};

class MechPropertyManager : public Component {
public:
    static void Describe(Type<MechPropertyManager>& type);

    static inline Ref<MechPropertyManager> instance;

    void Initialize();
    void OnCfgUpdateResult(const std::string& cfgName);
    std::optional<MechLevelPropertyConfig> GetMechPropertyConfig(int mechId, int level) const;
    void CreateMechPropertyConfig();

private:
    void OnCreated() override { instance = this; }
    void OnStarted() override { Initialize(); }

    Rows<MechPropertyConfig> mechProConfigs;
};

}  // namespace lumenar
