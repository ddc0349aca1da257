/*
 * Fights the boss, his stones and crosses, the runner and the tap targets in simulated runs.
 * StartFight builds a small road, waits until the boss is in 移动 and puts off his own attacks, so
 * Attack decides what he does and when. An attack leads back to 移动 when it ends or is broken off,
 * and the tests wait for that state. Hearts, game mode and clock scales are global, so damage is
 * measured as a difference, and tests that leave a run midway check that the next one moves at
 * full pace.
 */
#include "core/blackboard/DynamicData.h"
#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemID.h"
#include "engine/animation/Animator.h"
#include "engine/clocks/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/bosses/drask/BossDrask002Ctrl.h"
#include "game/bosses/drask/BossDraskCGCtrl.h"
#include "game/bosses/drask/BossDraskCtrl.h"
#include "game/bosses/drask/BossDraskStoneCtrl.h"
#include "game/bosses/taphit/TapAttack.h"
#include "game/hero/control/Healthy.h"
#include "game/hero/control/PlayerControl.h"
#include "game/run/flow/Master.h"
#include "game/run/goals/LevelModelManager.h"
#include "support/RunTest.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {
namespace {

using Stone = BossDraskStoneCtrl;

class DraskTest : public RunTest {
public:
    /// Returns when the chase has begun. He attacks only when he is told to.
    void StartFight() {
        StartSequence(R"(<Node><MapRandom><mapContentArrList><theme SceneID="3"><mapContents>
            <piece mapID="53" decorationID="1" speed="30"/><piece mapID="54" decorationID="1" speed="18"/>
            </mapContents></theme></mapContentArrList></MapRandom></Node>)",
                      15);
        // The condition also fills boss: it looks him up at each poll and reads his state only
        // once he is found.
        ASSERT_TRUE(
            RunUntil([this] { return (boss = FindInScene<BossDraskCtrl>()) && boss->stats == DraskStats::移动; }));
        // Long enough that his own timer does not start an attack within a test.
        boss->attackPrepareTime = 1000;
    }
    void Attack(int id) {
        // All three health bands get the same attack, so his health cannot pick another.
        // StartAttackPrepare then begins it without the wait.
        boss->AttackConfigs.assign(3, std::to_string(id));
        boss->StartAttackPrepare();
    }
    bool Reaches(DraskStats stats) {
        // This returns at once if he is already in that state. Waiting for 移动 therefore tells the
        // end of an attack only after the attack has taken him out of it.
        return RunUntil([&] { return boss->stats == stats; }, 12);
    }
    static int Hearts() { return Healthy::instance->HealthyValue(); }
    template <class T>
    static bool Appear(std::size_t count) {
        // The count must match exactly at some poll. Objects that come one by one are caught on
        // the way up, but a jump past the number is missed.
        return RunUntil([count] { return FindAllInScene<T>().size() == count; }, 8);
    }
    template <class T>
    static void ShootAll() {
        // The targets are listed before the first shot, so whatever appears in answer to the shots
        // is not hit.
        for (const Ref<T>& target : FindAllInScene<T>()) {
            for (int shot = 0; shot < 2; ++shot) target->node->SendUp("OnBulletHurt", 1000.0f);
        }
    }

    Ref<BossDraskCtrl> boss;
};

TEST_F(DraskTest, EachAttackHurtsAHeroWhoDoesNothing) {
    StartFight();
    // Attack 1 comes again after 2, which shows that the slowed strike leaves nothing behind that
    // changes a later attack.
    for (const auto& [attack, damage] : {std::pair{1, 1}, {2, 2}, {1, 1}, {3, 3}}) {
        const int before = Hearts();
        Attack(attack);
        ASSERT_TRUE(Reaches(DraskStats::移动));
        // Stones can still be flying when he is back in 移动, so their damage needs this extra time
        // to arrive.
        RunSeconds(4);
        EXPECT_EQ(before - Hearts(), damage) << attack;
        EXPECT_FALSE(FindInScene<BossDraskCross>());
    }
    // By now he has crossed several joints of the reversed road.
    EXPECT_NEAR(Distance(boss->node->Position(), HeroPosition()), boss->NormalDistance, 1);
}

