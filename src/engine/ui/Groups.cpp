/*
 * Describes the fade, mask and layout components and does the layout's arithmetic. Measure sizes
 * the active children and gives each a place in a block; PreferredSize reports that block with its
 * padding, and PlaceChildren sets the block into a rectangle and moves the children. Nothing is
 * kept between calls, so a change to a child counts at the next one.
 */
#include "engine/ui/Groups.h"

#include "engine/ui/Lookup.h"

namespace engine {
namespace {

const Register<Fade, Mask, Layout> kRegistered;

struct Slot {
    Node* child;
    Rect childRect;  ///< around the child's position, scaled
    Rect room;       ///< from the block's top left, y down
};

struct Block {
    std::vector<Slot> slots;
    Vec2 size;
};

Rect ScaledRect(const Node& child) {
    const Frame* frame = Lookup<Frame>(child);
    // A child without a frame takes no room of its own, but still gets a slot and its spacing.
    if (!frame) return {};
    const Rect rect = frame->LocalRect();
    // A mirrored child, with a negative scale, still takes up a positive size.
    const Vec2 scale{std::abs(child.LocalScale().x), std::abs(child.LocalScale().y)};
    return {rect.x * scale.x, rect.y * scale.y, rect.width * scale.x, rect.height * scale.y};
}

Block Measure(const Layout& layout) {
    Block block;
    Vec2 largest;
    for (const auto& child : layout.node->ChildList()) {
        if (!child->IsActiveSelf()) continue;
        const Rect rect = ScaledRect(*child);
        const Vec2 room{layout.cell.x > 0 ? layout.cell.x : rect.width,
                        layout.cell.y > 0 ? layout.cell.y : rect.height};
        largest = {std::max(largest.x, room.x), std::max(largest.y, room.y)};
        block.slots.push_back({child.get(), rect, {0, 0, room.x, room.y}});
    }

    // At least one column, since the remainder below divides by it. A row without children gives
    // 0, but then the loop does not run.
    const int columns = layout.flow == Flow::Row      ? static_cast<int>(block.slots.size())
                        : layout.flow == Flow::Column ? 1
                                                      : std::max(layout.columns, 1);
    Vec2 next;
    int placed = 0;
    for (Slot& slot : block.slots) {
        slot.room = {next.x, next.y, layout.flow == Flow::Row ? slot.room.width : largest.x,
                     layout.flow == Flow::Column ? slot.room.height : largest.y};
        block.size = {std::max(block.size.x, slot.room.XMax()), slot.room.YMax()};
        // With two columns, rooms of 100 by 50 and a spacing of 10, the children start at (0, 0),
        // (110, 0) and (0, 60), and the block is 210 by 110.
        next = ++placed % columns == 0 ? Vec2{0, slot.room.YMax() + layout.spacing.y}
                                       : Vec2{slot.room.XMax() + layout.spacing.x, next.y};
    }
    return block;
}

}  // namespace

void Fade::Describe(Type<Fade>& type) {
    type.Field("alpha", &Fade::alpha).Field("blocksInput", &Fade::blocksInput).Method("SetAlpha", &Fade::SetAlpha);
}

void Mask::Describe(Type<Mask>& type) { type.Field("showsGraphic", &Mask::showsGraphic); }

void Layout::Describe(Type<Layout>& type) {
    type.Field("flow", &Layout::flow)
        .Field("columns", &Layout::columns)
        .Field("spacing", &Layout::spacing)
        .Field("padding", &Layout::padding)
        .Field("cell", &Layout::cell)
        .Field("align", &Layout::align);
}

Vec2 Layout::PreferredSize() const { return Measure(*this).size + padding * 2; }

void Layout::PlaceChildren(const Rect& rect) const {
    const Block block = Measure(*this);
    // `align` shares out the space left over. For a block that is too large this is negative, and
    // it sticks out on the sides accordingly.
    const Vec2 bottomLeft = rect.Min() + padding + Scale(rect.Size() - padding * 2 - block.size, align);
    // Across a row or column the children line up as the whole does; along it, and in a grid, they are centred.
    const Vec2 inRoom{flow == Flow::Column ? align.x : 0.5f, flow == Flow::Row ? align.y : 0.5f};
    for (const Slot& slot : block.slots) {
        // Turns the slot's y, which counts down from the block's top, into one that counts up from
        // its bottom.
        const Vec2 roomCorner = bottomLeft + Vec2{slot.room.x, block.size.y - slot.room.YMax()};
        // Subtracting the minimum goes from the rectangle's corner to the pivot: a child 60 wide
        // with a centred pivot, in a room of 100, lands at 20 + 30 = 50.
        const Vec2 place = roomCorner + Scale(slot.room.Size() - slot.childRect.Size(), inRoom) - slot.childRect.Min();
        const Vec3 position = slot.child->LocalPosition();
        if (place != position.XY()) slot.child->SetLocalPosition(Vec3(place, position.z));
    }
}

}  // namespace engine
