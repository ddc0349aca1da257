#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Node.h"

namespace lumenar::drive {

/// Where to touch a widget that is visible and not covered. It is named by a handler that it is bound to
/// ("MainUI.OnBuy", "MainUI.OnBuy(3)"), by its name after those of some of its parents ("MainPanel/Consent"), or, in
/// the immediate-mode set, by its caption.
std::optional<engine::Vec2> FindTouchPoint(std::string_view widget);

/// Whether the widget goes by that name, in the forms that FindTouchPoint takes.
bool IsWidget(engine::Ref<engine::Node> widget, std::string_view name);
/// The first handler that it is bound to, else its parent's name and its own.
std::string NameOfWidget(engine::Ref<engine::Node> widget);

struct TouchTarget {
    std::string place;  ///< the names of the widget and its parents, or the caption of an immediate-mode button
    engine::Vec2 point;
};

/// Every widget that a touch would set off, with a point on it.
std::vector<TouchTarget> AllTouchTargets();

/// In drawing order.
std::vector<std::string> TappableHandlers();

/// The handlers that can be tapped and the texts that can be read.
std::string DescribeScreen();

}  // namespace lumenar::drive
