/*
 * Runs behaviour graphs written in XML on a small node tree and checks the state they reach, the
 * variables they store and the calls they make. Each test adds one or more graphs to the same
 * node, which also carries the CallLog they call and a child model they switch on and off.
 * Variables and events go in from outside, and frames carry the graph from state to state.
 */
#include "CallLog.h"
#include "engine/clocks/Clock.h"
#include "engine/graph/BehaviourGraph.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct GraphTest : SceneTest {
    Ref<BehaviourGraph> AddGraph(std::string_view xml) const {
        const Ref<BehaviourGraph> graph = node->Add<BehaviourGraph>();
        graph->chart = GraphChart::Parse(xml);
        return graph;
    }

    Ref<Node> node = Spawn(R"(<Node><Timeline clockName="Monster"/><CallLog/>
        <Node name="Model" active="false"><ClipPlayer model="Models/Figure"/></Node></Node>)");
    Ref<CallLog> log = node->Get<CallLog>();
};

TEST_F(GraphTest, APooledMonsterChasesDiesOnceAndStartsAgain) {
    const Ref<BehaviourGraph> graph = AddGraph(R"(<Graph floats="血量, speed=1" nodes="目标">
        <State name="Chase">
          <Activate on="Model"/> <LookAt to="$目标"/> <Move to="$目标" speed="$speed" within="1" then="Near"/>
        </State>
        <State name="Near"/>
        <State name="Hurt"><Test if="$血量 > 0" then="Chase" else="Dead"/><Call method="Note" argument="never"/></State>
        <State name="Dead" sequence="true">
          <On event="受伤"/> <PlayClip clip="Walk" wrap="Once"/> <Call method="Note" argument="dead"/>
          <Activate active="false"/> <Call method="Note" argument="never"/>
        </State>
        <On event="受伤" to="Hurt"/></Graph>)");
    const Ref<Node> hero = Spawn(R"(<Node position="5 0 0"/>)");
    // Disabled while its variables are filled in, so that Chase does not start without a target.
    graph->SetEnabled(false);
    EXPECT_TRUE(graph->SetNode("目标", hero) && graph->SetFloat("speed", 8) && graph->SetFloat("血量", 1));
    EXPECT_FALSE(graph->SetBool("血量", true));
    graph->SetEnabled(true);
    // The hero is 5 away and Move stops within 1, so 4 units at speed 8 take 0.5 seconds.
    RunSeconds(0.6f);
    EXPECT_EQ(graph->StateName(), "Near");
    EXPECT_TRUE(Near(node->Position(), {4, 0, 0}) && Near(node->Forward(), Vec3::Right()));

    graph->SetFloat("血量", 0);
    graph->SendEvent("受伤");
    RunSeconds(0.9f);
    // Dead handles this event itself with an On that has no target, which keeps the graph-wide On
    // from leading back to Hurt. Were the clip restarted here, "dead" could not be noted 0.2
    // seconds later.
    graph->SendEvent("受伤");
    EXPECT_EQ(log->notes, "");
    RunSeconds(0.2f);
    EXPECT_EQ(log->notes, "dead");

    hero->Translate({50, 0, 0});
    node->SetActive(true);
    RunFrames();
    EXPECT_EQ(graph->StateName(), "Chase");
}

TEST_F(GraphTest, PausingOrAStoppedClockHoldsAWaitAndStoppingRunsTheExits) {
    const Ref<BehaviourGraph> graph = AddGraph(R"(<Graph ints="count" floats="twice">
        <State name="Count" next="Count">
          <Set variable="$count" add="1"/> <Call method="Twice" argument="$count" store="$twice"/>
          <Activate on="Model" untilExit="true"/> <Wait seconds="0.4"/>
        </State></Graph>)");
    RunSeconds(1);
    graph->paused = true;
    RunSeconds(1);
    graph->paused = false;
    Clock::Named("Root").localScale = 0;
    RunSeconds(1);
    // Count is entered at 0, 0.4 and 0.8 seconds, so count is 3 and twice is 6. The next entry is
    // due at 1.2, and neither the pause nor the stopped Root clock may bring it closer.
    EXPECT_EQ(graph->GetFloat("twice"), 6);
    EXPECT_TRUE(node->FindChild("Model")->IsActive());
    graph->Stop();
    EXPECT_FALSE(node->FindChild("Model")->IsActive());
}

TEST_F(GraphTest, GraphsOfOneNodeSignalEachOtherAndBranchByWeight) {
    const Ref<BehaviourGraph> listener = AddGraph(R"(<Graph>
        <State name="Wait"><On event="Go" to="Pick"/></State>
        <State name="Pick"><Branch events="No, Yes, No" weights="0, 1, 0"/></State>
        <State name="Yes"/> <State name="No"/></Graph>)");
    AddGraph(R"(<Graph><State name="Signal"><Send event="Go"/></State></Graph>)");
    RunFrames();
    EXPECT_EQ(listener->StateName(), "Yes");
}

TEST_F(GraphTest, AnEndlessCircleIsAFaultNotAHang) {
    AddGraph(R"(<Graph><State name="A" next="B"/><State name="B" next="A"/></Graph>)");
    RunFrames(2);
    // Exactly one fault in two frames: the graph must not report the same circle again in the
    // second.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("circles")));
}

TEST_F(GraphTest, TheCheckFindsSlipsWithoutRunning) {
    // Each action has one slip. The last names a variable that does exist, but holds a node where
    // a number of seconds is needed.
    for (const std::string action :
         {R"(<Call method="Slip"/>)", R"(<PlayClip clip="Slip"/>)", R"(<Wait seconds="$Slip"/>)",
          R"(<Wait then="Slip"/>)", R"(<Activate on="Slip"/>)", R"(<Wait seconds="$SlipNode"/>)"}) {
        AddGraph(R"(<Graph nodes="SlipNode"><State name="A">)" + action + "</State></Graph>")->Check();
        EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Slip"))) << action;
    }
}

}  // namespace
}  // namespace engine
