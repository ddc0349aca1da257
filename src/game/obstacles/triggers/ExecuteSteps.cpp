// What each kind of scripted step does.

#include <array>

#include "core/log/VelkoLog.h"
#include "core/preferences/PlayerPrefsWrapper.h"
#include "core/text/LanguageManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "game/hero/camera/CameraEffects.h"
#include "game/hero/camera/CameraFadeControl.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/AnimatorEvent.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/hero/rig/AnimatorControl.h"
#include "game/hero/skills/ChangeShootAttri.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/monsters/control/MonsterManager.h"
#include "game/monsters/waves/MonsterGeneratorManager.h"
#include "game/obstacles/parts/OtherAniEvent.h"
#include "game/obstacles/plans/Obstacles.h"
#include "game/obstacles/skills/SkillManager.h"
#include "game/obstacles/triggers/ObstacleTrigger.h"
#include "game/obstacles/triggers/SimpleCreateMonster.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/ground/Ground.h"
#include "game/run/streaming/GroundManager.h"
#include "game/run/streaming/RoadChooser.h"
#include "game/run/tutorial/TutorialManager.h"
#include "platform/sdk/logs/LogSender.h"
#include "systems/roles/BulletProperties.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/run/GuidUI.h"
#include "ui/run/ShootCanvas.h"
#include "ui/run/TutorialUI.h"

namespace lumenar {

namespace {

// Plain preferences, 1 once that lesson of the shooting tutorial has been given.
constexpr std::string_view kTouchFireLesson = "TutorialStep_1";
constexpr std::string_view kSkillLesson = "TutorialStep_2";
constexpr std::string_view kWeaponLesson = "TutorialStep_3";

PlayerControl& Hero() { return *PlayerControl::Instance(); }

// The flag on the hero and the animator's own `IsShootMode` are set together, so that code which
// reads the one agrees with what the other shows. A rig without an animator still changes mode.
void SetShootMode(bool isOn) {
    Hero().isShootMode = isOn;
    if (const auto animator = Hero().playerAnimCtrl->animator) animator->SetBool("IsShootMode", isOn);
}

// Road and hero are turned with the same value. `DoPreGameMode` and `RoleStandStop` later ask the
// road alone whether the run is reversed, so a change to one side here would make them pick the
// wrong animation.
void SetRunningBack(bool isBack) {
    GroundManager::Instance()->ReverseMoveDirection(isBack);
    Hero().StartRunBack(isBack);
}

// A piece that is no number is logged and left out, and the rest still count: "101,x,103" gives
// 101 and 103. Duplicates are kept.
std::vector<int> ParseIds(std::string_view list) {
    std::vector<int> ids;
    for (const std::string& piece : engine::Split(list, ',')) {
        if (const std::optional<int> id = engine::ParseInt(piece)) {
            ids.push_back(*id);
        } else {
            VelkoLog::Error("A kill target is no number", piece);
        }
    }
    return ids;
}

// A lesson is due while its preference is still 0 and there is a guide to show it. Without a guide
// nothing is recorded, so the lesson stays due for a later step.
bool IsLessonDue(std::string_view lesson) { return PlayerPrefsWrapper::GetInt(lesson) == 0 && GuidUI::Instance; }

// Gives back the fire that `DoShootTutorial` took away for the weapon lesson, unless the hero has
// left shoot mode or is gone by then. The preference is written in either case, so the lesson does
// not come again.
void EndSkillLesson(std::string_view lesson) {
    if (const auto hero = PlayerControl::Instance(); hero && hero->isShootMode) hero->EnableBulletEmitter(true);
    PlayerPrefsWrapper::SetInt(lesson, 1);
}

}  // namespace

/// One step about to be performed. A step whose companion is missing does nothing.
struct ExecuteSteps {
    // Both references are borrowed for the length of one `Execute` call. Work that lasts longer
    // has to go through the trigger's own routines or fields, as `StopForAWhile` and `SlowMotion`
    // do.
    ObstacleTrigger& trigger;
    const ExecuteConfig& cfg;

    // Holds the place of kinds that have no effect. Their rows must stay in the table, because
    // level files store the numbers and a removed row would shift the kinds after it.
    void Nothing() {}

