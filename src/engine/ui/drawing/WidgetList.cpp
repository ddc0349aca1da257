/*
 * Flattens a canvas's node tree into a list of items in drawing order, which serves both drawing
 * and touches. Collect visits parents before children and passes Look by value, so fades, tints,
 * clips and press effects reach descendants but not siblings. Touches search the list from its
 * end; drawing starts at the last item that hides the whole screen. Items point straight at nodes
 * and components, so a list should be used at once and not kept while the tree changes.
 */
#include "engine/ui/drawing/WidgetList.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/drawing/Brush.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.94f;
constexpr Color kPressedTint{0.82f, 0.82f, 0.86f};
constexpr Color kDimmedTint{0.55f, 0.55f, 0.6f};
/// A control this large is a backdrop, which should not flinch.
constexpr float kLargestPressedArea = 500 * 500;
constexpr float kWorldTextDetail = 1.5f;
constexpr float kEnlargedText = 1.3f;  ///< from this scale on, text is rendered twice as fine

Rect ScreenRect() { return {0, 0, Screen::Size().x, Screen::Size().y}; }

void ShowControl(const Control& control, WidgetList::Look& look) {
    if (!control.feedback) return;
    if (!control.interactable) look.tint = look.tint * kDimmedTint;
    const float depth = control.PressDepth();
    if (depth <= 0) return;
    const Frame* frame = Lookup<Frame>(*control.node);
    const Rect rect = frame ? frame->LocalRect() : Rect{};
    // A large control skips only the press effect; the dimming above still applies.
    if (rect.width * rect.height > kLargestPressedArea) return;
    look.tint = look.tint * Lerp(Color::White(), kPressedTint, depth);
    look.pressScale = Lerp(1, kPressedScale, depth);
    // Kept in world space because descendants inherit it and must all shrink about the control's
    // middle, not their own. At half depth the scale is 0.97.
    look.pressCenter = control.node->TransformPoint(Vec3(rect.Center()));
}

bool Listens(Component& component) {
    const auto* presses = dynamic_cast<PressListener*>(&component);
    const auto* drags = dynamic_cast<DragListener*>(&component);
    return (presses && presses->WantsPresses()) || (drags && drags->WantsDrags());
}

// The two terms vanish when the matrix neither tilts nor skews the widget's plane.
bool IsUpright(const Mat4& matrix) { return std::abs(matrix.At(0, 1)) + std::abs(matrix.At(1, 0)) < 1e-4f; }

}  // namespace

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 low{std::max(a.x, b.x), std::max(a.y, b.y)};
    // Rectangles that do not meet give a size of zero, not a negative one: 0 to 10 and 20 to 30
    // yield a width of 0.
    return {low.x, low.y, std::max(std::min(a.XMax(), b.XMax()) - low.x, 0.0f),
            std::max(std::min(a.YMax(), b.YMax()) - low.y, 0.0f)};
}

WidgetList::WidgetList(Canvas& canvas)
    : fillsScreen(canvas.mode != CanvasMode::World), worldToScreen(fillsScreen ? canvas.WorldToScreen() : Mat4{}) {
    Collect(*canvas.node, {.order = canvas.order});
    const auto order = [](const Item& item) { return item.look.order; };
    // The sort must be stable, so that items of equal order stay in tree order with children above
    // their parents.
    if (!std::ranges::is_sorted(items, {}, order)) std::ranges::stable_sort(items, {}, order);
}

void WidgetList::Collect(Node& node, Look look) {
    if (const Canvas* canvas = Lookup<Canvas>(node)) {
        if (!canvas->IsEnabled()) return;
        // An order of 0 on a nested canvas means that it keeps the one it inherits.
        if (canvas->order != 0) look.order = canvas->order;
    }
    if (const Fade* fade = LookupEnabled<Fade>(node)) {
        // Nested fades multiply: 0.5 inside 0.5 leaves 0.25. Input stays off below any fade that
        // does not block it.
        look.tint.a *= Clamp01(fade->alpha);
        look.takesInput &= fade->blocksInput;
    }
    if (const Control* control = LookupEnabled<Control>(node)) ShowControl(*control, look);

    const Mask* mask = LookupEnabled<Mask>(node);
    // Added before the clip is narrowed, so a mask does not clip its own picture. A hidden picture
    // still leaves an item that can take touches.
    AddOwnItems(node, look, !mask || mask->showsGraphic);
    if (mask && fillsScreen) {
        // Intersecting with the inherited clip keeps a nested mask from showing more than its
        // parent does.
        look.clip = Intersection(look.clip.value_or(ScreenRect()), ScreenBounds(node, Frame::RectOf(&node)));
    }
    for (const auto& child : node.ChildList()) {
        if (child->IsActiveSelf()) Collect(*child, look);
    }
}

void WidgetList::AddOwnItems(Node& node, const Look& look, bool showsGraphic) {
    const Frame* frame = Lookup<Frame>(node);
    const Rect rect = frame ? frame->LocalRect() : Rect{};
    for (const auto& component : node.ComponentList()) {
        if (component.get() == frame || !component->IsEnabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            items.push_back({&node, showsGraphic ? graphic : nullptr, nullptr, rect, graphic->blocksInput, look});
        } else if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
            // The empty rectangle and the false flag keep a renderer out of touches.
            items.push_back({&node, nullptr, renderer, {}, false, look});
        } else if (frame && Listens(*component)) {
            // A listener without a picture takes touches on its frame, and so needs one.
            items.push_back({&node, nullptr, nullptr, rect, true, look});
        }
    }
}

