#pragma once
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace engine {

/// A point of a rectangle, from (0, 0) at its bottom left to (1, 1). Content writes two numbers or words:
/// "center", "top", "bottom left".
struct Spot : Vec2 {
    constexpr Spot(Vec2 point = {0.5f, 0.5f}) : Vec2(point) {}
    void Read(std::string_view text, ReadContext& context);
};

/// The part of its parent's rectangle that a frame holds on to. Content writes a Spot, four numbers, or words with
/// "fill", "wide" or "tall" among them: "top wide".
struct Anchors {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};

    static constexpr Anchors Fill() { return {{0, 0}, {1, 1}}; }
    void Read(std::string_view text, ReadContext& context);
};

/// Which sides of a frame follow the preferred size of its node's picture, text or layout.
enum class Fit { None, Width, Height, Both };

/// A node's rectangle. The node's local position is the rectangle's pivot and may be set freely; the frame moves it
/// only when the point it is anchored to moves. A node without a frame passes on its parent's size.
class Frame final : public Component {
public:
    static void Describe(Type<Frame>& type);

    /// What is added to the span between the anchors: the size itself, unless they stretch.
    Vec2 size;
    Anchors anchor;
    Spot pivot;
    Fit fit = Fit::None;

    /// In the node's own space.
    Rect LocalRect() const;
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// The resulting size, whatever the anchors. That side no longer fits its content.
    void SetSize(Vec2 value);
    void SetWidth(float width);
    void SetHeight(float height);

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 offset);

    /// Brings the frames and layouts of a tree up to date now; the canvas does so at the end of each frame.
    static void Arrange(Node& root);
    /// The rectangle that a node offers its children, in its own space.
    static Rect RectOf(const Node* node);

private:
    void OnCreated() override;

    static void PlaceNewFrames(Node& root);
    static void Arrange(Node& root, const Rect& parentRect);
    Rect ParentRect() const;
    Rect RectIn(const Rect& parentRect) const;
    void FollowAnchors(const Rect& parentRect);
    void FitTo(Vec2 content, const Rect& parentRect);

    /// The authored offset from the anchors. Without it the node's authored position is that offset.
    std::optional<Vec2> at;
    bool isPlaced = false;
    Vec2 anchorPoint;  ///< where the anchors were, in the parent's space, when the node was at `placedAt`
    Vec2 placedAt;
};

}  // namespace engine
