/*
 * Draws buttons, labels, text fields and scroll views from plain calls, with no nodes behind them.
 * RunPass empties the lists of the last pass and runs the hooks; each control reads the input at
 * once and adds marks to the shared state, which DrawMarks later paints in the order they were
 * added. Callers count from the top left of the screen, or of the content inside a scroll view,
 * and OnScreen turns that into pixels from the bottom left. Views form a stack, so each
 * BeginScrollView needs its EndScrollView. Callers keep the text and scroll positions themselves
 * and pass them in again.
 */
#include "engine/ui/Immediate.h"

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/drawing/Brush.h"
#include "engine/ui/drawing/WidgetList.h"
#include "engine/ui/text/TextBlock.h"

namespace engine {
namespace {

// Pixels at the design size.
constexpr float kTextSize = 26;
constexpr float kLargestCaption = 40;
constexpr float kCorner = 16;
constexpr float kEdge = 2.5f;
constexpr float kBarWidth = 16;
constexpr float kWheelStep = 60;
constexpr float kScrollSlop = 14;  ///< a finger that moves further in a scroll view presses nothing

constexpr Color kGold{0.96f, 0.78f, 0.38f};
constexpr Color kButtonFace{0.16f, 0.2f, 0.42f};
constexpr Color kPressedFace{0.3f, 0.38f, 0.7f};
constexpr Color kSheen{1, 1, 1, 0.12f};
constexpr Color kGlass{0.05f, 0.06f, 0.14f, 0.8f};
constexpr Color kShadow{0.03f, 0.03f, 0.08f};

/// One thing to draw. Unlike the callers' rectangles, these count from the bottom left.
struct Mark {
    enum class Kind { Plate, Picture, Text };

    Kind kind;
    Rect rect;
    Color color;
    // For pictures. Shared, so that the texture lives until the mark is painted, even if the
    // caller lets go of it.
    std::shared_ptr<Texture> texture;
    std::string text;
    TextShape shape;
    Vec2 align;
    // The innermost view's clip at the time of adding; empty outside of views.
    std::optional<Rect> clip;
};

struct View {
    Vec2 offset;  ///< of the content's top left, from the screen's
    Rect clip;
};

// The lists last for one pass. Only the focus carries over to the next.
struct State {
    std::vector<Mark> marks;
    std::vector<View> views;
    std::vector<Immediate::ShownButton> buttons;
    // As the caller gave it, before scrolling, so a field keeps its focus while its view scrolls.
    // It has to be given the same rectangle in each pass.
    std::optional<Rect> focusedField;
} state;

float Scaled(float designPixels) { return designPixels * Canvas::PixelsPerUnit(); }

Rect Inset(const Rect& rect, float by) { return {rect.x + by, rect.y + by, rect.width - 2 * by, rect.height - 2 * by}; }

Rect OnScreen(const Rect& rect) {
    const Vec2 offset = state.views.empty() ? Vec2{} : state.views.back().offset;
    // On a screen 1000 high, y 100 and height 50 become 1000 - 150 = 850. In a view at the
    // screen's top that is scrolled by 30, the offset is -30 and the result 880, which is further
    // up.
    return {rect.x + offset.x, Screen::Size().y - rect.YMax() - offset.y, rect.width, rect.height};
}

Rect Clipped(const Rect& rect) { return state.views.empty() ? rect : Intersection(rect, state.views.back().clip); }

void Add(Mark mark) {
    if (!state.views.empty()) mark.clip = state.views.back().clip;
    // A mark wholly outside its view is dropped, so ShownTexts does not list it either.
    if (!mark.clip || mark.clip->Overlaps(mark.rect)) state.marks.push_back(std::move(mark));
}

void AddPlate(const Rect& rect, Color color) { Add({Mark::Kind::Plate, rect, color}); }

// Shared by Label and TextHeight, so that a measured height fits the label drawn with the same
// width and style.
TextShape LabelShape(float width, const ImmediateStyle& style) {
    return {
        .fontSize = style.fontSize > 0 ? style.fontSize : Scaled(kTextSize), .room = {width, 0}, .wrap = style.wrap};
}

void AddCaption(const Rect& rect, std::string_view text, const ImmediateStyle& style, Vec2 align) {
    const Rect inside = Inset(rect, Scaled(2 * kEdge));
    // Half the rectangle's height up to a limit: at 1.5 pixels to a unit, a button 100 high gets
    // 50, and one 200 high gets 60.
    const float fontSize = style.fontSize > 0 ? style.fontSize : std::min(rect.height / 2, Scaled(kLargestCaption));
    Add({Mark::Kind::Text,
         inside,
         style.textColor,
         nullptr,
         std::string(text),
         {.fontSize = fontSize, .room = inside.Size(), .wrap = style.wrap, .shrink = true},
         align});
}

/// The touch that began in the rectangle and is still in it.
const Touch* TouchIn(const Rect& rect) {
    for (const Touch& touch : Input::Touches()) {
        // Only inside a view, where such a finger is taken to be scrolling; elsewhere it may
        // wander within the rectangle and still press.
        const bool scrolls = !state.views.empty() && Distance(touch.start, touch.position) > Scaled(kScrollSlop);
        // Clipped, so that the part of a control that is scrolled out of sight cannot be touched.
        if (!scrolls && Clipped(rect).Contains(touch.start) && Clipped(rect).Contains(touch.position)) return &touch;
    }
    return nullptr;
}

/// Draws a bar along one axis of a view and lets a finger on it choose the position, which it returns from 0 to 1.
float ScrollBar(const Rect& track, bool isVertical, float position, float shownShare) {
    const float length = isVertical ? track.height : track.width;
    // Never shorter than two bar widths, so that a finger can hold it with long content, nor
    // longer than the track.
    const float thumb = std::min(std::max(length * shownShare, Scaled(2 * kBarWidth)), length);
    for (const Touch& touch : Input::Touches()) {
        const float along = isVertical ? track.YMax() - touch.position.y : touch.position.x - track.x;
        // The finger holds the thumb's middle: with a thumb of 100 on a track of 400, 50 along
        // gives 0, 200 gives 0.5 and 350 gives 1. Only the start must lie on the track, so the
        // finger may slip off it while dragging.
        if (track.Contains(touch.start)) position = InverseLerp(thumb / 2, length - thumb / 2, along);
    }
    const float start = position * (length - thumb);
    AddPlate(track, kGlass);
    AddPlate(isVertical ? Rect{track.x, track.YMax() - start - thumb, track.width, thumb}
                        : Rect{track.x + start, track.y, thumb, track.height},
             kGold);
    return position;
}

// A white disc, made at first use, which plates tint with their colour and cut up for their
// corners.
Texture& Disc() {
    static Texture disc = [] {
        constexpr int kRadius = 16;
        Image image(2 * kRadius, 2 * kRadius, Color32::White());
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // How far the pixel's centre lies inside the edge, plus a half: 0.5 right on the
                // edge, which softens it over one pixel.
                const float inside = kRadius + 0.5f - Vec2{x + 0.5f - kRadius, y + 0.5f - kRadius}.Length();
                image.At(x, y) = Color32::From(Color::White().WithAlpha(inside));
            }
        }
        return Texture(std::move(image));
    }();
    return disc;
}

