/*
 * Fires bullets, lasers and lock rays in a small test scene and checks whom they hurt, how they
 * fly and when they vanish. The fixture sets the game running and counts the hero's hurt events,
 * while Dummy targets add up what a monster would be sent. A typical test takes a bullet from
 * Make, sets its public fields, launches it with Init and advances the clock before it reads any
 * result. A Ref turns false once its object is destroyed, which is how the tests see that a shot
 * has ended. Cases looped inside one test share the scene and the counter, so they clear both as
 * they go.
 */
#include "game/monsters/bullets/Bullet.h"

#include <functional>

#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/monsters/bullets/BulletMove.h"
#include "game/monsters/weapons/LaserControl.h"
#include "game/monsters/weapons/LockRayOnMonster.h"
#include "game/run/flow/Master.h"
#include "support/SceneTest.h"
#include "Dummy.h"

namespace lumenar {
namespace {

// Registers the type before any test runs, since Dummy::At creates it from the tag in its markup
// and not through a constructor. WeaponTest.cpp spawns dummies too and has no registration of its
// own.
const Register<Dummy> kRegistered;

// googletest builds a new fixture for each TEST_F, so the counter starts at zero and the listener
// is added and removed once per test.
class BulletTest : public engine::SceneTest {
public:
    // The state is set through a static call, so a test starts running whatever state the one
    // before it ended in; APauseHoldsBulletsButNotTheirClearing, for one, ends paused.
    BulletTest() {
        Master::SetState(GameState::Running);
        GameEventDispatcher::addListener(CharacterGetHurtEvent::Name, {this, &BulletTest::OnHeroHurt});
    }
    // The listener holds a pointer to this fixture, so the same pair must be taken out here; a
    // later event would otherwise call into a destroyed object.
    ~BulletTest() override {
        GameEventDispatcher::removeListener(CharacterGetHurtEvent::Name, {this, &BulletTest::OnHeroHurt});
    }

    // Places the bullet unrotated at the origin. With both range factors at 1 the damage roll has
    // a single outcome, so the tests can compare exact sums: one hit is 10, two are 20.
    static Ref<Bullet> Make(std::string_view path) {
        const Ref<Bullet> bullet = Instantiate(Templates::Require(path), Vec3{}, Quat{})->Get<Bullet>();
        bullet->damage = 10;
        bullet->damageRangeLow = bullet->damageRangeHigh = 1;
        return bullet;
    }

    // Counts events, not damage, so a shot that hurts in three parts shows as 3.
    void OnHeroHurt() { ++heroHurts; }

