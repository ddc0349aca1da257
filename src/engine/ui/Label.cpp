/*
 * Keeps a label's laid-out text between frames, and measures and paints from it. Each cached block
 * is built again only when the text or its own shape differs from the last call. Colours and
 * alignment are handed over at paint time, so changing them needs no new layout.
 */
#include "engine/ui/Label.h"

#include "engine/ui/text/TextBlock.h"

namespace engine {
namespace {

const Register<Label> kRegistered;

/// A text block that is only made again when its text or shape changes.
class KeptBlock {
public:
    const TextBlock& For(const std::string& newText, const TextShape& newShape) {
        if (newText != text || newShape != shape) {
            text = newText;
            shape = newShape;
            block = TextBlock(text, shape);
        }
        return block;
    }

private:
    std::string text;
    TextShape shape;
    TextBlock block;
};

}  // namespace

// One block for each kind of shape: with a single one, measuring and painting would keep replacing
// each other's layout.
struct Label::Cache {
    KeptBlock unwrapped, wrapped, shown;
};

Label::Label() : cache(std::make_unique<Cache>()) { blocksInput = false; }
Label::~Label() = default;

void Label::Describe(Type<Label>& type) {
    type.Field("text", &Label::text)
        .Field("fontSize", &Label::fontSize)
        .Field("align", &Label::align)
        .Field("bold", &Label::bold)
        .Field("wrap", &Label::wrap)
        .Field("shrink", &Label::shrink)
        .Field("lineSpacing", &Label::lineSpacing)
        .Field("outline", &Label::outline)
        .Field("outlineColor", &Label::outlineColor)
        .Method("SetText", &Label::SetText);
}

std::string Label::PlainText() const { return TextBlock::WithoutTags(text); }

void Label::ShapeFrame(Frame& frame, bool) const {
    const bool fitsWidth = frame.size.x <= 0, fitsHeight = frame.size.y <= 0;
    // A side without a size follows the text. Its pivot takes the alignment, so that a change in
    // length leaves the aligned edge in place.
    frame.fit = fitsWidth ? (fitsHeight ? Fit::Both : Fit::Width) : (fitsHeight ? Fit::Height : Fit::None);
    if (fitsWidth) frame.pivot.x = align.x;
    if (fitsHeight) frame.pivot.y = align.y;
}

float Label::WrapWidth() {
    const Ref<Frame> frame = GetFrame();
    // Zero means no wrapping. A frame whose width follows the text has no width of its own to wrap
    // to.
    return !wrap || frame->fit == Fit::Both || frame->fit == Fit::Width ? 0 : frame->Width();
}

Vec2 Label::PreferredSize() {
    const float width = WrapWidth();
    const Vec2 natural = cache->unwrapped.For(text, {fontSize, bold, lineSpacing}).Size();
    // Text 500 wide in a frame 200 wide reports 500, with the height it has when wrapped at 200.
    if (width <= 0 || natural.x <= width) return natural;
    return {natural.x, cache->wrapped.For(text, {fontSize, bold, lineSpacing, {width, 0}}).Size().y};
}

void Label::Paint(Brush& brush, const Rect& rect) {
    cache->shown.For(text, {fontSize, bold, lineSpacing, rect.Size(), wrap, shrink})
        .Paint(brush, rect, align, {color, outline, outlineColor});
}

}  // namespace engine
