/*
 * Runs monster waves and camera shows in real frames and checks how they begin and end. The first
 * tests play whole road plans, where Aim holds a simulated finger on a target until the monsters
 * die or the run goes on. Others feed hand-written waves to a MonsterGeneratorManager and watch
 * its callbacks, its log lines and the records it writes back. The last group enables small state
 * graphs that move or change the camera, then reads the follow rig's target parameters at chosen
 * moments. Game mode Defense stands for a held hero throughout, so a wave's end is seen as the
 * mode leaving it.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/monsters/MonsterTest.h"
#include "game/monsters/waves/MonsterGeneratorManager.h"
#include "game/monsters/weapons/BulletEmitter.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/streaming/GroundManager.h"

namespace lumenar {
namespace {

// StartStanding sets the same mode by hand, so this tells of a wave only in tests that start a
// plan of their own.
bool HeroStands() { return Master::gameMode == GameMode::Defense; }

/// Holds a finger so that the cross lies on an open weak point, or else on the oldest monster in range.
void Aim() {
    // The first living monster with a lead between 2 and 50 is kept, because later ones find
    // target already set. A weak point replaces it whenever one is not null, even on a monster out
    // of that range, and the last such point in the list wins.
    Ref<Node> target;
    for (Ref<MonsterControl> monster : MonsterTest::Registry().monsters) {
        const float lead = monster->GetLeadOnHero();
        if (!target && monster->curHealth > 0 && lead > 2 && lead < 50) target = monster->monsterCenterTrans;
        for (Ref<Node> point : monster->weakPointObjs) target = point ? point : target;
    }
    // With nothing to aim at no event is sent, so a finger already held stays where it was.
    if (!target) return;
    // The cross sits above the finger by a fraction of the screen height, so the finger goes that
    // much below the target. With an offset of 0.1 on a screen 1000 high, it is placed 100 lower.
    const float lift = FindInScene<BulletEmitter>()->crossOffset * engine::Screen::Height();
    const Vec2 finger = engine::Camera::Main()->WorldToScreen(target->Position()).XY() - Vec2{0, lift};
    using engine::Input, engine::InputEvent;
    // The first call puts the finger down and later ones move it, so calling this at each poll
    // makes one long touch.
    Input::Push(Input::IsPointerHeld() ? InputEvent::TouchMove(finger) : InputEvent::TouchDown(finger));
}

TEST_F(MonsterTest, AFingerClearsTheShootingSection) {
    StartPlan(kShootingSection);
    // The comma runs Aim at each poll and then yields the test, so the finger keeps following its
    // target while the run goes on.
    EXPECT_TRUE(RunUntil([] { return Aim(), Registry().monsterKilledNum == 6; }, 14)) << Registry().monsterKilledNum;
}

TEST_F(MonsterTest, WavesStopTheHeroAndHandTheRunBack) {
    StartPlan(kAmbush);
    ASSERT_TRUE(RunUntil(HeroStands));
    EXPECT_TRUE(RunUntil([] { return Aim(), !HeroStands(); }));
    EXPECT_EQ(Registry().monsterKilledNum, 7);
    // Taken as the hero is let go. More than 20 units in the next 2 seconds shows that he runs
    // again, not just that the mode changed.
    const Vec3 stop = HeroPosition();
    RunSeconds(2);
    EXPECT_GT(Distance(HeroPosition(), stop), 20);
}

TEST_F(MonsterTest, WavesEndHoweverTheirMonstersLeave) {
    StartPlan(kLeavers);
    ASSERT_TRUE(RunUntil(HeroStands));
    // The first three waves vanish at the ends of their paths; the last comes from behind the camera.
    ASSERT_TRUE(RunUntil([] { return Registry().monsters.size() == 2; }));
    // Aim is not called in this test, yet the count reaches 3 with two monsters left.
    EXPECT_EQ(Registry().monsterKilledNum, 3);
    // Removes the two that remain, and the wave must then end within the limit without their being
    // shot.
    Registry().ClearMonsterBehindRole(0);
    EXPECT_TRUE(RunUntil([] { return !HeroStands(); }, 3));
}

TEST_F(MonsterTest, AGraphSteppingAPathThatPoolsItsMonsterCountsItOnce) {
    StartPlan(kLeavers);
    ASSERT_TRUE(RunUntil(HeroStands));
    Ref<MonsterControl> leaver;
    // The emptiness test comes first because front() on an empty list is undefined. The assignment
    // doubles as the condition and keeps the monster for later.
    ASSERT_TRUE(RunUntil([&] { return !Registry().monsters.empty() && (leaver = Registry().monsters.front()); }));
    // The path is stepped from here until the call that ends it returns true. In that same call
    // the monster goes back to the pool, and it must be counted as removed once, not twice.
    ASSERT_TRUE(RunUntil([&] { return leaver->UpdateMove(1); }));
    ASSERT_TRUE(leaver) << "it went back to the pool, and stays there";
    EXPECT_FALSE(leaver->node->IsActiveSelf());
    EXPECT_EQ(Registry().monsterRemovedNum, 1);
}

// Neither wave can make a monster: one asks for ID 999, the other for a point that the runner does
// not have. Both must still come to an end.
TEST_F(MonsterTest, AWaveWaitsForItsCallbackButNotForMissingMonsters) {
    StartStanding();
    const auto runner = Spawn(R"(<Node><Node name="A"/><MonsterGeneratorManager finishDelyTime="2"/></Node>)")
                            ->Get<MonsterGeneratorManager>();
    std::vector<MonsterGeneratorConfigInfo> waves(2);
    waves[0].generators = {{.createPointName = "A", .MonsterID = 999, .maxNum = 1}};
    waves[1].generators = {{.createPointName = "Nowhere", .MonsterID = 1, .maxNum = 1}};
    runner->DeSerialize(waves);

    bool mayGoOn = false;
    std::vector<float> ends;
    // The second callback decides whether the runner may go on. While it answers false the runner
    // stays at wave 0, although that wave already reports itself finished.
    runner->Init([&](float delay) { ends.push_back(delay); }, [&](int) { return mayGoOn; });
    RunSeconds(5);
    EXPECT_TRUE(runner->isWaveFinish());
    EXPECT_EQ(runner->waveID, 0);
    mayGoOn = true;
    RunSeconds(5);
    // One entry means that the end was reported once, after both waves, and its value is the
    // finishDelyTime of 2.
    EXPECT_EQ(ends, std::vector{2.0f});
}

TEST_F(MonsterTest, AGeneratorWaitsItsStartThenMakesAMonsterEachDuration) {
    StartStanding();
    PlayerAttackCtrl::Instance()->UseSuperShield();
    const auto runner =
        Spawn(R"(<Node><Node name="A"/><MonsterGeneratorManager/></Node>)")->Get<MonsterGeneratorManager>();
    // Point A is a child of the runner, so moving the runner puts the monsters 30 ahead of the
    // hero.
    runner->node->SetPosition(HeroPosition() + Vec3(0, 0, 30));
    // The second wave keeps no generators. It is there to show that an empty wave is announced and
    // then ends by itself.
    std::vector<MonsterGeneratorConfigInfo> waves(2);
    waves[0].interval = 0;
    waves[0].generators = {{.createPointName = "A", .MonsterID = 1, .duration = 2, .createTime = 1, .maxNum = 2}};
    runner->DeSerialize(waves);
    int ends = 0;
    runner->Init([&](float) { ++ends; });

    std::vector<int> made;
    for (int frame = 1; frame <= 6 * 60; ++frame) {
        RunFrames(1);
        // Notes the frame in which the list grows past the number already seen, so made holds one
        // frame number for each monster while none is removed.
        if (Registry().monsters.size() > made.size()) made.push_back(frame);
    }
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NEAR(made[0], 63, 1) << "the frame after the start of the wave's step, then one past its start time";
    // A duration of 2 s at 60 frames a second is 120 frames between the two monsters.
    EXPECT_NEAR(made[1] - made[0], 120, 1);
    // Has to be checked before the kills: the same words are logged once the second wave is due.
    EXPECT_FALSE(Logged("波即将来临"));

    // Iterates over a copy, since a kill may take the monster out of the registry's own list.
    for (Ref<MonsterControl> monster : std::vector(Registry().monsters)) monster->OnSkillKilled();
    ASSERT_TRUE(RunUntil([&] { return ends > 0; }, 10)) << "an empty wave ends as soon as its wait sees it done";
    EXPECT_TRUE(Logged("第2波即将来临"));
    EXPECT_TRUE(Logged("塔防结束！"));
    // A further second of running would show a second call of the end callback.
    RunSeconds(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(MonsterTest, WavesReadFromRecordsWriteTheSameRecordsBack) {
    StartStanding();
    const auto runner = Spawn(R"(<Node><Node name="A"/><Node name="B"/><MonsterGeneratorManager/></Node>)")
                            ->Get<MonsterGeneratorManager>();
    // Turns a generator into a tuple so that its fields can be compared at once. A field missing
    // from this list goes unchecked, so a new one has to be added here as well.
    const auto fields = [](const MonsterGeneratorInfo& g) {
        return std::tuple(g.createPointName, g.MonsterID, g.duration, g.createTime, g.maxNum, g.monsterScale, g.health,
                          g.attackforce, g.speed, g.isTowardPlayer, g.towardSpeed, g.afterMoveEndWaitTime,
                          g.HurtStillMove, g.isShowAni, g.attackDistance, g.showEffectID, g.showEffectSize, g.dropType,
                          g.dropItemId, g.dropItemNum);
    };
    std::vector<MonsterGeneratorConfigInfo> waves(2);
    // The inner braces fill the WaveSettings base in declaration order and the empty ones the
    // generators. The values are 1.5 for the interval, camera 2 and mech 3, with the four flags
    // set.
    waves[0] = {{1.5f, true, 2, true, 3, true, true}, {}};
    // The first generator is filled by position, so a field inserted into the struct would shift
    // the values after it. The second one names a few fields and leaves the rest at their
    // defaults, which must survive too.
    waves[0].generators = {{"A", 4, 1.5f, 0.5f, 3, 1.2f, 30, 2, 6, false, 7, 0.8f, true, true, 12, 2, 1.5f, 1, 5, 2},
                           {.createPointName = "B", .MonsterID = 2, .maxNum = 1}};
    runner->DeSerialize(waves);
    std::vector<MonsterGeneratorConfigInfo> written;
    runner->Serialize(written);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_TRUE(written[1].generators.empty());
    // The binding needs exactly as many names as WaveSettings has members, so adding a setting
    // stops this from compiling until the test is extended.
    const auto& [interval, changeCamera, changeCameraId, changeToMech, mechId, useFirstView, isBossFight] =
        static_cast<const WaveSettings&>(written[0]);
    EXPECT_EQ(std::tuple(interval, changeCamera, changeCameraId, changeToMech, mechId, useFirstView, isBossFight),
              std::tuple(1.5f, true, 2, true, 3, true, true));
    ASSERT_EQ(written[0].generators.size(), 2u);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(fields(written[0].generators[i]), fields(waves[0].generators[i])) << i;
}

TEST_F(MonsterTest, EitherBossFightEndsTheLevel) {
    for (Plan plan : {kBossFight, kBossChase}) {
        SCOPED_TRACE(plan);
        StartPlan(plan);
        ASSERT_TRUE(RunUntil([] { return !Registry().monsters.empty(); }));
        // Gives the boss time to settle at its distance, about 21 ahead of the hero in both
        // fights.
        RunSeconds(4);
        EXPECT_NEAR(Registry().monsters.at(0)->GetLeadOnHero(), 21, 2);
        EXPECT_EQ(Road().RoadLoop, plan == kBossChase);
        // Held by reference, so its state can be polled without looking it up in the list again.
        const Ref<MonsterControl> boss = Registry().monsters.at(0);
        EXPECT_TRUE(RunUntil([&] { return Aim(), StateOf(boss) == "Stagger"; }, 20));
        // The finger stays on the boss through its stagger until the level reports its end, and
        // that one kill is the only one counted.
        EXPECT_TRUE(RunUntil([] { return Aim(), LevelModelManager::Instance()->HasEnded(); }, 30));
        EXPECT_EQ(Registry().monsterKilledNum, 1);
    }
}

TEST_F(MonsterTest, ShowsGiveTheCameraBack) {
    StartStanding();
    const Ref<engine::BehaviourGraph> graph =
        Spawn(R"(<Node position="5 20 60"><BehaviourGraph enabled="false"/></Node>)")->Get<engine::BehaviourGraph>();
    // The chart is set while the graph is disabled, and enabling it then enters the first state.
    // Fly takes 0.5 s out, 0.5 s of waiting and 0.5 s back before its event leads to Change.
    graph->chart = engine::GraphChart::Parse(R"(<Graph>
        <State name="Fly"><MainCameraMoveAndRot targetObj="." moveTime="0.5" GoBackAfterFinish="true" waitTime="0.5"
                                                moveBackTime="0.5" finishEvent="Change"/></State>
        <State name="Change"><CameraChange distance="3" fieldOfView="40" farClipPlane="300" needBack="true" waitTime="9"
                                           needBackOnExit="true" backAniSpeed="1"/><On event="Again" to="Fly"/></State>
      </Graph>)");
    graph->SetEnabled(true);
    const CameraFollow& rig = *CameraFollow::Instance;
    const float distance = rig.targetparam.distance;
    for (int show = 0; show < 2; ++show) {
        // 0.75 s falls into the wait, with the camera at the graph's own node. One second later,
        // at 1.75 s, the flight is over and Change has set its distance of 3.
        RunSeconds(0.75f);
        EXPECT_TRUE(engine::Near(Node::FindWithTag("MainCamera")->Position(), {5, 20, 60}));
        RunSeconds(1);
        EXPECT_TRUE(rig.Enable);
        EXPECT_EQ(rig.targetparam.distance, 3);
        // Leaves Change long before its waitTime of 9, so the restored distance comes from
        // needBackOnExit. It also starts Fly again for the second round.
        graph->SendEvent("Again");
        EXPECT_EQ(rig.targetparam.distance, distance);
    }
}

TEST_F(MonsterTest, ACameraChangeEndsAtOnceUnlessItReturnsAndThenItStaysAfterItsReturn) {
    StartStanding();
    const float distance = CameraFollow::Instance->targetparam.distance;
    // The returning round goes first, because the other one leaves the distance at 3 for good.
    for (const bool needBack : {true, false}) {
        SCOPED_TRACE(needBack);
        const Ref<engine::BehaviourGraph> graph =
            Spawn(R"(<Node><BehaviourGraph enabled="false"/></Node>)")->Get<engine::BehaviourGraph>();
        graph->chart = engine::GraphChart::Parse(fmt::format(R"(<Graph>
            <State name="Change" next="Done"><CameraChange distance="3" needBack="{}" waitTime="0.5"
                                                           backAniSpeed="1"/></State>
            <State name="Done"/></Graph>)",
                                                             needBack));
        graph->SetEnabled(true);
        // 0.3 s lies before the waitTime of 0.5 and the later 0.8 s after it. A change without a
        // return has already moved on to Done at the first check. One with a return gives the old
        // distance back by the second, yet stays in Change.
        RunSeconds(0.3f);
        EXPECT_EQ(CameraFollow::Instance->targetparam.distance, 3);
        EXPECT_EQ(graph->StateName(), needBack ? "Change" : "Done");
        RunSeconds(0.5f);
        EXPECT_EQ(CameraFollow::Instance->targetparam.distance, needBack ? distance : 3);
        EXPECT_EQ(graph->StateName(), needBack ? "Change" : "Done");
        // Destroyed at once, so the graph of one round cannot touch the camera in the next.
        graph->node->DestroyNow();
    }
}

TEST_F(MonsterTest, AShowThatJumpsFliesHomeOverItsTimeAndWaitsOutAPause) {
    StartStanding();
    const Ref<Node> camera = Node::FindWithTag("MainCamera");
    const Ref<engine::BehaviourGraph> graph =
        Spawn(R"(<Node position="5 20 60"><BehaviourGraph enabled="false"/></Node>)")->Get<engine::BehaviourGraph>();
    // With a moveTime of 0 the camera jumps to the node, and the flight home over 1 s starts right
    // away. After 0.05 s it must still be within a tenth of the way from the goal.
    graph->chart = engine::GraphChart::Parse(R"(<Graph><State name="Jump">
        <MainCameraMoveAndRot targetObj="." moveTime="0" GoBackAfterFinish="true" moveBackTime="1"/></State></Graph>)");
    const Vec3 home = camera->Position(), goal{5, 20, 60};
    const float way = Distance(home, goal);
    graph->SetEnabled(true);
    RunSeconds(0.05f);
    EXPECT_LT(Distance(camera->Position(), goal), way * 0.1f);
    const Vec3 paused = camera->Position();
    // The half second spent paused must not count towards the flight. After it, 0.05 + 0.45 s of
    // flight make half the way home, give or take 15 percent.
    Master::SetState(GameState::Pause);
    RunSeconds(0.5f);
    EXPECT_EQ(camera->Position(), paused);
    Master::SetState(GameState::Running);
    RunSeconds(0.45f);
    EXPECT_NEAR(Distance(camera->Position(), home), way * 0.5f, way * 0.15f);
    EXPECT_FALSE(CameraFollow::Instance->Enable);
    // Brings the flight to 1.1 s, past its length of 1 s, so the follow rig must be enabled again.
    RunSeconds(0.6f);
    EXPECT_TRUE(CameraFollow::Instance->Enable);
    EXPECT_LT(Distance(camera->Position(), home), way * 0.2f);
}

TEST_F(MonsterTest, ACameraChangeLeavesWhatItDoesNotNameAtZero) {
    StartStanding();
    const Ref<engine::BehaviourGraph> graph =
        Spawn(R"(<Node><BehaviourGraph enabled="false"/></Node>)")->Get<engine::BehaviourGraph>();
    graph->chart = engine::GraphChart::Parse(R"(<Graph><State name="Change"><CameraChange distance="4"/></State></Graph>)");
    graph->SetEnabled(true);
    RunSeconds(0.1f);
    const CameraParam& set = CameraFollow::Instance->targetparam;
    EXPECT_EQ(set.distance, 4);
    // Not everything unnamed is zero: height, fieldOfViewDamping and targetRotDamping come out as
    // 5, 10 and 3.
    EXPECT_EQ(set.height, 5);
    EXPECT_EQ(set.fieldOfView, 0);
    EXPECT_EQ(set.farClipPlane, 0);
    EXPECT_TRUE(engine::Near(set.targetPos, {}));
    EXPECT_TRUE(engine::Near(set.targetRot, {}));
    EXPECT_EQ(set.fieldOfViewDamping, 10);
    EXPECT_EQ(set.targetRotDamping, 3);
}

}  // namespace
}  // namespace lumenar
