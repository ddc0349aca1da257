#include "engine/animation/Animator.h"
#include "engine/render/Screen.h"
#include "game/hero/models/PetModelController.h"
#include "support/RunTest.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/heroes/RolesUI.h"
#include "ui/collection/heroes/StartSceneCtrl.h"
#include "ui/collection/showroom/UIAnimatorControl.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar {
namespace {

using engine::Animator;

/// The menu with the small start set of tests/content in place of its empty "Start".
class StartSetTest : public RunTest {
protected:
    StartSetTest() {
        engine::Scenes::Open("Scenes/Menu");
        RunFrames(2);
    }
    // The flag outlives the test in the shared interface, so it is cleared for whichever test
    // comes next.
    ~StartSetTest() override { NXUIInterface::instance->isCameraMove = false; }

    // Destroys the present "Start" at once, so a test can call this in a loop without two sets
    // standing side by side. The flag is set before the spawn, and the two frames give the
    // controller time to start. The returned reference is valid until the next call.
    static StartSceneCtrl& OpenSet(bool cameraMoves, std::string_view xml = R"(<Node name="Start" extends="Sets/StartSet"/>)") {
        if (const Ref<Node> empty = Node::Find("Start")) empty->DestroyNow();
        NXUIInterface::instance->isCameraMove = cameraMoves;
        const Ref<StartSceneCtrl> set = Spawn(xml)->Get<StartSceneCtrl>();
        RunFrames(2);
        return *set;
    }
    static Ref<Node> Part(StartSceneCtrl& set, std::string_view path) { return set.node->FindChild(path); }
    /// The greeting a row's hero was last asked for.
    static int Greeting(Ref<Node> hero) { return hero->GetInChildren<Animator>(Inactive::Include)->GetInt("Idle_Ani_Id"); }
    static void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
    // A rotation and its negated quaternion are the same turn, so the absolute value of the dot
    // product is compared with 1.
    static void ExpectSameTurn(Quat actual, Quat expected) { EXPECT_NEAR(std::abs(engine::Dot(actual, expected)), 1, 1e-4f); }
};

TEST_F(StartSetTest, TheOldHeroLeavesTheWayTheNewOneComesFrom) {
    struct Case {
        int role;
        bool isLeftClick;
        int exitIndex;
    };
    // The old hero's exit index is the new hero's neighbour in a ring of five: one lower without a
    // left click, so 4 gives 3 and 0 gives 4, and one higher with it, so 4 gives 0 and 2 gives 3.
    // Role 104 counts as 4.
    for (const auto& [role, isLeftClick, exitIndex] : {Case{104, false, 3}, Case{4, false, 3}, Case{0, false, 4},
                                                       Case{4, true, 0}, Case{2, true, 3}}) {
        StartSceneCtrl& set = OpenSet(false);
        // Kept before the change, because player1 will later name the newcomer. No time runs
        // before the checks, so the exit must be set up inside CreateRoles.
        const Ref<Node> old = set.player1;
        const Ref<Animator> oldBody = old->GetInChildren<Animator>();
        set.isLeftClick = isLeftClick;
        set.CreateRoles(role);
        EXPECT_EQ(set.roleIndex, role % 100) << role;
        EXPECT_EQ(oldBody->GetInt("UI_SelectId"), exitIndex) << role << isLeftClick;
        EXPECT_EQ(oldBody->GetBool("UI_SelectLeft"), !isLeftClick);
        EXPECT_FALSE(oldBody->GetBool("UI_SelectIn"));
        EXPECT_EQ(set.anima1, old->Get<UIAnimatorControl>());
        EXPECT_TRUE(set.anima1->showEffect);
    }
}

TEST_F(StartSetTest, TheNewHeroStandsOnTheBoatAndTheOldOneGoesAfterDurTime) {
    StartSceneCtrl& set = OpenSet(false);
    set.durTime = 0.5f;
    const Ref<Node> old = set.player1;
    const Ref<Node> slot = Part(set, "Boat/pos1");
    set.CreateRoles(103);
    // The newcomer is missing at 0.3 s and present by 0.5 s, which gives the old hero time to
    // start leaving.
    RunSeconds(0.3f);
    EXPECT_FALSE(set.player2);
    RunSeconds(0.2f);
    ASSERT_TRUE(set.player2);
    EXPECT_EQ(set.player2->Parent(), slot);
    ExpectNear(set.player2->LocalPosition(), {});
    EXPECT_EQ(set.anima1, set.player2->Get<UIAnimatorControl>());
    EXPECT_EQ(set.anima1->roleIndex, 3);
    EXPECT_TRUE(set.anima1->showEffect);
    // Both heroes share the slot for a while; code that takes the slot's first child would find
    // the wrong one now.
    EXPECT_TRUE(old);
    EXPECT_EQ(slot->ChildCount(), 2);

    RunSeconds(0.55f);
    // The reference turns false once its node is destroyed, so holding it neither keeps the old
    // hero alive nor leaves a dangling pointer.
    EXPECT_FALSE(old);
    EXPECT_EQ(set.player2, set.player1) << "the newcomer is the hero now";
    ASSERT_EQ(slot->ChildCount(), 1);
    EXPECT_EQ(set.player1, slot->Child(0));
    // Model names count from one, so role 3 wears Player_4.
    EXPECT_THAT(set.player1->Child(0)->Name(), testing::HasSubstr("Player_4"));
    EXPECT_TRUE(set.IsHaveModel());
}

TEST_F(StartSetTest, OnlyTheNewestHeroRemainsHoweverFastTheChoiceChanges) {
    // The gaps go from a change made before the last newcomer appears to one made well after, so
    // pending entrances and exits overlap in different ways.
    for (const float gap : {0.1f, 0.5f, 1.2f}) {
        StartSceneCtrl& set = OpenSet(false);
        for (const int role : {1, 2, 5}) {
            set.CreateRoles(role);
            RunSeconds(gap);
        }
        // Lets the last entrance and the last exit finish before the slot is counted.
        RunSeconds(1.5f);
        const Ref<Node> slot = Part(set, "Boat/pos1");
        ASSERT_EQ(slot->ChildCount(), 1) << gap;
        EXPECT_EQ(set.player1, slot->Child(0));
        EXPECT_THAT(set.player1->Child(0)->Name(), testing::HasSubstr("Player_6"));
        EXPECT_EQ(set.anima1->node, set.player1);
    }
}

TEST_F(StartSetTest, TheBoatFollowsTheChoiceOnlyWhileTheCameraStandsStill) {
    for (const bool cameraMoves : {false, true}) {
        StartSceneCtrl& set = OpenSet(cameraMoves);
        EXPECT_EQ(Part(set, "PosA")->IsActiveSelf(), cameraMoves);
        const Ref<Node> old = set.player1;
        // Sent as a message for hero 105. With a still camera the old hero is gone after 1.6 s and
        // the index is 5; with a moving camera the message changes nothing.
        set.node->Send("UpdateBoatAndRoles", 105);
        RunSeconds(1.6f);
        EXPECT_EQ(static_cast<bool>(old), cameraMoves);
        EXPECT_EQ(set.roleIndex, cameraMoves ? 0 : 5);
    }
}

TEST_F(StartSetTest, TheFirstRowGreetsAtTheStartAndEachStepGreetsTheNewHero) {
    StartSceneCtrl& set = OpenSet(true);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Greeting(set.PlayerArray1[i]), i + 1);

