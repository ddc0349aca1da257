#include "road/track/scene/GroundWave.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "road/track/scene/TrackChunkBehavior.h"

namespace lumenar {
namespace {

const Register<WaveCurve, GroundWave> kRegistered;

constexpr float kWaveInterval = 0.03f;

float Periodic(const Curve& curve, float time) {
    return curve.Evaluate(curve.EndTime() > 0 ? std::fmod(time, curve.EndTime()) : 0);
}

}  // namespace

void WaveCurve::Describe(Type<WaveCurve>& type) {
    type.Field("speed_H", &WaveCurve::speed_H)
        .Field("L", &WaveCurve::L)
        .Field("Curve1", &WaveCurve::Curve1)
        .Field("Curve_H", &WaveCurve::Curve_H)
        .Field("speed_W", &WaveCurve::speed_W)
        .Field("W", &WaveCurve::W)
        .Field("Height", &WaveCurve::Height);
}

float WaveCurve::LiftAt(Vec2 uv, float time) const {
    return Height *
           (Periodic(Curve1, time * speed_H + uv.y * L) + Periodic(Curve_H, time * speed_W + (uv.x + uv.y) * W));
}

void GroundWave::Describe(Type<GroundWave>& type) { type.Method("UpdateCurve", &GroundWave::UpdateCurve); }

void GroundWave::OnCreated() {
    waveCurve = FindInScene<WaveCurve>();
    if (!waveCurve) {
        engine::Log::Error("The scene has no WaveCurve, so the river stays still");
        return;
    }
    const Ref<engine::MeshRenderer> renderer = Get<engine::MeshRenderer>();
    const Ref<TrackChunkBehavior> trackChunk = GetInParents<TrackChunkBehavior>();
    if (!renderer || !renderer->mesh || !trackChunk || trackChunk->trackPoints.empty()) return;

    mesh = renderer->OwnMesh();
    baseHeight = mesh->Vertices();
    uv = mesh->Uvs();
    uv.resize(baseHeight.size());
    waypointsLength = static_cast<int>(trackChunk->chunk->interpolatedWaypoints.size());
    verticlesCountInRow = mesh->VertexCount() / waypointsLength;
    Enabled = renderer->IsVisible();
    if (verticlesCountInRow > 0) CallRepeating("UpdateCurve", 0, kWaveInterval);
}

void GroundWave::UpdateCurve() {
    if (!Enabled || !waveCurve || !mesh) return;
    const WaveCurve& waves = *waveCurve;
    std::vector<Vec3> vertices = baseHeight;
    for (int row = 1; row < waypointsLength - 1; ++row) {
        const int first = row * verticlesCountInRow;
        if (!IsInFront(first)) continue;
        for (int i = first; i < first + verticlesCountInRow; ++i) vertices[i].y += waves.LiftAt(uv[i], Time::Now());
    }
    mesh->SetVertices(std::move(vertices));
}

bool GroundWave::CheckPointInCamera(Vec3 position) const {
    if (!mainCamera) return false;
    const float depth = mainCamera->WorldToViewport(position).z;
    return depth >= 0 && depth <= mainCamera->farClip;
}

void GroundWave::CalcVerticle(int& start, int& end) const {
    start = end = -1;
    if (verticlesCountInRow < 1) return;
    const int count = static_cast<int>(baseHeight.size());
    for (int i = 0; i < count && start < 0; i += verticlesCountInRow) {
        if (IsInFront(i)) start = i;
    }
    for (int i = count - 1; i >= 0 && end < 0; i -= verticlesCountInRow) {
        if (IsInFront(i)) end = i + verticlesCountInRow;
    }
    start = std::max(start, verticlesCountInRow);
    end = std::min(end, count - 2 * verticlesCountInRow - 1);
}

}  // namespace lumenar
