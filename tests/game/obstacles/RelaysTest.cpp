#include "engine/animation/ClipPlayer.h"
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
        asleep->SetActive(true);
        RunFrames(1);
        EXPECT_EQ(Plays(near), c.near);
        EXPECT_EQ(Plays(far), c.far);
        EXPECT_FALSE(Plays(asleep));
        for (const Ref<Node>& node : {sender, near, far, asleep}) node->Destroy();
        RunFrames(1);
    }
}

}  // namespace
}  // namespace lumenar
