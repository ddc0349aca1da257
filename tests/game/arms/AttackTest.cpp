/*
 * Checks the hero's attacks and shield on a running road. Each test triggers an attack through
 * Attack(), runs frames or seconds, and reads the harm that Dummy targets have gathered in
 * bulletHurt or areaHurt. Targets, missiles and obstacles are made children of the hero, so their
 * distance to him stays fixed while he runs. Several attacks spread their strikes over frames, so
 * the tests must let time pass before they count.
 */
#include "Dummy.h"
#include "engine/app/Platform.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/bosses/defense/DefenseMissile.h"
#include "game/hero/control/Character.h"
#include "game/hero/control/Healthy.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/run/flow/Master.h"
#include "support/RunTest.h"

namespace lumenar {
namespace {

// Starts a road before each test, so that Hero() and his attack control exist when the body runs.
// Struck counts the targets with any bulletHurt; areaHurt, which the missile deals, is counted
// apart.
class AttackTest : public RunTest {
public:
    AttackTest() { StartRoad("910_1"); }

    static PlayerAttackCtrl& Attack() { return *Hero().attackCtrl; }

    /// Targets that ride along with the hero, so that every sphere around him holds them.
    static std::vector<Ref<Dummy>> Targets(int count) {
        std::vector<Ref<Dummy>> targets;
        for (int i = 0; i < count; ++i) targets.push_back(Dummy::At({3.0f * i - 3, 1, 8}, Hero().node));
        return targets;
    }
    static int Struck(const std::vector<Ref<Dummy>>& targets) {
        return static_cast<int>(std::ranges::count_if(targets, [](Ref<Dummy> each) { return each->bulletHurt > 0; }));
    }
};

TEST_F(AttackTest, TheShieldCountsDownOnlyWhileTheRunGoesOnAndHeIsNotRolling) {
    Attack().UseSuperShield();
    Master::SetState(GameState::Pause);
    // Longer than the whole shield, so a countdown that ran on during the pause would have ended
    // it.
    RunSeconds(Attack().shieldDuration + 2);
    EXPECT_TRUE(Attack().isShield);
    Master::SetState(GameState::Running);
    Character& flags = *Hero().character;
    flags.isRoll = true;
    // Long enough that the roll does not end by itself while the time passes.
    flags.rollTime = 1000;
    RunSeconds(Attack().shieldDuration + 2);
    EXPECT_TRUE(Attack().isShield) << "a roll holds the countdown";
    flags.isRoll = false;
    // Half a second short of the full duration: the shield still stands only if neither the pause
    // nor the roll used up any of it. The next second then takes it half a second past its end.
    RunSeconds(Attack().shieldDuration - 0.5f);
    EXPECT_TRUE(Attack().isShield);
    EXPECT_TRUE(Attack().shieldObject->IsActive());
    RunSeconds(1);
    EXPECT_FALSE(Attack().isShield);
    EXPECT_FALSE(Attack().shieldObject->IsActive());
}

TEST_F(AttackTest, TheSuperBombStrikesHalfASecondLaterAndOneTargetAFrame) {
    const auto targets = Targets(3);
    Attack().UseSuperBomb();
    RunSeconds(0.45f);
    EXPECT_EQ(Struck(targets), 0);
    int struck = 0;
    // The cap of 600 frames ends the loop if a target is never struck; the count after it then
    // fails.
    for (int frame = 0; frame < 600 && struck < 3; ++frame) {
        RunFrames(1);
        const int now = Struck(targets);
        EXPECT_LE(now - struck, 1) << "frame " << frame;
        struck = now;
    }
    EXPECT_EQ(struck, 3);
    // Harm adds up, so exactly 100000 means that no target was struck twice by then.
    for (const auto& target : targets) EXPECT_EQ(target->bulletHurt, 100000);
}

TEST_F(AttackTest, AMissileFallsItsHeightThenStrikesOneTargetAFrameAndGoes) {
    const auto targets = Targets(3);
    const auto drop = [](float speed, Vec3 ground) {
        const Ref<Node> missile = Spawn(R"(<Node><DefenseMissile range="4"/></Node>)");
        missile->Get<DefenseMissile>()->speed = speed;
        // The parent comes first, so that the position set next counts from the hero.
        missile->SetParent(Hero().node);
        missile->SetLocalPosition(ground + Vec3::Up() * 10);
        return missile;
    };
    const auto hurt = [&] {
        return static_cast<int>(std::ranges::count_if(targets, [](Ref<Dummy> each) { return each->areaHurt > 0; }));
    };
    Ref<Node> missile = drop(10, {0, 1, 8});
    RunSeconds(0.9f);
    EXPECT_EQ(hurt(), 0);
    // It starts at 1 + 10 = 11 and falls 10 a second, so 0.9 s leave it at 2, a tenth of a second
    // before the burst. The outer targets lie 3 from its landing point, inside the range of 4.
    EXPECT_NEAR(missile->LocalPosition().y, 2, 0.1f);
    int frames = 0;
    for (int struck = 0; struck < 3 && frames < 60; ++frames) {
        RunFrames(1);
        EXPECT_LE(hurt() - struck, 1) << "frame " << frames;
        struck = hurt();
    }
    EXPECT_LT(frames, 12) << "it bursts once it has fallen 10";
    EXPECT_TRUE(missile) << "the last target is struck while it still stands";
    RunFrames(1);
    // The reference turns false once its node is destroyed, one frame after the last strike.
    EXPECT_FALSE(missile);
    for (const auto& target : targets) EXPECT_EQ(target->areaHurt, 100000);

    // A step that overshoots bursts at once; with nothing around, it goes in that frame.
    missile = drop(1000, {0, 1, -40});
    RunFrames(1);
    EXPECT_FALSE(missile);
}

TEST_F(AttackTest, AClearingReachesOnlyItsRadius) {
    const Ref<Dummy> near = Dummy::At({0, 1, 4}, Hero().node);
    const Ref<Dummy> far = Dummy::At({0, 1, 30}, Hero().node);
    Attack().ClearAroundMonster(10);
    // Leaves time for strikes that are spread over frames, so that the far target is spared by its
    // distance of 30 and not by an early check.
    RunSeconds(1);
    EXPECT_EQ(near->bulletHurt, 100000);
    EXPECT_EQ(far->bulletHurt, 0);
}

TEST_F(AttackTest, ScreenAttacksMakeTheHeroSafeBeforeAnyHarm) {
    for (const bool isRole : {true, false}) {
        SCOPED_TRACE(isRole);
        RunSeconds(3);
        isRole ? Attack().UseRoleSkill(5) : Attack().UseMechSkill(5);
        // No frame runs between the skill and the blow, so the protection must be in place when
        // the skill's call returns. OnHurt answers false for harm it refuses, and the health must
        // stay as it was.
        const int before = Hero().character->healthy->HealthyValue();
        EXPECT_FALSE(Hero().character->healthy->OnHurt(10, 0, nullptr));
        EXPECT_EQ(Hero().character->healthy->HealthyValue(), before);
    }
}

TEST_F(AttackTest, OnTheTvEditionAHeldArrowClearsAroundTheHeroInEveryFrameUntilItIsReleased) {
    const Ref<Dummy> near = Dummy::At({0, 1, 8}, Hero().node);
    const auto holdArrow = [&near](bool isTv) {
        engine::Platform::SetTv(isTv);
        // Harm adds up over clearings, so each round starts from zero.
        near->bulletHurt = 0;
        engine::Input::Push(engine::InputEvent::KeyDown(engine::Key::Up));
        RunFrames(3);
        engine::Input::Push(engine::InputEvent::KeyUp(engine::Key::Up));
        // Lets strikes still under way land before the harm is read, so that the later check sees
        // only clearings begun after the release.
        RunSeconds(2);
        return near->bulletHurt;
    };
    EXPECT_EQ(holdArrow(false), 0) << "only the TV edition clears by the remote";
    const float cleared = holdArrow(true);
    EXPECT_GE(cleared, 3 * 100000) << "one clearing for each frame the arrow was held";
    RunSeconds(1);
    EXPECT_EQ(near->bulletHurt, cleared) << "none after it is let go";
}

TEST_F(AttackTest, AMissileAimedAtTheSkyPlacesNothing) {
    // One pixel below the top of the screen, where the aim meets no ground; the attack logs this
    // and creates no missile.
    Attack().UseMissile({engine::Screen::Width() / 2.0f, engine::Screen::Height() - 1.0f, 0});
    EXPECT_TRUE(Logged("导弹发射点不在地面范围内！"));
    EXPECT_TRUE(FindAllInScene<DefenseMissile>().empty());
}

TEST_F(AttackTest, TheSummonButtonPausesAndStopsTheHeroUnlessTheGameIsPausedAlready) {
    Master::SetState(GameState::Pause);
    // A speed other than zero shows whether the refused call touched the hero.
    Hero().currentSpeed = 7;
    Attack().ShowSummonButton();
    EXPECT_FALSE(Attack().isShowSummonBtn);
    EXPECT_EQ(Hero().currentSpeed, 7);

    Master::SetState(GameState::Running);
    Attack().ShowSummonButton();
    EXPECT_EQ(Master::gameState, GameState::Pause);
    EXPECT_EQ(Hero().currentSpeed, 0);
    EXPECT_TRUE(Attack().isShowSummonBtn);
}

TEST_F(AttackTest, OnlyAKnockAwayObstacleStartsTheBlowAndOnlyOnce) {
    // Static, because the listener is a plain function pointer and its lambda can capture nothing.
    // A static outlives the test, so it is set to zero again on each run.
    static int blows;
    blows = 0;
    void (*listen)(const CharacterHitEvent&) = [](const CharacterHitEvent&) { ++blows; };
    GameEventDispatcher::addListener(CharacterHitEvent::Name, listen);
    Hero().isShootMode = false;
    for (const auto& [result, expected] : {std::pair(TriggerResult::角色受伤, 0), std::pair(TriggerResult::碰撞击飞, 1)}) {
        SCOPED_TRACE(engine::EnumName(result));
        blows = 0;
        // Cleared so that an animation left from the case before does not pass for a new blow.
        Attack().AttackAnimID = 0;
        const Ref<Node> obstacle = Spawn(R"(<Node layer="Obstacle"><ObstacleComponent/>
            <Node name="Model" layer="Obstacle"><BoxCollider size="1 1 1"/></Node></Node>)");
        obstacle->Get<ObstacleComponent>()->triggerResult = result;
        obstacle->SetParent(Hero().node);
        obstacle->SetLocalPosition({0, 0.5f, 3});
        // The obstacle stays 3 ahead of the hero for all ten frames, so a blow that could start
        // again would be counted more than once.
        RunFrames(10);
        EXPECT_EQ(blows, expected);
        EXPECT_EQ(Attack().AttackAnimID != 0, expected == 1);
        // A blow picks animation 1 or 2; 0 means none.
        EXPECT_LE(Attack().AttackAnimID, 2);
        // Gone before the next case, which would otherwise meet two obstacles.
        obstacle->DestroyNow();
        RunFrames(1);
    }
    // Removal needs the same pointer that was added, which is why the listener is kept in a
    // variable.
    GameEventDispatcher::removeListener(CharacterHitEvent::Name, listen);
}

}  // namespace
}  // namespace lumenar