    // The hero.

    void AnimateHero() {
        GameEventDispatcher::dispatcherEvent(&trigger, AnimatorEvent(cfg.aniType, cfg.aniparam, cfg.aniSecondParam));
        // Turns are added up so that `ChangeToFreeModel` can undo them in one go: steps of 90 and
        // -30 leave 60, and it sends -60. The speed of the latest turn is kept for the way back.
        if (cfg.aniType != AnimatorEventType::Up轴转向) return;
        trigger.playerUpRotAngle += cfg.aniparam;
        trigger.playerRotSpeed = cfg.aniSecondParam;
    }
    void SetSpeed() {
        Hero().currentSpeed = cfg.fixPlayerSpeed;
        // The animation is scaled against the hero's starting speed, so that his legs match the
        // ground: with a start speed of 8, a step that sets 12 plays the run at 1.5.
        Hero().playerAnimCtrl->SetRunSpeed(cfg.fixPlayerSpeed / Hero().startSpeed);
    }
    // `StopHero` saves the game mode and `RoleStandStop` brings it back after `durationTime`. With
    // a duration of 0 `Plan` calls it at once, and the hero does not really stop.
    void StopForAWhile() {
        ObstacleTrigger::StopHero();
        trigger.Plan(cfg.durationTime, &ObstacleTrigger::RoleStandStop);
    }
    void FaceBackwards() { trigger.ChangeToPlayerReverse(); }
    void RunBackwards() {
        VelkoLog::Log("反向跑开始");
        SetRunningBack(true);
    }
    void RunForwards() { SetRunningBack(false); }
    void BankWithSpline() { Hero().NeedSplineRunRot = true; }
    void StayUprightOnSpline() { Hero().NeedSplineRunRot = false; }
    // From here on the trigger's node, with the paths created under it, moves with the hero. The
    // local position is cleared after the new parent is set, since it is measured from that
    // parent.
    void FollowHero() {
        trigger.node->SetParent(Hero().trans);
        trigger.node->SetLocalPosition({});
    }
    void ShowTank() {
        // Must be read before `ShowTank`, to record whether the hero already had the tank.
        // `ChangeToFreeModel` uses it to leave him the tank he came with.
        trigger.wasDriveOnTank = Hero().playerModelCtrl->driveOnTank;
        Hero().playerModelCtrl->ShowTank();
    }
    // Takes no decision yet: it makes `ChangeToFreeModel` follow the trigger's `useTankAfterAll`
    // instead of what the hero had before.
    void DecideTankAtEnd() { trigger.needUsetankAfterAll = true; }
    void HandControlBack() { trigger.ChangeToFreeModel(); }

    // Shooting.

    void StartShooting() { SetShootMode(true); }
    void StartRunning() {
        SetShootMode(false);
        if (ShootCanvas::instance) ShootCanvas::instance->HideCross();
    }
    void AllowFire() { Hero().EnableBulletEmitter(true); }
    void StopFire() { Hero().EnableBulletEmitter(false); }
    // Without this step `ApplyFireAfterAll` leaves the hero's fire as it is. With it,
    // `useFireAfterAll` is applied when the queue or the waves end, or when control is handed
    // back.
    void DecideFireAtEnd() { trigger.needConfigFireEnable = true; }
    void ChangeShooting() {
        if (trigger.changeShootAttir) trigger.changeShootAttir->StartUpdate();
    }
    void AimAtAnyRoad() { Hero().ShootDontCheckNoUV = true; }
    void AimAtTexturedRoad() { Hero().ShootDontCheckNoUV = false; }

    // Monsters and other objects.

