/*
 * Moves a node along a smooth curve through a list of point nodes. Playing loads the points into
 * the interpolator beside it and raises a flag. After that each step samples the curve at a
 * running clock, until the clock reaches `Duration`. The editor guides fill the same interpolator
 * with world positions where the flight uses local ones, so each use loads its own points before
 * it samples.
 */
#include "ui/framework/effects/SplineMoveAni.h"

#include "engine/app/Platform.h"

namespace lumenar {
namespace {

const Register<SplineMoveAni> kRegistered;

constexpr std::string_view kPointPrefix = "ScenePoint__";
constexpr float kGuideStep = 0.01f;

// A name without the prefix, or without a number after it, counts as 0: "ScenePoint__12" gives 12,
// "pivot03" gives 0.
int NumberOf(std::string_view name) {
    return name.starts_with(kPointPrefix) ? engine::ParseInt(name.substr(kPointPrefix.size())).value_or(0) : 0;
}

}  // namespace

void SplineMoveAni::Describe(Type<SplineMoveAni>& type) {
    type.Field("MoveTrans", &SplineMoveAni::MoveTrans)
        .Field("speed", &SplineMoveAni::speed)
        .Field("Duration", &SplineMoveAni::Duration)
        .Field("WrapMode", &SplineMoveAni::WrapMode)
        .Field("isLoop", &SplineMoveAni::isLoop)
        .Field("AutoClose", &SplineMoveAni::AutoClose)
        .Field("drawGizmos", &SplineMoveAni::drawGizmos)
        .Field("mTransforms", &SplineMoveAni::mTransforms)
        .Field("FinalEvent", &SplineMoveAni::FinalEvent)
        .Method("Play", &SplineMoveAni::Play)
        .Method("Reset", &SplineMoveAni::Reset)
        .Method("RenameChildren", &SplineMoveAni::RenameChildren)
        .Method("Sort", &SplineMoveAni::Sort)
        .Method("Inverse", &SplineMoveAni::Inverse);
}

void SplineMoveAni::Play() {
    if (!mSplineInterp) Init();
    Reset();
}

void SplineMoveAni::Reset() {
    if (!MoveTrans) return;
    // Without an interpolator the path cannot be set up; the panel that plays it goes on without the flight.
    if (!mSplineInterp) return engine::Log::Error(fmt::format("{} has no spline interpolator", node->Path()));
    // A path needs two points to share its time between.
    if (!HasPath()) return;
    updateTime = 0;
    SetupSplineInterpolator(*mSplineInterp, mTransforms, false);
    mSplineInterp->StartInterpolation(true, WrapMode, false);
    moveFlag = true;
}

void SplineMoveAni::SetupSplineInterpolator(SplineObstacleInterpolator& interpolator, std::span<const Ref<Node>> points, bool worldPositions) const {
    interpolator.Reset();
    // A closed path has one stretch more, from the last point back to the first. With a `Duration`
    // of 10, five points lie 2 apart when closed and 2.5 when open. An open path needs two points
    // or more here, or the divisor is no use; `HasPath` sees to that for both callers.
    const float step = Duration / static_cast<float>(AutoClose ? points.size() : points.size() - 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 point = worldPositions ? points[i]->Position() : points[i]->LocalPosition();
        interpolator.AddPoint(point, {}, step * static_cast<float>(i), {0, 1});
    }
    if (AutoClose) interpolator.SetAutoCloseMode(Duration);
}

void SplineMoveAni::Step() {
    if (!moveFlag || !mSplineInterp) return;
    // The node is placed before the clock moves on, so the first step shows the path at time 0.
    MoveTrans->SetLocalPosition(getPointAtTime(updateTime));
    updateTime += Time::Delta() * speed;
    if (updateTime < Duration) return;
    if (isLoop) {
        // Keeps the overrun: at 10.03 of 10 the next lap begins at 0.03, and laps don't drift.
        updateTime -= Duration;
        return;
    }
    // Cleared before the event, so that a listener can play the path again without its flag being
    // lost.
    moveFlag = false;
    FinalEvent.Invoke();
}

// The new names lack the prefix that `Sort` reads, so sorting afterwards finds only zeros and
// keeps the order.
void SplineMoveAni::RenameChildren() {
    int number = 0;
    for (const Ref<Node>& point : mTransforms) point->SetName(fmt::format("pivot{:02}", ++number));
}

int SplineMoveAni::CompareString(std::string_view a, std::string_view b) { return NumberOf(a) > NumberOf(b) ? 1 : -1; }

void SplineMoveAni::Sort() {
    // The names are swapped to ask whether b's number is the greater. Equal numbers answer -1
    // either way round, so neither comes first, as a sort requires.
    const auto comesBefore = [](Ref<Node> a, Ref<Node> b) { return CompareString(b->Name(), a->Name()) > 0; };
    for (const Ref<Node>& point : mTransforms) {
        // The rank is the number of points that go before this one: 7, 3, 9 logs 1, 0, 2.
        const auto rank = std::ranges::count_if(mTransforms, [&](Ref<Node> other) { return comesBefore(other, point); });
        engine::Log::Info(fmt::format("id:{}", rank));
    }
    std::ranges::stable_sort(mTransforms, comesBefore);
}

void SplineMoveAni::DrawEditorGuides(EditorView& view) {
    if (engine::Platform::IsPlaying() || !drawGizmos || !HasPath()) return;
    Init();
    if (!mSplineInterp) return;
    SetupSplineInterpolator(*mSplineInterp, mTransforms, true);
    mSplineInterp->StartInterpolation(false, WrapMode, false);
    Vec3 last = mTransforms.front()->Position();
    for (float time = kGuideStep; time <= Duration; time += kGuideStep) {
        const Vec3 next = getPointAtTime(time);
        view.DrawLine({}, std::exchange(last, next), next, Color::Green());
    }
}

}  // namespace lumenar
