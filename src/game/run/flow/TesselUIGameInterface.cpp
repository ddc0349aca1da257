/*
 * Turns the interface's requests into calls on the run's singletons. ProjectControl installs a
 * TesselUIGameInterface into the bridge; after that a request passes the shared tests at the top,
 * where it has any, and goes on to the skill manager, the hero, the level goal or the event
 * dispatcher. Pausing works on Master's shared state, and PauseGame and ResumeGame also switch the
 * root clock.
 */
#include "game/run/flow/TesselUIGameInterface.h"

#include "core/events/GameEventDispatcher.h"
#include "core/log/VelkoLog.h"
#include "engine/clocks/Clock.h"
#include "game/bosses/defense/DefenseProtectObj.h"
#include "game/bosses/petboss/PetBossCtrl.h"
#include "game/hero/control/Character.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/control/PlayerInput.h"
#include "game/hero/events/AnimatorEvent.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/hero/rig/ShipsControl.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/monsters/weapons/BulletEmitter.h"
#include "game/monsters/weapons/MechPreViewController.h"
#include "game/obstacles/skills/SkillManager.h"
#include "game/run/Numbered.h"
#include "game/run/flow/GameControl.h"
#include "game/run/flow/Master.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/pool/AssetManager.h"
#include "game/run/tutorial/TutorialManager.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {

namespace {

const Register<ProjectControl> kRegistered;

constexpr float kPropSeconds = 10;
/// After the facade, into which it installs.
constexpr int kCreationOrder = 10;

// Both helpers dereference at once: a caller that may run in a scene without a hero asks
// PlayerControl::Instance() first, as IsShootMode does.
PlayerControl& Hero() { return *PlayerControl::Instance(); }
SkillManager& Skills() { return *SkillManager::Instance(); }

bool IsTutorialPending() {
    return TutorialManager::Instance() && TutorialManager::Instance()->IsTutorialByPlayerPrefs();
}

// The run test stands first, so that Skills(), which needs its manager, isn't reached outside a
// run.
bool AreSkillsOpen() { return Master::IsGameRun() && Skills().canUseSkill && !IsTutorialPending(); }

// Adds the hero's own condition to the open skills: any one of the three flags refuses the
// request.
bool IsHeroReadyForSkill() {
    if (!AreSkillsOpen()) return false;
    const Character& hero = *Hero().character;
    return !hero.isInArir && !hero.isAutoMove && !hero.isDead;
}

bool IsPetBossFighting() { return PetBossCtrl::Instance() && PetBossCtrl::Instance()->node->IsActive(); }

void SetDoubleDamage(bool isOn) {
    // Without a hero the request is dropped.
    if (PlayerControl::Instance()) Hero().character->isShootDoubleDamage = isOn;
}

}  // namespace

void ProjectControl::Describe(Type<ProjectControl>& type) { type.StepOrder(kCreationOrder); }

void ProjectControl::OnCreated() {
    node->KeepAcrossScenes();
    InstallGameInterface();
}

void ProjectControl::InstallGameInterface() {
    NXUIInterface::instance->SetUIInterface(std::make_unique<TesselUIGameInterface>());
}

// Refuses unless the run is going and canPause is set, and then returns false with state and clock
// untouched.
bool TesselUIGameInterface::PauseGame() {
    if (!Master::IsGameRun() || !Master::canPause) return false;
    Master::SetState(GameState::Pause);
    engine::Clock::Named("Root").paused = true;
    return true;
}

// Undoes PauseGame in both places. It sets Running without looking at preGameState, so it brings
// back no other state.
void TesselUIGameInterface::ResumeGame() {
    Master::SetState(GameState::Running);
    engine::Clock::Named("Root").paused = false;
}

void TesselUIGameInterface::SaveGameStateAndPause() {
    // The state must be saved before it is overwritten, or ReverseGameState would bring back
    // Pause. There is one slot, so a second save before the reverse would replace the first. The
    // root clock keeps its setting here, unlike in PauseGame.
    Master::SetPreGameState(Master::GameState());
    Master::SetState(GameState::Pause);
}

void TesselUIGameInterface::ReverseGameState() { Master::SetState(Master::PreGameState()); }

