/*
 * Sorts what a runner touches on the road into obstacles, props, bombs and monsters, and passes
 * its steering to the current movement state. Contacts arrive in HandleContact, which looks at
 * tags first and the layer last. Swipes, speed and direction are answered through characterState,
 * which Init points at the running state and a state change event can switch to the spline. Init
 * has to run first, because the contact code reads the components it looks up. Damage leaves here
 * as an event and is not subtracted on the spot.
 */
#include "game/hero/control/CharacterControl.h"

#include "engine/physics/Collider.h"
#include "game/bosses/drask/BossDraskStoneCtrl.h"
#include "game/hero/events/CharacterEventReceiver.h"
#include "game/hero/movement/Running.h"
#include "game/hero/movement/SplineRun.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/obstacles/pickups/PropSpawn.h"
#include "game/monsters/bullets/Bullet.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/monsters/control/MonsterEvents.h"
#include "ui/menu/unlocks/AchievementManager.h"

namespace lumenar {

namespace {

const Register<CharacterControl> kRegistered;

constexpr float kBombDamage = 1;

}  // namespace

void CharacterControl::Describe(Type<CharacterControl>& type) {
    type.Field("startSpeed", &CharacterControl::startSpeed)
        .Field("currentSpeed", &CharacterControl::currentSpeed)
        .Field("verticalSpeed", &CharacterControl::verticalSpeed)
        .Field("gravity", &CharacterControl::gravity)
        .Field("roadWidth", &CharacterControl::roadWidth)
        .Field("changeCurGround", &CharacterControl::changeCurGround)
        .Field("NeedSplineRunRot", &CharacterControl::NeedSplineRunRot)
        .Field("isDirKey", &CharacterControl::isDirKey);
}

void CharacterControl::Init() {
    trans = node;
    eventReveiver = Get<CharacterEventReceiver>();
    character = Get<Character>();
    running = Get<Running>();
    if (running) running->Init();
    splineRun = Get<SplineRun>();
    if (splineRun) splineRun->Init();
    obstacleCompDic.clear();
    characterState = running;
}

// Other state types in the event leave the current state as it is.
void CharacterControl::SetCharacterState(const CharacterStateChangeEvent& change) {
    if (change.characterStateType == CharacterStateType::SplineRun) characterState = splineRun;
    if (change.characterStateType == CharacterStateType::Running) characterState = running;
}

// While changeCharacterState is set, the last computed direction is returned once more and the
// flag is cleared. The call after that asks the current state again, so a switch costs one step on
// the old heading.
Vec3 CharacterControl::GetMoveDirect() {
    if (!std::exchange(changeCharacterState, false)) characterStateMoveDirect = characterState->GetMoveDirect();
    return characterStateMoveDirect;
}

float CharacterControl::GetCurrentSpeed() const { return characterState->speed * CharacterState::speedMultiplier; }

void CharacterControl::HandleSwipe(SwipeDir dir) {
    if (characterState && isDirKey) characterState->HandleSwipe(dir);
}

void CharacterControl::SetBuffProp() {
    curBuffTime = 0;
    isBuffProp = true;
}

void CharacterControl::HandleContact(Ref<engine::Collider> other) {
    const Ref<Node> touched = other->node;
    // The first match wins: a node tagged as a bomb is treated as one even if it lies on the
    // monster layer.
    if (touched->HasTag("Obstacle") || touched->HasTag("Obstacle_Interective")) {
        if (const auto obstacle = GetObstacleComponentUpwards(touched)) TouchObstacle(obstacle);
    } else if (touched->HasTag("Prop")) {
        if (const auto prop = touched->Get<PropSpawn>()) prop->GetProp(this);
    } else if (touched->HasTag("Bomb")) {
        HurtIfHero(kBombDamage);
    } else if (touched->Layer() == Layers::Index("Monster")) {
        TouchMonster(touched);
    }
}

Ref<ObstacleComponent> CharacterControl::GetObstacleComponentUpwards(Ref<Node> object) {
    const auto known = obstacleCompDic.find(object);
    if (known != obstacleCompDic.end()) return known->second;

    // The component may sit on a parent of the touched node, so the search goes upwards. Only
    // finds are stored; a node without an obstacle is searched again at its next contact.
    const auto obstacle = object->GetInParents<ObstacleComponent>();
    if (obstacle) obstacleCompDic.emplace(object, obstacle);
    return obstacle;
}

void CharacterControl::TouchObstacle(Ref<ObstacleComponent> obstacle) {
    // A riding runner knocks the obstacle away and returns before GetObstacle, whatever the
    // trigger type.
    if (character->isRide && !obstacle->CheckHitFly() && obstacle->CanBeHitFly()) {
        obstacle->OnHitFly();
        return;
    }
    if (obstacle->triggerType == TriggerType::下滑) AchievementManager::AddRollCount(1);
    if (Evades(*obstacle)) return;

    obstacle->GetObstacle(this);
    // A monster obstacle touched again in the same use is still one kill.
    if (obstacle && obstacle->staticsticsType == StatisticsType::怪物 && !std::exchange(obstacle->isKillCounted, true)) {
        GameEventDispatcher::dispatcherEvent(this, MonsterDieEvent(obstacle));
    }
}

// A jump avoids 上跳, a roll or a looping roll avoids 下滑, and 普通 cannot be avoided. Other trigger
// types count as evaded, so TouchObstacle stops before GetObstacle for them.
bool CharacterControl::Evades(const ObstacleComponent& obstacle) const {
    switch (obstacle.triggerType) {
        case TriggerType::普通: return false;
        case TriggerType::上跳: return character->isJump;
        case TriggerType::下滑: return character->isRoll || character->isRollLoop;
        default: return true;
    }
}

void CharacterControl::TouchMonster(Ref<Node> body) {
    // A shot is on that layer only to be shot down: whether it hurts is up to its aim and to the shield.
    if (body->GetInParents<Bullet>()) return;
    // A thrown stone does its own damage when it arrives.
    if (body->GetInParents<BossDraskStoneCtrl>()) return;
    const auto monster = body->GetInParents<MonsterControl>();
    if (!monster) {
        HurtIfHero(kBombDamage);
    } else if (!monster->isBoss) {
        // The hurt reaches only the hero, but OnSkillKilled is called whichever runner made the
        // contact. A boss gets neither.
        HurtIfHero(static_cast<float>(monster->attackforce));
        monster->OnSkillKilled();
    }
}

// The hurt record always lands on the hero, so a bomb or monster that another runner touches must not send one.
void CharacterControl::HurtIfHero(float damage) {
    if (IsPlayer()) GameEventDispatcher::dispatcherEvent(this, CharacterGetHurtEvent(damage, true));
}

}  // namespace lumenar
