/*
 * Answers ray casts, overlap tests and face queries for round, box and mesh volumes. Rays against
 * boxes and meshes are taken into the space of the volume's axes, where a box is the cube from -1
 * to 1, and their results are brought back; rays against round volumes approach the core line in
 * world directions. Touches wraps a moving volume in one convex shape and lets Bullet measure its
 * distance to another volume or to single mesh faces.
 */
#include "engine/physics/detail/Volume.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/detail/Bullet.h"
#include "engine/physics/detail/TriangleTree.h"

namespace engine {
namespace {

using Axes = std::array<Vec3, 3>;

Vec3 Abs(Vec3 v) { return Max(v, -v); }
Vec3 Apply(const Axes& axes, Vec3 v) { return axes[0] * v.x + axes[1] * v.y + axes[2] * v.z; }
// Half extents of the upright box around a turned one. Axes (0.7, 0.7, 0) and (-0.7, 0.7, 0) with
// extents of 1 reach 1.4 along x.
Vec3 Reach(const Axes& axes, Vec3 extents) { return Apply({Abs(axes[0]), Abs(axes[1]), Abs(axes[2])}, extents); }

/// The way from world directions into the space that three axes span.
class InverseAxes {
public:
    // The rows of the inverse matrix, from cross products. The axes must not lie in one plane,
    // since the determinant is the divisor.
    explicit InverseAxes(const Axes& axes) {
        const auto& [x, y, z] = axes;
        const float determinant = Dot(x, Cross(y, z));
        rows = {Cross(y, z) / determinant, Cross(z, x) / determinant, Cross(x, y) / determinant};
    }

    Vec3 ToLocal(Vec3 v) const { return {Dot(rows[0], v), Dot(rows[1], v), Dot(rows[2], v)}; }
    Vec3 ExtentsToLocal(Vec3 e) const { return {Dot(Abs(rows[0]), e), Dot(Abs(rows[1]), e), Dot(Abs(rows[2]), e)}; }
    // Using the rows as columns applies the transposed inverse, which keeps normals square to
    // stretched surfaces. With x stretched by 2, a normal along (1, 1, 0) becomes (0.5, 1, 0)
    // before it is normalized. Its side relative to a ray is kept too.
    Vec3 NormalToWorld(Vec3 normal) const { return Apply(rows, normal).Normalized(); }

private:
    Axes rows;
};

/// A box or a round volume's core, drawn out along its motion: one convex shape, so one test covers a whole move.
class SweptCore final : public btConvexInternalShape {
public:
    // The volume stands at the end of its motion, so the centre goes back by half of it and the
    // other half becomes a fourth axis. The radius is left out; callers add it to the distance
    // they test.
    SweptCore(const Volume& volume, Vec3 origin, Vec3 motion)
        : center(volume.center - origin - motion / 2),
          axes{volume.axes[0], volume.axes[1], volume.axes[2], motion / 2} {
        // Bullet switches on this type, and a custom one makes it call the virtual support
        // function below.
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
    }

    // Each axis adds to the farthest point independently of the others, so picking the sign that
    // agrees with the direction is enough.
    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        Vec3 farthest = center;
        for (const Vec3 axis : axes) farthest += axis * Sign(Dot(axis, FromBullet(direction)));
        return ToBullet(farthest);
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "SweptCore"; }

private:
    Vec3 center;
    std::array<Vec3, 4> axes;
};

// Both shapes are already in the same space, hence the identity transforms. Distance returns false
// when the shapes overlap, and then there is no separation to compare.
bool AreWithin(const btConvexShape& first, const btConvexShape& second, float distance) {
    const btTransform& unmoved = btTransform::getIdentity();
    btGjkEpaSolver2::sResults results;
    const bool areApart = btGjkEpaSolver2::Distance(&first, unmoved, &second, unmoved, btVector3(0, 1, 0), results);
    return !areApart || results.distance <= distance;
}

std::optional<SurfaceHit> CastAtRound(const Volume& volume, Vec3 origin, Vec3 direction, float length) {
    const LineSegment core = volume.Core(origin);
    const auto nearestAfter = [&core](Vec3 point) { return NearestPoints(LineSegment{point, point}, core); };
    // Without this test a ray that starts inside and heads for the core would be reported as a hit
    // at distance 0.
    if (nearestAfter({}).Gap().Length() <= volume.radius) return std::nullopt;
    return Approach(direction, length, volume.radius, nearestAfter);
}

// Narrows the stretch of the ray that lies between each pair of opposite faces. The local
// direction is not normalized, so distances remain those of the world: a half edge of 2, a start 5
// before the centre and a ray along that edge give start -2.5 and rate 0.5, hence enter 3 and
// leave 7.
std::optional<SurfaceHit> CastAtBox(const Volume& volume, Vec3 origin, Vec3 direction, float length) {
    const InverseAxes inverse(volume.axes);
    const Vec3 start = inverse.ToLocal(origin - volume.center), rate = inverse.ToLocal(direction);
    float enter = -kInfinity, leave = length;
    Vec3 face;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a pair of faces never crosses them, so it either stays between them or
        // misses the box.
        if (rate[axis] == 0) {
            if (std::abs(start[axis]) > 1) return std::nullopt;
            continue;
        }
        const float nearSide = -Sign(rate[axis]);
        const float nearDistance = (nearSide - start[axis]) / rate[axis];
        leave = std::min(leave, (-nearSide - start[axis]) / rate[axis]);
        if (nearDistance <= enter) continue;
        enter = nearDistance;
        face = {};
        face[axis] = nearSide;
    }
    // A negative `enter` means the ray starts inside or the box is behind it. As `leave` began at
    // `length`, a box beyond the ray's end fails here too.
    if (enter < 0 || enter > leave) return std::nullopt;
    return SurfaceHit{.distance = enter, .normal = inverse.NormalToWorld(face)};
}

