/*
 * Copies the usable triangles of a mesh and searches them with Bullet, by box or by segment. The
 * constructor filters the triangles and measures their bounds; the Bullet tree comes into being in
 * Built, which both searches call. Results travel back through two small callbacks that convert
 * Bullet's vectors. The tree points into the copied arrays, so these must not change once it
 * exists.
 */
#include "engine/physics/detail/TriangleTree.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/detail/Bullet.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

struct TriangleVisitor final : btTriangleCallback {
    explicit TriangleVisitor(const std::function<void(const Triangle&)>& visit) : visit(visit) {}

    void processTriangle(btVector3* corners, int, int) override {
        visit({{FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])}});
    }

    const std::function<void(const Triangle&)>& visit;
};

// Bullet takes the value returned by `reportHit` as the new limit and reports nearer triangles
// alone from then on, so the last hit stored is the nearest.
struct NearestTriangle final : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
        hit = SurfaceHit{fraction, FromBullet(m_from.lerp(m_to, fraction)), FromBullet(normal)};
        return fraction;
    }

    std::optional<SurfaceHit> hit;
};

}  // namespace

// `arrays` must be declared before `shape`, which is built from its address. The vertex list must
// not be empty, as its front is read; the searches ensure this by returning early without indices.
struct TriangleTree::Index {
    // Bullet only reads the arrays, though it asks for writable ones.
    Index(const std::vector<Vec3>& vertices, const std::vector<int>& indices)
        : arrays(static_cast<int>(indices.size() / 3), const_cast<int*>(indices.data()), 3 * sizeof(int),
                 static_cast<int>(vertices.size()), const_cast<float*>(&vertices.front().x), sizeof(Vec3)),
          shape(&arrays, /*useQuantizedAabbCompression=*/true) {}

    btTriangleIndexVertexArray arrays;
    btBvhTriangleMeshShape shape;
};

TriangleTree::TriangleTree(const Mesh& mesh) : vertices(mesh.Vertices()) {
    Vec3 low = Vec3::One() * kInfinity, high = -low;
    const auto isSound = [this](std::size_t i) { return i < vertices.size() && vertices[i].IsFinite(); };
    const auto& source = mesh.Triangles();
    // An incomplete triple at the end is ignored: seven indices give two triangles.
    for (std::size_t i = 0; i + 2 < source.size(); i += 3) {
        if (!isSound(source[i]) || !isSound(source[i + 1]) || !isSound(source[i + 2])) continue;
        for (const auto corner : {source[i], source[i + 1], source[i + 2]}) {
            indices.push_back(static_cast<int>(corner));
            low = Min(low, vertices[corner]);
            high = Max(high, vertices[corner]);
        }
    }
    // Without a sound triangle the limits are still infinite, so the bounds keep their default.
    if (!indices.empty()) bounds = Bounds::Between(low, high);
}

// Defined here because destroying the `unique_ptr` needs the complete Index.
TriangleTree::~TriangleTree() = default;

TriangleTree::Index& TriangleTree::Built() const {
    if (!index) index = std::make_unique<Index>(vertices, indices);
    return *index;
}

// Triangles are chosen by their boxes, so a visited one may still lie outside the region.
void TriangleTree::ForEachIn(const Bounds& region, const std::function<void(const Triangle&)>& visit) const {
    if (indices.empty()) return;
    TriangleVisitor visitor(visit);
    Built().shape.processAllTriangles(&visitor, ToBullet(region.Min()), ToBullet(region.Max()));
}

std::optional<SurfaceHit> TriangleTree::Cast(const LineSegment& segment) const {
    if (indices.empty()) return std::nullopt;
    NearestTriangle nearest(ToBullet(segment.from), ToBullet(segment.to));
    Built().shape.performRaycast(&nearest, nearest.m_from, nearest.m_to);
    return nearest.hit;
}

}  // namespace engine