TEST_F(DraskTest, BrokenCrossesInterruptHim) {
    StartFight();
    const int hearts = Hearts();
    for (const int attack : {1, 2}) {
        const float before = boss->health;
        Attack(attack);
        ASSERT_TRUE(Appear<BossDraskCross>(2));
        // The strike's first set lasts 3.5 s, and slows it by as much.
        EXPECT_FLOAT_EQ(boss->bossModel->Get<engine::Animator>()->speed, attack == 2 ? 1 / 3.5f : 1);
        // Breaking the crosses hurts him at once, with no frame between. He loses a fixed 600
        // however hard the shots were: four shots of 1000 at two crosses still cost him 600.
        ShootAll<BossDraskCross>();
        EXPECT_EQ(boss->stats, DraskStats::受伤);
        EXPECT_EQ(before - boss->health, 600);
        // The slowing belongs to the strike. If it stayed, the animations after the interruption
        // would drag too.
        EXPECT_EQ(boss->bossModel->Get<engine::Animator>()->speed, 1);
        ASSERT_TRUE(Reaches(DraskStats::移动));
    }
    EXPECT_EQ(Hearts(), hearts);
}

TEST_F(DraskTest, TheLessonRepeatsItsAttackAndSetUntilTheCrossesAreBroken) {
    StartFight();
    boss->isShowTutorial = true;
    // This set has three crosses, while attack 2 otherwise opens with two, so the count tells
    // which set was used. Both rounds must show three: a lesson does not move on to the next set.
    boss->tutorialAPCorssID = 2;
    boss->AttackConfigs.assign(3, "2");
    for (int lesson = 0; lesson < 2; ++lesson) {
        boss->StartAttackPrepare();
        EXPECT_EQ(boss->AttackID, boss->tutorialAttackID);
        ASSERT_TRUE(Appear<BossDraskCross>(3)) << lesson;
        ASSERT_TRUE(Reaches(DraskStats::移动));
        EXPECT_TRUE(boss->isShowTutorial);
    }
    boss->StartAttackPrepare();
    ASSERT_TRUE(Appear<BossDraskCross>(3));
    ShootAll<BossDraskCross>();
    EXPECT_FALSE(boss->isShowTutorial);
    // Every band holds 2, so this is the answer whatever health the broken crosses have left him.
    EXPECT_EQ(boss->GetAttackIDByHealthPercent(), 2);
}

TEST_F(DraskTest, StonesSpreadWaitForAPauseAndTheThirdDownEndsTheThrowHoweverLate) {
    StartFight();
    Attack(3);
    ASSERT_TRUE(Appear<Stone>(3));
    // The stones need this time to spread to their places before the gap between them is measured.
    RunSeconds(2);
    const std::vector<Ref<Stone>> stones = FindAllInScene<Stone>();
    EXPECT_GE(Distance(stones[0]->node->Position(), stones[1]->node->Position()), 1.9f);

    const int hearts = Hearts();
    ASSERT_TRUE(NXUIInterface::instance->PauseGame());
    // Longer than the stones would wait in a running game. If their hold ran on during the pause,
    // the hero would have lost hearts by the time it ends.
    RunSeconds(8);
    NXUIInterface::instance->ResumeGame();
    ASSERT_TRUE(RunUntil(Master::IsGameRun));
    EXPECT_EQ(Hearts(), hearts);
    ShootAll<Stone>();
    EXPECT_EQ(boss->stats, DraskStats::移动);

    // The timer has sent them; shot down on their way, they still count, and the third calls off what comes next.
    Attack(3);
    ASSERT_TRUE(Reaches(DraskStats::移动));
    // A second attack is under way while the old stones still fly. The third stone down calls it
    // off, which puts him back in 移动 without waiting for its end.
    Attack(1);
    ASSERT_EQ(FindAllInScene<Stone>().size(), 3u);
    ShootAll<Stone>();
    EXPECT_EQ(boss->stats, DraskStats::移动);
}