    void StartSpawns() {
        if (trigger.simpleCreaterMonster) trigger.simpleCreaterMonster->StartUpdate();
    }
    // Hands the waves to the generator, which reports back through two callbacks: one for the end
    // of all waves, with a delay before the hero is freed, and one after a single wave. The second
    // returns false while the steps of an earlier wave are still running.
    void StartWaves() {
        if (!trigger.monsterGeneratorManager) return;
        Hero().attackCtrl->monsterGenManager = trigger.monsterGeneratorManager;
        const Ref<ObstacleTrigger> owner = &trigger;
        trigger.monsterGeneratorManager->Init([owner](float delay) { owner->AfterMonsterGenFinish(delay); },
                                              [owner](int wave) { return owner->AfterWaveFinish(wave); });
    }
    // Ends the defence as the generator would, but with no delay, so the game mode is back before
    // this returns. The after-defence queue then takes over the main queue's routine, and steps
    // still waiting there are dropped.
    void EndWaves() { trigger.AfterMonsterGenFinish(0); }
    // Holds the hero until `OnTargetDie` has counted `TargetNum` kills among the listed ids. With
    // "101,102" and a number of 2, he is freed by the second such death. A number of 0 turns the
    // counting off, so deaths do not free him.
    void StopToKillTargets() {
        ObstacleTrigger::StopHero();
        Hero().ResetFireWave();
        trigger.TargetNum = cfg.TargetNum;
        // The count starts again before the monsters wake, so that kills from an earlier stop are
        // not added to this one.
        trigger.curKillNum = 0;
        trigger.TargetIds = ParseIds(cfg.TargetIDs);
        trigger.Plan(trigger.wakeMonsterTime, &ObstacleTrigger::AwakeMonsters);
    }
    void TellMonsters() {
        if (!MonsterManager::Instance()) return;
        // A copy of the list, because a monster's reaction to the event may add or remove monsters
        // while the loop runs.
        const std::vector<Ref<MonsterControl>> monsters = MonsterManager::Instance()->monsters;
        for (const Ref<MonsterControl>& monster : monsters) {
            if (monster && monster->monsterID == cfg.ID) monster->SendEventByName(cfg.aniname);
        }
    }
    void ClearMonstersBehind() {
        if (const auto monsters = MonsterManager::Instance()) monsters->ClearMonsterBehindRole(cfg.aniSecondParam);
    }
    void AnimateOthers() {
        GameEventDispatcher::dispatcherEvent(trigger.node, OtherAniEvent(cfg.ID, cfg.aniname, cfg.aniSecondParam));
    }

    // The road.

    void OfferFork() {
        if (trigger.roadChooser) trigger.roadChooser->StartUpdate();
    }
    // Looks for the road piece upwards from the trigger's present parent. `FollowHero` changes
    // that parent, so a plan should be shown before it.
    void ShowPlan() {
        if (const auto piece = trigger.GetInParents<Obstacles>()) piece->ShowPlan(cfg.obstacleID);
    }
    void SelectPath() {
        const Ref<GroundManager> road = GroundManager::Instance();
        road->curGround->SetTrackNode(cfg.ID);
        road->curGround->ResetStartNodeId();
        // As the track-node trigger does: the pieces ahead were laid at the end of the old path, and a hero who
        // followed the new one would run out of road at its end.
        road->ResetNextMapByChangeTrack();
    }
    void EndLevel() {
        // Fire is cut before the level ends, and left alone if the hero was not in shoot mode.
        if (Hero().isShootMode) Hero().EnableBulletEmitter(false);
        LevelModelManager::Instance()->OnLevelEnd(trigger.DontShowFinishCG);
    }

    // The camera.

