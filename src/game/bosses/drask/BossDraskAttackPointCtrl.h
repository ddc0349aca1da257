#pragma once
#include <functional>

#include "core/Vocabulary.h"

namespace engine {
class Animator;
}

namespace lumenar {

/// One set of points on Drask's body.
struct AttackPointData {
    static void Describe(Type<AttackPointData>& type);

    std::vector<Ref<Node>> trans;  ///< in the order in which their crosses appear
    float duration = 0;            ///< of the crosses or the throw; it also slows the strike by that factor
    float damage = 0;              ///< to the boss, when all are broken
    int totalNum = 0;
    int destroyNum = 0;
};

/// Says which set of points each successive attack of a kind opens.
class BossDraskAttackPointCtrl : public Component {
public:
    static void Describe(Type<BossDraskAttackPointCtrl>& type);

    float attackPointShowGapTime = 0.5f;
    std::vector<std::string> AttackPointIDs;  ///< by attack: set numbers from 1, as "2,3,1"; the last one repeats
    std::vector<AttackPointData> AttackPointTRs;

    /// These three move that attack's list on. An attack without a list is logged, and gives 0 or an empty set.
    int GetTransIDByAttackID(int attackID);
    AttackPointData GetAttackPointDataByAttackID(int attackID) { return GetSet(GetTransIDByAttackID(attackID)); }
    std::vector<Ref<Node>> GetAttackPointTransforms(int attackID) { return GetAttackPointDataByAttackID(attackID).trans; }
    AttackPointData GetSet(int number) const;

private:
    void OnEnabled() override;

    std::vector<std::vector<int>> apIds;
    std::vector<int> curIds;
};

/// The cross on one point. It faces the camera, takes shots, and reports once that it is broken.
class BossDraskCross : public Component {
public:
    static void Describe(Type<BossDraskCross>& type);

    float Health = 30;
    Ref<engine::Animator> animator;
    Ref<Template> destroyEffect;
    std::function<void()> onBroken;

    void OnBulletHurt(float damage);

private:
    void LateStep() override;
};

/// The numbers of "1,2,3"; what is no number counts as 0.
std::vector<int> ParseIdList(std::string_view text);

}  // namespace lumenar
