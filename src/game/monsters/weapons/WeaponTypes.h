#pragma once

namespace lumenar {

/// Single shots from a magazine; a barrage towards the finger; a level sweep.
enum class BulletEmitterType { 单粒子弹, 自由方向弹幕, 水平旋转弹幕 };
/// Anyone else; the hero; the mech.
enum class ShooterType { 普通, 主角, 机甲 };
/// The sweep's bullets: straight, homing, or a burst for each tap.
enum class ShootBulletType { 传统, 跟踪, 点击 };

enum class BulletType {
    直线,        ///< line
    跟踪导弹,    ///< homing missile
    闪电链,      ///< lightning chain
    激光,        ///< laser
    抛物线,      ///< parabola
    曲折移动,    ///< zigzag
    分裂,        ///< split
    升高再直线,  ///< rise, then line
    水平曲线,    ///< level curve
    直线销毁,    ///< harmless tracer
    曲线,        ///< arc
};
enum class BulletOwner { 玩家, 怪物 };

/// The argument of the message "OnSlow".
struct SlowInfo {
    float slowTime = 0;
    float slowPercent = 0;  ///< of the speed that is left
};

}  // namespace lumenar
