/*
 * Sets up a defense scene on the road and directs its battle. When the hero comes near,
 * DefenseSite makes its level's row the current one and places that scene's template. There
 * DefenseBattle's routine takes control from the hero, starts the defense, and runs StepBattle
 * each frame until the waves are over. It then fills the level's goal and plays the rescue.
 */
#include "game/bosses/defense/DefenseBattle.h"

#include "game/bosses/defense/DefenseLevelConfigManager.h"
#include "game/bosses/defense/DefenseProtectObj.h"
#include "game/bosses/defense/DefenseTowerCtrl.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/monsters/control/MonsterManager.h"
#include "game/monsters/waves/MonsterGeneratorManager.h"
#include "game/obstacles/skills/SkillControl.h"
#include "game/obstacles/skills/SkillManager.h"
#include "game/run/flow/GameControl.h"
#include "game/run/flow/Master.h"
#include "game/hero/rig/AnimatorControl.h"
#include "game/run/goals/LevelModelManager.h"

namespace lumenar {
namespace {

const Register<DefenseSite, DefenseBattle> kRegistered;

constexpr float kSetUpDistance = 250;
/// Room for the hero to land and to reach the middle lane.
constexpr float kApproachDistance = 40;
constexpr int kStandingIdle = 1;

/// The scene that a mark of `levelID` sets up: its row's, or the current one's when there is no such row.
std::string ScenePath(const DefenseLevelConfigManager& levels, int levelID) {
    // This must choose the same row as InitLevelConfig, or the template read ahead would not be
    // the one that Step places. With three rows, levelID 2 reads levelConfigs[1] and levelID 4
    // falls back to levelConfig.
    const bool hasRow = levelID >= 1 && levelID <= std::ssize(levels.levelConfigs);
    return fmt::format("Scenes/Level_{}", (hasRow ? levels.levelConfigs[levelID - 1] : levels.levelConfig).id);
}

void BringIn(PlayerControl& hero) {
    hero.EnableInput = false;
    hero.character->trackId = 0;
    if (hero.character->isFly) hero.character->skillCtrl->EndFly();
    if (hero.character->isGrowUp) hero.character->skillCtrl->EndGrowUp();
    SkillManager::Instance()->canUseSkill = false;
}

}  // namespace

void DefenseSite::Describe(Type<DefenseSite>& type) {
    type.Field("levelID", &DefenseSite::levelID);
}

// The pool makes the mark while the level loads: its scene is read then, so that setting it up in the run is a copy.
void DefenseSite::OnCreated() {
    if (const Ref<DefenseLevelConfigManager> levels = DefenseLevelConfigManager::Instance())
        Templates::Load(ScenePath(*levels, levelID));
}

void DefenseSite::Step() {
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    if (!Master::IsGameRun() || Distance(hero->node->Position(), node->Position()) > kSetUpDistance) return;
    // Disabling the mark first lets it set up its scene only once.
    SetEnabled(false);
    DefenseLevelConfigManager& levels = *DefenseLevelConfigManager::Instance();
    // The scene's path comes from levelConfig, so the row must be chosen before the path is built.
    levels.InitLevelConfig(levelID);
    if (const auto scene = Templates::Require(fmt::format("Scenes/Level_{}", levels.levelConfig.id)))
        Instantiate(scene, node->Position(), node->Rotation());
}

void DefenseBattle::Describe(Type<DefenseBattle>& type) {
    type.Field("ward", &DefenseBattle::ward)
        .Field("tower", &DefenseBattle::tower)
        .Field("waves", &DefenseBattle::waves)
        .Field("killsPerMissile", &DefenseBattle::killsPerMissile)
        .Field("leaderID", &DefenseBattle::leaderID);
}

// Measures along the root's forward axis alone, so the hero's lane and height do not matter. With
// the root at 100 and the hero at 70 the result is 30, and past the root it turns negative. A game
// that is not running keeps the wait going.
Routine DefenseBattle::AwaitHero(float distance) {
    const Ref<Node> hero = PlayerControl::Instance()->node;
    while (!Master::IsGameRun() || Dot(node->Position() - hero->Position(), node->Forward()) > distance) co_await NextFrame();
}

Routine DefenseBattle::Direct() {
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    ward->Init();
    // The hero loses control 40 units ahead of the root, and the battle starts when he reaches it.
    co_await AwaitHero(kApproachDistance);
    BringIn(*hero);
    co_await AwaitHero(0);
    GameControl::Instance()->StartDefense();
    hero->playerAnimCtrl->playIdle(kStandingIdle);
    // Kills made on the road before the battle do not count towards a missile.
    killsAtLastMissile = MonsterManager::Instance()->monsterKilledNum;
    ward->ShowHintArrow(true);
    // The callback holds its own reference to the ward, so it does not reach through this
    // component.
    ward->PlayHelpCG([ward = ward] { ward->ShowHintArrow(false); });

    // If the waves end while the game is not running, the loop goes on, so the rescue starts only
    // in a running game.
    for (; waves->isEnable || !Master::IsGameRun(); co_await NextFrame()) {
        if (Master::IsGameRun()) StepBattle();
    }
    hero->EnableBulletEmitter(false);
    GameEventDispatcher::dispatcherEvent(this, ClearBulletEvent());
    LevelModelManager& goal = *LevelModelManager::Instance();
    goal.BeginOwnFinish();
    // The assignment runs from right to left, so both counters take the target and the rescue is
    // given the full number.
    goal.curNum = goal.showNum = goal.targetNum;
    ward->PlaySaveKorubaCG(goal.showNum);
}

void DefenseBattle::StepBattle() {
    const MonsterManager& registry = *MonsterManager::Instance();
    Ref<MonsterControl> target;
    for (const Ref<MonsterControl>& monster : registry.monsters) {
        if (!monster) continue;
        // The leader blocks missiles as long as she is listed, whatever her health.
        if (monster->monsterID == leaderID) return;
        // Later monsters overwrite earlier ones, so the last living one in the list is the target.
        if (monster->curHealth > 0) target = monster;
    }
    // With killsPerMissile 5 and the last missile at 12 kills, the next is due at 17. If there is
    // no target or the tower is down, it waits. Fired at 19, it makes the next one due at 24,
    // since surplus kills are not carried over.
    if (!target || !tower->IsActive() || registry.monsterKilledNum < killsAtLastMissile + killsPerMissile) return;
    killsAtLastMissile = registry.monsterKilledNum;
    PlayerAttackCtrl::Instance()->UseMissileWithWorldPos(target->monsterTrans->Position());
}

}  // namespace lumenar
