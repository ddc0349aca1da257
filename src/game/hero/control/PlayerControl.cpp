/*
 * Runs the hero's frame: input, movement, track position, distance and score, and the way from
 * death to revival. Step chooses by the game state between UpdateRun and UpdateDeath. Reactions
 * such as jumping, landing or being hurt go out as animator events, while firing is passed to the
 * player model. OnDead puts the game into its Die state, UpdateDeath waits out the scene, and
 * ShowGameOverUI either revives the hero at once or pauses for an offer. Resurrection undoes the
 * death and sets the game running again.
 */
#include "game/hero/control/PlayerControl.h"

#include "core/blackboard/DynamicData.h"
#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "core/text/LanguageManager.h"
#include "engine/clocks/Clock.h"
#include "engine/render/Camera.h"
#include "game/bosses/defense/DefenseProtectObj.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/Healthy.h"
#include "game/hero/control/PlayerInput.h"
#include "game/hero/events/AnimatorEvent.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/hero/movement/Running.h"
#include "game/hero/movement/SplineRun.h"
#include "game/hero/rig/AnimatorControl.h"
#include "game/hero/rig/ShipsControl.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/hero/triggers/HeroTriggers.h"
#include "game/run/flow/Master.h"
#include "game/run/flow/QualityManager.h"
#include "game/run/ground/Ground.h"
#include "game/run/streaming/GroundManager.h"
#include "game/run/tutorial/TutorialManager.h"
#include "systems/roles/RoleManager.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/run/ShootCanvas.h"

