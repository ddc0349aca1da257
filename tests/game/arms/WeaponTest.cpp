/*
 * Runs heroes, mechs and their guns in a started level, and the mech previews in a bare scene, to
 * check damage, fire rhythm, aim, shields and skill shows. In the main fixture Become chooses the
 * model, Arm readies its gun for one kind of fire, Burst fixes the rhythm, and Hold and Release
 * play the finger. That order matters: Become brings another gun, and Arm puts the table's row
 * back, which would undo an earlier Burst. Shots are counted by comparing the bullets in the scene
 * before and after a step, since pooled ones come back as the same objects.
 */
#include "Dummy.h"
#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "game/hero/events/CharacterEvents.h"
#include "engine/clocks/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Screen.h"
#include "game/hero/control/Healthy.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/AnimatorEvent.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/hero/rig/ShipsControl.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/monsters/bullets/AreaHurt.h"
#include "game/monsters/bullets/Bullet.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/monsters/control/MonsterEvents.h"
#include "game/monsters/weapons/BulletEmitter.h"
#include "game/monsters/weapons/MechPreViewController.h"
#include "game/run/flow/Master.h"
#include "support/RunTest.h"
#include "systems/roles/BulletProperties.h"
#include "ui/framework/effects/CharacterLabels.h"

namespace lumenar {
namespace {

using engine::Input, engine::InputEvent;

// Roles run from 0 to 6. Where a loop counts to twice this number, 7 to 13 are the same roles as
// mechs.
constexpr int kHeroes = 7;

class WeaponTest : public RunTest {
public:
    // The level comes first, because the helpers below read the hero, its model and its guns out
    // of it.
    WeaponTest() { StartRoad("920_1"); }

    static PlayerModelController& Model() { return *Hero().playerModelCtrl; }
    // Fetched anew on each call, since Become can replace the model; a reference kept across it
    // could belong to the former hero. Side guns are not separate emitters here but further
    // entries in this one's emitterConfigs.
    static BulletEmitter& Gun() { return *Model().BulletEmitters[0]; }

