/*
 * Lets a running hero meet two buff props and checks that he takes the first, passes the second
 * while he carries a buff, and that the taken prop later returns without its reward.
 */
#include "game/hero/control/PlayerControl.h"
#include "game/hero/skills/BuffProp.h"
#include "support/RunTest.h"

namespace lumenar {
namespace {

class BuffPropTest : public RunTest {
public:
    BuffPropTest() { StartRoad("910_1"); }

    /// A prop with a reward model, in the hero's way.
    static BaseBuffProp& Ahead(float distance) {
        // The trigger box is wide and high enough to reach a hero who just runs straight on.
        const Ref<Node> prop = Spawn(R"(<Node><BaseBuffProp needhideModel="Model" rewardItem="Reward"/>
            <BoxCollider size="4 4 2" isTrigger="true"/><Node name="Model"/><Node name="Reward"/></Node>)");
        prop->SetPosition(HeroPosition() + Vec3{0, 1, distance});
        return *prop->Get<BaseBuffProp>();
    }
    static bool Shows(BaseBuffProp& prop, std::string_view model) { return prop.node->FindChild(model)->IsActive(); }
};

TEST_F(BuffPropTest, ARunnerTakesOnePropWhichComesBackPlainAfterTwoSeconds) {
    BaseBuffProp& first = Ahead(10);
    BaseBuffProp& second = Ahead(30);
    ASSERT_TRUE(Shows(first, "Reward"));
    ASSERT_FALSE(Shows(first, "Model"));

    // Stops at the moment of the pickup, so the two seconds are counted from here.
    ASSERT_TRUE(RunUntil([&] { return first.isTriggerd; }, 3));
    EXPECT_TRUE(Hero().isBuffProp);
    EXPECT_FALSE(Shows(first, "Reward"));
    EXPECT_FALSE(Shows(first, "Model"));
    EXPECT_TRUE(Logged("OnCharacterGotBuff:Player__跟踪导弹"));

    RunSeconds(1.5f);
    // Makes sure the second prop has really been passed; otherwise its being untouched would prove
    // nothing.
    EXPECT_GT(HeroPosition().z, second.node->Position().z);
    EXPECT_FALSE(second.isTriggerd) << "the hero carries a buff already";
    EXPECT_TRUE(Shows(second, "Reward"));
    EXPECT_TRUE(first.isTriggerd);

    // Now 2.1 s after the pickup, just past the two seconds.
    RunSeconds(0.6f);
    EXPECT_FALSE(first.isTriggerd);
    EXPECT_TRUE(Shows(first, "Model"));
    EXPECT_FALSE(Shows(first, "Reward"));
}

}  // namespace
}  // namespace lumenar
