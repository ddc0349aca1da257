/*
 * Keeps the hero's health points and a single countdown that serves both as the time of safety and
 * as the blinking time. OnHurt starts the countdown and announces a hurt or a death; Step runs it
 * down and switches the body and wings on and off. OnResurrection refills the points and starts
 * the countdown again.
 */
#include "game/hero/control/Healthy.h"

#include "core/blackboard/GameDataManager.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/CharacterControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/hero/rig/ShipsControl.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/bridge/PanelNames.h"
#include "game/hero/models/PlayerModelController.h"
#include "systems/roles/RoleManager.h"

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
    // Set first, so that each early way out leaves usable health.
    healthyValue = kDefaultHealth;
    if (!NXUIInterface::instance) return;
    const int roleId = GameDataManager::getCurrentRoleId();
    // A role with no row for its level in a damaged table keeps the default health, and the run goes on.
    currlAttr = RoleManager::instance().getRoleLevelAttr(roleId, NXUIInterface::instance->GetRoleLevel(roleId));
    if (currlAttr) healthyValue = hpScale * static_cast<int>(currlAttr->blood);
}

bool Healthy::OnHurt(float damage, float t, Ref<CharacterControl> characterCtrl) {
    // Safety ends only at exactly zero, which is why Step resets the countdown to it.
    if (time != 0 || healthyValue < 1) return false;
    time = t;
    healthyValue -= static_cast<int>(damage);
    if (NXUIInterface::instance) NXUIInterface::instance->OnPlayerHurt(healthyValue);

    if (healthyValue <= 0) {
        healthyValue = 0;
        // The flag lets one death event through until OnResurrection clears it.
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
    if (NXUIInterface::instance && UIManager::instance) UIManager::instance->CallPanelFunction(PanelNames::GameRun(), "Flush");
    time = resurrectTime;
}

void Healthy::Step() {
    if (time <= 0) return;
    time -= Time::Delta();
    // A dead hero does not blink, though his countdown goes on.
    if (healthyValue > 0) UpdateRenders(showMod());
    if (time <= 0) {
        // The last step usually overshoots below zero. Left there, OnHurt would refuse all damage
        // and Step would no longer correct it. The model is shown again because the blink may have
        // ended on a hidden phase.
        time = 0;
        UpdateRenders(true);
    }
}

bool Healthy::showMod() {
    // The phase climbs to 0.2 and falls back over 0.4 s. It is above 0.1 from 0.1 s to 0.3 s, then
    // below until 0.5 s.
    ss = engine::PingPong(Time::Now(), kBlinkTime);
    return ss > kBlinkTime / 2;
}

void Healthy::UpdateRenders(bool show) {
    for (const auto& renderer : renders) {
        if (renderer) renderer->SetEnabled(show);
    }
    for (const auto& wing : objWingsEffect) {
        if (wing) wing->SetActive(show);
    }
}

}  // namespace lumenar
