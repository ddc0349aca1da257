#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace lumenar {

struct ChangePointExMotionData;

/// Static, two points, floating, spline, to a target, circle, polyline, camera path.
enum class ObstacleMoveType { 静态障碍, 两点移动, 原地漂浮, 曲线移动, 向目标移动, 圆形移动, 折线移动, 主相机曲线移动 };
/// What starts something that waits: nothing, the hero's distance, his touch, another obstacle's touch.
enum class ActiveType { 无, 主角距离, 主角碰撞, 障碍碰撞 };
/// A local move is relative to the hero, who then carries the object, or to its parent.
enum class LocalMoveType { 相对主角移动, 相对父对象移动 };
/// A spline mover faces along the curve, by the nodes, or as it did.
enum class RotType { 沿引导线朝向, 沿节点朝向, 不改变 };
enum class CPExMotionType { 无, 等待 };

using CallBack_Vector3 = std::function<void(Vec3)>;

/// What a mover does at the change point of the same index.
struct ChangePointExMotion {
    static void Describe(Type<ChangePointExMotion>& type);
    static std::vector<ChangePointExMotion> FromStored(const std::vector<ChangePointExMotionData>& stored);
    static std::vector<ChangePointExMotionData> ToStored(const std::vector<ChangePointExMotion>& motions);

    CPExMotionType cpexMotionType = CPExMotionType::无;
    float waitWime = 0;  ///< seconds
};

}  // namespace lumenar
