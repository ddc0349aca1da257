/*
 * Runs the hero's pet on a loaded road and checks how it answers events, skills, changes of its
 * holder's scale and changes of level. The fixture stores a pet id before the game boots and then
 * starts the road, after which the tests reach the pet through the PetModelController singleton.
 * Input comes in two ways: as an AnimatorEvent dispatched with or without the hero as sender, or
 * as a direct call on the controller. Results are read back from animator parameters, node
 * activity and the number of CleanObstacleItem objects in the scene.
 */
#include "core/blackboard/GameDataManager.h"
#include "engine/animation/Animator.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/AnimatorEvent.h"
#include "game/hero/models/PetModelController.h"
#include "game/hero/rig/AnimatorControl.h"
#include "game/obstacles/skills/CleanObstacleItem.h"
#include "game/run/flow/Master.h"
#include "support/RunTest.h"
#include "systems/pets/PetManager.h"

namespace lumenar {
namespace {

class PetModelTest : public RunTest {
public:
    PetModelTest() {
        // The hook has to be assigned ahead of StartRoad, since the pet is chosen from the stored
        // id while the game comes up.
        beforeBoot = [] { GameDataManager::setVal(G_DataType::Pet_ID, 32); };
        StartRoad("910_1");
    }

    static PetModelController& Pet() { return *PetModelController::instance; }
    static engine::Animator& PetAnimator() { return *Pet().aniControl->animator; }
    static int Runners() { return static_cast<int>(FindAllInScene<CleanObstacleItem>().size()); }
    // Sends the event with the hero as its sender, cast to CharacterControl. The sender matters:
    // the idle test below sends the same event without one and expects a different outcome.
    static void FromHero(AnimatorEventType type, int param = 0) {
        GameEventDispatcher::dispatcherEvent(Ref<CharacterControl>(PlayerControl::Instance()), AnimatorEvent(type, param));
    }
};

TEST_F(PetModelTest, SkillRunnersComeAtTheirIntervalCountedOnlyWhileTheRunGoesOn) {
    // Both passes expect the same times, so two seconds spent in the Pause state must add nothing
    // to the interval. In running time the runners come at about 0, 1 and 2 seconds and the end
    // callback at about 3; the checks fall at 0.9, 1.1, 2.1 and 3.1.
    for (const float pause : {0.0f, 2.0f}) {
        SCOPED_TRACE(pause);
        ASSERT_EQ(Runners(), 0);
        int ends = 0;
        Pet().PlayPetSkillAni(3, 1, 5, [&ends] { ++ends; });
        RunFrames(1);
        EXPECT_EQ(Runners(), 1);
        Master::SetState(GameState::Pause);
        RunSeconds(pause);
        Master::SetState(GameState::Running);
        RunSeconds(0.9f);
        EXPECT_EQ(Runners(), 1);
        RunSeconds(0.2f);
        EXPECT_EQ(Runners(), 2);
        RunSeconds(1);
        EXPECT_EQ(Runners(), 3);
        EXPECT_EQ(ends, 0);
        RunSeconds(1);
        EXPECT_EQ(ends, 1);
        // Long enough for the last runners to leave the scene, because the next pass begins by
        // asserting that there are none.
        RunSeconds(8);
    }
}

TEST_F(PetModelTest, DuringItsSkillThePetIgnoresMovesButNotARevival) {
    // The pets' own chart has no use for these moves, and so keeps none of them: the hero's chart stands in.
    Pet().aniControl->animator =
        Spawn(R"(<Node><Animator chart="Animators/Hero" callsEvents="false"/></Node>)")->Get<engine::Animator>();
    FromHero(AnimatorEventType::Use_Skill, 3);
    ASSERT_TRUE(Pet().isSkilling);
    // Clears whatever an earlier event left set, so that the value read next can come only from
    // the event sent in between.
    PetAnimator().ResetTrigger("JumpTrigger");
    FromHero(AnimatorEventType::Jump);
    EXPECT_FALSE(PetAnimator().GetBool("JumpTrigger"));
    PetAnimator().ResetTrigger("ResurrectionTrigger");
    FromHero(AnimatorEventType::Resurrection, 100);
    EXPECT_TRUE(PetAnimator().GetBool("ResurrectionTrigger"));

    // Ending the skill lifts the block: the same Jump event that was dropped above now sets its
    // trigger.
    Pet().onSkillEnd();
    FromHero(AnimatorEventType::Jump);
    EXPECT_TRUE(PetAnimator().GetBool("JumpTrigger"));
}

TEST_F(PetModelTest, AnIdleThatNoOneSendsPutsOutTheTrailsAndTheHerosDoesNot) {
    Pet().aniControl->animator =
        Spawn(R"(<Node><Animator chart="Animators/Hero" callsEvents="false"/></Node>)")->Get<engine::Animator>();
    Pet().normalParticle = Node::Create("trail", Pet().node);
    Pet().playNormalParticle();
    // The hero's pass must come first. It leaves the trail lit for the second pass, whereas an
    // idle without a sender puts the trail out.
    for (const bool fromHero : {true, false}) {
        PetAnimator().SetBool("IsPlayIdle", false);
        if (fromHero) {
            FromHero(AnimatorEventType::Pet_Idle, 2);
        } else {
            GameEventDispatcher::dispatcherEvent(AnimatorEvent(AnimatorEventType::Pet_Idle, 2));
        }
        EXPECT_TRUE(PetAnimator().GetBool("IsPlayIdle")) << fromHero;
        EXPECT_EQ(Pet().normalParticle->IsActiveSelf(), fromHero);
    }
}

TEST_F(PetModelTest, TheHolderGrowsOnceDuringTheSkillAndShrinksBack) {
    Node& holder = *Pet().node->Parent();
    const Vec3 scale = holder.LocalScale();
    // The second start must not multiply again: the holder stays at 1.5 times its scale, not 2.25,
    // and one onSkillEnd brings back the exact first scale.
    Pet().onSkillStartAniStart();
    Pet().onSkillStartAniStart();
    EXPECT_TRUE(Near(holder.LocalScale(), scale * 1.5f));
    Pet().onSkillEnd();
    EXPECT_TRUE(Near(holder.LocalScale(), scale));
}

TEST_F(PetModelTest, ThePetWearsOnlyTheDressOfItsEvolutionLevel) {
    std::vector<Ref<Node>> dresses;
    for (int i = 0; i < 3; ++i) dresses.push_back(Node::Create(fmt::format("Dress{}", i + 1), Pet().node));
    Pet().petDress = dresses;
    const auto record = PetManager::SharedPetManager()->GetPetAttribute(Pet().id);
    ASSERT_TRUE(record);
    // Each string has one digit per dress, so level 2 reads "010": level n shows the dress at
    // index n - 1 and hides the others. Going from 3 down to 1 shows that an earlier dress can be
    // put on again.
    for (const auto& [level, worn] : {std::pair{2, "010"}, {3, "001"}, {1, "100"}}) {
        record->m_EvoLevel = level;
        Pet().updatePetDress();
        std::string shown;
        for (const Ref<Node>& dress : dresses) shown += dress->IsActiveSelf() ? '1' : '0';
        EXPECT_EQ(shown, worn) << level;
    }
}

}  // namespace
}  // namespace lumenar
