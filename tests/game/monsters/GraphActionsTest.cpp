/*
 * Checks the actions that monsters' behaviour graphs are built from, each in a tiny graph written
 * as XML. An action reports by raising an event or by letting its state finish, so every test
 * gives each outcome a state of its own and reads the name of the state the graph ends in. States
 * without a way out hold the graph there, which turns a wrong event into a wrong name. Most tests
 * run a table of cases in one scene and therefore destroy their nodes at the end of each pass.
 */
#include <optional>
#include <set>

#include "core/Vocabulary.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/graph/BehaviourGraph.h"
#include "game/run/effects/Timers.h"
#include "support/SceneTest.h"

namespace lumenar {
namespace {

class GraphActionsTest : public engine::SceneTest {
public:
    // Puts a graph on a new node and gives it the parsed chart. No frame has run when it returns,
    // so a test can still set the graph's variables before the first state is entered.
    static Ref<engine::BehaviourGraph> Start(std::string_view xml) {
        const Ref<engine::BehaviourGraph> graph = Spawn("<Node/>")->Add<engine::BehaviourGraph>();
        graph->chart = engine::GraphChart::Parse(xml);
        return graph;
    }
};

TEST_F(GraphActionsTest, AllComparisonsMustHoldInTurn) {
    const struct {
        const char* tolerance;
        const char* state;
    } cases[] = {{"0.1", "Yes"}, {"0.01", "No"}};
    // The first comparison, 1 < 2, holds in both cases, so the second decides. 3 and 3.05 differ
    // by 0.05, which counts as equal within 0.1 but not within 0.01.
    for (const auto& [tolerance, state] : cases) {
        SCOPED_TRACE(tolerance);
        const Ref<engine::BehaviourGraph> graph = Start(fmt::format(R"(<Graph>
            <State name="Ask"><FloatsCompare trueEvent="Yes" falseEvent="No"><compareParts>
              <item float1="1" resultType="lessThan" float2="2"/>
              <item float1="3" resultType="equal" float2="3.05" tolerance="{}"/>
            </compareParts></FloatsCompare><On event="Yes" to="Yes"/><On event="No" to="No"/></State>
            <State name="Yes"/><State name="No"/></Graph>)",
                                                                    tolerance));
        RunFrames(2);
        EXPECT_EQ(graph->StateName(), state);
        graph->node->DestroyNow();
    }
}

TEST_F(GraphActionsTest, ADistanceCheckMeasuresToTheTargetItTookOnEntry) {
    const Ref<Node> far = Spawn(R"(<Node position="0 0 50"/>)");
    const Ref<Node> near = Spawn(R"(<Node position="0 0 2"/>)");
    const Ref<engine::BehaviourGraph> graph = Start(R"(<Graph nodes="目标">
        <State name="Watch"><DistanceCheck targetObject="$目标" distance="10" inDistanceEvent="Near"/>
          <On event="Near" to="Near"/></State>
        <State name="Near"/></Graph>)");
    // The far node, 50 away, is in the variable when the state is entered. The near one, 2 away,
    // would raise the event at once if the action read the variable again.
    graph->SetNode("目标", far);
    RunFrames(2);
    graph->SetNode("目标", near);
    RunFrames(3);
    EXPECT_EQ(graph->StateName(), "Watch");
    // The node itself is followed, only the choice of it is fixed: moved to 5, it comes within the
    // distance of 10.
    far->SetPosition({0, 0, 5});
    RunFrames(2);
    EXPECT_EQ(graph->StateName(), "Near");
}

TEST_F(GraphActionsTest, AttacksCountTheirCyclesAcrossEntriesAndEndAfterTheLast) {
    // With one attack, Again has no way out, so reaching Done shows that the last cycle raises the
    // final event and not the one between cycles. With two, the graph leaves Attack after the
    // first cycle and returns, so the count must outlive the exit. With 0 the attacks go on
    // without end.
    const struct {
        const char* attackTimes;
        const char* again;  ///< where the event after a cycle leads
        bool ends;
    } cases[] = {{"1", "<State name=\"Again\"/>", true},
                 {"2", "<State name=\"Again\" next=\"Attack\"/>", true},
                 {"0", "<State name=\"Again\" next=\"Attack\"/>", false}};
    for (const auto& [attackTimes, again, ends] : cases) {
        SCOPED_TRACE(attackTimes);
        const Ref<Node> target = Spawn(R"(<Node position="0 0 3"/>)");
        const Ref<Node> attacker = Spawn(R"(<Node><ClipPlayer model="Models/Monsters/Beetle" defaultClip="idle"/></Node>)");
        const Ref<engine::BehaviourGraph> graph = attacker->Add<engine::BehaviourGraph>();
        graph->chart = engine::GraphChart::Parse(fmt::format(R"(<Graph nodes="target">
            <State name="Attack"><AttackLogic targetObject="$target" attackAnimName="attack" attackTimes="{}"
                AfterAttackEvent="Again" AfterAllAttackEvent="Done"/>
              <On event="Again" to="Again"/><On event="Done" to="Done"/></State>
            {}<State name="Done"/></Graph>)",
                                                             attackTimes, again));
        graph->SetNode("target", target);
        // RunUntil returns false when its 8 seconds run out, which is what the endless case
        // expects.
        EXPECT_EQ(RunUntil([&] { return graph->StateName() == "Done"; }, 8), ends);
        attacker->DestroyNow();
        target->DestroyNow();
    }
}

