#pragma once

namespace lumenar {

/// Which contacts count: all, those of a runner who is not jumping, or those of one who is not rolling.
enum class TriggerType { 普通, 上跳, 下滑 };
/// What a contact does: hurt, spawn, tap away, knock away, boost, bounce, carry, nothing, ram.
enum class TriggerResult { 角色受伤, 生成物体, 点击击飞, 碰撞击飞, 加速, 弹跳, 主角跟随, 生成收集物组, 加速攻击 };
/// Whether a removed obstacle counts as an obstacle or as a killed monster.
enum class StatisticsType { 障碍, 怪物 };
enum class CameraParamType { 无, 替换相机参数加自动恢复 };
enum class ObstacleMoveTriggerType { 出现后移动, 碰撞后移动 };
/// What an obstacle is to a runner whom the game steers: nothing, a thing to dodge, or a prop.
enum class AIType { 忽略, 普通, 道具 };

}  // namespace lumenar