    int heroHurts = 0;
};

// Direct and area damage are summed apart in the dummy, so each row also proves that a bullet did
// not hurt in the other way. The tracer must do neither and still vanish.
TEST_F(BulletTest, TheHerosKindsHitByTheirOwnRules) {
    const struct {
        const char* path;
        float bulletHurt, areaHurt;
    } cases[] = {
        {"Bullets/Flare", 10, 0},
        {"Bullets/Rocket", 10, 0},
        {"Bullets/Laser", 0, 10},
        {"Bullets/Lightning", 0, 16},  // the bolt, and two links that find nothing else
        {"Bullets/Tracers/Tracer1", 0, 0},
    };
    for (const auto& [path, bulletHurt, areaHurt] : cases) {
        SCOPED_TRACE(path);
        // A new dummy for each case starts both sums at zero.
        const Ref<Dummy> dummy = Dummy::At({0, 0, 20});
        const Ref<Bullet> bullet = Make(path);
        bullet->Init({0, 0, 20}, 0, nullptr);
        RunSeconds(2);
        EXPECT_EQ(dummy->bulletHurt, bulletHurt);
        EXPECT_EQ(dummy->areaHurt, areaHurt);
        EXPECT_FALSE(bullet);
        // Removed at once: a dummy left standing would be a second target for the next case, and
        // the lightning's links would then find something to strike.
        dummy->node->DestroyNow();
    }
}

// The first Init runs under a known side and settles the aim; the second runs under an owner value
// that the bullet has no side for and must aim the same way. After a hero's shot both beams hit,
// 10 + 10 = 20; after a monster's shot neither does.
TEST_F(BulletTest, ABulletOfASideItDoesNotKnowAimsWhereItsLastShotAimed) {
    const struct {
        BulletOwner lastShot;
        float areaHurt;
    } cases[] = {
        {BulletOwner::玩家, 20},  // a beam strikes as it is prepared: both shots hit
        {BulletOwner::怪物, 0},   // a monster's shot seeks only the hero
    };
    for (const auto& [lastShot, areaHurt] : cases) {
        SCOPED_TRACE(static_cast<int>(lastShot));
        const Ref<Dummy> dummy = Dummy::At({0, 0, 20});
        const Ref<Bullet> laser = Make("Bullets/Laser");
        laser->owner = lastShot;
        laser->Init({0, 0, 20}, 0, nullptr);
        // Cast from a bare number, because the test needs an owner that is neither of the two in
        // the table.
        laser->owner = static_cast<BulletOwner>(2);
        laser->Init({0, 0, 20}, 0, nullptr);
        RunSeconds(2);
        EXPECT_EQ(dummy->areaHurt, areaHurt);
        // The laser may have ended by itself during the two seconds, so its node can be touched
        // only if the reference still holds.
        if (laser) laser->node->DestroyNow();
        dummy->node->DestroyNow();
    }
}

// Tries both orders of SetTarget and Init: a target set before survives the launch, and one set
// after it takes effect in flight. The dummy's box is 3 wide and spans x 10.5 to 13.5, well off
// the line to (0, 0, 20), so a missile that did not turn would miss. The sum goes from 10 to 20 as
// the second one lands.
TEST_F(BulletTest, AMissileTurnsAfterItsTargetAndKeepsItWhenReused) {
    const Ref<Dummy> aside = Dummy::At({12, 0, 25});
    // Prepared without a monster, a missile still chases the target of its previous shot.
    const Ref<Bullet> reused = Make("Bullets/Rocket");
    reused->SetTarget(aside->node);
    reused->Init({0, 0, 20}, 0, nullptr);
    RunSeconds(2);
    EXPECT_EQ(aside->bulletHurt, 10);

    const Ref<Bullet> homing = Make("Bullets/Rocket");
    homing->Init({0, 0, 20}, 0, nullptr);
    homing->SetTarget(aside->node);
    RunSeconds(2);
    EXPECT_EQ(aside->bulletHurt, 20);
}

// The other bullet is a trigger sphere of radius 0.5 set 1 ahead of the launch point, so the
// missile runs into it almost at once. The dummy close by would show it if the missile went on to
// its target.
TEST_F(BulletTest, AMissileThatMeetsAnotherBulletEndsThereAndHitsNothing) {
    const Ref<Dummy> near = Dummy::At({2, 0, 0});
    const Ref<Node> other = Spawn(R"(<Node><Bullet/><SphereCollider radius="0.5" isTrigger="true"/></Node>)");
    other->SetPosition({0, 0, 1});
    const Ref<Bullet> missile = Make("Bullets/Rocket");
    missile->Init({0, 0, 20}, 0, nullptr);
    missile->SetTarget(near->node);
    RunFrames(2);
    // Either end is accepted: the missile destroyed, or its node merely switched off.
    EXPECT_FALSE(missile && missile->node->IsActive());
    EXPECT_EQ(near->bulletHurt, 0);
}

// Chances of 100 make each roll certain. The critical hit doubles 10 to 20. The dummy beside
// stands 4 from the first, inside the splash range of 6 but off the flight line, so it may take
// area damage and no direct hit. The one behind can be reached only through the first.
TEST_F(BulletTest, AHitCanBeCriticalStunSlowSplashAndPassThrough) {
    const Ref<Dummy> first = Dummy::At({0, 0, 10}), beside = Dummy::At({4, 0, 10}), behind = Dummy::At({0, 0, 40});
    const Ref<Bullet> bullet = Make("Bullets/Needle");
    bullet->critChance = bullet->stunChance = bullet->passChance = 100;
    bullet->bulletBombDamage = 1;
    bullet->bulletBombRange = 6;
    bullet->slowInfo = {2, 40};
    bullet->Init({0, 0, 20}, 0, nullptr);
    // Stops as soon as the first hit lands; the splash and the flight onward are given their time
    // further down.
    ASSERT_TRUE(RunUntil([&] { return first->bulletHurt > 0; }));
    EXPECT_EQ(first->bulletHurt, 20);
    EXPECT_EQ(first->stun, 2);
    EXPECT_EQ(first->slow.slowPercent, 40);
    RunSeconds(1);
    EXPECT_GT(beside->areaHurt, 0);
    EXPECT_EQ(beside->bulletHurt, 0);
    EXPECT_GT(behind->bulletHurt, 0);
}

// A sideways secondMoveDir makes the shot a miss and a zero one lets it strike. One shot can hurt
// more than once: Cluster is expected to raise three events.
TEST_F(BulletTest, MonsterShotsHurtOnArrivalUnlessTheyMiss) {
    const struct {
        const char* name;
        bool isMiss;
        int hurts;
    } cases[] = {{"Bolt", false, 1},    {"Bolt", true, 0},   {"Mortar", false, 1}, {"Dart", false, 1}, {"Cluster", false, 3},
                 {"Riser", false, 1},   {"Scythe", false, 1}, {"Scythe", true, 0}, {"Wisp", false, 1}};
    for (const auto& [name, isMiss, hurts] : cases) {
        SCOPED_TRACE(name);
        // The counter belongs to the fixture, so without this a case would inherit the hurts of
        // the one before.
        heroHurts = 0;
        const Ref<Bullet> bullet = Make(std::string("Bullets/Enemy/") + name);
        bullet->secondMoveDir = isMiss ? Vec3::Right() : Vec3::Zero();
        bullet->secondDirDistance = 4;
        bullet->Init({0, 0, 30}, 0, nullptr);
        // A few frames after launch the hero must still be unhurt, which shows that the damage
        // comes with the arrival and not with the firing.
        RunFrames(5);
        EXPECT_EQ(heroHurts, 0);
        RunSeconds(5);
        EXPECT_EQ(heroHurts, hurts);
        // Looks through the whole scene instead of testing the one reference, so further bullets
        // that a shot may have put out must be gone as well.
        EXPECT_TRUE(FindAllInScene<Bullet>().empty());
    }
}

TEST_F(BulletTest, MonsterFlightsTakeTheirShapes) {
    // Flies one shot to its end and lets the caller look at it before each step. The limit of 600
    // passes keeps a shot that never ends from hanging the test, and the check after the loop then
    // names it.
    const auto fly = [](std::string_view name, Vec3 missSide, const std::function<void(Bullet&)>& watch) {
        const Ref<Bullet> bullet = Make(std::string("Bullets/Enemy/") + std::string(name));
        bullet->secondMoveDir = missSide;
        bullet->secondDirDistance = 4;
        bullet->Init({0, 0, 30}, 0, nullptr);
        for (int frame = 0; bullet && frame < 600; ++frame) {
            watch(*bullet);
            RunFrames();
        }
        EXPECT_FALSE(bullet) << name;
    };
    // A miss drifts sideways ever faster, and is its distance aside when it has flown its range.
    for (const auto& [side, aside] : {std::pair{Vec3::Right(), 4.0f}, std::pair{Vec3::Zero(), 0.0f}}) {
        // Keeps the position from the last look before the shot vanished, which is a little short
        // of the true end; the tolerance of 0.4 leaves room for that.
        Vec3 last;
        fly("Scythe", side, [&](Bullet& bullet) { last = bullet.node->Position(); });
        EXPECT_NEAR(last.x, aside, 0.4f);
    }
    // The zigzag pauses on the world's x axis to the right, then to the left, of its line.
    std::vector<float> pauses;
    fly("Dart", {}, [&](Bullet& bullet) {
        const float x = bullet.node->Position().x;
        // The weak point is active while the dart stands still. Its x stays the same through a
        // pause, so comparing with the last entry stores each pause once.
        if (bullet.weakPointObj->IsActive() && (pauses.empty() || pauses.back() != x)) pauses.push_back(x);
    });
    ASSERT_GE(pauses.size(), 2u);
    EXPECT_NEAR(pauses[0], 2, 1);
    EXPECT_NEAR(pauses[1], -2, 1);
    // The riser climbs its height under its gravity before it turns onto its target.
    float top = 0;
    // The highest y seen over the whole flight is the top of the climb.
    fly("Riser", {}, [&](Bullet& bullet) { top = std::max(top, bullet.node->Position().y); });
    EXPECT_NEAR(top, 2.5f, 0.25f);
}

// At a speed of 400 and 60 frames a second, one step covers about 6.7 units, enough to leap past a
// waypoint. The dart must still stop there.
TEST_F(BulletTest, AFastDartStopsAtItsWaypointAndCanBeShotDownThere) {
    const Ref<Bullet> dart = Make("Bullets/Enemy/Dart");
    dart->speed = 400;
    dart->Init({0, 0, 30}, 0, nullptr);
    ASSERT_TRUE(RunUntil([&] { return dart->weakPointObj->IsActive(); }, 1));
    // The collider has to be on during the pause, or no shot of the hero could meet the dart.
    EXPECT_TRUE(dart->Get<engine::SphereCollider>()->IsEnabled());
    // Sends the same message that a bullet's hit sends to a Dummy. One point of damage is enough
    // to end the dart, so the hero is never hurt.
    dart->node->SendUp("OnBulletHurt", 1);
    RunSeconds(3);
    EXPECT_EQ(heroHurts, 0);
}

// Calling Init twice on one object stands for its reuse. After 0.4 s of a 0.5 s wait the first use
// must still be at the origin while the second has already left; after 0.6 s both are under way.
TEST_F(BulletTest, APooledBulletWaitsItsStartWaitOnlyInItsFirstUse) {
    const Ref<Bullet> bullet = Make("Bullets/Enemy/Bolt");
    bullet->startWaitTime = 0.5f;
    // A long range keeps the bullet from ending during the first round, since the second needs the
    // same object.
    bullet->range = 100;
    for (const bool isFirstUse : {true, false}) {
        SCOPED_TRACE(isFirstUse);
        bullet->node->SetPosition({});
        bullet->Init({0, 0, 30}, 0, nullptr);
        RunSeconds(0.4f);
        EXPECT_EQ(bullet->node->Position() == Vec3::Zero(), isFirstUse);
        RunSeconds(0.2f);
        EXPECT_GT(bullet->node->Position().z, 0);
    }
}

// The paused bullet has not moved after a whole second, yet the clearing event removes it without
// the game being resumed.
TEST_F(BulletTest, APauseHoldsBulletsButNotTheirClearing) {
    const Ref<Bullet> bullet = Make("Bullets/Enemy/Bolt");
    bullet->Init({0, 0, 30}, 0, nullptr);
    Master::SetState(GameState::Pause);
    RunSeconds(1);
    EXPECT_EQ(bullet->node->Position(), Vec3::Zero());
    GameEventDispatcher::dispatcherEvent(ClearBulletEvent());
    RunFrames();
    EXPECT_FALSE(bullet);
}

// In each state an ordinary shot and a preview shot are fired together. The ordinary one must be
// gone right away in LevelComplete and still exist in the other two, while the preview one moves
// in all three.
TEST_F(BulletTest, TheLevelsEndTakesEveryShotButAPreviewShotFliesOnAndHurtsNothing) {
    const Ref<Dummy> aside = Dummy::At({10, 0, 0});
    for (const GameState state : {GameState::LevelComplete, GameState::Pause, GameState::Running}) {
        SCOPED_TRACE(engine::EnumName(state));
        Master::SetState(state);
        const Ref<Bullet> shot = Make("Bullets/Needle"), preview = Make("Bullets/Needle");
        preview->isPreView = true;
        // Its range of 20 carries the preview shot past the dummy, which stands 10 along its path.
        preview->range = 20;
        shot->Init({0, 0, 20}, 0, nullptr);
        preview->Init({10, 0, 0}, 90, nullptr);
        RunFrames();
        EXPECT_EQ(!shot, state == GameState::LevelComplete);
        EXPECT_GT(preview->node->Position().x, 0);
        RunSeconds(1);
        EXPECT_FALSE(preview) << "at the end of its range";
    }
    EXPECT_EQ(aside->bulletHurt, 0);
}

// Equal low and high factors fix the roll: 10 becomes 0, 5 and 15.
TEST_F(BulletTest, AHitRollsItsDamageBetweenTheBulletsFactors) {
    for (const float factor : {0.0f, 0.5f, 1.5f}) {
        SCOPED_TRACE(factor);
        const Ref<Dummy> dummy = Dummy::At({0, 0, 10});
        const Ref<Bullet> bullet = Make("Bullets/Needle");
        bullet->damageRangeLow = bullet->damageRangeHigh = factor;
        bullet->Init({0, 0, 20}, 0, nullptr);
        RunSeconds(0.5f);
        // Holds for the factor 0 too: a hit that deals no damage still uses up the bullet.
        EXPECT_FALSE(bullet) << "it ends at the first hit";
        EXPECT_FLOAT_EQ(dummy->bulletHurt, 10 * factor);
        dummy->node->DestroyNow();
    }
}

// The homing shot starts 10 degrees off its mark's direction. The mark stands 3 higher, yet the
// shot's y must stay 0, so it steers by yaw alone. It ends on reaching the mark, while the shot
// without one keeps its line and lives on.
TEST_F(BulletTest, AHomingShotVeersLevelOntoItsMarkAndOneWithoutAMarkFliesOn) {
    const Ref<Node> mark = Dummy::At({-1.4f, 3, 60})->node;
    const Ref<BulletMove> homing = Spawn(R"(<Node rotation="0 10 0"><BulletMove/></Node>)")->Get<BulletMove>();
    homing->_target = mark;
    const Ref<BulletMove> straight = Spawn(R"(<Node><BulletMove/></Node>)")->Get<BulletMove>();
    RunSeconds(1);
    EXPECT_NEAR(straight->node->Position().z, 14.25f, 0.3f);
    EXPECT_EQ(homing->node->Position().y, 0);
    EXPECT_TRUE(RunUntil([&] { return !homing; }, 10));
    EXPECT_TRUE(straight);
    EXPECT_EQ(straight->node->Position().x, 0);
}

// The z scale is a tenth of the distance, so 30 gives 3. It grows evenly, 1.5 after half a second,
// and stands at its full length by 1.2 s. The laser is gone by 2.1 s.
TEST_F(BulletTest, ASingleLaserGrowsToItsDistanceAndGoesAtTheEndOfItsLife) {
    const Ref<LaserControl> laser = Spawn("<Node><LaserControl/></Node>")->Get<LaserControl>();
    const Ref<LaserControl> empty = Spawn("<Node><LaserControl/></Node>")->Get<LaserControl>();
    laser->init(30.0f);
    empty->init(0.0f);
    EXPECT_EQ(laser->node->LocalScale().z, 0);
    RunSeconds(0.5f);
    EXPECT_NEAR(laser->node->LocalScale().z, 1.5f, 0.1f);
    RunSeconds(0.7f);
    EXPECT_FLOAT_EQ(laser->node->LocalScale().z, 3);
    EXPECT_EQ(empty->node->LocalScale().z, 0);
    RunSeconds(0.9f);
    EXPECT_FALSE(laser);
}

// A list of targets picks the other init, which returns the time that the sweep will take. The
// targets lie 20 and about 28 away, so at a tenth of the distance the scale stays near 2 or above,
// and 1.9 is the bound for each step.
TEST_F(BulletTest, ASweepingLaserKeepsItsLengthAndItsPromisedTime) {
    const Ref<LaserControl> laser = Spawn("<Node><LaserControl/></Node>")->Get<LaserControl>();
    const float time = laser->init({Dummy::At({0, 0, 20})->node, Dummy::At({20, 0, 20})->node});
    EXPECT_FLOAT_EQ(time, 0.6f);
    const float start = Time::Now();
    // The laser's own end stops the loop, so the time measured below is its real life.
    for (; laser; RunFrames()) ASSERT_GT(laser->node->LocalScale().z, 1.9f);
    EXPECT_NEAR(Time::Now() - start, time, 0.05f);
}

// The ray needs time to reach its mark: it is not locked in its first frames and is after three
// seconds. Its end then lies 1.9 above the hero's position and 1 in front of it, on the ray's
// side.
TEST_F(BulletTest, TheLockRaySlidesOntoTheChest) {
    const Ref<Node> holder = Spawn(R"(<Node><Node name="Hero" position="0 0 -20"/>
        <Node name="Ray" extends="Bullets/Enemy/LockRay"><LockRayOnMonster target="../Hero"/></Node></Node>)");
    const Ref<LockRayOnMonster> ray = holder->GetInChildren<LockRayOnMonster>();
    RunFrames();
    EXPECT_FALSE(ray->LockOnTarget());
    RunSeconds(3);
    EXPECT_TRUE(ray->LockOnTarget());
    EXPECT_TRUE(Near(ray->lineRender->points[1], {0, 1.9f, -19}, 0.1f));
}

// One cycle lasts flashinterval + 1 frames, so two cycles must show the normal tint exactly twice.
TEST_F(BulletTest, ALockedRayFlashesItsNormalTintOnceInEachCycleAndReddensBetween) {
    const Ref<Node> holder = Spawn(R"(<Node><Node name="Hero" position="0 0 -20"/>
        <Node name="Ray" extends="Bullets/Enemy/LockRay"><LockRayOnMonster target="../Hero"/></Node></Node>)");
    const Ref<LockRayOnMonster> ray = holder->GetInChildren<LockRayOnMonster>();
    RunSeconds(3);
    ASSERT_TRUE(ray->LockOnTarget());
    const auto tint = [&] { return ray->lineRender->OwnMaterial()->GetColor("_TintColor"); };
    const auto rgb = [](Color color) { return Vec3(color.r, color.g, color.b); };
    int normal = 0;
    // Holds the smallest distance yet seen between the tint and the lock colour, so a lower value
    // means a redder ray. Alpha is left out of the comparison.
    float reddest = 1;
    for (int frame = 0; frame < 2 * (ray->flashinterval + 1); ++frame) {
        RunFrames(1);
        if (tint() == ray->oriColor) {
            ++normal;
        } else {
            reddest = std::min(reddest, Distance(rgb(tint()), rgb(ray->lockOnColor)));
        }
    }
    EXPECT_EQ(normal, 2);
    EXPECT_LT(reddest, 0.01f);
}

// The first shot is due at 0.5 s and the others follow at 1.0 and 1.5, so three are out at about
// 1.7 s. The mark is 200 away, which leaves them all still flying when they are counted.
TEST_F(BulletTest, ACreatorFlingsItsFirstShotOnceItsIntervalHasPassedAndOneEachIntervalAfter) {
    Spawn(R"(<Node><Node name="Mark" position="0 0 200"/>
        <Node name="Chute"><ButtelCreater bullet="@Scenery/Foundry/Coal" target="/Mark" delyTime="0.5"/></Node></Node>)");
    const auto shots = [] { return FindAllInScene<BulletMove>(); };
    ASSERT_TRUE(RunUntil([&] { return !shots().empty(); }, 2));
    EXPECT_GT(Time::Now(), 0.5f);
    EXPECT_LT(Time::Now(), 0.55f);
    EXPECT_TRUE(shots().front()->_target) << "aimed at the creator's target";
    RunSeconds(1.2f);
    EXPECT_EQ(shots().size(), 3u);
}

// The end point is read after the pause begins and must be the very same three seconds later. The
// last check shows that the ray had been moving and goes on once the game resumes.
TEST_F(BulletTest, APauseFreezesTheLockRay) {
    const Ref<Node> holder = Spawn(R"(<Node><Node name="Hero" position="0 0 -20"/>
        <Node name="Ray" extends="Bullets/Enemy/LockRay"><LockRayOnMonster target="../Hero"/></Node></Node>)");
    const Ref<LockRayOnMonster> ray = holder->GetInChildren<LockRayOnMonster>();
    RunFrames();
    Master::SetState(GameState::Pause);
    const Vec3 end = ray->lineRender->points[1];
    RunSeconds(3);
    EXPECT_EQ(ray->lineRender->points[1], end);
    Master::SetState(GameState::Running);
    RunFrames();
    EXPECT_NE(ray->lineRender->points[1], end);
}

}  // namespace
}  // namespace lumenar