bool TesselUIGameInterface::IsGameRunState() { return Master::IsGameRun(); }

bool TesselUIGameInterface::isTutorial() { return IsTutorialPending(); }

float TesselUIGameInterface::getLoadAssetPercent() {
    return AssetManager::Instance() ? AssetManager::Instance()->loadPercent : 0;
}

void TesselUIGameInterface::ResetLoadPercent() {
    if (const auto loader = AssetManager::Instance()) loader->loadPercent = 0;
}

void TesselUIGameInterface::DoLevelComplete() { LevelModelManager::Instance()->DoLevelComplete(); }

bool TesselUIGameInterface::GiveUpLevel() {
    // Only a level run has a goal of its own to end.
    const Ref<LevelModelManager> goal = GameControl::IsLevelRun() ? LevelModelManager::Instance() : nullptr;
    // Outside a level run, or without a goal, giving up succeeds at once; otherwise the goal
    // decides.
    return !goal || goal->GiveUp();
}

void TesselUIGameInterface::overCg() {
    // The receiver is found by name and gets a message, so its type needn't be known here; without
    // a node called Control nothing happens.
    if (const Ref<Node> control = Node::Find("Control")) control->Send("OverCG");
}

// Props ask for less than skills do: canUseSkill isn't consulted, and only StartRideShark looks at
// the hero, who must be neither in shoot mode nor in the air.
bool TesselUIGameInterface::IsCanUseProp(PropType type, float& /*duration*/) {
    if (!Master::IsGameRun() || IsTutorialPending()) return false;
    return type != PropType::StartRideShark || (!Hero().isShootMode && !Hero().character->isInArir);
}

bool TesselUIGameInterface::UseProp(PropType type, float& duration) {
    if (!IsCanUseProp(type, duration)) return false;
    // The constant is the length asked for; what the skill manager returns is what the caller gets
    // as the duration.
    duration = Skills().UseProp(static_cast<int>(type), kPropSeconds);
    return true;
}

// Starts no skill: it checks that one may be used and hands out the cooldown. A number that
// skillList doesn't have is refused before `duration` is written.
bool TesselUIGameInterface::UseSkill(int skillId, int skillLevel, float& duration) {
    if (!AreSkillsOpen() || !Numbered(Skills().skillList, skillId)) return false;
    duration = GetSkillCDTime(skillId, skillLevel);
    return true;
}

int TesselUIGameInterface::getSkillItemId(int skillId) {
    const auto* skill = Numbered(Skills().skillList, skillId);
    // An unknown number gives -1 here and a time of 0 in GetSkillCDTime.
    return skill ? skill->itemID : -1;
}

float TesselUIGameInterface::GetSkillCDTime(int skillId, int skillLevel) {
    const auto* skill = Numbered(Skills().skillList, skillId);
    return skill ? skill->GetCDTime(skillLevel) : 0;
}

// Weapon, player and pet skills exclude one another: each request tests the running flags of the
// other two, not its own.
bool TesselUIGameInterface::IsCanUseWeaponSkill() {
    return IsHeroReadyForSkill() && !IsPetBossFighting() && !Skills().isPlayerSkilling && !Skills().isPetSkilling;
}

bool TesselUIGameInterface::UseWeaponSkill() {
    if (!IsCanUseWeaponSkill()) return false;
    Skills().UseWeaponSkill();
    return true;
}

bool TesselUIGameInterface::IsCanUsePlayerSkill() {
    return IsHeroReadyForSkill() && !IsPetBossFighting() && !Skills().isWeaponSkilling && !Skills().isPetSkilling;
}

bool TesselUIGameInterface::UsePlayerSkill() {
    if (!IsCanUsePlayerSkill()) return false;
    Skills().UsePlayerNewSkill();
    return true;
}

// Shares the readiness and exclusion tests, but a fight with the pet boss doesn't block it.
bool TesselUIGameInterface::UsePetSkill(int count, float interval, float duration) {
    if (!IsHeroReadyForSkill() || Skills().isPlayerSkilling || Skills().isWeaponSkilling) return false;
    Skills().UsePetSkill(count, interval, duration);
    return true;
}

