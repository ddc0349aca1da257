/*
 * Drives triggers that carry queues of timed script steps, and checks what the steps do to the
 * hero, the camera, the monsters and the run. A test fills the fixture's record and has Place
 * build a trigger from it just ahead of the hero. It then either lets him run into it through
 * Enter, so that the queue runs by its times, or calls Execute to run a single step at once. The
 * record stays the same object within a test, so what one placing put in is still there for the
 * next. Further tests pass the record through its stored form and back.
 */
#include "core/blackboard/GameDataManager.h"
#include "core/events/GameEventDispatcher.h"
#include "core/log/Log.h"
#include "core/preferences/PlayerPrefsWrapper.h"
#include "core/text/LanguageManager.h"
#include "engine/clocks/Clock.h"
#include "engine/graph/BehaviourGraph.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Immediate.h"
#include "game/hero/camera/CameraBlur.h"
#include "game/hero/camera/CameraEffects.h"
#include "game/hero/camera/CameraFadeControl.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/Healthy.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/AnimatorEvent.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/monsters/control/MonsterEvents.h"
#include "game/monsters/control/MonsterManager.h"
#include "game/monsters/weapons/BulletEmitter.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/obstacles/motion/ObstacleMoveComponent.h"
#include "game/obstacles/parts/OtherAniEvent.h"
#include "game/obstacles/plans/ObstacleGroupTransition.h"
#include "game/obstacles/triggers/ObstacleTrigger.h"
#include "game/obstacles/triggers/ObstacleTriggerInfo.h"
#include "game/obstacles/triggers/SimpleCreateMonster.h"
#include "game/run/flow/Master.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/ground/Ground.h"
#include "game/run/npc/HelpNPCController.h"
#include "game/run/pool/SpawnManager.h"
#include "game/run/streaming/GroundManager.h"
#include "game/run/streaming/RoadChooser.h"
#include "game/run/tutorial/TutorialManager.h"
#include "support/RunTest.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/run/GameRunUI.h"
#include "ui/run/TutorialUI.h"

namespace lumenar {
namespace {

using enum ExecuteType;

// The arguments come as a plain function pointer, so only lambdas without captures fit. Tests that
// need a local value in a step build the config first and set the field themselves.
ExecuteConfig Step(ExecuteType type, float time = 0, void (*arguments)(ExecuteConfig&) = nullptr) {
    ExecuteConfig step;
    step.executeType = type;
    step.startTime = time;
    if (arguments) arguments(step);
    return step;
}

// Makes a new shared list at each call. An empty argument gives an empty queue, which is not the
// same as a null one: the tests after waves depend on that difference.
ExecuteQueue Queue(std::vector<ExecuteConfig> steps) { return std::make_shared<std::vector<ExecuteConfig>>(steps); }

// The name is what camera shows and monster generators look the path up by, and the position is
// local to the trigger.
BaseMovePathInfo PathNamed(std::string name, Vec3 position) {
    BaseMovePathInfo path;
    path.createPointName = name;
    path.localCreatePos = position;
    return path;
}

class LevelScriptTest : public RunTest {
public:
    LevelScriptTest() {
        StartRoad("940_1");
        info.localScale = Vec3::One();
    }

    /// A trigger from `info`, just ahead of the hero.
    void Place(std::string_view from = "Game/Trigger") {
        // Measured from where the hero is now, so placing again later puts the new trigger in
        // front of him once more. The earlier trigger stays in the scene, but the member points to
        // the new one.
        info.localPosition = HeroPosition() + Vec3(0, 0, 3);
        trigger = Instantiate(Templates::Require(from))->Get<ObstacleTrigger>();
        trigger->DeSerialize(info);
        trigger->Init();
    }
    /// Returns in the frame of the contact.
    void Enter(std::vector<ExecuteConfig> steps, std::string_view from = "Game/Trigger") {
        info.executeQuene = Queue(steps);
        Place(from);
        // A failed ASSERT leaves only this helper, so the test that called it would go on.
        ASSERT_TRUE(RunUntil([&] { return trigger->IsTriggered(); }, 1));
    }
    /// A simple generator of monster 1 at the point "Nest".
    SimpleMonsterGeneratorInfo& AddNest(int maxNum) {
        info.useSimpleMonsterGenerator = true;
        SimpleMonsterGeneratorInfo& nest = info.smgInfos.emplace_back();
        nest.createPointName = "Nest";
        nest.isMonster = true;
        nest.MonsterID = 1;
        nest.maxNum = maxNum;
        return nest;
    }
    static void KillMonsters() {
        // Iterates over a copy, since a kill may change the manager's list. Tests that call this
        // give their monsters 1000 health where these must not fall to gunfire beforehand.
        for (const auto& monster : std::vector(MonsterManager::Instance()->monsters)) monster->OnSkillKilled();
    }

