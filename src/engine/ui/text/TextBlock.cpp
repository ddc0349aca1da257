/*
 * Lays out text with tags and paints it. The constructor reads the markup into a flat list of
 * styled letters, and BreakLines then groups them into lines that are index ranges into that list,
 * again at smaller scales while shrinking is asked for and the text does not fit. Layout works in
 * the brush's units with widths from Font::Advance, while PaintLayer asks for glyphs in screen
 * pixels and divides their sizes back.
 */
#include "engine/ui/text/TextBlock.h"

#include "engine/base/Strings.h"
#include "engine/ui/drawing/Brush.h"
#include "engine/ui/text/Font.h"

namespace engine {
namespace {

// In font sizes.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.96f;  ///< puts Chinese characters in the middle of the line
constexpr float kBoldSpread = 0.02f;

constexpr float kShrinkStep = 0.05f;
constexpr float kSmallestScale = 0.5f;
constexpr float kTolerance = 0.01f;

constexpr std::u32string_view kNeverFirst = U"，。、；：！？）》」』】”’…,.;:!?)%";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘(";

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"red", "#ff5a4d"},    {"green", "#5fe07a"}, {"lime", "#8f4"}, {"blue", "#5aa9ff"},
    {"yellow", "#ffe14d"}, {"orange", "#fa3"},   {"cyan", "#4ee"}, {"white", "#fff"},
    {"purple", "#c07aff"}, {"black", "#000"},    {"grey", "#999"}, {"gray", "#999"}};

std::optional<Color> ReadColor(std::string_view text) {
    for (const auto& [name, hex] : kColorNames) {
        if (name == text) return Color::FromHex(hex);
    }
    return Color::FromHex(text);
}

// Besides Chinese characters this takes in kana, Hangul and full-width forms, so lines may break
// between those as well.
bool IsIdeograph(char32_t character) { return character >= 0x2E80; }

// The forbidden places are tested first and win over the rest: two ideographs may part, but not
// when the second is a closing mark. Two Latin letters never part here.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == ' ' || IsIdeograph(before) || IsIdeograph(after);
}

}  // namespace

TextBlock::TextBlock(std::string_view markup, const TextShape& shape)
    : letters(ReadMarkup(markup, {0, shape.fontSize, shape.bold})) {
    BreakLines(shape);
    // Tries 1, 0.95, 0.9 and so on down to about 0.5. The tolerance keeps rounding errors of the
    // repeated subtraction from allowing one more step. Text that does not fit even then stays at
    // the smallest scale.
    while (shape.shrink && !Fits(shape) && scale > kSmallestScale + kTolerance) {
        scale -= kShrinkStep;
        BreakLines(shape);
    }
}

std::string TextBlock::WithoutTags(std::string_view markup) {
    std::u32string characters;
    for (const Letter& letter : ReadMarkup(markup, {})) characters += letter.character;
    return EncodeUtf8(characters);
}

/// False for what is no tag, and so is shown as it stands.
bool TextBlock::ApplyTag(std::string_view tag, std::vector<Letter>& styles) {
    // A closing tag drops the latest style whatever opened it, so tags must nest. The plain style
    // at the bottom always stays, because ReadMarkup needs one to copy.
    if (tag == "/color" || tag == "/b" || tag == "/size") {
        if (styles.size() > 1) styles.pop_back();
        return true;
    }
    // Without a '=' find gives npos, and npos + 1 wraps to 0, so the value is the whole tag.
    // Quotes go, so size="24" reads as 24.
    const std::string value = ReplaceAll(tag.substr(tag.find('=') + 1), "\"", "");
    // Starting from the current style lets nested tags add up, as with bold inside a colour.
    Letter style = styles.back();
    if (tag == "b") {
        style.bold = true;
    } else if (tag.starts_with("color=")) {
        style.color = ReadColor(Trim(value));
    } else if (tag.starts_with("size=")) {
        // An unreadable size keeps the outer one, but the style is still pushed so that the
        // closing tag has its own to drop.
        style.fontSize = ParseFloat(value).value_or(style.fontSize);
    } else {
        return false;
    }
    styles.push_back(style);
    return true;
}

std::vector<TextBlock::Letter> TextBlock::ReadMarkup(std::string_view markup, const Letter& plain) {
    const std::u32string text = DecodeUtf8(markup);
    std::vector<Letter> letters, styles{plain};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t close = text[i] == '<' ? text.find('>', i) : text.npos;
        // When the tag is unknown, only its '<' is shown and reading goes on right behind it. In
        // "a < b <b>c" the first '<' finds the far '>' and fails, yet the real tag is still read.
        if (close != text.npos && ApplyTag(ToLower(EncodeUtf8(text.substr(i + 1, close - i - 1))), styles)) {
            i = close;
        } else if (text[i] != '\r') {
            // Dropping '\r' makes a Windows line end count as one break.
            letters.push_back(styles.back());
            letters.back().character = text[i] == '\t' ? U' ' : text[i];
        }
    }
    return letters;
}

