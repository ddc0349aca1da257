#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Camera;
class Mesh;
}  // namespace engine

namespace lumenar {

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

    /// How far the surface is lifted at a texture coordinate.
    float LiftAt(Vec2 uv, float time) const;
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
    bool IsInFront(int vertex) const { return CheckPointInCamera(node->TransformPoint(baseHeight[vertex])); }

    std::shared_ptr<engine::Mesh> mesh;
    std::vector<Vec3> baseHeight;  ///< the rest shape
    std::vector<Vec2> uv;
    Ref<WaveCurve> waveCurve;
    Ref<engine::Camera> mainCamera;
    int verticlesCountInRow = 0;
    int waypointsLength = 0;
};

}  // namespace lumenar
