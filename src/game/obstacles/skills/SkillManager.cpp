/*
 * Runs the hero's and the pet's skills around their animations, and passes props on to
 * `SkillControl`. A hero skill stops the run, hides the shadow and makes him invincible, then
 * hands a callback to the animation; that callback has to undo each of these, or they would
 * outlast the skill. The skills differ in how they clear the road: some strike everything near the
 * hero at once, some send a projectile through `SkillControl` at the end, and the weapon skill
 * does both. Pet skills travel as an event that `SkillControl` listens for.
 */
#include "game/obstacles/skills/SkillManager.h"

#include "core/blackboard/GameDataManager.h"
#include "core/config/FileUtil.h"
#include "core/log/VelkoLog.h"
#include "engine/clocks/Clock.h"
#include "engine/physics/Physics.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/models/PetModelController.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/hero/skills/PlayerSkillCGCtrl.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/monsters/control/MonsterManager.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/obstacles/skills/SkillControl.h"
#include "game/obstacles/skills/SkillHits.h"
#include "game/run/flow/Master.h"
#include "ui/bridge/UIInterface.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {

namespace {

const Register<SkillManager> kRegistered;

constexpr float kClearRadius = 10;
/// What the ride's button counts down, although the ride itself is shorter.
constexpr float kShownRideTime = 30;

PlayerControl& Hero() { return *PlayerControl::Instance(); }
PlayerModelController& HeroModel() { return *Hero().playerModelCtrl; }

/// Zero, or none, outside the list.
template <class T>
T EntryOf(const std::vector<T>& list, int index) {
    // With two entries, index 1 is the last valid one; -1 or 2 gives a delay of 0 or an empty
    // reference. `CreateSkillCG` relies on this to notice a hero without a cut-scene.
    return index >= 0 && index < std::ssize(list) ? list[index] : T{};
}

void SetRootClockPaused(bool isPaused) { engine::Clock::Named("Root").paused = isPaused; }

void SetHeroInvincible(bool isInvincible) { Hero().character->isInvicinble = isInvincible; }

void BreakBossWeakPoints() {
    if (!MonsterManager::Instance()) return;
    // A copy, so the loop stays valid if breaking a weak point changes the manager's own list.
    const std::vector<Ref<MonsterControl>> monsters = MonsterManager::Instance()->monsters;
    for (const Ref<MonsterControl>& monster : monsters) {
        if (monster && monster->isBoss && monster->isShowWeakPoint) monster->DestroyAllWeakPoint();
    }
}

}  // namespace

void SkillManager::Describe(Type<SkillManager>& type) {
    type.Field("skillCGPrefabs", &SkillManager::skillCGPrefabs)
        .Field("roleSkillVoiceDelayTime", &SkillManager::roleSkillVoiceDelayTime)
        .Field("roleWeaponSkillVoiceDelayTime", &SkillManager::roleWeaponSkillVoiceDelayTime)
        .Field("petSkillVoiceDelayTime", &SkillManager::petSkillVoiceDelayTime)
        .Field("RidePropTime", &SkillManager::RidePropTime)
        .Method("PlayWeaponSkillVoice", &SkillManager::PlayWeaponSkillVoice)
        .Method("PlayDeviceSkillVoice", &SkillManager::PlayDeviceSkillVoice)
        .Method("PlayPetSkillVoice", &SkillManager::PlayPetSkillVoice);
}

void SkillManager::Initialize() {
    FileUtil::loadConfig("skillConfig", skillList);
    // The hero must exist by now. The methods below use `skillControl` without checking it.
    skillControl = Hero().Get<SkillControl>();
}

// The animation may end after this manager is gone, so the reference is checked when the callback
// runs and not just when it is made.
std::function<void()> SkillManager::Callback(void (SkillManager::*method)()) {
    return [self = Ref<SkillManager>(this), method] {
        if (self) ((*self).*method)();
    };
}

// Starts the prop and returns the seconds for its button. The ride ignores the given duration and
// lasts `RidePropTime`; a type without a case starts nothing and gets its duration back.
float SkillManager::UseProp(int type, float duration) {
    switch (static_cast<PropType>(type)) {
        case PropType::Shield:
            skillControl->EquipShield(duration);
            break;
        case PropType::Magnet:
            skillControl->UseMagnet(duration, SkillLauncher::PLAYER);
            break;
        case PropType::StartRideShark:
            skillControl->StartRideDriver(RidePropTime);
            return kShownRideTime;
        default:
            break;
    }
    return duration;
}

// Only the shield can be ended early from here. The magnet and the ride run out on their clocks in
// `SkillControl::Step`.
void SkillManager::EndProp(int type) {
    if (static_cast<PropType>(type) == PropType::Shield) skillControl->DestroyShield();
}

void SkillManager::ClearHeroAround() {
    const LayerMask layers = LayerMask::Of({"Monster", "Obstacle"});
    for (const auto& collider : engine::Physics::OverlapSphere(Hero().node->Position(), kClearRadius, layers)) {
        // A hit earlier in the loop may have destroyed a collider that was found with it.
        if (!collider) continue;
        // Whatever lacks the tag goes to the monster helper, which itself drops parts on other
        // layers. An obstacle is struck only if it can be knocked away.
        if (!collider->node->HasTag("Obstacle")) {
            HitMonsterBySkill(*collider->node);
        } else if (const auto obstacle = collider->GetInParents<ObstacleComponent>();
                   obstacle && obstacle->CanBeHitFly()) {
            obstacle->OnHitBySkill();
        }
    }
}

