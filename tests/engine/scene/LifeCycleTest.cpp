#include <map>

#include "engine/clocks/Clock.h"
#include "engine/clocks/Time.h"
#include "engine/scene/Recorder.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

using testing::ElementsAre, testing::HasSubstr;
using LifeCycle = SceneTest;
using Routines = SceneTest;

TEST_F(LifeCycle, HooksRunInOrderAndAgainAtEachReuse) {
    const Ref<Node> a = Spawn(R"(<Node name="A"><Recorder/><Node name="B"><EarlyRecorder/></Node>
                                 <Node name="C" active="false"><Recorder/></Node></Node>)");
    EXPECT_EQ(Recorder::TakeNotes(), "B.created B.enabled A.created A.enabled ");
    RunFrames();
    EXPECT_EQ(Recorder::TakeNotes(), "B.started A.started B.step A.step ");
    a->SetActive(false);
    a->SetActive(true);
    RunFrames();
    EXPECT_EQ(Recorder::TakeNotes(), "A.disabled B.disabled B.enabled A.enabled B.step A.step ");
    a->Destroy();
    ASSERT_TRUE(a);
    RunFrames();
    EXPECT_EQ(Recorder::TakeNotes(), "B.step A.step A.disabled B.disabled A.destroyed B.destroyed ");
    EXPECT_EQ(Scenes::NodeCount(), 0);
}

TEST_F(LifeCycle, ACreatedHookThatHidesItsNodeStopsTheRest) {
    Spawn(R"(<Node name="A"><Recorder hidesAtOnce="true"/><Node name="B"><Recorder/></Node></Node>)");
    RunFrames();
    EXPECT_EQ(Recorder::TakeNotes(), "A.created ");
}

TEST_F(LifeCycle, ADestroyedObjectReadsAsNoneEvenAfterItsPlaceIsReused) {
    const Ref<Node> node = Node::Create();
    const Ref<Recorder> recorder = node->Add<Recorder>();
    std::map<Ref<Node>, int> byNode{{node, 1}};
    node->DestroyNow();
    Node::Create()->Add<Recorder>();
    EXPECT_TRUE(!recorder && recorder == nullptr && !byNode.begin()->first);
    EXPECT_EQ(byNode.erase(node), 1u);
    EXPECT_THROW(recorder->Count(), EmptyRefError);
}

TEST_F(LifeCycle, MessagesConvertNumbersAndMissAReceiverQuietly) {
    const Ref<Node> a = Spawn(R"(<Node name="A"><EarlyRecorder/><Node name="B"/></Node>)");
    EXPECT_TRUE(a->Child(0)->SendUp("AddNumber", 3));
    EXPECT_EQ(FindInScene<Recorder>()->number, 3);
    EXPECT_FALSE(a->Send("Unknown"));
    a->Send("Unknown", {}, Receiver::Required);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Unknown")));
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPose) {
    const Ref<Node> parent = Spawn(R"(<Node position="1 2 3" rotation="0 90 0" scale="2"/>)");
    const Ref<Node> child = Spawn(R"(<Node position="5 2 3"/>)");
    child->SetParent(parent);
    EXPECT_TRUE(Near(child->LocalPosition(), {0, 0, 2}));
    EXPECT_TRUE(Near(child->LocalScale(), Vec3::One() / 2));
    EXPECT_TRUE(Near(child->Forward(), Vec3::Forward()));
    parent->Translate({0, 0, 1});
    EXPECT_TRUE(Near(child->Position(), {6, 2, 3}));
}

TEST_F(LifeCycle, ASceneWaitsForItsActivationAndSparesKeptNodes) {
    const Ref<Node> kept = Node::Create(), dropped = Node::Create();
    kept->KeepAcrossScenes();
    Scenes::Substitute(1, "Scenes/Tiny");
    const auto load = Scenes::LoadAsync(1);
    load->allowActivation = false;
    RunFrames(10);
    EXPECT_TRUE(dropped && load->progress == 0.9f);
    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->isDone && kept && !dropped && Node::Find("/Top/Inner"));
    EXPECT_EQ(Scenes::CurrentName(), "Menu");
}

Routine CountEvery(Ref<Recorder> recorder, float seconds) {
    for (;;) {
        recorder->Count();
        co_await Seconds(seconds);
    }
}

TEST_F(Routines, EndWithDeactivationWhileDelayedCallsGoOn) {
    const Ref<Recorder> recorder = Node::Create()->Add<Recorder>();
    recorder->StartRoutine(CountEvery(recorder, 0.5f));
    EXPECT_EQ(recorder->number, 1);
    recorder->SetEnabled(false);
    RunSeconds(0.5f);
    EXPECT_EQ(recorder->number, 2);

    recorder->CallAfter("Count", 1);
    recorder->CallAfter("Count", 1);
    recorder->node->SetActive(false);
    RunSeconds(2);
    EXPECT_EQ(recorder->number, 4);

    recorder->CallRepeating("Count", 0, 1);
    RunSeconds(1.5f);
    recorder->CancelCall("Count");
    RunSeconds(2);
    EXPECT_EQ(recorder->number, 6);
}

TEST_F(Routines, AWaitOfZeroTakesAFrameAtTimeScaleZeroAndANameStopsAll) {
    const Ref<Recorder> recorder = Node::Create()->Add<Recorder>();
    Time::SetScale(0);
    recorder->StartRoutine("Count", CountEvery(recorder, 0));
    recorder->StartRoutine("Count", CountEvery(recorder, 0));
    RunFrames(2);
    recorder->StopRoutine("Count");
    RunFrames(2);
    EXPECT_EQ(recorder->number, 6);
}

TEST_F(Routines, AnExceptionInAnAwaitedRoutineIsOneFaultAndEndsTheCaller) {
    const Ref<Recorder> owner = Node::Create()->Add<Recorder>(), victim = Node::Create()->Add<Recorder>();
    const auto outer = [](Ref<Recorder> self, Ref<Recorder> other) -> Routine {
        co_await CountEvery(other, 0);
        self->Count();
    };
    const RoutineHandle handle = owner->StartRoutine(outer(owner, victim));
    victim->node->Destroy();
    RunFrames(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(owner->number, 0);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Ref<Recorder>")));
}

TEST_F(Routines, PausingRootHoldsTimelineWaitsButNotFrameTime) {
    const Ref<Node> node = Spawn(R"(<Node><Timeline clockName="Monster"/><Recorder/></Node>)");
    const auto wait = [](Ref<Timeline> timeline) -> Routine { co_await timeline->Seconds(1); };
    const RoutineHandle handle = node->Get<Recorder>()->StartRoutine(wait(node->Get<Timeline>()));
    Clock::Named("Root").localScale = 0;
    RunSeconds(3);
    EXPECT_TRUE(handle.IsRunning() && Time::Delta() > 0);
    Clock::Named("Root").localScale = 1;
    Clock::Named("Monster").localScale = 2;
    RunSeconds(0.5f);
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace engine
