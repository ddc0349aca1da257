#pragma once
#include "game/bosses/drask/BossDraskBase.h"

namespace lumenar {

/// Drask as a runner, who holds his lead along the hero's way by his own speed. Left alone he only runs; he attacks,
/// and can fall, once something calls CheckAttackPrepare or StartAttackPrepare.
class BossDrask002Ctrl : public BossDraskBase {
public:
    using BossDrask002Stats = DraskStats;

    static void Describe(Type<BossDrask002Ctrl>& type);
    static float AxesDistance(Ref<Node> player, Ref<Node> self);

    Ref<Template> FinishedCGPrefab;

    void UpdateMove(float distance, float multi);
    void CheckAttackPrepare();
    void UpdateHealth();
    void OnAttackAnimStart(int attackId) override;
    void OnAttackAnimEnd() override;
    void DoMyWindow(int /*windowID*/) {}

private:
    void Step() override;

    float DistanceToHero() const override { return AxesDistance(playerTrans, node); }
    void UpdateShowAnim();
    void MoveToPlayer();
    void UpdateFight();
    void UpdateSkillCast();
    void OnBossDead() { PlayFinish(FinishedCGPrefab); }
};

}  // namespace lumenar
