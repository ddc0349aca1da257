#include "game/hero/control/Healthy.h"

#include "@GameDataManager.h"
#include "@SkinnedMeshRenderer.h"
#include "@CameraFollow.h"
#include "@CharacterControl.h"
#include "@CharacterEvents.h"
#include "@ShipsControl.h"
#include "@NXUIInterface.h"
#include "@UIManager.h"
#include "@PanelNames.h"
#include "@%PlayerModelController"
#include "@%RoleManager"

namespace lumenar {

namespace {

const Register<Healthy> kRegistered;

constexpr float kBlinkTime = 0.2f;  ///< shown for this long, then hidden for as long

}  // namespace

void Healthy::Describe(Type<Healthy>& type) {
    type.Field("healthyValue", &Healthy::healthyValue)
        .Field("resurrectTime", &Healthy::resurrectTime)
        .Field("hpScale", &Healthy::hpScale);
}

void Healthy::Init() {
    ResetHealth();
    const Ref<ShipsControl> container = ShipsControl::instance;
    if (container && container->playerModelCtrl) objWingsEffect = container->playerModelCtrl->objWingsEffect;
}

void Healthy::ResetHealth() {
    healthyValue = kDefaultHealth;
    if (!NXUIInterface::instance) return;
    const int roleId = GameDataManager::getCurrentRoleId();
    if (const auto attributes = RoleManager::getRoleLevelAttr(roleId, NXUIInterface::instance->GetRoleLevel(roleId))) {
        healthyValue = hpScale * static_cast<int>(attributes->blood);
    }
}

bool Healthy::OnHurt(float damage, float t, Ref<CharacterControl> characterCtrl) {
    if (time != 0 || healthyValue < 1) return false;
    time = t;
    healthyValue -= static_cast<int>(damage);
    if (NXUIInterface::instance) NXUIInterface::instance->OnPlayerHurt(healthyValue);

    if (healthyValue <= 0) {
        healthyValue = 0;
        if (!std::exchange(isDie, true)) {
            engine::Log::Info("死亡!");
            GameEventDispatcher::dispatcherEvent(characterCtrl, CharacterDieEvent());
        }
    } else if (characterCtrl) {
        characterCtrl->OnHurt();
    }
    if (characterCtrl && characterCtrl->IsPlayer() && CameraFollow::Instance) CameraFollow::Instance->ShakeCamera();
    return true;
}

void Healthy::OnResurrection() {
    isDie = false;
    ResetHealth();
    if (NXUIInterface::instance && UIManager::instance) UIManager::instance->SendMsg(PanelNames::GameRun(), "Flush");
    time = resurrectTime;
}

void Healthy::Step() {
    if (time <= 0) return;
    time = std::max(time - Time::Delta(), 0.0f);
    if (time == 0) {
        UpdateRenders(true);
    } else if (healthyValue > 0) {
        UpdateRenders(showMod());
    }
}

bool Healthy::showMod() const { return engine::PingPong(Time::Now(), kBlinkTime) > kBlinkTime / 2; }

void Healthy::UpdateRenders(bool show) {
    for (const auto& renderer : renders) {
        if (renderer) renderer->SetEnabled(show);
    }
    for (const auto& wing : objWingsEffect) {
        if (wing) wing->SetActive(show);
    }
}

}  // namespace lumenar
