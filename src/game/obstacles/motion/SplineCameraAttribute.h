#pragma once
#include "game/obstacles/motion/BaseObstacleMoveAttribute.h"
#include "game/obstacles/motion/BaseSplineMoveAttribute.h"

namespace lumenar {

/// Flies the main camera along a curve. No mover steps it: the camera rig calls UpdateSpline after it has followed.
class SplineCameraAttribute : public BaseObstacleMoveAttribute, public BaseSplineMoveAttribute {
public:
    /// The camera moves inside the rig, which follows the hero; or the rig itself leaves him.
    enum class MoveType { 跟随主角移动, 不跟随主角移动 };

    static void Describe(Type<SplineCameraAttribute>& type);

    MoveType moveType = MoveType::跟随主角移动;
    std::vector<float> duration;  ///< seconds from each point to the next
    float startSpeed = 0;         ///< only kept for the records

    void Init(Ref<Node> rig, Ref<Node> child) override;
    /// True once, when the ride has just ended; for an unusable path that is at once.
    bool UpdateSpline();
    float Duration() const { return GetSplineNodeTime(static_cast<int>(duration.size())); }
    float GetSplineNodeTime(int index) const;

    /// Nothing for null.
    void SetData(const SplineCameraAttribute* other);
    void Serialized(ObstacleComponentFieldInfo& record) const;
    void Deserialize(const ObstacleComponentFieldInfo& record, Ref<Node> parent);
    void Deserialize(const BaseMovePathInfo& path, Ref<Node> parent);
    void DrawEditorPath(EditorView& view, Ref<Node> owner);

private:
    bool HasDurations() const { return duration.size() + (AutoClose ? 0 : 1) >= mTransforms.size(); }
    void Setup(SplineObstacleInterpolator& interpolator) const;
    template <class Record>
    void Read(const Record& record, bool isClosed, Ref<Node> parent);

    float curTime = 0;
    int splineState = 0;  ///< 1 while riding, 2 after the end
    Vec3 startPos;
};

}  // namespace lumenar
