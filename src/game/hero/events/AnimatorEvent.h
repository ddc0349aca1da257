#pragma once
#include "core/events/GameEventDispatcher.h"

namespace lumenar {

/// Level scripts store these by number.
enum class AnimatorEventType {
    Turn_Left,  ///< `param` is 1 for a bump against the edge
    Turn_Right,
    Jump,
    HighJump,
    Roll,
    Hurt,
    Dead,
    Resurrection,
    SpeedChange,
    Rise_To_Air,
    Fall_To_Ground,
    Use_Skill,  ///< `param` is a SkillType
    Pet_Idle,
    Role_Idle,
    Need_Pet,
    Mission_Success,
    Mission_Failed,
    HitEnemy,
    RollLoop,      ///< `param` 1 starts it, 0 stops it
    收起支架,      ///< fold the stand
    伸出支架,      ///< unfold the stand
    Up轴转向,      ///< turn by `param` degrees at the speed `secondParam`
    从跑到待机,    ///< from running to standing
    上坦克,        ///< board the tank
    人物反向,      ///< face backwards
    人物正向,      ///< face forwards
    飞行漂浮待机,  ///< hover
};

/// Asks the models of the sending runner to animate. The menus send it without a sender.
struct AnimatorEvent : GameEvent {
    static constexpr const char* Name = "Player_Animator_Evt";
    explicit AnimatorEvent(AnimatorEventType type, int param = 0, float secondParam = 0)
        : GameEvent(Name), eventType(type), param(param), secondParam(secondParam) {}

    AnimatorEventType eventType;
    int param;
    float secondParam;
};

}  // namespace lumenar