    void SwitchCamera() {
        // Reads and clears the flag in one go, so one skip step cancels exactly one switch,
        // whatever camera that switch names.
        if (std::exchange(trigger.NextCameraChangeNeedStop, false)) return;
        // Every change with the step's name is started, and a name that matches none does nothing.
        // The hero's original scale goes along, since the camera's values have to suit his size.
        for (const ChangeCameraAttri& change : trigger.changeCameraAttris) {
            if (change.configName == cfg.cameraName) change.StartUpdate(Hero().playerModelCtrl->GetOriHeroScale());
        }
    }
    void SkipNextCameraSwitch() { trigger.NextCameraChangeNeedStop = true; }
    void RestoreCamera() { CameraFollow::Instance->RestoreCameraAttri(); }
    void StartCameraShow() {
        // Paths are numbered from 1: with three of them, 1 takes index 0 and 3 takes index 2,
        // while 0 and 4 are ignored.
        if (cfg.pathId < 1 || cfg.pathId > std::ssize(trigger.cameraShowPathes)) return;
        trigger.StartRoutine(ObstacleTrigger::kCameraShowRoutine,
                             trigger.ShowCameraPath(trigger.cameraShowPathes[cfg.pathId - 1]));
    }
    // A second slow motion replaces the first. The old routine is stopped so that two of them do
    // not set the speed of the game against each other, and the timer starts from the full time
    // again.
    void SlowMotion() {
        trigger.timeScaleTimer = cfg.timeScaleTime;
        // Tells `OnDisabled` that the game's speed must be restored if the trigger goes away
        // before the routine has ended.
        trigger.isTimeScaled = true;
        trigger.StopRoutine(ObstacleTrigger::kSlowMotionRoutine);
        trigger.StartRoutine(ObstacleTrigger::kSlowMotionRoutine, trigger.StartSlowMotion(cfg.timeScale));
    }
    void Shake() {
        // Both values must be given. An intensity of 0.3 with a time of 0 falls back to the
        // camera's default shake.
        if (cfg.shakeIntensity != 0 && cfg.shakeTime != 0) {
            CameraFollow::Instance->ShakeCamera(cfg.shakeTime, cfg.shakeIntensity);
        } else {
            CameraFollow::Instance->ShakeCamera();
        }
    }
    void ForbidZoom() { CameraFollow::Instance->stopCameraFocus = true; }
    void AllowZoom() { CameraFollow::Instance->stopCameraFocus = false; }
    // Each fade gets a node of its own with no parent, so it does not depend on the trigger's
    // node. `durationTime` is its length and `aniSecondParam` the wait.
    void Fade(bool isIn) {
        Node::Create("CameraFade")
            ->Add<CameraFadeControl>()
            ->Init(cfg.color, cfg.durationTime, cfg.aniSecondParam, isIn);
    }
    void FadeIn() { Fade(true); }
    void FadeOut() { Fade(false); }
    void OpenBlur() {
        constexpr float kLerpTime = 1;
        if (!CameraEffects::Instance) return;
        CameraEffects::Instance->OpenCameraBlur(cfg.aniSecondParam, cfg.durationTime, cfg.color, kLerpTime);
    }
    void CloseBlur() {
        if (CameraEffects::Instance) CameraEffects::Instance->CloseCameraBlur();
    }

    // The interface.