void PaintPlate(Brush& brush, const Rect& rect, Color color) {
    // Held to half of each side, so that opposite corners do not overlap: a plate 30 high has
    // corners of at most 15.
    const float corner = std::min({Scaled(kCorner), rect.width / 2, rect.height / 2});
    const float x[] = {rect.x, rect.x + corner, rect.XMax() - corner, rect.XMax()};
    const float y[] = {rect.y, rect.y + corner, rect.YMax() - corner, rect.YMax()};
    // The middle row and column have no extent in the texture. They stretch the disc's centre
    // line, so only the corner quads show its curve.
    constexpr float kUv[] = {0, 0.5f, 0.5f, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            brush.Quad({x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]},
                       {kUv[column], kUv[row], kUv[column + 1] - kUv[column], kUv[row + 1] - kUv[row]}, &Disc(), color);
        }
    }
}

void RunPass() {
    state.marks.clear();
    state.views.clear();
    state.buttons.clear();
    // Before the hooks run, so that a press outside drops the focus while the field under the
    // pointer can claim it again in the same pass.
    if (Input::PointerWentDown()) state.focusedField.reset();
    Hooks::DrawImmediate();
}

void DrawMarks() {
    if (state.marks.empty() || !Display::Current()) return;
    Painter painter;
    Brush brush(painter, {}, Color::White(), 1, Vec2{});
    std::optional<Rect> clip;
    for (const Mark& mark : state.marks) {
        // The scissor is set only where the clip differs from that of the mark before. An empty
        // clip lifts it again after a view.
        if (mark.clip != clip) painter.SetScissor(clip = mark.clip);
        if (mark.kind == Mark::Kind::Plate) {
            PaintPlate(brush, mark.rect, mark.color);
        } else if (mark.kind == Mark::Kind::Picture) {
            brush.Quad(mark.rect, {0, 0, 1, 1}, mark.texture.get(), mark.color);
        } else {
            TextBlock(mark.text, mark.shape).Paint(brush, mark.rect, mark.align, {mark.color, Scaled(1.5f), kShadow});
        }
    }
}

const FrameSystem kPass(Phase::Immediate, RunPass);
const FrameSystem kDraw(Phase::Draw, DrawMarks, 200);
// Drops the focus too, which RunPass alone would keep.
const FrameSystem kReset(Phase::Reset, [] { state = {}; });

}  // namespace

// True in the pass in which a touch that began on the button ends on it, so sliding off before
// letting go cancels the press.
bool Immediate::Button(const Rect& rect, std::string_view caption, const ImmediateStyle& style) {
    const Rect area = OnScreen(rect);
    const Touch* touch = TouchIn(area);
    const Rect face = Inset(area, Scaled(kEdge));
    AddPlate(area, kGold);
    AddPlate(face, touch ? kPressedFace : kButtonFace);
    // The upper half of the face: y counts up here, so the half starts at the centre.
    AddPlate(Inset({face.x, face.Center().y, face.width, face.height / 2}, Scaled(kEdge)), kSheen);
    AddCaption(area, caption, style, {0.5f, 0.5f});
    // Lists only buttons that can be seen, with the centre of the visible part, so that the point
    // lies on the button even when a view cuts it.
    if (const Rect shown = Clipped(area); shown.width > 0 && shown.height > 0) {
        state.buttons.push_back({std::string(caption), shown.Center()});
    }
    return touch && touch->phase == TouchPhase::Ended;
}

