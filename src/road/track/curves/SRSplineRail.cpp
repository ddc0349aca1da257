/*
 * Sweeps a rectangular profile along a curve to make a rail's mesh. In play the rail is built once
 * on enabling, with a renderer and a coarser collider; outside play each step reads the points
 * again and draws a preview, so edits show at once. In both cases the curve must be updated before
 * GetMesh, which spaces its rings by the curve's total length. A small test component drives a
 * node along the finished rail.
 */
#include "road/track/curves/SRSplineRail.h"

#include "engine/app/Platform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace lumenar {
namespace {

const Register<SRSplineRail, SRRailPoint, SRTest> kRegistered;

constexpr int kRing = SRSplineRail::NUMBER_OF_FACES;

std::vector<int> BarTriangles(int steps) {
    std::vector<int> triangles;
    // Two triangles share the edge b-c. The order of the corners sets the side that the quad
    // faces.
    const auto quad = [&](int a, int b, int c, int d) { triangles.insert(triangles.end(), {a, b, c, b, d, c}); };
    quad(0, 1, 3, 2);
    const int lastRing = steps * kRing;
    for (int ring = kRing; ring <= lastRing; ring += kRing) {
        for (int face = 0; face < kRing; ++face) {
            const int corner = ring + face;
            // The modulo joins corner 3 back to corner 0 and so closes the bar's fourth side.
            const int next = ring + (face + 1) % kRing;
            quad(corner, next, corner - kRing, next - kRing);
        }
    }
    // The far cap runs through its corners the other way round from the near one, so that it faces
    // outwards at its own end. With 20 steps there are 80 side quads and 2 caps, which makes 492
    // indices.
    quad(lastRing + 1, lastRing, lastRing + 2, lastRing + 3);
    return triangles;
}

/// The texture spans each pair of rings; a last ring without a partner gets none.
std::vector<Vec2> BarUvs(int vertexCount) {
    std::vector<Vec2> uvs(vertexCount);
    // 21 rings have 84 vertices, of which the first 80 form whole pairs; the last 4 keep the zero
    // they were created with.
    const int paired = vertexCount - vertexCount % (2 * kRing);
    for (int i = 0; i < paired; ++i) uvs[i] = {static_cast<float>(i % 2), static_cast<float>(i / kRing % 2)};
    return uvs;
}

}  // namespace

void SRSplineRail::Describe(Type<SRSplineRail>& type) {
    type.Field("splineType", &SRSplineRail::splineType)
        .Field("Width", &SRSplineRail::Width)
        .Field("Height", &SRSplineRail::Height)
        .Field("SplineStep", &SRSplineRail::SplineStep)
        .Field("points", &SRSplineRail::points)
        .Field("mat", &SRSplineRail::mat);
}

void SRSplineRail::OnEnabled() {
    if (engine::Platform::IsPlaying()) InitRail();
}

void SRSplineRail::Step() {
    if (engine::Platform::IsPlaying()) return;
    UpdateSpline();
    if (spline->TotalLength() <= 0 || !EditorView::current) return;
    const auto frame = engine::Mat4::Compose(node->Position(), node->Rotation(), Vec3::One());
    EditorView::current->DrawMesh(frame, GetMesh(SplineStep, mesh), mat);
}

void SRSplineRail::UpdateSpline() {
    // A curve object cannot change its kind, so a new choice of type needs a new object.
    if (!spline || splineType != curSplineType) {
        spline = SRSplineFactory::Instance().GetInstance(splineType, node);
        curSplineType = splineType;
    }
    spline->UpdatePoints(points);
}

void SRSplineRail::InitRail() {
    if (points.empty()) return;
    if (!spline) {
        spline = SRSplineFactory::Instance().GetInstance(splineType, node);
        curSplineType = splineType;
    }
    spline->UpdatePoints(points);
    GetMesh(SplineStep, mesh);

    // A rail enabled again keeps its one renderer and collider instead of stacking another of each.
    const Ref<engine::MeshRenderer> renderer = node->GetOrAdd<engine::MeshRenderer>();
    renderer->SetSharedMaterial(mat);
    renderer->mesh = mesh;

    const Ref<engine::MeshCollider> collider = node->GetOrAdd<engine::MeshCollider>();
    collider->SetTrigger(false);
    if constexpr (QUALITY_LOD_FOR_COLLIDER == 1) {
        collider->SetMesh(mesh);
    } else {
        // The collider has its own mesh because GetMesh refills the one it is given, and the
        // renderer still shows the other. The cast rounds down: 20 steps become 10, and 5 become
        // 2.
        collider->SetMesh(
            GetMesh(static_cast<int>(static_cast<float>(SplineStep) * QUALITY_LOD_FOR_COLLIDER), colliderMesh));
    }
}

void SRSplineRail::GetPositionAtDistance(float dis, Vec3& pos, Quat& rot) const {
    if (!spline) throw std::logic_error("The rail has no curve yet: " + node->Path());
    spline->GetPointAtDistance(dis, pos, rot);
}

const std::shared_ptr<engine::Mesh>& SRSplineRail::GetMesh(int splineStep,
                                                           std::shared_ptr<engine::Mesh>& newMesh) const {
    // A negative count would leave the caps pointing at rings that were never made.
    const int steps = std::max(splineStep, 0);
    // With zero steps this quotient is not finite, but the loop then makes just one ring, at
    // distance 0, and does not use it.
    const float step = spline ? spline->TotalLength() / static_cast<float>(steps) : 0;
    const float half = Width / 2;
    // The curve runs along the middle of the top face: a width and height of 2 span x from -1 to 1
    // and y from 0 to -2. The corners go round the outline in order, which BarTriangles relies on.
    const std::array<Vec3, kRing> profile{{{-half, 0, 0}, {half, 0, 0}, {half, -Height, 0}, {-half, -Height, 0}}};

    std::vector<Vec3> vertices;
    float distance = 0;
    for (int ring = 0; ring <= steps; ++ring, distance += step) {
        Vec3 position;
        Quat rotation;
        // Throws when there is no curve, before the mesh has been touched.
        GetPositionAtDistance(distance, position, rotation);
        for (const Vec3 corner : profile) vertices.push_back(position + rotation * corner);
    }

    if (!newMesh) newMesh = std::make_shared<engine::Mesh>();
    newMesh->Clear();
    newMesh->SetVertices(std::move(vertices));
    newMesh->SetTriangles(BarTriangles(steps));
    newMesh->SetUvs(BarUvs(newMesh->VertexCount()));
    newMesh->RecalculateNormals();
    return newMesh;
}

void SRRailPoint::DrawEditorGuides(EditorView& view) { view.DrawBox(node->WorldMatrix(), {}, {2, 2, 2}, Color::Red()); }

void SRTest::Describe(Type<SRTest>& type) {
    type.Field("rail", &SRTest::rail)
        .Field("player", &SRTest::player)
        .Field("speed", &SRTest::speed)
        .Field("time", &SRTest::time);
}

void SRTest::Step() {
    // The distance keeps growing after the end is reached, while the rail goes on answering with
    // its end pose.
    distance += Time::Delta() * speed;
    Vec3 position;
    Quat rotation;
    rail->GetPositionAtDistance(distance, position, rotation);
    player->SetPosition(position);
    player->SetRotation(rotation);
}

}  // namespace lumenar
