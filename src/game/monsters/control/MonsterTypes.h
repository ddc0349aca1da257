#pragma once

namespace lumenar {

enum class DropType { 无, 收集物, 道具, 怪物 };
enum class BossType;  // NXUIInterface.h
enum class SelfBombType { 炸怪物, 炸玩家, 炸怪物和玩家 };
/// Melee or ranged.
enum class MonsterAttakType { 近战, 远程 };

}  // namespace lumenar