// Strikes the surroundings first, then stops the run and the "Root" clock for the animation.
// `OnWeaponSkillEnd` is the counterpart, and a state added to one needs its reverse in the other.
void SkillManager::UseWeaponSkill() {
    isWeaponSkilling = true;
    ClearHeroAround();
    Master::SetState(GameState::Pause);
    SetRootClockPaused(true);
    Hero().HideShadow();
    // The request to show the weapon is used up by reading it, so it counts for one skill.
    if (std::exchange(needShowWeapon, false)) HeroModel().ShowWeapon();
    SetHeroInvincible(true);
    HeroModel().PlayPlayerWeaponSkillAni(Callback(&SkillManager::OnWeaponSkillEnd));
    HeroModel().HideFireRayLine();
    CallAfter("PlayWeaponSkillVoice", EntryOf(roleWeaponSkillVoiceDelayTime, HeroModel().roleIndex));
}

void SkillManager::OnWeaponSkillEnd() {
    isWeaponSkilling = false;
    Hero().ShowShadow();
    HeroModel().CheckWeapon();
    SetHeroInvincible(false);
    // Sets the run going again and sends the projectile, which is why no state is set here.
    skillControl->OnWeaponSkillOver();
    BreakBossWeakPoints();
    SetRootClockPaused(false);
}

void SkillManager::UsePlayerNewSkill() {
    isPlayerSkilling = true;
    Master::SetState(GameState::Pause);
    SetRootClockPaused(true);
    Hero().HideShadow();
    SetHeroInvincible(true);
    ClearHeroAround();
    HeroModel().PlayPlayerNewSkillAni(Callback(&SkillManager::OnPlayerNewSkillEnd));
    HeroModel().HideFireRayLine();
    CallAfter("PlayDeviceSkillVoice", EntryOf(roleSkillVoiceDelayTime, HeroModel().roleIndex));
}

void SkillManager::OnPlayerNewSkillEnd() {
    isPlayerSkilling = false;
    Hero().ShowShadow();
    // This skill sends no projectile and does not pass through `SkillControl`, so it has to resume
    // the run itself.
    Master::SetState(GameState::Running);
    SetRootClockPaused(false);
    SetHeroInvincible(false);
    BreakBossWeakPoints();
}

void SkillManager::UsePlayerSkill() {
    isPlayerSkilling = true;
    ShowPlayerSkillCG();
}

// Unlike the two skills above, this one leaves the "Root" clock running and does not strike around
// the hero. Its clearing is done by the projectile that `OnPlayerSkillEnd` sends.
void SkillManager::ShowPlayerSkillCG() {
    Master::SetState(GameState::Pause);
    Hero().HideShadow();
    HeroModel().PlayPlayerSkillAni(Callback(&SkillManager::OnPlayerSkillEnd));
    SetHeroInvincible(true);
}

void SkillManager::CreateSkillCG() {
    const Ref<Template> prefab = EntryOf(skillCGPrefabs, GameDataManager::getCurrentRoleIndex());
    // Checked before the pause: without a cut-scene there would be no callback, and nothing would
    // let the run go on.
    if (!prefab || !prefab->Get<PlayerSkillCGCtrl>()) return VelkoLog::Error("The hero has no skill cut-scene");

    Master::SetState(GameState::Pause);
    Instantiate(prefab)->Get<PlayerSkillCGCtrl>()->Play(Callback(&SkillManager::OnPlayerSkillEnd));
}

// Ends both the skill animation and the cut-scene. Showing the shadow and dropping the
// invincibility do no harm after a cut-scene, which set neither.
void SkillManager::OnPlayerSkillEnd() {
    SetHeroInvincible(false);
    isPlayerSkilling = false;
    Hero().ShowShadow();
    skillControl->OnSkillOver();
}

void SkillManager::UsePetSkill(int count, float interval, float duration) {
    // Returns before the flag is set, since without a pet no callback would ever clear it.
    if (!PetModelController::instance) return VelkoLog::Error("There is no pet to use a skill");

    isPetSkilling = true;
    PetModelController::instance->PlayPetSkillAni(count, interval, duration, Callback(&SkillManager::OnPetSkillEnd));
    CallAfter("PlayPetSkillVoice", EntryOf(petSkillVoiceDelayTime, GameDataManager::getCurrentPetIndex()));
}

void SkillManager::OnPetSkillEnd() {
    isPetSkilling = false;
    Hero().ShowShadow();
}

void SkillManager::SendPetSkill(SkillType type) {
    // The event needs a duration, which comes from the chosen row, so nothing is sent without one.
    if (!skill) return VelkoLog::Error("No skill is chosen for", type);
    GameEventDispatcher::dispatcherEvent(this, UsePetSkillEvent(type, skill->duration));
}

void SkillManager::PlayWeaponSkillVoice() { MusicManager::PlayWeaponSkill(HeroModel().roleIndex); }
void SkillManager::PlayDeviceSkillVoice() { MusicManager::PlayDeviceSkill(HeroModel().roleIndex); }
void SkillManager::PlayPetSkillVoice() { MusicManager::PlayPetSkill(GameDataManager::getCurrentPetIndex()); }

}  // namespace lumenar
