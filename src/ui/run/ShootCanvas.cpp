/*
 * Puts an aim cross at a screen point for a given time and passes its state on to the run's
 * display when there is one. ShowCross stores the time, Step counts it down, and HideCross ends
 * it.
 */
#include "ui/run/ShootCanvas.h"

#include "engine/ui/Canvas.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/run/GameRunUI.h"

namespace lumenar {
namespace {

const Register<ShootCanvas> kRegistered;

}  // namespace

void ShootCanvas::Describe(Type<ShootCanvas>& type) {
    type.Field("CrossIcon", &ShootCanvas::CrossIcon)
        .Field("EventSystemObj", &ShootCanvas::EventSystemObj);
}

void ShootCanvas::OnEnabled() {
    if (NXUIInterface::instance) {
        node->SetActive(false);
        if (EventSystemObj) EventSystemObj->Destroy();
    } else {
        HideCross();
        tempTime = 0;
    }
}

void ShootCanvas::ShowCross(Vec3 screenPosition, float showTime) {
    CrossIcon->SetActive(true);
    CrossIcon->SetLocalPosition(Vec3(engine::Canvas::FromScreen(screenPosition.XY())));
    tempTime = showTime;
    if (GameRunUI::instance) GameRunUI::instance->SetCrossShow(true);
}

void ShootCanvas::HideCross() {
    CrossIcon->SetActive(false);
    // Is_ShootLevel stays as it is here; SetCrossShow(false) would clear it too.
    if (GameRunUI::instance) GameRunUI::instance->cross->SetActive(false);
}

void ShootCanvas::Step() {
    // A showTime of 0 never starts the countdown, so that cross stays until HideCross is called.
    if (tempTime > 0 && (tempTime -= Time::Delta()) <= 0) HideCross();
}

}  // namespace lumenar