void TesselUIGameInterface::PlayChoiceAnima(int petId) {
    VelkoLog::Log(fmt::format("PlayChoiceAnima:{}", petId));
    // Shifts the index by one: pet 0 sends 1.
    GameEventDispatcher::dispatcherEvent(AnimatorEvent(AnimatorEventType::Pet_Idle, petId + 1));
}

void TesselUIGameInterface::PlayRoleChoiceAnima(int aniId) {
    VelkoLog::Log(fmt::format("PlayRoleChoiceAnima:{}", aniId));
    GameEventDispatcher::dispatcherEvent(AnimatorEvent(AnimatorEventType::Role_Idle, aniId));
}

void TesselUIGameInterface::PlayNeedPetAni() {
    VelkoLog::Log("PlayNeedPetAni:");
    GameEventDispatcher::dispatcherEvent(AnimatorEvent(AnimatorEventType::Need_Pet));
}

void TesselUIGameInterface::PlayRoleFailAnim() {
    VelkoLog::Log("PlayRoleFailAnim_");
    if (const auto hero = PlayerControl::Instance()) {
        // Addressed to the hero, unlike the choice animations above, which are sent without a
        // target.
        GameEventDispatcher::dispatcherEvent(hero, AnimatorEvent(AnimatorEventType::Mission_Failed, Random::Int(1, 3)));
    }
}

void TesselUIGameInterface::createRoadAndRole(bool) { Hero().playerContainer->UpgradeRoleInGame(); }

void TesselUIGameInterface::Resurrection() { Hero().Resurrection(); }

void TesselUIGameInterface::CallWeapon() { Hero().playerContainer->CallMech(); }

void TesselUIGameInterface::UseSuperShield() { Hero().attackCtrl->UseSuperShield(); }

void TesselUIGameInterface::UseMissile(Vec3 screenPosition) { Hero().attackCtrl->UseMissile(screenPosition); }

void TesselUIGameInterface::UseSuperBomp() { Hero().attackCtrl->UseSuperBomb(); }

void TesselUIGameInterface::UseFrozenBomb() { Hero().attackCtrl->UseFrozenBomb(); }

void TesselUIGameInterface::UseMechSkill(int damage) { Hero().attackCtrl->UseMechSkill(damage); }

void TesselUIGameInterface::UseRoleSkill(int damage) { Hero().attackCtrl->UseRoleSkill(damage); }

void TesselUIGameInterface::TakeWeapon() { Hero().playerModelCtrl->CheckWeapon(); }

void TesselUIGameInterface::PutDownWeapon() { Hero().playerModelCtrl->UnloadWeapon(); }

void TesselUIGameInterface::ReloadPet() { Hero().playerContainer->CreatePet(); }

void TesselUIGameInterface::ChangeShootBulletTyoe(int bulletType) {
    const auto model = PlayerModelController::OfHero();
    // Only the first emitter is changed, and front() needs a list that isn't empty.
    if (model && !model->BulletEmitters.empty()) model->BulletEmitters.front()->ChangeShootBulletType(bulletType);
}

bool TesselUIGameInterface::IsShootMode() { return PlayerControl::Instance() && Hero().isShootMode; }

void TesselUIGameInterface::HandleSwipe(int swipeDir) {
    if (PlayerControl::Instance()) Hero().playerInput->HandleSwipe(static_cast<SwipeDir>(swipeDir));
}

void TesselUIGameInterface::DoubleDamageHurt() { SetDoubleDamage(true); }

void TesselUIGameInterface::CloseDoubleDamageHurt() { SetDoubleDamage(false); }

void TesselUIGameInterface::PreViewMechWeapon(int level, int mechIndex) {
    MechPreViewController::instance->ShowMechPreView(level, mechIndex);
}

void TesselUIGameInterface::ShowDefenseObjHintArrow(bool isShow) {
    if (DefenseProtectObj::instance) DefenseProtectObj::instance->ShowHintArrow(isShow);
}

int TesselUIGameInterface::GetDefenseObjCurPlayerIndex() {
    return DefenseProtectObj::instance ? DefenseProtectObj::instance->curPlayerIndex : -1;
}

}  // namespace lumenar
