/*
 * Runs Drask's states each frame while the game runs: he waits for the hero, appears, then keeps
 * his distance by taking the hero's speed plus a correction. An attack goes from preparation to a
 * strike, whose timer is advanced here, while the choice of attack, the crosses and the stones are
 * left to the base class. UpdateFight compares his health with deadHealth only during a strike, so
 * damage taken outside one tells at the next.
 */
#include "game/bosses/drask/BossDrask002Ctrl.h"

#include "core/log/VelkoLog.h"
#include "engine/animation/Animator.h"
#include "game/hero/control/CommonMoveCtrl.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/movement/CharacterState.h"
#include "game/run/flow/Master.h"

namespace lumenar {
namespace {

const Register<BossDrask002Ctrl> kRegistered;

constexpr float kAttackInterval = 4;

}  // namespace

void BossDrask002Ctrl::Describe(Type<BossDrask002Ctrl>& type) {
    type.Field("FinishedCGPrefab", &BossDrask002Ctrl::FinishedCGPrefab);
}

float BossDrask002Ctrl::AxesDistance(Ref<Node> player, Ref<Node> self) { return CommonMoveCtrl::AxesDistance(player, self); }

void BossDrask002Ctrl::Step() {
    if (!Master::IsGameRun()) return;
    switch (stats) {
        case DraskStats::初始: return CheckShow();
        case DraskStats::出场: return UpdateShowAnim();
        case DraskStats::靠近: return MoveToPlayer();
        case DraskStats::死亡:
        case DraskStats::停止: return;
        default: return UpdateFight();
    }
}

void BossDrask002Ctrl::UpdateShowAnim() {
    if (!IsAppearing()) stats = DraskStats::移动;
}

void BossDrask002Ctrl::MoveToPlayer() {
    characterCtrl->currentSpeed = normalSpeed;
    if (characterCtrl->characterState) characterCtrl->characterState->Move();
    if (IsAtNormalDistance()) stats = DraskStats::移动;
}

void BossDrask002Ctrl::UpdateFight() {
    UpdateMove(WantedDistance(), 1);
    switch (stats) {
        case DraskStats::攻击准备:
            // CheckAttack has already moved him to the strike's state. For melee the crosses are
            // opened from here, in the same frame.
            if (CheckAttack() && AttackID == kMelee) OnAttackAnimStart(kMelee);
            return;
        case DraskStats::释放技能:
        case DraskStats::近身攻击: UpdateSkillCast(); break;
        case DraskStats::投掷石块: UpdateStones(); break;
        default: return;
    }
    UpdateHealth();
}

void BossDrask002Ctrl::UpdateMove(float distance, float multi) {
    const Ref<CharacterState> state = characterCtrl->characterState;
    if (!state) return;
    // A wanted lead of 10 with 8 measured and adjustSpeed 1 gives +2 at multi 1, so he runs 2
    // faster than the hero and the gap grows; too long a lead makes him slower.
    const float correction = (distance - DistanceToHero()) * adjustSpeed * multi;
    state->speed = characterCtrl->currentSpeed = PlayerControl::Instance()->currentSpeed + correction;
    state->Move();
}

void BossDrask002Ctrl::CheckAttackPrepare() { PrepareAttackEvery(kAttackInterval); }

void BossDrask002Ctrl::UpdateSkillCast() {
    // The timer is cleared when it runs out, so the time it ran is taken as it advances.
    const float elapsed = castSkillTime + Time::Delta();
    if (UpdateSkillCastTime()) VelkoLog::Log(fmt::format("castSkillTime:{}", elapsed));
}

void BossDrask002Ctrl::UpdateHealth() {
    if (health <= deadHealth) OnBossDead();
}

void BossDrask002Ctrl::OnAttackAnimStart(int attackId) {
    VelkoLog::Log(fmt::format("OnAttackAnimStart:{}", attackId));
    BossDraskBase::OnAttackAnimStart(attackId);
}

// The end of a stone throw in the base class also comes through here, since the method is virtual.
void BossDrask002Ctrl::OnAttackAnimEnd() {
    BossDraskBase::OnAttackAnimEnd();
    bossAnim->speed = 1;
}

}  // namespace lumenar