    // CallMech and CallRole take no role, so the id has to be stored before either is called. The
    // two frames let the new model settle before a test reads it.
    static void Become(int role, bool isMech = false) {
        GameDataManager::setVal(G_DataType::Role_Id, role);
        isMech ? ShipsControl::instance->CallMech() : ShipsControl::instance->CallRole();
        RunFrames(2);
    }
    /// As the levels arm him: the shooting change, then the gun off and on, which loads a sweep's own bullet.
    static void Arm(BulletEmitterType type) {
        Hero().ChangeShootType(type);
        // Drops a temporary row or bullet that an earlier case left, so the gun is back on the
        // table's values.
        Hero().UseTempBullet({}, {}, false);
        Hero().isShootMode = true;
        Hero().EnableBulletEmitter(false);
        Hero().EnableBulletEmitter(true);
    }
    /// The gun's row with its bursts made `bullets` shots at `rate` seconds apart; the table's own row stays as it is.
    static void Burst(int bullets, float rate) {
        auto row = std::make_shared<BulletLevelPropertyConfig>(*Gun().roleBulletProCfg);
        row->bulletNumber = bullets;
        row->shootRate = rate;
        Gun().roleBulletProCfg = row;
    }
    /// Holds the finger so that the cross covers a point that keeps pace with the hero.
    static void Hold(Vec3 fromHero, float seconds) {
        const Vec3 seen = engine::Camera::Main()->WorldToScreen(Hero().node->TransformPoint(fromHero));
        // The gun aims above the finger, so the touch goes 1280 * crossOffset below the point to
        // be hit. The finger stays down after this returns, until Release.
        Input::Push(InputEvent::TouchDown({seen.x, seen.y - 1280 * Gun().crossOffset}));
        RunSeconds(seconds);
    }
    // Lifts the finger where it last was, then allows a second for the shots still flying to land.
    static void Release() {
        Input::Push(InputEvent::TouchUp(Input::PointerPosition()));
        RunSeconds(1);
    }
};

// The dummy is a child of the hero and so stays 20 ahead of him as he runs. Heroes differ in
// whether their shots deal direct or area damage, so the sum of both is what must rise.
TEST_F(WeaponTest, EveryHeroAndMechHurtsWhatIsAimedAtInBothKindsOfFire) {
    const Ref<Dummy> dummy = Dummy::At({0, 2, 20}, Hero().node);
    for (int model = 0; model < 2 * kHeroes; ++model) {
        Become(model % kHeroes, model >= kHeroes);
        for (const auto type : {BulletEmitterType::水平旋转弹幕, BulletEmitterType::自由方向弹幕}) {
            SCOPED_TRACE(Model().node->Name() + " " + std::string(engine::EnumName(type)));
            Arm(type);
            // One dummy serves all the models, so its sums must be cleared before each round.
            dummy->bulletHurt = dummy->areaHurt = 0;
            Hold({0, 2, 20}, 1);
            Release();
            EXPECT_GT(dummy->bulletHurt + dummy->areaHurt, 0);
        }
    }
}

TEST_F(WeaponTest, ASweepsChosenBulletServesEveryGunAndABarrageFiresEachGunsOwn) {
    Become(2);  // a main gun and two side guns
    // Fires one gun and names the bullet that was not in the scene before. If none appears it
    // returns a word that no template name begins with, and the failure then reads plainly.
    const auto fired = [](int gun) {
        const std::vector<Ref<Bullet>> before = FindAllInScene<Bullet>();
        gun == 0 ? Gun().CreateBullet(0, false) : Gun().CreateOtherBullets(gun, false);
        for (const Ref<Bullet>& bullet : FindAllInScene<Bullet>()) {
            if (std::ranges::find(before, bullet) == before.end()) return bullet->node->Name();
        }
        return std::string("nothing");
    };
    Arm(BulletEmitterType::水平旋转弹幕);
    ASSERT_TRUE(Gun().traPrefab);
    // A prefix is compared, because a spawned copy may carry a suffix such as (Clone) after its
    // template's name.
    for (const int gun : {0, 2}) EXPECT_THAT(fired(gun), testing::StartsWith(Gun().traPrefab->Name())) << gun;
    Arm(BulletEmitterType::自由方向弹幕);
    for (const int gun : {0, 2}) {
        EXPECT_THAT(fired(gun), testing::StartsWith(Gun().emitterConfigs.at(gun).bulletPrefab()->Name())) << gun;
    }
}

// Fires the side gun directly and sets the dummy 10 ahead of that very muzzle, so the result does
// not depend on where the hero aims.
TEST_F(WeaponTest, AnAuxiliaryGunHurtsThoughItsBulletNamesNoDamageFactors) {
    Become(2);
    Arm(BulletEmitterType::水平旋转弹幕);
    constexpr int kLeftGun = 2;
    const Ref<Node> muzzle = Gun().emitterConfigs.at(kLeftGun).firePoint();
    ASSERT_TRUE(muzzle);
    const Ref<Dummy> dummy = Dummy::At(muzzle->Position() + muzzle->Forward() * 10);
    Gun().CreateOtherBullets(kLeftGun, false);
    RunSeconds(0.5f);
    EXPECT_GT(dummy->bulletHurt, 0);
}

// The guns are served in order in one pass. With no bullet in entry 2 the pass ends there, so the
// timer of entry 3 stands still for a whole second; once the bullets are back, a single frame
// moves it again.
TEST_F(WeaponTest, AnAuxiliaryGunWithoutABulletLeavesTheGunsAfterItIdle) {
    Become(2);
    Arm(BulletEmitterType::水平旋转弹幕);
    ASSERT_EQ(Gun().emitterConfigs.size(), 4u);
    BulletEmitterConfig& left = Gun().emitterConfigs[2];
    const BulletEmitterConfig& right = Gun().emitterConfigs[3];
    // Leaves the list empty and keeps its contents, which go back in below.
    const std::vector<Ref<Template>> arrows = std::exchange(left.bulletPrefabs, {});
    Hold({0, 2, 20}, 0.5f);
    const float idle = right.shootTimer;
    RunSeconds(1);
    EXPECT_EQ(right.shootTimer, idle) << "the pass stops at the gun without a bullet";
    left.bulletPrefabs = arrows;
    RunFrames(1);
    EXPECT_NE(right.shootTimer, idle);
    Release();
}

TEST_F(WeaponTest, OnlyTheMainShotAfterAFireWaveWakesMonstersAndABarragesBulletsLeaveTheDamageToItsRay) {
    // Stands in for a monster that hears the wake event. The dispatcher is given its address, so
    // it must be taken off again before this local object goes out of scope.
    struct Wakes {
        int count = 0;
        void Count() { ++count; }
    } wakes;
    GameEventDispatcher::addListener(MonsterAwakeEvent::name, {&wakes, &Wakes::Count});
    Become(2);
    // Fires the main gun and returns the bullet that is new in the scene, or an empty reference.
    const auto fireMain = [] {
        const std::vector<Ref<Bullet>> before = FindAllInScene<Bullet>();
        Gun().CreateBullet(0, false);
        for (const Ref<Bullet>& bullet : FindAllInScene<Bullet>()) {
            if (std::ranges::find(before, bullet) == before.end()) return bullet;
        }
        return Ref<Bullet>();
    };
    for (const auto& [type, isNoDamage] :
         {std::pair{BulletEmitterType::水平旋转弹幕, false}, std::pair{BulletEmitterType::自由方向弹幕, true}}) {
        SCOPED_TRACE(std::string(engine::EnumName(type)));
        Arm(type);
        // Opens a new fire wave, which allows one wake-up. The side gun must not spend it; the
        // first main shot does, and the second adds nothing, so the count ends at 1.
        Gun().ResetFireWave();
        wakes.count = 0;
        Gun().CreateOtherBullets(2, false);
        EXPECT_EQ(wakes.count, 0) << "a side gun's shot leaves the wave to the main gun";
        const Ref<Bullet> shot = fireMain();
        ASSERT_TRUE(shot);
        // A barrage hurts through its ray. If its bullets hurt as well, each shot would count
        // twice.
        EXPECT_EQ(shot->isNoDamage, isNoDamage);
        fireMain();
        EXPECT_EQ(wakes.count, 1);
    }
    GameEventDispatcher::removeListener(MonsterAwakeEvent::name, {&wakes, &Wakes::Count});

    // The sweep's shots take the offsets in turn.
    Arm(BulletEmitterType::水平旋转弹幕);
    // Two offsets over three shots give +1, -1 and +1 about the same aim: the first two yaws lie 2
    // degrees apart and the third equals the first.
    Gun().angleoffsetList = {1, -1};
    std::vector<float> yaws;
    for (int shot = 0; shot < 3; ++shot) yaws.push_back(fireMain()->node->LocalEuler().y);
    EXPECT_NEAR(std::abs(engine::DeltaAngle(yaws[1], yaws[0])), 2, 1e-3f);
    EXPECT_NEAR(engine::DeltaAngle(yaws[2], yaws[0]), 0, 1e-3f);
}

// Multiplying the yaw by the side makes one check do for both: it is positive only if the spine
// turns the way the finger went.
TEST_F(WeaponTest, SpineAndBarrelFollowTheFinger) {
    Arm(BulletEmitterType::水平旋转弹幕);
    for (const float side : {-4.0f, 4.0f}) {
        Hold({side, 0, 12}, 0.5f);
        EXPECT_GT(engine::DeltaAngle(0, Gun().bodySpine->LocalEuler().y) * side, 0);
        const Node& muzzle = *Gun().launchportTrans;
        // The barrel need not point exactly at the target; within 20 degrees of it is enough.
        EXPECT_LT(Angle(muzzle.Forward(), Gun().fireTargetPos - muzzle.Position()), 20);
        Release();
    }
}

TEST_F(WeaponTest, AMechsBuiltInGunLeavesItsSpineAsTheModelHoldsIt) {
    Become(0, true);
    // With no parts listed for turning, the aim has nothing to move. The next line makes sure that
    // there is a spine at all, or the check below would mean nothing.
    ASSERT_TRUE(Gun().fireModelNeedRot.empty());
    ASSERT_TRUE(Gun().bodySpine);
    Arm(BulletEmitterType::水平旋转弹幕);
    for (const float side : {-4.0f, 4.0f}) {
        Hold({side, 0, 12}, 0.5f);
        // The clip may sway it a little; the aim would turn it by some twenty degrees.
        EXPECT_LT(std::abs(engine::DeltaAngle(0, Gun().bodySpine->LocalEuler().y)), 5) << side;
        Release();
    }
}

// The limit itself still counts: at 5% of the height the new point is taken, and one pixel lower
// the previous aim is returned. The x goes from 300 to 500, so an accepted touch is bound to give
// another point.
TEST_F(WeaponTest, AFingerInTheLowestTwentiethOfTheScreenLeavesTheAimWhereItWas) {
    BulletEmitter& gun = Gun();
    const float edge = engine::Screen::Size().y * 0.05f;
    const Vec3 first = gun.GetWorldTargetPos({300, edge, 0}, false);
    EXPECT_EQ(gun.GetWorldTargetPos({500, edge - 1, 0}, false), first) << "one pixel lower is not taken";
    EXPECT_NE(gun.GetWorldTargetPos({500, edge, 0}, false), first);
}

// Hidden objects are counted too, so copies that were switched off but never reused would show.
// The lower bound on the labels proves that numbers did appear.
TEST_F(WeaponTest, TappingLeavesNoTracersOrNumbersPilingUp) {
    Dummy::At({0, 2, 20}, Hero().node);
    Arm(BulletEmitterType::自由方向弹幕);
    for (int tap = 0; tap < 20; ++tap) {
        Hold({0, 2, 20}, 0.3f);
        Release();
    }
    EXPECT_LT(FindAllInScene<Bullet>(Inactive::Include).size(), 10u);
    EXPECT_THAT(FindAllInScene<TextureLabel>(Inactive::Include).size(),
                testing::AllOf(testing::Gt(0u), testing::Lt(10u)));
}

// At 60 frames a second the wait of 0.1 s is 6 frames and the cool-down of 0.5 s is 30. Shots 0 to
// 2 and 3 to 5 form two bursts, so the gap between shots 2 and 3 is 6 + 30 = 36 frames, with up to
// two more for rounding.
TEST_F(WeaponTest, ABarrageFiresItsBurstsThenCoolsDown) {
    Arm(BulletEmitterType::自由方向弹幕);
    Burst(3, 0.1f);
    Gun().CdTime = 0.5f;

    // A shot of the main gun puts out a tracer on its fire point that was not out in the frame before.
    std::vector<int> shots;
    std::vector<Ref<Bullet>> out;
    const Vec3 seen = engine::Camera::Main()->WorldToScreen(Hero().node->TransformPoint({0, 2, 20}));
    Input::Push(InputEvent::TouchDown({seen.x, seen.y - 1280 * Gun().crossOffset}));
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames(1);
        const std::vector<Ref<Bullet>> now = FindAllInScene<Bullet>();
        for (const Ref<Bullet>& bullet : now) {
            const bool isNew = std::ranges::find(out, bullet) == out.end();
            // Side guns and other bullets are told apart by their parent: a tracer of the main gun
            // hangs on its fire point.
            const bool isMain = bullet->node->Parent() == Gun().emitterConfigs[0].firePoint();
            // The frame is stored once even if several new bullets appear in it.
            if (isNew && isMain && (shots.empty() || shots.back() != frame)) shots.push_back(frame);
        }
        out = now;
    }
    ASSERT_GE(shots.size(), 6u) << testing::PrintToString(shots);
    for (const int shot : {1, 2, 4, 5})
        EXPECT_THAT(shots[shot] - shots[shot - 1], testing::AllOf(testing::Ge(6), testing::Le(7)));
    EXPECT_THAT(shots[3] - shots[2], testing::AllOf(testing::Ge(36), testing::Le(38)))
        << "the last wait, then the cool-down";
}

TEST_F(WeaponTest, TheMuzzleFlashStaysOutThroughTheCoolDownWhileTheFingerIsDownAndGoesWithIt) {
    Arm(BulletEmitterType::自由方向弹幕);
    Burst(1, 0.1f);
    Gun().CdTime = 0.5f;
    const Ref<Node> flash = Gun().emitterConfigs[0].fireParticle();
    // The flash must be a node in the scene and not a template, or its active flag would say
    // nothing about what is shown.
    ASSERT_TRUE(flash && !flash->IsTemplate());

    // One shot, its 0.1 s, then half a second of cool-down: 0.3 s on, the next burst is still to come.
    Hold({0, 2, 20}, 0.3f);
    EXPECT_TRUE(flash->IsActiveSelf()) << "between bursts";
    Release();
    EXPECT_FALSE(flash->IsActiveSelf());
}

TEST_F(WeaponTest, ABarragesRayHitsShowItsTwoHitMarksInTurnAndHideThemOnceTheFireStops) {
    Become(0);  // a main gun alone, so that every mark is the ray's
    Arm(BulletEmitterType::自由方向弹幕);
    Burst(3, 0.1f);
    const Ref<Dummy> dummy = Dummy::At({0, 2, 20}, Hero().node);
    // Lists the marks by node, once each, even where one node carries several emitters.
    const auto marks = [](Inactive inactive) {
        std::vector<Ref<Node>> found;
        for (const Ref<engine::ParticleEmitter>& effect : FindAllInScene<engine::ParticleEmitter>(inactive)) {
            if (effect->node->Name() == "Impact1(Clone)" && std::ranges::find(found, effect->node) == found.end())
                found.push_back(effect->node);
        }
        return found;
    };
    std::vector<Ref<Node>> shown;
    // Zero seconds just puts the finger down; the loop below then steps the frames itself.
    Hold({0, 2, 20}, 0);
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        for (const Ref<Node>& node : marks(Inactive::Skip)) {
            if (std::ranges::find(shown, node) == shown.end()) shown.push_back(node);
        }
    }
    Release();
    EXPECT_GT(dummy->bulletHurt, 0);
    EXPECT_EQ(shown.size(), 2u) << "the hits take the two marks in turn";
    // Counts the hidden ones as well, so a third mark that had already been switched off would be
    // noticed.
    EXPECT_EQ(marks(Inactive::Include).size(), 2u) << "and no others are made";
    // Together with the second inside Release this makes 1.5 s since the finger went up, well past
    // the life of a mark.
    RunSeconds(0.5f);
    EXPECT_TRUE(marks(Inactive::Skip).empty()) << "a mark goes 0.7 s after its last hit";
}

