#pragma once
#include "road/data/authoring/EditorView.h"

namespace lumenar {

class SplineObstacleInterpolator;
struct CameraParam;

/// Gives the follow camera another set, or flies it along a path, when the hero enters its volume or touches the
/// obstacle that carries it.
class CameraParameterRecorder : public Component, public EditorGuides {
public:
    enum class CameraRecorderType { 仅适用当前障碍方案, 适用于所有障碍方案 };
    /// Whether the path lies in the rig's space, and so moves with the hero, or in the world.
    enum class MoveType { 跟随主角移动, 不跟随主角移动 };

    static void Describe(Type<CameraParameterRecorder>& type);

    CameraRecorderType type = CameraRecorderType::仅适用当前障碍方案;

    float distance = 8.99f;
    float height = 3.45f;
    float shiftAngle = 0;
    float distanceDamping = 10;
    float heightDamping = 1;
    float shiftDamping = 3;
    bool isFollowTarget = true;
    bool isAutoRotate = true;
    float lerpDamping = 1;
    float fileOfView = 0;
    float farClipPlane = 0;
    Vec3 targetPos;
    Vec3 targetRot;
    float targetPosDamping = 10;
    float targetRotDamping = 3;
    float fieldOfViewDamping = 10;
    float farDamping = 10;
    bool restorePreParam = false;
    bool restoreDemping = false;

    bool useSpline = false;
    MoveType moveType = MoveType::跟随主角移动;
    bool AutoClose = false;
    std::vector<Ref<Node>> mTransforms;
    std::vector<float> duration;  ///< seconds from each point to the next
    float startSpeed = 0;         ///< of the approach to the first point; 0 cuts to it
    float endSpeed = 0;
    bool isSkillPush = false;
    bool isTimeTrigger = false;
    float appearTime = 0;

    void TriggerResult();
    void RestoreCameraParam();
    /// False for a path that lacks points or durations.
    bool InitSpline();
    void SetupSplineInterpolator(SplineObstacleInterpolator& interp, const std::vector<Ref<Node>>& trans) const;
    /// One frame of the path; true when it has ended.
    bool UpdateSpline();
    float Duration() const { return GetSplineNodeTime(static_cast<int>(duration.size())); }
    float GetSplineNodeTime(int index) const;

    void DrawEditorGuides(EditorView& view) override;

private:
    enum class SplineState { Approach, OnPath, Finished };

    void OnTriggerEntered(Ref<engine::Collider> other) override;
    CameraParam Dampings() const;
    bool IsPathUsable() const;
    bool IsInWorld() const { return moveType == MoveType::不跟随主角移动; }
    Vec3 PlaceOf(const Node& point) const { return IsInWorld() ? point.Position() : point.LocalPosition(); }
    void Approach(Node& rig, Node& camera);
    bool FlyPath(Node& rig, Node& camera);

    Ref<SplineObstacleInterpolator> mSplineInterp;
    SplineState splineState = SplineState::Approach;
    float curTime = 0;
    float totalTime = 0;  ///< of the approach
    Vec3 direction;
    Quat preRot;
};

/// Floats its node ahead of its parent at a damped height.
class CameraTarget : public Component {
public:
    static void Describe(Type<CameraTarget>& type);

    static inline float height = 11;

    float damp = 5;
    float curY = 0;
    float heightMulti = 1;

private:
    void Step() override;
};

}  // namespace lumenar
