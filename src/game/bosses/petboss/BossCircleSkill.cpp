/*
 * Runs a timed ring of stones: each circles the pet boss until its own fallTime, is then set on
 * the road once, and lands warnShowTime seconds later. Init gives the node to follow; after that
 * Step drives everything from one Timer, and only while the game runs. At lifeTime the boss is
 * told to leave its pose, while stones may go on dropping for five seconds more before they are
 * destroyed.
 */
#include "game/bosses/petboss/BossCircleSkill.h"

#include "engine/animation/Animator.h"
#include "game/bosses/petboss/PetBossCtrl.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/obstacles/pickups/RoadLitter.h"
#include "game/run/flow/Master.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

const Register<BossCircleSkill> kRegistered;

/// After the circling, how long the stones stay.
constexpr float kAfterlife = 5;

}  // namespace

void CircleSkillItem::Describe(Type<CircleSkillItem>& type) {
    type.Field("cirTr", &CircleSkillItem::cirTr)
        .Field("fallAnimator", &CircleSkillItem::fallAnimator)
        .Field("pars", &CircleSkillItem::pars)
        .Field("par2", &CircleSkillItem::par2)
        .Field("warnPar", &CircleSkillItem::warnPar)
        .Field("ciecleSpeed", &CircleSkillItem::ciecleSpeed)
        .Field("fallTime", &CircleSkillItem::fallTime)
        .Field("warnShowTime", &CircleSkillItem::warnShowTime)
        .Field("targetX", &CircleSkillItem::targetX);
}

void BossCircleSkill::Describe(Type<BossCircleSkill>& type) {
    type.Field("cirItems", &BossCircleSkill::cirItems)
        .Field("lifeTime", &BossCircleSkill::lifeTime)
        .Field("shakeInten", &BossCircleSkill::shakeInten)
        .Field("shakeLength", &BossCircleSkill::shakeLength)
        .Method("OnCleanObstacle", &BossCircleSkill::OnCleanObstacle);
}

void BossCircleSkill::Init(Ref<Node> leader) {
    followTr = leader;
    Timer = 0;
    isOut = false;
    // Or its first frame is drawn where it was made.
    if (followTr) node->SetPosition(followTr->Position());
}

void BossCircleSkill::OnCleanObstacle() {
    for (const CircleSkillItem& item : cirItems) {
        if (item.cirTr) item.cirTr->SetActive(false);
    }
}

void BossCircleSkill::Step() {
    if (!Master::IsGameRun()) return;
    Timer += Time::Delta();
    // The frame ends here, so a stone whose fallTime equals lifeTime drops one frame later.
    if (Timer >= lifeTime && !isOut) return EndCircling();

    // With a lifeTime of 3 the stones and this component go at 8 seconds, so a stone with a later
    // fallTime never drops.
    const bool isOver = Timer >= lifeTime + kAfterlife;
    if (isOver) DestroyComponent();
    if (followTr) node->SetPosition(followTr->Position());
    for (CircleSkillItem& item : cirItems) {
        if (!item.cirTr) continue;
        if (isOver) item.cirTr->Destroy();
        if (Timer < item.fallTime) {
            Circle(item);
        } else if (!item.isOut) {
            Drop(item);
        } else if (Timer >= item.fallTime + item.warnShowTime) {
            Land(item);
        }
    }
}

void BossCircleSkill::EndCircling() {
    isOut = true;
    RoadLitter::LeaveOnNextPiece(node);
    if (const Ref<PetBossCtrl> boss = PetBossCtrl::Instance()) boss->SkillAnimOver();
}

void BossCircleSkill::Circle(const CircleSkillItem& item) const {
    if (item.fallAnimator)
        item.fallAnimator->node->SetLocalPosition({0, item.fallAnimator->node->LocalPosition().y, 0});
    const Ref<PetBossCtrl> boss = PetBossCtrl::Instance();
    if (boss) item.cirTr->RotateAround(boss->monsterTrans->Position(), Vec3::Up(), item.ciecleSpeed * Time::Delta());
    // The turn about the boss swings the stone itself round too; this undoes that and keeps only
    // the new place. At 120 degrees a second a lap takes 3 seconds.
    item.cirTr->SetLocalRotation({});
}

void BossCircleSkill::Drop(CircleSkillItem& item) const {
    // Step chooses its branch by this mark, so the stone drops once and later frames only wait for
    // the landing.
    item.isOut = true;
    RoadLitter::LeaveOnNextPiece(item.cirTr);
    // Set after the handover to RoadLitter, so the place holds in the world whatever parent the
    // stone now has.
    item.cirTr->SetPosition(node->Position() + Vec3::Right() * item.targetX);
    item.cirTr->SetLocalRotation({});
    if (item.fallAnimator) {
        item.fallAnimator->SetEnabled(true);
        item.fallAnimator->SetTrigger("FallAnimTrigger");
    }
    for (const Ref<Node>& effect : {item.pars, item.par2}) {
        if (effect) effect->SetActive(true);
    }
}

void BossCircleSkill::Land(const CircleSkillItem& item) const {
    // Step comes here on every frame past the landing time; hiding the warning is what keeps the
    // sound and the shake to one.
    if (!item.warnPar || !item.warnPar->IsActiveSelf()) return;
    item.warnPar->SetActive(false);
    MusicManager::PlayOneShotGame("BossVorrex技能石头落地音");
    if (CameraFollow::Instance) CameraFollow::Instance->ShakeCamera(shakeInten, shakeLength);
}

}  // namespace lumenar
