/*
 * Exercises the menu's showroom: the room where a hero, weapon or pet stands and turns, the
 * preview stage on which skills are demonstrated in a loop, the preview page that sells them, and
 * a few small widgets. The fixture opens the menu scene, which supplies the room, and the stage is
 * reached through the room's PrevBox. Most tests start an action, advance the game by seconds or
 * frames and then look at the scene, so the sampling times are chosen to fall between the events
 * they tell apart. Objects that are replaced or destroyed may need a frame to disappear, hence the
 * single frames before many of the counts.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/SoundSource.h"
#include "core/text/LanguageManager.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/showroom/UILaserCtr.h"
#include "systems/pets/PetAnimsCtrl.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "core/blackboard/GameDataManager.h"
#include "support/RunTest.h"
#include "systems/common/Holdings.h"
#include "systems/equipment/DeviceManager.h"
#include "systems/common/Models.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/roles/RoleManager.h"
#include "ui/collection/showroom/DemoSceneManager.h"
#include "ui/collection/showroom/DragModelRotateItem.h"
#include "ui/collection/showroom/ModelParts.h"
#include "ui/collection/showroom/PreviewBox.h"
#include "ui/collection/showroom/PreviewPanel.h"
#include "ui/collection/showroom/ShowSkillMoveCtr.h"
#include "ui/collection/showroom/UIAnimatorControl.h"
#include "ui/collection/showroom/UIDemo1SceneMgr.h"
#include "ui/collection/showroom/UIObstacleCtr.h"
#include "ui/collection/widgets/Hearts.h"
#include "ui/collection/widgets/ItemPrefab.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar {
namespace {

class ShowroomTest : public RunTest {
protected:
    ShowroomTest() { OpenMenu(); }

    // Also called within a test to come back from a level. Room() looks its instance up on every
    // call, so it follows whichever room is current after that.
    static void OpenMenu() {
        engine::Scenes::Open("Scenes/Menu");
        RunFrames(2);
    }
    static DemoSceneManager& Room() { return *DemoSceneManager::instance; }
    static float Yaw() { return Room().playerPos->LocalEuler().y; }
    // Waits until the hero may be turned, which means his entry is over. A failed assertion here
    // returns from this helper only; the calling test goes on.
    static void StandIdle(int roleId) {
        Room().SetChoiceRole(roleId, false);
        RunSeconds(0.7f);
        ASSERT_TRUE(RunUntil([] { return Room().canRotateModel(); }, 3));
    }
};

TEST_F(ShowroomTest, OnlyTheNewestHeroRemainsHoweverFastThePlayerPages) {
    // The gaps run from much shorter than a hero's change to longer than it, so a new choice falls
    // into different stages of the one before.
    for (const float gap : {0.05f, 0.25f, 0.45f, 0.8f}) {
        for (int role = 100; role <= 106; ++role) {
            Room().SetChoiceRole(role, false);
            RunSeconds(gap);
        }
        RunSeconds(0.7f);
        ASSERT_EQ(Room().playerPos->ChildCount(), 1) << gap;
        // The last role chosen is 106, the seventh counting from 100, hence the 7 in the model's
        // name.
        EXPECT_EQ(Room().playerModel->Name(), "PlayerPrefab7(Clone)");
        EXPECT_TRUE(Room().playerModel->IsActive());
    }
}

TEST_F(ShowroomTest, AHeroShowsTheEquipmentThatHeOwns) {
    ItemManager::instance->AddItem(851, 1);
    ItemManager::instance->AddItem(501, 1);
    // The weapon 851 and the wings 501 belong to hero 101. Hero 102 must stay bare, and his own
    // particles show just because no weapon is equipped.
    for (const auto& [role, isEquipped] : {std::pair{101, true}, {102, false}}) {
        StandIdle(role);
        EXPECT_EQ(Room().playerAni->weaponObjs.at(0)->IsActive(), isEquipped);
        EXPECT_EQ(Room().playerAni->WingAniCtr->node->IsActive(), isEquipped);
        EXPECT_EQ(Room().playerAni->rolePars.at(0)->IsActive(), !isEquipped);
        EXPECT_TRUE(Room().playerAni->effect);
    }
}

TEST_F(ShowroomTest, AHeroOnHisWayInDoesNotJoinTheWeapon) {
    Room().SetChoiceRole(100, false);
    // Chosen in the same frame as the hero, before his model is in. The pending entry has to be
    // dropped, or he would appear beside the weapon a moment later.
    Room().SetChoiceWeapon(850, DemoSceneManager::kParticlesAlternating);
    RunSeconds(1);
    EXPECT_EQ(Room().playerPos->ChildCount(), 0);
    EXPECT_TRUE(Room().weaponModel->IsActive());
}

TEST_F(ShowroomTest, AHerosPosesTakeIdsOrIndexesAndHisEffectIsReplacedAndBoneParticlesLiveOneShowing) {
    StandIdle(100);
    UIAnimatorControl& hero = *Room().playerAni;
    engine::Animator& body = *hero.animator;
    for (const int role : {103, 3}) {
        // Cleared before each call, so a 3 left by the call before cannot pass for a new one. Both
        // 103 and 3 must arrive as 3.
        body.SetInt("UpRoleID", 0);
        hero.PlayIdle(role);
        EXPECT_EQ(body.GetInt("UpRoleID"), 3) << role;
        body.SetInt("UpRoleID", 0);
        hero.PlayUpgrade(role);
        EXPECT_EQ(body.GetInt("UpRoleID"), 3) << role;
    }
    body.ResetTrigger("UI_IsPlaySelect");
    hero.PlayWingSelect(0, false, false);
    EXPECT_EQ(body.GetInt("UIModelType"), 2);
    EXPECT_FALSE(body.GetBool("UI_IsPlaySelect"));
    EXPECT_TRUE(hero.WingAniCtr->node->IsActive());
    // Slots without a particle are allowed; those that are filled must be off.
    for (const Ref<Node>& part : hero.WingPartis) EXPECT_FALSE(part && part->IsActive());

    // The shader's end thaws a frozen pose; after wings played at once it hands nothing on.
    for (const bool atOnce : {true, false}) {
        hero.PlayWingSelect(0, atOnce, true);
        // Switched off by hand, so that being enabled afterwards can come only from
        // ShaderAniOver() handing on to the wings.
        hero.WingAniCtr->SetEnabled(false);
        hero.HideAni();
        hero.ShaderAniOver();
        EXPECT_TRUE(body.IsEnabled()) << atOnce;
        EXPECT_EQ(hero.WingAniCtr->IsEnabled(), !atOnce) << atOnce;
    }

    hero.showEffect = false;
    // Destroyed at once, so the reference is empty and anything found after ShowRoleEffect() would
    // be newly made. None may be, as long as showEffect is false.
    if (hero.effect) hero.effect->DestroyNow();
    hero.ShowRoleEffect();
    EXPECT_FALSE(hero.effect);
    hero.ShowEffect();
    hero.ShowRoleEffect();
    const Ref<Node> first = hero.effect;
    hero.ShowRoleEffect();
    // The replaced effect is gone after this frame; the first reference then reads as empty while
    // hero.effect holds the new one.
    RunFrames();
    EXPECT_TRUE(!first && hero.effect);

    const Ref<Node> marked = Spawn("<Node><ParticleToBone/></Node>");
    // Switching the node off and on again is one complete showing, after which a node with
    // ParticleToBone destroys itself.
    marked->SetActive(false);
    marked->SetActive(true);
    RunFrames();
    EXPECT_FALSE(marked);
}

TEST_F(ShowroomTest, ParticlesKeepTheirDelaysAndASelectWithoutThemOrAtOnceHidesTheRoles) {
    UIAnimatorControl& hero =
        *PlaceModel(RoleManager::instance().GetRoleModelWithWeapon(100))->Get<UIAnimatorControl>();
    // all_of is true for an empty list, so without these conditions the checks on particles could
    // pass having looked at nothing.
    ASSERT_TRUE(hero.shaderAni && !hero.rolePars.empty() && !hero.weaponPars.empty());
    const auto shown = [](const std::vector<Ref<Node>>& parts) {
        return std::ranges::all_of(parts, [](const Ref<Node>& part) { return part->IsActiveSelf(); });
    };
    hero.HideWeaponParticle();
    hero.PlaySelect(0, true, true, true);
    // Half the delay must leave the particles hidden. The next wait brings the total to one and a
    // half delays, by when they must show.
    RunSeconds(hero.RolePartiDelyTime / 2);
    EXPECT_FALSE(shown(hero.rolePars));
    RunSeconds(hero.RolePartiDelyTime);
    EXPECT_TRUE(shown(hero.rolePars));

    hero.EquipWeapon(true);
    hero.PlaySelect(0, true, true, false);
    // Asks that every role particle be hidden, which is stricter than !shown(): that is already
    // true when a single one is off.
    EXPECT_FALSE(std::ranges::any_of(hero.rolePars, [](const Ref<Node>& part) { return part->IsActiveSelf(); }));
    RunSeconds(hero.WeaponPartiDelayTime + 0.1f);
    EXPECT_TRUE(shown(hero.weaponPars));
    EXPECT_FALSE(shown(hero.rolePars));

    // Set to the opposite of what is expected below, so the true found there was written by
    // PlaySelectNow().
    hero.animator->SetBool("UI_SelectLeft", false);
    hero.ShowRoleParticle();
    hero.PlaySelectNow(2);
    EXPECT_FALSE(std::ranges::any_of(hero.rolePars, [](const Ref<Node>& part) { return part->IsActiveSelf(); }));
    EXPECT_EQ(hero.animator->GetInt("UI_SelectId"), 2);
    EXPECT_TRUE(hero.animator->GetBool("UI_SelectLeft") && hero.animator->GetBool("UI_SelectIn"));
}

TEST_F(ShowroomTest, StepsEndAllTheWayRoundInBothDirections) {
    StandIdle(100);
    for (const bool clockwise : {true, false}) {
        for (int step = 1; step <= 10; ++step) {
            // Ten steps of 36 degrees make one full turn. Clockwise, the last target is 180 + 360
            // = 540, which DeltaAngle treats as 180, so the expected angle may grow past 360.
            Room().rotateModel(clockwise);
            RunFrames(20);
            ASSERT_FALSE(Room().isRotate) << step;
            EXPECT_NEAR(engine::DeltaAngle(Yaw(), 180 + (clockwise ? 36.0f : -36.0f) * step), 0, 0.01f);
        }
    }
}

TEST_F(ShowroomTest, AStepTargetsTheNextTenthOfATurnAcrossTheSeam) {
    StandIdle(100);
    struct Case {
        float yaw;
        bool clockwise;
        float target;
    };
    // A target past the seam is folded back: 340 + 36 = 376 becomes 16, and 10 - 36 = -26 becomes
    // 334. Exactly 360 is kept and not turned into 0.
    for (const Case& step : {Case{340, true, 16}, Case{10, false, 334}, Case{324, true, 360}}) {
        Room().playerPos->SetLocalEuler({0, step.yaw, 0});
        Room().rotateModel(step.clockwise);
        EXPECT_FLOAT_EQ(Room().targetY, step.target) << step.yaw;
        RunFrames(20);
        EXPECT_FALSE(Room().isRotate) << step.yaw;
        // Compared as angles, since a yaw of 0 and a target of 360 are the same direction.
        EXPECT_NEAR(engine::DeltaAngle(Yaw(), step.target), 0, 0.01f) << step.yaw;
    }
}

TEST_F(ShowroomTest, ADragTurnsTheHeroWhoSpinsOnAndStops) {
    StandIdle(100);
    const auto area = Spawn("<Node><DragModelRotateItem/></Node>")->Get<DragModelRotateItem>();
    area->OnBeginDrag({.position = {300, 0}});
    area->OnDrag({.position = {250, 0}});
    // Dragging 50 units to the left turns the hero by 50 degrees, from 180 to 230. After release
    // he spins on by about 40 more and stops near 270.
    EXPECT_NEAR(Yaw(), 230, 0.01f);
    area->OnEndDrag({.position = {250, 0}});
    RunSeconds(0.4f);
    EXPECT_FALSE(Room().isAutoRotate);
    EXPECT_NEAR(Yaw(), 270, 2);
}

TEST_F(ShowroomTest, TheCameraRigsJumpBetweenTheirPlacesAndTheStageStartsAChallengeOnOneHeart) {
    // An empty list would let both loops below pass without checking a rig.
    ASSERT_FALSE(Room().CameraAnis.empty());
    Room().ToggleCameraAni(true, false);
    // With false as the second argument the rigs jump instead of gliding, so the far place is
    // reached without a frame being run.
    for (const auto& rig : Room().CameraAnis) EXPECT_TRUE(Near(rig->node->LocalPosition(), rig->to, 0.001f));
    Room().ToggleCameraAni(false, false);
    RunFrames();
    for (const auto& rig : Room().CameraAnis) EXPECT_TRUE(Near(rig->node->LocalPosition(), rig->from, 0.001f));

    GameDataManager::setVal(G_DataType::Health_Max, 5);
    GameDataManager::setVal(G_DataType::Health, 5);
    // Both the maximum and the current health must drop from 5 to 1; the maximum alone would leave
    // a hero with more health than it allows.
    Room().StartGame();
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Health_Max), 1);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Health), 1);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Game_Level), ModelLevelManager::instance()->CurLevelID());
}

TEST_F(ShowroomTest, EveryWayBackFromARunLeavesOneVisibleBackdrop) {
    for (const bool isReset : {true, false}) {
        // Camera and backdrop are hidden before leaving, so the checks after the return show that
        // coming back makes the room visible again by itself.
        Room().HideScCamera();
        UIDemo1SceneMgr::instance->SetVisible(false);
        StartLevel(2);
        ASSERT_TRUE(UIDemo1SceneMgr::instance);
        if (isReset) UIDemo1SceneMgr::instance->Reset();
        OpenMenu();
        // Inactive objects are included, because a second backdrop that is merely hidden would
        // still be a leftover.
        EXPECT_THAT(FindAllInScene<UIDemo1SceneMgr>(Inactive::Include),
                    testing::ElementsAre(UIDemo1SceneMgr::instance));
        EXPECT_TRUE(Room().scCamera->IsActiveAndEnabled());
    }
}

TEST_F(ShowroomTest, EveryDemoFellsADummyLoopsAndIsClearedAway) {
    PreviewBox& stage = *Room().PrevBox;
    const auto dummies = [] { return FindAllInScene<UIObstacleCtr>().size(); };
    // Each row names the stage method, the first id and the number of ids: weapons 850 to 856,
    // devices 300 to 306 and pets 31 to 36.
    const std::tuple<void (PreviewBox::*)(int), int, int> kinds[] = {
        {&PreviewBox::ShowWeapon, 850, 7}, {&PreviewBox::ShowDevice, 300, 7}, {&PreviewBox::ShowPet, 31, 6}};
    for (const auto& [show, first, count] : kinds) {
        for (int id = first; id < first + count; ++id) {
            SCOPED_TRACE(id);
            (stage.*show)(id);
            RunSeconds(3);
            // Fewer than three dummies means that the demo has felled at least one. The return to
            // three shows that the loop has started over.
            EXPECT_LT(dummies(), 3u);
            EXPECT_TRUE(RunUntil([&] { return dummies() == 3; }, 6));
            // Runs into the next round, so that Reset() has to clear a demo in progress, with
            // projectiles possibly in flight or parked.
            RunSeconds(1.2f);
            stage.Reset();
            RunFrames();
            EXPECT_THAT(FindAllInScene<ShowSkillMoveCtr>(Inactive::Include), testing::IsEmpty());
            EXPECT_EQ(stage.RolePos->ChildCount() + stage.PetPos->ChildCount(), 0);
        }
    }
}

TEST_F(ShowroomTest, ADummyTakesItsHitsFallsAndTakesNoMoreButABeamsFellingLeavesItHittable) {
    const auto dummy = Instantiate(Templates::Require("Showroom/Demo/Dummy"))->Get<UIObstacleCtr>();
    dummy->Blood = 5;
    // With -1 the dummy keeps the Blood set above, so the first hit returns 4. Passing 3, as for
    // the second dummy, sets the number itself.
    dummy->init(-1);
    // The fifth hit brings it to 0 and fells it; the one after that is answered with -1.
    for (const int left : {4, 3, 2, 1, 0, -1}) EXPECT_EQ(dummy->OnObstacleHurt(), left);
    EXPECT_TRUE(RunUntil([&] { return !dummy; }, 5));

    const auto felled = Instantiate(Templates::Require("Showroom/Demo/Dummy"))->Get<UIObstacleCtr>();
    felled->init(3);
    felled->OnDie();
    // OnDie() starts the fall without touching the hit count, so a hit still counts down from 3 to
    // 2.
    EXPECT_EQ(felled->OnObstacleHurt(), 2);
    EXPECT_TRUE(RunUntil([&] { return !felled; }, 5));
}

TEST_F(ShowroomTest, ASkillObjectTakesItsLookAndHeadStartByItsPlaceRunsItsLifeAndIsParkedOrDestroyed) {
    for (const bool isDestroy : {false, true}) {
        const Ref<Node> shot = Spawn(R"(<Node><ShowSkillMoveCtr/><Node name="A"/><Node name="B"/><Node name="C"/></Node>)");
        ShowSkillMoveCtr& flight = *shot->Get<ShowSkillMoveCtr>();
        flight.skillObjs = shot->Children();
        flight.trackStartDistances = {2, 4};
        flight.dnotMove = true;
        // Before Init() the object must stay put, even though it is active and frames go by.
        RunFrames(2);
        EXPECT_EQ(shot->Position(), Vec3()) << "idle until it is launched";
        flight.Init(5, 1, isDestroy);
        EXPECT_FALSE(flight.isAvailable);
        // For a first argument of 5, the third of the three looks is the one shown, and the object
        // starts 5 units ahead along its own forward direction.
        for (int look = 0; look < 3; ++look) EXPECT_EQ(shot->Child(look)->IsActiveSelf(), look == 2) << look;
        const Vec3 start = shot->Forward() * 5;
        EXPECT_NEAR((shot->Position() - start).Length(), 0, 1e-4f);
        RunSeconds(0.8f);
        EXPECT_NEAR((shot->Position() - start).Length(), 0, 1e-4f) << "it does not move";
        // The two waits, 0.8 s and then 1.2 s in all, lie on either side of the life of 1 passed
        // to Init().
        RunSeconds(0.4f);
        if (isDestroy) {
            // Once destroyed, only the Ref may be asked; flight is a plain reference into the node
            // and must not be read any more. A parked object stays alive and reports itself
            // available again.
            EXPECT_FALSE(shot);
        } else {
            EXPECT_TRUE(flight.isAvailable && !shot->IsActiveSelf());
        }
    }
}

TEST_F(ShowroomTest, AMissingModelLeavesTheStageIdle) {
    PreviewBox& stage = *Room().PrevBox;
    // The ids 48 and 899 have no model. Each entry point has to put up with that and leave no loop
    // running and nothing to turn.
    stage.ShowPet(48);
    EXPECT_FALSE(stage.loopAni);
    stage.CreatePet(48, false);
    stage.RefreshEvoState(false, 1);
    stage.CreateWeapon(899, true, false);
    Room().SetChoicePet(48);
    Room().SetChoiceWeapon(899, DemoSceneManager::kParticlesShown);
    EXPECT_FALSE(Room().canRotatePet());
    EXPECT_FALSE(Room().weaponModel);
}

TEST_F(ShowroomTest, ThePreviewSellsADeviceThenItsTopLevelThenNothing) {
    for (const int currency : {1, 2}) ItemManager::instance->AddItem(currency, 1000000);
    PreviewPanel::Show(301, PreviewType::预览Glimrod, 700, OpenUIFrom::UISelectRole, {});
    for (const char* caption : {"立即购买", "一键满级", "已满级"}) {
        EXPECT_EQ(PreviewPanel::instance->BtnText->text, caption);
        const int wealth = Holdings::Of(1).Count() + Holdings::Of(2).Count();
        // Read before the tap, because the tap may itself bring the device to its top level. The
        // amount held must stay the same exactly when it was there already.
        const bool isAtTop = DeviceManager::instance->IsDeviceMaxLevel(301);
        PreviewPanel::instance->OnBuyClick();
        EXPECT_EQ(Holdings::Of(1).Count() + Holdings::Of(2).Count() == wealth, isAtTop);
    }
    // Closed before its entry has ended.
    PreviewPanel::instance->OnClose();
    // Gives the interrupted entry time to run out, so that a step of it still pending would be
    // caught starting the demo after the close.
    RunSeconds(1);
    EXPECT_FALSE(PreviewPanel::instance);
    EXPECT_FALSE(Room().PrevBox->loopAni);
}

TEST_F(ShowroomTest, TheProjectileDemosKeepTheirTimelinesAndAWeaponDemoRestartsFromItsDelay) {
    UIAnimatorControl& hero =
        *PlaceModel(RoleManager::instance().GetRoleModelWithWeapon(100))->Get<UIAnimatorControl>();
    const Ref<Node> holder = Spawn("<Node/>");
    const Ref<Template> burst = Templates::Require("Showroom/Parts/UpgradeBurst");
    // Each particle waits 0.5 s after the one before, giving 0.5 and 1 s. The projectile delay
    // counts from the last: 1 + 0.3 = 1.3 s, and the interval of 0.2 s puts the second at 1.5 s.
    hero.roleParticleConfigs = {{burst, holder, 0.5f, true, 1}, {burst, holder, 0.5f, true, 1}};
    hero.DeviceSkillPref = Templates::Require("Showroom/Demo/Wave");
    hero.DeviceSkillCount = 2;
    hero.DeviceSkillCreateDelay = 0.3f;
    hero.DeviceSkillInterval = 0.2f;
    // Longer than the whole timeline, so a count can only fall through a reset and not because a
    // projectile ran out.
    hero.DeviceSkillDuration = 5;
    hero.fixSkillRolePos = {0, 0, 1};
    const Ref<Node> body = hero.animator->node;
    const float bodyZ = body->LocalPosition().z;
    const auto flying = [] { return FindAllInScene<ShowSkillMoveCtr>().size(); };

    // Particles at 0.5 and 1 s, projectiles at 1.3 and 1.5 s.
    hero.PlayDeviceSkill(300, {});
    // The animator numbers devices from 1, so id 300 becomes 1.
    EXPECT_EQ(hero.animator->GetInt("RoleId"), 1);
    const std::tuple<float, int, std::size_t> kTimeline[] = {
        {0.4f, 0, 0}, {0.6f, 1, 0}, {1.1f, 2, 0}, {1.4f, 2, 1}, {1.6f, 2, 2}};
    float now = 0;
    for (const auto& [at, particles, projectiles] : kTimeline) {
        // The table holds times from the start, while RunSeconds() takes a step, hence the
        // difference.
        RunSeconds(at - now);
        now = at;
        SCOPED_TRACE(at);
        EXPECT_EQ(holder->ChildCount(), particles);
        EXPECT_EQ(flying(), projectiles);
    }
    hero.ResetDeviceSkillCtr();
    RunFrames();
    EXPECT_EQ(flying(), 0u);

    // No shot: the end comes right after the delay.
    int ends = 0;
    hero.WeaponSkillPref = Templates::Require("Showroom/Demo/Shot");
    hero.WeaponSkillCount = 0;
    hero.WeaponSkillCreateDelay = 0.3f;
    // With no shot to fire, the callback is due after 0.3 s: not yet at 0.2 s, but done by 0.4 s.
    hero.PlayPlayerWeaponSkillAni([&ends] { ++ends; });
    RunSeconds(0.2f);
    EXPECT_EQ(ends, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(ends, 1);

    // A restart waits its delay again and leaves the shot already fired in flight.
    hero.WeaponSkillCount = 2;
    hero.WeaponSkillInterval = 0.2f;
    hero.WeaponSkillDuration = 5;
    hero.PlayPlayerWeaponSkillAni([&ends] { ++ends; });
    RunSeconds(0.4f);
    EXPECT_EQ(flying(), 1u);
    // Restarted at 0.4 s, between the shots due at 0.3 and 0.5 s. The second of these must be
    // cancelled, so at 0.6 s there is still one. The new shots follow at 0.7 and 0.9 s, making two
    // and then three.
    hero.PlayPlayerWeaponSkillAni([&ends] { ++ends; });
    RunSeconds(0.2f);
    EXPECT_EQ(flying(), 1u);
    RunSeconds(0.15f);
    EXPECT_EQ(flying(), 2u);
    RunSeconds(0.2f);
    EXPECT_EQ(flying(), 3u);
    EXPECT_EQ(ends, 1);
    RunSeconds(0.2f);
    // One end came from the play without shots and one from the restarted play. The interrupted
    // play never calls its callback.
    EXPECT_EQ(ends, 2);
    hero.ResetWeaponSkillCtr();
    RunFrames();
    EXPECT_EQ(flying(), 0u);

    // An id below the first device's is the device's number; the body moves once per model.
    hero.PlayDeviceSkill(2, {});
    EXPECT_EQ(hero.animator->GetInt("RoleId"), 2);
    // The body has been shifted by fixSkillRolePos just once, although two device skills were
    // played on this model.
    EXPECT_FLOAT_EQ(body->LocalPosition().z, bodyZ + 1);
}

TEST_F(ShowroomTest, TheLockOnDemoMarksTheDummiesInTurnAndItsBeamsFellThemAtOnce) {
    PreviewBox& stage = *Room().PrevBox;
    const auto marks = [] {
        return std::ranges::count_if(FindAllInScene<engine::SoundSource>(),
                                     [](auto sound) { return sound->node->Name() == "ScanMark(Clone)"; });
    };
    // A dummy counts as fallen once its death clip plays, since the node outlives the hit for a
    // while. One without a clip player counts as standing.
    const auto standing = [] {
        return std::ranges::count_if(FindAllInScene<UIObstacleCtr>(), [](auto dummy) {
            const auto clips = dummy->template Get<engine::ClipPlayer>();
            return !clips || !clips->IsPlaying("死亡");
        });
    };
    // The second hero's device locks on: marks from 0.1 s, one every 0.19 s, all gone at 1.3 s; beams at
    // 0.67 s, which strike 0.2 s later.
    stage.ShowDevice(301);
    EXPECT_EQ(stage.CameraAniCtl->GetInt("CameraMoveType"), 0);
    // The camera counts heroes from 0 and the animator from 1, so the second hero is 1 here and 2
    // below.
    EXPECT_EQ(stage.CameraAniCtl->GetInt("RoleIndex"), 1);
    ASSERT_TRUE(stage.roleAniCtr);
    EXPECT_EQ(stage.roleAniCtr->animator->GetInt("RoleId"), 2);
    // Each row gives a time, then marks, beams and dummies still upright. At 0.8 s the beams are
    // there but nothing has fallen; by 1 s all three have fallen together. The marks outlast that
    // and are gone in the last row.
    const std::tuple<float, long, long, long> kTimeline[] = {
        {0.05f, 0, 0, 3}, {0.2f, 1, 0, 3}, {0.39f, 2, 0, 3}, {0.6f, 3, 0, 3},
        {0.8f, 3, 3, 3},  {1.0f, 3, 3, 0}, {1.25f, 3, 3, 0}, {1.45f, 0, 0, 0}};
    float now = 0;
    for (const auto& [at, marked, beams, upright] : kTimeline) {
        RunSeconds(at - now);
        now = at;
        SCOPED_TRACE(at);
        EXPECT_EQ(marks(), marked);
        EXPECT_EQ(FindAllInScene<UILaserCtr>().size(), static_cast<std::size_t>(beams));
        EXPECT_EQ(standing(), upright);
    }
    stage.Reset();
    EXPECT_EQ(stage.CameraAniCtl->GetInt("CameraMoveType"), -1);
}

TEST_F(ShowroomTest, ComparisonsTakeTheirSlotsAndOnlyTheRestlessPetMovesOnTheLeft) {
    PreviewBox& stage = *Room().PrevBox;
    // Pets 32, 33 and 34 take slots 0, 1 and 2, and 36 takes slot 0 again. Of these, 36 alone
    // keeps its left model animated; the right one moves for all.
    for (const auto& [pet, slot, isMoving] : {std::tuple{32, 0, false}, {33, 1, false}, {34, 2, false}, {36, 0, true}}) {
        SCOPED_TRACE(pet);
        stage.CreatePet(pet, false);
        RunFrames();
        EXPECT_EQ(stage.UPetPosL.at(slot)->ChildCount() + stage.UPetPosR.at(slot)->ChildCount(), 2);
        ASSERT_TRUE(stage.petCtrL && stage.petCtrR);
        EXPECT_EQ(stage.petCtrL->petAnimator->IsEnabled(), isMoving);
        EXPECT_TRUE(stage.petCtrR->petAnimator->IsEnabled());
        EXPECT_TRUE(stage.UIShowCameraL->IsActive() && !stage.CameraAniCtl->node->IsActive());
    }
    stage.CreatePet(33, true);
    RunFrames();
    // With true there is nothing to compare: the left side stays empty and the one pet stands on
    // the right.
    EXPECT_EQ(stage.UPetPosL.at(1)->ChildCount() + stage.UPetPosR.at(1)->ChildCount(), 1);
    EXPECT_EQ(stage.UPetPosR.at(1)->ChildCount(), 1);

    for (const auto& [weapon, isMax, left, right] :
         {std::tuple{856, false, stage.UWeaponPos2L, stage.UWeaponPos2R}, {850, true, stage.UWeaponPosL, stage.UWeaponPosR}}) {
        stage.CreateWeapon(weapon, true, isMax);
        RunFrames();
        EXPECT_EQ(left->ChildCount(), isMax ? 0 : 1) << weapon;
        EXPECT_EQ(right->ChildCount(), 1) << weapon;
    }
    // Showing a weapon must also have cleared the pet left on the right.
    EXPECT_EQ(stage.UPetPosR.at(1)->ChildCount(), 0);
}

TEST_F(ShowroomTest, APetPreviewSoundsItsSkillAfterThePetsDelay) {
    const Ref<engine::SoundSource> voice = UIManager::instance->Get<engine::SoundSource>();
    ASSERT_TRUE(voice);
    // The entry takes 0.15 s and the first pet's sound waits 0.5 s more.
    PreviewPanel::Show(31, PreviewType::预览宠物, 800, OpenUIFrom::UISelectRole, {});
    // Stops whatever opening the page has started on this source, so that what is heard later is
    // the skill. It is due at 0.15 + 0.5 = 0.65 s, between the looks at 0.55 and 0.75 s.
    voice->Stop();
    RunSeconds(0.55f);
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_EQ(Room().PrevBox->prevId, 1);
    RunSeconds(0.2f);
    EXPECT_TRUE(voice->IsPlaying());

    // Without a stage to show it on, as in a paused run, the skill still sounds.
    PreviewPanel::Hide();
    Room().PrevBox->Reset();
    RunFrames();
    // Takes the stage out of the room but keeps hold of it, so that it can be put back before the
    // test ends.
    const Ref<PreviewBox> stage = std::exchange(Room().PrevBox, nullptr);
    PreviewPanel::Show(31, PreviewType::预览宠物, 800, OpenUIFrom::GameLevels, {});
    voice->Stop();
    RunSeconds(0.75f);
    Room().PrevBox = stage;
    EXPECT_TRUE(voice->IsPlaying());
}

TEST_F(ShowroomTest, ABoughtWeaponLeavesForItsPanelABoughtPetStaysAndTheLevelListGetsNoPanelBack) {
    for (const int currency : {1, 2}) ItemManager::instance->AddItem(currency, 1000000);
    const auto isShown = [](const std::string& name) {
        const Ref<Node> panel = UIManager::instance->GetPanel(name);
        return panel && panel->IsActive();
    };
    PreviewPanel::Show(33, PreviewType::预览宠物, 300, OpenUIFrom::GameLevels, nullptr);
    EXPECT_EQ(PreviewPanel::instance->SkillName->text, LanguageManager::GetString("宠物"));
    PreviewPanel::instance->OnClose();
    ASSERT_TRUE(RunUntil([] { return !PreviewPanel::instance; }, 3));
    // Opened from the level list, the page must close without bringing up the pet panel.
    EXPECT_FALSE(isShown(PanelNames::PetChoosePanel()));

    PreviewPanel::Show(851, PreviewType::预览武器, 500, OpenUIFrom::UISelectRole, {});
    RunSeconds(0.5f);
    PreviewPanel::instance->OnBuyClick();
    ASSERT_TRUE(Holdings::Owns(851));
    // The page closes by itself after a weapon is bought; nothing here calls OnClose(). The weapon
    // panel takes over and the demo stops.
    ASSERT_TRUE(RunUntil([] { return !PreviewPanel::instance; }, 3));
    EXPECT_TRUE(isShown(PanelNames::DemoWeaponPanel()));
    EXPECT_FALSE(Room().PrevBox->loopAni);

    PreviewPanel::Show(32, PreviewType::预览宠物, 800, OpenUIFrom::UISelectRole, {});
    PreviewPanel::instance->OnBuyClick();
    ASSERT_TRUE(Holdings::Owns(32));
    // A second is long enough for a closing page to disappear, so finding it still there shows
    // that a bought pet keeps its page open, now offering the evolution.
    RunSeconds(1);
    ASSERT_TRUE(PreviewPanel::instance);
    EXPECT_EQ(PreviewPanel::instance->BtnText->text, LanguageManager::GetString("一键进化"));
    EXPECT_TRUE(Room().PrevBox->loopAni);
}

/// The button still reads "buy" while the page of a bought weapon closes; a second tap then takes nothing.
TEST_F(ShowroomTest, AWeaponBoughtFromThePreviewTakesNoSecondTapAsItsPageCloses) {
    for (const int currency : {1, 2}) ItemManager::instance->AddItem(currency, 1000000);
    PreviewPanel::Show(851, PreviewType::预览武器, 500, OpenUIFrom::UISelectRole, {});
    RunSeconds(0.5f);
    PreviewPanel::instance->OnBuyClick();
    ASSERT_TRUE(Holdings::Owns(851));
    RunFrames();
    // The second tap proves something only while the page is still there with its button active,
    // as it is one frame after the purchase.
    ASSERT_TRUE(PreviewPanel::instance && PreviewPanel::instance->BuyBtn->IsActive());
    // Both are kept, since a second tap could spend money or raise the level of the weapon now
    // owned.
    const int wealth = Holdings::Of(1).Count() + Holdings::Of(2).Count(), level = Holdings::LevelOf(851);
    PreviewPanel::instance->OnBuyClick();
    EXPECT_EQ(Holdings::Of(1).Count() + Holdings::Of(2).Count(), wealth);
    EXPECT_EQ(Holdings::LevelOf(851), level);
}

TEST_F(ShowroomTest, HeartsAndRewardsShowTheirCounts) {
    const Ref<Node> root = UIManager::instance->UIRoot;
    const auto hearts = Instantiate(Templates::Require("UI/Widgets/Hearts"), root)->Get<Hearts>();
    // Five hearts are the most that can be filled, so 7 shows 5. Going down to 2 and 0 on the same
    // widget checks that filled hearts are emptied again.
    for (const auto& [count, filled] : {std::pair{7, 5}, {2, 2}, {0, 0}}) {
        hearts->UpdateHearts(count);
        const auto isFilled = [](Ref<engine::Picture> icon) {
            return icon->sprite == ImageUtil::GetSprite("heart_on");
        };
        EXPECT_EQ(std::ranges::count_if(hearts->node->GetAllInChildren<engine::Picture>(), isFilled), filled);
    }

    const auto reward = Instantiate(Templates::Require("UI/Widgets/ItemPrefab"), root)->Get<ItemPrefab>();
    // The longer side is measured because the icon is scaled to fit: up to 110 for a fragment and
    // up to the widget's own size otherwise.
    const auto longer = [&] { return std::max(reward->icon->GetFrame()->size.x, reward->icon->GetFrame()->size.y); };
    reward->Init(ItemManager::instance->CloneItem(51, 3));
    EXPECT_TRUE(reward->fragObj->IsActiveSelf()) << "a fragment is marked";
    EXPECT_NEAR(longer(), 110, 0.01f);
    EXPECT_EQ(reward->count->text, "x3");
    // The same widget is filled again, so the fragment mark and the smaller or larger frame of the
    // item before must not linger.
    reward->Init(ItemManager::instance->CloneItem(ItemID::Coin, 12));
    EXPECT_FALSE(reward->fragObj->IsActiveSelf());
    EXPECT_NEAR(longer(), reward->size, 0.01f);
    EXPECT_EQ(reward->count->text, "x12");
    reward->ShowGetRewardAni({0, 400, 0});
    RunSeconds(0.55f);
    // On its way to a height of 400 the flying copy has passed 100 by 0.55 s, and by 0.75 s it has
    // been destroyed.
    EXPECT_GT(reward->aniObj->LocalPosition().y, 100);
    RunSeconds(0.2f);
    EXPECT_FALSE(reward->aniObj);
}

}  // namespace
}  // namespace lumenar
