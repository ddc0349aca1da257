/*
 * Keeps a ridden model in step with its runner, and swaps an air ship's weapons for fire points.
 * The ride takes its animator and rest position on creation, then listens for animator and
 * acceleration events until it is destroyed. Both handlers compare the event's character with the
 * runner chosen in init, and the moves themselves go through the helpers shared with the pets.
 */
#include "game/hero/models/DriverModelController.h"

#include "engine/render/Renderer.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/AnimatorEvent.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/hero/models/Companion.h"
#include "game/hero/rig/AnimatorControl.h"

namespace lumenar {
namespace {

const Register<DriverModelController, AirShipCtrl> kRegistered;

}  // namespace

void DriverModelController::Describe(Type<DriverModelController>& type) {
    type.Field("playerDriverBoneTrans", &DriverModelController::playerDriverBoneTrans)
        .Field("aniControl", &DriverModelController::aniControl)
        .Field("changeRunAniTime", &DriverModelController::changeRunAniTime)
        .Field("changeRunAniProb", &DriverModelController::changeRunAniProb)
        .Field("flyOffsetPos", &DriverModelController::flyOffsetPos);
}

void DriverModelController::init(Ref<CharacterControl> runner) {
    // Without a runner and without a hero the field stays null, and animator events are ignored
    // until init is called again.
    charactorCtrl = runner ? runner : Ref<CharacterControl>(PlayerControl::Instance());
}

void DriverModelController::OnCreated() {
    if (!aniControl) aniControl = node->GetOrAdd<AnimatorControl>();
    // Taken before any event can move the node, because each landing puts it back here.
    originalPos = node->LocalPosition();
}

void DriverModelController::OnStarted() {
    GameEventDispatcher::addListener(AnimatorEvent::Name, {this, &DriverModelController::onAnimatorEvent});
    GameEventDispatcher::addListener(CharacterAccEvent::Name, {this, &DriverModelController::onAccEvent});
}

// Takes off the same pairs of name and method that OnStarted added; a listener added there needs
// its counterpart here.
void DriverModelController::OnDestroyed() {
    GameEventDispatcher::removeListener(AnimatorEvent::Name, {this, &DriverModelController::onAnimatorEvent});
    GameEventDispatcher::removeListener(CharacterAccEvent::Name, {this, &DriverModelController::onAccEvent});
}

void DriverModelController::Step() { VaryRun(*aniControl, tempT, changeRunAniTime, changeRunAniProb); }

void DriverModelController::onAnimatorEvent(const EventSender& sender, const GameEvent& evt) {
    const auto* event = dynamic_cast<const AnimatorEvent*>(&evt);
    // The check for a null runner matters: a sender that is no character also turns into null and
    // would otherwise match.
    if (!event || !charactorCtrl || sender.To<Ref<CharacterControl>>().value_or(nullptr) != charactorCtrl) return;
    MirrorMove(*event, *aniControl, originalPos);
}

void DriverModelController::onAccEvent(const GameEvent& evt) {
    const auto* event = dynamic_cast<const CharacterAccEvent*>(&evt);
    if (event && event->isAcc && event->characterCtrl == charactorCtrl) aniControl->playAcc();
}

void AirShipCtrl::Describe(Type<AirShipCtrl>& type) {
    type.Field("firePoints", &AirShipCtrl::firePoints)
        .Field("weapons", &AirShipCtrl::weapons)
        .Field("aniSpeed", &AirShipCtrl::aniSpeed)
        .Method("OnStartAnimOver", &AirShipCtrl::OnStartAnimOver);
}

void AirShipCtrl::OnEnabled() { ShowFirePoints(false); }

void AirShipCtrl::OnStartAnimOver() {
    for (const Ref<Node>& weapon : weapons) {
        // Disables the renderer and leaves the weapon's node active, so whatever hangs below it is
        // not switched off.
        if (const auto renderer = weapon ? weapon->Get<engine::Renderer>() : nullptr) renderer->SetEnabled(false);
    }
    ShowFirePoints(true);
}

void AirShipCtrl::ShowFirePoints(bool isShown) {
    // Stops at the shorter list: with three weapons and five fire points, the last two fire points
    // keep the state they had.
    for (std::size_t i = 0; i < std::min(weapons.size(), firePoints.size()); ++i) {
        if (firePoints[i]) firePoints[i]->SetActive(isShown);
    }
}

}  // namespace lumenar
