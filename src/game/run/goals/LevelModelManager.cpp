#include "game/run/goals/LevelModelManager.h"

#include "core/blackboard/DynamicData.h"
#include "core/blackboard/GameDataManager.h"
#include "core/events/GameEventDispatcher.h"
#include "core/log/VelkoLog.h"
#include "engine/physics/Physics.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/Character.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/AnimatorEvent.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/hero/movement/SplineRun.h"
#include "game/monsters/waves/MonsterGeneratorManager.h"
#include "engine/render/Camera.h"
#include "game/run/flow/Master.h"
#include "game/run/goals/LevelRewardBoxControl.h"
#include "systems/levels/LevelType.h"
#include "systems/levels/ModelLevelManager.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {

namespace {

const Register<LevelModelManager> kRegistered;

constexpr int kAnyTarget = -1;
constexpr float kRunOutSeconds = 1;
constexpr float kVictorySeconds = 4.2f;
constexpr float kDefeatSeconds = 2;
constexpr float kLongestDrop = 100;

// A level that ends while its hero lies dead leaves nothing to revive him for: the offer goes before a tap pays for it.
void WithdrawRevive() {
    if (!UIManager::instance) return;
    const auto isUp = [](const std::string& name) {
        const Ref<Node> panel = UIManager::instance->GetPanel(name);
        return panel && panel->IsActive();
    };
    if (isUp(PanelNames::GameResurrectPanel())) UIManager::instance->HidePanel(PanelNames::GameResurrectPanel());
    if (isUp(PanelNames::ResurrectGiftPanel)) UIManager::instance->HidePanel(PanelNames::ResurrectGiftPanel, true);
}

float CountOf(G_DataType cell) { return static_cast<float>(GameDataManager::getVali(cell)); }

void LandHero(PlayerControl& hero) {
    if (!hero.character->isJump) return;
    Node& body = *hero.node;
    if (Master::gameMode == GameMode::SplineRun) {
        body.Translate(Vec3::Down() * hero.splineRun->height);
    } else if (Master::gameMode == GameMode::NormalRun) {
        const LayerMask floors = LayerMask::Of({"Ground", "Default"});
        if (const auto hit = engine::Physics::Raycast({body.Position(), -body.Up()}, kLongestDrop, floors)) {
            body.SetPosition(hit->point);
        }
    }
}

void MakeHeroInvincible() {
    if (const auto hero = PlayerControl::Instance()) hero->character->isInvicinble = true;
}

/// Lands the hero and stops the run in front of the camera.
void StopHero() {
    if (const Ref<PlayerControl> hero = PlayerControl::Instance()) LandHero(*hero);
    if (CameraFollow::Instance) CameraFollow::Instance->OnMissionComplete();
    Master::SetState(GameState::Pause);
}

/// The hero cheers or mourns, and puts his weapon away.
void PoseHero(bool isWin) {
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    if (!hero) return;
    GameEventDispatcher::dispatcherEvent(hero,
                                         isWin ? AnimatorEvent(AnimatorEventType::Mission_Success, 1)
                                               : AnimatorEvent(AnimatorEventType::Mission_Failed, Random::Int(1, 3)));
    hero->playerModelCtrl->UnloadWeapon();
}

void PlayResult(bool isWin) { MusicManager::PlayGameResult(GameDataManager::getCurrentRoleId(), isWin); }

}  // namespace

void LevelModelManager::Describe(Type<LevelModelManager>& type) {
    type.Field("bigRewardBox", &LevelModelManager::bigRewardBox);
}

