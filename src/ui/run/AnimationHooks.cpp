#include "ui/run/AnimationHooks.h"

#include "core/log/VelkoLog.h"
#include "engine/input/Input.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/collection/mechs/WeaponDriver.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

const Register<UI_CGStart, UIDriverControl> kRegistered;

}  // namespace

void UI_CGStart::Describe(Type<UI_CGStart>& type) {
    type.Method("CGEnd", &UI_CGStart::CGEnd)
        .Method("ShowSevenDay", &UI_CGStart::ShowSevenDay);
}

void UI_CGStart::CGEnd() {
    // Placed at the top of the scene it has no parent to take with it, and would end the cut-scene again each press.
    (node->Parent() ? node->Parent() : node)->Destroy();
    NXUIInterface::instance->SetIsCgStartPlay(true);
    VelkoLog::Log("cgisplay");
    MusicManager::TurnVolumeDown();
}

void UI_CGStart::Step() {
    if (engine::Input::WentDown(engine::Key::O)) CGEnd();
}

void UIDriverControl::Describe(Type<UIDriverControl>& type) {
    type.Method("OnGunUpgradeHalf", &UIDriverControl::OnGunUpgradeHalf);
}

void UIDriverControl::OnGunUpgradeHalf() {
    if (std::exchange(isWork, true)) return;
    VelkoLog::Log("UIDriverControl WeaponDriver", WeaponDriver::instance);
    if (WeaponDriver::instance) WeaponDriver::instance->OnGunUpgradeHalf();
    isWork = false;
}

}  // namespace lumenar