TEST_F(DraskTest, AStoneFliesToItsSpotStrikesWhenItsHoldIsOverAndFallsToItsThirdBullet) {
    StartRoad("910_1");
    int downs = 0;
    const auto throwStone = [&](float speed) {
        const Ref<Stone> stone =
            Spawn(
                fmt::format(
                    R"(<Node position="0 0 -20"><BossDraskStoneCtrl speed="{}" offset="0 3 10" stayTime="0.5"/></Node>)",
                    speed))
                ->Get<Stone>();
        // The callback counts the stones shot down. Both stones share the counter, so it must
        // still read 1 after the second has struck.
        stone->Init(Vec3::Zero(), [&] { ++downs; });
        return stone;
    };
    const Ref<Stone> still = throwStone(0);
    RunSeconds(1);
    EXPECT_EQ(still->stats, Stone::StoneStats::移动到屏幕) << "without speed it never leaves";
    // 5 goes to 3, to 1, to -1 with the third bullet. The fourth finds the stone down but not yet
    // removed, which happens with the next frame, and must not call back again.
    for (int shot = 0; shot < 4; ++shot) still->OnBulletHurt(2);
    EXPECT_EQ(downs, 1) << "the third of 2 brings down 5, and nothing after it counts";
    RunFrames();
    EXPECT_FALSE(still);

    // At this speed it reaches its spot, stays there for 0.5 s and then strikes for one heart.
    const Ref<Stone> thrown = throwStone(300);
    ASSERT_TRUE(RunUntil([&] { return thrown->stats == Stone::StoneStats::相对玩家静止; }, 2));
    const int hearts = Hearts();
    ASSERT_TRUE(RunUntil([&] { return !thrown; }, 3));
    EXPECT_EQ(hearts - Hearts(), 1);
    EXPECT_EQ(downs, 1) << "a stone that strikes tells no one";
}

TEST_F(DraskTest, HealthChoosesTheBandAndAttacksWalkTheirSets) {
    StartFight();
    boss->Health = 100;
    boss->HealthPercent = {70, 30, 0};
    boss->AttackConfigs = {"1", "2", "3"};
    // A band begins above its bound: 80 is over 70 and gives 1, while exactly 70 falls to the
    // second band and gives 2. 0.5 is still over 0 and gives 3; at 0 no bound lies below, and the
    // answer is 1.
    for (const auto& [health, attack] : {std::pair{80.0f, 1}, {70.0f, 2}, {0.5f, 3}, {0.0f, 1}}) {
        boss->health = health;
        EXPECT_EQ(boss->GetAttackIDByHealthPercent(), attack) << health;
    }
    const auto table = boss->Get<BossDraskAttackPointCtrl>();
    // Asking moves the walk on, so the order of calls matters. No attack may come before this, or
    // the walk would not start at 3.
    for (const int set : {3, 6, 4, 4}) EXPECT_EQ(table->GetTransIDByAttackID(2), set);
    // An unknown set gives an empty list, not a failure.
    EXPECT_TRUE(table->GetAttackPointTransforms(11).empty());
}

/// A chase that finds the hero standing for a defence sets him running back once; damage stops at nothing, and none
/// reaches him once he has fallen.
TEST_F(DraskTest, ADefenceTurnsIntoTheChaseAndDamageEndsAtHisFall) {
    StartFight();
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    Master::SetGameMode(GameMode::Defense);
    hero->currentSpeed = 0;
    RunFrames();
    EXPECT_EQ(Master::gameMode, GameMode::NormalRun);
    EXPECT_GT(hero->currentSpeed, 0);

    boss->deadHealth = 10;
    // 50 more than he has left: his health stops at 0 and does not become -50. The fall itself is
    // noticed on the next frame, hence RunFrames before his state is read.
    boss->OnHurt(boss->health + 50);
    EXPECT_EQ(boss->health, 0);
    RunFrames();
    ASSERT_EQ(boss->stats, DraskStats::死亡);
    EXPECT_EQ(boss->health, 10) << "his fall lifts him to the health at which he falls";
    boss->OnHurt(5);
    EXPECT_EQ(boss->health, 10);
}

TEST_F(DraskTest, HisFallPlaysTheHerosSceneAndWinsTheLevel) {
    StartFight();
    // Six past the first role is the seventh, and roleID counts from 1, so 7 is expected. The role
    // must be set before the fall, when the scene is chosen.
    GameDataManager::setVal(G_DataType::Role_Id, ItemID::Role1 + 6);
    boss->node->SendUp("OnHurt", 1e5f);
    ASSERT_TRUE(Appear<BossDraskCGCtrl>(1));
    EXPECT_EQ(FindInScene<BossDraskCGCtrl>()->roleID, 7);
    EXPECT_FALSE(NXUIInterface::instance->PauseGame());
    // The level counts as won once the scene has run out and the boss is gone, so that is checked
    // last.
    ASSERT_TRUE(RunUntil([this] { return !boss; }, 8));
    EXPECT_TRUE(LevelModelManager::Instance()->isComplete);
}

