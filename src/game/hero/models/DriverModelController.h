#pragma once
#include "core/Vocabulary.h"
#include "core/events/GameEventDispatcher.h"

namespace lumenar {

class AnimatorControl;
class CharacterControl;

/// On what the hero rides: it turns, jumps and lands in step with him.
class DriverModelController : public Component {
public:
    static void Describe(Type<DriverModelController>& type);

    Ref<Node> playerDriverBoneTrans;  ///< the seat
    Ref<CharacterControl> charactorCtrl;
    Ref<AnimatorControl> aniControl;
    float changeRunAniTime = 3;
    int changeRunAniProb = 80;
    Vec3 flyOffsetPos;

    /// None means the hero.
    void init(Ref<CharacterControl> runner);

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void Step() override;

    void onAnimatorEvent(const EventSender& sender, const GameEvent& evt);
    void onAccEvent(const GameEvent& evt);

    Vec3 originalPos;
    float tempT = 0;
};

/// Swaps the air ship's folded weapons for its fire points when its start animation ends.
class AirShipCtrl : public Component {
public:
    static void Describe(Type<AirShipCtrl>& type);

    std::vector<Ref<Node>> firePoints;
    std::vector<Ref<Node>> weapons;  ///< one for each fire point
    float aniSpeed = 2;

    void OnStartAnimOver();

private:
    void OnEnabled() override;
    void ShowFirePoints(bool isShown);
};

}  // namespace lumenar
