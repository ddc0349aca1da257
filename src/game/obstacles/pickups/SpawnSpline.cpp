/*
 * Builds a smooth curve through timed nodes and answers with a position or rotation for a time.
 * The controller spreads scene nodes over its duration, feeds them to the interpolator and starts
 * it. Starting adds the outer nodes that the ends need, so that each segment has four nodes to
 * work with. Each query then goes through Locate, which finds the segment and the eased fraction
 * of it, and on to the cubic or the squad formula.
 */
#include "game/obstacles/pickups/SpawnSpline.h"

#include "core/math/GoldMathUtils.h"
#include "core/math/MathUtils.h"

namespace lumenar {

namespace {
// Points and modes are accepted in this state alone. A new interpolator isn't in it yet, so Reset
// comes first even there.
constexpr std::string_view kResetState = "Reset";
constexpr const char* kLateModeError = "Cannot change mode after start";
// Speeding up ends at 0 and slowing down starts at 1, so the whole segment runs evenly.
constexpr Vec2 kNoEase{0, 1};
}  // namespace

void SpawnSplineInterpolator::Reset() {
    mNodes.clear();
    mState = kResetState;
    mRotations = false;
    mEndPointsMode = SpawnEndPointsMode::AUTO;
}

void SpawnSplineInterpolator::RequireReset(const char* error) const {
    if (mState != kResetState) throw std::logic_error(error);
}

void SpawnSplineInterpolator::AddPoint(Vec3 pos, Quat quat, float timeInSeconds, Vec2 easeInOut) {
    RequireReset("Cannot add points after start");
    mNodes.push_back({pos, quat, timeInSeconds, easeInOut});
}

void SpawnSplineInterpolator::SetExplicitMode() {
    RequireReset(kLateModeError);
    mEndPointsMode = SpawnEndPointsMode::EXPLICIT;
}

void SpawnSplineInterpolator::SetAutoCloseMode(float joiningPointTime) {
    RequireReset(kLateModeError);
    // A single point has no way out of it to close along.
    if (mNodes.size() < 2) return;
    mEndPointsMode = SpawnEndPointsMode::AUTOCLOSED;

    // A copy, since the insertions below move the nodes.
    const SplineNode first = mNodes.front();
    const Vec3 outward = mNodes[1].Point - first.Point;
    const Vec3 backward = mNodes.back().Point - first.Point;
    // Three copies of the first point: the joint closes the curve, the others shape its two ends.
    // With points (0,0,0), (2,0,0) and (0,0,3), `before` lies at (0,0,2), towards the last point,
    // and `after` at (3,0,0), towards the second.
    SplineNode before = first, joint = first, after = first;
    before.Point += backward.Normalized() * outward.Length();
    joint.Time = joiningPointTime;
    after.Point += outward.Normalized() * backward.Length();
    mNodes.insert(mNodes.begin(), before);
    mNodes.insert(mNodes.end(), {joint, after});
}

void SpawnSplineInterpolator::StartInterpolation(bool bRotations, SpawnWrapMode mode) {
    RequireReset("First reset, add points and then call here");
    // Leaving the reset state is what bars further points and modes until the next Reset.
    mState = mode == SpawnWrapMode::ONCE ? "Once" : "Loop";
    mRotations = bRotations;
    SetInput();
}

void SpawnSplineInterpolator::SetInput() {
    if (mNodes.size() < 2) return;

    // A rotation and its negative are the same turn; neighbours on one side make the curve take the short way.
    for (std::size_t i = 1; mRotations && i < mNodes.size(); ++i) {
        // Compared with a neighbour that may itself have just been flipped, so the signs agree
        // along the whole chain.
        Quat& rot = mNodes[i].Rot;
        if (Dot(rot, mNodes[i - 1].Rot) < 0) rot = {-rot.x, -rot.y, -rot.z, -rot.w};
    }

    // Doubling the ends gives the first and last segments their outer neighbours: A, B becomes A,
    // A, B, B. A closed curve already got its own in SetAutoCloseMode.
    if (mEndPointsMode == SpawnEndPointsMode::AUTO) {
        mNodes.insert(mNodes.begin(), mNodes.front());
        mNodes.push_back(mNodes.back());
    } else if (mEndPointsMode == SpawnEndPointsMode::EXPLICIT && mNodes.size() < 4) {
        throw std::logic_error("Invalid number of points");
    }
}

SpawnSplineInterpolator::Place SpawnSplineInterpolator::Locate(float t) const {
    // The outermost two nodes only shape the curve.
    const int last = static_cast<int>(mNodes.size()) - 2;
    // Fewer nodes than a segment needs: a lone point answers every time.
    if (last < 2) return {0, std::nullopt};
    // From the last real node's time on, the curve rests there. This also bounds the search below,
    // which stops before `last`, so the segment has a node on either side.
    if (t >= mNodes[last].Time) return {last, std::nullopt};

    int index = 1;
    while (t >= mNodes[index + 1].Time) ++index;
    const SplineNode& from = mNodes[index];
    // With nodes at 0, 5 and 10 seconds, t = 7 falls in the segment from 5, and the share is (7 -
    // 5) / (10 - 5) = 0.4.
    const float share = engine::InverseLerp(from.Time, mNodes[index + 1].Time, t);
    return {index, GoldMathUtils::Ease(share, from.EaseIO.x, from.EaseIO.y)};
}

Vec3 SpawnSplineInterpolator::GetHermiteAtTime(float t) const {
    const Place place = Locate(t);
    // An interpolator without nodes gets index 0 from Locate, and `at` then throws
    // std::out_of_range.
    return place.fraction ? GetHermiteInternal(place.index, *place.fraction) : mNodes.at(place.index).Point;
}

Quat SpawnSplineInterpolator::GetQuaternionAtTime(float t) const {
    const Place place = Locate(t);
    return place.fraction ? GetSquad(place.index, *place.fraction) : mNodes.at(place.index).Rot;
}

Vec3 SpawnSplineInterpolator::GetHermiteInternal(int idxFirstPoint, float t) const {
    // The segment's two nodes with one more on each side; Locate gives a fraction only where all
    // four exist.
    const std::span nodes = std::span(mNodes).subspan(idxFirstPoint - 1, 4);
    return MathUtils::CubicInterpolation(nodes[0].Point, nodes[1].Point, nodes[2].Point, nodes[3].Point, t);
}

Quat SpawnSplineInterpolator::GetSquad(int idxFirstPoint, float t) const {
    const std::span nodes = std::span(mNodes).subspan(idxFirstPoint - 1, 4);
    const Quat leaving = GoldMathUtils::GetSquadIntermediate(nodes[0].Rot, nodes[1].Rot, nodes[2].Rot);
    // The next segment computes its `leaving` from these same three rotations, so the turn passes
    // smoothly through the node they share.
    const Quat arriving = GoldMathUtils::GetSquadIntermediate(nodes[1].Rot, nodes[2].Rot, nodes[3].Rot);
    return GoldMathUtils::GetQuatSquad(t, nodes[1].Rot, nodes[2].Rot, leaving, arriving);
}

bool SpawnSplineController::HasCurve() const {
    return mTransforms.size() >= 2 &&
           std::ranges::all_of(mTransforms, [](Ref<Node> point) { return point != nullptr; });
}

void SpawnSplineController::Setup(bool isRot, std::shared_ptr<SpawnSplineInterpolator> interp) {
    mSplineInterp = std::move(interp);
    // Reads every point without a check, so HasCurve must hold before Setup. The interpolator
    // passed in is reset and refilled.
    SetupSplineInterpolator(*mSplineInterp, mTransforms);
    mSplineInterp->StartInterpolation(isRot, WrapMode);
    drawGizmos = true;
}

void SpawnSplineController::SetupSplineInterpolator(SpawnSplineInterpolator& interp,
                                                    std::span<const Ref<Node>> trans) const {
    const int count = static_cast<int>(trans.size());
    // A closed curve has one more segment. Over 10 seconds, five points are 10 / 4 = 2.5 apart
    // when open and 10 / 5 = 2 when closed. A single open point would divide by zero without the
    // minimum.
    const float step = Duration / std::max(1, AutoClose ? count : count - 1);
    interp.Reset();
    for (int i = 0; i < count; ++i) {
        const Node& point = *trans[i];
        Quat rotation = point.Rotation();
        // The last point of an open curve has no next one to face and keeps its own rotation; on a
        // closed curve it faces the first.
        if (OrientationMode == SpawnOrientationMode::TANGENT && (AutoClose || i + 1 < count)) {
            rotation = Quat::LookRotation(trans[(i + 1) % count]->Position() - point.Position(), point.Up());
        }
        interp.AddPoint(point.Position(), rotation, step * i, kNoEase);
    }
    // Needs all points in place, and puts the joint at the full duration.
    if (AutoClose) interp.SetAutoCloseMode(step * count);
}

void SpawnSplineController::DrawCurve(EditorView& view) const {
    constexpr float kSampleTime = 0.01f;
    if (!drawGizmos || !HasCurve()) return;
    // The final sample may fall past the duration, where Locate holds it at the curve's end.
    for (int i = 0; i * kSampleTime < Duration; ++i) {
        view.DrawLine({}, getPointAtTime(i * kSampleTime), getPointAtTime((i + 1) * kSampleTime), Color::Yellow());
    }
}

}  // namespace lumenar
