/*
 * Carries out the one scripted action chosen for a trigger. The base class has already checked for
 * the hero and used up the single shot, so Fire goes straight to a switch that passes the work to
 * the hero's parts, the skill manager, the ground, the camera or the interface. The longest path,
 * StopAndDefend, fills in the attack controller and then lets an animation lead into the battle.
 */
#include "game/hero/triggers/PlayerActionInput.h"

#include "core/blackboard/GameDataManager.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/control/PlayerInput.h"
#include "game/hero/events/AnimatorEvent.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/hero/rig/AnimatorControl.h"
#include "game/obstacles/skills/SkillControl.h"
#include "game/obstacles/skills/SkillManager.h"
#include "game/run/streaming/GroundManager.h"
#include "ui/bridge/NXUIInterface.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/bosses/defense/DefenseTowerCtrl.h"
#include "game/monsters/waves/MonsterGeneratorManager.h"

namespace lumenar {

namespace {

const Register<PlayerActionInput> kRegistered;

constexpr float kFollowerStep = 5;

void AllowSkills(bool allow) {
    if (const auto skills = SkillManager::Instance()) skills->canUseSkill = allow;
}

void SetRollLoop(PlayerControl& hero, bool isRolling) {
    // Vertical moves stay locked until SetRollLoop runs again with false, so a RollTillStop
    // trigger needs a StopRoll trigger further on.
    hero.playerInput->SetVerticleMove(!isRolling);
    if (!isRolling) hero.playerAnimCtrl->Reset();
    GameEventDispatcher::dispatcherEvent(&hero, AnimatorEvent(AnimatorEventType::RollLoop, isRolling));
}

void OfferPetTrial(const Character& hero) {
    // A Pet_ID above 0 counts as having a pet; with 0 the trial is offered, unless the hero is
    // grown up.
    if (hero.isGrowUp || GameDataManager::getVali(G_DataType::Pet_ID) > 0) return;
    if (NXUIInterface::instance) NXUIInterface::instance->ShowTestPetPanl();
}

}  // namespace

void PlayerActionInput::Describe(Type<PlayerActionInput>& type) {
    type.Field("action", &PlayerActionInput::action)
        .Field("obj", &PlayerActionInput::obj)
        .Field("objTrans", &PlayerActionInput::objTrans)
        .Field("iParam", &PlayerActionInput::iParam);
}

void PlayerActionInput::Fire() {
    PlayerControl& hero = *PlayerControl::Instance();
    switch (action) {
        case PlayerAction::SwipeRight: hero.characterState->HandleSwipe(SwipeDir::Right); break;
        case PlayerAction::ShowFog: CameraFollow::Instance->ShowFog(0); break;
        case PlayerAction::ForbidSkill:
            // A flight or growth already under way is ended explicitly, as AllowSkills does no
            // more than set a flag.
            hero.character->skillCtrl->EndFly();
            hero.character->skillCtrl->EndGrowUp();
            AllowSkills(false);
            break;
        case PlayerAction::CanUseSkill: AllowSkills(true); break;
        case PlayerAction::TestPet: OfferPetTrial(*hero.character); break;
        case PlayerAction::ChangeMoveDirect:
            GroundManager::Instance()->ReverseMoveDirection(true);
            hero.character->isRunBack = true;
            break;
        case PlayerAction::StopAndDefense: StopAndDefend(hero); break;
        case PlayerAction::ChangeHorizen: hero.playerInput->ReserveHorizon(); break;
        case PlayerAction::PlaceObject: PlaceObject(); break;
        case PlayerAction::RollTillStop: SetRollLoop(hero, true); break;
        case PlayerAction::StopRoll: SetRollLoop(hero, false); break;
        case PlayerAction::DecreaseNPCDistance:
            GameEventDispatcher::dispatcherEvent(&hero, DecreaseNPCDistanceEvent(kFollowerStep));
            break;
        case PlayerAction::ChangeSkyboxMat: break;
    }
}

/// An event of the crouching clip starts the battle itself.
void PlayerActionInput::StopAndDefend(PlayerControl& hero) {
    hero.EnableInput = false;
    hero.character->trackId = 0;
    // With iParam 2 the air ship is "Players/Driver/Driver_2"; the default 0 replaces the
    // controller's own default of 1.
    hero.attackCtrl->driverId = iParam;
    // Without obj the controller keeps the tower it had, whereas its generator is replaced in
    // either case by the one on this node.
    if (obj) hero.attackCtrl->defenseTowerCtrl = obj->Get<DefenseTowerCtrl>();
    hero.attackCtrl->monsterGenManager = Get<MonsterGeneratorManager>();
    // Comes after the vehicle, tower and generator are set, because the battle that the clip's
    // event starts depends on them.
    hero.playerAnimCtrl->PlayHunkerAnim();
    AllowSkills(false);
    if (NXUIInterface::instance) NXUIInterface::instance->HideSkillBtn();
}

void PlayerActionInput::PlaceObject() {
    // With obj or objTrans missing nothing is placed. The copy is given the template's name, so a
    // search by that name finds it.
    if (obj && objTrans) Instantiate(obj, objTrans->Position(), objTrans->Rotation())->SetName(obj->Name());
}

}  // namespace lumenar
