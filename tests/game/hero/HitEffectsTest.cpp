/*
 * Drives the claw mark and the ray gun through spawned templates and simulated time, then reads
 * the result off the node tree. The claw is shown by a direct call to Init, while the gun reacts
 * to touch input pushed frame by frame. Both tests lean on the road started by the fixture, which
 * supplies the camera, the hero's position and the interface.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Screen.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/skills/HitEffects.h"
#include "support/RunTest.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {
namespace {

using engine::Input, engine::InputEvent;

class HitEffectsTest : public RunTest {
public:
    HitEffectsTest() { StartRoad("910_1"); }

    // Push once before each frame: the first call presses, and later calls only move to the same
    // point, so the hold stays a single press.
    static void HoldFinger() {
        const Vec2 middle{engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f};
        Input::Push(Input::IsPointerHeld() ? InputEvent::TouchMove(middle) : InputEvent::TouchDown(middle));
    }
    /// The bullets in flight, which hang below the muzzle until they arrive.
    static int InFlight(const Node& gun) {
        int count = 0;
        for (const Ref<Node>& child : gun.Children()) count += child->IsActiveSelf() ? 1 : 0;
        return count;
    }
};

TEST_F(HitEffectsTest, AClawMarkIsSizedWhenShownTurnedByItsBlowAndGoesBack) {
    const Ref<Node> claw = Spawn(R"(<Node><ClawEffect child="Turn" oriScaleValue="2" FollowScale="Size" hideTime="2"/>
        <Node name="Turn"><ParticleEmitter startSize="1"/></Node><Node name="Size" scale="4"/></Node>)");
    const Ref<engine::ParticleEmitter> particles = claw->GetInChildren<engine::ParticleEmitter>();
    const Ref<Node> turn = claw->FindChild("Turn");
    claw->SetActive(false);

    // The third component is the depth before the camera, and the check through WorldToScreen
    // compares it too.
    const Vec3 screen{engine::Screen::Width() * 0.3f, engine::Screen::Height() * 0.6f, 3};
    claw->Get<ClawEffect>()->Init(screen, 40);
    EXPECT_TRUE(claw->IsActiveSelf());
    // Size scale 4 over oriScaleValue 2 doubles the template's startSize of 1.
    EXPECT_FLOAT_EQ(particles->startSize, 2) << "the follow scale against the template's";
    EXPECT_LT(engine::Angle(turn->LocalRotation(), Quat::Euler(0, 0, -40)), 0.1f);
    const engine::Camera& camera = *CameraFollow::Instance->cam;
    EXPECT_TRUE(engine::Near(camera.WorldToScreen(claw->Position()), screen, 0.5f));

    // Sizing again from 8 would give 4, so a steady 2 shows that the scale is read once.
    claw->FindChild("Size")->SetLocalScale(Vec3::One() * 8);
    RunSeconds(1.9f);
    EXPECT_TRUE(claw->IsActiveSelf());
    EXPECT_FLOAT_EQ(particles->startSize, 2) << "sized once, at its showing";
    // The total is now 2.1 s, just past the hideTime of 2.
    RunSeconds(0.2f);
    EXPECT_FALSE(claw->IsActiveSelf());
    EXPECT_LT(engine::Angle(turn->LocalRotation(), Quat::Identity()), 0.1f);
}

TEST_F(HitEffectsTest, ARayGunFiresAtItsRateWhileTheFingerIsHeldOffTheInterface) {
    const Ref<Node> gun = Spawn(R"(<Node><FireRayLine BulletObj="@Bullets/Tracers/CoaxRound" FireRate="0.2"
        bulletSpeed="20" MaxDistance="30"/></Node>)");
    gun->SetPosition(HeroPosition() + Vec3{0, 2, 0});

    NXUIInterface::instance->isUseMissile = true;
    for (int frame = 0; frame < 30; ++frame) HoldFinger(), RunFrames();
    EXPECT_EQ(InFlight(*gun), 0) << "the finger is on the interface";

    NXUIInterface::instance->isUseMissile = false;
    // The finger is still down from the first loop, so firing starts without a new press.
    for (int frame = 0; frame < 57; ++frame) HoldFinger(), RunFrames();
    EXPECT_EQ(InFlight(*gun), 5) << "one shot each 0.2 s, none of them there yet";

    Input::Push(InputEvent::TouchUp({}));
    // At speed 20 the full distance of 30 takes 1.5 s, well inside the 3 s limit.
    EXPECT_TRUE(RunUntil([&] { return InFlight(*gun) == 0; }, 3)) << "each goes back to the pool on arrival";
}

}  // namespace
}  // namespace lumenar