Rect WidgetList::ScreenBounds(const Node& node, const Rect& rect) const {
    // An axis-aligned box around the transformed rectangle, larger than the widget itself when
    // that is rotated.
    const Bounds bounds =
        Bounds{Vec3(rect.Center()), Vec3(rect.Size() / 2)}.Transformed(worldToScreen * node.WorldMatrix());
    return {bounds.Min().x, bounds.Min().y, bounds.Size().x, bounds.Size().y};
}

Rect WidgetList::ShownArea(const Item& item) const {
    return Intersection(item.look.clip.value_or(ScreenRect()), ScreenBounds(*item.node, item.rect));
}

bool WidgetList::Hits(const Item& item, Vec2 screenPoint) const {
    if (!item.blocksInput || !item.look.takesInput || !ShownArea(item).Contains(screenPoint)) return false;
    const Mat4 toScreen = worldToScreen * item.node->WorldMatrix();
    // For a rotated widget the box is only a first test, so the point is checked again in local
    // space. The node's matrix leaves out the press scale, so a pressed control keeps its full
    // touch area.
    return IsUpright(toScreen) || item.rect.Contains(Canvas::ScreenToLocal(item.node, screenPoint));
}

Node* WidgetList::TopmostAt(Vec2 screenPoint) const {
    const auto hit =
        std::find_if(items.rbegin(), items.rend(), [&](const Item& item) { return Hits(item, screenPoint); });
    return hit == items.rend() ? nullptr : hit->node;
}

bool WidgetList::HidesScreen(const Item& item) const {
    if (!fillsScreen || !item.graphic || item.graphic->color.a * item.look.tint.a < 1) return false;
    if (!item.graphic->IsSolid() || !IsUpright(worldToScreen * item.node->WorldMatrix())) return false;
    // The shown area is already clipped, so a masked picture cannot pass; less than half a pixel
    // may be missing to allow for rounding.
    const Vec2 missing = Screen::Size() - ShownArea(item).Size();
    return missing.x < 0.5f && missing.y < 0.5f;
}

bool WidgetList::HidesScreen() const {
    return std::ranges::any_of(items, [&](const Item& item) { return HidesScreen(item); });
}

void WidgetList::Draw(Painter& painter) const {
    const auto backdrop =
        std::find_if(items.rbegin(), items.rend(), [&](const Item& item) { return HidesScreen(item); });
    std::optional<Rect> clip;
    // Neighbouring renderers are one model, or a model and its effects, and share a depth buffer.
    std::vector<Renderer*> model;
    const auto finishModel = [&] {
        if (model.empty()) return;
        // On a screen canvas, each model starts with clear depth, so that one drawn earlier cannot
        // hide it.
        if (fillsScreen) painter.ClearDepth();
        painter.Draw(model);
        model.clear();
    };

    // A reverse iterator's base lies one past its item, so stepping back one starts with the
    // backdrop itself and skips everything beneath it.
    for (auto item = backdrop == items.rend() ? items.begin() : backdrop.base() - 1; item != items.end(); ++item) {
        if (item->look.tint.a <= 0 || (!item->graphic && !item->renderer)) continue;
        // Collected renderers must be drawn before the next graphic, to keep the order, and before
        // the scissor changes, as they belong to the old clip.
        if (item->graphic || item->look.clip != clip) finishModel();
        if (item->look.clip != clip) painter.SetScissor(clip = item->look.clip);
        if (item->renderer) {
            model.push_back(item->renderer);
        } else {
            DrawGraphic(painter, *item);
        }
    }
    finishModel();
    if (clip) painter.SetScissor(std::nullopt);
}

void WidgetList::DrawGraphic(Painter& painter, const Item& item) const {
    if (item.graphic->color.a <= 0) return;
    const Look& look = item.look;
    Mat4 toWorld = item.node->WorldMatrix();
    if (look.pressScale != 1) {
        // Scales about the press centre, which stays in place: for 10 and 0.94, 10 * 0.06 + 10 *
        // 0.94 = 10.
        toWorld = Mat4::Compose(look.pressCenter * (1 - look.pressScale), {}, Vec3::One() * look.pressScale) * toWorld;
    }

    float detail = kWorldTextDetail;
    std::optional<Vec2> origin;
    if (fillsScreen) {
        const Rect shown = ShownArea(item);
        // Only a side that had a length and lost it counts as clipped away; a graphic on a frame
        // of zero size is still painted.
        if ((shown.width <= 0 && item.rect.width > 0) || (shown.height <= 0 && item.rect.height > 0)) return;
        const Mat4 toScreen = worldToScreen * toWorld;
        const Vec2 scale = Vec2{toScreen.At(0, 0), toScreen.At(1, 1)} / Canvas::PixelsPerUnit();
        detail = Canvas::PixelsPerUnit() * (scale.y > kEnlargedText ? 2 : 1);
        // Pixel snapping needs the exact scale, so it pauses while a press shrinks the widget.
        if (Distance(scale, Vec2::One()) < 0.005f && IsUpright(toScreen)) origin = toScreen.Translation().XY();
    }
    Brush brush(painter, toWorld, look.tint, detail, origin);
    item.graphic->Paint(brush, item.rect);
}

}  // namespace engine
