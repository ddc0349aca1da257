/*
 * Records where the node has been and draws a ribbon through those places. LateStep drops old
 * marks from the back of the deque and adds new ones at the front, and WorldBounds and Paint read
 * them, both starting from the node's present position. Disabling empties the deque, so a later
 * activation does not join up with the old place.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/clocks/Time.h"

namespace engine {
namespace {

// LateStep samples the node's position, so a component that moved the node after it would leave
// the marks one frame behind.
constexpr int kAfterFollowers = 1000;

const Register<TrailRenderer> kRegistered;

}  // namespace

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Field("time", &TrailRenderer::time)
        .Field("minDistance", &TrailRenderer::minDistance)
        .Method("Clear", &TrailRenderer::Clear)
        .StepOrder(kAfterFollowers);
}

void TrailRenderer::OnDisabled() {
    Clear();
    Renderer::OnDisabled();
}

void TrailRenderer::LateStep() {
    const double now = Time::PreciseNow();
    while (!marks.empty() && now - marks.back().time > time) marks.pop_back();
    const Vec3 position = node->Position();
    // With minDistance 0.2 and a node moving 0.15 a frame, every second frame leaves a mark.
    if (marks.empty() || Distance(marks.front().position, position) > minDistance) marks.push_front({position, now});
}

std::optional<Bounds> TrailRenderer::WorldBounds() const {
    if (marks.empty()) return std::nullopt;
    Vec3 low = node->Position(), high = low;
    for (const Mark& mark : marks) {
        low = Min(low, mark.position);
        high = Max(high, mark.position);
    }
    return Widened(Bounds::Between(low, high));
}

void TrailRenderer::Paint(Painter& painter, int, const Material& with) {
    std::vector<Knot> knots{{node->Position(), 0}};
    for (const Mark& mark : marks) {
        if (mark.position == knots.back().position) continue;
        // The knot's second value is its age as a share of `time`: 0.15 s out of 0.3 gives 0.5.
        knots.push_back({mark.position, InverseLerp(0, time, static_cast<float>(Time::PreciseNow() - mark.time))});
    }
    PaintRibbon(painter, knots, with);
}

}  // namespace engine
