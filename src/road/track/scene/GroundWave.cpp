#include "road/track/scene/GroundWave.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "road/track/scene/TrackChunkBehavior.h"

namespace lumenar {
namespace {

const Register<WaveCurve, GroundWave> kRegistered;

constexpr float kWaveInterval = 0.03f;

/// A curve repeats with the time of its last key. One whose keys all lie at 0 holds that value, where the remainder by
/// 0 would give the floor no height at all.
float Periodic(const Curve& curve, float time, float period) {
    return curve.Evaluate(period > 0 ? std::fmod(time, period) : 0);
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

void GroundWave::Describe(Type<GroundWave>& type) { type.Method("UpdateCurve", &GroundWave::UpdateCurve); }

void GroundWave::OnCreated() {
    waveCurve = FindInScene<WaveCurve>();
    if (!waveCurve) {
        // The set-up cannot go on without the wave settings; the floor stays at rest.
        engine::Log::Error("The scene has no WaveCurve, so the river stays still");
        return;
    }
    const Ref<engine::MeshRenderer> renderer = Get<engine::MeshRenderer>();
    trackChunk = GetInParents<TrackChunkBehavior>();
    if (!renderer || !renderer->mesh || !trackChunk || !trackChunk->chunk) return;
    waypointsLength = static_cast<int>(trackChunk->chunk->interpolatedWaypoints.size());
    // A chunk without rows, or a floor with fewer vertices than rows, has nothing to move.
    if (waypointsLength == 0) return;

    mesh = renderer->OwnMesh();
    baseHeight = mesh->Vertices();
    vertices.resize(baseHeight.size());
    uv = mesh->Uvs();
    // A floor with fewer texture coordinates than vertices reads zero for the rest rather than past its end.
    uv.resize(baseHeight.size());
    verticlesCountInRow = mesh->VertexCount() / waypointsLength;
    wave1Time = waveCurve->Curve1.EndTime();
    waveHTime = waveCurve->Curve_H.EndTime();
    // A floor that is seen already hears of no change in its visibility, so it starts awake.
    Enabled = renderer->IsVisible();
    if (verticlesCountInRow > 0) CallRepeating("UpdateCurve", 0, kWaveInterval);
}

void GroundWave::UpdateCurve() {
    if (!Enabled) return;
    wavetime = Time::Now();
    if (!waveCurve || !mesh) return;
    const WaveCurve& waves = *waveCurve;
    vertices = baseHeight;
    for (int row = 1; row < waypointsLength - 1; ++row) {
        const int first = row * verticlesCountInRow;
        if (!IsInFront(first)) continue;
        for (int i = first; i < first + verticlesCountInRow; ++i) {
            const auto [u, v] = uv[i];
            const float a = Periodic(waves.Curve1, wavetime * waves.speed_H + v * waves.L, wave1Time);
            const float b = Periodic(waves.Curve_H, waves.speed_W * wavetime + (u + v) * waves.W, waveHTime);
            vertices[i].y = baseHeight[i].y + waves.Height * (a + b);
        }
    }
    mesh->SetVertices(vertices);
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
