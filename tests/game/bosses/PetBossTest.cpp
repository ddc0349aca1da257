/*
 * Fights the pet boss on an empty road and checks its attack order, its protection from repeated
 * hits, its skills and fires, its coins and its death. StartFight brings the boss in without
 * attacks, and a test then hands it a set of its own or places a single skill, ball or fire.
 * Damage arrives through events, collisions or direct calls, and the results are read from the
 * boss, the scene, the game data and the blow counter. The last two tests look at what the fight
 * changes outside the boss, such as time scale and input, which must be back to normal afterwards.
 */
#include "core/blackboard/GameDataManager.h"
#include "game/bosses/petboss/BossCircleSkill.h"
#include "game/bosses/petboss/BossHurtBomb.h"
#include "game/bosses/petboss/PetBossAwardItem.h"
#include "game/bosses/petboss/PetBossCtrl.h"
#include "game/bosses/petboss/PetBossFireCtrl.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/monsters/control/MonsterManager.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/run/flow/Master.h"
#include "game/run/ground/Ground.h"
#include "game/run/streaming/GroundManager.h"
#include "support/RunTest.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {
namespace {

class PetBossTest : public RunTest {
public:
    PetBossTest() { GameEventDispatcher::addListener(CharacterGetHurtEvent::Name, {this, &PetBossTest::CountBlow}); }
    // The dispatcher holds this fixture's address. Without the removal, a blow in a later test
    // would call into a destroyed object.
    ~PetBossTest() override {
        GameEventDispatcher::removeListener(CharacterGetHurtEvent::Name, {this, &PetBossTest::CountBlow});
    }

protected:
    /// On an empty road, past its entrance, and without attacks until it is given some or is hurt.
    void StartFight() {
        StartRoad("1_1");
        RunSeconds(1);
        boss = Place("PetBoss", 30)->Get<PetBossCtrl>();
        // Equal values start the fight at full health, and 200 is also the damage the death tests
        // deal in one charge.
        boss->curHealth = boss->health = 200;
        boss->Init();
        // Has to follow Init, so that a set chosen there is dropped again.
        boss->curArrayConfig.reset();
        RunSeconds(4);
    }

    static Ref<Node> Place(const std::string& name, float ahead) {
        const Ref<Template> kind = Templates::Load("Bosses/PetBoss/" + name);
        return Instantiate(kind, HeroPosition() + Vec3::Forward() * ahead, Quat::Identity());
    }

    // Sends the damage as an event instead of lowering curHealth, so that the boss's own handling
    // of a hit runs.
    void Charge(float damage) {
        GameEventDispatcher::dispatcherEvent(boss, CharacterAccHitEvent(true, &Hero(), 1, damage, 55));
    }

    // These are the things the fight takes over for its duration; each has to be handed back
    // however the fight ends.
    static void ExpectSoundRun() {
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(Hero().EnableInput);
        EXPECT_TRUE(NXUIInterface::instance->skillAvailable);
        EXPECT_FALSE(Road().RoadLoop);
    }

