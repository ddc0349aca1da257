/*
 * Moves one container of a plan once its start condition is met. Deserialize loads a record into
 * the attribute of its kind, and OnStarted binds that attribute to the node it is to move. The
 * hero's distance, checked in Step, and a touch, reported to OnTriggerEntered, both lead to
 * StartMove, which raises `enabled`; from then on UpdateLate advances the move while the game
 * runs. Init lowers `enabled`, so a reused container needs Deserialize and then Init.
 */
#include "game/obstacles/plans/ObstacleContainer.h"

#include "engine/app/Platform.h"
#include "engine/physics/Collider.h"
#include "game/obstacles/motion/HeroRange.h"
#include "game/obstacles/motion/MoveObstacleAttribute.h"
#include "game/obstacles/motion/SplineObstacleAttribute.h"
#include "game/obstacles/plans/PlanRecords.h"
#include "game/run/flow/Master.h"
#include "game/run/streaming/GroundManager.h"

namespace lumenar {
namespace {

const Register<ObstacleContainer> kRegistered;

}  // namespace

void ObstacleContainer::Describe(Type<ObstacleContainer>& type) {
    type.Field("containerId", &ObstacleContainer::containerId)
        .Field("type", &ObstacleContainer::type)
        .Field("moveObstacleAttribute", &ObstacleContainer::moveObstacleAttribute)
        .Field("splineObstacleAttribute", &ObstacleContainer::splineObstacleAttribute)
        .Field("Child", &ObstacleContainer::Child)
        .Field("needDestroyWhenMoveEnd", &ObstacleContainer::needDestroyWhenMoveEnd);
}

ObstacleContainer::ObstacleContainer()
    : moveObstacleAttribute(std::make_shared<MoveObstacleAttribute>()),
      splineObstacleAttribute(std::make_shared<SplineObstacleAttribute>()) {}

int ObstacleContainer::IdAbove(const Node& content) {
    // Looks at the direct parent only: content deeper down gets 0 even with a container further
    // up.
    const auto container = content.Parent() ? content.Parent()->Get<ObstacleContainer>() : nullptr;
    return container ? container->containerId : 0;
}

ChangePointMoveAttribute* ObstacleContainer::Attribute() const {
    if (type == kTwoPoints) return moveObstacleAttribute.get();
    return type == kSpline ? splineObstacleAttribute.get() : nullptr;
}

// Leaves `containerId` and `enabled` alone: the group sets the id when it makes a container, and
// calls Init afterwards to end a move still in progress.
void ObstacleContainer::Deserialize(const ObstacleContainerFieldInfo& info) {
    ApplyLocalPose(*node, info);
    // Records are applied again when a piece is reused: the child and the box start afresh, or the
    // content would begin where the last use left it and a touch could no longer start the move.
    if (Child) Child->SetLocalPose({}, {}, Vec3::One());
    if (const auto box = Get<engine::BoxCollider>()) {
        box->SetCenter(info.center);
        box->SetSize(info.size);
        // A record without a box has no size: such a container is started by distance alone.
        box->SetEnabled(info.size != Vec3::Zero());
    }
    type = info.type;
    needDestroyWhenMoveEnd = info.needDestroyWhenMoveEnd;
    if (type == kTwoPoints) moveObstacleAttribute->Deserialize(info);
    if (type == kSpline) splineObstacleAttribute->Deserialize(info, node);
}

ObstacleContainerFieldInfo ObstacleContainer::Serialized() {
    return ObstacleContainerFieldInfo::CreateObstacleContainerInfo(*this);
}

void ObstacleContainer::AddChildInSplineMode() {
    if (!Child) Child = Node::Create("Spline_Child", node);
}

void ObstacleContainer::Init() {
    enabled = false;
    // Any kind but kTwoPoints resets the spline attribute, unknown kinds included, which works
    // since neither pointer is null.
    type == kTwoPoints ? moveObstacleAttribute->Reset() : splineObstacleAttribute->Reset();
}

void ObstacleContainer::OnStarted() {
    // The child must exist before the attribute is bound, because a spline move is given Child
    // instead of the container's own node.
    if (type == kSpline) AddChildInSplineMode();
    if (Attribute()) Attribute()->Init(node, type == kSpline ? Child : node);
}

void ObstacleContainer::StartMove() {
    enabled = true;
    if (Attribute()) Attribute()->Reset();
}

void ObstacleContainer::Step() {
    const ChangePointMoveAttribute* move = Attribute();
    // `!enabled` keeps a hero who stays in range from resetting the move at each step.
    if (!enabled && move && move->activeType == ActiveType::主角距离 && Master::IsGameRun() &&
        IsHeroInRange(node->Position(), move->ActiveDistance, GroundManager::IsRoadReversed())) {
        StartMove();
    }
    // Also reached in the step that starts the move, so the first advance does not wait for the
    // next one.
    UpdateLate();
}

void ObstacleContainer::UpdateLate() {
    ChangePointMoveAttribute* move = Attribute();
    if (!enabled || !move || !Master::IsGameRun()) return;
    if (move->isMoveEnd && needDestroyWhenMoveEnd) return node->Destroy();
    // The full step: a spline move ignores the step without arguments, and its container would stand still.
    move->UpdateMove(1, false);
}

void ObstacleContainer::OnTriggerEntered(Ref<engine::Collider> other) {
    if (!other->node->HasTag("Player")) return;
    // Switched off so that entering the box again does not reset the move; Deserialize switches it
    // on again for a record with a size.
    if (const auto box = Get<engine::Collider>()) box->SetEnabled(false);
    StartMove();
}

void ObstacleContainer::DrawEditorGuides(EditorView& view) {
    if (engine::Platform::IsPlaying()) return;
    if (type == kTwoPoints) moveObstacleAttribute->DrawGizmos(view, node);
    if (type == kSpline) splineObstacleAttribute->DrawGizmos(view, node);
}

}  // namespace lumenar