    struct Case {
        int now;
        bool isNext;
        std::string_view clip;
        bool firstRowBefore;
        bool firstRowAfter;
    };
    // A step forward plays the clip of the hero it leaves, at index now - 1, with 0 wrapping to 4;
    // a step back plays the clip at index now in reverse. Heroes 0 to 3 stand in the first row and
    // 4 and 5 in the second, so the visible row changes where a step crosses from one to the
    // other.
    for (const auto& [now, isNext, clip, before, after] :
         {Case{0, true, "Player11", false, true}, Case{4, true, "Player41", true, false}, Case{2, true, "Player23", true, true},
          Case{3, false, "Player41", false, true}, Case{4, false, "Player11", true, false}, Case{1, false, "Player23", true, true},
          Case{5, false, "Player12", false, false}}) {
        // The cases share one set, so the rows are put into their starting state here and not left
        // as the last case ended.
        set.SetArrayActive(set.PlayerArray1, before);
        set.SetArrayActive(set.PlayerArray2, !before);
        set.PlayPlayerChoice(now, isNext);
        EXPECT_EQ(set.AnimaIndex, isNext ? (now == 0 ? 4 : now - 1) : now) << now << isNext;
        // For hero 5 stepping back the index is 5, beyond the five clips, and 5 % 5 picks clip 0.
        EXPECT_EQ(set.animations[set.AnimaIndex % 5], clip) << now << isNext;
        EXPECT_EQ(set.speed, isNext ? 1 : -1);
        EXPECT_EQ(set._isNext, isNext);
        EXPECT_EQ(set.roleIndex, now);
        EXPECT_EQ(set.PlayerArray1[0]->IsActiveSelf(), after) << now << isNext;
        EXPECT_EQ(set.PlayerArray2[0]->IsActiveSelf(), !after) << now << isNext;
        // The second row starts again at 0, so hero 4 is its first entry, while greetings run on
        // as now + 1.
        const Ref<Node> hero = now < 4 ? set.PlayerArray1[now] : set.PlayerArray2[now - 4];
        EXPECT_EQ(Greeting(hero), now + 1) << now;
    }
}