    ObstacleTriggerInfo info;
    Ref<ObstacleTrigger> trigger;
};

TEST_F(LevelScriptTest, StepsRunAtTheirTimesAndHoldWhileTheRunIsPaused) {
    // The third step is due at 0.5 s but stands behind one due at 1 s. The queue runs in the given
    // order, so it has to wait and then runs along with the second.
    Enter({Step(开始射击), Step(开始跑酷, 1), Step(射击不检测无UV路段, 0.5f)});
    EXPECT_FALSE(Hero().isShootMode) << "no step runs during the contact";
    RunFrames(2);
    EXPECT_TRUE(Hero().isShootMode);

    // Two seconds pass with the root clock stopped and must not count. At 0.9 s of running time
    // the step due at 1 s is still to come, and 0.2 s more is enough for it.
    engine::Clock::Named("Root").paused = true;
    RunSeconds(2);
    engine::Clock::Named("Root").paused = false;
    RunSeconds(0.9f);
    EXPECT_TRUE(Hero().isShootMode);
    EXPECT_FALSE(Hero().ShootDontCheckNoUV) << "an earlier time does not overtake";

    ASSERT_TRUE(RunUntil([] { return !Hero().isShootMode; }, 0.2f));
    EXPECT_TRUE(Hero().ShootDontCheckNoUV);
}

TEST_F(LevelScriptTest, AfterTheLevelIsWonATriggerStaysArmedAndADefenseOneStopsTheHeroEvenWithoutSteps) {
    // With the level won, the hero runs through the trigger without setting it off. He ends up
    // more than 5 beyond it, and its collider stays on.
    LevelModelManager::Instance()->isComplete = true;
    info.executeQuene = Queue({Step(开始射击)});
    Place();
    RunSeconds(1);
    EXPECT_GT(HeroPosition().z, trigger->node->Position().z + 5);
    EXPECT_FALSE(trigger->IsTriggered());
    EXPECT_TRUE(trigger->Get<engine::Collider>()->IsEnabled());
    EXPECT_FALSE(Hero().isShootMode);

    LevelModelManager::Instance()->isComplete = false;
    info.useMonsterGeneratorManager = true;
    // Enter replaces the queue with an empty one. The stop therefore comes from
    // useMonsterGeneratorManager alone, and as no step starts the waves, no battle ends to let the
    // hero go.
    Enter({});
    EXPECT_EQ(Master::gameMode, GameMode::Defense);
    EXPECT_FALSE(trigger->Get<engine::Collider>()->IsEnabled());
    RunSeconds(2);
    EXPECT_EQ(Master::gameMode, GameMode::Defense) << "nothing gives the run back";
}

TEST_F(LevelScriptTest, PairedStepsSwitchOnAndOff) {
    // Each row holds a step, the step that undoes it and a reader for the state they share. The
    // readers fetch the hero or camera anew at each call, so the table keeps no reference to them.
    const struct {
        ExecuteType on, off;
        bool (*isOn)();
    } cases[] = {
        {开始射击, 开始跑酷, [] { return Hero().isShootMode; }},
        {允许开火, 停止开火, [] { return Hero().playerModelCtrl->BulletEmitters.at(0)->IsEnabled(); }},
        {开启人物随引导线旋转, 关闭人物随引导线旋转, [] { return Hero().NeedSplineRunRot; }},
        {射击不检测无UV路段, 射击检测无UV路段, [] { return Hero().ShootDontCheckNoUV; }},
        {停止射击镜头拉近效果, 启用射击镜头拉近效果, [] { return CameraFollow::Instance->stopCameraFocus; }},
        {显示坦克, 切换到自由射击, [] { return Hero().playerModelCtrl->driveOnTank; }},
        {反向跑, 正向跑, [] { return Road().isReverse; }},
    };
    Place();
    for (const auto& each : cases) {
        SCOPED_TRACE(engine::EnumName(each.on));
        // Run directly and not through a queue, so the order and start times of steps play no part
        // here.
        trigger->Execute(Step(each.on));
        RunFrames(2);
        EXPECT_TRUE(each.isOn());
        trigger->Execute(Step(each.off));
        RunFrames(2);
        EXPECT_FALSE(each.isOn());
    }
}

TEST_F(LevelScriptTest, StepsReachTheCameraAndTheHero) {
    // All three steps have a start time of 0 and run from one queue. A step must not hold up the
    // ones after it while its own effect lasts, as the shake does for 3 s.
    Enter({Step(跟随人物移动),
           Step(震屏, 0, [](ExecuteConfig& step) { step.shakeTime = 3, step.shakeIntensity = 0.5f; }),
           Step(相机淡出, 0, [](ExecuteConfig& step) { step.color = Color::Red(), step.durationTime = 1; })});
    RunSeconds(0.5f);
    EXPECT_TRUE(engine::Near(trigger->node->Position(), HeroPosition()));
    EXPECT_EQ(CameraEffects::Instance->shakeLength, 3);
    EXPECT_EQ(CameraEffects::Instance->shakeIntensity, 0.5f);
    const Ref<CameraFadeControl> fade = FindInScene<CameraFadeControl>();
    // Sampled about 0.5 s into a fade of 1 s and again 0.3 s later. The cover must have grown in
    // between, so it fades over time and does not switch.
    const float cover = fade->colorLerp.a;
    RunSeconds(0.3f);
    EXPECT_GT(fade->colorLerp.a, cover);

    // The unary plus turns both lambdas into the same pointer type, as a braced list needs one
    // common type. Each sets half of the shake's arguments, so the other half stays at its
    // default.
    for (const auto half : {+[](ExecuteConfig& step) { step.shakeTime = 3; },
                            +[](ExecuteConfig& step) { step.shakeIntensity = 0.5f; }}) {
        trigger->Execute(Step(震屏, 0, half));
        EXPECT_NE(CameraEffects::Instance->shakeLength, 3) << "half a custom shake gives the light one";
        EXPECT_EQ(CameraEffects::Instance->shakeIntensity, CameraEffects::Instance->lightShakeIntensity);
    }
}

TEST_F(LevelScriptTest, NoStepFailsForWantOfACompanionOrAnArgument) {
    Place();
    // The text must exist before the loop, because a tutorial step looks it up by the key "Tip".
    LanguageManager::AddString("Tip", "提示");
    // Runs through the numbers and not the names, starting with -1. Faults are read after each
    // kind, so a failure is tied to the number that caused it.
    for (int kind = -1; kind <= 51; ++kind) {
        ExecuteConfig step = Step(static_cast<ExecuteType>(kind));
        step.tutorialTextString = "Tip";
        trigger->Execute(step);
        RunFrames(2);
        EXPECT_EQ(TakeFaults(), std::vector<std::string>()) << kind;
    }
}

TEST_F(LevelScriptTest, HandingBackUndoesTheTurnsOfTheQueue) {
    // Static because the listener is a plain function pointer and so cannot capture a local.
    static std::vector<int> turns;
    void (*listen)(const AnimatorEvent&) = [](const AnimatorEvent& event) {
        if (event.eventType == AnimatorEventType::Up轴转向) turns.push_back(event.param);
    };
    GameEventDispatcher::addListener(AnimatorEvent::Name, listen);
    const auto turn = [](ExecuteConfig& step) { step.aniType = AnimatorEventType::Up轴转向, step.aniparam = 45; };
    Enter({Step(发送人物动画事件, 0, turn), Step(发送人物动画事件, 0, turn), Step(切换到自由射击)});
    RunFrames(2);
    GameEventDispatcher::removeListener(AnimatorEvent::Name, listen);
    // The two turns of 45 add up to 90, and switching back to free shooting sends a single turn of
    // -90 instead of one for each.
    EXPECT_EQ(turns, std::vector({45, 45, -90}));
}

TEST_F(LevelScriptTest, CameraSwitchCanBeSkippedOnceAndRestored) {
    info.useChangeCameraAttri = true;
    // Neither entry is given a name, yet the step's name below finds both of them. They start in
    // list order, so the second one's 77 is what remains.
    info.changeCameraAttris.emplace_back().distance = 66;
    info.changeCameraAttris.emplace_back().distance = 77;
    const auto named = [](ExecuteConfig& step) { step.cameraName = "相机参数"; };
    const auto wanted = [] { return CameraFollow::Instance->targetparam.distance; };
    const float normal = wanted();
    Place();

    // The skip is used up by the next switch: the first leaves the distance as it was, and the
    // second, with the same arguments, goes through.
    trigger->Execute(Step(跳过下次镜头切换));
    trigger->Execute(Step(镜头切换, 0, named));
    EXPECT_EQ(wanted(), normal);
    trigger->Execute(Step(镜头切换, 0, named));
    EXPECT_EQ(wanted(), 77) << "every change of that name starts, the last one last";
    trigger->Execute(Step(恢复摄像机参数));
    EXPECT_EQ(wanted(), normal);
}

TEST_F(LevelScriptTest, HeroStopsForTheGivenTime) {
    // The hero stands for 1 s. He must not have moved after 0.9 s, and 0.5 s later he has had
    // about 0.4 s to cover more than 3 units.
    Enter({Step(人物停止, 0, [](ExecuteConfig& step) { step.durationTime = 1; })});
    RunFrames(2);
    const Vec3 stand = HeroPosition();
    RunSeconds(0.9f);
    EXPECT_TRUE(engine::Near(HeroPosition(), stand));
    RunSeconds(0.5f);
    EXPECT_GT(HeroPosition().z, stand.z + 3);
}

TEST_F(LevelScriptTest, SlowMotionComesBackFromAStandstillAndFromBeingCutOff) {
    // With a time scale of 0 a timer on scaled time would never run out. The freeze of 1 s must
    // therefore be measured in unscaled time, and it is still on at 0.8 s and over at 1.6 s.
    const auto freeze = [](ExecuteConfig& step) { step.timeScale = 0, step.timeScaleTime = 1; };
    Enter({Step(慢镜头, 0, freeze)});
    RunSeconds(0.8f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Master::canPause);
    RunSeconds(0.8f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Master::canPause);

    trigger->Execute(Step(慢镜头, 0, freeze));
    RunSeconds(0.4f);
    // Switching the trigger off in the middle of the freeze must give back both the time scale and
    // the right to pause. Otherwise the game would stand still with nothing left to wake it.
    trigger->node->SetActive(false);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Master::canPause);
}

TEST_F(LevelScriptTest, CameraShowRidesItsPathAndGivesTheRunBack) {
    BaseMovePathInfo& sweep = info.movePathInfos.emplace_back(PathNamed("Sweep", {0, 6, -5}));
    sweep.MoveType = ObstacleMoveType::两点移动;
    // The points are held under two spellings, and both are set to the same values.
    sweep.PointA = sweep.pointA = {};
    sweep.PointB = sweep.pointB = {6, 0, 0};
    sweep.isLoop = false;
    info.movePathInfos.push_back(PathNamed("Still", {0, 6, -5}));
    // pathId counts from 1 in this list, so 2 means "Sweep" and 3 means "Still". "Missing" has no
    // path of that name and only takes up the first place, which must not shift the others.
    info.camPathNames = {"Missing", "Sweep", "Still"};
    Place();

    for (int path : {2, 3}) {
        ExecuteConfig show = Step(启动摄像机展示);
        show.pathId = path;
        trigger->Execute(show);
        EXPECT_EQ(Master::gameMode, GameMode::PassCGing);
        // Keeps the largest x of the rig during the show. The sweep goes 6 to the side, while the
        // still path never leaves 0.
        float furthest = 0;
        EXPECT_TRUE(RunUntil([&] {
            furthest = std::max(furthest, CameraFollow::Instance->tr->Position().x);
            // The show puts the mode at PassCGing, and it is over once the mode is back at a
            // normal run.
            return Master::gameMode == GameMode::NormalRun;
        }));
        EXPECT_NEAR(furthest, path == 2 ? 6 : 0, 0.6f);
        EXPECT_TRUE(CameraFollow::Instance->Enable);
        EXPECT_FALSE(CameraFollow::Instance->tr->Get<ObstacleMoveComponent>()) << "the show leaves nothing on the rig";
    }
}

TEST_F(LevelScriptTest, HeroWaitsUntilTheSpawnedTargetsAreKilled) {
    info.movePathInfos = {PathNamed("Nest", {0, 0, 40})};
    SimpleMonsterGeneratorInfo& nest = AddNest(2);
    nest.duration = 1;
    nest.health = 1000;
    // The target list holds an "x" that is no number. The wait must still work with the 1 beside
    // it and release the hero after two kills of that ID.
    Enter({Step(简单出怪),
           Step(停下来消灭特定怪物, 0, [](ExecuteConfig& step) { step.TargetNum = 2, step.TargetIDs = "x,1"; })});

    // Sampled at 0.5, 1.5 and 2.5 s. With a pace of one a second, the third look shows that maxNum
    // of 2 stops the generator.
    for (const std::size_t count : {1u, 2u, 2u}) {
        RunSeconds(count == 1 ? 0.5f : 1);
        EXPECT_EQ(MonsterManager::Instance()->monsters.size(), count);
    }
    EXPECT_EQ(Master::gameMode, GameMode::Defense);
    KillMonsters();
    EXPECT_TRUE(RunUntil([] { return Master::gameMode == GameMode::NormalRun; }, 3));
}

TEST_F(LevelScriptTest, ATargetListedTwiceCountsTwiceAndOnlyTheFirstFullCountFreesTheHero) {
    Place();
    trigger->Execute(Step(停下来消灭特定怪物, 0, [](ExecuteConfig& step) {
        // Two deaths are wanted and ID 3 is listed twice, so one death of a 3 counts as two and
        // fills the number. A death of ID 4 counts for nothing.
        step.TargetNum = 2;
        step.TargetIDs = "3,3";
    }));
    ASSERT_EQ(Master::gameMode, GameMode::Defense);
    // Sends the death event for a bare obstacle that carries the ID, so no monster has to be made
    // or killed.
    const auto dying = [](int id) {
        const auto obstacle = Spawn("<Node><ObstacleComponent/></Node>")->Get<ObstacleComponent>();
        obstacle->obstacleID = id;
        GameEventDispatcher::dispatcherEvent(MonsterDieEvent(obstacle));
    };
    dying(4);
    EXPECT_EQ(Master::gameMode, GameMode::Defense);
    dying(3);
    EXPECT_EQ(Master::gameMode, GameMode::NormalRun);
    // Put back by hand to see whether a second death of a 3 would free the hero again. It must
    // not, or an old step could break off a later battle.
    Master::gameMode = GameMode::Defense;
    dying(3);
    EXPECT_EQ(Master::gameMode, GameMode::Defense) << "a count once reached restores nothing more";
    Master::gameMode = GameMode::NormalRun;
}

TEST_F(LevelScriptTest, AWaveWaitsForTheStepsOfTheWaveBefore) {
    Place();
    // The record has no after-wave queue yet, so the answer is true at once.
    EXPECT_TRUE(trigger->AfterWaveFinish(1)) << "without steps after waves nothing waits";
    info.afterWaveDefenseExecuteQuene = Queue({Step(开始射击, 1, [](ExecuteConfig& step) { step.waveId = 1; })});
    Place();
    // This call answers true and sets the step of wave 1 going, which is due after 1 s. The
    // question for wave 2 is answered with false until that step has run.
    EXPECT_TRUE(trigger->AfterWaveFinish(1));
    RunFrames();
    EXPECT_FALSE(trigger->AfterWaveFinish(2));
    ASSERT_TRUE(RunUntil([] { return Hero().isShootMode; }, 1.5f));
    RunFrames();
    EXPECT_TRUE(trigger->AfterWaveFinish(2));
}

TEST_F(LevelScriptTest, SimpleGeneratorsWaitTheirStartThenCreateAtTheirPaceUpToTheirNumber) {
    // Without a template each creation is only counted, which is all that the pace needs.
    const auto spawner = Node::Create()->Add<SimpleCreateMonster>();
    // The second generator keeps its default number of 0 and serves to show that it creates
    // nothing.
    spawner->generators.resize(2);
    SimpleMonsterGenerator& timed = spawner->generators[0];
    timed.createTime = 1;
    timed.maxNum = 3;
    // The second round starts on used generators: Init must put createNum back to 0, and the times
    // must come out the same.
    for (int round = 0; round < 2; ++round) {
        spawner->Init();
        RunSeconds(1.5f);
        // Init alone does not start the clock. 1.5 s is longer than the createTime of 1, so a
        // clock already running would have created something by now.
        EXPECT_EQ(timed.createNum, 0) << "not started";
        spawner->StartUpdate();
        const float start = Time::Now();
        std::vector<float> times;
        RunUntil([&] {
            if (timed.createNum > std::ssize(times)) times.push_back(Time::Now() - start);
            // Never reports success, so the whole 7 s are run. The last creation is due at 1 + 2 *
            // 2 = 5 s, and a further one soon after would be noticed.
            return false;
        }, 7);
        ASSERT_EQ(times.size(), 3u) << round;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(times[i], 1 + 2 * i, 0.1f) << i;
        EXPECT_TRUE(timed.IsFinish());
        EXPECT_EQ(spawner->generators[1].createNum, 0) << "a number of 0 creates nothing";
    }
}

TEST_F(LevelScriptTest, SimpleGeneratorsSizeTheirMonstersAndSendWhatTheyMakeAlongTheirPointsPath) {
    BaseMovePathInfo& path = info.movePathInfos.emplace_back(PathNamed("Nest", {0, 0, 30}));
    path.MoveType = ObstacleMoveType::两点移动;
    path.activeType = ActiveType::无;
    path.PointB = path.pointB = {4, 0, 0};
    path.isLoop = false;
    const auto& obstacles = SpawnManager::Instance()->prefabs;
    // Looks the template up by name, because obstacle IDs are places in this list and its order
    // belongs to the content.
    const auto mine = std::ranges::find(obstacles, "Mine", [](const Ref<Template>& entry) { return entry->Name(); });
    ASSERT_NE(mine, obstacles.end());
    // Two monster generators that differ in scale alone: 0 leaves the template's size, 1.5
    // replaces it.
    for (const float scale : {0.f, 1.5f}) AddNest(1).monsterScale = scale;
    SimpleMonsterGeneratorInfo& obstacle = AddNest(1);
    obstacle.isMonster = false;
    obstacle.isObstacle = true;
    // IDs count from 1, so an entry at index 4 has ID 5.
    obstacle.ObstacleID = static_cast<int>(mine - obstacles.begin()) + 1;
    obstacle.speed = 8;
    Enter({Step(简单出怪)});
    const auto& generators = trigger->Get<SimpleCreateMonster>()->generators;
    ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(generators, &SimpleMonsterGenerator::IsFinish); }, 1));

    // A fresh instance of the first monster template gives the untouched size and health bar scale
    // to compare with. It sits at index 0 because the generators ask for monster 1.
    const Ref<Node> model = Instantiate(SpawnManager::Instance()->monsterPrefabs.at(0));
    const Ref<MonsterControl> kept = generators[0].monsterCtrl, scaled = generators[1].monsterCtrl;
    ASSERT_TRUE(kept && scaled);
    EXPECT_EQ(kept->node->LocalScale(), model->LocalScale()) << "a scale of 0 keeps the template's";
    EXPECT_EQ(kept->hpScale, model->Get<MonsterControl>()->hpScale);
    EXPECT_EQ(scaled->node->LocalScale(), Vec3::One() * 1.5f);
    EXPECT_EQ(scaled->hpScale, 1.5f);

    const Ref<ObstacleComponent> made = generators[2].obstacleCom;
    ASSERT_TRUE(made);
    const Ref<Node> nest = trigger->node->FindChild("Nest");
    // The path's end is local to its point, so it is turned by the point's rotation before it is
    // added. At a speed of 8 the 4 units take about 0.5 s, within the limit below.
    const Vec3 end = nest->Position() + nest->Rotation() * Vec3(4, 0, 0);
    EXPECT_TRUE(RunUntil([&] { return engine::Near(made->ObstacleTrans()->Position(), end, 0.05f); }, 1))
        << "it leaves from where it was made";
}

