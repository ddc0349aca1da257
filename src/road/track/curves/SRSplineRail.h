#pragma once
#include "road/data/authoring/EditorView.h"
#include "road/track/curves/SRSpline.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace lumenar {

/// A solid bar that hangs below a curve through point nodes. The curve lies in the rail's own space.
class SRSplineRail : public Component {
public:
    static constexpr int NUMBER_OF_FACES = 4;
    /// The collider's share of the steps.
    static constexpr float QUALITY_LOD_FOR_COLLIDER = 0.5f;

    static void Describe(Type<SRSplineRail>& type);

    SRSplineType splineType = SRSplineType::BSpline;
    float Width = 2;
    float Height = 2;
    int SplineStep = 20;
    std::vector<Ref<Node>> points;
    std::shared_ptr<ISRSpline> spline;  ///< made when the rail is first enabled
    std::shared_ptr<engine::Material> mat;
    std::shared_ptr<engine::Mesh> mesh;

    void InitRail();
    void GetPositionAtDistance(float dis, Vec3& pos, Quat& rot) const;
    /// Sweeps the bar into `newMesh`, which is made if there is none.
    const std::shared_ptr<engine::Mesh>& GetMesh(int splineStep, std::shared_ptr<engine::Mesh>& newMesh) const;

private:
    void OnEnabled() override;
    void Step() override;
    void UpdateSpline();

    SRSplineType curSplineType = SRSplineType::BSpline;
    std::shared_ptr<engine::Mesh> colliderMesh;
};

/// Marks a rail's point for its author.
class SRRailPoint : public Component, public EditorGuides {
public:
    void DrawEditorGuides(EditorView& view) override;
};

/// Moves a node along a rail at a constant speed, to try the rail out.
class SRTest : public Component {
public:
    static void Describe(Type<SRTest>& type);

    Ref<SRSplineRail> rail;
    Ref<Node> player;
    float speed = 1;
    float time = 0;

private:
    void Step() override;

    float distance = 0;
};

}  // namespace lumenar