void LevelModelManager::Initialize() {
    showFinishCGAnim = true;
    isWaitBigRewardState = false;
    hasEnded = false;
    hasReported = false;
    const auto level = ModelLevelManager::instance() ? ModelLevelManager::instance()->getModelLevelMessage() : nullptr;
    if (!level) {
        targetNum = 1;
        return;
    }
    isComplete = false;

    const std::vector<int> targets = level->GetTargetIdArry(), stars = level->getStarCondition();
    if (stars.empty()) VelkoLog::Error("The level has no star condition:", level->levelID);
    type = level->GoalType();
    targetIDDic = {targets.begin(), targets.end()};
    targetNum = static_cast<float>(level->getFinishGameNumber());
    if (!stars.empty()) minStartNum = static_cast<float>(stars.front());
    timeLimit = static_cast<float>(level->getLimitTime());
    levelID = level->levelID;
    startsShooting = level->ShootMode != 0;
    VelkoLog::Log(fmt::format("LevelModelManager Initialize:{}  num:{}  minStartNum:{}  timeLimit:{}   levelID:{}",
                              engine::EnumName(type), targetNum, minStartNum, timeLimit, levelID));
}

void LevelModelManager::StartLevelAfterTutorial() {
    GameDataManager::setVal(G_DataType::Collect_Item, 0);
    DynamicData::SetUsePropTime(0);
    DynamicData::SetRunDistance(0);
    DynamicData::SetRunTime(0);
    const Ref<Node> display = UIManager::instance ? UIManager::instance->GetPanel(PanelNames::GameRun()) : nullptr;
    if (display) display->Send("showLevelTargetAni");
}

void LevelModelManager::Step() { Count(); }

void LevelModelManager::Count() {
    if (Master::IsGameRun() && !isComplete && !isWaitBigRewardState) curNum = showNum = CurrentCount();
}

float LevelModelManager::CurrentCount() const {
    switch (type) {
        case LevelType::KillEnemy:
        case LevelType::Protect:
        case LevelType::KillSpecialEnemy:
            return CountOf(G_DataType::Kill_NPC);
        case LevelType::KillBoss:
            return CountOf(G_DataType::Kill_NPC_Batter);
        case LevelType::HoldTime:
            return DynamicData::RunTime();
        case LevelType::GetPickup:
            return CountOf(G_DataType::Collect_Item);
        default:
            return 0;
    }
}

bool LevelModelManager::CompareTarget(LevelType levelType, int id, int num) {
    if (levelType != type || !(targetIDDic.contains(id) || targetIDDic.contains(kAnyTarget))) return false;
    GameDataManager::addVal(G_DataType::Collect_Item, num);
    return true;
}

bool LevelModelManager::IsComplete(float num) {
    if (type == LevelType::HoldTime) return num >= timeLimit;
    if (type != LevelType::KillSpecialEnemy) return num >= targetNum;
    tempCollectNum = GameDataManager::getVali(G_DataType::Collect_Item);
    return num >= targetNum && static_cast<float>(tempCollectNum) >= minStartNum;
}

bool LevelModelManager::IsFailed() const {
    return type == LevelType::KillSpecialEnemy && curNum >= targetNum &&
           static_cast<float>(tempCollectNum) < minStartNum;
}

void LevelModelManager::SetTargetNum(int num) { targetNum = type == LevelType::KillBoss ? 1 : static_cast<float>(num); }

bool LevelModelManager::HasMovableTarget() const { return type != LevelType::KillBoss && type != LevelType::HoldTime; }

void LevelModelManager::AddTargetNum(int num) {
    if (const auto waves = FindInScene<MonsterGeneratorManager>()) waves->AddMonsterTotalNum(num);
    if (HasMovableTarget()) targetNum += static_cast<float>(num);
}

void LevelModelManager::ReduceTargetNum(int num) {
    if (HasMovableTarget()) targetNum -= static_cast<float>(num);
}

float LevelModelManager::GetGameFinishValue(float num) const {
    return type == LevelType::KillSpecialEnemy ? num : PlayerControl::Instance()->GetHPPercent() * 100;
}

void LevelModelManager::OnLevelEnd(bool dontShowFinishCG) {
    // A second ending would report the level again, and the level map would pay its rewards twice.
    if (hasEnded) return;
    // The kill that ends a level may have come after this frame's step.
    Count();
    showFinishCGAnim = !dontShowFinishCG;
    if (curNum >= minStartNum) {
        if (!OfferRewardBox()) OnLevelComplete();
        return;
    }
    hasEnded = true;
    WithdrawRevive();
    StartRoutine(PlayFailure());
}

