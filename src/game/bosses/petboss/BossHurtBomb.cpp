/*
 * Lets an armed ball hurt the pet boss once, show its impact and take its whole obstacle with it;
 * merely touching something is only logged.
 */
#include "game/bosses/petboss/BossHurtBomb.h"

#include "core/log/VelkoLog.h"
#include "engine/physics/Collider.h"
#include "game/bosses/petboss/PetBossCtrl.h"

namespace lumenar {
namespace {

const Register<BossHurtBomb> kRegistered;

}  // namespace

void BossHurtBomb::Describe(Type<BossHurtBomb>& type) {
    type.Field("demageNum", &BossHurtBomb::demageNum).Field("parPrefab", &BossHurtBomb::parPrefab);
}

// Does nothing unless enable has been set since the last OnEnabled. Without a boss the ball still
// bursts and goes.
void BossHurtBomb::Bomb() {
    // The boss has two colliders, and both may be entered in one frame.
    if (!std::exchange(enable, false)) return;
    if (const Ref<PetBossCtrl> boss = PetBossCtrl::Instance()) boss->OnBallHurt(demageNum);
    if (parPrefab) Instantiate(parPrefab, node->Position(), Quat::Identity());
    (node->Parent() ? node->Parent() : node)->Destroy();
}

void BossHurtBomb::OnTriggerEntered(Ref<engine::Collider> other) { VelkoLog::Log("collision" + other->node->Name()); }

}  // namespace lumenar
