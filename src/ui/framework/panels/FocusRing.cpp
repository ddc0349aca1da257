#include "ui/framework/panels/FocusRing.h"

#include <algorithm>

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

/// The rectangle of `of`, seen from `space`.
engine::Bounds BoundsOf(const Node& space, const Node& of) {
    const Rect rect = engine::Frame::RectOf(&of);
    engine::Bounds bounds{space.InverseTransformPoint(of.TransformPoint({rect.x, rect.y, 0})), {}};
    for (const Vec2 point : {rect.Max(), Vec2{rect.x, rect.YMax()}, Vec2{rect.XMax(), rect.y}})
        bounds.Include(space.InverseTransformPoint(of.TransformPoint({point.x, point.y, 0})));
    return bounds;
}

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
    const engine::Bounds drawn = hand->ChildCount() > 0 ? BoundsOf(*hand, *hand->Child(0)) : engine::Bounds{};
    const auto cornerFor = [&](Vec2 facing) {
        return Vec2{middle.x + facing.x * (around.x / 2 - inset), middle.y - facing.y * (around.y / 2 - inset)};
    };
    const auto hidden = [&](Vec2 facing) {
        const Vec2 corner = cornerFor(facing);
        const engine::Bounds shape{{corner.x + facing.x * (drawn.center.x - fingertip.x),
                                    corner.y + facing.y * (drawn.center.y - fingertip.y), 0},
                                   drawn.extents};
        // Off the screen, its first half counts as what it would hide, the rest many times over: a hand that is
        // mostly cut away is hardly seen.
        const float off = Area(shape) - Overlap(shape, screen);
        float amount = off + kMostlyOffWeight * std::max(off - Area(shape) / 2, 0.0f);
        for (const auto& [other, weight] : covered) amount += weight * Overlap(shape, other);
        return amount;
    };
    // Another corner must hide clearly less, so that a hand over the edge of something keeps to its usual corner.
    Vec2 facing = side;
    float least = hidden(side) - kClearlyLess * Area(drawn);
    for (const Vec2 other : {Vec2{side.x, -side.y}, Vec2{-side.x, side.y}, Vec2{-side.x, -side.y}}) {
        const float amount = hidden(other);
        if (amount < least) {
            least = amount;
            facing = other;
        }
    }
    const Vec2 corner = cornerFor(facing);
    const Vec2 own{facing.x * side.x, facing.y * side.y};
    hand->SetLocalScale({own.x * std::abs(authoredScale.x), own.y * std::abs(authoredScale.y), authoredScale.z});
    hand->SetLocalPosition(
        {(corner.x - facing.x * fingertip.x) * side.x, (corner.y - facing.y * fingertip.y) * side.y, authoredHand.z});
}

}  // namespace lumenar
