#pragma once
#include <array>

#include "core/Vocabulary.h"

namespace lumenar {

/// The attack points that one attack shows.
struct BossAttackPointData {
    static void Describe(Type<BossAttackPointData>& type);

    std::vector<Ref<Node>> trans;
    float duration = 0;
    float damage = 0;
    int totalNum = 0;
    int destroyNum = 0;
};

/// A boss's table of attack points. Each attack walks through its own list of rows, and stays on the last.
class BossAttackPointCtrl : public Component {
public:
    static void Describe(Type<BossAttackPointCtrl>& type);

    float attackPointShowGapTime = 0.5f;
    std::vector<std::string> AttackPointIDs;  ///< for each attack, row numbers from 1 with commas between
    std::vector<BossAttackPointData> AttackPointTRs;

    // Each of these moves the attack's cursor on. An unknown attack or row gives 0, none or nothing.
    int GetTransIDByAttackID(int attackID);
    const BossAttackPointData* GetAttackPointDataByAttackID(int attackID);
    std::vector<Ref<Node>> GetAttackPointTransforms(int attackID);

private:
    void OnEnabled() override;

    std::vector<std::vector<int>> apIds;
    std::array<int, 10> curIds{};
};

}  // namespace lumenar
