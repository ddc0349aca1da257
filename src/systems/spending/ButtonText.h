#pragma once
#include <string>

namespace lumenar {

/// The language keys of the buy and one-key buttons, which some channels want worded differently.
struct ButtonText {
    static void Init();

    static inline std::string OneKeyUpgradeRole = "一键满级";
    static inline std::string OneKeyUpgradeEquipMent = "一键满级";
    static inline std::string OneKeyUpgradeWeapon = "一键进化";
    static inline std::string OneKeyUpgradePet = "一键进化";
    static inline std::string PushUpgrade = "升级";
    static inline std::string buyButtonText = "购  买";
};

}  // namespace lumenar
