/*
 * Turns the colliders around the hero into sightings measured along the road. Look first has
 * TraceLine lay a line through the track nodes of the ground pieces; Locate and PointAt convert
 * between world points and that line, so they need a fresh trace. The Judge overloads decide what
 * a collider means to a runner, HalfSize measures it, and FindGaps adds the holes, which it finds
 * by casting rays at the floor. `lastCentres` carries positions from one Look to the next, and
 * speeds are worked out from them.
 */
#include "drive/pilot/RoadAhead.h"

#include "engine/physics/Physics.h"
#include "game/bosses/petboss/BossHurtBomb.h"
#include "game/bosses/petboss/PetBossFireCtrl.h"
#include "game/bosses/robot/ChildRobotCtrl.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/triggers/HeroTriggers.h"
#include "game/monsters/bullets/Bullet.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/obstacles/pickups/PickupSpawn.h"
#include "game/obstacles/pickups/PropSpawn.h"
#include "game/run/ground/Ground.h"
#include "game/run/streaming/GroundManager.h"

namespace lumenar::drive {
namespace {

using engine::Collider, engine::Physics;
using Kind = Sighting::Kind;

constexpr float kOncomingSpeed = 15;  ///< allowed for when choosing how far to look
constexpr float kFastestMover = 80;   ///< anything faster was put in a new place
constexpr float kHeadroom = 3.2f;
constexpr float kFloorStep = 1;
constexpr float kFloorSearch = 2.5f;  ///< above and below the road's line
constexpr float kSeamWidth = 8;       ///< pieces whose ends lie further apart do not join
constexpr float kMostPickupWorth = 10, kPropWorth = 15, kPadWorth = 12, kBreakableWorth = 3;

Sighting Prize(float worth) { return {.kind = Kind::Prize, .worth = worth}; }

std::optional<Sighting> Judge(const ObstacleComponent& obstacle) {
    // Something already set off or knocked away no longer matters, so it is neither avoided nor
    // sought.
    if (obstacle.isTriggered || obstacle.isHitFly) return {};
    switch (obstacle.triggerResult) {
        case TriggerResult::角色受伤:
        case TriggerResult::点击击飞:
            if (obstacle.triggerType == TriggerType::上跳) return Sighting{.kind = Kind::JumpOver};
            return Sighting{.kind = obstacle.triggerType == TriggerType::下滑 ? Kind::RollUnder : Kind::Wall};
        case TriggerResult::弹跳:
        case TriggerResult::主角跟随:
        case TriggerResult::加速攻击:
            return Prize(kPadWorth);
        default:
            return Prize(obstacle.GetInChildren<BossHurtBomb>() ? kPadWorth : kBreakableWorth);
    }
}

/// None for what a runner need not mind.
std::optional<Sighting> Judge(Node& body) {
    if (const auto pickup = body.GetInParents<PickupSpawn>()) {
        const int count = pickup->pickupDatas.empty() ? 1 : pickup->pickupDatas.front().num;
        // Only the first entry counts, capped so that a big pile does not outweigh everything
        // else: 25 is worth 10, and an empty list is worth 1.
        return Prize(std::min(static_cast<float>(count), kMostPickupWorth));
    }
    if (const auto robot = body.Get<ChildRobotCtrl>()) {
        // Empty braces here mean nothing to mind, whereas `Sighting{}` is a Wall by default.
        // Swapping the two would turn an obstacle into empty road.
        if (!robot->isMove || robot->fly2Boss) return {};
        return robot->isBomb ? Prize(kPropWorth) : Sighting{};
    }
    if (body.HasTag("Prop")) return Prize(kPropWorth);
    if (body.HasTag("Obstacle") || body.HasTag("Obstacle_Interective")) {
        const auto obstacle = body.GetInParents<ObstacleComponent>();
        return obstacle ? Judge(*obstacle) : std::nullopt;
    }
    if (body.HasTag("Bomb") || body.Get<PetBossFireCtrl>()) return Sighting{};
    if (body.Layer() != Layers::Index("Monster") || body.GetInParents<Bullet>()) return {};
    const auto monster = body.GetInParents<MonsterControl>();
    // Bosses and the dead are passed over. A body on this layer without a MonsterControl still
    // counts as a wall.
    if (monster && (monster->isBoss || monster->curHealth <= 0)) return {};
    return Sighting{};
}

/// Half the collider's size in a level direction. World bounds would widen a box that stands on a bend.
float HalfSize(Collider& collider, Vec3 direction) {
    const auto* box = dynamic_cast<engine::BoxCollider*>(&collider);
    if (!box) return collider.WorldBounds().extents.x;
    const Vec3 size = box->Size(), origin = box->node->Position();
    float total = 0;
    // Each edge, turned and scaled by the node, adds its share along the direction. An unscaled 2
    // x 1 x 6 box gives 3 along its own z axis; turned by 90 degrees about the vertical it gives
    // 1.
    for (Vec3 edge : {Vec3{size.x, 0, 0}, Vec3{0, size.y, 0}, Vec3{0, 0, size.z}})
        total += std::abs(Dot(box->node->TransformPoint(edge) - origin, direction));
    return total / 2;
}

bool HasFloor(Vec3 point) {
    const engine::Ray down{point + Vec3::Up() * kFloorSearch, Vec3::Down()};
    // All hits are examined, not just the first, so a trigger hanging over the road does not hide
    // the solid floor below it.
    return std::ranges::any_of(Physics::RaycastAll(down, 2 * kFloorSearch, LayerMask::Of({"Ground", "Default"})),
                               [](const engine::RayHit& hit) { return !hit.collider->IsTrigger(); });
}

std::vector<Vec3> NodesOf(const Ground& piece) {
    std::vector<Vec3> points;
    for (const Ref<Node>& node : piece.trackNode) points.push_back(node->Position());
    if (GroundManager::IsRoadReversed()) std::ranges::reverse(points);
    return points;
}

}  // namespace

void RoadAhead::TraceLine(PlayerControl& hero, float reach) {
    const Vec3 position = hero.node->Position();
    line.clear();
    for (Ref<Ground> piece = GroundManager::Instance()->curGround; piece;) {
        const std::vector<Vec3> points = NodesOf(*piece);
        if (points.empty() || (!line.empty() && Distance(line.back(), points.front()) > kSeamWidth)) break;
        for (Vec3 point : points) {
            // Near-duplicate points, as where two pieces meet, are dropped. Locate divides by the
            // length of a segment, which must not be zero.
            if (line.empty() || Distance(line.back(), point) > 0.1f) line.push_back(point);
        }
        // The current piece never ends the trace, even if its end is out of reach, so the
        // following piece is tried too.
        if (Distance(line.back(), position) > reach && piece != GroundManager::Instance()->curGround) break;
        piece = GroundManager::IsRoadReversed() ? piece->preGround : piece->nextGround;
    }
    // Locate and PointAt need at least one segment. Without usable ground, the hero's own heading
    // serves as the road.
    if (line.size() < 2) line = {position, position + hero.node->Forward()};
}

RoadAhead::Place RoadAhead::Locate(Vec3 point) const {
    Place best;
    float nearest = engine::kInfinity, start = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const float length = Distance(line[i], line[i + 1]);
        const Vec3 forward = (line[i + 1] - line[i]) / length;
        const float along = Dot(point - line[i], forward);
        // The clamp measures to the segment itself rather than to its endless extension, so a
        // distant segment that merely points this way does not win.
        const float distance = (point - line[i] - forward * std::clamp(along, 0.0f, length)).SqrLength();
        if (distance < nearest) {
            nearest = distance;
            const Vec3 right = Cross(Vec3::Up(), forward).Normalized(), offset = point - line[i] - forward * along;
            // `along` is left unclamped, so points before the line's start come out negative. On a
            // straight line with nodes at z = 0, 10 and 20, the point (2, 1, 14) gives along 14,
            // side 2 and lift 1.
            best = {start + along, Dot(offset, right), offset.y, forward, right};
        }
        start += length;
    }
    return best;
}

