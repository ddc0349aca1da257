/*
 * Holds the settings for one object's move, with `type` choosing which attribute counts, and
 * copies, reads, draws and creates them. The three getters form a chain: each answers for its own
 * kinds and passes the rest to the narrower one. CopyMoveFrom and ReadPath both clear the
 * attributes and then build at most one new one for the current kind. ReadPath goes by the `type`
 * already set, so its caller must assign that first. MoveAttributeFactory keeps no state and
 * stands apart from the settings.
 */
#include "game/obstacles/motion/MoveSettings.h"

#include "game/obstacles/motion/BaseMovePathInfo.h"

namespace lumenar {
namespace {

const Register<MoveSettings> kRegistered;

// Makes a separate object, so later changes to the copy's settings do not reach the source's
// attribute. A null source leaves `copy` as it was, which CopyMoveFrom has already set to null.
template <class Attribute>
void CopyAttribute(std::shared_ptr<Attribute>& copy, const std::shared_ptr<Attribute>& source) {
    if (!source) return;
    copy = std::make_shared<Attribute>();
    copy->SetData(source.get());
}

// Replaces even an existing attribute, so no value of an earlier record survives in the new one.
// Whoever still shares the old attribute keeps it unchanged.
template <class Attribute>
Attribute& Renew(std::shared_ptr<Attribute>& attribute) {
    attribute = std::make_shared<Attribute>();
    return *attribute;
}

}  // namespace

using enum ObstacleMoveType;

void MoveSettings::Describe(Type<MoveSettings>& type) {
    type.Field("type", &MoveSettings::type)
        .Field("moveObstacleAttribute", &MoveSettings::moveObstacleAttribute)
        .Field("waveObstacleAttribute", &MoveSettings::waveObstacleAttribute)
        .Field("splineObstacleAttribute", &MoveSettings::splineObstacleAttribute)
        .Field("move2TargetAttribute", &MoveSettings::move2TargetAttribute)
        .Field("circleAttribute", &MoveSettings::circleAttribute)
        .Field("lineMoveObstacleAttribute", &MoveSettings::lineMoveObstacleAttribute)
        .Field("splineCameraAttribute", &MoveSettings::splineCameraAttribute)
        .Field("needDestroyWhenMoveEnd", &MoveSettings::needDestroyWhenMoveEnd)
        .Field("isLocal", &MoveSettings::isLocal);
}

// A two-point move, for example, falls through here and through PathAttribute, and
// ChangePointAttribute answers for it. Null has two meanings: the object is static, or the
// attribute of its kind was not set. Callers must test for it in both cases.
std::shared_ptr<BaseObstacleMoveAttribute> MoveSettings::Attribute() const {
    switch (type) {
        case 原地漂浮: return waveObstacleAttribute;
        case 向目标移动: return move2TargetAttribute;
        case 圆形移动: return circleAttribute;
        case 主相机曲线移动: return splineCameraAttribute;
        default: return PathAttribute();
    }
}

std::shared_ptr<PathMoveAttribute> MoveSettings::PathAttribute() const {
    if (type == 折线移动) return lineMoveObstacleAttribute;
    return ChangePointAttribute();
}

std::shared_ptr<ChangePointMoveAttribute> MoveSettings::ChangePointAttribute() const {
    if (type == 两点移动) return moveObstacleAttribute;
    return type == 曲线移动 ? splineObstacleAttribute : nullptr;
}

void MoveSettings::ClearAttributes() {
    moveObstacleAttribute = nullptr;
    waveObstacleAttribute = nullptr;
    splineObstacleAttribute = nullptr;
    move2TargetAttribute = nullptr;
    circleAttribute = nullptr;
    lineMoveObstacleAttribute = nullptr;
    splineCameraAttribute = nullptr;
}

void MoveSettings::CopyMoveFrom(const MoveSettings& source) {
    // Without this test, ClearAttributes would wipe the source's own attributes before they could
    // be copied.
    if (&source == this) return;
    type = source.type;
    needDestroyWhenMoveEnd = source.needDestroyWhenMoveEnd;
    ClearAttributes();
    switch (type) {
        case 两点移动: return CopyAttribute(moveObstacleAttribute, source.moveObstacleAttribute);
        case 原地漂浮: return CopyAttribute(waveObstacleAttribute, source.waveObstacleAttribute);
        case 曲线移动: return CopyAttribute(splineObstacleAttribute, source.splineObstacleAttribute);
        case 向目标移动: return CopyAttribute(move2TargetAttribute, source.move2TargetAttribute);
        case 圆形移动: return CopyAttribute(circleAttribute, source.circleAttribute);
        case 折线移动: return CopyAttribute(lineMoveObstacleAttribute, source.lineMoveObstacleAttribute);
        case 主相机曲线移动: return CopyAttribute(splineCameraAttribute, source.splineCameraAttribute);
        default: return;
    }
}

// Builds the attribute for the current `type` in three steps: remove old point nodes, clear the
// attributes, then read the record.
void MoveSettings::ReadPath(const BaseMovePathInfo& info, bool isMover) {
    // A pooled monster reads a path at every use, and must not gather the points of the earlier ones.
    for (const Ref<Node>& child : node->Children()) {
        // The choice goes by name alone, so any child called "pivot..." is destroyed whoever made
        // it. It has to happen before the switch below, which puts the new points under this same
        // node.
        if (child->Name().starts_with("pivot") || child->Name() == "JumpPoint") child->DestroyNow();
    }
    // These local copies keep the two attributes alive through ClearAttributes, so that a mover
    // can get them back.
    const auto polyline = lineMoveObstacleAttribute;
    const auto cameraPath = splineCameraAttribute;
    ClearAttributes();
    if (isMover) {
        lineMoveObstacleAttribute = polyline;
        splineCameraAttribute = cameraPath;
    }
    needDestroyWhenMoveEnd = info.needDestroyWhenMoveEnd;
    isLocal = info.isLocal;
    switch (type) {
        case 两点移动: return Renew(moveObstacleAttribute).DeSerialize(info, node);
        case 曲线移动: return Renew(splineObstacleAttribute).DeSerialize(info, node);
        case 折线移动: return Renew(lineMoveObstacleAttribute).DeSerialize(info, node);
        case 主相机曲线移动:
            if (!isMover) Renew(splineCameraAttribute).Deserialize(info, node);
            return;
        // Only the speed comes from the record. The target has to be set separately.
        case 向目标移动: Renew(move2TargetAttribute).speed = info.MoveTarget_speed; return;
        default: return;
    }
}

void MoveSettings::DrawPath(EditorView& view, Ref<Node> movingPart) {
    // The kinds drawn below use their pointers without a further test, so a missing attribute must
    // end here.
    if (!Attribute()) return;
    switch (type) {
        case 两点移动: return moveObstacleAttribute->DrawGizmos(view, movingPart);
        case 曲线移动: return splineObstacleAttribute->DrawGizmos(view, node);
        case 圆形移动: return circleAttribute->DrawGizmos(view, node);
        case 折线移动: return lineMoveObstacleAttribute->DrawGizmos(view);
        case 主相机曲线移动: return splineCameraAttribute->DrawEditorPath(view, node);
        default: return;
    }
}

const MoveAttributeFactory& MoveAttributeFactory::Instance() {
    static const MoveAttributeFactory factory;
    return factory;
}

// Each call gives a new attribute as its constructor leaves it. It belongs to the caller and is
// not stored in any settings.
std::shared_ptr<BaseObstacleMoveAttribute> MoveAttributeFactory::GetInstance(ObstacleMoveType type) const {
    switch (type) {
        case 两点移动: return std::make_shared<MoveObstacleAttribute>();
        case 原地漂浮: return std::make_shared<WaveObstacleAttribute>();
        case 曲线移动: return std::make_shared<SplineObstacleAttribute>();
        case 向目标移动: return std::make_shared<MoveToTargetAttribute>();
        default: return nullptr;
    }
}

}  // namespace lumenar
