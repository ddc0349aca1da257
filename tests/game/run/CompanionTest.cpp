/*
 * Plays short stretches of a real run to check the allies that fight beside the hero, a hostage
 * whose death loses the run, and the on-screen test tools. Each test starts a road, places its
 * figures relative to the hero or the camera, lets game time pass with RunSeconds, RunFrames or
 * RunUntil, and then reads the outcome. The hostage doubles as the allies' target, because he
 * stands on the Monster layer and his health shows what a strike took. Game state and event
 * listeners are shared by the whole program, so a test that adds a listener removes it again.
 */
#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Immediate.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/AnimatorEvent.h"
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
        // Far more than the 25 he is made with, so the first strike cannot kill him and the health
        // he loses can be read as damage.
        dummy->health = 1000;
        const auto ally =
            Instantiate(Templates::Require(path), HeroPosition() + Vec3(0, 0, 25), Quat())->Get<HelpNPCController>();
        ally->lifeTime = 6;
        ally->StartAutoAttack(0);
        // RunUntil stops as soon as the health drops, so a single strike has landed when the next
        // line compares it with the ally's damage.
        ASSERT_TRUE(RunUntil([&] { return dummy->health < 1000; }, 4)) << path;
        EXPECT_EQ(dummy->health, 1000 - ally->damage);

        Master::SetState(GameState::Pause);
        // The pause outlasts the ally's whole life of 6 seconds, so a lifetime that ran on through
        // it would be used up by its end.
        RunSeconds(8);
        EXPECT_EQ(dummy->health, 1000 - ally->damage);
        Master::SetState(GameState::Running);
        // The reference turns false when the ally is destroyed, which makes this a wait for its
        // departure.
        EXPECT_TRUE(RunUntil([&] { return !ally; }, 6));
        EXPECT_LT(dummy->health, 1000 - 15);
    }
}

