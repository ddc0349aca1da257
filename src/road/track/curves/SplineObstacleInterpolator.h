#pragma once
#include "core/Vocabulary.h"
#include "core/math/GoldMathUtils.h"

namespace lumenar {

enum class ObstacleEndPointsMode { AUTO, AUTOCLOSED, EXPLICIT };
enum class ObstacleWrapMode { ONCE, LOOP };

/// A smooth motion through timed nodes, for moving obstacles, monsters and the camera. It only answers calls: Reset,
/// AddPoint for each node, StartInterpolation, then the getters. Calls out of that order throw std::logic_error.
/// Time never wraps here; a caller that loops restarts its own clock.
class SplineObstacleInterpolator : public Component, public GoldMathUtils {
public:
    struct SplineNode {
        Vec3 Point;
        Quat Rot;
        float Time = 0;
        Vec2 EaseIO;  ///< where the ease-in ends and the ease-out starts, as fractions of the span after this node
    };

    void Reset();
    void AddPoint(Vec3 pos, Quat quat, float timeInSeconds, Vec2 easeInOut);
    /// Leads the path back to its first node, which it reaches at `joiningPointTime`.
    void SetAutoCloseMode(float joiningPointTime);
    void StartInterpolation(bool bRotations, ObstacleWrapMode mode, bool lineForward);
    bool IsInit() const { return !mNodes.empty(); }

    /// Before its first node and after its last, the path rests there.
    Vec3 GetHermiteAtTime(float timeParam) const;
    /// `lineFor` asks to look along the path instead of turning as the nodes do.
    Quat GetQuaternionAtTime(float timeParam, bool lineFor) const;
    Vec3 GetHermiteInternal(int idxFirstPoint, float t) const;

private:
    struct Place {
        int firstNode;
        float eased;
    };

    void RequireReset(const char* message) const;
    /// The first and the last node added only steer the curve.
    void SetExplicitMode();
    void SetInput();
    const SplineNode& EndNode() const { return mNodes.at(mNodes.size() - 2); }
    Place PlaceAt(float time) const;
    Quat GetSquad(int idxFirstPoint, float t) const;

    ObstacleEndPointsMode mEndPointsMode = ObstacleEndPointsMode::AUTO;
    std::vector<SplineNode> mNodes;  ///< once started, with one control node beyond each end
    std::string mState;  ///< "Reset" while it is filled, then "Once" or "Loop"
    bool mRotations = false;
    bool mLineForward = false;
};

}  // namespace lumenar
