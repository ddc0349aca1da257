#pragma once
#include <string_view>

/// The names that code and monsters' graphs share, where more than one place uses them. See docs/monsters.md.
namespace lumenar::monster_graph {

inline constexpr std::string_view kHealth = "血量";
inline constexpr std::string_view kTarget = "目标";
inline constexpr std::string_view kStayPosition = "飞行停留位置";
inline constexpr std::string_view kAwoken = "被惊醒";

inline constexpr std::string_view kHurtEvent = "受伤";
inline constexpr std::string_view kInterruptedEvent = "攻击被打断";

}  // namespace lumenar::monster_graph
