/*
 * Checks the weak point a monster carries, from the hits it takes to its looks and its size. The
 * first test builds one from a bare component and plays a fixed row of hits, reading the edge
 * pieces and the number of break callbacks after each. The second uses the real template with an
 * owner node and checks its colour ramps, its facing and its collider. In both, Init has to come
 * before hits or frames, since it passes in the callback, the scale and the owner.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/monsters/MonsterTest.h"
#include "game/monsters/health/AttackPointCtrl.h"

namespace lumenar {
namespace {

TEST_F(MonsterTest, AWeakPointShedsItsEdgesAsItWeakensAndBreaksOnce) {
    StartStanding();
    const Ref<Node> point = Spawn("<Node><AttackPointCtrl Health=\"3\"/></Node>");
    const auto ctrl = point->Get<AttackPointCtrl>();
    EXPECT_EQ(ctrl->edges.size(), 3u) << "three empty slots until the template fills them";
    // The component makes only empty slots, so each gets a node here before Init and the hits use
    // them.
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
    // Health goes 3, 2, 1.5, 0.5, 0. At exactly 2 the third edge still shows, because 2 is not
    // below two thirds of 3; at 1.5 it goes, and at 0.5 the second one follows. The last hit of 5
    // changes nothing and must not call back again.
    for (const auto& hit : hits) {
        ctrl->OnBulletHurt(hit.damage);
        EXPECT_EQ(shown(), hit.edges) << "at health " << ctrl->curHealth;
        EXPECT_EQ(breaks, hit.breaks) << "at health " << ctrl->curHealth;
    }
    EXPECT_EQ(ctrl->curHealth, 0) << "a broken point takes no more hits";
    // The point is destroyed with the frame, so the reference turns null only after one has run.
    RunFrames(1);
    EXPECT_FALSE(point) << "without a break sound it goes at once";
}

TEST_F(MonsterTest, AWeakPointFacesTheCameraEndsOnItsRampsLastColourAndFollowsOnlyALargerChangeOfScale) {
    StartStanding();
    const Ref<Node> owner = Spawn("<Node/>");
    const Ref<Node> point = Instantiate(Templates::Require("Monsters/Parts/WeakPoint"), owner);
    const auto ctrl = point->Get<AttackPointCtrl>();
    ctrl->Init({}, 1, owner);
    // Shortens the ramps to one second, so that 1.2 seconds are sure to reach their last colour.
    ctrl->changeColorTime = 1;
    RunSeconds(1.2f);
    for (const EdgeColor& ramp : ctrl->edgeColors) {
        EXPECT_EQ(ramp.renderer->OwnMaterial()->GetColor("_TintColor"), ramp.colors.back());
    }
    const Vec3 toCamera = engine::Camera::Main()->node->Position() - point->Position();
    EXPECT_TRUE(engine::Near(point->Forward(), toCamera.Normalized(), 0.01f)) << "it faces the camera";

    const Ref<engine::BoxCollider> box = point->Get<engine::BoxCollider>();
    const Vec3 size = box->Size();
    // A change of 5 percent is too small to be followed and the box keeps its size; doubling the
    // scale doubles the box.
    owner->SetLocalScale(Vec3::One() * 1.05f);
    RunFrames(2);
    EXPECT_EQ(box->Size(), size);
    owner->SetLocalScale(Vec3::One() * 2);
    RunFrames(2);
    EXPECT_TRUE(engine::Near(box->Size(), size * 2));
}

}  // namespace
}  // namespace lumenar