    Ref<PetBossCtrl> boss;
    int blows = 0;

private:
    void CountBlow() { ++blows; }
};

TEST_F(PetBossTest, ABandOwnsItsUpperEndAndRestartsTheAttacks) {
    StartFight();
    // The first band runs from full health down to half and uses set 1, the second from half to
    // zero and uses set 2.
    boss->orderConfig = {{1, 0.5f, 1}, {0.5f, 0, 2}};
    boss->ChangeOrderConfig(1);
    // Moved off 0 by hand so that a restart can be told from no change.
    boss->curAttackIndex = 1;
    boss->ChangeOrderConfig(0.51f);
    EXPECT_EQ(boss->curAttackIndex, 1);
    // Exactly 0.5 lies on the border and belongs to the lower band, whose upper end it is. 0.51
    // was still in the first band and left the index alone.
    boss->ChangeOrderConfig(0.5f);
    EXPECT_EQ(boss->curArrayConfig->arrayConfigId, 2);
    EXPECT_EQ(boss->curAttackIndex, 0);
}

TEST_F(PetBossTest, AMeleeAndAttacksWithoutTemplatesPassToTheNext) {
    StartFight();
    boss->skillAnimTime = 1;
    // With no idle time the attacks follow each other directly. The text "1,x" yields no ids and
    // "0" names no obstacle, so neither makes anything, and the boss still has to move on.
    boss->curArrayConfig = {
        1,
        0,
        0,
        {{1, BossAttackType::近身攻击, ""}, {2, BossAttackType::释放技能, "1,x"}, {3, BossAttackType::制造障碍, "0"}}};
    RunSeconds(0.5f);
    EXPECT_EQ(boss->stats, PetBossStatus::近身攻击);
    RunSeconds(2);
    EXPECT_EQ(boss->stats, PetBossStatus::制造障碍);
    EXPECT_FALSE(FindInScene<PetBossSkillPar>());
    RunSeconds(0.7f);
    // After 3.2 s all three attacks are through and the index has wrapped round to the first.
    EXPECT_EQ(boss->curAttackIndex, 0);
    EXPECT_NEAR(boss->node->Position().z - HeroPosition().z, boss->normalDistance, 2);
}

TEST_F(PetBossTest, ANearSkillTakesItOverTheHerosLaneUntilItsFiresAreOut) {
    StartFight();
    // The boss's skill goes by the hero's lane, so he is put in the right one first.
    Swipe(SwipeDir::Right);
    // Skill 3 has no template here and leaves nothing; a row of 0 makes nothing, and lets the model come back.
    boss->curArrayConfig = {
        1,
        0.5f,
        0,
        {{1, BossAttackType::释放技能, "3"}, {2, BossAttackType::释放技能, "1"}, {3, BossAttackType::制造障碍, "0"}}};
    const auto modelX = [&] { return boss->monsterTrans->LocalPosition().x; };
    RunSeconds(1.8f);
    EXPECT_EQ(boss->petPos, RoadPos::右道);
    // In the boss's own space the right lane lies at minus petPosOffset.
    EXPECT_NEAR(modelX(), -boss->petPosOffset, 0.1f);

    // The fires leave at 3.75 s, and it goes back to the middle only a while after them.
    RunSeconds(2.7f);
    EXPECT_TRUE(FindInScene<PetBossSkillPar>());
    EXPECT_EQ(boss->petPos, RoadPos::右道);
    RunSeconds(2);
    ASSERT_TRUE(Master::IsGameRun());
    EXPECT_EQ(boss->stats, PetBossStatus::制造障碍);
    EXPECT_EQ(boss->petPos, RoadPos::中道);
    EXPECT_NEAR(modelX(), 0, 0.1f);
}

TEST_F(PetBossTest, AKnockedBallHurtsOnceAndSkillsWaitTheirTurn) {
    StartFight();
    const Ref<ObstacleComponent> ball = Place("LightBall", 10)->Get<ObstacleComponent>();
    ball->triggerResult = TriggerResult::碰撞击飞;
    ball->triggerData.flySpeed = 75;
    // No sideways angle, so the knocked ball flies straight on to the boss.
    ball->triggerData.shiftAngle = 0;
    RunSeconds(1.5f);
    // The ball costs 10 of the 200 points, once.
    EXPECT_EQ(boss->curHealth, 190);
    EXPECT_FALSE(ball);

    // Two calls without a frame between them take off a single roleSkillDamage.
    boss->OnSkillHurt();
    boss->OnSkillHurt();
    EXPECT_EQ(boss->curHealth, 190 - boss->roleSkillDamage);
}

TEST_F(PetBossTest, ASkillHurtsAgainOnlyAsItsProtectionRunsOut) {
    StartFight();
    // Without health bands the damage can't select a new attack set and disturb the timing.
    boss->orderConfig.clear();
    boss->curHealth = boss->health = 10000;
    boss->roleSkillDamage = 100;
    boss->OnSkillHurt();
    EXPECT_EQ(boss->curHealth, 9900);
    // The hit at 4.8 s is still refused and the one at 5.0 s counts, so the refused hit didn't
    // start the protection over.
    RunSeconds(4.8f);
    boss->OnSkillHurt();
    EXPECT_EQ(boss->curHealth, 9900);
    RunSeconds(0.2f);
    boss->OnSkillHurt();
    EXPECT_EQ(boss->curHealth, 9800);
}

TEST_F(PetBossTest, AChargesCoinsSpreadThenFlyToTheHeroAndPayOnce) {
    StartFight();
    const Ref<Node> reward = Spawn(R"(<Node><PetBossAwardItem rewardItems="A, B" coinCount="3"/>
        <Node name="A" position="1 0 0"/><Node name="B" position="0 1 0"/></Node>)");
    const Ref<PetBossAwardItem> coins = reward->Get<PetBossAwardItem>();
    coins->Init(Hero().node);
    const int before = GameDataManager::getVali(G_DataType::Coin_Collection);
    RunSeconds(0.4f);
    // The speed falls by 1 per second for each of the two items, so it is near 0.2 after 0.4 s.
    EXPECT_NEAR(coins->growSpeed, 1 - 2 * 0.4f, 0.05f) << "once for each item";
    EXPECT_GT(reward->FindChild("A")->LocalPosition().x, 1.1f);
    RunSeconds(1.5f);
    // B flies to a point 3 above the hero, so by now it is nearer to that point than the node it
    // started from.
    EXPECT_LT(Distance(reward->FindChild("B")->Position(), HeroPosition() + Vec3::Up() * 3),
              Distance(reward->Position(), HeroPosition() + Vec3::Up() * 3));
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Coin_Collection), before);
    RunSeconds(0.2f);
    EXPECT_FALSE(reward);
    // Pays coinCount, which is 3, and not the number of item nodes, which is 2.
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Coin_Collection), before + 3);
}

