/*
 * Swaps some shared button keys by channel and by a server parameter; text copied from a key
 * before Init keeps the default.
 */
#include "systems/spending/ButtonText.h"

#include "platform/sdk/ServerData.h"
#include "platform/sdk/TarnvikSDK.h"

namespace lumenar {

void ButtonText::Init() {
    if (TarnvikSDK::IsCU()) {
        OneKeyUpgradeRole = "购买人物一键满级";
        OneKeyUpgradeEquipMent = "购买武器一键满级";
        OneKeyUpgradeWeapon = "购买一键进化武器";
        PushUpgrade = "购买升级";
    }
    if (ServerData::GetIntParam("buttonPayConfig", 0) == 1) buyButtonText = "确  认";
}

}  // namespace lumenar