TEST_F(Companions, AnAllyGoesOnlyForAMonsterWellInsideTheSidesAndBelowTheTopOfTheScreen) {
    // Viewport positions run from 0 to 1 with y growing upwards: 0.12 and 0.88 are too near the
    // sides and 0.9 too near the top, while 0.02, almost at the bottom, still counts.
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
        // The ally stands 3 units from its target in every case, so distance cannot decide the
        // result, only the target's place on the screen.
        const auto ally = Instantiate(Templates::Require("Players/KorubaNpc_1"), at + Vec3(0, 0, -3), Quat())
                              ->Get<HelpNPCController>();
        ally->StartAutoAttack(0);
        // The ally has to reach 待机 first; otherwise a state that it passes through on arrival
        // would be taken for a chase.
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
        // The list is copied before the checks, and a renderer that no longer exists counts as
        // shown, so only a disabled one makes isShown false.
        const auto renders = ally->renders;
        const auto isShown = [&] {
            return std::ranges::all_of(renders, [](const auto& renderer) { return !renderer || renderer->IsEnabled(); });
        };
        const bool isCountdown = ally->disabletype == DISABLETYPE::倒计时;
        // Of the 8 seconds, 5.5 are left here and 4.8 after the next wait, so the warning has to
        // begin between those two marks.
        RunSeconds(2.5f);
        EXPECT_TRUE(isShown()) << path;
        if (ally->leftTimeAnim) {
            EXPECT_FALSE(ally->leftTimeAnim->node->IsActive()) << path;
        }
        RunSeconds(0.7f);
        if (isCountdown) {
            ASSERT_TRUE(ally->leftTimeAnim) << path;
            EXPECT_TRUE(ally->leftTimeAnim->node->IsActive() && ally->leftTimeAnim->IsPlaying()) << path;
            // Watches from 3.2 to at most 6.2 seconds, still within the ally's life, so its
            // departure cannot pass for a blink.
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
    // One hit leaves 25 - 20 = 5 health, and 5 / 25 is the 0.2 to which the bar has shrunk.
    EXPECT_NEAR(hostage->hpBar->LocalScale().x, 0.2f, 0.01f);
    hostage->OnHurt(20);
    EXPECT_EQ(Master::GameState(), GameState::Die);
    GameEventDispatcher::dispatcherEvent(CharacterResurrectionEvent());
    EXPECT_EQ(hostage->health, 25);
}

TEST_F(Companions, TheTestToolsRunBesideTheGameAndTheirKeyEndsIt) {
    StartRoad("1_1");
    Spawn("<Node><GameTest/><Test/><Test1/><DebugLog/><UIScrollViewTest/><ShipMotor/><Testing/></Node>");
    // The listener is a plain function pointer, so its lambda cannot capture anything and the list
    // has to be static; it is cleared because a static outlives the test.
    static std::vector<AnimatorEvent> poses;
    poses.clear();
    void (*hear)(const AnimatorEvent&) = [](const AnimatorEvent& event) { poses.push_back(event); };
    GameEventDispatcher::addListener(AnimatorEvent::Name, hear);
    engine::Input::Push(engine::InputEvent::KeyDown(engine::Key::B));
    RunSeconds(0.9f);
    EXPECT_TRUE(Hero().character->isInvicinble);
    EXPECT_EQ(Master::GameState(), GameState::LevelComplete);
    float slowest = 1;  // the least share of the speed before it that a frame leaves
    // Sampling starts 0.9 seconds after the key, just ahead of the slowdown. A halving within one
    // frame gives a ratio near 0.5, whereas a gradual loss of speed would keep each ratio close to
    // 1.
    for (int frame = 0; frame < 12; ++frame) {
        const float before = Hero().characterState->speed;
        RunFrames(1);
        slowest = std::min(slowest, Hero().characterState->speed / before);
    }
    EXPECT_LT(slowest, 0.6f) << "the hero slows to half speed after a second";
    RunSeconds(2);
    EXPECT_EQ(Master::GameState(), GameState::Pause);
    // Comes before the assertion below, which leaves the test at once when it fails and would skip
    // the removal.
    GameEventDispatcher::removeListener(AnimatorEvent::Name, hear);
    ASSERT_FALSE(poses.empty());
    EXPECT_EQ(poses.back().eventType, AnimatorEventType::Mission_Failed);
    EXPECT_TRUE(poses.back().param == 1 || poses.back().param == 2);
}

TEST_F(Companions, TheLevelButtonsKeepTheHeroFromOneToTenAndTheReviveButtonWaitsForAPause) {
    StartRoad("1_1");
    Spawn("<Node><Test1/></Node>");
    // The first frame lets the buttons be drawn so that they can be found by caption, and the last
    // two let the touch take effect. A failed assertion leaves only this lambda, not the test.
    const auto press = [this](std::string_view caption) {
        RunFrames(1);
        const auto buttons = engine::Immediate::ShownButtons();
        const auto button = std::ranges::find(buttons, caption, &engine::Immediate::ShownButton::caption);
        ASSERT_NE(button, buttons.end()) << caption;
        engine::Input::Push(engine::InputEvent::TouchDown(button->center));
        engine::Input::Push(engine::InputEvent::TouchUp(button->center));
        RunFrames(2);
    };
    static int updates = 0;
    updates = 0;
    void (*count)() = [] { ++updates; };
    GameEventDispatcher::addListener(FirePointUpdateEvent::Name, count);
    const int item = 100 + GameDataManager::getCurrentRoleIndex();
    const struct {
        int level;
        const char* button;
        int after;
    } cases[] = {{9, "+", 10}, {10, "+", 10}, {2, "-", 1}, {1, "-", 1}};
    for (const auto& each : cases) {
        ItemManager::instance->UpgradeItemTo(item, each.level);
        // Read after the level is set, so that an event raised by the setup is not counted as the
        // button's.
        const int before = updates;
        press(each.button);
        EXPECT_EQ(ItemManager::instance->GetItem(item).Level(), each.after) << each.level << each.button;
        EXPECT_EQ(updates - before, each.after != each.level ? 1 : 0) << each.level << each.button;
    }
    GameEventDispatcher::removeListener(FirePointUpdateEvent::Name, count);

    Hero().character->isDead = true;
    press("复活");
    EXPECT_TRUE(Hero().character->isDead) << "not while the run goes on";
    Master::SetState(GameState::Pause);
    press("复活");
    EXPECT_FALSE(Hero().character->isDead);
    EXPECT_EQ(Master::GameState(), GameState::Running);
}

}  // namespace
}  // namespace lumenar