// Each gap is the 6 frames of the burst's wait plus a cool-down. Choice 0 takes the least one, 6 +
// 30 = 36; choice 1 takes CdTime, 6 + 48 = 54; choice 2 begins with the least one and, as the fire
// goes on, waits ClickMinTime, 6 + 60 = 66.
TEST_F(WeaponTest, ASweepCoolsDownByItsBulletAndTapsThatGoOnWaitTheLonger) {
    Dummy::At({0, 2, 20}, Hero().node);
    struct Case {
        int choice;
        int firstGap, laterGap;  ///< in frames: the burst's wait, then the cool-down
    };
    // A burst of one, 0.1 s, then at least the least cool-down of 0.5 s.
    for (const Case& bullet : {Case{0, 36, 36}, Case{1, 54, 54}, Case{2, 36, 66}}) {
        SCOPED_TRACE(bullet.choice);
        Arm(BulletEmitterType::水平旋转弹幕);
        // Has to follow Arm, because the choice is taken only while the gun is set to the sweep.
        Gun().ChangeShootBulletType(bullet.choice);
        Burst(1, 0.1f);
        Gun().CdTime = 0.8f;
        Gun().MinCdTime = 0.5f;
        Gun().ClickMinTime = 1;

        std::vector<int> shots;
        // A shot is a bullet out that was not out in the frame before: the pool hands the same ones out again.
        std::vector<Ref<Bullet>> out = FindAllInScene<Bullet>();
        const Vec3 seen = engine::Camera::Main()->WorldToScreen(Hero().node->TransformPoint({0, 2, 20}));
        Input::Push(InputEvent::TouchDown({seen.x, seen.y - 1280 * Gun().crossOffset}));
        // 200 frames hold the longest case, 36 + 66 = 102 frames between the first shot and the
        // third, with room for the start.
        for (int frame = 0; frame < 200; ++frame) {
            RunFrames(1);
            const std::vector<Ref<Bullet>> now = FindAllInScene<Bullet>();
            for (const Ref<Bullet>& shot : now) {
                const bool isNew = std::ranges::find(out, shot) == out.end();
                if (isNew && (shots.empty() || shots.back() != frame)) shots.push_back(frame);
            }
            out = now;
        }
        Release();
        ASSERT_GE(shots.size(), 3u) << testing::PrintToString(shots);
        EXPECT_NEAR(shots[1] - shots[0], bullet.firstGap, 2) << testing::PrintToString(shots);
        EXPECT_NEAR(shots[2] - shots[1], bullet.laterGap, 2) << testing::PrintToString(shots);
    }
}

