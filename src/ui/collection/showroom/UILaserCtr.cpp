/*
 * Stretches a beam to its hit point and lands the hit on a separate delay. Creation flattens the
 * beam and schedules its end, init sets the final length and starts both the growth, which Step
 * carries out, and the routine that fells the dummy and places the effect.
 */
#include "ui/collection/showroom/UILaserCtr.h"

#include "ui/collection/showroom/UIObstacleCtr.h"

namespace lumenar {
namespace {

const Register<UILaserCtr> kRegistered;

}  // namespace

void UILaserCtr::Describe(Type<UILaserCtr>& type) {
    type.Field("speed", &UILaserCtr::speed)
        .Field("oriLength", &UILaserCtr::oriLength)
        .Field("DestroyTime", &UILaserCtr::DestroyTime)
        .Field("HitEffect", &UILaserCtr::HitEffect)
        .Field("HitCreateTime", &UILaserCtr::HitCreateTime);
}

void UILaserCtr::OnCreated() {
    Timer = 0;
    targetscale = {1, 1, 0};
    node->SetLocalScale(targetscale);
    node->Destroy(DestroyTime);
}

void UILaserCtr::init(float distance, Vec3 hitPoint) {
    // A distance of 25 with an oriLength of 10 gives a final z scale of 2.5.
    targetscalez = distance / oriLength;
    effctPos = hitPoint;
    showFlag = true;
    StartRoutine("createEffect", createEffect());
}

void UILaserCtr::Step() {
    if (!showFlag) return;
    Timer += speed * Time::Delta();
    // Capping the timer makes the last scale exactly the final one, however long the frame was.
    if (Timer > DestroyTime) {
        Timer = DestroyTime;
        showFlag = false;
    }
    targetscale.z = targetscalez * Timer / DestroyTime;
    node->SetLocalScale(targetscale);
}

Routine UILaserCtr::createEffect() {
    co_await Seconds(HitCreateTime);
    if (const auto dummy = targetObstacle ? targetObstacle->GetInChildren<UIObstacleCtr>() : nullptr) dummy->OnDie();
    if (HitEffect) Instantiate(HitEffect, effctPos, HitEffect->LocalRotation());
}

}  // namespace lumenar