TEST_F(LevelScriptTest, ASimpleGeneratorsStaticPathMayHoldItsMonsterToTheHero) {
    for (const bool isLocal : {false, true}) {
        info.movePathInfos = {PathNamed("Nest", {0, 0, 20})};
        info.movePathInfos[0].isLocal = isLocal;
        // Without this the second round would still hold the first round's generator and make two
        // monsters.
        info.smgInfos.clear();
        AddNest(1).health = 1000;
        Enter({Step(简单出怪)});
        ASSERT_TRUE(RunUntil([] { return !MonsterManager::Instance()->monsters.empty(); }, 1));
        const Ref<MonsterControl> monster = MonsterManager::Instance()->monsters.at(0);
        // Waits before the first reading, so that the lead is compared between two moments of
        // steady running.
        RunSeconds(0.5f);
        const float lead = monster->node->Position().z - HeroPosition().z;
        RunSeconds(0.5f);
        const float later = monster->node->Position().z - HeroPosition().z;
        if (isLocal) {
            // A local path moves along with the hero, so the lead stays the same. The other
            // monster stands still while he runs towards it, so its lead must shrink by more than
            // 3 in half a second.
            EXPECT_NEAR(later, lead, 0.1f);
        }
        else EXPECT_LT(later, lead - 3) << "it stands on the road";
        KillMonsters();
        // Leaves time for the killed monster to go from the list, so that at(0) in the next round
        // finds the new one.
        RunSeconds(1);
    }
}