// The finger stays on the turret 25 ahead while a second one is set 2 to the side and only 15
// ahead. The nearer must win although the finger points at the other.
TEST_F(WeaponTest, AHomingShotTakesTheNearestMonsterOfItsThreeProbes) {
    const Ref<Template> turret = Templates::Require("Monsters/Turret");
    const auto place = [&](Vec3 fromHero) {
        // Turned by 180 degrees, so that the turret faces the hero.
        return Instantiate(turret, Hero().node->TransformPoint(fromHero), Quat::Euler(0, 180, 0))
            ->Get<MonsterControl>();
    };
    const Ref<MonsterControl> ahead = place({0, 0, 25});
    RunFrames(1);
    const Vec3 finger = engine::Camera::Main()->WorldToScreen(ahead->monsterCenterTrans->Position());
    EXPECT_EQ(Gun().GetTargetMonster(finger), ahead);
    // Off the middle probe's line, on one of the outer ones.
    for (const float side : {2.0f, -2.0f}) {
        const Ref<MonsterControl> aside = place({side, 0, 15});
        RunFrames(1);
        EXPECT_EQ(Gun().GetTargetMonster(finger), aside) << side;
        // Removed before the other side is tried, or that case could still find this one at the
        // same distance.
        aside->node->DestroyNow();
    }
    ahead->node->DestroyNow();
    RunFrames(1);
    EXPECT_FALSE(Gun().GetTargetMonster(finger));
}

// No touch is pushed here: this kind of fire starts with Arm alone. The count reads the bullets in
// the scene, so it relies on all four still flying after 0.7 s.
TEST_F(WeaponTest, SingleShotsComeAtTheirRateWithAPauseToReload) {
    Arm(BulletEmitterType::单粒子弹);
    Gun().shootRate = 10;
    Gun().TotalLoadingTime = 5;
    RunSeconds(0.7f);
    EXPECT_EQ(FindAllInScene<Bullet>().size(), 4u);
}

