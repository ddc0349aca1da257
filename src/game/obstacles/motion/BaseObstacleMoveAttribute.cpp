/*
 * Holds the shared stepping logic of moves along a path: the clock, the search for change points,
 * pauses and the time limit of loops. CheckTraget finds the change point ahead and, once Progress
 * has gone past it, starts its pause, looks for the next one and notifies the listener. The search
 * state lives in targetPercent and curChangePointIndex; kNone means that the search is off until
 * Rewind or a subclass sets a fraction again. ReadShared and WriteShared carry the common settings
 * from and to a record.
 */
#include "game/obstacles/motion/BaseObstacleMoveAttribute.h"

#include "engine/clocks/Clock.h"
#include "engine/physics/Collider.h"
#include "game/hero/triggers/HeroTriggers.h"
#include "game/obstacles/motion/HeroRange.h"
#include "game/obstacles/plans/PlanRecords.h"

namespace lumenar {

float BaseObstacleMoveAttribute::FrameTime() const {
    return useTimeline && timeline ? timeline->Delta() : Time::Delta();
}

void PathMoveAttribute::BeginStep(bool ridesWithHero) {
    // The flag drops even when no hero is found, so the parenting is tried once per reset.
    if (std::exchange(start, false) && ridesWithHero && Self && HeroNode()) Self->SetParent(HeroNode());
}

// Forward it takes the first point not below the last target, backward the last point not above
// it, so changePoints must be ascending. With 0.3 and 0.7, going forward from 0 gives 0.3 and
// going back from 1 gives 0.7.
void ChangePointMoveAttribute::GetTargetPercent(bool forward) {
    const float from = std::exchange(targetPercent, kNone);
    if (from == kNone) return;
    const int count = static_cast<int>(changePoints.size());
    for (int step = 0; step < count; ++step) {
        const int index = forward ? step : count - 1 - step;
        if (forward ? changePoints[index] < from : changePoints[index] > from) continue;
        targetPercent = changePoints[index];
        curChangePointIndex = index;
        return;
    }
}

void ChangePointMoveAttribute::CheckTraget(bool forward) {
    GetTargetPercent(forward);
    if (targetPercent <= 0) return;
    const std::optional<float> progress = Progress();
    if (!progress) return;
    curPrecent = *progress;
    if (forward ? curPrecent <= targetPercent : curPrecent >= targetPercent) return;

    // The pause must be looked up before the next search moves curChangePointIndex on. At progress
    // 0.35 with points 0.3 and 0.7, the pause of index 0 starts and 0.7 becomes the target.
    DoChangePointExMotion();
    targetPercent = curPrecent;
    GetTargetPercent(forward);
    Notify(changeCallBacl);
}

void BaseObstacleMoveAttribute::DoChangePointExMotion() {
    if (curChangePointIndex < 0 || curChangePointIndex >= std::ssize(cpexMotions)) return;
    const ChangePointExMotion& motion = cpexMotions[curChangePointIndex];
    if (motion.cpexMotionType == CPExMotionType::等待) cpExWaitTime = motion.waitWime;
}

void ChangePointMoveAttribute::Rewind() {
    A_B = true;
    targetPercent = 0;
    loopTimer = loopTime > 0 ? loopTime : kNone;
}

bool ChangePointMoveAttribute::Pause(float seconds) {
    // The step that uses up the pause still rests: 0.05 s at 0.02 s a step holds for three steps,
    // and the excess is dropped.
    if (cpExWaitTime <= 0) return false;
    cpExWaitTime -= seconds;
    return true;
}

bool ChangePointMoveAttribute::CountLoopTime(float seconds) {
    if (!isLoop || loopTimer == kNone || isMoveEnd) return false;
    loopTimer -= seconds;
    return loopTimer <= 0;
}

void ChangePointMoveAttribute::ReadShared(const ObstacleComponentFieldInfo& info, Ref<Node> parent) {
    isLoop = info.isLoop;
    isLocal = info.isLocal;
    localMoveType = static_cast<LocalMoveType>(info.localMoveType);
    activeType = static_cast<ActiveType>(info.moveActiveType);
    ActiveDistance = info.activeDistance;
    useRealDistance = info.useRealDistance;
    loopTime = info.loopTime;
    changePoints = info.changePoints;
    cpexMotions = ChangePointExMotion::FromStored(info.changePointExMotions);
    if (activeType != ActiveType::主角碰撞) return;
    if (!info.triggerTargetInfo)
        return engine::Log::Warning(parent->Name() + ": its move starts by touch, but has no box");
    PlaceTriggerBox(*info.triggerTargetInfo, parent);
}

void ChangePointMoveAttribute::WriteShared(ObstacleComponentFieldInfo& info) const {
    info.isLoop = isLoop;
    info.isLocal = isLocal;
    info.localMoveType = static_cast<int>(localMoveType);
    info.activeDistance = ActiveDistance;
    info.useRealDistance = useRealDistance;
    info.loopTime = loopTime;
    // Empty lists leave those already in the record as they are; moveActiveType is left to the
    // caller.
    if (!changePoints.empty()) info.changePoints = changePoints;
    if (!cpexMotions.empty()) info.changePointExMotions = ChangePointExMotion::ToStored(cpexMotions);
}

void ChangePointMoveAttribute::PlaceTriggerBox(const TriggerTargetData& box, Ref<Node> parent) {
    if (!triggerTarget) triggerTarget = Node::Create("Trigger_Box");
    triggerTarget->SetParent(parent);
    triggerTarget->SetLayer(Layers::Index("Obstacle"));
    ApplyLocalPose(*triggerTarget, box);
    const auto collider = triggerTarget->GetOrAdd<engine::BoxCollider>();
    collider->SetCenter(box.center);
    collider->SetSize(box.size);
    collider->SetTrigger(true);
    triggerTarget->GetOrAdd<ActiveTrigger>();
}

}  // namespace lumenar