    void WarnOfBoss() {
        if (NXUIInterface::instance) NXUIInterface::instance->ShowBossWarning();
    }
    void TeachGesture() {
        const Ref<TutorialManager> tutorial = TutorialManager::Instance();
        // `ShowTip` and `None` have no gesture to demonstrate, so for them the text appears alone.
        if (cfg.gesture != Gesture::ShowTip && cfg.gesture != Gesture::None)
            tutorial->ShowTutorial(cfg.gesture, nullptr);
        tutorial->ShowTutorialTip(LanguageManager::GetString(cfg.tutorialTextString), cfg.tutorialShowTime);
    }
    void EndGestureTutorial() { TutorialManager::Instance()->EndTutorial(); }
    void TeachShooting() { trigger.DoShootTutorial(cfg.shootTutorialStep); }
    // Borrows two fields meant for other kinds: `aniname` names the place and `cameraName` is
    // passed as the last argument. In level 3 an `aniname` of "boss" gives "第3关:boss".
    void SendLog() {
        const std::string from = fmt::format("第{}关:{}", LevelModelManager::Instance()->levelID, cfg.aniname);
        LogSender::SendPageLog(false, from, cfg.cameraName);
    }
};

namespace {

struct StepKind {
    ExecuteType type;
    void (ExecuteSteps::*perform)();
};

// Indexed by the stored number of the kind, so a new kind goes at the end of both the enum and
// this table. One with no row here does nothing when it is executed.
constexpr auto kStepKinds = std::to_array<StepKind>({
    {ExecuteType::发送人物动画事件, &ExecuteSteps::AnimateHero},
    {ExecuteType::发送其他动画事件, &ExecuteSteps::AnimateOthers},
    {ExecuteType::镜头切换, &ExecuteSteps::SwitchCamera},
    {ExecuteType::射击参数变化, &ExecuteSteps::ChangeShooting},
    {ExecuteType::简单出怪, &ExecuteSteps::StartSpawns},
    {ExecuteType::复杂出怪, &ExecuteSteps::StartWaves},
    {ExecuteType::分叉路选择, &ExecuteSteps::OfferFork},
    {ExecuteType::显示坦克, &ExecuteSteps::ShowTank},
    {ExecuteType::结束后是否用坦克, &ExecuteSteps::DecideTankAtEnd},
    {ExecuteType::停下来消灭特定怪物, &ExecuteSteps::StopToKillTargets},
    {ExecuteType::修改人物移动速度, &ExecuteSteps::SetSpeed},
    {ExecuteType::启动摄像机展示, &ExecuteSteps::StartCameraShow},
    {ExecuteType::结束后是否允许开火, &ExecuteSteps::DecideFireAtEnd},
    {ExecuteType::允许开火, &ExecuteSteps::AllowFire},
    {ExecuteType::切换到自由射击, &ExecuteSteps::HandControlBack},
    {ExecuteType::触发移动, &ExecuteSteps::Nothing},
    {ExecuteType::恢复摄像机参数, &ExecuteSteps::RestoreCamera},
    {ExecuteType::人物反向, &ExecuteSteps::FaceBackwards},
    {ExecuteType::人物正向, &ExecuteSteps::Nothing},
    {ExecuteType::反向跑, &ExecuteSteps::RunBackwards},
    {ExecuteType::慢镜头, &ExecuteSteps::SlowMotion},
    {ExecuteType::生成飞行怪, &ExecuteSteps::Nothing},
    {ExecuteType::显示障碍方案, &ExecuteSteps::ShowPlan},
    {ExecuteType::人物停止, &ExecuteSteps::StopForAWhile},
    {ExecuteType::正向跑, &ExecuteSteps::RunForwards},
    {ExecuteType::结束复杂生怪, &ExecuteSteps::EndWaves},
    {ExecuteType::震屏, &ExecuteSteps::Shake},
    {ExecuteType::开始跑酷, &ExecuteSteps::StartRunning},
    {ExecuteType::开始射击, &ExecuteSteps::StartShooting},
    {ExecuteType::开启人物随引导线旋转, &ExecuteSteps::BankWithSpline},
    {ExecuteType::关闭人物随引导线旋转, &ExecuteSteps::StayUprightOnSpline},
    {ExecuteType::跟随人物移动, &ExecuteSteps::FollowHero},
    {ExecuteType::停止开火, &ExecuteSteps::StopFire},
    {ExecuteType::停止射击镜头拉近效果, &ExecuteSteps::ForbidZoom},
    {ExecuteType::启用射击镜头拉近效果, &ExecuteSteps::AllowZoom},
    {ExecuteType::关卡结束, &ExecuteSteps::EndLevel},
    {ExecuteType::发送怪物状态机事件, &ExecuteSteps::TellMonsters},
    {ExecuteType::射击不检测无UV路段, &ExecuteSteps::AimAtAnyRoad},
    {ExecuteType::射击检测无UV路段, &ExecuteSteps::AimAtTexturedRoad},
    {ExecuteType::相机淡入, &ExecuteSteps::FadeIn},
    {ExecuteType::相机淡出, &ExecuteSteps::FadeOut},
    {ExecuteType::修改路径ID, &ExecuteSteps::SelectPath},
    {ExecuteType::跳过下次镜头切换, &ExecuteSteps::SkipNextCameraSwitch},
    {ExecuteType::开启镜头模糊, &ExecuteSteps::OpenBlur},
    {ExecuteType::关闭镜头模糊, &ExecuteSteps::CloseBlur},
    {ExecuteType::清除人物身后怪物, &ExecuteSteps::ClearMonstersBehind},
    {ExecuteType::显示BOSS预警, &ExecuteSteps::WarnOfBoss},
    {ExecuteType::跑酷新手引导, &ExecuteSteps::TeachGesture},
    {ExecuteType::射击新手引导, &ExecuteSteps::TeachShooting},
    {ExecuteType::结束跑酷新手引导, &ExecuteSteps::EndGestureTutorial},
    {ExecuteType::发送游戏中日志, &ExecuteSteps::SendLog},
});

// Compares each row with its index while compiling, so a row that is swapped or inserted in the
// wrong place stops the build instead of making level files run other steps.
constexpr bool IsInStoredOrder() {
    for (std::size_t i = 0; i < kStepKinds.size(); ++i) {
        if (kStepKinds[i].type != static_cast<ExecuteType>(i)) return false;
    }
    return true;
}
static_assert(IsInStoredOrder(), "a step's number is its place in the table");

}  // namespace

void ObstacleTrigger::Execute(const ExecuteConfig& cfg) {
    VelkoLog::Log(fmt::format("执行:{}", engine::EnumName(cfg.executeType)));
    const auto kind = static_cast<std::size_t>(cfg.executeType);
    // The number comes from a level file and may lie outside the table. A negative one turns into
    // a huge `size_t`, so this single test covers both ends.
    if (kind < kStepKinds.size()) (ExecuteSteps{*this, cfg}.*kStepKinds[kind].perform)();
}

// Gives the hero back to the player after a scripted scene: the turn is undone, tank and fire are
// settled, and the shooting type, bullet and shadow are reset.
void ObstacleTrigger::ChangeToFreeModel() {
    GameEventDispatcher::dispatcherEvent(this, AnimatorEvent(AnimatorEventType::收起支架));
    if (playerUpRotAngle != 0) {
        const AnimatorEvent turnBack(AnimatorEventType::Up轴转向, -playerUpRotAngle, playerRotSpeed);
        GameEventDispatcher::dispatcherEvent(this, turnBack);
    }

    PlayerModelController& model = *Hero().playerModelCtrl;
    // Three cases: a step asked for a decision and `useTankAfterAll` is set, so the tank is shown;
    // it asked and the setting is off, so the tank is hidden; nobody asked, so the tank goes
    // unless the hero already had it before `ShowTank`.
    if (needUsetankAfterAll && useTankAfterAll) {
        model.ShowTank();
    } else if (needUsetankAfterAll || !wasDriveOnTank) {
        model.HideTank();
    }
    ApplyFireAfterAll();
    if (IsRunMode()) model.PlayRunAni();
    Hero().ResetShootType();
    Hero().UseTempBullet({}, nullptr, false);
    Hero().ShowShadow();
}

void ObstacleTrigger::ChangeToPlayerReverse() {
    GameEventDispatcher::dispatcherEvent(this, AnimatorEvent(AnimatorEventType::人物反向));
}

// Showing a lesson does not mark it as given; the end callbacks do that. A lesson broken off
// before its end is therefore shown again next time.
void ObstacleTrigger::DoShootTutorial(ShootTutorialStep step) {
    const Ref<GuidUI> guide = GuidUI::Instance;
    if (step == ShootTutorialStep::点击屏幕射击 && IsLessonDue(kTouchFireLesson)) {
        guide->Show(UITutorialType::Shoot, nullptr, {}, engine::Camera::Main(), &ShootTutorial_TouchFire_End);
    } else if (step == ShootTutorialStep::使用武器技能 && IsLessonDue(kWeaponLesson)) {
        // Fire stays off during the lesson, and `EndSkillLesson` turns it on again. The end
        // callback must therefore be passed to the guide, or the hero could not shoot afterwards.
        Hero().EnableBulletEmitter(false);
        SkillManager::Instance()->needShowWeapon = true;
        guide->Show(UITutorialType::Skill, guide->WeaponBtn, {}, engine::Camera::Main(), &ShootTutorial_Weapon_End);
    }
}

// These three need no trigger, so the guide can still call them when the trigger that opened the
// lesson is gone.
void ObstacleTrigger::ShootTutorial_TouchFire_End() { PlayerPrefsWrapper::SetInt(kTouchFireLesson, 1); }
void ObstacleTrigger::ShootTutorial_Skill_End() { EndSkillLesson(kSkillLesson); }
void ObstacleTrigger::ShootTutorial_Weapon_End() { EndSkillLesson(kWeaponLesson); }

}  // namespace lumenar
