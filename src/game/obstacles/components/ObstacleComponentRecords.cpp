/*
 * Fills an obstacle from its stored record, writes it back to one, and draws in the editor the
 * paths of a knock and a bounce. Deserialize restores the node, then the optional parts, then
 * through RestoreResult the values that the chosen result uses; Serialized gathers the same parts
 * into a new record. The bounce preview takes its upward speed from GetBounceSpeedY and needs both
 * bounce nodes, which DrawEditorGuides checks first.
 */
#include "game/obstacles/components/ObstacleComponent.h"

#include "game/monsters/control/MonsterObstacleControl.h"
#include "game/obstacles/parts/ObstacleAIComponent.h"
#include "game/obstacles/parts/ObstacleAnimComponent.h"
#include "game/obstacles/parts/ObstacleAwardComponent.h"
#include "game/obstacles/motion/ObstacleMoveComponent.h"
#include "game/obstacles/plans/PlanRecords.h"

namespace lumenar {
namespace {

constexpr float kPreviewStep = 0.01f;
constexpr int kMostPreviewSteps = 1000;
/// Of a bounce's speed and of its gravity.
constexpr float kLeastBounce = 5;
constexpr float kLeastBounceTime = 0.3f;

}  // namespace

void ObstacleComponent::Deserialize(const ObstacleComponentFieldInfo& obsInfo) {
    ApplyLocalPose(*node, obsInfo);
    if (moveComponent) {
        moveComponent->NeedReInit();
        moveComponent->Deserialize(obsInfo);
        if (const Ref<Node> part = moveComponent->movableTrans) part->SetLocalPosition({});
        // A flight or a skill left the part at identity, and a mover puts back only its position.
        if (obstacleTrans) obstacleTrans->SetLocalRotation(obsTempRot);
    }
    if (aiComponent) aiComponent->Deserialize(obsInfo);
    if (animComponent) animComponent->Deserialize(obsInfo);
    if (awardComponent) awardComponent->Deserialize(obsInfo);
    if (monsterObstacleControl) monsterObstacleControl->Deserialize(obsInfo);
    // Has to follow the mover's block: a spawning obstacle takes its part's pose from the record
    // here, and the resets above would overwrite it. The rotation put back above is therefore the
    // one held before this record.
    RestoreResult(obsInfo);

    showRate = obsInfo.showRate;
    useOwnHideDistance = obsInfo.useOwnHideDistance;
    OwnHideDistance = obsInfo.OwnHideDistance;
    useOwnShowDistance = obsInfo.useOwnShowDistance;
    showDistance = obsInfo.showDistance;
    useShakeScreen = obsInfo.useShakeScreen;
    shakeTime = obsInfo.shakeTime;
    shakeIntensity = obsInfo.shakeIntensity;
    cannotBeHitFly = obsInfo.cannotBeHitFly;
}

void ObstacleComponent::RestoreResult(const ObstacleComponentFieldInfo& obsInfo) {
    triggerResult = static_cast<TriggerResult>(obsInfo.triggerResult);
    TriggerResultData& data = triggerData;
    // Only the values of the chosen result are copied; the rest of triggerData keeps what it held
    // before, from the template or an earlier record. A result without a case here, such as a ram,
    // reads nothing from the record.
    switch (triggerResult) {
        case TriggerResult::生成物体:
            data.delyTime = obsInfo.delyTime;
            obsTempPos = obsInfo.newObjPos;
            obsTempRot = Quat::Euler(obsInfo.newObjRot);
            if (obstacleTrans) obstacleTrans->SetLocalPose(obsTempPos, obsTempRot, obstacleTrans->LocalScale());
            break;
        case TriggerResult::碰撞击飞:
            data.flySpeed = obsInfo.flySpeed;
            data.upSpeed = obsInfo.upSpeed;
            data.gravity = obsInfo.gravity;
            data.flyTime = obsInfo.flyTime;
            data.shiftAngle = obsInfo.shiftAngle;
            data.newPrefabTime = obsInfo.newObjTime;
            break;
        case TriggerResult::加速: data.accTime = obsInfo.accTime; break;
        case TriggerResult::弹跳:
            if (data.bounceTarget) data.bounceTarget->SetLocalPosition(obsInfo.bounceTarget);
            if (data.bounceStart) data.bounceStart->SetLocalPosition(obsInfo.bounceStart);
            data.flySpeed = obsInfo.flySpeed;
            data.gravity = obsInfo.gravity;
            data.isCanShift = obsInfo.isCanShift;
            break;
        default: break;
    }
}

ObstacleComponentFieldInfo ObstacleComponent::Serialized() const {
    auto info = ObstacleComponentFieldInfo::CreateObstacleComponentInfo(*this);
    if (moveComponent) {
        moveComponent->Serialized(info);
        info.moveActiveType = static_cast<int>(moveComponent->activeType);
    }
    if (aiComponent) aiComponent->Serialized(info);
    if (animComponent) animComponent->Serialized(info);
    if (awardComponent) awardComponent->Serialized(info);
    if (monsterObstacleControl) monsterObstacleControl->Serialized(info);
    return info;
}

float ObstacleComponent::GetBounceSpeedY(Vec3 target, float speed, float gravity) const {
    if (speed <= kLeastBounce) return 0;
    const Vec3 way = target - triggerData.bounceStart->Position();
    const float time = way.WithY(0).Length() / speed;
    // Solves way.y = v * time - gravity / 2 * time * time for v. Over 30 units at speed 15 the
    // flight lasts 2 seconds; with gravity 15 and a target 2 units higher, v is 15 + 1 = 16, and
    // 16 * 2 - 30 gives the 2 again. A flight of 0.3 seconds or less gets 0, which also keeps
    // way.y / time from growing huge.
    return time > kLeastBounceTime ? time * gravity / 2 + way.y / time : 0;
}

void ObstacleComponent::DrawEditorGuides(EditorView& view) {
    if (triggerResult == TriggerResult::碰撞击飞) DrawKnockAway(view);
    if (triggerResult == TriggerResult::弹跳 && triggerData.bounceStart && triggerData.bounceTarget) DrawBounce(view);
}

void ObstacleComponent::DrawKnockAway(EditorView& view) const {
    // Stands in for the runner's heading that KnockAway uses: the preview has no runner and
    // assumes one coming straight at the obstacle's front.
    const Vec3 direction = Quat::AngleAxis(triggerData.shiftAngle, Vec3::Up()) * -node->Forward();
    Vec3 point = ObstacleTrans()->Position();
    for (float time = 0; time < triggerData.flyTime; time += kPreviewStep) {
        const Vec3 next = point + FlightVelocity(direction, Vec3::Up(), time) * kPreviewStep;
        view.DrawLine({}, std::exchange(point, next), next, Color::Red());
    }
}

void ObstacleComponent::DrawBounce(EditorView& view) const {
    const Vec3 start = triggerData.bounceStart->Position(), target = triggerData.bounceTarget->Position();
    if (triggerData.gravity == 0) return view.DrawLine({}, start, target, Color::Red());
    const float speed = std::max(triggerData.flySpeed, kLeastBounce), gravity = std::max(triggerData.gravity, kLeastBounce);
    const Vec3 launch = (target - start).WithY(0).Normalized() * speed + Vec3::Up() * GetBounceSpeedY(target, speed, gravity);
    Vec3 point = start;
    // Ends within 1 unit of the target; the step cap, 10 seconds of flight, ends an arc that never
    // comes that close.
    for (int step = 1; step <= kMostPreviewSteps && Distance(point, target) > 1; ++step) {
        const float time = static_cast<float>(step) * kPreviewStep;
        // Computed from the start each time, so rounding does not build up: at step 100 the time
        // is 1 and a gravity of 15 has pulled the point down by 7.5.
        const Vec3 next = start + launch * time + Vec3::Down() * (gravity / 2 * time * time);
        view.DrawLine({}, std::exchange(point, next), next, Color::Red());
    }
}

}  // namespace lumenar
