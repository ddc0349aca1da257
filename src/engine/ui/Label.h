#pragma once
#include "engine/ui/Graphic.h"

namespace engine {

/// Shows text, wrapped to its frame's width. It knows the tags <color=#rrggbb>, <color=red>, <b> and <size=40>.
class Label : public Graphic {
public:
    static void Describe(Type<Label>& type);

    Label();
    ~Label() override;

    std::string text;
    float fontSize = 30;
    Spot align;
    bool bold = false;
    bool wrap = true;
    bool shrink = true;  ///< makes the text smaller, down to half, rather than let it leave the frame
    float lineSpacing = 1;
    float outline = 0;  ///< its width
    Color outlineColor{0.05f, 0.04f, 0.12f};

    void SetText(const std::string& value) { text = value; }
    /// The text without its tags.
    std::string PlainText() const;

    /// The width without wrapping, and the height when wrapped to the frame.
    Vec2 PreferredSize() override;
    void Paint(Brush& brush, const Rect& rect) override;

private:
    struct Cache;

    void ShapeFrame(Frame& frame, bool hasSize) const override;
    float WrapWidth();

    std::unique_ptr<Cache> cache;
};

}  // namespace engine