TEST_F(LevelScriptTest, BattleRunsTheStepsAfterItsWaveAndAfterItsEnd) {
    info.movePathInfos = {PathNamed("Nest", {0, 0, 40})};
    info.useMonsterGeneratorManager = true;
    MonsterGeneratorConfigInfo wave;
    wave.interval = 0;
    wave.generators = {{.createPointName = "Nest", .MonsterID = 1, .duration = 0, .maxNum = 1, .health = 1000}};
    // Two equal waves: the step for wave 1 must run between them, while the battle is still on,
    // and the closing step after the second.
    info.mgCfgs = {wave, wave};
    info.afterWaveDefenseExecuteQuene =
        Queue({Step(射击不检测无UV路段, 0, [](ExecuteConfig& step) { step.waveId = 1; })});
    info.afterDefenseExecuteQuene = Queue({Step(开启人物随引导线旋转)});
    // The late step is due at 25 s, well after the battle should be over.
    Enter({Step(复杂出怪), Step(开始射击, 25)});
    EXPECT_EQ(Master::gameMode, GameMode::Defense);

    // Kills at each poll, so a monster falls as soon as it appears and the waves follow one
    // another quickly.
    ASSERT_TRUE(RunUntil([] { return KillMonsters(), Hero().ShootDontCheckNoUV; }, 10));
    EXPECT_EQ(Master::gameMode, GameMode::Defense);
    ASSERT_TRUE(RunUntil([] { return KillMonsters(), Hero().NeedSplineRunRot; }, 10));
    EXPECT_EQ(Master::gameMode, GameMode::NormalRun);
    // Long enough for the main queue to reach its step at 25 s if it were still running.
    RunSeconds(25);
    EXPECT_FALSE(Hero().isShootMode) << "the battle's end cuts the main queue off";
}

