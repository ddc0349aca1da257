/*
 * Works out a node's rectangle from its size, anchors and pivot, and keeps its position in step
 * with the point it is anchored to. New frames are placed once, when they are created; after that
 * Arrange walks down the tree, handing each node its parent's rectangle. What ties the passes
 * together is `anchorPoint` and `placedAt`, by which FollowAnchors tells its own moves from those
 * of others. Sizes that fit content are settled on the way back up, after the children.
 */
#include "engine/ui/Frame.h"

#include "engine/resources/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Lookup.h"

namespace engine {
namespace {

const Register<Frame> kRegistered;

/// Before the game's components, which read and set positions when they are created.
constexpr int kEarly = -1000;

Rect Centered(Vec2 size) { return {-size.x / 2, -size.y / 2, size.x, size.y}; }

// Each word but "fill" and "center" sets one axis and leaves the other, so words combine: "top
// wide" gives min (0, 1) and max (1, 1). "center" changes nothing, as the middle is the default.
// False for an unknown word.
bool ApplyWord(Anchors& anchors, std::string_view word) {
    const auto spanX = [&](float from, float to) { anchors.min.x = from, anchors.max.x = to; };
    const auto spanY = [&](float from, float to) { anchors.min.y = from, anchors.max.y = to; };
    if (word == "left")
        spanX(0, 0);
    else if (word == "right")
        spanX(1, 1);
    else if (word == "wide")
        spanX(0, 1);
    else if (word == "bottom")
        spanY(0, 0);
    else if (word == "top")
        spanY(1, 1);
    else if (word == "tall")
        spanY(0, 1);
    else if (word == "fill")
        anchors = Anchors::Fill();
    else
        return word == "center";
    return true;
}

// A layout takes precedence over the node's own picture. Without either there is nothing to fit,
// and the size stays.
std::optional<Vec2> ContentSize(const Node& node) {
    if (const Layout* layout = Lookup<Layout>(node)) return layout->PreferredSize();
    if (Graphic* graphic = Lookup<Graphic>(node)) return graphic->PreferredSize();
    return std::nullopt;
}

}  // namespace

void Anchors::Read(std::string_view text, ReadContext&) {
    *this = {};
    std::vector<float> numbers;
    bool isValid = true;
    for (const std::string& word : Words(text)) {
        if (const auto number = ParseFloat(word)) {
            numbers.push_back(*number);
        } else {
            isValid &= ApplyWord(*this, ToLower(word));
        }
    }
    // With two numbers both corners read the same pair, so "0 1" is the single point (0, 1); with
    // four the last two are the max. Empty text passes and leaves the centre.
    if (numbers.size() == 2 || numbers.size() == 4) {
        *this = {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
    } else if (!isValid || !numbers.empty()) {
        throw ContentError(fmt::format(
            "expected two or four numbers, or center, left, right, top, bottom, wide, tall or fill, not \"{}\"", text));
    }
}

void Spot::Read(std::string_view text, ReadContext& context) {
    Anchors anchors;
    anchors.Read(text, context);
    if (anchors.min != anchors.max) throw ContentError(fmt::format("expected a single point, not \"{}\"", text));
    *this = anchors.min;
}

void Frame::Describe(Type<Frame>& type) {
    type.StepOrder(kEarly)
        .Field("size", &Frame::size)
        .Field("anchor", &Frame::anchor)
        .Field("pivot", &Frame::pivot)
        .Field("at", &Frame::at)
        .Field("fit", &Frame::fit)
        // So that a copy of a live widget is not moved to its anchors a second time.
        .Field("isPlaced", &Frame::isPlaced)
        .Field("anchorPoint", &Frame::anchorPoint)
        .Field("placedAt", &Frame::placedAt);
}

void Frame::OnCreated() {
    // A frame may already be placed here, by a frame above it or as a copy.
    if (!isPlaced) PlaceNewFrames(*node);
}

/// Inactive widgets too: the game moves them before it shows them.
void Frame::PlaceNewFrames(Node& root) {
    Frame* frame = Lookup<Frame>(root);
    if (frame && !frame->isPlaced) frame->FollowAnchors(frame->ParentRect());
    for (const auto& child : root.ChildList()) PlaceNewFrames(*child);
}

// Without a node this is the design size of a canvas. A node without a frame offers the size found
// above it, centred on itself.
Rect Frame::RectOf(const Node* node) {
    if (!node) return Centered(Canvas::kSize);
    if (const Frame* frame = Lookup<Frame>(*node)) return frame->LocalRect();
    return Centered(RectOf(node->Parent().Pointer()).Size());
}

Rect Frame::ParentRect() const { return RectOf(node->Parent().Pointer()); }

// In a parent 720 wide, anchors from 0 to 1 and a size of -40 give a width of 680; with the pivot
// at 0.5 it starts at -340.
Rect Frame::RectIn(const Rect& parentRect) const {
    const Vec2 whole = size + Scale(anchor.max - anchor.min, parentRect.Size());
    return {-whole.x * pivot.x, -whole.y * pivot.y, whole.x, whole.y};
}

// Anchors that coincide add no span, so the climb through the parents is spared and an empty
// rectangle serves.
Rect Frame::LocalRect() const { return RectIn(anchor.min == anchor.max ? Rect{} : ParentRect()); }
Vec2 Frame::Size() const { return LocalRect().Size(); }

void Frame::SetSize(Vec2 value) {
    SetWidth(value.x);
    SetHeight(value.y);
}

void Frame::SetWidth(float width) {
    // Adds the difference rather than assigning, as `size` excludes the anchors' span: for a width
    // stretched to 680 by a size of -40, asking for 600 makes it -120.
    size.x += width - Width();
    fit = fit == Fit::Both || fit == Fit::Height ? Fit::Height : Fit::None;
}

void Frame::SetHeight(float height) {
    size.y += height - Height();
    fit = fit == Fit::Both || fit == Fit::Width ? Fit::Width : Fit::None;
}

Vec2 Frame::AnchoredPosition() {
    // Takes in whatever moved the node or its parent's rectangle since the last pass; otherwise
    // the offset would be measured from an old point.
    FollowAnchors(ParentRect());
    return placedAt - anchorPoint;
}

void Frame::SetAnchoredPosition(Vec2 offset) {
    FollowAnchors(ParentRect());
    // `placedAt` must match the node's position, or the next FollowAnchors would take this for a
    // move by someone else.
    placedAt = anchorPoint + offset;
    node->SetLocalPosition(Vec3(placedAt, node->LocalPosition().z));
}

void Frame::FollowAnchors(const Rect& parentRect) {
    // The pivot's share of the way between the anchors. In a parent from -360 to 360, a right
    // anchor gives 360; if the parent grows to 800 wide it gives 400, and the node moves by 40.
    const Vec2 point = parentRect.Min() + Scale(anchor.min + Scale(anchor.max - anchor.min, pivot), parentRect.Size());
    const Vec3 position = node->LocalPosition();
    if (!isPlaced) {
        placedAt = point + at.value_or(position.XY());
    } else if (position.XY() == placedAt) {
        // The exact comparison is meant: an untouched node still has the value written last, so it
        // moves along with its anchor point.
        placedAt += point - anchorPoint;
    } else {
        placedAt = position.XY();  // Whoever moved the node meant that very place.
    }
    isPlaced = true;
    anchorPoint = point;
    if (placedAt != position.XY()) node->SetLocalPosition(Vec3(placedAt, position.z));
}

// The reverse of RectIn: the span is taken off, so that adding it again yields the content's size.
void Frame::FitTo(Vec2 content, const Rect& parentRect) {
    const Vec2 span = Scale(anchor.max - anchor.min, parentRect.Size());
    if (fit != Fit::Height) size.x = content.x - span.x;
    if (fit != Fit::Width) size.y = content.y - span.y;
}

void Frame::Arrange(Node& root) { Arrange(root, RectOf(root.Parent().Pointer())); }

void Frame::Arrange(Node& root, const Rect& parentRect) {
    Frame* frame = Lookup<Frame>(root);
    // Worked out anew at each call, because FitTo changes `size` in between.
    const auto currentRect = [&] { return frame ? frame->RectIn(parentRect) : Centered(parentRect.Size()); };
    const auto arrangeChildren = [&](const Rect& rect) {
        for (const auto& child : root.ChildList()) {
            if (child->IsActiveSelf()) Arrange(*child, rect);
        }
    };

    if (frame) frame->FollowAnchors(parentRect);
    const Rect before = currentRect();
    // Children come before the fit, since a layout's preferred size is measured from their
    // rectangles.
    arrangeChildren(before);
    if (frame && frame->fit != Fit::None) {
        if (const auto content = ContentSize(root)) frame->FitTo(*content, parentRect);
        // Children anchored to the old rectangle have to follow the new one.
        if (currentRect() != before) arrangeChildren(currentRect());
    }
    // Last, so that the layout's positions prevail over those the children took from their
    // anchors.
    if (const Layout* layout = LookupEnabled<Layout>(root)) layout->PlaceChildren(currentRect());
}

}  // namespace engine
