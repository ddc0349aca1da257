/*
 * Answers what the screen shows and where a touch would land by building a fresh WidgetList for
 * each canvas on screen, so nothing is kept between calls. Drawing order is read forwards and hits
 * are searched backwards, which keeps the two in agreement. TouchPointOf gathers candidate areas
 * first and then puts each probe to the same TopmostAt that answers for a real touch.
 */
#include "engine/ui/Widgets.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Immediate.h"
#include "engine/ui/Label.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/drawing/WidgetList.h"

namespace engine {
namespace {

/// Where in a widget to try a touch, the middle first.
constexpr Vec2 kProbes[] = {{0.5f, 0.5f},   {0.5f, 0.9f},   {0.5f, 0.1f},   {0.1f, 0.5f},  {0.9f, 0.5f},
                            {0.03f, 0.03f}, {0.97f, 0.03f}, {0.03f, 0.97f}, {0.97f, 0.97f}};

template <class Visitor>
void ForEachVisible(const Visitor& visit) {
    for (const Ref<Canvas>& canvas : Canvas::OnScreen()) {
        const WidgetList list(*canvas);
        for (const WidgetList::Item& item : list.Items()) {
            const Rect area = list.ShownArea(item);
            // Areas are clipped to the mask and the screen and never get a negative size, so a
            // widget that lies wholly outside comes out with a zero side and is skipped.
            if (item.look.tint.a > 0 && area.width > 0 && area.height > 0) visit(item, area);
        }
    }
}

}  // namespace

std::vector<Ref<Node>> Widgets::Visible() {
    std::vector<Ref<Node>> nodes;
    ForEachVisible([&](const WidgetList::Item& item, const Rect&) {
        // A node with several graphics or listeners adds its items in a row, so comparing with the
        // last entry is enough to list it once.
        if (nodes.empty() || nodes.back().Pointer() != item.node) nodes.push_back(item.node);
    });
    return nodes;
}

Ref<Node> Widgets::TopmostAt(Vec2 point) {
    const std::vector<Ref<Canvas>> canvases = Canvas::OnScreen();
    // A later canvas covers an earlier one, so the first hit from the back wins.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Node* node = WidgetList(**canvas).TopmostAt(point)) return node;
    }
    return {};
}

Ref<Node> Widgets::PressReceiverAt(Vec2 point) { return PressReceiver(TopmostAt(point)); }

Vec2 Widgets::CenterOf(Ref<Node> widget) {
    return Canvas::LocalToScreen(widget, Frame::RectOf(widget.Pointer()).Center());
}

std::optional<Vec2> Widgets::TouchPointOf(Ref<Node> widget) {
    std::vector<Rect> areas;
    ForEachVisible([&](const WidgetList::Item& item, const Rect& area) {
        if (item.node->IsInside(widget)) areas.push_back(area);
    });
    const bool listens = PressReceiver(widget) == widget;
    for (const Rect& area : areas) {
        for (Vec2 probe : kProbes) {
            // For an area at (100, 200) of size 50 by 20, the probe (0.5, 0.9) gives (125, 218).
            const Vec2 point = area.Min() + Scale(area.Size(), probe);
            const Ref<Node> hit = TopmostAt(point);
            if (!hit) continue;
            // A caption takes no touches, but stands for the button that holds it.
            const Ref<Node> receiver = PressReceiver(hit);
            // A widget that receives its own presses needs a point whose press reaches it; a
            // nested button with listeners of its own would take the press instead. Other widgets
            // accept a hit inside them or one that shares their receiver.
            if (listens ? receiver == widget
                        : hit->IsInside(widget) || (receiver && receiver == PressReceiver(widget))) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::vector<Widgets::NamedEvent> Widgets::EventsOf(Ref<Node> widget) {
    std::vector<NamedEvent> events;
    for (const auto& component : widget->ComponentList()) {
        for (const FieldInfo& field : component->GetType().fields) {
            const EventList* list = field.As<EventList>(static_cast<Object*>(component.get()));
            if (list && !list->IsEmpty()) events.push_back({field.name, list});
        }
    }
    return events;
}

std::vector<std::string> Widgets::VisibleTexts() {
    std::vector<std::string> texts = Immediate::ShownTexts();
    ForEachVisible([&](const WidgetList::Item& item, const Rect&) {
        // The graphic is null for a pure listener or a hidden mask picture; the cast then yields
        // null too.
        const auto* label = dynamic_cast<const Label*>(item.graphic);
        if (label && label->color.a > 0 && !label->text.empty()) texts.push_back(label->PlainText());
    });
    return texts;
}

}  // namespace engine
