#include "game/run/effects/Timers.h"

#include "game/run/flow/Master.h"

namespace lumenar {

const Register<Delay, AutoHideTool, DestroyObject, EffectScript> kRegistered;

void Delay::Describe(Type<Delay>& type) {
    type.Field("delayTime", &Delay::delayTime).Method("DelayFunc", &Delay::DelayFunc);
}

// Only its own reveal passes; an activation by the owner during the wait hides the node again and starts the wait over.
void Delay::OnEnabled() {
    if (isRevealing) return;
    node->SetActive(false);
    CancelCall("DelayFunc");
    CallAfter("DelayFunc", delayTime);
}

void Delay::DelayFunc() {
    isRevealing = true;
    node->SetActive(true);
    isRevealing = false;
}

void AutoHideTool::Describe(Type<AutoHideTool>& type) {
    type.Field("autoHideDelayTime", &AutoHideTool::autoHideDelayTime);
}

void AutoHideTool::Step() {
    Timer += Time::Delta();
    if (Timer < autoHideDelayTime) return;
    Timer = 0;
    node->SetActive(false);
}

void DestroyObject::Describe(Type<DestroyObject>& type) {
    type.Field("DisableTime", &DestroyObject::DisableTime).Field("isGame", &DestroyObject::isGame);
}

void DestroyObject::Step() {
    if (!isEnable) return;
    if (!isGame || Master::IsGameRun()) dTime += Time::Delta();
    if (dTime < DisableTime) return;
    isEnable = false;
    node->Destroy();
}

}  // namespace lumenar
