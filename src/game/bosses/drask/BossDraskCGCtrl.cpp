/*
 * Plays the finishing scene by polling: each step reads the hero's and the boss's animators, and
 * the present stage waits for its moment, places its effect and hands over to the next. The stages
 * run from landing through smoke, the move and the hit to the pose and the end. Only the move
 * holds a list of its own, which an index walks and which is reset on entry. The end calls the
 * listener, then destroys the node.
 */
#include "game/bosses/drask/BossDraskCGCtrl.h"

#include "engine/animation/Animator.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {
namespace {

const Register<BossDraskCGCtrl> kRegistered;

}  // namespace

void BossDraskCGCtrl::Describe(Type<BossDraskCGCtrl>& type) {
    type.Field("roleID", &BossDraskCGCtrl::roleID)
        .Field("LMRLandingParticle", &BossDraskCGCtrl::LMRLandingParticle)
        .Field("LMRLandingParticleTR", &BossDraskCGCtrl::LMRLandingParticleTR)
        .Field("DraskSmokeParticle", &BossDraskCGCtrl::DraskSmokeParticle)
        .Field("DraskSmokeTR", &BossDraskCGCtrl::DraskSmokeTR)
        .Field("LMRParticleConfigs", &BossDraskCGCtrl::LMRParticleConfigs)
        .Field("DraskHurtParticle", &BossDraskCGCtrl::DraskHurtParticle)
        .Field("DraskHurtParticleTR", &BossDraskCGCtrl::DraskHurtParticleTR)
        .Field("lmrAnim", &BossDraskCGCtrl::lmrAnim)
        .Field("draskAnim", &BossDraskCGCtrl::draskAnim)
        .Field("camAnim", &BossDraskCGCtrl::camAnim)
        .Field("landingTime", &BossDraskCGCtrl::landingTime)
        .Field("draskSmokeTime", &BossDraskCGCtrl::draskSmokeTime)
        .Field("draskHurtTime", &BossDraskCGCtrl::draskHurtTime)
        .Field("winSoundTime", &BossDraskCGCtrl::winSoundTime);
}

void BossDraskCGCtrl::OnEnabled() {
    // The boss's animator gets no role; the hero's and the camera's do, where they are set.
    for (const Ref<engine::Animator>& animator : {lmrAnim, camAnim}) {
        if (animator) animator->SetInt("RoleID", roleID);
    }
}

void BossDraskCGCtrl::Step() {
    // A scene without its animators could never reach its end, and the paused run would wait for it for good.
    if (!lmrAnim || !draskAnim) return Finish();
    const engine::AnimatorStatus hero = lmrAnim->Current();
    const float bossTime = draskAnim->Current().normalizedTime;
    switch (step) {
        case Stage::Landing:
            // Without a landing effect there is nothing to wait for, and the stage passes at once.
            // With one, and `landingTime` at 0.5, it waits until part1 is more than half played.
            if (LMRLandingParticle && !(hero.IsName("part1") && hero.normalizedTime > landingTime)) break;
            ShowAt(LMRLandingParticleTR, LMRLandingParticle);
            step = Stage::Smoke;
            break;
        case Stage::Smoke:
            if (DraskSmokeParticle && bossTime <= draskSmokeTime) break;
            ShowAt(DraskSmokeTR, DraskSmokeParticle);
            part2Step = 0;
            step = Stage::Move;
            break;
        case Stage::Move:
            UpdateLMRPart2();
            // Cues that the move has outrun are dropped, or the scene would never end.
            if (hero.IsTag("End")) step = Stage::Hit;
            break;
        case Stage::Hit:
            // The time is that of whichever state his animator is in, so 0.9 means nine tenths
            // through that state and not through the scene.
            if (bossTime <= draskHurtTime) break;
            ShowAt(DraskHurtParticleTR, DraskHurtParticle);
            step = Stage::Pose;
            if (NXUIInterface::instance) NXUIInterface::instance->UpdateBossBlood(0, 0);
            break;
        case Stage::Pose:
            if (hero.IsTag("End") && hero.normalizedTime > winSoundTime) step = Stage::End;
            break;
        case Stage::End:
            if (hero.IsTag("End") && hero.normalizedTime > 1) Finish();
            break;
    }
}

void BossDraskCGCtrl::UpdateLMRPart2() {
    const engine::AnimatorStatus hero = lmrAnim->Current();
    if (!hero.IsTag("part2")) return;
    // At most one cue fires in a step: with cues at 0.2 and 0.3 and the clip at 0.35, the second
    // comes one step after the first. An early cue placed behind a late one has to wait for it.
    if (part2Step >= std::ssize(LMRParticleConfigs)) {
        step = Stage::Hit;
    } else if (hero.normalizedTime > LMRParticleConfigs[part2Step].time) {
        CreateParticle(LMRParticleConfigs[part2Step++]);
    }
}

void BossDraskCGCtrl::ShowAt(Ref<Node> place, Ref<Template> effect) {
    if (place) CreateParticle(place->Position(), effect);
}

void BossDraskCGCtrl::CreateParticle(Vec3 pos, Ref<Template> effect) {
    if (effect) Instantiate(effect, pos, effect->Rotation());
}

void BossDraskCGCtrl::CreateParticle(const LevelCGCtrl::LMRParticleConfig& cue) {
    // A cue lacking its effect or its place is skipped; the caller has already moved the index on,
    // so it does not hold up the rest.
    if (!cue.effect_p || !cue.parent_t) return;
    const Ref<Node> effect = Instantiate(cue.effect_p, cue.parent_t->Position(), cue.effect_p->Rotation());
    if (cue.isFollow) effect->SetParent(cue.parent_t);
}

void BossDraskCGCtrl::Finish() {
    if (OnCGEnd) OnCGEnd();
    SetEnabled(false);
    node->Destroy();
}

}  // namespace lumenar