TEST_F(GraphActionsTest, AStillMoverEndsItsPathAtEveryStepAndWithoutAMoverNothingEnds) {
    // A path whose mover never moves is already at its end, so the action arrives at once each
    // time; with no path given it must wait in its state for good.
    const struct {
        const char* movePath;
        bool arrivesAgain;
    } cases[] = {{R"(movePath=".")", true}, {"", false}};
    for (const auto& [movePath, arrivesAgain] : cases) {
        SCOPED_TRACE(movePath);
        const Ref<Node> monster = Spawn("<Node><MonsterIdleMoveComponent/></Node>");
        const Ref<engine::BehaviourGraph> graph = monster->Add<engine::BehaviourGraph>();
        // Each arrival sets out again: the action must take its path up anew after every end.
        graph->chart = engine::GraphChart::Parse(fmt::format(R"(<Graph>
            <State name="Move"><MonsterIdleMoveAction {} needRest="true" moveFinishEvent="Arrived"/>
              <On event="Arrived" to="Arrived"/></State>
            <State name="Arrived"><Wait seconds="0.05" then="Move"/></State></Graph>)",
                                                             movePath));
        int arrivals = 0;
        std::string last;
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1);
            // Counts only the frame in which the state changes to Arrived, since the wait of 0.05
            // seconds keeps the graph there for several frames.
            if (graph->StateName() == "Arrived" && last != "Arrived") ++arrivals;
            last = graph->StateName();
        }
        if (arrivesAgain) {
            EXPECT_GT(arrivals, 1);
        } else {
            EXPECT_EQ(arrivals, 0);
            EXPECT_EQ(graph->StateName(), "Move");
        }
        monster->DestroyNow();
    }
}

TEST_F(GraphActionsTest, CopiesComeShortOfTheHighestCountAndOnlyAStateThatCopiesFinishes) {
    // The highest count is excluded: from 1 to 3 gives one or two copies. When both bounds are 2,
    // the result is still 2 and not none. Without an object to copy nothing is made, and the state
    // does not finish.
    const struct {
        const char* copy;
        int least, most;  ///< copies made, over all the tries
        bool finishes;
    } cases[] = {{R"(gameObject="@Effects/Shades/Plates" createMinCount="1" createMaxCount="3")", 1, 2, true},
                 {R"(gameObject="@Effects/Shades/Plates" createMinCount="2" createMaxCount="2")", 2, 2, true},
                 {R"(createMinCount="1" createMaxCount="3")", 0, 0, false}};
    for (const auto& [copy, least, most, finishes] : cases) {
        SCOPED_TRACE(copy);
        std::set<std::size_t> counts;
        // Twelve tries, because the count is drawn at random: if one and two are equally likely,
        // the chance of seeing only one of them is 2 in 4096.
        for (int i = 0; i < 12; ++i) {
            const Ref<engine::BehaviourGraph> graph = Start(fmt::format(R"(<Graph>
                <State name="Copy" next="Done"><CreateObjects {}/></State><State name="Done"/></Graph>)",
                                                                        copy));
            RunFrames(2);
            EXPECT_EQ(graph->StateName(), finishes ? "Done" : "Copy");
            const auto made = FindAllInScene<DestroyObject>();
            counts.insert(made.size());
            // The copies are not children of the graph's node, so they are destroyed on their own;
            // the next try would otherwise count them again.
            for (const auto& one : made) one->node->DestroyNow();
            graph->node->DestroyNow();
        }
        // A std::set is ordered, so its first element is the smallest count seen and its last the
        // largest.
        EXPECT_EQ(*counts.begin(), std::size_t(least));
        EXPECT_EQ(*counts.rbegin(), std::size_t(most));
    }
}

TEST_F(GraphActionsTest, AShownClipEndsWhenItStopsOrHoldsItsEndAndALoopTellsOfEveryPassAfterTheFirst) {
    // A clip that stops and one that is held at its end both finish. The clamped one never stops
    // playing, so the action has to notice that its length has passed. The looping idle raises the
    // loop event after its first pass. With an empty name, or one the model has no clip for, the
    // state finishes at once and the graph is in Gone already at the first look.
    const struct {
        const char* clip;
        std::optional<engine::WrapMode> wrap;
        const char* before;  ///< the state just before the clip's length has passed
        const char* after;   ///< and just after it
    } cases[] = {{"attack", std::nullopt, "Play", "Done"},
                 {"attack", engine::WrapMode::ClampForever, "Play", "Done"},
                 {"idle", std::nullopt, "Play", "Looped"},
                 {"", std::nullopt, "Gone", "Gone"},
                 {"fly", std::nullopt, "Gone", "Gone"}};
    for (const auto& [clip, wrap, before, after] : cases) {
        SCOPED_TRACE(clip);
        const Ref<Node> actor = Spawn(R"(<Node><ClipPlayer model="Models/Monsters/Beetle" defaultClip="move"/></Node>)");
        const Ref<engine::ClipPlayer> player = actor->Get<engine::ClipPlayer>();
        // The wrap mode is changed before the graph exists, so the action finds it in place when
        // it starts the clip.
        if (wrap) player->State(clip)->wrapMode = *wrap;
        const Ref<engine::BehaviourGraph> graph = actor->Add<engine::BehaviourGraph>();
        graph->chart = engine::GraphChart::Parse(fmt::format(R"(<Graph>
            <State name="Play" next="Gone"><PlayAnimationWithSlowMotion animName="{}" blendTime="0.0005"
                finishEvent="Done" loopEvent="Looped"/><On event="Done" to="Done"/><On event="Looped" to="Looped"/>
            </State><State name="Done"/><State name="Looped"/><State name="Gone"/></Graph>)",
                                                             clip));
        // The attack and idle clips last between 1.1 and 1.7 seconds, so the two looks fall on
        // either side of their ends.
        RunSeconds(1.1f);
        EXPECT_EQ(graph->StateName(), before);
        RunSeconds(0.6f);
        EXPECT_EQ(graph->StateName(), after);
        actor->DestroyNow();
    }
}

}  // namespace
}  // namespace lumenar
