#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/run/flow/Master.h"
#include "game/run/npc/HelpNPCController.h"
#include "support/RunTest.h"

namespace lumenar {
namespace {

class Companions : public RunTest {
protected:
    static Ref<HostageControl> PlaceHostage(Vec3 position) {
        const Ref<Node> figure =
            Spawn(R"(<Node layer="Monster"><SphereCollider/><HostageControl health="25" hpBar="Bar"/>
            <Node name="Bar"/></Node>)");
        figure->SetPosition(position);
        return figure->Get<HostageControl>();
    }
};

TEST_F(Companions, AnAllyWalksUpStrikesHoldsInAPauseAndLeavesOnTime) {
    for (const char* path : {"Players/KorubaNpc_1", "Mechs/MechNpc_1"}) {
        StartRoad("1_1", 1);
        const Ref<HostageControl> dummy = PlaceHostage(HeroPosition() + Vec3(0, 0, 40));
        dummy->health = 1000;
        const auto ally =
            Instantiate(Templates::Require(path), HeroPosition() + Vec3(0, 0, 25), Quat())->Get<HelpNPCController>();
        ally->lifeTime = 6;
        ally->StartAutoAttack(0);
        ASSERT_TRUE(RunUntil([&] { return dummy->health < 1000; }, 4)) << path;
        EXPECT_EQ(dummy->health, 1000 - ally->damage);

        Master::SetState(GameState::Pause);
        RunSeconds(8);
        EXPECT_EQ(dummy->health, 1000 - ally->damage);
        Master::SetState(GameState::Running);
        EXPECT_TRUE(RunUntil([&] { return !ally; }, 6));
        EXPECT_LT(dummy->health, 1000 - 15);
    }
}

TEST_F(Companions, AnAllyGoesOnlyForAMonsterWellInsideTheSidesAndBelowTheTopOfTheScreen) {
    const struct {
        float x, y;
        bool isChased;
    } places[] = {
        {0.5f, 0.5f, true}, {0.5f, 0.02f, true}, {0.12f, 0.5f, false}, {0.88f, 0.5f, false}, {0.5f, 0.9f, false},
    };
    for (const auto& place : places) {
        StartRoad("1_1", 1);
        const engine::Camera& camera = *engine::Camera::Main();
        const Vec3 at = camera.ViewportToWorld({place.x, place.y, 20});
        PlaceHostage(at);
        const auto ally = Instantiate(Templates::Require("Players/KorubaNpc_1"), at + Vec3(0, 0, -3), Quat())
                              ->Get<HelpNPCController>();
        ally->StartAutoAttack(0);
        ASSERT_TRUE(RunUntil([&] { return ally->stat == MechNpcStats::待机; }, 4));
        EXPECT_EQ(RunUntil([&] { return ally->stat != MechNpcStats::待机; }, 1), place.isChased)
            << place.x << ", " << place.y;
    }
}

TEST_F(Companions, AnAllyBlinksOrCountsDownThroughItsLastSeconds) {
    for (const char* path : {"Mechs/MechNpc_1", "Players/KorubaNpc_1"}) {
        StartRoad("1_1", 1);
        const auto ally =
            Instantiate(Templates::Require(path), HeroPosition() + Vec3(0, 0, 25), Quat())->Get<HelpNPCController>();
        ally->lifeTime = 8;
        ally->StartAutoAttack(0);
        const auto renders = ally->renders;
        const auto isShown = [&] {
            return std::ranges::all_of(renders, [](const auto& renderer) { return !renderer || renderer->IsEnabled(); });
        };
        const bool isCountdown = ally->disabletype == DISABLETYPE::倒计时;
        RunSeconds(2.5f);
        EXPECT_TRUE(isShown()) << path;
        if (ally->leftTimeAnim) {
            EXPECT_FALSE(ally->leftTimeAnim->node->IsActive()) << path;
        }
        RunSeconds(0.7f);
        if (isCountdown) {
            ASSERT_TRUE(ally->leftTimeAnim) << path;
            EXPECT_TRUE(ally->leftTimeAnim->node->IsActive() && ally->leftTimeAnim->IsPlaying()) << path;
            EXPECT_FALSE(RunUntil([&] { return !isShown(); }, 3)) << path;
        } else {
            EXPECT_TRUE(RunUntil([&] { return !isShown(); }, 3)) << path;
            EXPECT_TRUE(RunUntil([&] { return isShown(); }, 0.5f)) << path;
        }
    }
}

TEST_F(Companions, AHostagesDeathLosesTheRunAndARevivalHealsHim) {
    StartRoad("1_1");
    const Ref<HostageControl> hostage = PlaceHostage({50, 0, 0});
    hostage->OnHurt(20);
    RunSeconds(2);
    EXPECT_NEAR(hostage->hpBar->LocalScale().x, 0.2f, 0.01f);
    hostage->OnHurt(20);
    EXPECT_EQ(Master::GameState(), GameState::Die);
    GameEventDispatcher::dispatcherEvent(CharacterResurrectionEvent());
    EXPECT_EQ(hostage->health, 25);
}

TEST_F(Companions, TheTestToolsRunBesideTheGameAndTheirKeyEndsIt) {
    StartRoad("1_1");
    Spawn("<Node><GameTest/><Test/><Test1/><DebugLog/><UIScrollViewTest/><ShipMotor/><Testing/></Node>");
    engine::Input::Push(engine::InputEvent::KeyDown(engine::Key::B));
    RunSeconds(1.2f);
    EXPECT_EQ(Master::GameState(), GameState::LevelComplete);
    RunSeconds(2);
    EXPECT_EQ(Master::GameState(), GameState::Pause);
}

}  // namespace
}  // namespace lumenar
