/*
 * Checks that small scene parts react only to what they are set up for: an animation call by id
 * and distance, dust by contact with the road, and a destroying volume by the name of what enters
 * it. Each test spawns its own nodes ahead of the hero, runs a frame or two and reads the scene.
 */
#include "engine/animation/ClipPlayer.h"
#include "game/obstacles/parts/ContactRelays.h"
#include "game/obstacles/parts/OtherAniEvent.h"
#include "support/RunTest.h"

namespace lumenar {
namespace {

class RelaysTest : public RunTest {
public:
    RelaysTest() { StartRoad("920_1"); }

    static Ref<Node> Receiver(int id, Vec3 at) {
        const Ref<Node> receiver = Spawn(fmt::format(R"(<Node><ClipPlayer model="Models/Scenery/PileDriver"/>
            <OtherAniEventReceiver AniObjID="{}" ani="."/></Node>)", id));
        receiver->SetPosition(at);
        return receiver;
    }
    static bool Plays(Ref<Node> receiver) { return receiver->Get<engine::ClipPlayer>()->IsPlaying("Drive"); }
};

TEST_F(RelaysTest, AClipCallReachesOnlyReceiversOfItsIdWithinBothDistances) {
    struct Case {
        int id;
        float limit;
        bool near, far;
    };
    // The sender is 30 from the hero. The near receiver is 20 from the sender and about 36 from
    // the hero, the far one 60 and about 67. Both lie under the limit of 100, so the far one is
    // kept out by a second distance that the event does not carry.
    for (const Case c : {Case{3, 100, true, false}, Case{3, 10, false, false}, Case{4, 100, false, false}}) {
        SCOPED_TRACE(fmt::format("id {} limit {}", c.id, c.limit));
        const Ref<Node> sender = Spawn("<Node/>");
        sender->SetPosition(HeroPosition() + Vec3{0, 0, 30});
        const Ref<Node> near = Receiver(3, sender->Position() + Vec3{20, 0, 0});
        const Ref<Node> far = Receiver(3, sender->Position() + Vec3{-60, 0, 0});
        const Ref<Node> asleep = Receiver(3, sender->Position() + Vec3{0, 0, 5});
        asleep->SetActive(false);
        RunFrames(1);
        GameEventDispatcher::dispatcherEvent(sender, OtherAniEvent(c.id, "Drive", c.limit));
        // Woken only after the event, the closest receiver of all, 5 from the sender, shows that a
        // call is not kept for those who slept through it.
        asleep->SetActive(true);
        RunFrames(1);
        EXPECT_EQ(Plays(near), c.near);
        EXPECT_EQ(Plays(far), c.far);
        EXPECT_FALSE(Plays(asleep));
        for (const Ref<Node>& node : {sender, near, far, asleep}) node->Destroy();
        RunFrames(1);
    }
}

TEST_F(RelaysTest, AFallLeavesDustOnTheRoadAndAVolumeTakesOnlyItsTemplatesKind) {
    const Ref<Template> dust = Templates::Parse(R"(<Node tag="Dust"/>)", "Dust");
    const Ref<Node> stone = Spawn(R"(<Node layer="Obstacle"><SphereCollider radius="0.5" isTrigger="true"/>
        <OnHitGround/></Node>)");
    stone->Get<OnHitGround>()->particle = dust;
    const Vec3 road = HeroPosition() + Vec3{0, 0, 40};
    stone->SetPosition(road + Vec3{0, 5, 0});
    RunFrames(2);
    EXPECT_TRUE(Node::FindAllWithTag("Dust").empty()) << "in the air";
    // The radius is 0.5, so at 0.3 the sphere reaches 0.2 below the road position, while at 5 it
    // was well clear.
    stone->SetPosition(road + Vec3{0, 0.3f, 0});
    RunFrames(2);
    const std::vector<Ref<Node>> shown = Node::FindAllWithTag("Dust");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(shown[0]->Position().x, road.x, 0.01f);
    EXPECT_LT(shown[0]->Position().y, stone->Position().y);

    const Ref<Node> volume = Spawn(R"(<Node><BoxCollider size="4" isTrigger="true"/><ColliderDestroyObject/></Node>)");
    volume->Get<ColliderDestroyObject>()->targetTemplate = Templates::Parse("<Node/>", "Rock");
    volume->SetPosition(road + Vec3{0, 20, 0});
    Ref<Node> rocks[2];
    for (int i = 0; i < 2; ++i) {
        rocks[i] = Spawn(R"(<Node><SphereCollider radius="0.5" isTrigger="true"/></Node>)");
        // The names differ only by the suffix, so a match on the beginning of the name would
        // destroy both.
        rocks[i]->SetName(i == 0 ? "Rock" : "Rock(1)");
        rocks[i]->SetPosition(volume->Position());
    }
    RunFrames(2);
    EXPECT_FALSE(rocks[0]) << "of the template's name";
    EXPECT_TRUE(rocks[1]) << "any other name stays";
}

}  // namespace
}  // namespace lumenar
