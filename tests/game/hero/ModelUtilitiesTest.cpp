/*
 * Checks the helpers around the hero's models: a driver reacting to events, an airship's weapons,
 * timed scaling, a model list and a choice by role. Each test builds its own nodes, triggers one
 * helper by an event, a call or the spawn itself, and reads back active flags, scales or animator
 * state. Events and the chosen role travel through shared static dispatchers and data, so the
 * order of setup and trigger matters.
 */
#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemID.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/AnimatorEvent.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/hero/models/DriverModelController.h"
#include "game/hero/models/ModelScaler.h"
#include "game/hero/models/ModelShow.h"
#include "game/hero/rig/AnimatorControl.h"
#include "support/RunTest.h"

namespace lumenar {
namespace {

class ModelUtilitiesTest : public RunTest {
public:
    ModelUtilitiesTest() { StartRoad("1_1"); }
};

TEST_F(ModelUtilitiesTest, TheDriverFollowsOnlyTheMovesOfTheHeroHeCarries) {
    const Ref<DriverModelController> driver =
        Instantiate(Templates::Require("Players/Driver/Driver_1"), Vec3(), Quat())->Get<DriverModelController>();
    driver->init(nullptr);
    RunFrames(1);
    engine::Animator& animator = *driver->aniControl->animator;
    // A second character to send the same events as the hero, so that the driver has something to
    // ignore.
    const Ref<CharacterControl> other =
        Spawn(R"(<Node position="0 0 -50"><Character playerCtrl="."/><CharacterControl/><Running/></Node>)")
            ->Get<CharacterControl>();
    other->Init();
    const Ref<CharacterControl> hero(PlayerControl::Instance());
    for (const bool isAcc : {false, true}) {
        // Clears what an earlier round may have left, since a trigger still set would hide the
        // difference between the two senders. The other character goes first for the same reason.
        animator.ResetTrigger("AccTrigger");
        GameEventDispatcher::dispatcherEvent(CharacterAccEvent(isAcc, other, 1));
        EXPECT_FALSE(animator.GetBool("AccTrigger"));
        GameEventDispatcher::dispatcherEvent(CharacterAccEvent(isAcc, hero, 1));
        EXPECT_EQ(animator.GetBool("AccTrigger"), isAcc);
    }

    const Vec3 seat = driver->node->LocalPosition();
    const Vec3 raised = seat + Vec3(0, 3, 0);
    // Lifted by 3 so that a return to the seat can be seen; landing puts the driver back only when
    // the hero is the sender.
    driver->node->SetLocalPosition(raised);
    GameEventDispatcher::dispatcherEvent(other, AnimatorEvent(AnimatorEventType::Fall_To_Ground, 0));
    EXPECT_EQ(driver->node->LocalPosition(), raised);
    GameEventDispatcher::dispatcherEvent(hero, AnimatorEvent(AnimatorEventType::Fall_To_Ground, 0));
    EXPECT_EQ(driver->node->LocalPosition(), seat);
}

TEST_F(ModelUtilitiesTest, TheAirShipBringsOutItsFirePointsWhenItsStartAnimationEnds) {
    const Ref<Node> ship = Spawn(R"(<Node><AirShipCtrl firePoints="Muzzle/FirePoint" weapons="Muzzle"/>
        <Node name="Muzzle"><MeshRenderer/><Node name="FirePoint"/></Node></Node>)");
    const Ref<Node> firePoint = ship->FindChild("Muzzle/FirePoint");
    EXPECT_FALSE(firePoint->IsActiveSelf());
    // Called directly, so no animation has to play first.
    ship->Get<AirShipCtrl>()->OnStartAnimOver();
    EXPECT_TRUE(firePoint->IsActiveSelf());
    // The renderer is what goes off; FirePoint hangs below Muzzle, so the node itself is not the
    // thing to hide.
    EXPECT_FALSE(ship->FindChild("Muzzle")->Get<engine::Renderer>()->IsEnabled());
}

TEST_F(ModelUtilitiesTest, AScaleRestartsFromTheSizeOfTheMomentAndEndsOnItsTarget) {
    const Ref<Node> model = Spawn("<Node/>");
    ModelScaler::instance().ScaleMode(model, Vec3::One() * 3);
    RunSeconds(0.5f);
    const Vec3 midway = model->LocalScale();
    // Going from 1 to 3, the scale should be near 2 after half a second; the bounds leave room for
    // frame steps.
    EXPECT_GT(midway.x, 1.5f);
    EXPECT_LT(midway.x, 2.5f);
    ModelScaler::instance().ScaleMode(model, Vec3::One());
    RunFrames(1);
    // A restart from 3, or a jump to the target 1, would miss this by at least 0.4.
    EXPECT_NEAR(model->LocalScale().x, midway.x, 0.1f);
    RunSeconds(1.2f);
    EXPECT_EQ(model->LocalScale(), Vec3::One());
    // A scale still running would overwrite this value within the next half second.
    model->SetLocalScale(Vec3::One() * 2);
    RunSeconds(0.5f);
    EXPECT_EQ(model->LocalScale(), Vec3::One() * 2);  // the finished scale lets go
}

TEST_F(ModelUtilitiesTest, TheModelShowLeafsRoundBothEndsAndIgnoresAnIdPastItsList) {
    const Ref<Node> stand = Spawn(R"(<Node><ModelShow Models="A, B, C, D"/>
        <Node name="A"/><Node name="B"/><Node name="C"/><Node name="D"/></Node>)");
    const Ref<ModelShow> show = stand->Get<ModelShow>();
    RunFrames(1);
    // Joins the names of the active models, so two shown at once would read as "AB" and none as an
    // empty string. The nodes all start active, so a plain "A" also proves that the others were
    // switched off.
    const auto shown = [&] {
        std::string names;
        for (const Ref<Node>& model : show->Models) names += model->IsActiveSelf() ? model->Name() : "";
        return names;
    };
    EXPECT_EQ(shown(), "A");
    show->PreBtn();
    EXPECT_EQ(shown(), "D");
    show->NextBtn();
    EXPECT_EQ(shown(), "A");
    // Four models have the ids 0 to 3, so 4 is the first one past the end, and the shown model
    // stays.
    show->Show(4);
    EXPECT_EQ(shown(), "A");
}

TEST_F(ModelUtilitiesTest, TheRoleTransformerShowsOnlyTheChosenHerosEntry) {
    // Set before the spawn, because the entry is picked while the stand is created and no frame
    // runs afterwards. Role1 + 2 selects index 2, which is C.
    GameDataManager::setVal(G_DataType::Role_Id, ItemID::Role1 + 2);
    // A starts active and C inactive, so the test needs both a switch off and a switch on to pass.
    const Ref<Node> stand = Spawn(R"(<Node><RoleTransformer transformers="A, B, C"/>
        <Node name="A"/><Node name="B" active="false"/><Node name="C" active="false"/></Node>)");
    for (const char* name : {"A", "B", "C"}) {
        EXPECT_EQ(stand->FindChild(name)->IsActiveSelf(), std::string_view(name) == "C") << name;
    }
}

}  // namespace
}  // namespace lumenar