TEST_F(WeaponTest, BadOffsetsAreSkipped) {
    const auto row = std::make_shared<BulletLevelPropertyConfig>();
    // The entry x is not a number and is dropped, while its neighbours keep their order, which
    // leaves 2 and -1.
    for (const auto& [text, offsets] :
         {std::pair{"2,x,-1", std::vector{2.0f, -1.0f}}, std::pair{"", std::vector{0.0f}}}) {
        row->bulletOffsets = text;
        Hero().UseTempBullet(row, Templates::Require("Bullets/Shell"), true);
        EXPECT_EQ(Gun().angleoffsetList, offsets);
    }
}

// Follows one gun through three rows: the table's row for level 4, a temporary row laid over it,
// and the table's row again once that is withdrawn.
TEST_F(WeaponTest, TheGunTakesTheRowOfTheHerosLevelAndATemporaryRowWhileItLasts) {
    const int role = GameDataManager::getCurrentRoleIndex();
    // The table counts roles from 1 and the game from 0, hence the role + 1. A missing row fails
    // the test here and yields a default one, so the checks go on without reading an empty value.
    const auto tableRow = [role](int level) {
        const auto row = RoleBulletPropertyManager::instance->GetBulletPropertyConfig(role + 1, level);
        EXPECT_TRUE(row) << level;
        return row.value_or(BulletLevelPropertyConfig{});
    };
    ItemManager::instance->UpgradeItemTo(role + 100, 4);
    // The upgrade alone is not what the gun listens for in this test; the event makes it read its
    // level and row again.
    GameEventDispatcher::dispatcherEvent(FirePointUpdateEvent());
    EXPECT_EQ(Gun().level, 4);
    EXPECT_EQ(Gun().roleBulletProCfg->bulletDamage, tableRow(4).bulletDamage);
    EXPECT_EQ(Gun().CdTime, tableRow(4).cdTime);
    // If both levels had the same damage, the checks above would pass even for a gun that had
    // stayed on level 1.
    EXPECT_NE(tableRow(4).bulletDamage, tableRow(1).bulletDamage) << "the levels must differ for this to show";

    const auto temporary = std::make_shared<BulletLevelPropertyConfig>();
    temporary->bulletOffsets = "2,1,0,-1,-2,0";
    temporary->cdTime = 0.5f;
    temporary->bulletDamage = 77;
    Hero().UseTempBullet(temporary, Templates::Require("Bullets/Shell"), true);
    // A level's change in the middle of it keeps the temporary row.
    GameEventDispatcher::dispatcherEvent(FirePointUpdateEvent());
    // A repeated offset is kept: six numbers in the text give six entries, with 0 in two places.
    EXPECT_EQ(Gun().angleoffsetList, (std::vector<float>{2, 1, 0, -1, -2, 0}));
    EXPECT_EQ(Gun().CdTime, 0.5f);
    EXPECT_EQ(Gun().roleBulletProCfg->bulletDamage, 77);

    Hero().UseTempBullet({}, {}, false);
    EXPECT_EQ(Gun().roleBulletProCfg->bulletDamage, tableRow(4).bulletDamage);
    EXPECT_EQ(Gun().CdTime, tableRow(4).cdTime);
}

// The order of the rows is part of the test, since they all act on one gun. The click sets the
// range 3 to 4, the homing choice leaves that as it is, and the traditional one sets 5 to 6. The
// last row asks for the click while in a barrage, so the bullet type and range of the row before
// must stay.
TEST_F(WeaponTest, OnlyASweepChangesItsBulletChoice) {
    Gun().clicDamageLow = 3;
    Gun().clickDamageHigh = 4;
    Gun().tarDamageLow = 5;
    Gun().traDamageHeigh = 6;
    const struct {
        BulletEmitterType kind;
        int choice;
        ShootBulletType chosen;
        float low, high;
    } cases[] = {
        {BulletEmitterType::水平旋转弹幕, 2, ShootBulletType::点击, 3, 4},
        {BulletEmitterType::水平旋转弹幕, 1, ShootBulletType::跟踪, 3, 4},  // a homing shot keeps the range it found
        {BulletEmitterType::水平旋转弹幕, 0, ShootBulletType::传统, 5, 6},
        {BulletEmitterType::自由方向弹幕, 2, ShootBulletType::传统, 5, 6},
    };
    for (const auto& [kind, choice, chosen, low, high] : cases) {
        SCOPED_TRACE(choice);
        Gun().type = kind;
        Gun().ChangeShootBulletType(choice);
        EXPECT_EQ(Gun().shootBulletType, chosen);
        EXPECT_EQ(Gun().damageRangeLow, low);
        EXPECT_EQ(Gun().damageRangeHigh, high);
    }
}

// InitLocal takes the sideways offset: at 0 the shot meets the hero and at 3 it passes him. Both
// must be gone within the second, so a miss does not leave the shot flying beside him.
TEST_F(WeaponTest, AShotThatKeepsPaceWithTheHeroHurtsHimOnlyWhenAimedAtHim) {
    RunSeconds(4);
    for (const auto& [offset, isHurt] : {std::pair{0.0f, true}, std::pair{3.0f, false}}) {
        SCOPED_TRACE(offset);
        const int before = Healthy::instance->HealthyValue();
        const Ref<Bullet> shot =
            Instantiate(Templates::Require("Bullets/Enemy/Bolt"), HeroPosition() + Vec3{0, 2, 20}, Quat{})->Get<Bullet>();
        shot->InitLocal(offset);
        RunSeconds(1);
        EXPECT_FALSE(shot);
        EXPECT_EQ(Healthy::instance->HealthyValue() < before, isHurt);
    }
}