TEST_F(StartSetTest, WithAStillCameraAStepChangesNothing) {
    StartSceneCtrl& set = OpenSet(false);
    // With a moving camera this same step would hide the first row and start a clip; here both
    // rows stay visible and the index stays 0.
    set.PlayPlayerChoice(4, true);
    EXPECT_EQ(set.roleIndex, 0);
    EXPECT_EQ(set.speed, 0);
    EXPECT_EQ(set.AnimaIndex, 0);
    EXPECT_TRUE(set.PlayerArray1[0]->IsActiveSelf());
    EXPECT_TRUE(set.PlayerArray2[0]->IsActiveSelf());
}

TEST_F(StartSetTest, TheCameraTurnsToThePetAndTheLevelAndBackToTheChosenHero) {
    struct Case {
        bool cameraMoves;
        int selected;
        int slot;
    };
    // The expected slots fit the role's last two digits modulo four: 105 gives 5 % 4 = 1, 104
    // gives 0 and 103 gives 3. A still camera uses slot 0 whoever is selected.
    for (const auto& [cameraMoves, selected, slot] :
         {Case{true, 105, 1}, Case{true, 100, 0}, Case{true, 104, 0}, Case{true, 103, 3}, Case{false, 105, 0}}) {
        StartSceneCtrl& set = OpenSet(cameraMoves);
        NXUIInterface::instance->SelectRoleId = selected;
        const Ref<Node> camera = set.sceneCamera;
        const Ref<Node> expected = set.playerCameraPosition[slot];
        // An arbitrary place that serves as a marker: the trip to the level must bring the camera
        // back here, with the slot supplying just the rotation.
        camera->SetLocalPosition({5, 6, 7});
        ExpectNear(set.GetRoleCameraPosition(), expected->LocalPosition());

        set.node->Send("LookOnPet");
        ExpectSameTurn(camera->LocalRotation(), Part(set, "PetView")->LocalRotation());
        // Moves the pet stand away first, so the position checked below has to come from the
        // message.
        Part(set, "Pet/PetPosition")->SetLocalPosition({});
        set.node->Send("LookDaverinFromPet");
        ExpectSameTurn(camera->LocalRotation(), expected->LocalRotation());
        ExpectNear(Part(set, "Pet/PetPosition")->LocalPosition(), {-8.346f, 3.999f, 5.475f});

        set.LookLevelScene();
        ExpectSameTurn(camera->LocalRotation(), Part(set, "LevelView")->LocalRotation());
        set.BackFromLevelScene();
        ExpectSameTurn(camera->LocalRotation(), expected->LocalRotation());
        ExpectNear(camera->LocalPosition(), {5, 6, 7});
    }
}