TEST_F(DraskTest, EveryFinishingSceneEnds) {
    StartFight();
    std::vector<Ref<Template>> scenes = boss->FinishedCGPrefab;
    // The second boss's scenes are read from his template without spawning him. They play side by
    // side, so seven seconds must be enough for the longest one, not for their sum.
    for (const auto& scene : Templates::Load("Bosses/Drask/ClockKing")->Get<BossDraskCtrl>()->FinishedCGPrefab)
        scenes.push_back(scene);
    int ended = 0;
    for (const auto& scene : scenes) Instantiate(scene)->Get<BossDraskCGCtrl>()->Play([&ended] { ++ended; });
    RunSeconds(7);
    // The number is written out, so a list that loads with too few scenes fails as well.
    EXPECT_EQ(ended, 14);
}

TEST_F(DraskTest, TheFinishingMovesCuesFireInOrderOneAFrame) {
    StartFight();
    const auto scene = Instantiate(boss->FinishedCGPrefab.at(0))->Get<BossDraskCGCtrl>();
    const Ref<Node> holder = Node::Create();
    std::vector<Ref<Template>> sparks;
    for (const char* name : {"First", "Second", "Third"}) {
        sparks.push_back(Templates::Parse(fmt::format(R"(<Node name="{}"/>)", name)));
        // With isFollow the sparks become children of holder, where they can be counted and their
        // order read.
        scene->LMRParticleConfigs.push_back({.effect_p = sparks.back(), .parent_t = holder, .isFollow = true});
    }
    bool ended = false;
    scene->Play([&ended] { ended = true; });
    ASSERT_TRUE(RunUntil([&] { return holder->ChildCount() > 0; }, 8));
    // The frame is advanced at the end of a round, so the rounds see 1, 2 and 3 children. The
    // scene must stay in Move until the third cue is out and be in Hit one frame later.
    for (int fired = 1; fired <= 3; ++fired, RunFrames()) {
        ASSERT_EQ(holder->ChildCount(), fired);
        // Only the beginning is compared, since an instance's name may carry more than its
        // template's.
        EXPECT_TRUE(holder->Children().back()->Name().starts_with(sparks[fired - 1]->Name())) << fired;
        EXPECT_EQ(scene->step, BossDraskCGCtrl::Stage::Move);
    }
    EXPECT_EQ(scene->step, BossDraskCGCtrl::Stage::Hit);
    EXPECT_TRUE(RunUntil([&] { return ended; }, 8));
    EXPECT_FALSE(scene);
}

TEST_F(DraskTest, WithoutASceneHisFallStillEndsTheFight) {
    StartFight();
    boss->FinishedCGPrefab.clear();
    boss->OnHurt(1e5f);
    // With no scene to wait for, he has to be gone within a second and the level still won.
    EXPECT_TRUE(RunUntil([this] { return !boss; }, 1));
    EXPECT_TRUE(LevelModelManager::Instance()->isComplete);
    TakeFaults();
}

TEST_F(DraskTest, ARunLeftInASlowedStrikeLeavesTheNextOneSound) {
    StartFight();
    Attack(2);
    ASSERT_TRUE(Appear<BossDraskCross>(1));
    // The run is left both slowed and paused, so the next one has two things to be free of.
    NXUIInterface::instance->PauseGame();
    StartRoad("1_1");
    const float start = HeroPosition().z;
    RunSeconds(2);
    EXPECT_NEAR(HeroPosition().z - start, 50, 8);
    // The product is compared, so a scale left behind on either clock shows up. Normal running
    // covers about 50 units in the 2 s.
    EXPECT_EQ(engine::Clock::Named("Monster").Scale() * Time::Scale(), 1);
}

TEST_F(DraskTest, ARunLeftInHisFinishingSceneLeavesTheNextOneSound) {
    StartFight();
    boss->node->SendUp("OnHurt", 1e5f);
    ASSERT_TRUE(Appear<BossDraskCGCtrl>(1));
    RunSeconds(0.5f);
    StartRoad("1_1");
    const float start = HeroPosition().z;
    RunSeconds(2);
    EXPECT_NEAR(HeroPosition().z - start, 50, 8);
    EXPECT_EQ(engine::Clock::Named("Monster").Scale() * Time::Scale(), 1);
    EXPECT_TRUE(FindAllInScene<BossDraskCGCtrl>().empty());
    // The new run may have no LevelModelManager yet. If it has one, the abandoned fight must not
    // have won its level.
    EXPECT_FALSE(LevelModelManager::Instance() && LevelModelManager::Instance()->isComplete);
}