bool LevelModelManager::OfferRewardBox() {
    const Ref<LevelRewardBoxControl> box = bigRewardBox ? bigRewardBox->Get<LevelRewardBoxControl>() : nullptr;
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!box || !camera || isWaitBigRewardState || NXUIInterface::instance->HasGetLevelFrag()) return false;
    isWaitBigRewardState = true;
    bigRewardBox->SetParent(camera->node);
    // Hung on the camera, the box stands right only in that camera's picture: a skill's close-up would show it large
    // and askew over the hero's head. Its collider stays on its own layer, where the tap looks for it.
    for (const Ref<Node>& part : bigRewardBox->Children()) part->SetLayerWithChildren(Layers::Index("MainView"));
    box->Init(this);
    return true;
}

void LevelModelManager::OnLevelComplete() {
    if (std::exchange(hasEnded, true)) return;
    isComplete = true;
    WithdrawRevive();
    if (showFinishCGAnim) {
        StartRoutine(PlayFinish());
    } else {
        Master::SetState(GameState::Pause);
        Report();
    }
}

void LevelModelManager::DoLevelComplete() {
    GameDataManager::setVal(G_DataType::Kill_NPC_Batter, 0);
    OnLevelComplete();
}

void LevelModelManager::GotoSucessResult() {
    isWaitBigRewardState = false;
    DoLevelComplete();
}

void LevelModelManager::OnPlayerDie() {
    if (ModelLevelManager::instance()) ModelLevelManager::instance()->GameDead(showNum);
}

void LevelModelManager::BeginOwnFinish() {
    hasEnded = true;
    isComplete = true;
    WithdrawRevive();
}

void LevelModelManager::ReportOwnFinish(float count) {
    if (hasReported) return;
    showNum = count;
    Report();
}

bool LevelModelManager::GiveUp() {
    if (hasEnded) return false;
    // The level was won before the hero fell: giving up the revive gives up only the box, as a box left untouched does.
    if (isWaitBigRewardState) {
        GotoSucessResult();
        return false;
    }
    hasEnded = hasReported = true;
    return true;
}

Routine LevelModelManager::PlayFinish() {
    Master::SetState(GameState::LevelComplete);
    MakeHeroInvincible();
    if (UIManager::instance) UIManager::instance->HidePanel(PanelNames::GameRun());
    co_await Seconds(kRunOutSeconds);
    StopHero();
    PlayResult(true);
    PoseHero(true);
    co_await Seconds(kVictorySeconds);
    Report();
}

Routine LevelModelManager::PlayFailure() {
    MakeHeroInvincible();
    Master::SetState(GameState::LevelComplete);
    StopHero();
    PoseHero(false);
    PlayResult(false);
    co_await Seconds(kDefeatSeconds);
    Report();
}

void LevelModelManager::Report() {
    if (std::exchange(hasReported, true)) return;
    if (ModelLevelManager::instance()) ModelLevelManager::instance()->GameFinish(showNum);
}

// A level that has ended is settled by its result: leaving the game while the hero cheers or mourns, or while the
// level's box waits, would otherwise lose the level won, its stars and the coins of its run.
void LevelModelManager::OnApplicationQuit() {
    if (hasReported || (!hasEnded && !isWaitBigRewardState)) return;
    Report();
    // The result opened only now, and did not hear of the leaving that the pages open before it heard.
    const Ref<Node> result = UIManager::instance ? UIManager::instance->GetPanel(PanelNames::GameResultPanel()) : nullptr;
    if (result) result->Send("OnApplicationQuit");
}

// A game sent to the background may be ended there without a word, and what the focus loss writes is what stands: a
// level whose finish or failure plays is settled then. A box that waits is left to the player who comes back to it.
void LevelModelManager::OnApplicationPaused(bool paused) {
    if (paused && hasEnded && !hasReported) Report();
}

}  // namespace lumenar
