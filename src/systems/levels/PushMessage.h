#pragma once
#include <string>

namespace lumenar {

enum class PushMessageType {
    none,
    buyRole,
    upgradeRole,
    buyEquipment,
    upgradeEquipment,
    upgradeWeapon,
    buyWeapon,
    buyPet,
    upgradePet,
    vipUpgrade = 102,
};

/// An offer that a panel shows before or after a level.
struct PushMessage {
    int itemIdOrDegree = 0;
    int priceId = 0;
    PushMessageType pushType = PushMessageType::none;
    std::string positionDes;
    std::string cardDes;
};

}  // namespace lumenar
