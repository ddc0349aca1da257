/*
 * Holds a building still until the hero is near enough, then runs its motion and clip frame by
 * frame. Step first waits for showEffect, calls Init once to fix the direction and end point, and
 * from the next frame on updates the motion until isMoveEnd. Disabling the component clears both
 * flags, so a pooled building waits again at its next use.
 */
#include "game/run/buildings/BuildComponent.h"

#include "engine/animation/ClipPlayer.h"
#include "game/hero/control/PlayerControl.h"

namespace lumenar {

const Register<BuildComponent> kRegistered;

void BuildComponent::Describe(Type<BuildComponent>& type) {
    type.Field("moveType", &BuildComponent::moveType)
        .Field("rotateType", &BuildComponent::rotateType)
        .Field("animType", &BuildComponent::animType)
        .Field("target", &BuildComponent::target)
        .Field("speed", &BuildComponent::speed)
        .Field("acceration", &BuildComponent::acceration)
        .Field("activeDis", &BuildComponent::activeDis)
        .Field("anim", &BuildComponent::anim);
}

// The record holds the enums as integers, so the order of the enumerators must not change: a
// stored moveType of 1 means the turn.
void BuildComponent::Deserialize(const BuildComponentInfo& info) {
    moveType = static_cast<MoveType>(info.moveType);
    rotateType = static_cast<RotateType>(info.rotateType);
    target = info.target;
    speed = info.speed;
    acceration = info.acceration;
    activeDis = info.activeDis;
    animClip = info.animClip;
    // The plan hands over the clip's name only after it has enabled the building.
    InitAnim();
}

void BuildComponent::Serialize(BuildComponentInfo& info) const {
    info = {static_cast<int>(moveType), static_cast<int>(rotateType), target, speed, acceration, activeDis, animClip};
}

void BuildComponent::Step() {
    if (!showEffect) {
        if (!playerTrans) {
            if (const auto hero = PlayerControl::Instance()) playerTrans = hero->node;
        }
        // Measures along the hero's heading, not the straight distance: a building 40 ahead and
        // 100 to the side counts as 40. One behind him gives a negative value, which passes any
        // activeDis of 0 or more.
        showEffect = playerTrans && Dot(playerTrans->Forward(), node->Position() - playerTrans->Position()) <= activeDis;
        if (showEffect) Init();
    } else if (!isMoveEnd) {
        if (moveType == MoveType::旋转) UpdateRotation();
        if (moveType == MoveType::两点移动) UpdateMoveTowards();
        UpdateAnim();
    }
}

// Works on copies: startSpeed changes during the slide while speed keeps its set value for the
// next use. The end point is taken from where the building stands at this moment.
void BuildComponent::Init() {
    if (moveType == MoveType::两点移动) {
        direction = target.Normalized();
        startSpeed = speed;
        startPos = node->Position() + target;
    } else if (moveType == MoveType::旋转) {
        if (rotateType == RotateType::X轴) direction = node->Right();
        if (rotateType == RotateType::Y轴) direction = node->Up();
        if (rotateType == RotateType::Z轴) direction = node->Forward();
    }
}

// Moves by v*t + a*t*t/2. With speed 10, acceleration 4 and a frame of 0.5 s the step is 5 + 0.5 =
// 5.5, and the next frame starts at speed 12.
void BuildComponent::UpdateMoveTowards() {
    const float t = Time::Delta();
    const Vec3 next = node->Position() + direction * (startSpeed * t + 0.5f * acceration * t * t);
    startSpeed += acceration * t;
    // Once the rest of the way no longer points along the direction, the end is reached or passed,
    // and the building is set exactly on it.
    isMoveEnd = Dot(direction, startPos - next) <= 0;
    node->SetPosition(isMoveEnd ? startPos : next);
}

void BuildComponent::UpdateRotation() { node->Rotate(direction, speed * Time::Delta() * engine::kRadToDeg); }

// Plays the clip at speed 0 from time 0, which holds it at its first frame. Clearing isPlayAnim
// lets UpdateAnim release it once more.
void BuildComponent::InitAnim() {
    if (const std::shared_ptr<engine::ClipState> state = Clip()) {
        state->time = 0;
        state->speed = 0;
        anim->Play(animClip->clip);
    }
    isPlayAnim = false;
}

void BuildComponent::UpdateAnim() {
    // The exchange marks the clip as played on the first call, so later frames return here and do
    // not restart it.
    if (animType != AnimType::暂停后播放一次 || std::exchange(isPlayAnim, true)) return;
    if (const std::shared_ptr<engine::ClipState> state = Clip()) {
        state->speed = animClip->speed;
        state->wrapMode = engine::WrapMode::Once;
        anim->Play(animClip->clip);
    }
}

std::shared_ptr<engine::ClipState> BuildComponent::Clip() const {
    if (animType != AnimType::暂停后播放一次 || !anim || !animClip || animClip->clip.empty()) return nullptr;
    return anim->State(animClip->clip);
}

}  // namespace lumenar
