/*
 * Animates the coins of the beast game: the thrown coin, the drop that carries it, the tip with
 * its amount and the rolling digits of a counter. ResetAni starts a coin, FixedStep takes it
 * through flight and waiting to Pay, and Collect is the short way out of both states. From the
 * throw until the coins are added, an enabled coin holds unpaid, which ties its save to the hit's.
 * Tips and wheels run on their own, the former by tweens and the latter in Step.
 */
#include "ui/menu/beasts/BeastWidgets.h"

#include "ui/framework/effects/CharacterLabels.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "core/items/ItemManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "systems/beasts/KillBeastManager.h"
#include "ui/framework/effects/UI_TransformExtension.h"

namespace lumenar {
namespace {

using engine::Tweens;

const Register<ThrowItem, BeastDropItem, BeastCoinTips, RotateNumAniV2> kRegistered;

constexpr float kRightmostTip = 300;
constexpr float kPayTime = 0.5f;

// The remainder wraps the wheel at both ends: for 0, the digit before is asked as 0 + 9 = 9, and
// for 9 the digit after is 10, shown as 0.
std::string Digit(int number) { return engine::ToText(number % 10); }

}  // namespace

void ThrowItem::Describe(Type<ThrowItem>& type) {
    type.Field("Power", &ThrowItem::Power)
        .Field("Angle", &ThrowItem::Angle)
        .Field("AngleOffset", &ThrowItem::AngleOffset)
        .Field("Gravity", &ThrowItem::Gravity)
        .Field("Damping", &ThrowItem::Damping)
        .Field("BounceCount", &ThrowItem::BounceCount)
        .Field("StayTime", &ThrowItem::StayTime)
        .Field("FromPosL", &ThrowItem::FromPosL)
        .Field("FromPosR", &ThrowItem::FromPosR)
        .Field("FloorPos", &ThrowItem::FloorPos)
        .Field("TargetPos", &ThrowItem::TargetPos)
        .Field("CoinNums", &ThrowItem::CoinNums)
        .Field("TrCurve", &ThrowItem::TrCurve)
        .Field("coinParticle", &ThrowItem::coinParticle)
        .Method("OnClickItem", &ThrowItem::OnClickItem);
}

void ThrowItem::ResetAni(bool toLeft, CallBack_Void callback) {
    unpaid.emplace();
    bounceFlag = true;
    stayflag = false;
    aniEndCallback = std::move(callback);
    tempStayTime = StayTime;
    tempCount = BounceCount;
    TrCurve->SetEnabled(false);
    node->SetLocalRotation({});
    node->SetLocalPosition(toLeft ? FromPosL : FromPosR);
    // With Angle 15 and AngleOffset 1 the lean is between 14 and 16 degrees, mirrored for the
    // other side. tempAngle is kept because each bounce leaves along the same lean.
    const float lean = Angle + Random::Float(-AngleOffset, AngleOffset);
    tempAngle = Quat::Euler(Vec3{0, 0, toLeft ? lean : -lean});
    MoveSpeed = tempAngle * Vec3::Up() * Power;
    dTime = 0;
}

// A coin that stops on a closed page would hold every later write back, even the one on leaving the game: while it
// is hidden the hit may be saved without it, and it takes the save back in hand when it moves on.
void ThrowItem::OnEnabled() {
    if (bounceFlag || stayflag) unpaid.emplace();
}

void ThrowItem::OnDisabled() { unpaid.reset(); }

void ThrowItem::OnClickItem() {
    // Only ends the wait; the next FixedStep does the paying. A click during the flight has no
    // effect.
    if (stayflag) tempStayTime = 0;
}

void ThrowItem::FixedStep() {
    if (bounceFlag) Fly();
    // Read after Fly, which may have just set it, so the wait starts in the same step in which the
    // flight ends.
    if (!stayflag) return;
    tempStayTime -= Time::Delta();
    if (tempStayTime <= 0) Pay();
}

void ThrowItem::Fly() {
    // With BounceCount 3 the third touch of the floor brings the count to 0, so the coin rests
    // there instead of rising again.
    if (tempCount < 1) {
        bounceFlag = false;
        stayflag = true;
        return;
    }
    // Bounce leaves the coin exactly on the floor. Without changeFlag the next step would bounce
    // it again before it moved, and the count would run out on the spot.
    if (node->LocalPosition().y <= FloorPos.y && !changeFlag) return Bounce();
    dTime += Time::Delta();
    // The fall is worked out from the time since the last bounce and added to a constant
    // MoveSpeed: with Gravity -10, half a second gives -5.
    GritySpeed.y = Gravity * dTime;
    node->SetLocalPosition(node->LocalPosition() + (MoveSpeed + GritySpeed) * Time::Delta());
    if (node->LocalPosition().y > FloorPos.y) changeFlag = false;
}

void ThrowItem::Bounce() {
    // A bounce from below the floor might never rise above it, and the coin would fall for ever.
    UI_TransformExtension::setLocalY(node, FloorPos.y);
    // Only the speed gained by falling is turned round: at -20 with Damping 0.6 the coin leaves
    // with 20 * 0.4 = 8. Restarting dTime then lets gravity build up from zero.
    MoveSpeed = tempAngle * Vec3{0, -GritySpeed.y * (1 - Damping), 0};
    dTime = 0;
    changeFlag = true;
    // For the same reason a bounce too weak to outrun one step of gravity is the last: it would sink at once.
    tempCount = MoveSpeed.y <= std::max(1.f, -Gravity * Time::Delta()) ? -1 : tempCount - 1;
}

// CoinNums must hold at least one amount, as at() throws for an index outside the list.
int ThrowItem::DrawCoins() const { return CoinNums.at(Random::Int(0, static_cast<int>(CoinNums.size()))); }

void ThrowItem::Collect() {
    if (!bounceFlag && !stayflag) return;
    // Clearing both flags first keeps a second call, or FixedStep, from paying the same coin
    // again.
    bounceFlag = stayflag = false;
    ItemManager::instance->AddItem(ItemID::Coin, DrawCoins());
    // Released only after AddItem, so the hit and its coins reach the save together. Pay keeps the
    // same order.
    unpaid.reset();
    // The member is emptied before the call, because the callback may destroy this coin, as
    // BeastDropItem's does.
    if (const CallBack_Void done = std::exchange(aniEndCallback, {})) done();
}

void ThrowItem::Pay() {
    stayflag = false;
    // Drawn once and kept, so the tip shows the amount that is really added.
    const int coins = DrawCoins();
    const Vec3 place = node->LocalPosition();
    // A coin at x = 340 gets its tip at 300; one further left keeps its own x.
    KillBeastManager::instance->ShowCoinNumTips(coins, place.WithX(std::min(place.x, kRightmostTip)));
    ItemManager::instance->AddItem(ItemID::Coin, coins);
    unpaid.reset();
    Tweens::MoveLocal(node, TargetPos, kPayTime).OnComplete(aniEndCallback);
    TrCurve->PlayForward();
    coinParticle->SetActive(true);
}

void BeastDropItem::Describe(Type<BeastDropItem>& type) {
    type.Field("rewardIcon", &BeastDropItem::rewardIcon)
        .Field("throwItem", &BeastDropItem::throwItem);
}

void BeastDropItem::Show() {
    // Either side is equally likely. The callback destroys the whole drop, whether the coin
    // reached the counter or was collected early.
    throwItem->ResetAni(Random::Int(0, 100) < 50, [drop = node] { drop->Destroy(); });
}

void BeastCoinTips::Describe(Type<BeastCoinTips>& type) {
    type.Field("NumLabel", &BeastCoinTips::NumLabel)
        .Field("movePos", &BeastCoinTips::movePos)
        .Field("StayTime", &BeastCoinTips::StayTime)
        .Field("moveTime", &BeastCoinTips::moveTime);
}

void BeastCoinTips::Show(int num) {
    // Stays false until the second move ends, so a tip in use can be told from a free one. With
    // moveTime 0.5 and StayTime 0 that takes about a second.
    Available = false;
    NumLabel->text = fmt::format("+{}", num);
    NumLabel->SetAlpha(0);
    node->SetLocalPosition(FromPos);
    Tweens::Alpha(NumLabel->node, 1, moveTime);
    Tweens::MoveLocal(node, FromPos + movePos, moveTime).OnComplete([this] { Disappear(); });
}

void BeastCoinTips::Disappear() {
    Tweens::Alpha(NumLabel->node, 0, moveTime).SetDelay(StayTime);
    // The tip leaves in the direction it came, ending at twice movePos from its start.
    Tweens::MoveLocal(node, FromPos + movePos * 2, moveTime).SetDelay(StayTime).OnComplete([this] { Available = true; });
}

void RotateNumAniV2::Describe(Type<RotateNumAniV2>& type) {
    type.Field("topSprite", &RotateNumAniV2::topSprite)
        .Field("midSprite", &RotateNumAniV2::midSprite)
        .Field("btoSprite", &RotateNumAniV2::btoSprite)
        .Field("topPos", &RotateNumAniV2::topPos)
        .Field("midPos", &RotateNumAniV2::midPos)
        .Field("btoPos", &RotateNumAniV2::btoPos)
        .Field("speed", &RotateNumAniV2::speed);
}

// Shows the digits around curNum, not the target; Step does the rolling. The target must be 0 to
// 9, because curNum wraps at 10 and the wheel would never stop at another number.
void RotateNumAniV2::MoveToNum(int target) {
    targetNum = target;
    topSprite->ShowContent(Digit(curNum + 9));
    midSprite->ShowContent(Digit(curNum));
    btoSprite->ShowContent(Digit(curNum + 1));
}

void RotateNumAniV2::Step() {
    if (targetNum == curNum) {
        // At rest the labels are put back on their slots once, whatever a roll left them at.
        if (!std::exchange(isPositionRight, true)) PlaceLabels();
        return;
    }
    isPositionRight = false;
    // The distance is taken anew in each step, so the wheel slows down as it arrives. At speed 1,
    // going from 2 to 5 takes about a third of a second, then half, then a whole one.
    startTime += Time::Delta() * static_cast<float>(std::abs(targetNum - curNum)) * speed;
    const float step = std::clamp(startTime, 0.f, 1.f);
    midSprite->node->SetLocalPosition(Lerp(midPos, topPos, step));
    btoSprite->node->SetLocalPosition(Lerp(btoPos, midPos, step));
    if (step >= 1) Advance();
}

void RotateNumAniV2::Advance() {
    curNum = (curNum + 1) % 10;
    startTime = 0;
    // The labels trade roles, not places: the middle one has reached the top slot and the bottom
    // one the middle. The old top label becomes the bottom one and is the only one that needs a
    // new digit.
    std::swap(topSprite, midSprite);
    std::swap(midSprite, btoSprite);
    btoSprite->ShowContent(Digit(curNum + 1));
}

void RotateNumAniV2::PlaceLabels() {
    topSprite->node->SetLocalPosition(topPos);
    midSprite->node->SetLocalPosition(midPos);
    btoSprite->node->SetLocalPosition(btoPos);
}

}  // namespace lumenar