float TextBlock::AdvanceOf(const Letter& letter) const {
    if (letter.character == '\n') return 0;
    return (Font::Advance(letter.character) + (letter.bold ? kBoldSpread : 0)) * letter.fontSize * scale;
}

/// One past the line's last letter, which may be the blank or line break that ends it.
std::size_t TextBlock::EndOfLine(std::size_t begin, float maxWidth) const {
    float width = 0;
    // Equal to begin, this means that no place to break has been found yet.
    std::size_t lastBreak = begin;
    for (std::size_t i = begin; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        if (character == '\n') return i + 1;
        width += AdvanceOf(letters[i]);
        // The first letter is taken however wide it is, so a line is never empty and BreakLines
        // always moves on. A blank may hang over the edge.
        if (i == begin || character == ' ') continue;
        // The break before this letter is noted ahead of the width test, so the letter that
        // overflows can itself start the next line. With room for four equal letters, "ab cd"
        // overflows at 'd' and breaks before 'c'. A word without a break is cut where it
        // overflows.
        if (CanBreakBetween(letters[i - 1].character, character)) lastBreak = i;
        if (width > maxWidth + kTolerance) return lastBreak > begin ? lastBreak : i;
    }
    return letters.size();
}

void TextBlock::BreakLines(const TextShape& shape) {
    lines.clear();
    size = {};
    const float maxWidth = shape.wrap && shape.room.x > 0 ? shape.room.x : kInfinity;
    float top = 0;
    for (std::size_t begin = 0, next = 0; begin < letters.size(); begin = next) {
        // The next line starts at the untrimmed end, while blanks at the end of a wrapped line are
        // cut from this one so that they do not shift its alignment. One letter always stays, to
        // give the line its height.
        std::size_t end = next = EndOfLine(begin, maxWidth);
        while (next < letters.size() && end > begin + 1 && letters[end - 1].character == ' ') --end;
        float width = 0, fontSize = 0;
        for (std::size_t i = begin; i < end; ++i) {
            width += AdvanceOf(letters[i]);
            fontSize = std::max(fontSize, letters[i].fontSize * scale);
        }
        lines.push_back({begin, end, width, top + fontSize * kBaseline});
        // Line spacing counts between lines but not below the last: two lines of size 30 with
        // spacing 1.5 are 54 + 36 = 90 high.
        size = {std::max(size.x, width), top + fontSize * kLineHeight};
        top += fontSize * kLineHeight * shape.lineSpacing;
    }
}

bool TextBlock::Fits(const TextShape& shape) const {
    // The last line's extra fifth is left out, so one line of size 30, though 36 high, fits a room
    // of 30.
    const float inkHeight = size.y - (kLineHeight - 1) * shape.fontSize * scale;
    return (shape.room.x <= 0 || size.x <= shape.room.x + kTolerance) &&
           (shape.room.y <= 0 || inkHeight <= shape.room.y + kTolerance);
}

void TextBlock::Paint(Brush& brush, const Rect& rect, Vec2 align, const TextInk& ink) const {
    // The whole outline goes down first; drawn letter by letter, it would cover the faces of its
    // neighbours.
    if (ink.outline > 0) PaintLayer(brush, rect, align, ink, true);
    PaintLayer(brush, rect, align, ink, false);
}

void TextBlock::PaintLayer(Brush& brush, const Rect& rect, Vec2 align, const TextInk& ink, bool isOutline) const {
    const float detail = brush.PixelsPerUnit();
    // The y axis points up. With a height of 100, a text 40 high and align.y 0.5, the top lies 30
    // + 40 = 70 above the rectangle's bottom.
    const float top = rect.y + (rect.height - size.y) * align.y + size.y;
    for (const Line& line : lines) {
        Vec2 pen{rect.x + (rect.width - line.width) * align.x, top - line.baseline};
        for (const Letter& letter : std::span(letters).subspan(line.begin, line.end - line.begin)) {
            if (letter.character == '\n') break;
            const float fontSize = letter.fontSize * scale;
            const float spread = (letter.bold ? fontSize * kBoldSpread : 0) + (isOutline ? ink.outline : 0);
            const Font::Glyph& glyph = Font::GlyphOf(letter.character, RoundToInt(fontSize * detail), spread * detail);
            // The ink's alpha is multiplied in below for every layer, so it is taken out here or
            // it would count twice.
            const Color color = isOutline ? ink.outlineColor : letter.color.value_or(ink.color.WithAlpha(1));
            // Only the drawn place is snapped. The pen itself moves on unrounded, so rounding
            // errors do not add up along the line.
            const Vec2 corner = brush.Snap(pen) + glyph.rect.Min() / detail;
            brush.Quad({corner.x, corner.y, glyph.rect.width / detail, glyph.rect.height / detail}, glyph.uv,
                       glyph.texture, color.WithAlpha(color.a * ink.color.a));
            pen.x += AdvanceOf(letter);
        }
    }
}

}  // namespace engine
