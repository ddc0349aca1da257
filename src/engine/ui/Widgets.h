#pragma once
#include <string>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/reflect/EventList.h"
#include "engine/scene/Node.h"

namespace engine {

/// Questions about what the screen-filling canvases show. None needs a frame to be drawn. Points are screen pixels.
class Widgets {
public:
    struct NamedEvent {
        std::string_view name;  ///< the field: "onClick"
        const EventList* list;
    };

    /// The nodes with a graphic or a listener that are on the screen and not faded out, in drawing order. Some may
    /// be covered.
    static std::vector<Ref<Node>> Visible();
    /// The widget that a touch at that point lands on.
    static Ref<Node> TopmostAt(Vec2 point);
    /// The node whose listeners a press at that point reaches: that widget or one of its parents.
    static Ref<Node> PressReceiverAt(Vec2 point);
    /// The middle of the widget's frame.
    static Vec2 CenterOf(Ref<Node> widget);
    /// A point at which a touch lands on the widget or inside it, the middle if that does; none when it is hidden or
    /// covered.
    static std::optional<Vec2> TouchPointOf(Ref<Node> widget);
    /// The non-empty event lists of the node's components. Do not keep them past the frame.
    static std::vector<NamedEvent> EventsOf(Ref<Node> widget);
    /// Of labels, without tags, and of the immediate-mode set.
    static std::vector<std::string> VisibleTexts();
};

}  // namespace engine