std::optional<SurfaceHit> CastAtMesh(const Volume& volume, Vec3 origin, Vec3 direction, float length) {
    if (!volume.triangles) return std::nullopt;
    const Bounds bounds = volume.WorldBounds();
    // No point of the mesh is farther than this, so a very long ray is cut to a segment whose
    // fractions stay precise. A centre 10 away and a half diagonal of 3 give 14.
    length = std::min(length, Distance(origin, bounds.center) + bounds.extents.Length() + 1);

    const InverseAxes inverse(volume.axes);
    const Vec3 start = inverse.ToLocal(origin - volume.center);
    const auto hit = volume.triangles->Cast({start, start + inverse.ToLocal(direction * length)});
    if (!hit) return std::nullopt;
    return SurfaceHit{.distance = hit->distance * length, .normal = inverse.NormalToWorld(hit->normal)};
}

// `side` is in `u` as well as in `middle`, which reverses the winding on the opposite face so that
// both normals point outwards; Surroundings relies on this.
void ForEachBoxFace(const Axes& axes, Vec3 center, const std::function<void(const Triangle&)>& visit) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 middle = center + axes[axis] * side;
            const Vec3 u = axes[(axis + 1) % 3] * side, v = axes[(axis + 2) % 3];
            visit({{middle - u - v, middle + u - v, middle + u + v}});
            visit({{middle - u - v, middle + u + v, middle - u + v}});
        }
    }
}

}  // namespace

// A box at 10 with extent 1 that came by 4 gives centre 8 and extent 3, from 5 to 11.
Bounds SweptBack(const Bounds& bounds, Vec3 motion) {
    return {bounds.center - motion / 2, bounds.extents + Abs(motion) / 2};
}

Bounds Volume::WorldBounds() const {
    if (kind != Kind::Mesh) return {center, Reach(axes, Vec3::One()) + Vec3::One() * radius};
    const Bounds local = triangles ? triangles->LocalBounds() : Bounds{};
    return {center + Apply(axes, local.center), Reach(axes, local.extents)};
}

void Volume::ForEachFace(const Bounds& region, Vec3 origin, const std::function<void(const Triangle&)>& visit) const {
    const Vec3 offset = center - origin;
    if (kind == Kind::Box) ForEachBoxFace(axes, offset, visit);
    if (!triangles) return;

    const InverseAxes inverse(axes);
    const Bounds localRegion{inverse.ToLocal(region.center - center), inverse.ExtentsToLocal(region.extents)};
    // Taken by value, so the corners can be moved to world directions in place.
    triangles->ForEachIn(localRegion, [&](Triangle triangle) {
        for (Vec3& corner : triangle.corners) corner = Apply(axes, corner) + offset;
        visit(triangle);
    });
}

std::optional<SurfaceHit> Volume::Cast(Vec3 origin, Vec3 direction, float length) const {
    const auto cast = kind == Kind::Round ? CastAtRound : kind == Kind::Box ? CastAtBox : CastAtMesh;
    std::optional<SurfaceHit> hit = cast(*this, origin, direction, length);
    // For a round volume this replaces the point on the core that Approach left.
    if (hit) hit->point = origin + direction * hit->distance;
    return hit;
}

bool Volume::Touches(const Volume& other, Vec3 motion) const {
    // A mesh is not convex, so the roles are swapped; seen from this volume, the other one moved
    // the opposite way.
    if (kind == Kind::Mesh) return other.kind != Kind::Mesh && other.Touches(*this, -motion);
    const Bounds passed = SweptBack(WorldBounds(), motion);
    if (!passed.Overlaps(other.WorldBounds())) return false;

    const SweptCore swept(*this, center, motion);
    if (other.kind != Kind::Mesh) return AreWithin(swept, SweptCore(other, center, {}), radius + other.radius);

    bool touches = false;
    // Mesh faces count as surfaces: a volume wholly inside a closed mesh, touching no face, gives
    // false. After the first touch the remaining faces are visited but no longer measured.
    other.ForEachFace(passed, center, [&](const Triangle& face) {
        const auto& [a, b, c] = face.corners;
        touches = touches || AreWithin(swept, btTriangleShape(ToBullet(a), ToBullet(b), ToBullet(c)), radius);
    });
    return touches;
}

}  // namespace engine
