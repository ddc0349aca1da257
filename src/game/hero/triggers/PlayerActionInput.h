#pragma once
#include "game/hero/triggers/HeroTriggers.h"

namespace lumenar {

class PlayerControl;

enum class PlayerAction {
    SwipeRight,
    ShowFog,
    ForbidSkill,
    CanUseSkill,
    TestPet,
    ChangeMoveDirect,
    StopAndDefense,
    ChangeHorizen,
    PlaceObject,
    RollTillStop,
    StopRoll,
    DecreaseNPCDistance,
    ChangeSkyboxMat,
};

/// A trigger volume that does one scripted thing to the hero.
class PlayerActionInput : public OneShotHeroTrigger {
public:
    static void Describe(Type<PlayerActionInput>& type);

    PlayerAction action = PlayerAction::SwipeRight;
    Ref<Node> obj;       ///< the tower to defend, or the template to place
    Ref<Node> objTrans;  ///< where to place it
    int iParam = 0;      ///< the vehicle of a defence

private:
    void Fire() override;
    void StopAndDefend(PlayerControl& hero);
    void PlaceObject();
};

}  // namespace lumenar