TEST_F(StartSetTest, EachBoatPositionHasItsCameraPose) {
    StartSceneCtrl& set = OpenSet(true);
    set.GoNowPlayer(2);
    ExpectNear(set.sceneCamera->LocalPosition(), {-8.486f, 5.7767f, 17.4705f});
    ExpectSameTurn(set.sceneCamera->LocalRotation(), Quat::Euler({13.7537f, 198.1f, 359.209f}));
    // Positions 2 and 4 share one place for the camera.
    set.GoNowPlayer(4);
    ExpectNear(set.sceneCamera->LocalPosition(), {-8.486f, 5.7767f, 17.4705f});
}

TEST_F(StartSetTest, TheRideGlideTakesTwoSecondsEachWayLookingAtTheRide) {
    StartSceneCtrl& set = OpenSet(true);
    const Ref<Node> camera = set.sceneCamera;
    const auto expectLookingAtRide = [&] {
        // For two unit vectors a dot product of 1 means the same direction, so the camera faces
        // the ride.
        const Vec3 towards = (set.ridePosition - camera->Position()).Normalized();
        EXPECT_NEAR(engine::Dot(camera->Forward(), towards), 1, 1e-3f);
    };
    struct Leg {
        std::string_view message;
        bool StartSceneCtrl::*flag;
        Vec3 from, to;
        float midway;
    };
    // The second leg starts where the first one ends, so their order matters. A glide lasts 2 s,
    // which makes midway / 2 the share covered: 0.5 after one second on the way there, 0.25 after
    // half a second on the way back.
    for (const auto& [message, flag, from, to, midway] :
         {Leg{"LookRide", &StartSceneCtrl::isLookRide, set.cameraPosition, set.cameraLookRidePosition, 1},
          Leg{"LookDaverinFromRide", &StartSceneCtrl::isLookDaverinFromeRide, set.cameraLookRidePosition, set.cameraPosition, 0.5f}}) {
        set.node->Send(message);
        RunSeconds(midway);
        EXPECT_TRUE(set.*flag) << message;
        ExpectNear(camera->LocalPosition(), Lerp(from, to, midway / 2), 0.1f);
        expectLookingAtRide();
        // Brings each leg to 2.1 s in total, just past its end, when the flag must have cleared
        // itself.
        RunSeconds(2.1f - midway);
        EXPECT_FALSE(set.*flag) << message;
        ExpectNear(camera->LocalPosition(), to, 0.02f);
    }
}

TEST_F(StartSetTest, ZoomingInOpensTheRoleChoiceAndZoomingOutTheHub) {
    StartSceneCtrl& set = OpenSet(false);
    // Hidden beforehand, so his return proves that ZoomIn shows him.
    set.player1->SetActive(false);
    set.node->Send("ZoomIn");
    EXPECT_TRUE(set.player1->IsActiveSelf());
    RunFrames(3);
    ASSERT_TRUE(RolesUI::instance);
    EXPECT_TRUE(RolesUI::instance->node->IsActive());
    // The role choice must hold this very set, since its paging acts on the controller it was
    // given.
    EXPECT_EQ(RolesUI::instance->sceneCtrl, Ref<StartSceneCtrl>(&set));
    EXPECT_EQ(Greeting(set.PlayerArray1[0]), 1);

    set.node->Send("ZoomOut");
    EXPECT_FALSE(set.player1->IsActiveSelf());
    RunFrames(3);
    const Ref<Node> hub = UIManager::instance->GetPanel(PanelNames::MainPanel());
    ASSERT_TRUE(hub);
    EXPECT_TRUE(hub->IsActive());
}

