#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace engine {

class Brush;

/// What decides where a text's characters go.
struct TextShape {
    float fontSize = 30;
    bool bold = false;
    float lineSpacing = 1;
    Vec2 room;  ///< a side of 0 sets no limit
    bool wrap = true;
    bool shrink = false;

    bool operator==(const TextShape&) const = default;
};

struct TextInk {
    Color color = Color::White();
    float outline = 0;
    Color outlineColor = Color::Black();
};

/// A text with its tags read and its lines broken.
class TextBlock {
public:
    TextBlock() = default;
    TextBlock(std::string_view markup, const TextShape& shape);

    static std::string WithoutTags(std::string_view markup);

    Vec2 Size() const { return size; }
    int LineCount() const { return static_cast<int>(lines.size()); }
    /// `align` runs from (0, 0), the rectangle's bottom left, to (1, 1).
    void Paint(Brush& brush, const Rect& rect, Vec2 align, const TextInk& ink) const;

private:
    struct Letter {
        char32_t character = 0;
        float fontSize = 0;
        bool bold = false;
        std::optional<Color> color;
    };
    struct Line {
        std::size_t begin, end;
        float width;
        float baseline;  ///< below the top
    };

    static std::vector<Letter> ReadMarkup(std::string_view markup, const Letter& plain);
    static bool ApplyTag(std::string_view tag, std::vector<Letter>& styles);
    float AdvanceOf(const Letter& letter) const;
    std::size_t EndOfLine(std::size_t begin, float maxWidth) const;
    void BreakLines(const TextShape& shape);
    bool Fits(const TextShape& shape) const;
    void PaintLayer(Brush& brush, const Rect& rect, Vec2 align, const TextInk& ink, bool isOutline) const;

    std::vector<Letter> letters;
    std::vector<Line> lines;
    Vec2 size;
    float scale = 1;  ///< below 1 when shrunk
};

}  // namespace engine