TEST_F(WeaponTest, TheShieldStopsMonsterShotsUntilItRunsOut) {
    // Fires one aimed shot from 20 ahead and tells whether the hero's health has fallen a second
    // later.
    const auto isHurtByShot = [] {
        const int before = Healthy::instance->HealthyValue();
        Instantiate(Templates::Require("Bullets/Enemy/Bolt"), HeroPosition() + Vec3{0, 2, 20}, Quat{})
            ->Get<Bullet>()
            ->InitLocal(0);
        RunSeconds(1);
        return Healthy::instance->HealthyValue() < before;
    };
    RunSeconds(4);
    Hero().attackCtrl->UseSuperShield();
    EXPECT_FALSE(isHurtByShot());
    // The shot above has already used a second of the shield, so after its full duration more it
    // has surely run out.
    RunSeconds(Hero().attackCtrl->shieldDuration);
    EXPECT_TRUE(isHurtByShot());
}

// Each change stores the type it replaces in pretype, and a reset goes back to it. Changing to 1
// and then 2 gives the pair (1, 2), and the reset gives (1, 1). Type 1 shows the wall, 2 hides it
// and 0 leaves it as it was.
TEST_F(WeaponTest, AShootTypeResetUndoesTheLastChangeAndOnlyFreeAimShowsTheWall) {
    Node& wall = *Hero().AirWall;
    const auto expectTypes = [](int before, int now) {
        for (const auto& gun : Model().BulletEmitters) {
            // The list of emitters can hold empty entries, which are passed over.
            if (!gun) continue;
            EXPECT_EQ(static_cast<int>(gun->pretype), before);
            EXPECT_EQ(static_cast<int>(gun->type), now);
        }
    };
    ASSERT_TRUE(Gun().node->IsActiveSelf());
    Model().ChangeShootType(1);
    EXPECT_TRUE(wall.IsActiveSelf());
    Model().ChangeShootType(2);
    expectTypes(1, 2);
    EXPECT_FALSE(wall.IsActiveSelf());
    Model().ResetShootType();
    expectTypes(1, 1);
    EXPECT_TRUE(wall.IsActiveSelf());

    for (const bool shown : {true, false}) {
        // Tries both starting states, since a wall that happened to be shown or hidden already
        // would prove nothing about type 0. The reset at the end of the pass returns the guns to
        // type 1, which the next pass expects as pretype.
        wall.SetActive(shown);
        Model().ChangeShootType(0);
        expectTypes(1, 0);
        EXPECT_EQ(wall.IsActiveSelf(), shown);
        Model().ResetShootType();
    }
}

// Starts a show and then asks for another while the first is running. The second must be refused:
// its callback adds 100, so a total of 1 proves that the first one ended once and the other never
// called back. Afterwards the camera, the clock, the right to pause and the running animation must
// all be as in play.
TEST_F(WeaponTest, EveryShowCallsBackOnceAndHandsTheRunBack) {
    using Show = void (PlayerModelController::*)(CallBack_Void);
    for (int role = 0; role < kHeroes; ++role) {
        Become(role);
        for (const Show show :
             {&PlayerModelController::PlayPlayerNewSkillAni, &PlayerModelController::PlayPlayerWeaponSkillAni}) {
            SCOPED_TRACE(role);
            int ends = 0;
            (Model().*show)([&ends] { ++ends; });
            Model().PlayPlayerSkillAni([&ends] { ends += 100; });
            RunSeconds(1);
            EXPECT_EQ(ends, 0);
            EXPECT_TRUE(Model().SkillCloseUpCamera->IsEnabled());
            RunSeconds(6);
            EXPECT_EQ(ends, 1);
            EXPECT_FALSE(Model().SkillCloseUpCamera->IsEnabled());
            EXPECT_FALSE(engine::Clock::Named("Root").paused);
            EXPECT_TRUE(Master::canPause);
            EXPECT_TRUE(Model().IsPlayRunAni());
        }
    }
}

// The cues are due at 0.001 s and 0.002 s, both inside one frame, yet the second must wait for the
// next. The flag in each cue decides whether the effect hangs on its holder or stands free at the
// root of the scene.
TEST_F(WeaponTest, ASkillShowFiresItsCuesOneAFrameInTheirOrder) {
    Become(1);
    const Ref<Template> blast = Templates::Require("Effects/Arms/Blast");
    const Ref<Node> hand = Model().node;
    Model().LMRParticleConfigs = {{blast, hand, 0.001f, true, 2}, {blast, hand, 0.002f, false}};
    Model().PlayPlayerSkillAni({});

    const auto isBlast = [](Ref<Node> node) { return node->Name() == "Blast(Clone)"; };
    const auto following = [&] { return std::ranges::count_if(hand->Children(), isBlast); };
    // Counts the effects on the holder and at the root together, so a cue is seen wherever it
    // lands.
    const auto fired = [&] { return following() + std::ranges::count_if(engine::Scenes::Roots(), isBlast); };
    ASSERT_TRUE(RunUntil([&] { return fired() > 0; }, 3));
    EXPECT_EQ(fired(), 1) << "cues due together still fire one a frame";
    ASSERT_EQ(following(), 1) << "the first cue follows its holder";
    // The children are kept in a variable because find_if returns an iterator into them.
    const std::vector<Ref<Node>> held = hand->Children();
    // The last number of the first cue is its scale, 2 on all three axes.
    EXPECT_TRUE(engine::Near((*std::ranges::find_if(held, isBlast))->LocalScale(), Vec3::One() * 2));
    RunFrames();
    EXPECT_EQ(fired(), 2);
    EXPECT_EQ(following(), 1);
}

// The show's end is set to one second, so two things could each finish it. The callback must still
// come once, and the model's body must be back at its own origin in spite of the fixZ set here.
TEST_F(WeaponTest, AScanThatOutlastsItsShowEndsItOnlyOnce) {
    Become(1);
    Model().EndTime = 1;
    Model().fixZ = 3;
    int ends = 0;
    Model().PlayPlayerNewSkillAni([&ends] { ++ends; });
    RunSeconds(7);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(engine::Near(Model().node->FindChild("Body")->LocalPosition(), {}));
}

