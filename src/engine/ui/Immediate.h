#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace engine {

class Texture;

struct ImmediateStyle {
    float fontSize = 0;  ///< pixels; 0 suits the rectangle
    Color textColor = Color::White();
    bool wrap = true;
};

/// Widgets that exist for one frame, over everything else. Call them from a component's DrawImmediate; they answer
/// also when the frame is not drawn. Rectangles are screen pixels from the top left.
class Immediate {
public:
    /// A button of the last pass. Its centre counts from the bottom left, as touches do.
    struct ShownButton {
        std::string caption;
        Vec2 center;
    };

    /// True in the frame in which a press that began on it is released on it.
    static bool Button(const Rect& rect, std::string_view caption, const ImmediateStyle& style = {});
    static void Label(const Rect& rect, std::string_view text, const ImmediateStyle& style = {});
    static void Box(const Rect& rect, std::string_view caption = {}, const ImmediateStyle& style = {});
    /// Returns the text after this frame's typing. A tap gives it the keyboard.
    static std::string TextField(const Rect& rect, std::string_view text, const ImmediateStyle& style = {});
    /// Without a texture, a rectangle of that colour.
    static void Picture(const Rect& rect, std::shared_ptr<Texture> texture, Color tint = Color::White());

    /// Until EndScrollView, rectangles count from the content's top left. Returns `scroll` as the wheel and the bar
    /// leave it.
    static Vec2 BeginScrollView(const Rect& rect, Vec2 scroll, Vec2 contentSize);
    static void EndScrollView();
    /// The height of a label of that width.
    static float TextHeight(std::string_view text, float width, const ImmediateStyle& style = {});

    static std::vector<ShownButton> ShownButtons();
    static std::vector<std::string> ShownTexts();
};

}  // namespace engine