TEST_F(LevelScriptTest, TheCaptivesOwnWavesGoForHimAndHisFallLosesTheRun) {
    info.movePathInfos = {PathNamed("Flank", {9, 0, 30})};
    info.useMonsterGeneratorManager = true;
    MonsterGeneratorConfigInfo& wave = info.mgCfgs.emplace_back();
    wave.interval = 0;
    wave.generators = {{.createPointName = "Flank", .MonsterID = 11, .duration = 0, .maxNum = 2, .health = 1000,
                        .attackforce = 1, .attackDistance = 2}};
    // Uses another template, one with a captive among its children, while the record is filled in
    // as for a plain trigger.
    Enter({Step(复杂出怪)}, "Game/CaptiveWatch");
    const Ref<HostageControl> captive = trigger->GetInChildren<HostageControl>();
    ASSERT_TRUE(captive);
    const int heroHealth = Healthy::instance->HealthyValue();
    // The raiders have an attackforce of 1, so his health goes down in small steps. The hero's
    // health is read before and compared after, which shows whom the blows reach.
    ASSERT_TRUE(RunUntil([&] { return captive->health < 5; }, 15)) << "the raiders strike the captive";
    EXPECT_EQ(Healthy::instance->HealthyValue(), heroHealth) << "and not the hero";
    // The captive's fall must end the run although the hero himself has not been hurt.
    EXPECT_TRUE(RunUntil([] { return Master::gameState == GameState::Die; }, 20));
}

TEST_F(LevelScriptTest, StoredScriptsShowAPlanChangeTheSpeedAndEndTheLevel) {
    // Places no trigger of its own: what happens here comes from the scripts stored with these
    // road pieces.
    StartRoad("940_5 940_6");
    ASSERT_TRUE(RunUntil([] { return Hero().currentSpeed == 12; }, 5));
    ASSERT_TRUE(RunUntil([] { return LevelModelManager::Instance()->HasEnded(); }, 40));
    EXPECT_EQ(GameDataManager::getVali(PickUpType::金币), 10);
}

