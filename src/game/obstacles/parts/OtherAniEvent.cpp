/*
 * Starts an animation clip on an object when an event with its id arrives. A receiver subscribes
 * when it is enabled and unsubscribes when it is disabled, and the handler filters by id, clip and
 * distance.
 */
#include "game/obstacles/parts/OtherAniEvent.h"

#include "engine/animation/ClipPlayer.h"

namespace lumenar {
namespace {

const Register<OtherAniEventReceiver> kRegistered;

}  // namespace

void OtherAniEventReceiver::Describe(Type<OtherAniEventReceiver>& type) {
    type.Field("AniObjID", &OtherAniEventReceiver::AniObjID)
        .Field("ani", &OtherAniEventReceiver::ani)
        .Field("receiverDistance", &OtherAniEventReceiver::receiverDistance);
}

void OtherAniEventReceiver::OnEnabled() {
    GameEventDispatcher::addListener(OtherAniEvent::Name, {this, &OtherAniEventReceiver::OnGetAniEvt});
}

void OtherAniEventReceiver::OnDisabled() {
    GameEventDispatcher::removeListener(OtherAniEvent::Name, {this, &OtherAniEventReceiver::OnGetAniEvt});
}

void OtherAniEventReceiver::OnGetAniEvt(const EventSender& sender, const OtherAniEvent& evt) {
    const Ref<Node> source = sender.To<Ref<Node>>().value_or(nullptr);
    // A sender that is no node becomes null and stops here, before its position is read.
    if (evt.id != AniObjID || !source || !ani || !ani->State(evt.name)) return;
    // The smaller radius decides: with 50 here and 20 in the event, a sender 30 away starts
    // nothing.
    if (Distance(source->Position(), node->Position()) < std::min(receiverDistance, evt.limitDis)) ani->Play(evt.name);
}

}  // namespace lumenar
