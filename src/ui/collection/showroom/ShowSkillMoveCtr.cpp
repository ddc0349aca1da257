/*
 * Moves one projectile of a previewed skill in a straight line, hurting the dummies it enters.
 * Each flight begins with Init, is aged and moved by Step, and ends in Retire, which destroys it
 * or parks it for another Init.
 */
#include "ui/collection/showroom/ShowSkillMoveCtr.h"

#include "engine/physics/Collider.h"
#include "ui/collection/showroom/UIObstacleCtr.h"

namespace lumenar {
namespace {

const Register<ShowSkillMoveCtr> kRegistered;

// A spread of 3 gives a whole number between -3 and 3; zero or less gives no offset.
float Scatter(int spread) { return spread > 0 ? static_cast<float>(Random::Int(-spread, spread)) : 0; }

}  // namespace

void ShowSkillMoveCtr::Describe(Type<ShowSkillMoveCtr>& type) {
    type.Field("skillObjs", &ShowSkillMoveCtr::skillObjs)
        .Field("dnotMove", &ShowSkillMoveCtr::dnotMove)
        .Field("MoveDelay", &ShowSkillMoveCtr::MoveDelay)
        .Field("speed", &ShowSkillMoveCtr::speed)
        .Field("HitEffect", &ShowSkillMoveCtr::HitEffect)
        .Field("FixHitPos", &ShowSkillMoveCtr::FixHitPos)
        .Field("HitPosOffsetX", &ShowSkillMoveCtr::HitPosOffsetX)
        .Field("HitPosOffsetY", &ShowSkillMoveCtr::HitPosOffsetY)
        .Field("HitPosOffsetZ", &ShowSkillMoveCtr::HitPosOffsetZ)
        .Field("trackStartDistances", &ShowSkillMoveCtr::trackStartDistances);
}

void ShowSkillMoveCtr::Init(int index, float duration, bool isDestroy) {
    startFlag = true;
    node->SetActive(true);
    SetEnabled(true);
    isDestroyPref = isDestroy;
    isAvailable = false;
    node->Send("DisableScript");
    time = 0;
    lifeTime = duration;
    // Fixed at launch: turning the node later does not bend the flight.
    moveDir = node->Forward();
    // Looks repeat through the burst: with three of them, index 4 shows look 1.
    if (!skillObjs.empty()) ShowSkillObjs(index % static_cast<int>(skillObjs.size()));
    const float headStart = trackStartDistances.empty() ? 0 : trackStartDistances[index % trackStartDistances.size()];
    // Starts one unit ahead even without a head start; a head start of 2 makes it 3.
    node->Translate(moveDir * (1 + headStart), Space::World);
}

void ShowSkillMoveCtr::ShowSkillObjs(int index) {
    for (int i = 0; i < std::ssize(skillObjs); ++i) skillObjs[i]->SetActive(i == index);
}

void ShowSkillMoveCtr::Step() {
    if (!startFlag) return;
    time += Time::Delta();
    // The lifetime includes MoveDelay: 2 s with a 0.5 s delay leaves 1.5 s of flight.
    if (time > lifeTime) return Retire();
    if (!dnotMove && time > MoveDelay) node->Translate(moveDir * speed * Time::Delta(), Space::World);
}

void ShowSkillMoveCtr::Retire() {
    if (isDestroyPref) return node->Destroy();
    SetEnabled(false);
    node->SetActive(false);
    isAvailable = true;
    startFlag = false;
}

void ShowSkillMoveCtr::OnTriggerEntered(Ref<engine::Collider> other) {
    const Ref<UIObstacleCtr> dummy = other->node->HasTag("Obstacle") ? other->Get<UIObstacleCtr>() : nullptr;
    // A negative result from the dummy means no hit effect. The projectile flies on either way, so
    // it can strike several dummies.
    if (!dummy || dummy->OnObstacleHurt() < 0 || !HitEffect) return;
    const Vec3 scatter{Scatter(HitPosOffsetX), Scatter(HitPosOffsetY), Scatter(HitPosOffsetZ)};
    Instantiate(HitEffect, node->Position() + FixHitPos + scatter, HitEffect->LocalRotation());
}

}  // namespace lumenar
