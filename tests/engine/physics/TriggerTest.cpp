/*
 * Checks when trigger colliders tell their nodes of a meeting and of its end. A component logs the
 * names it hears, in order, and the fixture gives one log to a capsule hero and one to each thin
 * trigger box. A test moves nodes, runs frames and only then reads the logs.
 */
#include "support/Floor.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ContactLog : public Component {
public:
    std::vector<std::string> entered;
    int exits = 0;
    bool vanishes = false;

private:
    void OnTriggerEntered(Ref<Collider> other) override {
        entered.push_back(other->node->Name());
        if (vanishes) node->SetActive(false);
    }
    void OnTriggerExited(Ref<Collider>) override { ++exits; }
};

class TriggerTest : public SceneTest {
protected:
    static Ref<ContactLog> Trigger(const std::string& name, Vec3 position, std::string_view layer = "Item") {
        const auto node = Spawn(R"(<Node><BoxCollider size="1 1 0.05" isTrigger="true"/></Node>)");
        node->SetName(name);
        node->SetLayer(Layers::Index(layer));
        node->SetPosition(position);
        return node->Add<ContactLog>();
    }
    void MoveHero(Vec3 position) {
        hero->node->SetPosition(position);
        RunFrames();
    }

    Ref<ContactLog> hero =
        Spawn(R"(<Node name="Hero" layer="Player"><CapsuleCollider radius="0.2"/></Node>)")->Add<ContactLog>();
};

TEST_F(TriggerTest, BothSidesHearOncePerOverlapAndAgainAfterReEnabling) {
    const auto coin = Trigger("Coin", {0, 0, 1});
    // The box reaches from z 0.975 to 1.025 and the capsule 0.2 to each side, so the overlap
    // begins at 0.9 and lasts through 1.1: three steps, one entry.
    for (const float z : {0.0f, 0.9f, 1.0f, 1.1f}) MoveHero({0, 0, z});
    EXPECT_THAT(hero->entered, ElementsAre("Coin"));
    EXPECT_THAT(coin->entered, ElementsAre("Hero"));

    coin->node->SetActive(false);
    coin->node->SetActive(true);
    RunFrames();
    EXPECT_EQ(coin->entered.size(), 2u);
    MoveHero({0, 0, 2});
    // Only this move counts as an exit; switching the coin off earlier told it of none.
    EXPECT_EQ(coin->exits, 1);
    MoveHero({0, 0, 1});
    EXPECT_EQ(coin->entered.size(), 3u);
}

TEST_F(TriggerTest, AFastRunnerMeetsEverySpinningCoinInTheOrderOfItsWay) {
    const Vec3 start{20000, 0, 50000};
    std::vector<Ref<ContactLog>> coins;
    std::vector<std::string> names;
    // Spawned from the far end, so that the order of creation is the reverse of the order
    // expected.
    for (int i = 99; i >= 0; --i) {
        names.insert(names.begin(), std::to_string(i));
        coins.push_back(Trigger(names.front(), start + Vec3(0, 0, 2 + 0.7f * i)));
        coins.back()->vanishes = true;
        // Its near edge lies at x 0.3 and the hero's side at 0.2, so a gap of 0.1 must stay
        // without contact.
        Trigger("Beside", start + Vec3(0.8f, 0, 2 + 0.7f * i));
    }
    for (int frame = 0; frame < 60; ++frame) {
        for (const auto& coin : coins) coin->node->Rotate({0, 0, 7});
        MoveHero(start + Vec3(0, 0, 80 * kFrame * frame));
    }
    EXPECT_EQ(hero->entered, names);
}

TEST_F(TriggerTest, ATeleportTouchesOnlyWhatItLandsIn) {
    Trigger("Between", {0, 0, 10});
    Trigger("There", {0, 0, 20});
    RunFrames();
    MoveHero({0, 0, 20});
    EXPECT_THAT(hero->entered, ElementsAre("There"));
}

TEST_F(TriggerTest, TriggersMeetEachOtherWhereTheMatrixAllows) {
    const auto obstacle = Trigger("Obstacle", {0, 0, 9}, "Obstacle");
    // It shares the obstacle's exact place, so only its layer can keep the two apart.
    Trigger("Coin", {0, 0, 9});
    Trigger("Other", {0.5f, 0, 9}, "Obstacle");
    RunFrames();
    EXPECT_THAT(obstacle->entered, ElementsAre("Other"));
}

TEST_F(TriggerTest, TheRoadIsEnteredByFallingOntoItButNotByStandingOnIt) {
    LayFloor({{0, 0, 5}, {0, 0, 20}});
    const auto standing = Trigger("Standing", {0, 0, 9}, "Obstacle");
    const auto falling = Trigger("Falling", {0, 1, 15}, "Obstacle");
    RunFrames();
    // The box reaches half a unit up and down, so it is wholly above the floor before and wholly
    // below it after; only the way between crosses it.
    falling->node->SetPosition({0, -1, 15});
    RunFrames();
    EXPECT_THAT(standing->entered, ElementsAre());
    EXPECT_THAT(falling->entered, ElementsAre("Floor"));
}

}  // namespace
}  // namespace engine
