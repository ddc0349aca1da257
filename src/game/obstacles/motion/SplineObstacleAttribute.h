#pragma once
#include "game/obstacles/motion/BaseObstacleMoveAttribute.h"
#include "game/obstacles/motion/BaseSplineMoveAttribute.h"
#include "road/track/curves/SplineObstacleInterpolator.h"

namespace lumenar {

/// Moves a part along a smooth curve through points. Without `durations` its time is the distance along the curve.
class SplineObstacleAttribute : public ChangePointMoveAttribute, public BaseSplineMoveAttribute {
public:
    using RotType = lumenar::RotType;

    static void Describe(Type<SplineObstacleAttribute>& type);

    SplineObstacleAttribute() { AutoClose = true; }

    Ref<Node> Child;
    float speed = 1;
    float Duration = 10;
    ObstacleWrapMode WrapMode = ObstacleWrapMode::ONCE;
    std::vector<float> durations;  ///< from each point to the next; one for every point
    RotType rotType = RotType::沿引导线朝向;
    int drawLineScale = 10;
    float updateTime = 0;

    void Init(Ref<Node> tr, Ref<Node> child) override;
    /// Reads the points anew, for they may have moved with a pooled object.
    void Reset() override;
    using BaseObstacleMoveAttribute::UpdateMove;
    void UpdateMove(float speedPercent, bool isMoveBack) override;
    void UpdateMove() override {}

    void SetupSplineInterpolator(SplineObstacleInterpolator& interpolator, std::span<const Ref<Node>> points);
    void SetupSplineController(std::vector<Ref<Node>> points) { mTransforms = std::move(points); }
    void Clear() { mTransforms.clear(); }
    Vec3 getPointAtTime(float time) const { return mSplineInterp->GetHermiteAtTime(time); }
    Quat GetQuaternionAtTime(float time) const;
    Vec3 getPoint(float percent) const { return getPointAtTime(Duration * percent); }
    Quat getQuaternion(float percent) const { return mSplineInterp->GetQuaternionAtTime(Duration * percent, false); }

    /// Nothing for null.
    void SetData(const SplineObstacleAttribute* other);
    void Serialized(ObstacleComponentFieldInfo& record) const;
    void Deserialize(const ObstacleComponentFieldInfo& record, Ref<Node> parent);
    void Deserialize(const ObstacleContainerFieldInfo& record, Ref<Node> parent);
    void DeSerialize(const BaseMovePathInfo& path, Ref<Node> parent);
    void DrawGizmos(EditorView& view, Ref<Node> owner);

private:
    std::optional<float> Progress() const override;
    void StartCurve();
    /// One for each point, and then the whole length.
    std::vector<float> NodeTimes(std::span<const Ref<Node>> points) const;
    void Pose(float seconds);
    void AdvanceLoop(float step, bool isMoveBack);
    void Finish();

    Vec3 localOffset;
};

/// A copy of a spline move's settings.
struct SplineMoveFieldInfo {
    static SplineMoveFieldInfo CreateFieldInfo(const SplineObstacleAttribute& attribute);

    float activeDistance = 0;
    float moveSpeed = 0;
    bool isLoop = false;
    bool isLocal = false;
    bool AutoClose = true;
    std::vector<Vec3> splineNodePos;
    std::vector<Quat> splineNodeRot;

    void GetData(const SplineObstacleAttribute& attribute);
    void SetData(SplineObstacleAttribute& attribute, Ref<Node> parent) const;
};

}  // namespace lumenar