TEST_F(LevelScriptTest, RecordSurvivesTheSceneAndTheStoredForm) {
    // The step due at 2 s is listed before the one due at 1 s. After saving, the camera show comes
    // first and the shake second.
    info.executeQuene = Queue({Step(震屏, 2), Step(启动摄像机展示, 1, [](ExecuteConfig& step) { step.pathId = 1; })});
    info.movePathInfos = {PathNamed("Nest", {1, 2, 3})};
    info.camPathNames = {"Nest"};
    // These flags decide which parts of the record are written. Without them the values set below
    // would be dropped on the way.
    info.useChangeCameraAttri = info.useMonsterGeneratorManager = info.useRoadChooser = info.useLeftRoad = true;
    info.changeCameraAttris.emplace_back().aniSpeed = 4;
    info.mgCfgs.emplace_back().generators = {
        {.createPointName = "Nest", .MonsterID = 1, .maxNum = 7, .health = 30, .towardSpeed = 3, .showEffectSize = 2,
         .dropItemNum = 4}};
    SimpleMonsterGeneratorInfo& nest = AddNest(3);
    nest.attackDistance = 8;
    nest.dropItemNum = 5;
    info.useChangeShootAttri = info.useTempBullet = true;
    info.bulletDamage = 6;
    info.stunChance = 9;
    info.RC_LeftName = "Left";
    info.RC_LeftLocalPos = {-9, 0, 20};
    info.finishDelyTime = 1.5f;
    Place();

    ObstacleTriggerInfoData stored;
    // The record is read back from the live trigger and not taken from info. The values therefore
    // pass through the trigger, the stored form and a new record before they are compared.
    ObstacleGroupTransition::TransObstacleTriggerData(stored,
                                                      ObstacleTriggerInfo::CreateObstacleTriggerFieldInfo(*trigger));
    ObstacleTriggerInfo loaded;
    ObstacleGroupTransition::TransObstacleTrigger(loaded, stored);

    EXPECT_EQ(loaded.executeQuene->at(0).pathId, 1) << "saving sorts by time";
    EXPECT_EQ(loaded.executeQuene->at(1).executeType, 震屏);
    EXPECT_EQ(loaded.camPathNames, info.camPathNames);
    EXPECT_EQ(loaded.movePathInfos.at(0).localCreatePos, Vec3(1, 2, 3));
    EXPECT_EQ(loaded.changeCameraAttris.at(0).aniSpeed, 4);
    const MonsterGeneratorInfo& generator = loaded.mgCfgs.at(0).generators.at(0);
    EXPECT_EQ(std::tuple(generator.maxNum, generator.health, generator.towardSpeed, generator.showEffectSize,
                         generator.dropItemNum),
              std::tuple(7, 30.f, 3.f, 2.f, 4));
    const SimpleMonsterGeneratorInfo& simple = loaded.smgInfos.at(0);
    EXPECT_EQ(std::tuple(simple.MonsterID, simple.maxNum, simple.attackDistance, simple.dropItemNum),
              std::tuple(1, 3, 8.f, 5));
    EXPECT_EQ(std::tuple(loaded.bulletDamage, loaded.stunChance), std::tuple(6.f, 9.f)) << "the temporary bullet's";
    EXPECT_EQ(loaded.RC_LeftLocalPos, info.RC_LeftLocalPos);
    EXPECT_EQ(loaded.finishDelyTime, 1.5f);
}

TEST(TriggerRecordTest, ConversionKeepsMissingQueuesAndUnsetCompanionsApart) {
    ObstacleTriggerInfoData stored;
    // Only the type is set on this step, so its time scale and duration are stored as 0 and have
    // to load as 0.
    ExecuteConfigInfoData& slowDown = stored.ecfgs.emplace_back();
    slowDown.executeType = static_cast<int>(慢镜头);
    ObstacleTriggerInfo loaded;
    ObstacleGroupTransition::TransObstacleTrigger(loaded, stored);
    ASSERT_TRUE(loaded.afterWaveDefenseExecuteQuene && loaded.afterDefenseExecuteQuene);
    EXPECT_TRUE(loaded.afterWaveDefenseExecuteQuene->empty()) << "an empty after-wave list is still a queue";
    EXPECT_EQ(std::pair(loaded.executeQuene->at(0).timeScale, loaded.executeQuene->at(0).timeScaleTime),
              std::pair(0.f, 0.f))
        << "a stored step keeps its own values, not the run's defaults";

    // After this the after-wave list loads as a null queue, where the untouched one above loaded
    // as an empty queue. The trigger tells the two apart when it is asked whether a wave may go
    // on.
    stored.afterWaveDefenseEcfgs = {};
    ObstacleTriggerInfo withoutAfterWave;
    ObstacleGroupTransition::TransObstacleTrigger(withoutAfterWave, stored);
    EXPECT_FALSE(withoutAfterWave.afterWaveDefenseExecuteQuene);

    // Companions whose flag is clear are not written, whatever their fields hold.
    ObstacleTriggerInfo info;
    // None of the matching flags is set in this record: not the road chooser, the shoot change,
    // the monster manager or the camera change. Even useLeftRoad, a flag itself, is written as
    // false without its owner.
    info.RC_LeftName = "Left";
    info.useLeftRoad = true;
    info.bulletDamage = 6;
    info.finishDelyTime = 3;
    info.changeCameraAttris.emplace_back();
    ObstacleTriggerInfoData written;
    ObstacleGroupTransition::TransObstacleTriggerData(written, info);
    EXPECT_TRUE(written.RC_LeftName.IsAbsent());
    EXPECT_FALSE(written.useLeftRoad);
    EXPECT_EQ(std::pair(written.bulletDamage, written.finishDelyTime), std::pair(0.f, 0.f));
    EXPECT_TRUE(written.changeCameraData.empty());
}

TEST_F(LevelScriptTest, CameraPathCarriesTheCameraWhileTheHeroRunsOn) {
    BaseMovePathInfo& path = info.movePathInfos.emplace_back(PathNamed("Crane", {}));
    path.MoveType = ObstacleMoveType::主相机曲线移动;
    path.isLocal = true;
    // The middle point is due after the first duration of 1 s, which is where the camera is looked
    // at.
    path.splineNodePos = {{0, 0, 0}, {4, 2, 0}, {8, 0, 0}};
    path.splineNodeRot.resize(3);
    path.durations = {1, 1, 1};
    info.camPathNames = {"Crane"};
    Enter({Step(启动摄像机展示, 0, [](ExecuteConfig& step) { step.pathId = 1; })});
    // This local path moves the camera's own node within the rig, so the rig can go on following
    // the hero.
    const Ref<Node> camera = CameraFollow::Instance->cam->node;
    const float start = HeroPosition().z;

    RunSeconds(1);
    EXPECT_TRUE(engine::Near(camera->LocalPosition(), {4, 2, 0}, 0.5f));
    EXPECT_GT(HeroPosition().z, start + 10);
    // Well past the end of the path. The camera must be back at its zero offset and close to the
    // hero, although he has run on all the time.
    RunSeconds(5);
    EXPECT_TRUE(engine::Near(camera->LocalPosition(), {}));
    EXPECT_NEAR(camera->Position().x, 0, 0.5f) << "it follows again";
    EXPECT_NEAR(camera->Position().z, HeroPosition().z, 20);
}