// With the show switched off, the callback comes before the call returns, and neither the clock
// nor the camera is touched. The runners start at 0, 1 and 2 s, and equipSkillCount stops them at
// three.
TEST_F(WeaponTest, WithoutItsShowTheRoleSkillCallsBackAtOnceAndSendsItsRunnersOneIntervalApart) {
    Become(0);
    Model().dontShowRoleSkillAction = true;
    Model().equipSkillCount = 3;
    Model().equipSkillInterval = 1;
    // Long enough that the first runner is still there when the last count is made.
    Model().equipSkillDuration = 10;
    int ends = 0;
    Model().PlayPlayerNewSkillAni([&ends] { ++ends; });
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(engine::Clock::Named("Root").paused);
    EXPECT_TRUE(Master::canPause);
    EXPECT_FALSE(Model().SkillCloseUpCamera->IsEnabled());
    const auto runners = [] {
        const auto isRunner = [](Ref<Node> node) { return node->Name() == "Comet1(Clone)"; };
        return std::ranges::count_if(engine::Scenes::Roots(), isRunner);
    };
    EXPECT_EQ(runners(), 1);
    // Moves the counting to the middle of each interval, at 1.5, 2.5 and 3.5 s, away from the
    // moments when a runner starts.
    RunSeconds(0.5f);
    for (const int expected : {2, 3, 3}) {
        RunSeconds(1);
        EXPECT_EQ(runners(), expected);
    }
    EXPECT_EQ(ends, 1);
}

TEST_F(WeaponTest, AScanMarksEachObstacleInViewOnceAndSparesThoseBehind) {
    Become(1);
    // The obstacle has two colliders on its model, so a scan that counted colliders would mark it
    // twice.
    const auto place = [](float ahead) {
        const Ref<Node> obstacle = Spawn(R"(<Node layer="Obstacle"><ObstacleComponent/>
            <Node name="Model"><BoxCollider isTrigger="true"/><SphereCollider isTrigger="true"/></Node></Node>)");
        obstacle->SetPosition(HeroPosition() + Vec3{0, 6, ahead});
        return obstacle;
    };
    place(40);
    place(-60);
    // The show plays on while the game is paused, and the marks must still appear.
    Master::SetState(GameState::Pause);
    Model().PlayPlayerNewSkillAni({});
    RunSeconds(1.9f);
    const auto isMark = [](Ref<Node> node) { return node->Name() == "ScanMark(Clone)"; };
    EXPECT_EQ(std::ranges::count_if(engine::Scenes::Roots(), isMark), 1);
}

// Times the blows from both sides. The marks take 2 s and the lasers 1 s, so nothing may have
// fallen at 2.9 s, and at 3.2 s both the obstacle and the monster must be struck.
TEST_F(WeaponTest, AScanStrikesWhatItMarkedOnlyOnceItsLasersHaveFlown) {
    Become(1);
    const Ref<Node> obstacle = Spawn(R"(<Node layer="Obstacle"><ObstacleComponent/>
        <Node name="Model"><BoxCollider isTrigger="true"/></Node></Node>)");
    obstacle->SetPosition(HeroPosition() + Vec3{0, 6, 40});
    const Ref<MonsterControl> beetle = Instantiate(Templates::Require("Monsters/Beetle"))->Get<MonsterControl>();
    beetle->Init();
    beetle->node->SetPosition(HeroPosition() + Vec3{0, 0, 30});
    RunFrames(2);
    Master::SetState(GameState::Pause);
    Model().PlayPlayerNewSkillAni({});
    // An obstacle counts as struck whether it was destroyed or just switched off.
    const auto isGone = [&] { return !obstacle || !obstacle->IsActive(); };
    // Two marks over 2 s and two lasers over 1 s come first; the blows fall together after them.
    RunSeconds(2.9f);
    EXPECT_FALSE(isGone());
    EXPECT_GT(beetle->curHealth, 0);
    RunSeconds(0.3f);
    EXPECT_TRUE(isGone());
    EXPECT_LE(beetle->curHealth, 0);
}

// Asks for a loss of exactly 1, so the damage must reach the monster's health once and unchanged.
TEST_F(WeaponTest, LightningAndLaserHurtAnOrdinaryMonster) {
    const Ref<MonsterControl> beetle = Instantiate(Templates::Require("Monsters/Beetle"))->Get<MonsterControl>();
    beetle->Init();
    RunFrames(2);
    const float before = beetle->curHealth;
    HurtAnyEnemy(*beetle->node, 1);
    EXPECT_EQ(beetle->curHealth, before - 1);
}

// The sender decides. An event sent by another runner's CharacterControl is left alone, while the
// same event sent by a plain node is obeyed, even though that node carries the other control.
TEST_F(WeaponTest, TheHerosModelIgnoresAnotherRunnersEvents) {
    const AnimatorEvent reverse(AnimatorEventType::人物反向);
    const Ref<Node> other = Spawn(R"(<Node active="false"><CharacterControl/></Node>)");
    GameEventDispatcher::dispatcherEvent(other->Get<CharacterControl>(), reverse);
    EXPECT_FALSE(Model().doPlayerReverse);
    GameEventDispatcher::dispatcherEvent(other, reverse);
    EXPECT_TRUE(Model().doPlayerReverse);
}

// The turn event goes out without a sender, so both models can hear it. The second model was set
// up for another runner and must keep its rotation exactly, while the hero's yaw changes by 90
// degrees.
TEST_F(WeaponTest, OnlyTheHerosModelTurnsAboutTheUpAxis) {
    const Ref<Node> other = Instantiate(Templates::Require("Players/Player_2"), Vec3(5, 0, 0), Quat{});
    const Ref<Node> rival = Spawn(R"(<Node active="false"><CharacterControl/></Node>)");
    other->Get<PlayerModelController>()->Init(rival->Get<CharacterControl>(), true);
    RunFrames(2);
    const Quat otherFacing = other->Rotation();
    const float heroYaw = Model().node->Euler().y;
    GameEventDispatcher::dispatcherEvent(AnimatorEvent(AnimatorEventType::Up轴转向, 90, 900));
    RunSeconds(0.5f);
    EXPECT_EQ(other->Rotation(), otherFacing);
    EXPECT_NEAR(engine::DeltaAngle(heroYaw, Model().node->Euler().y), 90, 1);
}