void Immediate::Label(const Rect& rect, std::string_view text, const ImmediateStyle& style) {
    Add({Mark::Kind::Text,
         OnScreen(rect),
         style.textColor,
         nullptr,
         std::string(text),
         LabelShape(rect.width, style),
         {0, 1}});
}

void Immediate::Box(const Rect& rect, std::string_view caption, const ImmediateStyle& style) {
    AddPlate(OnScreen(rect), kGlass);
    if (!caption.empty()) AddCaption(OnScreen(rect), caption, style, {0.5f, 1});
}

std::string Immediate::TextField(const Rect& rect, std::string_view text, const ImmediateStyle& style) {
    const Rect area = OnScreen(rect);
    if (TouchIn(area)) state.focusedField = rect;
    const bool isFocused = state.focusedField == rect;
    std::string edited(text);
    if (isFocused) {
        // Decoded so that Backspace removes a whole character, where cutting the last byte would
        // break one of several bytes.
        std::u32string characters = DecodeUtf8(text);
        if (Input::WentDown(Key::Backspace) && !characters.empty()) characters.pop_back();
        edited = EncodeUtf8(characters) + Input::TypedText();
    }
    AddPlate(area, isFocused ? kGold : kPressedFace);
    AddPlate(Inset(area, Scaled(kEdge)), kShadow);
    // The cursor is only drawn and is not part of the returned text, which the caller must pass in
    // next time.
    AddCaption(area, isFocused ? edited + "|" : edited, style, {0, 0.5f});
    return edited;
}

void Immediate::Picture(const Rect& rect, std::shared_ptr<Texture> texture, Color tint) {
    Add({Mark::Kind::Picture, OnScreen(rect), tint, std::move(texture)});
}

// Returns the corrected scroll, which the caller must pass in again at the next pass or the view
// falls back.
Vec2 Immediate::BeginScrollView(const Rect& rect, Vec2 scroll, Vec2 contentSize) {
    Rect area = OnScreen(rect);
    // How far the content can move: 1000 high in a view of 400 leaves 600, and content that fits
    // leaves 0 and gets no bar.
    const Vec2 slack{std::max(contentSize.x - rect.width, 0.0f), std::max(contentSize.y - rect.height, 0.0f)};
    // Back to counting from the top left, as a view's offset does.
    const Vec2 corner{area.x, Screen::Size().y - area.YMax()};
    const float bar = Scaled(kBarWidth);
    if (area.Contains(Input::PointerPosition())) scroll.y -= Input::Wheel() * Scaled(kWheelStep);
    // Also pulls the view back when the content has become shorter since the last pass.
    scroll = {Clamp(scroll.x, 0, slack.x), Clamp(scroll.y, 0, slack.y)};

    // Called only where there is slack, since it divides by the range.
    const auto slide = [&](float& value, float range, const Rect& track, bool isVertical, float share) {
        const float position = ScrollBar(track, isVertical, value / range, share);
        // Without a finger on the bar the value stays untouched, rather than being rounded by
        // dividing and multiplying again.
        if (position != value / range) value = position * range;
    };
    if (slack.y > 0) {
        // The width shrinks first, so that XMax is now the bar's left side and the horizontal bar
        // below ends where this one starts.
        area.width -= bar;
        slide(scroll.y, slack.y, {area.XMax(), area.y, bar, area.height}, true, rect.height / contentSize.y);
    }
    if (slack.x > 0) {
        slide(scroll.x, slack.x, {area.x, area.y, area.width, bar}, false, rect.width / contentSize.x);
        // The horizontal bar takes the bottom strip, so the rest starts above it.
        area = {area.x, area.y + bar, area.width, area.height - bar};
    }
    // Pushed after the bars, which thus belong to the view around this one and are not cut by its
    // clip. Clipped still sees that outer view here, so a nested view never shows beyond it.
    state.views.push_back({corner - scroll, Clipped(area)});
    return scroll;
}

void Immediate::EndScrollView() {
    // A call without an open view does nothing.
    if (!state.views.empty()) state.views.pop_back();
}

float Immediate::TextHeight(std::string_view text, float width, const ImmediateStyle& style) {
    return TextBlock(text, LabelShape(width, style)).Size().y;
}

std::vector<Immediate::ShownButton> Immediate::ShownButtons() { return state.buttons; }

// In drawing order, with captions and field texts among the labels. A focused field's text
// includes its cursor.
std::vector<std::string> Immediate::ShownTexts() {
    std::vector<std::string> texts;
    for (const Mark& mark : state.marks) {
        if (mark.kind == Mark::Kind::Text) texts.push_back(TextBlock::WithoutTags(mark.text));
    }
    return texts;
}

}  // namespace engine
