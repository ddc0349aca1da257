/*
 * Checks animated scenery on a running road and, in a bare scene, the small components that follow
 * a clip or a pose. The scenery tests spawn a template, place it relative to the hero and poll
 * with RunUntil until a clip, a glow or a sound begins, because the exact frame depends on the
 * clip. The AnimatedPartsTest cases need no road: they build their nodes from short XML and step
 * time or send the engine's message by hand. Music and quality are settings shared with the rest
 * of the game, so the tests that change them put them back.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/SoundSource.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/run/flow/QualityManager.h"
#include "game/hero/models/ClipFollowers.h"
#include "game/hero/models/HeroAnimation.h"
#include "support/RunTest.h"
#include "ui/framework/sound/MusicManager.h"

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
    // RunUntil is called once per clip in this order, so a clip that is skipped or played too
    // early makes its wait run out after 20 seconds.
    for (const std::string_view clip : {"Lift", "Swing", "Lower"}) {
        SCOPED_TRACE(clip);
        ASSERT_TRUE(RunUntil([&] { return player->IsPlaying(clip); }, 20));
        EXPECT_TRUE(order->IsEnabled());
    }
    // The component switches itself off once the last clip is over; until then it had to stay
    // enabled.
    EXPECT_TRUE(RunUntil([&] { return !order->IsEnabled(); }, 20));
}

TEST_F(SceneryClipsTest, TheHammerHoldsUntilTheHeroIsNearThenFallsAndGlowsAtItsBlow) {
    const Ref<Node> hammer = Spawn(R"(<Node extends="Scenery/Foundry/DropHammer"/>)");
    // At 400 ahead the hammer is out of reach of its trigger and holds still. Moving it to 20
    // ahead takes the place of the hero's approach.
    hammer->SetPosition(HeroPosition() + Vec3{8, 0, 400});
    const auto player = hammer->Get<engine::ClipPlayer>();
    const Ref<Node> glow = hammer->FindChild("Glow");
    RunSeconds(0.5f);
    EXPECT_FALSE(player->IsPlaying("Stroke"));
    EXPECT_FALSE(glow->IsActive());
    hammer->SetPosition(HeroPosition() + Vec3{8, 0, 20});
    ASSERT_TRUE(RunUntil([&] { return player->IsPlaying("Stroke"); }, 1));
    // The stroke has begun but the glow is still dark: it belongs to the blow, which comes after
    // more than 0.22 of the clip.
    EXPECT_FALSE(glow->IsActive());
    EXPECT_TRUE(RunUntil([&] { return glow->IsActive(); }, 5));
    EXPECT_GT(player->State("Stroke")->NormalizedTime(), 0.22f);
    // The sparks are looked for among the scene's root nodes, so they must not be children of the
    // hammer. The suffix is the one an instantiated template gets.
    const auto isSpark = [](Ref<Node> node) { return node->Name() == "ForgeSparks(Clone)"; };
    RunFrames(2);
    EXPECT_EQ(std::ranges::count_if(engine::Scenes::Roots(), isSpark), 1);
    // Waiting for the stroke to end shows that the blow threw its sparks once, not again in each
    // frame after the moment had passed.
    RunUntil([&] { return !player->IsPlaying("Stroke"); }, 5);
    EXPECT_EQ(std::ranges::count_if(engine::Scenes::Roots(), isSpark), 1);
}

TEST_F(SceneryClipsTest, APileDriverThudsInItsFallsOnlyWhileTheMusicIsOn) {
    ASSERT_TRUE(MusicManager::instance);
    MusicManager::instance->TurnOn();
    const Ref<Node> driver = Spawn(R"(<Node extends="Scenery/Foundry/PileDriver"/>)");
    driver->SetPosition(HeroPosition() + Vec3{8, 0, 30});
    const auto thud = driver->Get<engine::SoundSource>();
    const auto sound = driver->Get<AduioWithAnimation>();
    EXPECT_TRUE(RunUntil([&] { return thud->IsPlaying(); }, 10));

    MusicManager::instance->TurnOff();
    // Switching the node off and on enables its components anew, which makes the sound component
    // look at the music setting again and disable itself.
    driver->SetActive(false);
    driver->SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(sound->IsEnabled());
    MusicManager::instance->TurnOn();
}

TEST_F(SceneryClipsTest, TheHerosBlowShowsItsParticleOnHisModelForTwoSecondsExceptOnLowQuality) {
    const Ref<Node> model = Hero().playerModelCtrl->node;
    const Ref<PlayerAnimationEventReceiver> receiver = model->GetInChildren<PlayerAnimationEventReceiver>();
    ASSERT_TRUE(receiver);
    const auto blows = [&] { return model->FindChild("Blow(Clone)") != nullptr; };
    // The flag is static, so it is put back right after the call: the second call must see normal
    // quality, and so must later tests.
    QualityManager::isLow = true;
    receiver->CreateBeatParticle();
    QualityManager::isLow = false;
    EXPECT_FALSE(blows()) << "low quality spares the particle";
    receiver->CreateBeatParticle();
    EXPECT_TRUE(blows());
    // A little more than the particle's two seconds, to leave room for the frame in which it goes.
    RunSeconds(2.2f);
    EXPECT_FALSE(blows());
}

class AnimatedPartsTest : public engine::SceneTest {};

TEST_F(AnimatedPartsTest, AParticlePulseSwellsFromItsFirstSizesEachTimeAndThenSwitchesOff) {
    const Ref<Node> pulse = Spawn(R"(<Node name="Pulse"><ParticleScaleAni parTrans="." startSize="1" endSize="3" duration="1"/>
        <Node name="Fx"><ParticleEmitter startSize="2"/></Node></Node>)");
    const auto emitter = pulse->FindChild("Fx")->Get<engine::ParticleEmitter>();
    // The second pass shows that the swelling starts from the emitter's first size of 2 and not
    // from what the last pulse left.
    for (int enabling = 0; enabling < 2; ++enabling) {
        SCOPED_TRACE(enabling);
        pulse->SetActive(true);
        // The scale goes from 1 to 3 in one second and back in the next. At 0.5 seconds it is 2,
        // which gives a size of 2 * 2 = 4; at 1 second it is 3 and the size 6; at 1.5 seconds the
        // size is 4 again. By 2.1 seconds the pulse has switched its node off.
        for (const float size : {4.0f, 6.0f, 4.0f}) {
            RunSeconds(0.5f);
            EXPECT_NEAR(emitter->startSize, size, 0.15f);
        }
        EXPECT_TRUE(pulse->IsActive());
        RunSeconds(0.6f);
        EXPECT_FALSE(pulse->IsActive());
    }
}

TEST_F(AnimatedPartsTest, OnlyADirectChildNamedAsTheCloakIsDropped) {
    const Ref<Node> model = Spawn(R"(<Node name="Model"><PlayerAnimationEventReceiver/>
        <Node name="pifeng"/><Node name="Chest"><Node name="pifeng"/></Node></Node>)");
    // Calling twice checks that a repeated call neither fails nor goes on to take the cloak below
    // Chest.
    for (int call = 0; call < 2; ++call) model->Get<PlayerAnimationEventReceiver>()->HideCloak();
    RunFrames(1);
    EXPECT_FALSE(model->FindChild("pifeng"));
    EXPECT_TRUE(model->FindChild("Chest/pifeng"));
}

TEST_F(AnimatedPartsTest, TheLeftHandIsPulledHalfWayToItsTargetUntilTheHoldIsClosed) {
    const Ref<Node> figure = Spawn(R"(<Node><Animator/><PlayerIKController/></Node>)");
    const auto animator = figure->Get<engine::Animator>();
    const auto ik = figure->Get<PlayerIKController>();
    const Quat turn = Quat::Euler(0, 90, 0);
    ik->SetIKState({1, 2, 3}, turn);
    // No frames run here, so the message that asks for an IK pass is sent by hand; the controller
    // writes to the animator only when it arrives.
    figure->Send(engine::Animator::kIkPassMessage);
    EXPECT_TRUE(Near(animator->leftHand.position, {1, 2, 3}));
    EXPECT_LT(Angle(animator->leftHand.rotation, turn), 0.01f);
    EXPECT_EQ(animator->leftHand.positionWeight, 0.5f);
    EXPECT_EQ(animator->leftHand.rotationWeight, 0.5f);
    // Closing takes effect in the next pass, which sets both weights to zero and so leaves the
    // hand to the clip.
    ik->CloseIK();
    figure->Send(engine::Animator::kIkPassMessage);
    EXPECT_EQ(animator->leftHand.positionWeight, 0);
    EXPECT_EQ(animator->leftHand.rotationWeight, 0);
}

}  // namespace
}  // namespace lumenar
