#pragma once
#include "core/events/GameEvent.h"

namespace lumenar {

/// Also the parameter of the animator event `Use_Skill`.
enum class SkillType {
    NONE,
    GrowUp,
    MAGNET,
    SPEEDUP,
    FLY_BY_PET,
    CLEANOBSTACLE,
    SHIELD,
    OBSTACLE_TO_GOLD,
    FLY_BY_ITEM,
    RIDE_DRIVER,
    RIDE_AIRSHIP,
    PET_SHEXIAN2,
};

/// Who started an effect.
enum class SkillLauncher { NONE, PLAYER, PET, NPC };

struct SkillInfo {
    SkillType skillType = SkillType::NONE;
    SkillLauncher skillLauncher = SkillLauncher::NONE;
};

/// Asks the hero's `SkillControl` for a pet's skill.
struct UsePetSkillEvent : GameEvent {
    static constexpr const char* Name = "USE_PET_SKILL_EVT";
    UsePetSkillEvent(SkillType skillType, float duration) : GameEvent(Name), skillType(skillType), duration(duration) {}

    SkillType skillType;
    float duration;
};

}  // namespace lumenar