// Uses the plain scene instead of RunTest, since the previews must work without a level having
// been started.
class MechPreviewTest : public engine::SceneTest {};

// Level n lights the nth fire point and takes the nth rate. From level 2, an upgrade to 1 is
// ignored and a bare upgrade goes to 3, where another one changes nothing. A level beyond the
// lists uses their last entries, so 9 gives C and the rate 3.
TEST_F(MechPreviewTest, AGunsLevelsLeadItsFirePointsAndNeverFallOnUpgrade) {
    const Ref<Node> gun = Spawn(R"(<Node><Node name="A"/><Node name="B"/><Node name="C"/></Node>)");
    BulletEmitterConfig config;
    config.firePoints = {gun->FindChild("A"), gun->FindChild("B"), gun->FindChild("C")};
    config.showRates = {1, 2, 3};
    // Joins the names of all the points that are lit, so an answer of B alone also proves that A
    // and C are dark.
    const auto active = [&] {
        std::string names;
        for (const Ref<Node>& point : config.firePoints) names += point->IsActiveSelf() ? point->Name() : "";
        return names;
    };
    config.Init(2);
    EXPECT_EQ(active(), "B");
    EXPECT_EQ(config.curShowRate, 2);
    config.Upgrade(1);
    EXPECT_EQ(config.curLevel, 2);
    config.Upgrade();
    config.Upgrade();
    EXPECT_EQ(config.curLevel, 3);
    EXPECT_EQ(active(), "C");
    // The weapons give one fire point for all the levels that a hero reaches.
    config.Init(9);
    EXPECT_EQ(active(), "C");
    EXPECT_EQ(config.showRate(), 3);
}

// A stage covers five levels and shows the first of them, 5 * (stage - 1) + 1, which gives 1, 6
// and 11. A fourth stage is held at the third.
TEST_F(MechPreviewTest, TheArmoursThreeStagesShowItsLevelsOneSixAndEleven) {
    const Ref<Node> stage =
        Spawn(R"(<Node><MechPreViewController MechContainerCenter="C" MechContainerLeft="L" MechContainerRight="R"/>
                                     <Node name="C"/><Node name="L"/><Node name="R"/></Node>)");
    stage->Get<MechPreViewController>()->ShowMechPreView(1, 1);
    const Ref<BulletEmitter> emitter = FindAllInScene<BulletEmitter>().at(0);
    for (const auto& [stageOfArmour, level] : {std::pair{1, 1}, std::pair{2, 6}, std::pair{3, 11}, std::pair{4, 11}}) {
        emitter->StartMechPreView(1, stageOfArmour);
        EXPECT_EQ(emitter->level, level) << stageOfArmour;
    }
}

// Types 0 and 4 lie just outside the valid 1 to 3 and must place no model and hide no container.
// Type 3 uses the centre alone and switches the left one off.
TEST_F(MechPreviewTest, OnlyTheArmoursThreeLevelsPlaceModelsAndAShotReturnedTwiceIsPooledOnce) {
    const Ref<Node> stage =
        Spawn(R"(<Node><MechPreViewController MechContainerCenter="C" MechContainerLeft="L" MechContainerRight="R"/>
                                     <Node name="C"/><Node name="L"/><Node name="R"/></Node>)");
    const Ref<MechPreViewController> preview = stage->Get<MechPreViewController>();
    const auto models = [&](const char* name) { return stage->FindChild(name)->ChildCount(); };
    for (const int type : {0, 4}) preview->ShowMechPreView(type, 1);
    EXPECT_EQ(models("C") + models("L") + models("R"), 0);
    EXPECT_TRUE(stage->FindChild("C")->IsActiveSelf());
    preview->ShowMechPreView(3, 1);
    EXPECT_EQ(models("C"), 1);
    EXPECT_FALSE(stage->FindChild("L")->IsActiveSelf());

    const Ref<Template> shotTemplate = Templates::Load("Bullets/Laser");
    const Ref<Node> shot = preview->GetSpawnObjectByPrefab(shotTemplate);
    EXPECT_EQ(shot->Name(), shotTemplate->Name());
    preview->AddObjectToPool(shot);
    // The second return must have no effect. Had the shot gone into the pool twice, the two
    // requests below would both receive it, and two owners would share one node.
    preview->AddObjectToPool(shot);
    EXPECT_FALSE(shot->IsActiveSelf());
    EXPECT_EQ(preview->GetSpawnObjectByPrefab(shotTemplate), shot);
    EXPECT_NE(preview->GetSpawnObjectByPrefab(shotTemplate), shot);
}

TEST_F(MechPreviewTest, FiresWithoutARunAndReusesItsShots) {
    // In this state an ordinary shot is taken away at once, as the bullet tests show, so any
    // bullet found below was fired as a preview shot.
    Master::SetState(GameState::LevelComplete);
    const Ref<Node> stage =
        Spawn(R"(<Node><MechPreViewController MechContainerCenter="C" MechContainerLeft="L" MechContainerRight="R"/>
                                     <Node name="C"/><Node name="L"/><Node name="R"/></Node>)");
    stage->Get<MechPreViewController>()->ShowMechPreView(1, 1);
    RunSeconds(10);
    EXPECT_EQ(FindAllInScene<BulletEmitter>().size(), 2u);
    EXPECT_FALSE(FindAllInScene<Bullet>().empty());
    // Hidden bullets are counted too. Ten seconds of fire staying under 30 objects means that
    // spent shots are handed out again.
    EXPECT_LT(FindAllInScene<Bullet>(Inactive::Include).size(), 30u);
}

}  // namespace
}  // namespace lumenar
