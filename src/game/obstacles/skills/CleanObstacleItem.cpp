/*
 * Flies a skill projectile of the hero along the road, or straight ahead, and passes on what it
 * touches. Init looks for the road below, chooses between the two kinds of flight and moves the
 * projectile to its starting distance; it has to run before Step can move it sensibly. Step counts
 * the lifetime, advances the projectile and destroys it when spent, and a projectile that runs off
 * the road changes to straight flight for good. With a follow camera the hero is held still and
 * invincible until GiveRunBack. Contacts arrive separately through OnTriggerEntered.
 */
#include "game/obstacles/skills/CleanObstacleItem.h"

#include "core/log/VelkoLog.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/hero/movement/CharacterState.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/obstacles/pickups/SpawnBase.h"
#include "game/obstacles/skills/SkillHits.h"
#include "game/run/buildings/BuildInfo.h"
#include "game/run/flow/Master.h"
#include "game/run/ground/Ground.h"
#include "game/run/ground/GroundUtil.h"

namespace lumenar {

namespace {

const Register<CleanObstacleItem> kRegistered;

/// A hero who faces further off the road than this sends the projectile straight on.
constexpr float kMaxAngleOffRoad = 35;
// The ray starts this far above the projectile, so a road surface level with it or slightly higher
// is still met on the way down.
constexpr float kRayLift = 3;
// Counted from the lifted start, so the ray reaches 497 below the projectile.
constexpr float kRayLength = 500;
// Multiplied by the frame time to give the share of the turn made in a frame: at 0.02 seconds that
// is a tenth.
constexpr float kTurnRate = 5;

PlayerControl& Hero() { return *PlayerControl::Instance(); }

// Running out of parents gives an empty name, which GetPathId takes as path 1 for a collider that
// is no shoulder.
std::string_view AncestorName(Ref<Node> node, int generations) {
    for (; node && generations > 0; --generations) node = node->Parent();
    return node ? node->Name() : std::string_view();
}

}  // namespace

void CleanObstacleItem::Describe(Type<CleanObstacleItem>& type) {
    type.Field("speed", &CleanObstacleItem::speed)
        .Field("lifeTime", &CleanObstacleItem::lifeTime)
        .Field("trackStartDistance", &CleanObstacleItem::trackStartDistance)
        .Field("trackStartDistances", &CleanObstacleItem::trackStartDistances)
        .Field("skillObjs", &CleanObstacleItem::skillObjs)
        .Field("hitEffect", &CleanObstacleItem::hitEffect)
        .Field("useCameraFollow", &CleanObstacleItem::useCameraFollow)
        .Field("followCamera", &CleanObstacleItem::followCamera)
        .Field("cameraStopTime", &CleanObstacleItem::cameraStopTime)
        .Field("dnotMove", &CleanObstacleItem::dnotMove)
        .Field("defalutCheckWidth", &CleanObstacleItem::defalutCheckWidth)
        .Method("DisableScript", &CleanObstacleItem::DisableScript);
}

void CleanObstacleItem::Init(int index, float duration) {
    time = 0;
    lifeTime = duration;
    // The model's facing can differ from that of the hero's own node. The angle between the two
    // decides below whether the projectile leaves the road.
    moveDir = Hero().playerModelCtrl->node->Forward();

    float startDistance = trackStartDistance;
    // The road is looked up from the place where the projectile appears, before the starting
    // distance moves it.
    const bool isOverRoad = GetEnemyTrackInfo();
    preTrackPosition = node->Position();
    if (!isOverRoad) {
        VelkoLog::Log(node->Name() + ":没有获取到道路信息！检查追赶起始点位置！");
    } else if (!trackStartDistances.empty()) {
        // Wraps around the list: index 5 with three distances uses entry 2. The wrapped index also
        // picks the look below.
        index %= static_cast<int>(trackStartDistances.size());
        startDistance = trackStartDistances[index];
    }

    // At exactly 35 degrees the projectile still follows the road.
    isDirect = !isOverRoad || Angle(Hero().node->Forward(), moveDir) > kMaxAngleOffRoad;
    if (isDirect) {
        node->Translate(moveDir * startDistance, Space::World);
    } else {
        // MoveForward returns the step to take and also advances enemyTrackInfo, so the node and
        // the track point stay together.
        node->Translate(MoveForward(enemyTrackInfo, startDistance), Space::World);
        // The advance may have passed the end of the road and cleared the ground. The rotation is
        // then kept, and FollowTrack changes to straight flight.
        if (enemyTrackInfo.curGround) node->SetRotation(GetQuaternionLerp(enemyTrackInfo));
    }

    for (int look = 0; look < std::ssize(skillObjs); ++look) {
        // Leaves one look on and switches off the others. With an empty list the body does not
        // run, so there is no remainder by zero.
        skillObjs[look]->SetActive(look == index % std::ssize(skillObjs));
    }
    if (HoldsCamera()) TakeCamera();
}

bool CleanObstacleItem::GetEnemyTrackInfo() {
    // Cleared first, so that a failed lookup leaves no ground from an earlier use.
    enemyTrackInfo = {};
    const engine::Ray ray{node->Position() + node->Up() * kRayLift, -node->Up()};
    const std::optional<engine::RayHit> hit = engine::Physics::Raycast(ray, kRayLength, LayerMask::Of("Ground"));
    const Ref<Ground> ground = hit ? hit->node->GetInParents<Ground>() : nullptr;
    if (!ground) return false;

    const int named = GetPathId(*hit->collider);
    // A path id of 0 stands for the piece's own roadID.
    const int pathId = named == 0 ? ground->roadID : named;
    // Paths count from 1. This also turns away the -1 that GetPathId gives for a name without a
    // readable number.
    if (pathId < 1 || pathId > std::ssize(ground->trackNodes)) return false;
    const std::vector<Ref<Node>>& nodes = ground->trackNodes[pathId - 1].nodes;
    const int segment = GetWaypointIndex(nodes, hit->point);
    if (segment < 0) return false;

    // The measuring is done in the piece's own space, so height is taken along its y axis however
    // the piece is turned in the world.
    const auto onPiece = [&](Vec3 point) { return ground->node->InverseTransformPoint(point); };
    const Vec3 start = onPiece(nodes[segment]->Position());
    // The node after the segment exists, because GetWaypointIndex returns at most the size less 2.
    const Vec3 wayDir = (onPiece(nodes[segment + 1]->Position()) - start).Normalized();
    const float along = Dot(onPiece(hit->point) - start, wayDir);
    // The hit is projected onto the segment and the projectile's height above that point is kept.
    // With the segment starting at (0,0,0) and running along z, a hit at (2,0,7) gives 7 along; a
    // projectile at y 1.5 then keeps a height of 1.5.
    trackHeight = onPiece(node->Position()).y - (start + wayDir * along).y;

    enemyTrackInfo.curGround = ground;
    enemyTrackInfo.curGroundNodes = nodes;
    enemyTrackInfo.trackPoint = {segment, along};
    RefreshGroundNode(enemyTrackInfo);
    return true;
}

int CleanObstacleItem::GetPathId(const engine::Collider& collider) {
    // A path set on the collider itself takes precedence over anything read from names.
    if (const auto select = collider.Get<BuildPathSelect>()) return select->pathId;

    const bool isShoulder = engine::Contains(collider.node->Name(), "RoadShoulder");
    // A shoulder sits one level deeper below the node that carries the track name.
    const std::string_view holder = AncestorName(collider.node, isShoulder ? 3 : 2);
    if (!isShoulder && !engine::Contains(holder, "track")) return 1;
    // "track2" leaves "2" and gives path 2.
    return engine::ParseInt(engine::ReplaceAll(holder, "track", "")).value_or(-1);
}

int CleanObstacleItem::GetWaypointIndex(std::span<const Ref<Node>> nodes, Vec3 point) const {
    // The last segment's index: four nodes give segments 0 to 2. With fewer than two nodes it is
    // negative, the loop does not run and the result is -1.
    const int last = static_cast<int>(nodes.size()) - 2;
    const float width = defalutCheckWidth;
    for (int i = 0; i <= last; ++i) {
        const Vec3 start = nodes[i]->Position(), end = nodes[i + 1]->Position();
        if (i == 0 && GroundUtil::IsPointInQuad(point, nodes[0], end, width)) return i;
        // A segment's test normally takes the node after its end as well. The last segment has
        // none, so it uses the form with two points, which the first segment tries above too.
        if (i == last ? GroundUtil::IsPointInQuad(point, start, nodes[i + 1], width)
                      : GroundUtil::IsPointInQuad(point, start, end, nodes[i + 2]->Position(), width)) {
            return i;
        }
    }
    return -1;
}

void CleanObstacleItem::Step() {
    // Stands before the run check, so the camera goes off at the end of the level even if the run
    // has stopped.
    if (Master::GameState() == GameState::LevelComplete && followCamera) followCamera->SetEnabled(false);
    // Outside a run the clock stands still too, so a pause does not use up the lifetime.
    if (!Master::IsGameRun()) return;

    time += Time::Delta();
    const bool isSpent = time > lifeTime;
    // The hero gets the run back before the projectile is destroyed, or he would be left standing
    // and invincible. A cameraStopTime of zero or less keeps the camera until the projectile is
    // spent.
    if (HoldsCamera() && (isSpent || (cameraStopTime > 0 && time > cameraStopTime))) GiveRunBack();
    if (isSpent) return node->Destroy();
    if (dnotMove) return;

    if (!isDirect) FollowTrack();
    // Tested again and not joined by an else, because FollowTrack may just have changed to
    // straight flight, which then moves in this same frame.
    if (isDirect) node->Translate(moveDir * speed * Time::Delta(), Space::World);
}

void CleanObstacleItem::FollowTrack() {
    // The hero's speed is added so that the projectile gains on him by its own speed: 20 with a
    // hero at 10 makes 0.6 in 0.02 seconds.
    if (enemyTrackInfo.curGround) MoveForward(enemyTrackInfo, (speed + Hero().currentSpeed) * Time::Delta());
    if (!enemyTrackInfo.curGround) {
        // It has outrun the road.
        isDirect = true;
        // While following, moveDir is the step of a single frame. Step multiplies it by speed, so
        // it has to become a unit direction here.
        moveDir = node->Forward();
        return;
    }
    // The track point lies on the road, so the height measured in GetEnemyTrackInfo is added back.
    const Vec3 position = enemyTrackInfo.GetCurrentPosition() + node->Up() * trackHeight;
    moveDir = position - preTrackPosition;
    node->SetPosition(position);
    node->SetRotation(Lerp(node->Rotation(), Quat::LookRotation(moveDir), Time::Delta() * kTurnRate));
    preTrackPosition = position;
}

// Both TakeCamera and GiveRunBack use followCamera without testing it, so they depend on this
// check.
bool CleanObstacleItem::HoldsCamera() const { return useCameraFollow && followCamera; }

void CleanObstacleItem::TakeCamera() {
    followCamera->SetEnabled(true);
    // Stores the speed as it is zeroed, for GiveRunBack to restore.
    prePlayerSpeed = std::exchange(Hero().currentSpeed, 0.0f);
    Hero().characterState->speed = 0;
    Hero().character->isInvicinble = true;
}

void CleanObstacleItem::GiveRunBack() {
    followCamera->SetEnabled(false);
    Hero().currentSpeed = prePlayerSpeed;
    Hero().character->isInvicinble = false;
    Hero().attackCtrl->ClearAroundMonster();
}

void CleanObstacleItem::DisableScript() {
    if (followCamera) followCamera->node->SetActive(false);
    SetEnabled(false);
}

void CleanObstacleItem::OnTriggerEntered(Ref<engine::Collider> other) {
    // Whatever lacks the obstacle tag is passed on as a possible monster.
    if (!other->node->HasTag("Obstacle")) return HitMonsterBySkill(*other->node);

    // The collider may sit on a child of the obstacle, so the component is sought upwards. In
    // shoot mode obstacles are left alone.
    const Ref<ObstacleComponent> obstacle = other->GetInParents<ObstacleComponent>();
    if (obstacle && !Hero().isShootMode) HitObstacle(*obstacle);
}

void CleanObstacleItem::HitObstacle(ObstacleComponent& obstacle) {
    // Award and sound come before the test, so an obstacle that cannot be knocked away still gives
    // both.
    obstacle.CreateAward();
    obstacle.PlayTriggerAudio();
    if (!obstacle.CanBeHitFly()) return;

    const Ref<Node> centre = obstacle.modelCenter ? obstacle.modelCenter : obstacle.ObstacleTrans();
    // The effect is placed before the obstacle reacts, so it appears where the obstacle was at the
    // moment of contact.
    ShowBriefEffect(hitEffect, centre->Position(), Quat::Identity());
    obstacle.OnHitBySkill();
}

}  // namespace lumenar