namespace lumenar {

namespace {

const Register<PlayerControl> kRegistered;

// UpdateDeath compares this with deadTime, which Resurrection sets back to zero.
constexpr float kDeathScene = 1.5f;       ///< seconds from a death to the offer of a revival
// Being squared, it stands for a step of about 0.03 units.
constexpr float kStandingStill = 0.001f;  ///< a squared step that earns nothing
constexpr float kRunbackPlatformHeight = 0.4f;
constexpr Vec3 kHitEffectPlace{0.02371121f, -0.2133656f, 2.079678f};
constexpr float kHitEffectTime = 0.7f;
constexpr Vec3 kPlaceBeforeCamera{-0.2515755f, 3.108061f, -5.742645f};

void SetActiveIfAny(Ref<Node> object, bool active) {
    if (object) object->SetActive(active);
}

void ShowCross(bool show) {
    if (NXUIInterface::instance) NXUIInterface::instance->SetIsShowCross(show);
    // Hiding also clears a cross already on the canvas; showing only sets the interface's flag.
    if (!show && ShootCanvas::instance) ShootCanvas::instance->HideCross();
}

}  // namespace

void PlayerControl::Describe(Type<PlayerControl>& type) {
    type.Field("hitEffect", &PlayerControl::hitEffect)
        .Field("FlyMonsterStayPoses", &PlayerControl::FlyMonsterStayPoses)
        .Field("AirWall", &PlayerControl::AirWall)
        .Field("runbackPlatform", &PlayerControl::runbackPlatform)
        .Field("runFollowEffect", &PlayerControl::runFollowEffect)
        .Field("ShadowContainer", &PlayerControl::ShadowContainer)
        .Field("petOffsetTrans", &PlayerControl::petOffsetTrans)
        .Field("isShootMode", &PlayerControl::isShootMode)
        .Field("EnableInput", &PlayerControl::EnableInput)
        .Method("OnStun", &PlayerControl::OnStun);
}

Ref<PlayerControl> PlayerControl::Instance() {
    // Covers callers that ask before OnCreated has set the instance.
    if (!instance) instance = FindInScene<PlayerControl>();
    return instance;
}

void PlayerControl::OnCreated() {
    instance = this;
    trans = node;
    playerContainer = GetInChildren<ShipsControl>();
    if (playerContainer) playerContainer->characterCtrl = this;
    SetActiveIfAny(runbackPlatform, false);
    InitAirWalls();
    // After this the shadow calls have nothing to switch, which SetActiveIfAny allows for.
    if (QualityManager::isLow && ShadowContainer) ShadowContainer->Destroy();
}

void PlayerControl::InitAirWalls() {
    // The offset is measured once, at creation, and UpdateAirWalls turns it with the camera target
    // from then on.
    if (AirWall) airWallDir = AirWall->Position() - trans->Position();
}

void PlayerControl::Init() {
    CharacterControl::Init();
    // Without this the first step would be measured from a stale position.
    prePosition = trans->Position();
    playerInput = Get<PlayerInput>();
    if (playerInput) playerInput->Init();
    attackCtrl = Get<PlayerAttackCtrl>();
    SetActiveIfAny(runbackPlatform, false);
}

void PlayerControl::Step() {
    // Stays outside the state test, so the effect also goes off when the run animation ends in a
    // state that does not move the hero.
    UpdateRunFollowEffect();
    if (Master::IsHeroMoving()) {
        UpdateRun();
    } else if (Master::GameState() == GameState::Die) {
        UpdateDeath();
    }
}

void PlayerControl::UpdateLate() {
    if (Master::IsHeroMoving() && characterState) characterState->UpdateLate();
}

void PlayerControl::UpdateRunFollowEffect() {
    if (!playerModelCtrl || !runFollowEffect) return;
    const bool isRunning = playerModelCtrl->IsPlayRunAni();
    if (runFollowEffect->IsActiveSelf() != isRunning) runFollowEffect->SetActive(isRunning);
}

// The pet and the air wall are placed before the stun test, so they keep up even when the rest is
// skipped. A stunned hero gets no input, movement, run time or distance. The order of the last
// three calls matters: the track record and the distance both describe the position after Move.
void PlayerControl::UpdateRun() {
    UpdatePetPosition();
    UpdateAirWalls();
    if (isStun && StunTime > 0) {
        UpdateStun();
        return;
    }
    if (EnableInput && playerInput && !isShootMode) playerInput->HandleInput();
    // In these modes the input above is still handled, but the hero does not advance and the run
    // clock stands still.
    if (Master::gameMode == GameMode::Defense || Master::gameMode == GameMode::PassCGing) return;

    characterState->Move();
    UpdatePlayerTrackInfo();
    UpdateRunTime();
}

void PlayerControl::OnStun(float time) {
    // A new stun replaces what is left of the old one: with 2 s remaining, a stun of 1 s ends
    // after 1 s.
    StunTime = time;
    isStun = true;
    engine::Log::Info("眩晕了！");
}

void PlayerControl::UpdateStun() {
    StunTime -= Time::Delta();
    if (StunTime > 0) return;
    StunTime = 0;
    isStun = false;
    engine::Log::Info("眩晕恢复");
}

void PlayerControl::UpdatePetPosition() {
    if (!petOffsetTrans || !ShipsControl::instance) return;
    if (const Ref<Node> holder = ShipsControl::instance->PetContainerTrans) {
        holder->SetPosition(petOffsetTrans->Position());
        holder->SetRotation(petOffsetTrans->Rotation());
    }
}

void PlayerControl::UpdateAirWalls() {
    const Ref<CameraFollow> rig = CameraFollow::Instance;
    if (!AirWall || !rig || !rig->target) return;
    // Turning the offset by the camera target's rotation keeps the wall on the same side of the
    // view through bends.
    AirWall->SetPosition(trans->Position() + rig->target->Rotation() * airWallDir);
    AirWall->SetForward(rig->tr->Forward());
}

void PlayerControl::UpdatePlayerTrackInfo() {
    const Ref<GroundManager> road = GroundManager::Instance();
    // Without a current piece the record of the previous frame stays.
    if (!road || !road->curGround) return;

    trackNodes = road->curGround->trackNode;
    const std::vector<Ref<Node>>& nodes = trackNodes;
    if (IsSplineRun()) {
        splineTrackInfo = splineRun->trackInfo;
        playerTrackInfo.trackPoint = {splineTrackInfo.wayPointIndex, splineTrackInfo.deltaDistance};
    } else {
        trackInfo = running->curTrackInfo;
        // Running reports its progress as a fraction, whereas the spline reports a distance.
        // Multiplying brings both to a distance: a ground distance of 40 at 0.25 gives 10.
        playerTrackInfo.trackPoint = {trackInfo.id,
                                      running->GetGroundDistance(nodes, trackInfo.id) * trackInfo.percent};
    }
    playerTrackInfo.curGround = road->curGround;
    playerTrackInfo.curGroundNodes = nodes;

    const auto isNode = [&nodes](int index) { return index >= 0 && index < std::ssize(nodes); };
    const int index = playerTrackInfo.trackPoint.curIndex;
    if (!isNode(index)) return;
    playerTrackInfo.start = nodes[index]->Position();

    // Picks the two nodes in the direction of travel. With index 3, the forward road goes from 3
    // to 4, the reversed spline from 4 to 3, and reversed running from 3 to 2.
    const int from = road->isReverse && IsSplineRun() ? index + 1 : index;
    const int to = road->isReverse ? from - 1 : from + 1;
    // At the path's end the last segment's direction and length still serve.
    if (!isNode(from) || !isNode(to)) return;
    const Vec3 segment = nodes[to]->Position() - nodes[from]->Position();
    playerTrackInfo.moveDir = segment.Normalized();
    playerTrackInfo.wayPointDis = segment.Length();
}

void PlayerControl::UpdateRunTime() {
    DynamicData::SetRunTime(DynamicData::RunTime() + Time::Delta());

    const bool hasMoved = (trans->Position() - prePosition).SqrLength() > kStandingStill;
    // The gain comes from speed and time, cut to two decimals: 30 units/s over 0.0167 s is 0.501,
    // which counts as 0.5. The position is used only to tell whether he moved, so a hero held in
    // place earns nothing.
    runDis = hasMoved ? std::trunc(Time::Delta() * characterState->speed * 100) / 100 : 0;
    prePosition = trans->Position();

    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // A tutorial run still adds to the run time above, but not to distance or score.
    if (tutorial && tutorial->IsTutorial) return;
    DynamicData::SetRunDistance(DynamicData::RunDistance() + runDis);
    DynamicData::SetRunScore(DynamicData::RunScore() + runDis);
}

void PlayerControl::ResetPosition(Vec3 pos) {
    trans->SetPosition(pos);
    // Moving the reference point too keeps the jump itself from counting as a step.
    prePosition = pos;
}

// The first test matters when there is no spline component: an empty state would otherwise compare
// equal to it.
bool PlayerControl::IsSplineRun() const { return splineRun && characterState == splineRun; }

float PlayerControl::GetHPPercent() const {
    const int roleId = GameDataManager::getCurrentRoleId();
    const int level = ItemManager::instance->GetItem(roleId).Level();
    return static_cast<float>(character->healthy->HealthyValue()) /
           RoleManager::instance().getRoleLevelAttr(roleId, level)->blood;
}

void PlayerControl::Animate(AnimatorEventType type, int param) {
    GameEventDispatcher::dispatcherEvent(this, AnimatorEvent(type, param));
}

void PlayerControl::OnJump() { Animate(AnimatorEventType::Jump); }
void PlayerControl::OnRoll() { Animate(AnimatorEventType::Roll); }
// The flag travels as the animator's parameter: 1 for a bump at the edge, 0 for a real lane
// change.
void PlayerControl::OnTurnLeft(bool isTurnBack) { Animate(AnimatorEventType::Turn_Left, isTurnBack); }
void PlayerControl::OnTurnRight(bool isTurnBack) { Animate(AnimatorEventType::Turn_Right, isTurnBack); }
void PlayerControl::OnBounceJump() { Animate(AnimatorEventType::HighJump); }

void PlayerControl::OnGround() {
    // Landing is what allows lane changes again here.
    character->isCanShift = true;
    Animate(AnimatorEventType::Fall_To_Ground);
}

void PlayerControl::OnHurt() {
    ShowHurtEffect();
    Animate(AnimatorEventType::Hurt);
}

void PlayerControl::OnDead() {
    // This state is what makes Step go over to UpdateDeath from the next frame.
    Master::SetState(GameState::Die);
    character->isDead = true;
    engine::Log::Info("PlayerControl OnDead");
    HideFire();
    Animate(AnimatorEventType::Dead);
}

void PlayerControl::UpdateDeath() {
    deadTime += Time::Delta();
    if (deadTime <= kDeathScene) return;
    // Covers a Die state that was entered by some way other than OnDead.
    character->isDead = true;
    ShowGameOverUI();
}

void PlayerControl::ShowGameOverUI() {
    engine::Log::Info("GameOver");
    // The number of revivals already used decides whether this one is free. Both outcomes leave
    // the Die state, so UpdateDeath does not come back here for the same death.
    if (RoleManager::instance().PlayerResurrectAdd(GameDataManager::getVali(G_DataType::Resurrect_Count))) {
        if (UIManager::instance) UIManager::instance->showAlertTip(LanguageManager::GetString("免费复活提示"));
        Resurrection();
        return;
    }
    Master::SetState(GameState::Pause);
    // The clock is stopped along with the state; Resurrection is the place that restarts it.
    engine::Clock::Named("Root").paused = true;
    if (UIManager::instance && NXUIInterface::instance) {
        engine::Log::Info("NXUIInterface ShowResurrect");
        NXUIInterface::instance->ShowResurrect();
    }
}

void PlayerControl::Resurrection() {
    // Only a death by trigger moves the hero, to the point stored by SetResurrectDistance, and the
    // lane is then worked out again from that point. Other deaths revive him where he is.
    if (character->isDieByTrigger) {
        ResetPosition(resurrectPosition);
        running->ResetTrackId(resurrectPosition);
        character->isDieByTrigger = false;
    }
    // Raises the count that ShowGameOverUI consults at the next death.
    GameDataManager::addVal(G_DataType::Resurrect_Count, 1);
    // If the hero himself is not dead, the revival goes to the defended object instead. For the
    // hero, health is refilled first because OnResurrect sends the new points with its animation.
    if (character->healthy->isDie) {
        character->healthy->OnResurrection();
        OnResurrect();
    } else if (DefenseProtectObj::instance) {
        DefenseProtectObj::instance->OnResurrect();
    }
    character->isDead = false;
    deadTime = 0;
    Master::SetState(GameState::Running);
    engine::Clock::Named("Root").paused = false;
    MusicManager::PlayResurrect(GameDataManager::getCurrentRoleId());
}

void PlayerControl::OnResurrect() {
    // Puts the model back in its place if it was still held before the camera.
    if (isPushCam) characterMoveOutCamera();
    Animate(AnimatorEventType::Resurrection, character->healthy->HealthyValue());
    if (attackCtrl && attackCtrl->isEnableWeapon) {
        if (playerAnimCtrl) {
            playerAnimCtrl->Reset();
            playerAnimCtrl->playResurrection(0);
        }
        Master::canPause = true;
    }
    // Clearing nearby monsters and flying bullets gives the revived hero room to start.
    if (attackCtrl) attackCtrl->ClearAroundMonster();
    GameEventDispatcher::dispatcherEvent(this, ClearBulletEvent());
    // OnDead hid the fire and the cross, so shoot mode has to bring them back.
    if (isShootMode) EnableBulletEmitter(true);
}

void PlayerControl::SetResurrectDistance(Ref<DeadTrigger> trigger) {
    resurrectPosition = trigger->GetResurrectPosition();
}

void PlayerControl::SetResurrectDistance(Ref<Node> point) {
    // An empty point keeps the one stored before.
    if (point) resurrectPosition = point->Position();
}

void PlayerControl::RunBackAndFreeShoot() {
    const Ref<GroundManager> road = GroundManager::Instance();
    road->ReverseMoveDirection(true);
    character->isRunBack = true;
    currentSpeed = road->curGround->Speed();
    // UpdateRun does not move the hero in Defense or PassCGing, so the mode is changed to get him
    // running.
    Master::SetGameMode(GameMode::NormalRun);
}

void PlayerControl::StartRunBack(bool runback) {
    SetActiveIfAny(runbackPlatform, runback);
    if (playerModelCtrl) {
        // Lifts only the model by 0.4 to stand on the platform; the hero's own node, which
        // movement and distance use, stays where it is. The idle replaces the run because the
        // platform carries him.
        playerModelCtrl->node->SetLocalPosition({0, runback ? kRunbackPlatformHeight : 0, 0});
        runback ? playerAnimCtrl->playIdle(1) : playerAnimCtrl->PlayRunAni();
    }
    character->isRunBack = runback;
}

void PlayerControl::EnableBulletEmitter(bool enable) {
    if (playerModelCtrl) playerModelCtrl->EnableBulletEmitter(enable);
    ShowCross(enable);
}

void PlayerControl::HideFire() {
    if (playerModelCtrl) playerModelCtrl->HideFire();
    ShowCross(false);
}

void PlayerControl::PlayFireAni() {
    // A dead or stunned hero does not play the firing animation.
    if (playerModelCtrl && !character->isDead && !isStun) playerModelCtrl->PlayFireAni();
}

void PlayerControl::ChangeShootType(BulletEmitterType shootType) {
    if (playerModelCtrl) playerModelCtrl->ChangeShootType(static_cast<int>(shootType));
}

void PlayerControl::UseTempBullet(std::shared_ptr<BulletLevelPropertyConfig> rbpcfg, Ref<Template> bullet,
                                  bool useTempBullet) {
    if (playerModelCtrl) playerModelCtrl->UseTempBullet(rbpcfg, bullet, useTempBullet);
}

void PlayerControl::ResetShootType() {
    if (playerModelCtrl) playerModelCtrl->ResetShootType();
}

void PlayerControl::ResetFireWave() {
    if (playerModelCtrl) playerModelCtrl->ResetFireWave();
}

void PlayerControl::ShowShadow() { SetActiveIfAny(ShadowContainer, true); }
void PlayerControl::HideShadow() { SetActiveIfAny(ShadowContainer, false); }

void PlayerControl::ShowHurtEffect() {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!hitEffect || !camera) return;
    // As a child of the camera the effect keeps its place in the view while the hero moves, and it
    // removes itself after 0.7 s.
    const Ref<Node> effect = Instantiate(hitEffect, camera->node);
    effect->SetLocalPosition(kHitEffectPlace);
    effect->Destroy(kHitEffectTime);
}

void PlayerControl::characterMoveToCamera() {
    engine::Log::Info("characterMoveToCamera");
    isPushCam = true;
    // The place is saved before it is overwritten, for characterMoveOutCamera to restore. The two
    // calls have to alternate: a second move in would save the place before the camera as the one
    // to return to.
    boatPos = playerContainer->PlayerContainer->LocalPosition();
    playerContainer->PlayerContainer->SetLocalPosition(kPlaceBeforeCamera);
}

void PlayerControl::characterMoveOutCamera() {
    engine::Log::Info("characterMoveOutCamera");
    isPushCam = false;
    playerContainer->PlayerContainer->SetLocalPosition(boatPos);
}

}  // namespace lumenar
