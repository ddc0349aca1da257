#include <malloc.h>

#include <random>

#include "support/Floor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/NavigationAgent.h"
#include "engine/physics/Physics.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using QueryTest = SceneTest;
const Ray kAhead{{0, 0, 0}, Vec3::Forward()};

TEST_F(QueryTest, RaysAndSpheresMeetEachShapeUnderAMovedAndScaledParent) {
    const std::pair<std::string, float> cases[] = {
        {R"(<BoxCollider size="1 1 3" isTrigger="true"/>)", 9},
        {R"(<SphereCollider radius="2" center="1 0 0"/>)", 4},
        {R"(<CapsuleCollider center="0 1 0" height="4"/>)", 9},
    };
    for (const auto& [shape, distance] : cases) {
        SCOPED_TRACE(shape);
        const auto parent = Spawn(R"(<Node scale="2" rotation="0 90 0"><Node name="Shape">)" + shape + "</Node></Node>");
        EXPECT_FALSE(Physics::Raycast(kAhead)) << "it starts inside";

        parent->SetPosition({0, 0, 10});
        const auto hit = Physics::Raycast(kAhead);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->node, parent->Child(0));
        EXPECT_TRUE(Near(hit->point, {0, 0, distance}));
        EXPECT_TRUE(Near(hit->normal, Vec3::Back()));
        EXPECT_FALSE(Physics::Linecast({}, {0, 0, distance - 0.1f}));
        EXPECT_EQ(Physics::OverlapSphere({}, distance + 0.05f).size(), 1u);
        EXPECT_TRUE(Physics::OverlapSphere({}, distance - 0.05f).empty());

        parent->SetActive(false);
        EXPECT_FALSE(Physics::Raycast(kAhead));
    }
}

TEST_F(QueryTest, MasksFollowALayerChangeAndAllHitsComeNearestFirst) {
    const auto far = Spawn(R"(<Node position="0 0 9"><BoxCollider/></Node>)");
    const auto near = Spawn(R"(<Node position="0 0 3"><BoxCollider/></Node>)");
    EXPECT_FALSE(Physics::Raycast(kAhead, 20, LayerMask::Of("Monster")));
    far->SetLayer(Layers::Index("Monster"));
    EXPECT_EQ(Physics::Raycast(kAhead, 20, LayerMask::Of("Monster")).value().node, far);

    const auto hits = Physics::RaycastAll(kAhead);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].node, near);
    EXPECT_FALSE(Physics::Raycast({{}, Vec3::Zero()}));
}

TEST_F(QueryTest, AMeshIsHitOnItsSeamsFarAwayAndMayBeRefilled) {
    const Vec3 origin{30000, 0, 40000};
    const auto floor = LayFloor({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}, origin);
    for (const float z : {5.0f, 10.0f, 15.0f}) {
        const auto hit = Physics::Raycast({origin + Vec3(0, 3, z), Vec3::Down()});
        ASSERT_TRUE(hit) << z;
        EXPECT_NEAR(hit->distance, 3, 1e-3f);
        EXPECT_EQ(hit->mesh, floor->GetMesh());
    }
    floor->GetMesh()->Clear();
    floor->SetMesh(floor->GetMesh());
    EXPECT_FALSE(Physics::Raycast({origin + Vec3(0, 3, 5), Vec3::Down()}));
}

TEST_F(QueryTest, AnAgentFollowsTheGroundAndStopsShortOfItsGoalOrAtTheEdge) {
    LayFloor({{0, 0, -1}, {0, 0, 0}, {0, 2, 10}});
    const auto agent = Spawn(R"(<Node><NavigationAgent speed="10" stoppingDistance="1"/></Node>)")->Get<NavigationAgent>();
    agent->SetDestination({0, 0, 6});
    RunSeconds(1);
    EXPECT_TRUE(Near(agent->node->Position(), {0, 1, 5}));
    agent->SetDestination({0, 0, 30});
    RunSeconds(2);
    EXPECT_TRUE(Near(agent->node->Position(), {0, 2, 10}, 0.2f));
}

TEST_F(QueryTest, CollidersThatComeAndGoKeepNothingForThePlacesThatTheirNodesHeld) {
    // Each round gives a collider to a third of its nodes, drawn anew, so that colliders come to lie on ever other
    // places of the object table, as a run's scenery does from run to run.
    constexpr int kNodes = 2400;
    std::mt19937 draw(7);
    const auto playRound = [&] {
        std::vector<Ref<Node>> nodes;
        for (int node = 0; node < kNodes; ++node) {
            nodes.push_back(Node::Create());
            if (draw() % 3 == 0) nodes.back()->Add<BoxCollider>();
        }
        RunFrames(1);
        for (const Ref<Node>& node : nodes) node->Destroy();
        RunFrames(1);
        return mallinfo2().uordblks;
    };
    // The first round sets the size of every list: some 800 colliders a round keep well clear of their doubling.
    playRound();
    const std::size_t settled = playRound();
    constexpr int kRounds = 4;
    for (int round = 1; round < kRounds; ++round) playRound();
    EXPECT_LT(playRound(), settled + kNodes);
}

TEST_F(QueryTest, FloorsAtOneHeightGiveTheSameWinnersEachTimeTheSceneIsBuilt) {
    // Two floors that overlap, as a start road does under a piece that the road lays over it, meet a ray at the same
    // distance; which wins must not hang on the colliders that came and went before.
    const auto winners = [] {
        const Ref<MeshCollider> a = LayFloor({{0, 0, -20}, {0, 0, 48}}), b = LayFloor({{0, 0, -352}, {0, 0, 48}});
        a->node->SetName("A");
        b->node->SetName("B");
        std::string names;
        for (float z = -19.5f; z < 48; z += 0.5f) {
            names += Physics::Raycast({{0, 2.01f, z}, Vec3::Down()}).value().node->Name();
        }
        a->node->DestroyNow();
        b->node->DestroyNow();
        return names;
    };
    const std::string first = winners();
    for (int others = 1; others <= 3; ++others) {
        std::vector<Ref<Node>> passing;
        for (int i = 0; i < others; ++i) passing.push_back(Spawn(R"(<Node layer="Ground"><BoxCollider/></Node>)"));
        RunFrames();
        for (const Ref<Node>& node : passing) node->DestroyNow();
        EXPECT_EQ(winners(), first) << others;
    }
}

}  // namespace
}  // namespace engine
