/*
 * Drags the far end of a line towards a moving target and changes its look once it is close
 * enough. OnEnabled picks a random start, then Step closes the gap, asks LockOnTarget for the
 * state and draws the end. Positions are kept in world space and turned into the node's space only
 * for the line's point 1.
 */
#include "game/monsters/weapons/LockRayOnMonster.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/run/flow/Master.h"

namespace lumenar {
namespace {

const Register<LockRayOnMonster> kRegistered;

constexpr float kChestHeight = 2;
constexpr float kOvershoot = 10;
constexpr float kRunningTolerance = 3, kStandingTolerance = 1;
constexpr float kTintRate = 10;

}  // namespace

void LockRayOnMonster::Describe(Type<LockRayOnMonster>& type) {
    type.Field("lineRender", &LockRayOnMonster::lineRender)
        .Field("scanSpeed", &LockRayOnMonster::scanSpeed)
        .Field("size", &LockRayOnMonster::size)
        .Field("lockOnEffect", &LockRayOnMonster::lockOnEffect)
        .Field("target", &LockRayOnMonster::target)
        .Field("oriColor", &LockRayOnMonster::oriColor)
        .Field("lockOnColor", &LockRayOnMonster::lockOnColor)
        .Field("flashinterval", &LockRayOnMonster::flashinterval)
        .Field("lockOnDistance", &LockRayOnMonster::lockOnDistance);
}

void LockRayOnMonster::OnEnabled() {
    if (!lineRender) lineRender = Get<engine::LineRenderer>();
    if (const auto model = PlayerModelController::OfHero(); model && !target) target = model->node;
    if (target) {
        const float above = Random::Float(1, size);
        const float side = Random::Float() <= 0.5f ? 1.0f : -1.0f;
        // With size 10 the start lies 1 to 10 above the chest and 2 to 10 to its left or right.
        TargetPos = Chest() + target->Up() * above + target->Right() * (side * Random::Float(2, size));
    }
    curTargetPos = TargetPos;
    if (lockOnEffect) lockOnEffect->SetActive(true);
    const Vec3 localPos = node->InverseTransformPoint(curTargetPos);
    lineRender->SetPoint(1, localPos + localPos.Normalized() * kOvershoot);
    curColor = oriColor;
    Tint(oriColor);
    flashCount = 0;
}

void LockRayOnMonster::Step() {
    if (Master::gameState == GameState::Pause || !target) return;
    TargetPos = Chest();
    // Covers a share of the remaining gap: at speed 3 and 0.02 s a frame that is 6%, so the end
    // slows as it nears.
    curTargetPos = Lerp(curTargetPos, TargetPos, scanSpeed * Time::Delta());
    const bool isLocked = LockOnTarget();
    isLocked ? Flash() : ShowEffectAt(curTargetPos);
    lineRender->SetPoint(1, node->InverseTransformPoint(isLocked ? lockOnPos : curTargetPos));
}

bool LockRayOnMonster::LockOnTarget() {
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    const bool isRunning = hero && hero->currentSpeed > 0 && Master::gameMode != GameMode::Defense;
    // The sliding end trails a moving hero. A sideways gap of 2 passes while running, but not
    // while standing.
    const float checksize = isRunning ? kRunningTolerance : kStandingTolerance;
    const Vec3 offset = curTargetPos - TargetPos;
    if (std::abs(offset.x) >= checksize || offset.y >= checksize) return false;
    // Pulls the drawn end back towards the monster: with the end 20 away and lockOnDistance 3, the
    // line is 17 long.
    lockOnPos = curTargetPos + (node->Position() - curTargetPos).Normalized() * lockOnDistance;
    return true;
}

// At flashinterval 20 a cycle takes 21 frames: one in oriColor, then 20 that blend on towards
// lockOnColor. curColor is kept between cycles, so the blend resumes where it stopped.
void LockRayOnMonster::Flash() {
    if (flashCount == 0) {
        Tint(oriColor);
    } else {
        curColor = Lerp(curColor, lockOnColor, kTintRate * Time::Delta());
        Tint(curColor);
        ShowEffectAt(lockOnPos);
    }
    flashCount = flashCount < flashinterval ? flashCount + 1 : 0;
}

Vec3 LockRayOnMonster::Chest() const { return target->Position() + target->Up() * kChestHeight; }

void LockRayOnMonster::ShowEffectAt(Vec3 point) {
    if (!lockOnEffect) return;
    lockOnEffect->SetActive(true);
    lockOnEffect->SetPosition(point);
}

void LockRayOnMonster::Tint(Color color) { lineRender->OwnMaterial()->SetColor("_TintColor", color); }

}  // namespace lumenar
