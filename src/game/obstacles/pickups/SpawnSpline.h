#pragma once
#include <span>

#include "road/data/authoring/EditorView.h"

namespace lumenar {

enum class SpawnOrientationMode { NODE, TANGENT };
enum class SpawnWrapMode { ONCE, LOOP };
enum class SpawnEndPointsMode { AUTO, AUTOCLOSED, EXPLICIT };

/// A smooth curve through timed nodes. Call Reset, AddPoint for each node, perhaps a Set...Mode, StartInterpolation,
/// and then ask; a call out of that order throws std::logic_error.
class SpawnSplineInterpolator {
public:
    struct SplineNode {
        Vec3 Point;
        Quat Rot;
        float Time = 0;
        Vec2 EaseIO;  ///< where the segment that starts here stops speeding up, and starts slowing down
    };

    void Reset();
    void AddPoint(Vec3 pos, Quat quat, float timeInSeconds, Vec2 easeInOut);
    void SetAutoCloseMode(float joiningPointTime);
    /// The first and the last node then only shape the curve.
    void SetExplicitMode();
    void StartInterpolation(bool bRotations, SpawnWrapMode mode);

    Vec3 GetHermiteAtTime(float t) const;
    Quat GetQuaternionAtTime(float t) const;

private:
    /// A node, and how far the way to the next one has been gone.
    struct Place {
        int index = 0;
        std::optional<float> fraction;  ///< none at the curve's end
    };

    void RequireReset(const char* error) const;
    void SetInput();
    Place Locate(float t) const;
    Vec3 GetHermiteInternal(int idxFirstPoint, float t) const;
    Quat GetSquad(int idxFirstPoint, float t) const;

    SpawnEndPointsMode mEndPointsMode = SpawnEndPointsMode::AUTO;
    std::vector<SplineNode> mNodes;
    std::string mState;
    bool mRotations = false;
};

/// Spreads a list of scene nodes evenly over `Duration` as the nodes of a curve.
class SpawnSplineController {
public:
    float Duration = 10;
    SpawnOrientationMode OrientationMode = SpawnOrientationMode::NODE;
    SpawnWrapMode WrapMode = SpawnWrapMode::ONCE;
    bool AutoClose = false;
    bool drawGizmos = true;
    std::vector<Ref<Node>> mTransforms;

    void SetupSplineController(std::vector<Ref<Node>> tans) { mTransforms = std::move(tans); }
    void Clear() { mTransforms.clear(); }
    /// Whether there are two points or more, and all still exist.
    bool HasCurve() const;
    void Setup(bool isRot, std::shared_ptr<SpawnSplineInterpolator> interp);
    void SetupSplineInterpolator(SpawnSplineInterpolator& interp, std::span<const Ref<Node>> trans) const;

    // After Setup.
    Vec3 getPointAtTime(float time) const { return mSplineInterp->GetHermiteAtTime(time); }
    Quat GetQuaternionAtTime(float time) const { return mSplineInterp->GetQuaternionAtTime(time); }
    Vec3 getPoint(float percent) const { return getPointAtTime(Duration * percent); }
    Quat getQuaternion(float percent) const { return GetQuaternionAtTime(Duration * percent); }
    void DrawCurve(EditorView& view) const;

private:
    std::shared_ptr<SpawnSplineInterpolator> mSplineInterp = std::make_shared<SpawnSplineInterpolator>();
};

}  // namespace lumenar
