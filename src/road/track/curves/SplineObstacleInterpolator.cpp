/*
 * Moves an obstacle through timed nodes, giving a smooth position and rotation for a time. The
 * calls have an order: Reset, then the points, then at most one end mode, then StartInterpolation,
 * after which points and mode are locked until the next Reset. Each span is shaped by its two
 * nodes and one neighbour on either side, so the list carries a control node at both ends, and the
 * real path runs from index 1 to the last but one.
 */
#include "road/track/curves/SplineObstacleInterpolator.h"

#include "core/math/MathUtils.h"

namespace lumenar {
namespace {

const Register<SplineObstacleInterpolator> kRegistered;

constexpr float kLookAheadTime = 0.01f;
constexpr const char* kModeAfterStart = "Cannot change mode after start";
constexpr const char* kTooFewPoints = "Invalid number of points";

}  // namespace

void SplineObstacleInterpolator::Reset() {
    mNodes.clear();
    mState = "Reset";
    mRotations = false;
    mEndPointsMode = ObstacleEndPointsMode::AUTO;
}

void SplineObstacleInterpolator::RequireReset(const char* message) const {
    if (mState != "Reset") throw std::logic_error(message);
}

void SplineObstacleInterpolator::AddPoint(Vec3 pos, Quat quat, float timeInSeconds, Vec2 easeInOut) {
    RequireReset("Cannot add points after start");
    // Nodes stay in the order of the calls and PlaceAt walks them forwards, so times have to rise
    // from point to point.
    mNodes.push_back({pos, quat, timeInSeconds, easeInOut});
}

void SplineObstacleInterpolator::SetAutoCloseMode(float joiningPointTime) {
    RequireReset(kModeAfterStart);
    // The closing node copies the first, so there must be one.
    if (mNodes.empty()) throw std::logic_error(kTooFewPoints);
    mEndPointsMode = ObstacleEndPointsMode::AUTOCLOSED;

    SplineNode before = mNodes.front();
    SplineNode after = mNodes.front();
    after.Time = joiningPointTime;
    // The list takes a copy, so moving `after` further down leaves the closing node on the first
    // point.
    mNodes.push_back(after);

    const Vec3 toSecond = mNodes[1].Point - before.Point;
    const Vec3 toLast = EndNode().Point - before.Point;
    // Both offsets were measured beforehand, because this line moves the point they start from.
    // With toSecond (3, 0, 0) and toLast (0, 0, 4), the control nodes lie at (0, 0, 3) and (4, 0,
    // 0) from the first point.
    before.Point += toLast.Normalized() * toSecond.Length();
    after.Point += toSecond.Normalized() * toLast.Length();
    mNodes.insert(mNodes.begin(), before);
    mNodes.push_back(after);
}

void SplineObstacleInterpolator::SetExplicitMode() {
    RequireReset(kModeAfterStart);
    mEndPointsMode = ObstacleEndPointsMode::EXPLICIT;
}

void SplineObstacleInterpolator::StartInterpolation(bool bRotations, ObstacleWrapMode mode, bool lineForward) {
    RequireReset("First reset, add points and then call here");
    // The state changes before the nodes are checked, so after an exception from SetInput a Reset
    // is needed before another try.
    mState = mode == ObstacleWrapMode::ONCE ? "Once" : "Loop";
    mRotations = bRotations;
    mLineForward = lineForward;
    SetInput();
}

void SplineObstacleInterpolator::SetInput() {
    if (mNodes.size() < 2) throw std::logic_error(kTooFewPoints);

    // Neighbours in one hemisphere turn the short way round.
    for (std::size_t i = 1; mRotations && i < mNodes.size(); ++i) {
        Quat& rotation = mNodes[i].Rot;
        // A quaternion and its negative are the same rotation. Each is compared with a neighbour
        // that may itself have been flipped, so the whole chain agrees; this comes before the end
        // nodes are copied, so the copies agree too.
        if (Dot(rotation, mNodes[i - 1].Rot) < 0) rotation = {-rotation.x, -rotation.y, -rotation.z, -rotation.w};
    }
    // Here the caller's first and last points are the control nodes, so four points are the least
    // that leave one span to travel.
    if (mEndPointsMode == ObstacleEndPointsMode::EXPLICIT && mNodes.size() <= 3) {
        throw std::logic_error(kTooFewPoints);
    }
    if (mEndPointsMode == ObstacleEndPointsMode::AUTO) {
        // Nodes A, B become A, A, B, B. The closed mode has already added its control nodes.
        mNodes.insert(mNodes.begin(), SplineNode(mNodes.front()));
        mNodes.push_back(SplineNode(mNodes.back()));
    }
}

SplineObstacleInterpolator::Place SplineObstacleInterpolator::PlaceAt(float time) const {
    const int endIndex = static_cast<int>(mNodes.size()) - 2;
    // A time before the first real node would fall on the span behind it, whose control node has no node before it
    // and the same time as the first; such a time is held at the first node instead.
    int first = 1;
    while (first + 1 < endIndex && time >= mNodes[first + 1].Time) ++first;

    const SplineNode& from = mNodes.at(first);
    const float elapsed = engine::InverseLerp(from.Time, mNodes.at(first + 1).Time, time);
    return {first, Ease(elapsed, from.EaseIO.x, from.EaseIO.y)};
}

Vec3 SplineObstacleInterpolator::GetHermiteAtTime(float timeParam) const {
    if (timeParam >= EndNode().Time) return EndNode().Point;
    const Place place = PlaceAt(timeParam);
    return GetHermiteInternal(place.firstNode, place.eased);
}

Quat SplineObstacleInterpolator::GetQuaternionAtTime(float timeParam, bool lineFor) const {
    if (timeParam >= EndNode().Time) return EndNode().Rot;
    if (mLineForward || lineFor) {
        // The direction of travel is taken from two places on the curve a moment apart; close to
        // the end, the second one is the end node itself.
        return Quat::LookRotation(GetHermiteAtTime(timeParam + kLookAheadTime) - GetHermiteAtTime(timeParam));
    }
    const Place place = PlaceAt(timeParam);
    return GetSquad(place.firstNode, place.eased);
}

Vec3 SplineObstacleInterpolator::GetHermiteInternal(int idxFirstPoint, float t) const {
    const auto point = [&](int offset) { return mNodes.at(idxFirstPoint + offset).Point; };
    // The tangent at a node is half the way between its neighbours: for 0, 2 and 6 on a line it is
    // 3 at the middle one. The next span leaves with the tangent this one arrives with, so the
    // path has no kink.
    const Vec3 leaving = (point(1) - point(-1)) * 0.5f;
    const Vec3 arriving = (point(2) - point(0)) * 0.5f;
    return MathUtils::CubicHermitSpline(point(0), leaving, point(1), arriving, t);
}

Quat SplineObstacleInterpolator::GetSquad(int idxFirstPoint, float t) const {
    const auto rotation = [&](int offset) { return mNodes.at(idxFirstPoint + offset).Rot; };
    const Quat leaving = GetSquadIntermediate(rotation(-1), rotation(0), rotation(1));
    // The next span computes its leaving value from these same three rotations, which keeps the
    // turning smooth across the node.
    const Quat arriving = GetSquadIntermediate(rotation(0), rotation(1), rotation(2));
    return GetQuatSquad(t, rotation(0), rotation(1), leaving, arriving);
}

}  // namespace lumenar
