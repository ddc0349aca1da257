/*
 * Drives one obstacle's or monster's move: it prepares the attribute chosen by `type`, waits for
 * whatever starts the move, steps it and handles its end. Reset runs Init when needed and decides
 * whether the mover runs at once or waits. UpdateMove then either steps the attribute or looks out
 * for the hero, while starts by touch arrive through OnTriggerEntered; both ways lead to
 * EnableActive. The remaining methods adjust the current attribute or exchange the settings with
 * records, for which `type` has to be right first.
 */
#include "game/obstacles/motion/ObstacleMoveComponent.h"

#include "core/log/VelkoLog.h"
#include "engine/app/Platform.h"
#include "engine/physics/Collider.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/obstacles/motion/BaseMovePathInfo.h"
#include "game/obstacles/motion/HeroRange.h"
#include "game/obstacles/plans/PlanRecords.h"
#include "game/run/streaming/GroundManager.h"

namespace lumenar {
namespace {

const Register<ObstacleMoveComponent> kRegistered;

constexpr float kDefaultActiveDistance = 50;

/// Keeps only the attribute of the mover's own kind among those that `Init` binds; the camera path stays.
void KeepOnlyOwnAttribute(MoveSettings& move) {
    using enum ObstacleMoveType;
    if (move.type != 两点移动) move.moveObstacleAttribute = nullptr;
    if (move.type != 原地漂浮) move.waveObstacleAttribute = nullptr;
    if (move.type != 曲线移动) move.splineObstacleAttribute = nullptr;
    if (move.type != 向目标移动) move.move2TargetAttribute = nullptr;
    if (move.type != 圆形移动) move.circleAttribute = nullptr;
    if (move.type != 折线移动) move.lineMoveObstacleAttribute = nullptr;
}

// Keeps an existing attribute and fills it in place, so values that a record does not set stay as
// they were.
template <class Attribute>
Attribute& Ensure(std::shared_ptr<Attribute>& attribute) {
    if (!attribute) attribute = std::make_shared<Attribute>();
    return *attribute;
}

}  // namespace

using enum ObstacleMoveType;

void ObstacleMoveComponent::Describe(Type<ObstacleMoveComponent>& type) {
    type.Field("obstacle", &ObstacleMoveComponent::obstacle)
        .Field("movableTrans", &ObstacleMoveComponent::movableTrans)
        .Field("monsterControl", &ObstacleMoveComponent::monsterControl)
        .Field("activeType", &ObstacleMoveComponent::activeType)
        .Method("EnableActive", &ObstacleMoveComponent::EnableActive)
        .Method("Reset", &ObstacleMoveComponent::Reset)
        .Method("NeedReInit", &ObstacleMoveComponent::NeedReInit)
        .Method("SetMoveSpeed", &ObstacleMoveComponent::SetMoveSpeed)
        .Method("SetMoveTarget", &ObstacleMoveComponent::SetMoveTarget);
}

void ObstacleMoveComponent::Init() {
    // A part that was set beforehand wins; the obstacle's own part is only the fallback.
    if (const auto owner = Get<ObstacleComponent>(); owner && !movableTrans) movableTrans = owner->obstacleTrans;
    if (!monsterControl) monsterControl = Get<MonsterControl>();

    if (type != 静态障碍 && type != 主相机曲线移动) {
        if (const auto attribute = Attribute()) {
            attribute->Init(node, movableTrans);
            attribute->timeline = monsterControl ? monsterControl->timeline : nullptr;
            attribute->useTimeline = bool(attribute->timeline);
        } else {
            // Content that gives a moving kind no settings stands still, and says so, rather than stepping nothing.
            VelkoLog::Warning(node, "has no settings for its move", type);
        }
        // Static and camera movers do not come here and keep whatever attributes they have.
        KeepOnlyOwnAttribute(*this);
    }
    Inited();
    SetMoveEndCallBack();
}

// Brings the mover back to its start and decides anew whether it has to wait.
void ObstacleMoveComponent::Reset(bool resetPos) {
    if (!isInit) Init();
    isInit = true;
    // To-target and camera moves are left out, so their attributes are not reset here.
    const auto attribute = type == 向目标移动 || type == 主相机曲线移动 ? nullptr : Attribute();
    if (attribute) attribute->Reset();
    // This relies on the order of ObstacleMoveType: it means every kind except static and two
    // points. A two-point part stays where it is, while the others go back to the origin of their
    // parent.
    if (resetPos && type > 两点移动 && movableTrans) {
        movableTrans->SetLocalPosition({});
        movableTrans->SetLocalRotation({});
    }
    // Only two-point, spline and polyline moves can wait. Any other kind runs at once, whatever
    // `activeType` says.
    enabled = activeType == ActiveType::无 || !PathAttribute();
    // A static object counts as finished from the start, so with `needDestroyWhenMoveEnd` a
    // monster is recycled at its next update.
    isMoveEnd = type == 静态障碍;
    if (type == 静态障碍 && isLocal && HeroNode()) node->SetParent(HeroNode());
}

void ObstacleMoveComponent::EnableActive() {
    Reset(true);
    // Must follow Reset, which would switch a waiting mover off again.
    enabled = true;
}

// Takes the first case that applies: finished and to be removed, moving, or waiting for the hero
// to come near. A mover that waits for a touch does nothing here.
void ObstacleMoveComponent::UpdateMove(float speedPercent, bool isMoveBack) {
    if (isMoveEnd && needDestroyWhenMoveEnd) {
        if (monsterControl) monsterControl->RecycleAsset();
    } else if (enabled) {
        StepAttribute(speedPercent, isMoveBack);
    } else if (activeType == ActiveType::主角距离) {
        AwaitHero();
    }
}

void ObstacleMoveComponent::StepAttribute(float speedPercent, bool isMoveBack) {
    // Calls a copy, so the function stays alive while it runs even if it replaces
    // `finishCallBack`.
    if (type == 静态障碍 && finishCallBack) return CallBack_Void{finishCallBack}();
    // The camera path is stepped by the camera itself.
    if (type == 主相机曲线移动) return;
    // Held here, since a callback may give the mover other attributes.
    const auto attribute = Attribute();
    if (!attribute) return;
    // The arguments passed depend on the kind: a floating move gets neither, the next three get
    // only the speed, and two-point and spline moves can also run backwards.
    if (type == 原地漂浮) {
        attribute->UpdateMove();
    } else if (type == 向目标移动 || type == 圆形移动 || type == 折线移动) {
        attribute->UpdateMove(speedPercent);
    } else {
        attribute->UpdateMove(speedPercent, isMoveBack);
    }
    // Asked for again after the step, because a callback may have changed the attributes. The next
    // UpdateMove acts on the result.
    if (const auto path = PathAttribute()) isMoveEnd = path->isMoveEnd;
}

void ObstacleMoveComponent::AwaitHero() {
    const auto path = PathAttribute();
    const Ref<Node> hero = HeroNode();
    if (!path || !hero || !movableTrans) return;
    const bool isReverse = GroundManager::IsRoadReversed();
    if (path->useRealDistance) return CheckActive(path->ActiveDistance, isReverse);
    // Counts only the distance along the hero's forward direction. A part 60 ahead and 20 to the
    // side gives 60, so with an active distance of 50 it keeps waiting until the hero is less than
    // 50 short of it. A reversed road turns the comparison round.
    const float ahead = Dot(movableTrans->Position() - hero->Position(), hero->Forward());
    if (isReverse ? ahead > path->ActiveDistance : ahead < path->ActiveDistance) EnableActive();
}

// Expects a moving part and a hero, both of which AwaitHero has checked. Being in range is not
// enough: the part must also lie ahead of the hero, unless the distance is zero or less.
void ObstacleMoveComponent::CheckActive(float distance, bool isReverse) {
    const Vec3 position = movableTrans->Position();
    if (!IsHeroInRange(position, distance, isReverse)) return;
    const Ref<Node> hero = HeroNode();
    if (distance <= 0 || Dot(position - hero->Position(), hero->Forward()) > 0) EnableActive();
}

void ObstacleMoveComponent::OnTriggerEntered(Ref<engine::Collider> other) {
    if ((activeType == ActiveType::主角碰撞 && other->node->HasTag("Player")) ||
        (activeType == ActiveType::障碍碰撞 && other->node->HasTag("Obstacle"))) {
        EnableActive();
    }
}

// Something with a monster control is counted as dead and recycled; anything else is destroyed for
// good.
void ObstacleMoveComponent::OnMoveEnd() {
    if (!needDestroyWhenMoveEnd) return;
    if (!monsterControl) return node->Destroy();
    monsterControl->AddDieCount();
    monsterControl->RecycleAsset();
}

// The pointer leads into the current attribute, so use it at once and do not keep it: replacing
// the attribute can free it. Floating, circle, static and camera moves have no speed here, so
// SetMoveSpeed does nothing for them and GetCurSpeed gives 0.
float* ObstacleMoveComponent::SpeedField() const {
    if (!Attribute()) return nullptr;
    switch (type) {
        case 两点移动: return &moveObstacleAttribute->Speed;
        case 曲线移动: return &splineObstacleAttribute->speed;
        case 向目标移动: return &move2TargetAttribute->speed;
        case 折线移动: return &lineMoveObstacleAttribute->speed;
        default: return nullptr;
    }
}

void ObstacleMoveComponent::SetMoveSpeed(float speed) {
    if (float* field = SpeedField()) *field = speed;
}

float ObstacleMoveComponent::GetCurSpeed() const {
    const float* field = SpeedField();
    return field ? *field : 0;
}

float ObstacleMoveComponent::GetActiveDistance() const {
    const auto attribute = ChangePointAttribute();
    return attribute ? attribute->ActiveDistance : kDefaultActiveDistance;
}

void ObstacleMoveComponent::SetMoveTarget(Ref<Node> target) {
    if (move2TargetAttribute) move2TargetAttribute->target = target;
}

void ObstacleMoveComponent::SetMoveCallBack(CallBack_Vector3 moveCallBack) {
    if (const auto attribute = ChangePointAttribute()) attribute->SetMoveCallBac(std::move(moveCallBack));
}

void ObstacleMoveComponent::SetFinishCallBack(CallBack_Void callBack) {
    if (const auto attribute = ChangePointAttribute()) attribute->SetMoveFinishCallBack(std::move(callBack));
}

void ObstacleMoveComponent::SetMoveEndCallBack() {
    const auto attribute = ChangePointAttribute();
    if (!attribute) return;
    // The attribute is shared and may outlive this mover, so the callback holds a reference that
    // it tests before use.
    attribute->SetMoveEndCallBack([self = Ref<ObstacleMoveComponent>(this)] {
        if (self) self->OnMoveEnd();
    });
}

// Leaves attributes of other kinds from an earlier use in place; for a moving kind, Init drops
// them later.
void ObstacleMoveComponent::Deserialize(const ObstacleComponentFieldInfo& obsInfo) {
    type = static_cast<ObstacleMoveType>(obsInfo.moveType);
    activeType = static_cast<ActiveType>(obsInfo.moveActiveType);
    needDestroyWhenMoveEnd = obsInfo.needDestroyWhenMoveEnd;
    isLocal = obsInfo.isLocal;
    switch (type) {
        case 两点移动: Ensure(moveObstacleAttribute).Deserialize(obsInfo, node); break;
        case 曲线移动: Ensure(splineObstacleAttribute).Deserialize(obsInfo, node); break;
        case 折线移动: Ensure(lineMoveObstacleAttribute).Deserialize(obsInfo, node); break;
        case 主相机曲线移动: Ensure(splineCameraAttribute).Deserialize(obsInfo, node); break;
        default: break;
    }
    // The box of an earlier use must not start this one.
    const auto used = activeType == ActiveType::主角碰撞 ? ChangePointAttribute() : nullptr;
    for (const Ref<Node>& child : node->Children()) {
        if (child->Name() == "Trigger_Box") child->SetActive(used && used->triggerTarget == child);
    }
}

void ObstacleMoveComponent::Serialized(ObstacleComponentFieldInfo& fieldInfo) const {
    fieldInfo.moveType = static_cast<int>(type);
    fieldInfo.moveActiveType = static_cast<int>(activeType);
    fieldInfo.needDestroyWhenMoveEnd = needDestroyWhenMoveEnd;
    fieldInfo.isLocal = isLocal;
    if (!Attribute()) return;
    switch (type) {
        case 两点移动: moveObstacleAttribute->Serialized(fieldInfo); break;
        case 曲线移动: splineObstacleAttribute->Serialized(fieldInfo); break;
        case 折线移动: return lineMoveObstacleAttribute->Serialized(fieldInfo);
        case 主相机曲线移动: return splineCameraAttribute->Serialized(fieldInfo);
        default: return;
    }
    // Only two-point and spline moves get past the switch, so ChangePointAttribute cannot be null
    // here.
    const Ref<Node> box = ChangePointAttribute()->triggerTarget;
    const auto collider = box ? box->Get<engine::BoxCollider>() : nullptr;
    if (activeType != ActiveType::主角碰撞 || !collider) return;
    TriggerTargetInfo& info = fieldInfo.triggerTargetInfo.emplace();
    RecordLocalPose(info, *box);
    info.center = collider->Center();
    info.size = collider->Size();
}

void ObstacleMoveComponent::DeSerialize(const BaseMovePathInfo& info) {
    // Has to be set before ReadPath, which chooses by it what to read.
    type = info.MoveType;
    activeType = info.activeType;
    ReadPath(info, true);
}

// Fills at most one of the three parts, and none when the kind has no attribute or no part of its
// own.
MoveComponentFieldInfo ObstacleMoveComponent::Serialized() const {
    MoveComponentFieldInfo info;
    if (!Attribute()) return info;
    if (type == 两点移动) info.twoPointMoveInfo = MoveObstacleFieldInfo::CreateFieldInfo(*moveObstacleAttribute);
    if (type == 曲线移动) info.splineMoveInfo = SplineMoveFieldInfo::CreateFieldInfo(*splineObstacleAttribute);
    if (type == 向目标移动) info.moveToTargetInfo = MoveToTargetFieldInfo::CreateFieldInfo(*move2TargetAttribute);
    return info;
}

void ObstacleMoveComponent::Deserialize(const MoveComponentFieldInfo& fieldInfo) {
    // These names bind by position, so they depend on the order of the fields in
    // MoveComponentFieldInfo.
    const auto& [twoPoints, spline, toTarget] = fieldInfo;
    // A part is applied only if it fits the current `type`, which this method does not set.
    if (type == 两点移动 && twoPoints) twoPoints->SetData(Ensure(moveObstacleAttribute));
    if (type == 曲线移动 && spline) spline->SetData(Ensure(splineObstacleAttribute), node);
    if (type == 向目标移动 && toTarget) toTarget->SetData(Ensure(move2TargetAttribute));
}

void ObstacleMoveComponent::DrawEditorGuides(EditorView& view) {
    if (!engine::Platform::IsPlaying() && type != 主相机曲线移动) DrawPath(view, movableTrans);
}

}  // namespace lumenar