Vec3 RoadAhead::PointAt(float along, float side) const {
    std::size_t i = 0;
    // Stops at the last segment, which is extended as far as needed. With two segments of 10, 14
    // lands 4 into the second and 25 lands 15 along it, past its end.
    for (; i + 2 < line.size() && along > Distance(line[i], line[i + 1]); ++i) along -= Distance(line[i], line[i + 1]);
    const Vec3 forward = (line[i + 1] - line[i]).Normalized();
    return line[i] + forward * along + Cross(Vec3::Up(), forward).Normalized() * side;
}

void RoadAhead::FindGaps(const PlayerControl& hero, float reach, std::vector<Sighting>& sightings) const {
    const float start = Locate(hero.node->Position()).along;
    for (float side : {-hero.roadWidth, 0.0f, hero.roadWidth}) {
        std::optional<float> edge;
        // An open gap keeps the loop going past the reach for one more step, in which it is closed
        // and recorded.
        for (float ahead = 0; ahead <= reach || edge; ahead += kFloorStep) {
            if (ahead <= reach && !HasFloor(PointAt(start + ahead, side))) {
                edge = edge.value_or(ahead);
            } else if (edge) {
                // If the floor is missing at 4, 5 and 6 and back at 7, the gap is centred on 5.5
                // with a half length of 1.5. It stands still, so it closes at the hero's own
                // speed.
                sightings.push_back({.kind = Kind::Gap,
                                     .ahead = (*edge + ahead) / 2,
                                     .side = side,
                                     .halfLength = (ahead - *edge) / 2,
                                     .halfWidth = hero.roadWidth / 2,
                                     .closingSpeed = hero.GetCurrentSpeed()});
                edge.reset();
            }
        }
    }
}

