/*
 * Listens for six character events and turns them into state changes, boosts, throws, hits and
 * deaths on the runners' controllers. State changes, boosts, throws and strikes go to the
 * controller the event names; a death is matched by its sender, and a hurt is taken by the hero's
 * receiver alone. Listeners are added on creation and removed on destruction through one shared
 * list.
 */
#include "game/hero/events/CharacterEventReceiver.h"

#include "core/blackboard/GameDataManager.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/Healthy.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/AnimatorEvent.h"
#include "game/hero/movement/Running.h"
#include "game/hero/movement/SplineRun.h"
#include "game/obstacles/skills/SkillControl.h"
#include "game/run/flow/Master.h"
#include "game/run/streaming/GroundManager.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {

namespace {

const Register<CharacterEventReceiver> kRegistered;

constexpr float kObstacleDamage = 3;
constexpr float kSafeAfterShield = 2;

// The state must not be null, since its type name is logged.
void SelectState(CharacterControl& runner, Ref<CharacterState> state, GameMode mode) {
    runner.SetCharacterState(state);
    engine::Log::Info("playerControl.characterState:" + state->GetType().name);
    Master::SetGameMode(mode);
}

void EnterSpline(CharacterControl& runner, Ref<Spline> spline) {
    // Done on every request, even for a runner already on a spline, so that he takes up the new
    // curve.
    runner.splineRun->Reset(spline);
    if (runner.characterState != runner.splineRun) {
        // Only a runner coming from another state takes over the running speed; one already on a
        // spline keeps his own.
        runner.splineRun->speed = runner.running->speed;
        runner.characterState->skipLateUpdateOnce = true;
    }
    SelectState(runner, runner.splineRun, GameMode::SplineRun);
}

void ReturnToRunning(CharacterControl& runner) {
    runner.running->Reset();
    // Set after Reset, so that whatever Reset does to the speed does not last.
    runner.running->speed = runner.currentSpeed;
    // Here the flag goes to the state being entered, while EnterSpline sets it on the one being
    // left.
    runner.running->skipLateUpdateOnce = true;
    SelectState(runner, runner.running, GameMode::NormalRun);
}

}  // namespace

void CharacterEventReceiver::OnCreated() {
    characterCtrl = Get<CharacterControl>();
    ForEachHandler(GameEventDispatcher::addListener);
}

void CharacterEventReceiver::OnDestroyed() { ForEachHandler(GameEventDispatcher::removeListener); }

// Takes addListener or removeListener as the action. Adding a handler here covers both, so none
// stays registered for a destroyed receiver.
void CharacterEventReceiver::ForEachHandler(void (*action)(std::string_view, const OnGameEvent&)) {
    action(CharacterStateChangeEvent::Name, {this, &CharacterEventReceiver::OnCharacterStateChange});
    action(CharacterAccEvent::Name, {this, &CharacterEventReceiver::OnCharacterAcc});
    action(CharacterBounceEvent::Name, {this, &CharacterEventReceiver::OnCharacterBounce});
    action(CharacterDieEvent::Name, {this, &CharacterEventReceiver::OnCharacterDie});
    action(CharacterGetHurtEvent::Name, {this, &CharacterEventReceiver::OnCharacterHurt});
    action(CharacterHitEvent::Name, {this, &CharacterEventReceiver::OnCharacterHitEnemy});
}

void CharacterEventReceiver::OnCharacterStateChange(const EventSender& sender, const CharacterStateChangeEvent& event) {
    CharacterControl& runner = *event.playerControl;
    if (event.characterStateType == CharacterStateType::SplineRun) {
        // A spline request has to come from a GroundManager, because the event itself carries no
        // spline.
        EnterSpline(runner, sender.To<Ref<GroundManager>>().value()->spline);
    } else if (event.characterStateType == CharacterStateType::Running && runner.characterState != runner.running) {
        ReturnToRunning(runner);
    }
    // Set even if neither branch ran, as when a runner already running is asked to run.
    runner.changeCharacterState = true;
}

void CharacterEventReceiver::OnCharacterAcc(const CharacterAccEvent& event) {
    // Leaving a pad does nothing here, and no boost starts once the level is complete.
    if (!event.isAcc || Master::GameState() == GameState::LevelComplete) return;
    event.characterCtrl->characterState->StartAcc(event.accTime, event.recorder, event.speedUp);
}

void CharacterEventReceiver::OnCharacterBounce(const CharacterBounceEvent& event) {
    event.playerControl->characterState->BounceToPosition(event.startPos, event.target, event.speedX, event.gravity, event.recorder);
    if (CameraFollow::Instance) CameraFollow::Instance->StartHighJumpEffect();
}

void CharacterEventReceiver::OnCharacterHitEnemy(const CharacterHitEvent& event) {
    GameEventDispatcher::dispatcherEvent(event.characterCtrl, AnimatorEvent(AnimatorEventType::HitEnemy));
}

void CharacterEventReceiver::OnCharacterDie(const EventSender& sender, const CharacterDieEvent&) {
    // A sender that is no controller becomes null; the first test keeps it from matching a
    // receiver that has no controller either.
    if (characterCtrl && sender.To<Ref<CharacterControl>>().value_or(nullptr) == characterCtrl) Die();
}

void CharacterEventReceiver::Die() {
    characterCtrl->OnDead();
    MusicManager::PlayDie(GameDataManager::getCurrentRoleId());
}

void CharacterEventReceiver::OnCharacterHurt(const CharacterGetHurtEvent& event) {
    // Every runner has a receiver and the hit is always the hero's: only his own takes it, or it would count once a runner.
    if (lockHurt || characterCtrl != PlayerControl::Instance()) return;
    // Held for the whole reaction, so a hurt event that arrives during TakeHit is dropped.
    lockHurt = true;
    engine::Guarded("hurting the hero", [&] { TakeHit(event); });
    lockHurt = false;
}

void CharacterEventReceiver::TakeHit(const CharacterGetHurtEvent& event) {
    Character& hero = *characterCtrl->character;
    if (hero.isInvicinble) return;
    if (hero.isShield) {
        // The shield takes the whole hit: event.damage is not applied, and the hero gets a spell
        // of invincibility instead.
        hero.skillCtrl->DestroyShield();
        hero.healthy->SetInvincible(kSafeAfterShield);
        return;
    }
    // If the health component refuses the hit, neither the shake nor the reaction follows.
    if (!hero.healthy->OnHurt(event.damage, 0, nullptr)) return;
    if (event.shakeCamera && CameraFollow::Instance) CameraFollow::Instance->ShakeCamera();
    // Health of 1 survives with a hurt reaction, 0 dies.
    hero.healthy->HealthyValue() < 1 ? Die() : characterCtrl->OnHurt();
}

void CharacterEventReceiver::OnCharacterGetObstacle() {
    const Ref<Character> runner = characterCtrl->character;
    if (!Master::IsGameRun() || !runner || runner->isInvicinble || !runner->healthy) return;
    if (runner->isShield) {
        // Unlike TakeHit, this path does not call DestroyShield.
        runner->healthy->SetInvincible(Character::InvicinbleTime);
    } else {
        // Goes to this runner's own health, with no test for the hero, so it serves the other
        // runners too.
        runner->healthy->OnHurt(kObstacleDamage, Character::InvicinbleTime, characterCtrl);
    }
}

}  // namespace lumenar