TEST_F(DraskTest, TheRunnerHoldsHisLeadAndOutlivesDamage) {
    StartRoad("1_1");
    RunSeconds(1);
    const auto runner =
        Instantiate(Templates::Load("Bosses/Drask/Runner"), HeroPosition() + Vec3{0, 0.1f, 60}, Quat::Identity())
            ->Get<BossDrask002Ctrl>();
    RunSeconds(6);
    EXPECT_NEAR(BossDrask002Ctrl::AxesDistance(Hero().node, runner->node), runner->NormalDistance, 1);
    // No attack has been started here, so the runner keeps going in 移动 even at 0 health. In the
    // next test the same blow ends him.
    runner->OnHurt(1e5f);
    RunSeconds(5);
    EXPECT_EQ(runner->health, 0);
    EXPECT_EQ(runner->stats, DraskStats::移动);
}

TEST_F(DraskTest, TheRunnerStrikesOnceHeHasClosedInAndFallsOnlyInAFight) {
    StartRoad("1_1");
    RunSeconds(1);
    const auto runner =
        Instantiate(Templates::Load("Bosses/Drask/Runner"), HeroPosition() + Vec3{0, 0.1f, 60}, Quat::Identity())
            ->Get<BossDrask002Ctrl>();
    ASSERT_TRUE(RunUntil([&] { return runner->stats == DraskStats::移动; }, 8));
    runner->AttackConfigs.assign(1, std::to_string(BossDraskBase::kMelee));
    runner->StartAttackPrepare();
    // Preparing the melee shortens the lead he aims for. He strikes only after closing in, so the
    // distance is set at once and the state follows later.
    EXPECT_EQ(runner->MoveDistance, runner->AttackDistance);
    ASSERT_TRUE(RunUntil([&] { return runner->stats == DraskStats::近身攻击; }, 8));
    EXPECT_NEAR(BossDrask002Ctrl::AxesDistance(Hero().node, runner->node), runner->AttackDistance, 1.5f);
    EXPECT_TRUE(Logged("OnAttackAnimStart:2")) << "the melee begins its crosses at once";

    runner->OnHurt(1e5f);
    EXPECT_TRUE(RunUntil([&] { return !runner; }, 2)) << "a fight's death test ends him, and his end resumes the run";
    EXPECT_TRUE(Master::IsGameRun());
}

TEST_F(DraskTest, ASnapperIsBeatenOnceAndOnlyAfterItsLeap) {
    StartRoad("1_1");
    // The run is held so that the hero and the camera stay put while the enemies are tapped.
    Master::SetState(GameState::Pause);
    const auto place = [](const char* name, float side) {
        return Instantiate(Templates::Load(name), HeroPosition() + Vec3{side, 0, 20}, Quat::Identity())
            ->Get<TapTarget>();
    };
    const auto scoreOfTap = [](Ref<TapTarget> enemy) {
        RunSeconds(1);
        const float before = DynamicData::RunScore();
        // The point is worked out after the first second, when the enemy has moved into place, and
        // lies 3 units above its base so that the tap meets its body. Press and release go in
        // together as one short tap.
        const Vec2 point = engine::Camera::Main()->WorldToScreen(enemy->node->Position() + Vec3::Up() * 3).XY();
        engine::Input::Push(engine::InputEvent::TouchDown(point));
        engine::Input::Push(engine::InputEvent::TouchUp(point));
        RunSeconds(3);
        return DynamicData::RunScore() - before;
    };
    const Ref<TapTarget> snapper = place("Bosses/TapHit/Snapper", 3);
    // The same snapper is tapped three times: with a gap of 5 it scores nothing, with 70 it scores
    // 50, and once beaten it scores nothing more.
    snapper->Get<TapAttack>()->gap = 5;
    EXPECT_EQ(scoreOfTap(snapper), 0);
    snapper->Get<TapAttack>()->gap = 70;
    EXPECT_NEAR(scoreOfTap(snapper), 50, 0.01);
    EXPECT_EQ(scoreOfTap(snapper), 0);

    // It stands on the other side, away from the beaten snapper. A lesson is beaten by the tap but
    // pays no score, so the score alone would not show that the tap had landed.
    const Ref<TapTarget> lesson = place("Bosses/TapHit/SnapperLesson", -3);
    EXPECT_EQ(scoreOfTap(lesson), 0);
    EXPECT_TRUE(lesson->IsBeaten());
}

}  // namespace
}  // namespace lumenar
