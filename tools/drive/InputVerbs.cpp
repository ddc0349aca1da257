// What a script can do to any scene, and ask of it.

#include <fmt/core.h>

#include "drive/Script.h"
#include "drive/WidgetSearch.h"
#include "engine/base/DateTime.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"

namespace lumenar::drive {
namespace {

using engine::Input, engine::InputEvent;

// Prints the node, then its children one step further in. A depthLeft of 0 stops below the node
// itself, so the default of 2 in "look" shows three generations.
void PrintTree(const engine::Node& node, int depth, int depthLeft) {
    std::string components;
    for (const auto& component : node.ComponentList()) components += " " + component->GetType().name;
    const engine::Vec3 at = node.Position();
    fmt::print("{:{}}{}{} ({:.1f} {:.1f} {:.1f}){}\n", "", depth * 2, node.Name(), node.IsActiveSelf() ? "" : " [off]", at.x, at.y, at.z, components);
    if (depthLeft == 0) return;
    for (const auto& child : node.ChildList()) PrintTree(*child, depth + 1, depthLeft - 1);
}

const Verb kWait("wait", [](Session& session, Arguments words) { session.Wait(words.Number(0)); });

// Touches the point that the search finds for the widget, so it fails where "widget" with the same
// text would be false.
const Verb kTap("tap", [](Session& session, Arguments words) {
    const std::optional<engine::Vec2> point = FindTouchPoint(words.Text(0));
    if (!point) throw Failure("there is no such widget, or it is hidden or covered");
    session.Touch(*point);
});

const Verb kTouch("touch", [](Session& session, Arguments words) { session.Touch(words.Point(0)); });

// The first "hold" puts the pointer down and later ones move it. It stays down between script
// lines until "release", so several holds make a slow drag.
const Verb kHold("hold", [](Session& session, Arguments words) {
    const engine::Vec2 point = words.Point(0);
    Input::Push(Input::IsPointerHeld() ? InputEvent::TouchMove(point) : InputEvent::TouchDown(point));
    session.Frame();
});

// Lifts the pointer where it last was, so the verb needs no point of its own.
const Verb kRelease("release", [](Session& session, Arguments) {
    Input::Push(InputEvent::TouchUp(Input::PointerPosition()));
    session.Frame();
});

// A point takes two words, so the second one starts at word 2.
const Verb kDrag("drag", [](Session& session, Arguments words) { session.Drag(words.Point(0), words.Point(2)); });

const Verb kKey("key", [](Session& session, Arguments words) {
    const std::optional<engine::Key> key = engine::KeyFromName(words.Text(0));
    if (!key) throw Failure("there is no such key");
    // Each event gets a frame of its own, so the game sees the key down for a frame before it
    // comes up.
    for (InputEvent event : {InputEvent::KeyDown(*key), InputEvent::KeyUp(*key)}) {
        Input::Push(std::move(event));
        session.Frame();
    }
});

// Moves the wall clock without running a frame or waiting.
const Verb kClock("clock", [](Session&, Arguments words) {
    const std::map<char, float> secondsPerUnit{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string& shift = words.Text(0);
    // The last character is the unit and the rest the number: "+25h" gives 25 times 3600, a shift
    // of 90000 seconds.
    const std::optional<float> count = engine::ParseFloat(shift.substr(0, shift.size() - 1));
    if (!count || !secondsPerUnit.contains(shift.back())) throw Failure("expected a shift such as +25h");
    engine::WallClock::Advance(engine::TimeSpan::FromSeconds(double{*count} * secondsPerUnit.at(shift.back())));
});

const Verb kShot("shot", [](Session& session, Arguments words) { session.Shot(session.ShotPath(words.Text(0))); });

const Verb kLook("look", [](Session&, Arguments words) {
    // Without arguments it describes the screen; with a path it prints that node's tree, and "/"
    // stands for all roots of the scene.
    if (words.Count() == 0) return fmt::print("{}\n", DescribeScreen());
    const int depth = words.Count() > 1 ? words.Whole(1) : 2;
    for (const auto& node : words.Text(0) == "/" ? engine::Scenes::Roots() : std::vector{engine::Node::Find(words.Text(0))}) {
        PrintTree(*node, 0, depth);
    }
});

// Holds when any visible text contains the words, not only when one equals them.
const Condition kText("text", [](Arguments words) {
    return std::ranges::any_of(engine::Widgets::VisibleTexts(), [&](const std::string& text) { return engine::Contains(text, words.Text(0)); });
});

// Uses the same search as "tap", so a script can wait for this before it taps.
const Condition kWidget("widget", [](Arguments words) { return FindTouchPoint(words.Text(0)).has_value(); });

const Condition kNode("node", [](Arguments words) { return static_cast<bool>(engine::Node::Find(words.Text(0))); });

const Condition kScene("scene", [](Arguments words) { return engine::Scenes::CurrentName() == words.Text(0); });

}  // namespace
}  // namespace lumenar::drive
