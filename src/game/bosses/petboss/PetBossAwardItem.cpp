/*
 * Spreads a group of coins outward from its centre, then draws them to a target, and pays
 * coinCount once when the time is up, whether or not a coin arrived. One Timer drives the phases:
 * with the defaults, spreading lasts until 0.8 seconds and following until 2.
 */
#include "game/bosses/petboss/PetBossAwardItem.h"

#include "core/blackboard/GameDataManager.h"

namespace lumenar {
namespace {

const Register<PetBossAwardItem> kRegistered;

}  // namespace

void PetBossAwardItem::Describe(Type<PetBossAwardItem>& type) {
    type.Field("lifeTime", &PetBossAwardItem::lifeTime)
        .Field("growTime", &PetBossAwardItem::growTime)
        .Field("growSpeed", &PetBossAwardItem::growSpeed)
        .Field("accSpeed", &PetBossAwardItem::accSpeed)
        .Field("followSpeed", &PetBossAwardItem::followSpeed)
        .Field("followAccSpeed", &PetBossAwardItem::followAccSpeed)
        .Field("coinCount", &PetBossAwardItem::coinCount)
        .Field("downOffset", &PetBossAwardItem::downOffset)
        .Field("rewardItems", &PetBossAwardItem::rewardItems);
}

void PetBossAwardItem::Init(Ref<Node> newTarget) {
    target = newTarget;
    Timer = 0;
}

void PetBossAwardItem::Step() {
    Timer += Time::Delta();
    if (Timer > lifeTime) {
        GameDataManager::addVal(G_DataType::Coin_Collection, coinCount);
        node->Destroy();
        return;
    }
    for (const Ref<Node>& item : rewardItems) Timer < growTime ? Spread(*item) : Follow(*item);
}

void PetBossAwardItem::Spread(Node& item) {
    const Vec3 place = item.LocalPosition();
    // The step grows with the distance from the centre, so a coin at 0, 0 stays put.
    item.SetLocalPosition(place + Vec3{place.x, place.y, 0} * (Time::Delta() * growSpeed));
    // With five coins and accSpeed at -1 the speed falls by 5 a second; below zero the coins draw
    // in again.
    growSpeed += accSpeed * Time::Delta();
}

void PetBossAwardItem::Follow(Node& item) {
    if (!target) return;
    item.SetPosition(Lerp(item.Position(), target->Position() + Vec3::Up() * downOffset, Time::Delta() * followSpeed));
    followSpeed += followAccSpeed * Time::Delta();
}

}  // namespace lumenar
