/*
 * Gathers the solid geometry near a capsule once, then answers questions about its move from that
 * collection. The constructor turns colliders into pieces, round cores or single triangles, placed
 * relative to the capsule's starting centre. Sweep finds the piece that stops a motion first,
 * while Free gets the capsule out of what it overlaps by asking PushOut about one piece at a time.
 * Places beyond the reach given at construction may lack pieces.
 */
#include "engine/physics/detail/Surroundings.h"

#include "engine/physics/detail/CollisionWorld.h"
#include "engine/physics/detail/ContactMatrix.h"

namespace engine {
namespace {

constexpr int kMaxPushes = 4;
constexpr float kShortestMove = 1e-5f;
/// A contact whose normal is this close to its triangle's lies on the face.
constexpr float kSameNormal = 0.999f;
/// A face that is at least this level is a floor, which lifts a capsule sunk into it however deep.
constexpr float kFloorLevel = 0.5f;

Bounds BoundsOf(const Triangle& face) {
    const auto& [a, b, c] = face.corners;
    return Bounds::Between(Min(a, Min(b, c)), Max(a, Max(b, c)));
}

}  // namespace

// The capsule's segment goes first, so the gap points from the piece to the capsule, which is the
// way to push it.
Nearest Surroundings::Piece::NearestTo(const LineSegment& segment) const {
    return kind == Volume::Kind::Round ? NearestPoints(segment, core) : NearestPoints(segment, face);
}

Surroundings::Surroundings(const Node& owner, const Volume& capsule, Vec3 reach)
    : core(capsule.Core(capsule.center)), radius(capsule.radius) {
    const Vec3 origin = capsule.center;
    const Bounds region{origin, BoundsAt({}).extents + reach};
    for (const Proxy* proxy : CollisionWorld::Instance().Near(region, ContactMatrix::PartnersOf(owner.Layer()))) {
        const Ref<Collider> collider = proxy->collider;
        if (collider->IsTrigger() || collider->node->IsInside(&owner)) continue;

        const Volume& volume = proxy->volume;
        if (volume.kind == Volume::Kind::Round) {
            const Bounds bounds{volume.center - origin, volume.WorldBounds().extents};
            pieces.push_back({collider, volume.kind, bounds, {}, {}, volume.Core(origin), volume.radius});
            continue;
        }
        volume.ForEachFace(region, origin, [&](const Triangle& face) {
            const Vec3 normal = face.Normal();
            // A triangle without area has no side to push towards, so it never becomes a piece.
            if (normal != Vec3::Zero()) pieces.push_back({collider, volume.kind, BoundsOf(face), face, normal});
        });
    }
}

// The core runs from minus to plus the half axis, so `core.to` doubles as half extents while none
// of its components is negative. A half axis of (0, 0.5, 0) and radius 0.3 give (0.32, 0.82,
// 0.32).
Bounds Surroundings::BoundsAt(Vec3 place) const { return {place, core.to + Vec3::One() * (radius + 2 * kSkin)}; }

std::optional<Surroundings::Hit> Surroundings::Sweep(Vec3 start, Vec3 motion) const {
    const float length = motion.Length();
    if (length < kShortestMove) return std::nullopt;
    const Vec3 direction = motion / length;
    const Bounds passed = SweptBack(BoundsAt(start + motion), motion);

    std::optional<Hit> first;
    for (const Piece& piece : pieces) {
        if (!passed.Overlaps(piece.bounds)) continue;
        // With the best distance so far as the length, farther hits drop out early, but equal ones
        // still reach the comparison below.
        const auto hit = Approach(direction, first ? first->distance : length, radius + piece.radius + kSkin,
                                  [&](Vec3 offset) { return piece.NearestTo(core + (start + offset)); });
        if (!hit || !piece.Blocks(hit->normal)) continue;
        // Of two things met at once, the one met more squarely is what stops the capsule.
        if (first && hit->distance >= first->distance && Dot(hit->normal - first->normal, direction) >= 0) continue;

        const bool isFace = piece.kind == Volume::Kind::Round || std::abs(Dot(hit->normal, piece.faceNormal)) > kSameNormal;
        first = Hit{*hit, piece.collider, !isFace};
        // Approach reports a point on a round piece's core; this moves it out to the surface.
        first->point += hit->normal * piece.radius;
    }
    return first;
}

Vec3 Surroundings::PushOut(const Piece& piece, Vec3 place) const {
    const LineSegment placed = core + place;
    const Vec3 gap = piece.NearestTo(placed).Gap();
    const float distance = gap.Length(), clearance = radius + piece.radius;
    if (distance >= clearance) return {};
    // Overlap is judged without the skin but the push restores it: with clearance 0.3 and distance
    // 0.2 the factor is 0.31 / 0.2 - 1 = 0.55, a push of 0.11.
    if (distance > kSkin) return piece.Blocks(gap) ? gap * ((clearance + kSkin) / distance - 1) : Vec3::Zero();
    if (piece.kind == Volume::Kind::Round) return Vec3::Right() * (clearance + kSkin);

    // The core itself touches the face, so the gap has no direction.
    Vec3 normal = piece.faceNormal;
    const Vec3 corner = piece.face.corners[0];
    // Mesh triangles have two sides: a steep one pushes to the side of the capsule's centre, a
    // level one upwards.
    if (piece.kind == Volume::Kind::Mesh) {
        normal *= Sign(std::abs(normal.y) > kFloorLevel ? normal.y : Dot(place - corner, normal));
    }
    const float depth = std::max(Dot(corner - placed.from, normal), Dot(corner - placed.to, normal));
    return normal * (depth + clearance + kSkin);
}

// Pushes are worked out anew after each step; when the rounds run out, the last place reached is
// returned.
Vec3 Surroundings::Free(Vec3 place) const {
    for (int i = 0; i < kMaxPushes; ++i) {
        // The deepest first: its neighbours' edges would push sideways.
        Vec3 deepest;
        for (const Piece& piece : pieces) {
            if (!BoundsAt(place).Overlaps(piece.bounds)) continue;
            const Vec3 push = PushOut(piece, place);
            if (push.SqrLength() > deepest.SqrLength()) deepest = push;
        }
        if (deepest == Vec3::Zero()) break;
        place += deepest;
    }
    return place;
}

}  // namespace engine
