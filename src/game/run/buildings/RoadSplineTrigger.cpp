/*
 * Carries the hero along a curve through child nodes and puts him in a chosen lane at the end.
 * Deserialize builds the points, and StartPath loads their world positions into the interpolator,
 * on enabling and again when the player enters the box. From then on Step places the hero by
 * updateTime until Duration is reached. isRiding and the hero's isRoadSpline are switched together
 * through SetRiding.
 */
#include "game/run/buildings/RoadSplineTrigger.h"

#include "game/hero/control/Character.h"
#include "game/hero/control/PlayerControl.h"
#include "game/run/buildings/StoredBox.h"
#include "game/run/flow/Master.h"
#include "road/data/records/BuildGroupData.h"
#include "road/track/curves/SplineObstacleInterpolator.h"

namespace lumenar {

namespace {

const Register<RoadSplineTrigger> kRegistered;

/// After the hero's own step, so that he ends the frame on the curve.
constexpr int kStepOrder = 100;

void AdvanceJump(PlayerControl& hero) {
    Character& character = *hero.character;
    const float t = character.jumpTime += Time::Delta();
    const float height = hero.verticalSpeed * t - 0.5f * hero.gravity * t * t;
    if (height > 0) return hero.node->Translate(hero.node->Up() * height);
    character.isJump = false;
    hero.OnGround();
}

}  // namespace

void RoadSplineTrigger::Describe(Type<RoadSplineTrigger>& type) {
    type.Field("mTransforms", &RoadSplineTrigger::mTransforms)
        .Field("Duration", &RoadSplineTrigger::Duration)
        .Field("speed", &RoadSplineTrigger::speed)
        .Field("trackId", &RoadSplineTrigger::trackId)
        .StepOrder(kStepOrder);
}

void RoadSplineTrigger::Deserialize(const RoadSplineData& data, Ref<Node> parent) {
    node->SetParent(parent);
    LoadBox(*node, data, "Obstacle", true);
    // The list is emptied before its nodes are destroyed, so mTransforms never holds points of the
    // earlier record.
    for (const Ref<Node>& point : std::exchange(mTransforms, {})) {
        if (point) point->DestroyNow();
    }
    // StartPath looks this component up on the node and gives no path without it.
    node->GetOrAdd<SplineObstacleInterpolator>();
    for (std::size_t i = 0; i < data.splineNodesPos.size(); ++i) {
        const Ref<Node> point = mTransforms.emplace_back(Node::Create(fmt::format("pivot{:02}", i + 1), node));
        point->SetLocalPosition(data.splineNodesPos[i]);
        // A record whose rotations fall short keeps the rest of its points unturned rather than read past them.
        if (i < data.splineNodesRot.size()) point->SetLocalRotation(data.splineNodesRot[i]);
    }
    speed = data.speed;
    trackId = data.trackId;
}

// Duration is neither stored here nor read by Deserialize; it stays a setting of the component.
RoadSplineData RoadSplineTrigger::Serialize() const {
    RoadSplineData data;
    StoreBox(data, *node);
    for (const Ref<Node>& point : mTransforms) {
        data.splineNodesPos.push_back(point->LocalPosition());
        data.splineNodesRot.push_back(point->LocalRotation());
    }
    data.speed = speed;
    data.trackId = trackId;
    return data;
}

bool RoadSplineTrigger::HasPath() const {
    return mTransforms.size() >= 2 && std::ranges::none_of(mTransforms, [](Ref<Node> point) { return !point; });
}

// Spreads the points evenly over Duration, whatever their distances: 5 points in 10 units of time
// lie 2.5 apart. Needs at least two points, which HasPath checks, since the step divides by their
// number less one.
void RoadSplineTrigger::SetupSplineInterpolator(SplineObstacleInterpolator& interp,
                                                const std::vector<Ref<Node>>& trans) const {
    interp.Reset();
    const float step = Duration / static_cast<float>(trans.size() - 1);
    Quat rotation;
    for (std::size_t i = 0; i < trans.size(); ++i) {
        const Node& point = *trans[i];
        // Each point faces the next one; the last has none to face and keeps the rotation of the
        // one before.
        if (i + 1 < trans.size()) rotation = Quat::LookRotation(trans[i + 1]->Position() - point.Position(), point.Up());
        interp.AddPoint(point.Position(), rotation, step * static_cast<float>(i), {0, 1});
    }
}

bool RoadSplineTrigger::StartPath() {
    if (!mSplineInterp) mSplineInterp = node->Get<SplineObstacleInterpolator>();
    if (!mSplineInterp || !HasPath()) return false;
    SetupSplineInterpolator(*mSplineInterp, mTransforms);
    mSplineInterp->StartInterpolation(true, ObstacleWrapMode::ONCE, true);
    return true;
}

// Needs an earlier successful StartPath, which sets mSplineInterp.
Vec3 RoadSplineTrigger::getPointAtTime(float time) const { return mSplineInterp->GetHermiteAtTime(time); }

void RoadSplineTrigger::OnEnabled() {
    StartPath();
    updateTime = 0;
    isRiding = false;
}

void RoadSplineTrigger::SetRiding(bool riding) {
    isRiding = riding;
    if (const auto hero = PlayerControl::Instance()) hero->isRoadSpline = riding;
}

void RoadSplineTrigger::OnTriggerEntered(Ref<engine::Collider> other) {
    // The piece may have been moved since it was enabled.
    if (other->node->HasTag("Player") && other->node->Name() == "Player" && StartPath()) SetRiding(true);
}

void RoadSplineTrigger::Step() {
    // A paused or dead hero is not carried on: the guide would slide him along while the revive panel is open.
    if (!isRiding || !Master::IsHeroMoving()) return;
    PlayerControl& hero = *PlayerControl::Instance();
    hero.node->SetPosition(getPointAtTime(updateTime));
    // Path time runs at speed, so a Duration of 10 at speed 2 takes 5 seconds.
    updateTime += Time::Delta() * speed;
    if (updateTime >= Duration) {
        hero.character->trackId = trackId;
        SetRiding(false);
    }
    // Tested on the hero's flag, which SetRiding has just cleared if the ride ended in this step;
    // the jump is then no longer moved from here.
    if (hero.isRoadSpline && hero.character->isJump) AdvanceJump(hero);
}

void RoadSplineTrigger::DrawEditorGuides(EditorView& view) {
    constexpr float kTimeStep = 0.01f;
    const Ref<SplineObstacleInterpolator> interp = node->Get<SplineObstacleInterpolator>();
    if (!interp || !HasPath()) return;
    SetupSplineInterpolator(*interp, mTransforms);
    interp->StartInterpolation(false, ObstacleWrapMode::ONCE, true);
    // The loop below draws before it tests the time, so without this a path of no duration would
    // still get a line.
    if (Duration <= 0) return;
    Vec3 from = mTransforms.front()->Position();
    // Counted in steps, not summed, so that the last time drawn is the first step that reaches the end.
    for (int k = 1;; ++k) {
        const float time = kTimeStep * static_cast<float>(k);
        const Vec3 to = interp->GetHermiteAtTime(time);
        view.DrawLine({}, from, to, Color::Green());
        if (time >= Duration) break;
        from = to;
    }
}

}  // namespace lumenar