std::vector<Sighting> RoadAhead::Look(PlayerControl& hero, float seconds) {
    // Oncoming things cover part of the distance themselves: at speed 20 and 2 seconds the reach
    // is 70 instead of 40.
    const float speed = hero.GetCurrentSpeed(), reach = (speed + kOncomingSpeed) * seconds;
    TraceLine(hero, reach);
    const Place own = Locate(hero.node->Position());

    std::vector<Sighting> sightings;
    std::map<Ref<Collider>, Vec3> centres;
    bool isFallNear = false;
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(hero.node->Position(), reach, LayerMask::Everything())) {
        // Noted before Judge can dismiss the collider, since a DeadTrigger need not be a sighting
        // itself.
        isFallNear |= static_cast<bool>(collider->node->Get<DeadTrigger>());
        std::optional<Sighting> seen = Judge(*collider->node);
        if (!seen) continue;
        const engine::Bounds bounds = collider->WorldBounds();
        const Place place = Locate(bounds.center);
        const auto last = lastCentres.find(collider);
        Vec3 velocity =
            last != lastCentres.end() && Time::Delta() > 0 ? (bounds.center - last->second) / Time::Delta() : Vec3{};
        // A jump of 2 units in a sixtieth of a second would be a speed of 120; it is taken as a
        // move to a new place, and the thing as standing still.
        if (velocity.Length() > kFastestMover) velocity = {};
        // Stored before the headroom test, so that something coming down from above already has a
        // speed when it first counts.
        centres[collider] = bounds.center;
        // Measured at the underside: a lift of 5 with a half height of 1.5 leaves 3.5, enough to
        // run beneath. Prizes are kept at any height.
        if (seen->kind != Kind::Prize && place.lift - bounds.extents.y > kHeadroom) continue;

        seen->ahead = place.along - own.along;
        seen->side = place.side;
        seen->top = place.lift + bounds.extents.y;
        seen->halfLength = HalfSize(*collider, place.forward);
        seen->halfWidth = HalfSize(*collider, place.right);
        // Something coming at 5 towards a hero running at 20 closes at 25. Something running ahead
        // at his speed gives 0, and Steering leaves out whatever closes slower than 1.
        seen->closingSpeed = speed - Dot(velocity, place.forward);
        seen->sideSpeed = Dot(velocity, place.right);
        sightings.push_back(*seen);
    }
    lastCentres = std::move(centres);
    // The rays are cast only when a DeadTrigger is within reach, and without the allowance for
    // oncoming things, as gaps do not move.
    if (isFallNear) FindGaps(hero, speed * seconds, sightings);
    return sightings;
}

}  // namespace lumenar::drive