TEST_F(StartSetTest, APetStandsOnTheStandAndOnlyTheNewestStays) {
    StartSceneCtrl& set = OpenSet(false);
    const Ref<Node> stand = Part(set, "Pet/PetPosition");
    for (const int pet : {31, 32}) {
        set.CreatePet(pet);
        // The model does not carry its id yet when CreatePet returns; it is -1 until a moment
        // later, so code that reads it at once sees no pet.
        EXPECT_EQ(set.Pet->GetInChildren<PetModelBase>()->id, -1);
        RunSeconds(0.05f);
        EXPECT_EQ(set.Pet->GetInChildren<PetModelBase>()->id, pet) << "dressed as its own pet";
        ASSERT_TRUE(set.Pet);
        EXPECT_EQ(set.Pet->Parent(), stand);
        ExpectNear(set.Pet->LocalPosition(), {});
        // Only a model named exactly "PetEgg" is shrunk; a copy's name never is.
        EXPECT_THAT(set.Pet->Name(), testing::EndsWith("(Clone)"));
        ExpectNear(set.Pet->LocalScale(), Vec3::One());
        // Still one child after the second pet, so creating a pet removes the one before it.
        EXPECT_EQ(stand->ChildCount(), 1);
    }
}

TEST_F(StartSetTest, TheBackdropFillsTheScreenWidth) {
    StartSceneCtrl& set = OpenSet(false);
    engine::Screen::Resize(1920, 1080);
    // Switching the component off and on makes it fit the backdrop again for the new screen size.
    // At 1920 by 1080 the width becomes 1920 * 4.4 / 1080, about 7.82.
    set.SetEnabled(false);
    set.SetEnabled(true);
    ExpectNear(set.cameraBac->LocalScale(), {1920 * 4.4f / 1080, 3, 1});
    // The screen size is shared, so the design size is restored for later tests.
    engine::Screen::Resize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
}

TEST_F(StartSetTest, ASetWithoutItsPartsLogsAndGoesOn) {
    // A controller with no children at all: every part it looks up is absent, and each call below
    // must log and carry on.
    StartSceneCtrl& set = OpenSet(true, R"(<Node name="Start"><StartSceneCtrl/></Node>)");
    set.CreateRoles(2);
    RunSeconds(1.6f);
    EXPECT_TRUE(Logged("the boat has no pos1"));
    ASSERT_TRUE(set.player1);
    EXPECT_EQ(set.anima1->roleIndex, 2);
    set.PlaySingleSelect();

    set.PlayPlayerChoice(4, true);
    // The index moves to 4 although no model stands there, so the choice does not depend on the
    // scene being complete.
    EXPECT_EQ(set.roleIndex, 4);
    EXPECT_TRUE(Logged("no role model for 4"));
    for (const std::string_view message :
         {"ZoomIn", "ZoomOut", "LookRide", "LookOnPet", "LookDaverinFromPet", "LookLevelScene", "BackFromLevelScene"}) {
        set.node->Send(message);
    }
    set.GoNowPlayer(0);
    set.CreatePet(31);
    set.CreatePet(9999);
    // Longer than the two-second ride glide, so the frame-by-frame camera work also runs without a
    // camera.
    RunSeconds(2.1f);
    EXPECT_TRUE(Logged("no camera"));
    EXPECT_TRUE(Logged("no pet view"));
    EXPECT_TRUE(Logged("no Pet/PetPosition"));
    EXPECT_TRUE(Logged("no model for pet 9999"));
    // Neither call leaves a pet: 31 has no stand to go on and 9999 has no model.
    EXPECT_FALSE(set.Pet);
}

TEST_F(StartSetTest, PlayingTheEntranceAgainNeedsAHeroWhoEntered) {
    StartSceneCtrl& set = OpenSet(false);
    // The hero the set starts with does not count, as he never came in through CreateRoles.
    set.PlaySingleSelect();
    EXPECT_TRUE(Logged("no hero to replay"));
    set.CreateRoles(1);
    RunSeconds(0.5f);
    // Overwritten as a marker: reading 1 afterwards shows that the replay set the index again.
    set.anima1->roleIndex = -1;
    set.PlaySingleSelect();
    EXPECT_EQ(set.anima1->roleIndex, 1);
}

}  // namespace
}  // namespace lumenar
