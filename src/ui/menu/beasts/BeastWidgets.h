#pragma once
#include <optional>

#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace lumenar {

class SimpleTweenAni;
class UI_SpriteLabel;

/// A coin's way: thrown, bouncing, waiting on the floor, and then paid. Positions are in its parent's space.
class ThrowItem : public Component, public engine::HoverListener {
public:
    static void Describe(Type<ThrowItem>& type);

    float Power = 10;
    float Angle = 15;  ///< from the vertical
    float AngleOffset = 1;
    float Gravity = -10;
    float Damping = 0.6f;  ///< the share of its speed that a bounce costs
    int BounceCount = 3;
    float StayTime = 3;
    Vec3 FromPosL, FromPosR, FloorPos, TargetPos;
    std::vector<int> CoinNums;  ///< it is worth one of these
    Ref<SimpleTweenAni> TrCurve;
    Ref<Node> coinParticle;

    void ResetAni(bool toLeft, CallBack_Void callback);
    void OnClickItem();
    /// Pays at once, without the flight to the counter, unless it has paid already; then it goes.
    void Collect();
    void OnPointerEnter(const engine::PointerEvent&) override { OnClickItem(); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void FixedStep() override;
    void Fly();
    void Bounce();
    void Pay();
    int DrawCoins() const;

    Vec3 MoveSpeed, GritySpeed;
    float dTime = 0;          ///< since the launch or the last bounce
    bool changeFlag = false;  ///< it has bounced, and is not above the floor again yet
    int tempCount = 0;
    Quat tempAngle;
    bool bounceFlag = false, stayflag = false;
    float tempStayTime = 0;
    CallBack_Void aniEndCallback;
    std::optional<engine::Preferences::Together> unpaid;  ///< the hit that threw it is saved with its coins
};

/// The coin that a hit knocks out of the beast.
class BeastDropItem : public Component {
public:
    static void Describe(Type<BeastDropItem>& type);

    Ref<engine::Picture> rewardIcon;
    Ref<ThrowItem> throwItem;

    void Show();
};

/// The "+12" that rises from a collected coin.
class BeastCoinTips : public Component {
public:
    static void Describe(Type<BeastCoinTips>& type);

    Ref<engine::Label> NumLabel;
    Vec3 FromPos, movePos;
    float StayTime = 0;
    float moveTime = 0.5f;
    bool Available = true;

    void Show(int num);

private:
    void Disappear();
};

/// One wheel of a counter. It only rolls upwards, and the faster the further it has to go.
class RotateNumAniV2 : public Component {
public:
    static void Describe(Type<RotateNumAniV2>& type);

    Ref<UI_SpriteLabel> topSprite, midSprite, btoSprite;  ///< the last digit, this one and the next
    Vec3 topPos, midPos, btoPos;
    int targetNum = 0;
    int curNum = 0;
    float speed = 1;

    void MoveToNum(int target);
    void StartAni() {}

private:
    void Step() override;
    void Advance();
    void PlaceLabels();

    bool isPositionRight = false;  ///< the labels are known to sit on their slots
    float startTime = 0;           ///< the progress of the current step
};

}  // namespace lumenar