TEST_F(LevelScriptTest, DetachedCameraPathFliesTheRigFromWhereItStoodForTheSumOfItsDurations) {
    BaseMovePathInfo& path = info.movePathInfos.emplace_back(PathNamed("Crane", {}));
    path.MoveType = ObstacleMoveType::主相机曲线移动;
    // Detached, so here the rig itself is flown. Its points are offsets from where it stood at the
    // start: the middle one lies 6 above that spot.
    path.isLocal = false;
    path.splineNodePos = {{0, 0, 0}, {0, 6, 0}, {0, 0, 0}};
    path.splineNodeRot.resize(3);
    // Two durations for three points, one for each stretch, which makes a ride of 3 s.
    path.durations = {1, 2};
    info.camPathNames = {"Crane"};
    const Ref<Node> rig = CameraFollow::Instance->node;
    Enter({Step(启动摄像机展示, 0, [](ExecuteConfig& step) { step.pathId = 1; })});
    const Vec3 start = rig->Position();

    RunSeconds(1);
    EXPECT_TRUE(engine::Near(rig->Position(), start + Vec3(0, 6, 0), 0.5f)) << "the second point is reached at 1 s";
    EXPECT_GT(HeroPosition().z, start.z + 5) << "while the hero runs on without it";
    // Brings the time to 2.8 s, just before the end, and the next 0.4 s to 3.2 s, just after it.
    // The two checks close in on the 3 s from both sides.
    RunSeconds(1.8f);
    EXPECT_TRUE(CameraFollow::Instance->cameraSplineEvt) << "the ride lasts 1 + 2 s";
    RunSeconds(0.4f);
    EXPECT_FALSE(CameraFollow::Instance->cameraSplineEvt);
    const float handedBack = rig->Position().z;
    RunSeconds(2);
    EXPECT_GT(rig->Position().z, handedBack + 5) << "the rig follows the hero again";
}

TEST_F(LevelScriptTest, AnimationStepsCarryTheirArguments) {
    // Static for the sake of the two listeners, which are plain function pointers. Both write to
    // the same list, so it also shows the order of the events.
    static std::vector<std::string> heard;
    void (*others)(const OtherAniEvent&) = [](const OtherAniEvent& event) {
        heard.push_back(fmt::format("{} {} {}", event.id, event.name, event.limitDis));
    };
    void (*hero)(const AnimatorEvent&) = [](const AnimatorEvent& event) {
        heard.emplace_back(engine::EnumName(event.eventType));
    };
    Place();
    GameEventDispatcher::addListener(OtherAniEvent::Name, others);
    GameEventDispatcher::addListener(AnimatorEvent::Name, hero);
    // The step's ID, aniname and aniSecondParam must arrive as the event's id, name and limitDis,
    // which gives "4 open 30".
    trigger->Execute(Step(发送其他动画事件, 0,
                          [](ExecuteConfig& step) { step.ID = 4, step.aniname = "open", step.aniSecondParam = 30; }));
    trigger->Execute(Step(人物反向));
    GameEventDispatcher::removeListener(OtherAniEvent::Name, others);
    GameEventDispatcher::removeListener(AnimatorEvent::Name, hero);
    EXPECT_THAT(heard, testing::ElementsAre("4 open 30", "人物反向"));
}

TEST_F(LevelScriptTest, HandingBackUndoesTheShootChangeAndAppliesWhatWasDecided) {
    // The flags for the tank and for firing only say what shall hold after the end. They take
    // effect once the steps that decide it have run.
    info.useChangeShootAttri = info.changeShootType = info.useTankAfterAll = info.useFireAfterAll = true;
    info.shootType = 1;
    Place();
    PlayerModelController& model = *Hero().playerModelCtrl;
    const Ref<BulletEmitter> gun = model.BulletEmitters.at(0);
    const BulletEmitterType normal = gun->type;
    // True if at least one of the model's emitters is enabled, as the steps may switch on a gun
    // other than the first.
    const auto isArmed = [&] {
        return std::ranges::any_of(model.BulletEmitters, [](auto each) { return each->IsEnabled(); });
    };

    trigger->Execute(Step(射击参数变化));
    EXPECT_EQ(static_cast<int>(gun->type), 1);
    // Handing back restores the gun's type. The tank and the firing stay off despite their flags,
    // because no step has decided on them yet.
    for (ExecuteType type : {停止开火, 切换到自由射击}) trigger->Execute(Step(type));
    EXPECT_EQ(gun->type, normal);
    EXPECT_FALSE(model.driveOnTank || isArmed());

    // Now the two deciding steps come before the switch, and the same hand-back puts the hero on
    // the tank with an emitter enabled.
    for (ExecuteType type : {结束后是否用坦克, 结束后是否允许开火, 切换到自由射击}) trigger->Execute(Step(type));
    RunFrames(2);
    EXPECT_TRUE(model.driveOnTank);
    EXPECT_TRUE(isArmed());
}

TEST_F(LevelScriptTest, AForkStopsTheHeroAndOffersItsWays) {
    // Left and right are offered and the way straight on is not, so its button must be absent.
    info.useRoadChooser = info.useLeftRoad = info.useRightRoad = true;
    Enter({Step(分叉路选择)});
    RunFrames(2);
    const Vec3 stand = HeroPosition();
    RunSeconds(1);
    EXPECT_TRUE(trigger->roadChooser->enable);
    EXPECT_TRUE(engine::Near(HeroPosition(), stand));
    // The buttons are captured once, so the three questions are answered from the same picture.
    const auto isShown = [buttons = engine::Immediate::ShownButtons()](std::string_view caption) {
        return std::ranges::find(buttons, caption, &engine::Immediate::ShownButton::caption) != buttons.end();
    };
    EXPECT_TRUE(isShown("<--") && isShown("-->"));
    EXPECT_FALSE(isShown("^")) << "no way straight on unless asked for";

    const GameMode before = Master::preGameMode;
    // The fork is already open at this point. A second start must not note the fork's own mode as
    // the one to return to, or the hero would never run again.
    trigger->roadChooser->StartUpdate();
    EXPECT_EQ(Master::preGameMode, before) << "started again, it still returns to the run";
    EXPECT_NE(before, GameMode::PassCGing);
}

