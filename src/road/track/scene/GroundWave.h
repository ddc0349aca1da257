#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Camera;
class Mesh;
}  // namespace engine

namespace lumenar {

class TrackChunkBehavior;

/// The scene's two wave shapes for rivers. Each repeats with the time of its curve's last key.
class WaveCurve : public Component {
public:
    static void Describe(Type<WaveCurve>& type);

    float speed_H = 1.5f;
    float L = 1;
    Curve Curve1;   ///< travels along the road
    Curve Curve_H;  ///< travels diagonally
    float speed_W = 0.2f;
    float W = 2;
    float Height = 1;
};

/// Makes a built chunk's floor move like water while it is seen. The first and last rows rest, so chunks keep meeting.
class GroundWave : public Component {
public:
    static void Describe(Type<GroundWave>& type);

    bool Enabled = false;

    void SetMainCamera(Ref<engine::Camera> camera) { mainCamera = camera; }
    void UpdateCurve();
    /// Only the depth counts: a point beside the picture passes.
    bool CheckPointInCamera(Vec3 position) const;
    /// The range of vertices whose rows lie in front of the camera, without the rows at the ends.
    void CalcVerticle(int& start, int& end) const;

private:
    void OnCreated() override;
    void OnBecameVisible() override { Enabled = true; }
    void OnBecameInvisible() override { Enabled = false; }
    // A turned road piece turns its floor too: the rest shape is placed as the floor stands, or the rows behind the
    // camera would be taken for those in front of it.
    bool IsInFront(int vertex) const { return CheckPointInCamera(node->TransformPoint(baseHeight[vertex])); }

    std::shared_ptr<engine::Mesh> mesh;
    std::vector<Vec3> baseHeight;  ///< the rest shape
    std::vector<Vec2> uv;
    std::vector<Vec3> vertices;
    Ref<WaveCurve> waveCurve;
    int verticlesCountInRow = 0;
    Ref<TrackChunkBehavior> trackChunk;
    Ref<engine::Camera> mainCamera;
    float wave1Time = 0;  ///< the periods of the two waves
    float waveHTime = 0;
    int waypointsLength = 0;
    float wavetime = 0;
};

}  // namespace lumenar
