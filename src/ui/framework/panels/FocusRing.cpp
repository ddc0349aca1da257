#include "ui/framework/panels/FocusRing.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/ui/Canvas.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Control.h"
#include "ui/framework/panels/IptvManager.h"
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {
namespace {

const Register<FocusRing> kRegistered;

// What the hand's area counts over a text, and off the screen beyond its half, against that over another button.
constexpr float kTextWeight = 2;
constexpr float kMostlyOffWeight = 8;
constexpr float kClearlyLess = 0.15f;  ///< of the hand's area
constexpr float kMovedWeight = 0.5f;

/// The rectangle of `of`, or `rect` within it, seen from `space`.
engine::Bounds BoundsOf(const Node& space, const Node& of, Rect rect) {
    engine::Bounds bounds{space.InverseTransformPoint(of.TransformPoint({rect.x, rect.y, 0})), {}};
    for (const Vec2 point : {rect.Max(), Vec2{rect.x, rect.YMax()}, Vec2{rect.XMax(), rect.y}})
        bounds.Include(space.InverseTransformPoint(of.TransformPoint({point.x, point.y, 0})));
    return bounds;
}

engine::Bounds BoundsOf(const Node& space, const Node& of) { return BoundsOf(space, of, engine::Frame::RectOf(&of)); }

float Area(const engine::Bounds& bounds) { return bounds.Size().x * bounds.Size().y; }

float Overlap(const engine::Bounds& a, const engine::Bounds& b) {
    const Vec3 low = engine::Max(a.Min(), b.Min());
    const Vec3 high = engine::Min(a.Max(), b.Max());
    return std::max(high.x - low.x, 0.0f) * std::max(high.y - low.y, 0.0f);
}

/// The shown texts of a page, leaving out those below `skipped`.
void CollectTexts(std::vector<std::pair<engine::Bounds, float>>& texts, const Node& space, const Node& of,
                  const Node* skipped) {
    for (const Ref<Node>& child : of.Children()) {
        if (!child->IsActive() || child.Pointer() == skipped) continue;
        const Ref<engine::Label> label = child->Get<engine::Label>();
        if (label && label->IsEnabled() && !label->PlainText().empty())
            texts.emplace_back(BoundsOf(space, *child), kTextWeight);
        CollectTexts(texts, space, *child, skipped);
    }
}

/// The captions shown on or beside a button, such as the name under a round icon.
void IncludeCaptions(engine::Bounds& bounds, const Node& space, const Node& of) {
    for (const Ref<Node>& child : of.Children()) {
        if (!child->IsActive()) continue;
        const Ref<engine::Label> label = child->Get<engine::Label>();
        if (label && label->IsEnabled() && !label->PlainText().empty()) bounds.Include(BoundsOf(space, *child));
        IncludeCaptions(bounds, space, *child);
    }
}

/// The page whose texts the hand keeps off: the panel itself, or, for a part of a page that lists buttons of the
/// page around it, the nearest node that holds them all.
Ref<Node> PageOf(const IptvPanel& panel) {
    Ref<Node> page = panel.node;
    for (const Ref<engine::Control>& button : panel.buttonList) {
        while (button && page && !button->node->IsInside(page)) page = page->Parent();
    }
    return page ? page : panel.node;
}

}  // namespace

void FocusRing::Describe(Type<FocusRing>& type) {
    type.Field("ring", &FocusRing::ring)
        .Field("hand", &FocusRing::hand)
        .Field("margin", &FocusRing::margin)
        .Field("inset", &FocusRing::inset)
        .Field("fingertip", &FocusRing::fingertip)
        .Field("palm", &FocusRing::palm)
        .Field("largest", &FocusRing::largest);
}

void FocusRing::OnStarted() {
    if (ring) authoredRing = ring->Get<engine::Frame>()->Size();
    if (hand) authoredHand = hand->LocalPosition();
    if (hand) authoredScale = hand->LocalScale();
}

void FocusRing::Step() {
    const Ref<IptvManager> remote = IptvManager::Instance;
    if (!ring || !hand || !remote || !remote->CurrentPanel) return;
    const std::vector<Ref<engine::Control>>& buttons = remote->CurrentPanel->buttonList;
    const int index = remote->curButtonID;
    if (index < 0 || index >= std::ssize(buttons) || !buttons[index]) return;

    // The button's rectangle, and then its captions with it, in the cursor's own space, which the panel may scale.
    const Node& button = *buttons[index]->node;
    engine::Bounds bounds = BoundsOf(*node, button);
    const Ref<engine::Frame> frame = ring->Get<engine::Frame>();
    if (bounds.Size().x > largest.x || bounds.Size().y > largest.y || bounds.Size().x <= 0 || bounds.Size().y <= 0) {
        frame->SetSize(authoredRing);
        ring->SetLocalPosition({0, 0, 0});
        hand->SetLocalPosition(authoredHand);
        hand->SetLocalScale(authoredScale);
        return;
    }
    IncludeCaptions(bounds, *node, button);
    const Vec3 middle = bounds.center;
    const Vec2 around{bounds.Size().x, bounds.Size().y};
    frame->SetSize({around.x + 2 * margin, around.y + 2 * margin});
    ring->SetLocalPosition({middle.x, middle.y, 0});
    // The hand's parent mirrors it towards the middle of the screen, and the corner with it: the lower right one
    // unless it is mirrored. Where the hand would hide another button or a text of the page, or leave the screen, it
    // turns to whichever other corner hides least.
    const Vec3 mirror = hand->Parent() ? hand->Parent()->LocalScale() : Vec3::One();
    const Vec2 side{mirror.x < 0 ? -1.0f : 1.0f, mirror.y < 0 ? -1.0f : 1.0f};
    std::vector<std::pair<engine::Bounds, float>> covered;
    for (const Ref<engine::Control>& other : buttons) {
        if (other && other->node.Pointer() != &button && other->node->IsActive())
            covered.emplace_back(BoundsOf(*node, *other->node), 1.0f);
    }
    CollectTexts(covered, *node, *PageOf(*remote->CurrentPanel), &button);
    const Ref<engine::Canvas> canvas = engine::Canvas::Of(node);
    const engine::Bounds screen = BoundsOf(*node, canvas ? *canvas->node : *node->Root());
    // The hand's picture is mostly empty round the hand: what hides is what it draws.
    const Ref<Node> picture = hand->ChildCount() > 0 ? hand->Child(0) : nullptr;
    const engine::Bounds drawn = !picture                       ? engine::Bounds{}
                                 : palm.width * palm.height > 0 ? BoundsOf(*hand, *picture, palm)
                                                                : BoundsOf(*hand, *picture);
    const auto shapeAt = [&](Vec2 tip, Vec2 facing) {
        return engine::Bounds{
            {tip.x + facing.x * (drawn.center.x - fingertip.x), tip.y + facing.y * (drawn.center.y - fingertip.y), 0},
            drawn.extents};
    };
    // The fingertip is a little inside the button's corner, or the middle of its side. Where the hand would leave
    // the screen there, the fingertip may move along the button's edges towards their middle until the hand is in
    // view or the middle is reached: a hand at the edge of the screen points a little further in.
    struct Place {
        Vec2 tip;
        engine::Bounds shape;
        float moved = 0;  ///< the area that the hand swept, moving in
    };
    const auto placeAt = [&](Vec2 facing, bool atSide, bool movesIn) {
        const Vec2 corner{middle.x + facing.x * (around.x / 2 - inset),
                          atSide ? middle.y : middle.y - facing.y * (around.y / 2 - inset)};
        const engine::Bounds shape = shapeAt(corner, facing);
        if (!movesIn) return Place{corner, shape};
        const auto into = [](float low, float high, float screenLow, float screenHigh) {
            return low < screenLow ? screenLow - low : high > screenHigh ? screenHigh - high : 0.0f;
        };
        const Vec2 tip{std::clamp(corner.x + into(shape.Min().x, shape.Max().x, screen.Min().x, screen.Max().x),
                                  std::min(corner.x, middle.x), std::max(corner.x, middle.x)),
                       std::clamp(corner.y + into(shape.Min().y, shape.Max().y, screen.Min().y, screen.Max().y),
                                  std::min(corner.y, middle.y), std::max(corner.y, middle.y))};
        const float moved = std::abs(tip.x - corner.x) * shape.Size().y + std::abs(tip.y - corner.y) * shape.Size().x;
        return Place{tip, shapeAt(tip, facing), moved};
    };
    const auto hidden = [&](const Place& place) {
        // Off the screen, its first half counts as what it would hide, the rest many times over: a hand that is
        // mostly cut away is hardly seen. One that moved in marks its button less plainly, and half its way counts.
        const float off = Area(place.shape) - Overlap(place.shape, screen);
        float amount =
            off + kMostlyOffWeight * std::max(off - Area(place.shape) / 2, 0.0f) + kMovedWeight * place.moved;
        for (const auto& [other, weight] : covered) {
            const float over = Overlap(place.shape, other);
            // A hand moves in to be seen, never onto a text.
            if (place.moved > 0 && weight >= kTextWeight && over > 0) return std::numeric_limits<float>::max();
            amount += weight * over;
        }
        return amount;
    };
    // Another corner must hide clearly less, so that a hand over the edge of something keeps to its usual corner;
    // and a side's middle clearly less than the corner taken, since a corner marks its button more plainly.
    const float clearly = kClearlyLess * Area(drawn);
    Vec2 facing = side;
    Place place = placeAt(side, false, false);
    float least = hidden(place) - clearly;
    const auto consider = [&](Vec2 other, bool atSide) {
        for (const bool movesIn : {false, true}) {
            const Place there = placeAt(other, atSide, movesIn);
            if (const float amount = hidden(there); amount < least) {
                least = amount;
                facing = other;
                place = there;
            }
        }
    };
    const Vec2 facings[] = {side, {side.x, -side.y}, {-side.x, side.y}, {-side.x, -side.y}};
    for (const Vec2 other : facings) consider(other, false);
    least = hidden(place) - clearly;
    for (const Vec2 other : facings) consider(other, true);
    const Vec2 tip = place.tip;
    const Vec2 own{facing.x * side.x, facing.y * side.y};
    hand->SetLocalScale({own.x * std::abs(authoredScale.x), own.y * std::abs(authoredScale.y), authoredScale.z});
    hand->SetLocalPosition(
        {(tip.x - facing.x * fingertip.x) * side.x, (tip.y - facing.y * fingertip.y) * side.y, authoredHand.z});
}

}  // namespace lumenar
