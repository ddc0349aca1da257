#include "game/monsters/MonsterTest.h"
#include "game/monsters/health/AttackPointCtrl.h"

namespace lumenar {
namespace {

TEST_F(MonsterTest, AWeakPointShedsItsEdgesAsItWeakensAndBreaksOnce) {
    StartStanding();
    const Ref<Node> point = Spawn("<Node><AttackPointCtrl Health=\"3\"/></Node>");
    const auto ctrl = point->Get<AttackPointCtrl>();
    EXPECT_EQ(ctrl->edges.size(), 3u) << "three empty slots until the template fills them";
    for (Ref<Node>& edge : ctrl->edges) edge = Node::Create("Edge", point);
    int breaks = 0;
    ctrl->Init([&] { ++breaks; }, 1, point);

    const auto shown = [&] {
        std::string pieces;
        for (Ref<Node> edge : ctrl->edges) pieces += edge->IsActiveSelf() ? '1' : '0';
        return pieces;
    };
    // Slot j goes below j thirds of full health; the first stays until the point itself goes.
    const struct {
        float damage;
        const char* edges;
        int breaks;
    } hits[] = {{1, "111", 0}, {0.5f, "110", 0}, {1, "100", 0}, {0.5f, "100", 1}, {5, "100", 1}};
    for (const auto& hit : hits) {
        ctrl->OnBulletHurt(hit.damage);
        EXPECT_EQ(shown(), hit.edges) << "at health " << ctrl->curHealth;
        EXPECT_EQ(breaks, hit.breaks) << "at health " << ctrl->curHealth;
    }
    EXPECT_EQ(ctrl->curHealth, 0) << "a broken point takes no more hits";
    RunFrames(1);
    EXPECT_FALSE(point) << "without a break sound it goes at once";
}

}  // namespace
}  // namespace lumenar