TEST_F(PetBossTest, StonesDropBesideTheBossLandOnceAndGoAfterTheirTime) {
    StartFight();
    const Ref<Node> skillObj = Place("Stones", 0);
    const Ref<BossCircleSkill> circle = skillObj->Get<BossCircleSkill>();
    circle->cirItems[3].fallTime = 3;  // past the end of the circling
    // Kept from before Init, because the stones change parents as they drop and the component that
    // lists them is gone at the end.
    const Ref<Node> first = circle->cirItems[0].cirTr, late = circle->cirItems[3].cirTr;
    const Ref<Node> warning = circle->cirItems[0].warnPar;
    std::vector<Ref<Node>> stones;
    for (const CircleSkillItem& item : circle->cirItems) stones.push_back(item.cirTr);
    circle->Init(boss->node);
    RunSeconds(0.75f);
    const Ref<Node> ahead = Road().curGround->nextGround->node;
    // A dropped stone belongs to the next ground piece and no longer to the circle that follows
    // the boss.
    EXPECT_EQ(first->Parent(), ahead);
    EXPECT_NEAR(first->Position().x, skillObj->Position().x - 3, 0.1f);
    EXPECT_TRUE(warning->IsActiveSelf());
    RunSeconds(0.55f);
    EXPECT_FALSE(warning->IsActiveSelf());
    RunSeconds(0.8f);
    // At 2.1 s the late stone is still in the circle, and the next check shows it moving.
    EXPECT_NE(late->Parent(), ahead);
    const Vec3 circling = late->Position();
    RunSeconds(0.2f);
    EXPECT_GT(Distance(late->Position(), circling), 0.5f);
    EXPECT_LT(Distance(skillObj->Position(), boss->node->Position()), 0.01f);
    RunSeconds(4.8f);
    EXPECT_TRUE(skillObj);
    // The skill removes its component and its stones but leaves its node.
    EXPECT_FALSE(skillObj->Get<BossCircleSkill>());
    for (const Ref<Node>& stone : stones) EXPECT_FALSE(stone);
}

TEST_F(PetBossTest, AFireRollsBackOntoThePreviousPiece) {
    StartFight();
    const Ref<Ground> next = Road().curGround->nextGround;
    const Ref<Node> fire = Place("Fire", 0);
    // One unit past the start of the next piece, so rolling 4 units back takes the fire across the
    // joint.
    fire->SetPosition(next->StartPoint()->Position() + Vec3{3, 1, 1});
    fire->SetActive(true);
    const Vec3 start = fire->Position();
    fire->Get<PetBossFireCtrl>()->StartRoll();
    RunSeconds(1);
    EXPECT_LT(Distance(fire->Position(), start - Vec3::Forward() * 4), 0.2f);
}

TEST_F(PetBossTest, AFireThatMeetsTheHeroHurtsHimOnceAndGoes) {
    StartFight();
    const Ref<Node> fire = Place("Fire", 8);
    fire->SetPosition(fire->Position() + Vec3::Up());
    fire->SetActive(true);
    fire->Get<PetBossFireCtrl>()->StartRoll();
    RunSeconds(2);
    EXPECT_EQ(blows, 1);
    EXPECT_FALSE(fire);
}

TEST_F(PetBossTest, TheLastChargeSlowsTimeAndTheKillCountsOnce) {
    StartFight();
    EXPECT_TRUE(Road().RoadLoop);
    // Without a reward template no coins are left behind to play a part in the rest of the test.
    boss->deadRewardPre = nullptr;
    Charge(200);
    RunSeconds(1);
    EXPECT_LT(Time::Scale(), 0.4f);
    EXPECT_FALSE(Hero().EnableInput);

    // It falls during a pause, and is hidden before its slow motion is over.
    boss->BossDeadDelyTime = 0;
    Master::SetState(GameState::Pause);
    RunSeconds(3);
    Master::SetState(GameState::Running);
    // The boss is already dying, so this second deadly charge must not add another kill.
    Charge(200);
    RunSeconds(4);
    ExpectSoundRun();
    EXPECT_FALSE(boss);
    EXPECT_TRUE(MonsterManager::Instance()->monsters.empty());
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Kill_NPC_Batter), 1);
}

TEST_F(PetBossTest, LeavingInTheSlowMotionLeavesTheNextRunSound) {
    StartFight();
    Charge(200);
    // Half a second in, the slow motion is still on when the new road starts.
    RunSeconds(0.5f);
    ASSERT_LT(Time::Scale(), 1);
    StartRoad("1_1");
    ExpectSoundRun();
    EXPECT_FALSE(PetBossCtrl::Instance());
}

}  // namespace
}  // namespace lumenar
