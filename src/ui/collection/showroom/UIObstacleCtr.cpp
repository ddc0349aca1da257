/*
 * Moves a dummy forward and counts the hits it takes. Nothing moves or ages until init sets the
 * start values; after that Step ends it by age, and OnObstacleHurt by hits.
 */
#include "ui/collection/showroom/UIObstacleCtr.h"

#include "engine/animation/ClipPlayer.h"

namespace lumenar {
namespace {

const Register<UIObstacleCtr> kRegistered;

constexpr std::string_view kHurtClip = "受伤", kDeathClip = "死亡";

}  // namespace

void UIObstacleCtr::Describe(Type<UIObstacleCtr>& type) {
    type.Field("LifeTime", &UIObstacleCtr::LifeTime)
        .Field("MoveSpeed", &UIObstacleCtr::MoveSpeed)
        .Field("Blood", &UIObstacleCtr::Blood);
}

void UIObstacleCtr::init(int _blood) {
    aniCtr = Get<engine::ClipPlayer>();
    time = 0;
    startFlag = true;
    moveDir = node->Forward();
    node->Translate(moveDir, Space::World);
    tempBlood = _blood == -1 ? Blood : _blood;
    canHit = true;
}

void UIObstacleCtr::Step() {
    if (!startFlag) return;
    time += Time::Delta();
    if (time > LifeTime) return node->Destroy();
    node->Translate(moveDir * MoveSpeed * Time::Delta(), Space::World);
}

int UIObstacleCtr::OnObstacleHurt() {
    if (!canHit) return -1;
    // With 5 hit points the fifth hit returns 0 and starts the death. `canHit` is cleared first,
    // so later hits return -1 and cannot start it again.
    if (--tempBlood < 1) {
        canHit = false;
        OnDie();
    } else if (aniCtr) {
        aniCtr->Play(kHurtClip);
    }
    return tempBlood;
}

// The laser calls this directly, whatever hit points are left.
void UIObstacleCtr::OnDie() {
    StartRoutine(showDisappear());
}

Routine UIObstacleCtr::showDisappear() {
    // Without a player or a death clip the dummy goes at once.
    if (aniCtr && aniCtr->Play(kDeathClip)) co_await Seconds(aniCtr->State(kDeathClip)->Length());
    node->Destroy();
}

}  // namespace lumenar
