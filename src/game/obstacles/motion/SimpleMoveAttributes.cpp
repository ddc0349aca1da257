/*
 * Three simple moves that need no path: circling a centre, bobbing on a curve and heading for a
 * target. Init stores the nodes, and each UpdateMove then places the part for one frame. The
 * circle also needs Reset, which works out its centre and starting arm, while the bobbing measures
 * from the height found at Init.
 */
#include "game/obstacles/motion/SimpleMoveAttributes.h"

#include "core/blackboard/GameDataManager.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/obstacles/motion/HeroRange.h"
#include "road/data/authoring/EditorView.h"

namespace lumenar {
namespace {

/// In this level a monster leaves when it has flown its one circle.
constexpr int kLevelOfPassingCirclers = 5;

void MakePingPong(Curve& curve) { curve.wrapBefore = curve.wrapAfter = Curve::Wrap::PingPong; }

}  // namespace

void CircleAttribute::Describe(Type<CircleAttribute>& type) {
    type.Field("CircleCenter", &CircleAttribute::CircleCenter)
        .Field("duration", &CircleAttribute::duration)
        .Field("isLoop", &CircleAttribute::isLoop)
        .Field("cMoveType", &CircleAttribute::cMoveType)
        .Field("radius", &CircleAttribute::radius)
        .Field("asixY", &CircleAttribute::asixY);
}

void CircleAttribute::Init(Ref<Node> tr, Ref<Node> moveableChild) {
    Self = tr;
    child = moveableChild;
}

void CircleAttribute::Reset() {
    enableMove = true;
    movetime = 0;
    if (child) child->SetLocalPosition({});
    // The centre is fixed in the world here, so a root that moves later leaves its circle behind
    // until the next Reset.
    if (Self) circlecenter = CircleCenter + Self->Position();
    // The arm points from the centre back to the root. With the root at the origin and
    // CircleCenter (0, 0, 2) it is (0, 0, -2), so the turn starts at the root itself.
    startVector = -CircleCenter;
}

void CircleAttribute::UpdateMove(float speedPercent, bool) {
    if (!enableMove || !Self || !child) return;
    const float seconds = FrameTime();
    // Testing the duration here also keeps a zero out of the division below.
    if (movetime >= duration || duration <= 0) {
        EndTurn();
    } else if (const float angle = movetime / duration * (cMoveType == CircleMoveType::顺时针 ? -360 : 360); startVector == Vec3::Zero()) {
        // The angle is the whole turn so far, yet Rotate adds it to the present rotation. With a
        // duration of 10 and steps of 0.1 s the part turns by 3.6, 7.2, then 10.8 degrees, hence
        // the growing spin.
        child->Rotate(asixY, angle);
    } else {
        const Vec3 place = circlecenter + Quat::AngleAxis(angle, Vec3::Up()) * startVector;
        // Looking comes before moving: once the part stands on the place, there is no direction
        // left to look in.
        child->LookAt(place);
        child->SetPosition(place);
    }
    movetime += seconds * speedPercent;
}

void CircleAttribute::EndTurn() {
    if (isLoop) {
        movetime = 0;
        return;
    }
    enableMove = false;
    if (GameDataManager::getVali(G_DataType::Game_Level) != kLevelOfPassingCirclers || !child->Parent()) return;
    if (const auto monster = child->Parent()->Get<MonsterControl>()) monster->RecycleAsset();
}

void CircleAttribute::SetData(const CircleAttribute* other) {
    if (!other) return;
    isLoop = other->isLoop;
    duration = other->duration;
    CircleCenter = other->CircleCenter;
    radius = other->radius;
    cMoveType = other->cMoveType;
}

void CircleAttribute::DrawGizmos(EditorView& view, Ref<Node> movableTrans) {
    child = movableTrans;
    if (!child) return;
    // The centre is the one from the last Reset, so a changed CircleCenter shows only after
    // another.
    view.DrawLine({}, child->Position(), circlecenter, Color::Yellow());
    view.DrawSphere({}, circlecenter, radius, Color::Yellow());
}

void WaveObstacleAttribute::Describe(Type<WaveObstacleAttribute>& type) {
    type.Field("WaterClip", &WaveObstacleAttribute::WaterClip)
        .Field("swing", &WaveObstacleAttribute::swing);
}

Curve WaveObstacleAttribute::GetCurve() {
    Curve curve{.keys = {{0, 0}, {0.25f, 0.5f}, {0.75f, -0.5f}, {1, 0}}};
    // The clock runs far past the last key, so the curve has to repeat: 1.25 is read as 0.75 and
    // gives -0.5.
    MakePingPong(curve);
    return curve;
}

void WaveObstacleAttribute::Init(Ref<Node> tr, Ref<Node>) {
    Self = tr;
    TempPos = tr->LocalPosition();
    MakePingPong(WaterClip);
}

void WaveObstacleAttribute::UpdateMove(float, bool) {
    if (!Self) return;
    const Vec3 place = Self->Position();
    // The height is counted from the one stored at Init, so the swell never adds up. World x and z
    // shift the clock: a root at x = 0.25, z = 0 runs a quarter of a second ahead of one at the
    // origin.
    Self->SetLocalPosition(Self->LocalPosition().WithY(TempPos.y + WaterClip.Evaluate(Time::Now() + place.x + place.z)));
}

void WaveObstacleAttribute::SetData(const WaveObstacleAttribute* other) {
    if (!other) return;
    swing = other->swing;
    WaterClip = other->WaterClip;
    // The wrap modes came over with the other curve, which may not have been through Init.
    MakePingPong(WaterClip);
}

void MoveToTargetAttribute::Describe(Type<MoveToTargetAttribute>& type) {
    type.Field("target", &MoveToTargetAttribute::target)
        .Field("speed", &MoveToTargetAttribute::speed);
}

void MoveToTargetAttribute::Init(Ref<Node> tr, Ref<Node> movable) {
    Self = tr;
    movableTrans = movable;
    // A target set beforehand wins over the hero.
    if (!target) target = HeroNode();
}

void MoveToTargetAttribute::UpdateMove(float speedPercent, bool) {
    if (!target || !movableTrans) return;
    const Vec3 direction = (target->Position() - movableTrans->Position()).Normalized();
    // The direction has length 1, so speed alone sets the pace: 6 at 0.02 s and a factor of 1
    // moves 0.12 units. World space is needed because LookAt keeps turning the part.
    movableTrans->Translate(direction * (speed * FrameTime() * speedPercent), Space::World);
    movableTrans->LookAt(target->Position());
}

void MoveToTargetAttribute::SetData(const MoveToTargetAttribute* other) {
    if (!other) return;
    speed = other->speed;
    target = other->target;
}

}  // namespace lumenar
