/*
 * Finds widgets by name and tells where to touch them. A name is tried against the handlers that
 * HandlersOf reads from a widget's events, then against its place in the tree; captions of
 * immediate-mode buttons come last. The listing functions walk the same visible nodes and keep
 * those with a touch point.
 */
#include "drive/WidgetSearch.h"

#include <fmt/core.h>

#include "engine/ui/Immediate.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widgets.h"

namespace lumenar::drive {
namespace {

using engine::Node, engine::Ref, engine::Widgets;

// Empty without a PressListener, even if events are bound. An argument that converts to int is
// written into the name, as in "MainUI.OnBuy(3)"; any other is left out.
std::vector<std::string> HandlersOf(Ref<Node> widget) {
    std::vector<std::string> handlers;
    if (!widget->Get<engine::PressListener>()) return handlers;
    for (const Widgets::NamedEvent& event : Widgets::EventsOf(widget)) {
        for (const engine::EventList::Binding& binding : event.list->Bindings()) {
            const std::optional<int> number = binding.argument.To<int>();
            handlers.push_back(binding.className + "." + binding.method + (number ? fmt::format("({})", *number) : ""));
        }
    }
    return handlers;
}

bool IsBoundTo(Ref<Node> widget, std::string_view handler) {
    return std::ranges::any_of(HandlersOf(widget), [&](std::string_view bound) {
        // Asking for "MainUI.OnBuy" also finds "MainUI.OnBuy(3)", but asking for "MainUI.OnBuy(3)"
        // does not find "MainUI.OnBuy(4)".
        return bound == handler || bound.substr(0, bound.find('(')) == handler;
    });
}

bool IsAt(Ref<Node> widget, std::string_view path) {
    std::vector<std::string> names = engine::Words(path, "/");
    const auto isNext = [&](Ref<Node> node) { return engine::ReplaceAll(node->Name(), "(Clone)", "") == names.back(); };
    if (names.empty() || !isNext(widget)) return false;
    // The last name must be the widget's own, but parents between the names may be skipped: for
    // "MainPanel/Consent" under MainPanel/Box/Consent, Consent is popped first, Box matches
    // nothing, and MainPanel empties the list.
    for (Ref<Node> node = widget; node && !names.empty(); node = node->Parent()) {
        if (isNext(node)) names.pop_back();
    }
    return names.empty();
}

}  // namespace

bool IsWidget(Ref<Node> widget, std::string_view name) { return IsBoundTo(widget, name) || IsAt(widget, name); }

std::string NameOfWidget(Ref<Node> widget) {
    const std::vector<std::string> handlers = HandlersOf(widget);
    if (!handlers.empty()) return handlers.front();
    return (widget->Parent() ? widget->Parent()->Name() + "/" : "") + widget->Name();
}

std::optional<engine::Vec2> FindTouchPoint(std::string_view widget) {
    for (const Ref<Node>& node : Widgets::Visible()) {
        if (!IsWidget(node, widget)) continue;
        // A match without a touch point does not end the search, since another widget of that name
        // may have one.
        if (const auto point = Widgets::TouchPointOf(node)) return point;
    }
    for (const auto& button : engine::Immediate::ShownButtons()) {
        if (button.caption == widget) return button.center;
    }
    return std::nullopt;
}

std::vector<TouchTarget> AllTouchTargets() {
    std::vector<TouchTarget> targets;
    for (const Ref<Node>& node : Widgets::Visible()) {
        if (!node->Get<engine::PressListener>()) continue;
        const auto point = Widgets::TouchPointOf(node);
        if (!point) continue;
        std::string place = node->Name();
        for (Ref<Node> parent = node->Parent(); parent; parent = parent->Parent()) place = parent->Name() + "/" + place;
        targets.push_back({std::move(place), *point});
    }
    for (const auto& button : engine::Immediate::ShownButtons()) targets.push_back({button.caption, button.center});
    return targets;
}

// A handler bound to several widgets is listed once for each. Dismiss relies on the order: it
// reverses the list to try the panel in front first.
std::vector<std::string> TappableHandlers() {
    std::vector<std::string> handlers;
    for (const Ref<Node>& node : Widgets::Visible()) {
        const std::vector<std::string> bound = HandlersOf(node);
        if (!bound.empty() && Widgets::TouchPointOf(node)) handlers.insert(handlers.end(), bound.begin(), bound.end());
    }
    return handlers;
}

std::string DescribeScreen() {
    return fmt::format("  can be tapped: {}\n  texts: {}", engine::Join(TappableHandlers(), " "),
                       engine::Join(Widgets::VisibleTexts(), " | "));
}

}  // namespace lumenar::drive
