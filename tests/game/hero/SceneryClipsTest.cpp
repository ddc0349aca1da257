#include "engine/animation/ClipPlayer.h"
#include "game/hero/models/ClipFollowers.h"
#include "support/RunTest.h"

namespace lumenar {
namespace {

class SceneryClipsTest : public RunTest {
public:
    SceneryClipsTest() { StartRoad("920_1"); }
};

TEST_F(SceneryClipsTest, TheCranePlaysItsClipsInTurnAndRestsAfterTheLast) {
    const Ref<Node> crane = Spawn(R"(<Node extends="Scenery/Foundry/WharfCrane"/>)");
    crane->SetPosition(HeroPosition() + Vec3{8, 0, 30});
    const auto player = crane->Get<engine::ClipPlayer>();
    const auto order = crane->Get<AnimationOrderPlay>();
    for (const std::string_view clip : {"Lift", "Swing", "Lower"}) {
        SCOPED_TRACE(clip);
        ASSERT_TRUE(RunUntil([&] { return player->IsPlaying(clip); }, 20));
        EXPECT_TRUE(order->IsEnabled());
    }
    EXPECT_TRUE(RunUntil([&] { return !order->IsEnabled(); }, 20));
}

TEST_F(SceneryClipsTest, TheHammerHoldsUntilTheHeroIsNearThenFallsAndGlowsAtItsBlow) {
    const Ref<Node> hammer = Spawn(R"(<Node extends="Scenery/Foundry/DropHammer"/>)");
    hammer->SetPosition(HeroPosition() + Vec3{8, 0, 400});
    const auto player = hammer->Get<engine::ClipPlayer>();
    const Ref<Node> glow = hammer->FindChild("Glow");
    RunSeconds(0.5f);
    EXPECT_FALSE(player->IsPlaying("Stroke"));
    EXPECT_FALSE(glow->IsActive());
    hammer->SetPosition(HeroPosition() + Vec3{8, 0, 20});
    ASSERT_TRUE(RunUntil([&] { return player->IsPlaying("Stroke"); }, 1));
    EXPECT_FALSE(glow->IsActive());
    EXPECT_TRUE(RunUntil([&] { return glow->IsActive(); }, 5));
    EXPECT_GT(player->State("Stroke")->NormalizedTime(), 0.22f);
}

}  // namespace
}  // namespace lumenar