TEST_F(LevelScriptTest, APathStepSelectsThatPathOfThePiece) {
    Place();
    const Ref<Ground> piece = Road().curGround;
    // Adds a copy of the first track, so that the piece surely has a second one to choose.
    piece->trackNodes.push_back(GroundTrackNode(piece->trackNodes.at(0)));
    trigger->Execute(Step(修改路径ID, 0, [](ExecuteConfig& step) { step.ID = 2; }));
    EXPECT_EQ(piece->curRoadID, 2);
}

TEST_F(LevelScriptTest, StepsEndABattleEarlyAndReachItsMonsters) {
    info.movePathInfos = {PathNamed("Ahead", {0, 0, 60}), PathNamed("Behind", {0, 0, -60})};
    info.useMonsterGeneratorManager = true;
    MonsterGeneratorConfigInfo& wave = info.mgCfgs.emplace_back();
    wave.interval = 0;
    // One monster 60 ahead and one 60 behind, with different IDs, so that later steps can reach
    // one and leave the other.
    wave.generators = {{.createPointName = "Ahead", .MonsterID = 1, .duration = 0, .maxNum = 1, .health = 1000},
                       {.createPointName = "Behind", .MonsterID = 2, .duration = 0, .maxNum = 1, .health = 1000}};
    Enter({Step(复杂出怪)});
    const auto& monsters = MonsterManager::Instance()->monsters;
    ASSERT_TRUE(RunUntil([&] { return monsters.size() == 2; }, 5));
    RunFrames(2);

    // Clears the one behind within the call, so monsters[0] below is the one ahead, with ID 1.
    trigger->Execute(Step(清除人物身后怪物));
    ASSERT_EQ(monsters.size(), 1u);
    const auto graph = monsters[0]->aiFSMs.back().aiFSM;
    // The order matters: the event for 2 must leave the graph of monster 1 alone. Sent after the
    // other, it would find that monster already dead and show nothing.
    for (int id : {2, 1}) {
        ExecuteConfig die = Step(发送怪物状态机事件);
        die.ID = id;
        die.aniname = "Die";
        trigger->Execute(die);
        EXPECT_EQ(graph->StateName() == "Dead", id == 1);
    }

    EXPECT_EQ(Master::gameMode, GameMode::Defense);
    // Ends the battle from a step, and the hero must be running again within the limit.
    trigger->Execute(Step(结束复杂生怪));
    EXPECT_TRUE(RunUntil([] { return Master::gameMode == GameMode::NormalRun; }, 1));
}

TEST_F(LevelScriptTest, StepsFadeInAndBlurThePicture) {
    Place();
    trigger->Execute(Step(相机淡入, 0, [](ExecuteConfig& step) { step.color = Color::Red(), step.durationTime = 1; }));
    // The blur borrows fields meant for other steps: aniSecondParam becomes its sampleDist and
    // durationTime its noeffectRange.
    trigger->Execute(
        Step(开启镜头模糊, 0, [](ExecuteConfig& step) { step.aniSecondParam = 2, step.durationTime = 0.4f; }));
    RunSeconds(0.25f);
    // Fading in takes the cover away: after 0.25 of 1 s, 0.75 of it is left.
    EXPECT_NEAR(FindInScene<CameraFadeControl>()->colorLerp.a, 0.75f, 0.1f);
    const Ref<CameraBlur> blur = CameraEffects::Instance->BlurEffect;
    EXPECT_TRUE(blur->IsEnabled());
    EXPECT_EQ(blur->sampleDist, 2);
    EXPECT_EQ(blur->noeffectRange, 0.4f);
    trigger->Execute(Step(关闭镜头模糊));
    EXPECT_FALSE(blur->IsEnabled());
}

TEST_F(LevelScriptTest, StepsTeachAndReport) {
    // Set before the road is started again, so that the new run comes with its display.
    showsDisplay = true;
    StartRoad("940_1", 25, 2);
    Place();
    RunSeconds(4.1f);
    trigger->Execute(Step(显示BOSS预警));
    EXPECT_TRUE(GameRunUI::instance->BossWarningObj->IsActive());

    UIManager::instance->ShowPanel(PanelNames::TutorialPanel(), 0);
    RunFrames(2);
    LanguageManager::AddString("Tip", "提示");
    // The prompt slows time until it is answered. No swipe is made here, so the step that ends the
    // guide has to bring the scale back to 1.
    trigger->Execute(Step(跑酷新手引导, 0,
                          [](ExecuteConfig& step) { step.gesture = Gesture::Up, step.tutorialTextString = "Tip"; }));
    RunSeconds(0.5f);
    EXPECT_LT(Time::Scale(), 1) << "the prompt waits for its swipe";
    trigger->Execute(Step(结束跑酷新手引导));
    EXPECT_EQ(Time::Scale(), 1);

    // Switches on all kinds of log output before the step, since the check reads the log. The line
    // joins the step's aniname and cameraName with two underscores after the level.
    Log::SetPrintLogTypes(PrintLogLevel::ALL);
    trigger->Execute(
        Step(发送游戏中日志, 0, [](ExecuteConfig& step) { step.aniname = "gate", step.cameraName = "passed"; }));
    EXPECT_TRUE(Logged("第2关:gate__passed"));

    // Sets the stored progress of this tutorial step to 0 before the guide is started, so the
    // result does not hang on what was stored before.
    PlayerPrefsWrapper::SetInt("TutorialStep_1", 0);
    trigger->Execute(Step(射击新手引导));
    EXPECT_TRUE(RunUntil([] { return Time::Scale() < 0.5f; }, 2)) << "the guide holds the run";
}

}  // namespace
}  // namespace lumenar
