/*
 * Runs small scenes frame by frame and compares the hooks, counts and poses that result with
 * expected values. Many scenes are spawned from markup with recorders on their nodes; taking the
 * recorders' notes also empties them, so an expectation covers what happened since the last
 * taking. The routine tests mostly read a recorder's number, raised by an endless coroutine or by
 * delayed calls. Work put off to a later point shows once frames or seconds have been run.
 */
#include <map>

#include "engine/clocks/Clock.h"
#include "engine/clocks/Time.h"
#include "engine/scene/Recorder.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using testing::ElementsAre, testing::HasSubstr;
using LifeCycle = RecordingTest;
using Routines = RecordingTest;

// B is the child yet comes first, because its recorder has the earlier step order. Created and
// enabled come as a pair for one component before the next has its turn. C is inactive and leaves
// no note, not even a destroyed one at the end.
TEST_F(LifeCycle, HooksRunInOrderAndAgainAtEachReuse) {
    const Ref<Node> a = Spawn(R"(<Node name="A"><Recorder/><Node name="B"><EarlyRecorder/></Node>
                                 <Node name="C" active="false"><Recorder/></Node></Node>)");
    EXPECT_EQ(Recorder::TakeNotes(), "B.created B.enabled A.created A.enabled ");
    RunFrames();
    EXPECT_EQ(Recorder::TakeNotes(), "B.started A.started B.step A.step ");
    // Going off and on again repeats neither created nor started. Disabled runs from the parent
    // down, while enabled follows the step order.
    a->SetActive(false);
    a->SetActive(true);
    RunFrames();
    EXPECT_EQ(Recorder::TakeNotes(), "A.disabled B.disabled B.enabled A.enabled B.step A.step ");
    // Destroy waits for the end of the frame: the reference still holds, and both nodes take one
    // more step before they go.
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

TEST_F(LifeCycle, HooksMayChangeTheSceneFromInside) {
    struct Case {
        const char* what;
        const char* xml;
        const char* hook;  ///< "<node>.<hook>" that acts, the first time only
        std::function<void(Recorder&)> act;
        const char* notes;  ///< from spawning through two frames
    };
    // In the first row C is made inside A's created hook, so it is created and enabled before A is
    // enabled, and then starts and steps ahead of A. Two frames give a recorder that stays enabled
    // from the start two step notes.
    const Case cases[] = {
        {"a created hook adds a component", R"(<Node name="A"><Recorder/></Node>)", "A.created",
         [](Recorder& self) { Node::Create("C", self.node)->Add<Recorder>(); },
         "A.created C.created C.enabled A.enabled C.started A.started C.step A.step C.step A.step "},
        {"an enabled hook deactivates its node", R"(<Node name="A"><Recorder/></Node>)", "A.enabled",
         [](Recorder& self) { self.node->SetActive(false); }, "A.created A.enabled A.disabled "},
        {"a created hook disables a later component", R"(<Node name="A"><Recorder/><Node name="B"><Recorder/></Node></Node>)",
         "A.created", [](Recorder& self) { self.node->Child(0)->Get<Recorder>()->SetEnabled(false); },
         "A.created B.created A.enabled A.started A.step A.step "},
        {"a started hook disables its component", R"(<Node name="A"><Recorder/></Node>)", "A.started",
         [](Recorder& self) { self.SetEnabled(false); }, "A.created A.enabled A.started A.disabled "},
        {"a started hook wakes a node, which starts before its first step",
         R"(<Node name="A"><Recorder/><Node name="B" active="false"><Recorder/></Node></Node>)", "A.started",
         [](Recorder& self) { self.node->Child(0)->SetActive(true); },
         "A.created A.enabled A.started B.created B.enabled B.started A.step B.step A.step B.step "},
        {"a step destroys a later node at once", R"(<Node name="A"><EarlyRecorder/><Node name="B"><Recorder/></Node></Node>)",
         "A.step", [](Recorder& self) { self.node->Child(0)->DestroyNow(); },
         "A.created A.enabled B.created B.enabled A.started B.started A.step B.disabled B.destroyed A.step "},
        {"a destroyed hook makes a node", R"(<Node name="A"><Recorder/></Node>)", "A.step",
         [](Recorder& self) {
             // The node goes while its own recorder is still stepping, so the action leaves self
             // alone afterwards. C has no parent, which keeps it out of the destroyed node. It
             // steps once in two frames, because it starts in the frame after the one that made
             // it.
             self.node->DestroyNow();
             Node::Create("C")->Add<Recorder>();
         },
         "A.created A.enabled A.started A.step A.disabled A.destroyed C.created C.enabled C.started C.step "},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        bool acted = false;
        Recorder::meddle = [&](Recorder& self, std::string_view hook) {
            if (!acted && self.node->Name() + "." + std::string(hook) == row.hook) {
                // Set before acting, because the action can cause further hooks, which enter this
                // callback again before it returns.
                acted = true;
                row.act(self);
            }
        };
        Spawn(row.xml);
        RunFrames(2);
        EXPECT_EQ(Recorder::TakeNotes(), row.notes);
        // The callback refers to locals of this pass, so it is cleared before they end. Clearing
        // the world writes notes too, and taking them last keeps them out of the next row.
        Recorder::meddle = {};
        World::Reset();
        Recorder::TakeNotes();
    }
}

TEST_F(LifeCycle, ADestroyedObjectReadsAsNoneEvenAfterItsPlaceIsReused) {
    static Ref<Recorder> inStatic;
    const Ref<Node> speaker = Spawn(R"(<Node name="A"><Recorder onPing="B:Recorder.Count"/><Node name="B"><Recorder/></Node></Node>)");
    const Ref<Node> node = speaker->Child(0);
    const Ref<Recorder> recorder = node->Get<Recorder>();
    inStatic = recorder;
    const std::vector<Ref<Recorder>> list{recorder};
    std::map<Ref<Node>, int> byNode{{node, 1}};
    int heard = 0;
    speaker->Get<Recorder>()->onPing.Add(recorder, [&] { ++heard; });
    bool routineSawNone = false;
    // The recorder is a parameter, so the coroutine's frame has its own copy. The flag is a
    // reference written a frame later and has to outlive the routine.
    const auto watch = [](Ref<Recorder> other, bool& sawNone) -> Routine {
        co_await NextFrame();
        sawNone = !other;
    };
    speaker->Get<Recorder>()->StartRoutine(watch(recorder, routineSawNone));

    node->DestroyNow();
    Node::Create()->Add<Recorder>();
    RunFrames();
    speaker->Get<Recorder>()->onPing.Invoke();
    EXPECT_TRUE(!recorder && recorder == nullptr && !inStatic && !list[0] && !byNode.begin()->first);
    EXPECT_TRUE(routineSawNone);
    EXPECT_EQ(heard, 0);
    // The key reads as none by now and is still found, so the order of references can't depend on
    // whether their object lives.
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
    // The child lies 4 units along x from the parent. The parent's turn carries its forward axis
    // onto x and its scale is 2, so in its space the child is at z = 4 / 2 = 2.
    child->SetParent(parent);
    EXPECT_TRUE(Near(child->LocalPosition(), {0, 0, 2}));
    EXPECT_TRUE(Near(child->LocalScale(), Vec3::One() / 2));
    EXPECT_TRUE(Near(child->Forward(), Vec3::Forward()));
    // Translate follows the parent's own axes and ignores its scale: one unit forward is one along
    // x, from 5 to 6.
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

// Counts before it waits, so starting it already counts once. It has no end of its own: it runs
// until it is stopped or the reference is empty and throws.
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

    // Both calls of the same method are kept, 2 + 2 = 4; neither stopping the routines nor the
    // inactive node takes them away.
    recorder->CallAfter("Count", 1);
    recorder->CallAfter("Count", 1);
    recorder->StopAllRoutines();
    recorder->node->SetActive(false);
    RunSeconds(2);
    EXPECT_EQ(recorder->number, 4);

    // Calls come at 0 and at 1 second, so 1.5 seconds add two to the 4.
    recorder->CallRepeating("Count", 0, 1);
    RunSeconds(1.5f);
    recorder->CancelCall("Count");
    RunSeconds(2);
    EXPECT_EQ(recorder->number, 6);
}

TEST_F(Routines, AWaitOfZeroTakesAFrameAtTimeScaleZeroAndANameStopsAll) {
    const Ref<Recorder> recorder = Node::Create()->Add<Recorder>();
    Time::SetScale(0);
    // Each routine counts once on starting and once in each of two frames, 2 * 3 = 6. StopRoutine
    // ends both that share the name, so the last two frames add nothing.
    recorder->StartRoutine("Count", CountEvery(recorder, 0));
    recorder->StartRoutine("Count", CountEvery(recorder, 0));
    RunFrames(2);
    recorder->StopRoutine("Count");
    RunFrames(2);
    EXPECT_EQ(recorder->number, 6);
}

TEST_F(Routines, ResumeAfterTheStepsAndMayStopThemselves) {
    const Ref<Recorder> recorder = Spawn(R"(<Node name="A"><Recorder/></Node>)")->Get<Recorder>();
    RunFrames();
    Recorder::TakeNotes();
    std::string seen;
    const auto look = [](std::string& notes) -> Routine {
        co_await NextFrame();
        notes = Recorder::TakeNotes();
    };
    recorder->StartRoutine(look(seen));
    RunFrames();
    EXPECT_EQ(seen, "A.step ");

    // The stop comes from within the running routine, which ends at the wait after it, before the
    // second count. Without the first wait, it even comes before StartRoutine has returned the
    // handle.
    const auto stopsItself = [](Ref<Recorder> self, bool waitsFirst) -> Routine {
        if (waitsFirst) co_await NextFrame();
        self->Count();
        self->StopRoutine("Self");
        co_await NextFrame();
        self->Count();
    };
    for (const bool waitsFirst : {false, true}) {
        recorder->number = 0;
        const RoutineHandle handle = recorder->StartRoutine("Self", stopsItself(recorder, waitsFirst));
        RunFrames(3);
        EXPECT_EQ(recorder->number, 1) << waitsFirst;
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(Routines, AnExceptionInAnAwaitedRoutineIsOneFaultAndEndsTheCaller) {
    const Ref<Recorder> owner = Node::Create()->Add<Recorder>(), victim = Node::Create()->Add<Recorder>();
    const auto outer = [](Ref<Recorder> self, Ref<Recorder> other) -> Routine {
        // The inner routine throws when it uses the reference to the destroyed victim. The
        // exception comes out of this co_await and ends the outer routine before its count, with
        // one fault for the two.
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
    // Monster takes the scale of Root, so 0 here holds the wait however long it lasts. Later, at 1
    // * 2, half a second is the full second it asks for.
    Clock::Named("Root").localScale = 0;
    RunSeconds(3);
    EXPECT_TRUE(handle.IsRunning() && Time::Delta() > 0);
    Clock::Named("Root").localScale = 1;
    Clock::Named("Monster").localScale = 2;
    RunSeconds(0.5f);
    EXPECT_FALSE(handle.IsRunning());

    // A local clock eases in real time, also while the game's time stands still, and takes its parent's scale.
    const Ref<Node> slowed = Spawn(R"(<Node><LocalClock parentClock="Monster"/><Timeline/></Node>)");
    // Halfway from 1 to 0.5 is 0.75, times the 2 of Monster. The tolerance covers the length of a
    // frame; once the easing is over, the value is exact.
    slowed->Get<LocalClock>()->GetClock().EaseTo(0.5f, 1);
    Time::SetScale(0);
    RunSeconds(0.5f);
    Time::SetScale(1);
    EXPECT_NEAR(Timeline::ScaleOf(*slowed), 2 * 0.75f, 0.02f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Timeline::ScaleOf(*slowed), 2 * 0.5f);
}

}  // namespace
}  // namespace engine
