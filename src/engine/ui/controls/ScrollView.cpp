/*
 * Scrolls by changing the content's local position within the range that Travel computes from the
 * two frames. Drags, ScrollBy and the coasting in LateStep all end in MoveTo, which leaves a
 * locked axis alone and invokes onScrolled. While a drag lasts, LateStep only samples its speed;
 * afterwards it coasts on that velocity and pulls the content back inside. Position and Travel
 * dereference content, so it must be set before they are used.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/clocks/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Groups.h"

namespace engine {
namespace {

const Register<ScrollView> kRegistered;

constexpr float kOverdrag = 0.35f;   ///< how much of a drag past an end moves the content
constexpr float kFriction = 3;       ///< a second
constexpr float kSpringRate = 14;    ///< a second
constexpr float kRestingSpeed = 10;  ///< units a second

Vec2 ClampTo(const Rect& rect, Vec2 point) {
    return {Clamp(point.x, rect.x, rect.XMax()), Clamp(point.y, rect.y, rect.YMax())};
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("inertia", &ScrollView::inertia)
        .Field("onScrolled", &ScrollView::onScrolled);
}

void ScrollView::OnCreated() {
    node->GetOrAdd<Mask>();
    if (!content) return;
    // Travel measures both frames, so the layout has to be settled first.
    Frame::Arrange(*node);
    const Rect travel = Travel();
    const Vec3 from = content->node->LocalPosition();
    // Largest x and smallest y are the top left end of the travel. Setting the position directly
    // keeps onScrolled silent here.
    content->node->SetLocalPosition({horizontal ? travel.XMax() : from.x, vertical ? travel.y : from.y, from.z});
}

void ScrollView::OnDisabled() {
    isDragged = false;
    velocity = {};
}

Vec2 ScrollView::Position() const { return content->node->LocalPosition().XY(); }

void ScrollView::MoveTo(Vec2 position) {
    const Vec3 from = content->node->LocalPosition();
    const Vec3 to{horizontal ? position.x : from.x, vertical ? position.y : from.y, from.z};
    // Without this, LateStep would invoke onScrolled every frame while the content rests.
    if (to == from) return;
    content->node->SetLocalPosition(to);
    onScrolled.Invoke(NormalizedPosition());
}

/// The positions at which the content covers the view. Content that is too small rests at the top left.
Rect ScrollView::Travel() const {
    const Rect view = Frame::RectOf(node.Pointer());
    const Rect rect = content->LocalRect();
    const Vec2 slack{std::max(rect.width - view.width, 0.0f), std::max(rect.height - view.height, 0.0f)};
    // With a view from 0 to 100 and content from 0 to 300 in height, y runs from -200, showing the
    // top, to 0, showing the bottom. Without slack the range shrinks to a single position.
    return {view.x - rect.x - slack.x, view.YMax() - rect.YMax(), slack.x, slack.y};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    return {InverseLerp(travel.XMax(), travel.x, Position().x), InverseLerp(travel.YMax(), travel.y, Position().y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    Frame::Arrange(*node);
    const Rect travel = Travel();
    // Inverse of NormalizedPosition: with y running from -200 to 0, a value of 0.25 gives 0 - 200
    // * 0.25 = -50.
    ScrollBy(travel.Max() - Scale(travel.Size(), position) - Position());
}

void ScrollView::Reveal(Ref<Node> widget) {
    Frame::Arrange(*node);
    const Rect view = Frame::RectOf(node.Pointer());
    const Rect rect = Frame::RectOf(widget.Pointer());
    // How far a corner lies outside the view, signed, and zero when it is inside.
    const auto overhang = [&](Vec2 corner) {
        const Vec2 point = node->InverseTransformPoint(widget->TransformPoint(Vec3(corner))).XY();
        return point - ClampTo(view, point);
    };
    const Vec2 low = overhang(rect.Min());
    const Vec2 high = overhang(rect.Max());
    // A widget reaching 30 units below the view has low.y = -30 and moves the content up by 30. If
    // it overhangs on both sides, its left and top edges win.
    ScrollBy(-Vec2{low.x < 0 ? low.x : high.x, high.y > 0 ? high.y : low.y});
}

void ScrollView::ScrollBy(Vec2 offset) {
    velocity = {};
    MoveTo(ClampTo(Travel(), Position() + offset));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    isDragged = true;
    velocity = {};
    lastPosition = Position();
    // Measured from the press position, so any distance the finger covered before the drag began
    // counts too.
    grip = Position() - Canvas::ScreenToLocal(node, event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!isDragged) return;
    const Vec2 wanted = Canvas::ScreenToLocal(node, event.position) + grip;
    // A finger 100 units past an end moves the content 35 units past it.
    MoveTo(Lerp(ClampTo(Travel(), wanted), wanted, kOverdrag));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    isDragged = false;
    if (!inertia) velocity = {};
}

void ScrollView::LateStep() {
    const float delta = Time::UnscaledDelta();
    if (!content || delta <= 0) return;
    if (isDragged) {
        // Averages the old velocity with the newest sample to even out jitter: from rest, 10 units
        // in 0.02 seconds give 250, not 500.
        velocity = Lerp(velocity, (Position() - lastPosition) / delta, 0.5f);
        lastPosition = Position();
        return;
    }
    const Vec2 coasted = Position() + velocity * delta;
    const Vec2 inside = ClampTo(Travel(), coasted);
    // Past an end, speed decays at 28 a second instead of 3, so that the spring soon takes over.
    velocity *= std::exp(-(inside == coasted ? kFriction : 2 * kSpringRate) * delta);
    if (velocity.Length() < kRestingSpeed) velocity = {};
    // The Lerp closes only a share of the gap each frame; the fixed step of MoveTowards makes the
    // content actually arrive.
    MoveTo(MoveTowards(Lerp(coasted, inside, kSpringRate * delta), inside, kRestingSpeed * delta));
}

}  // namespace engine
