/*
 * Drives ShipsControl through a started road and checks which nodes it holds as the playable model
 * and as the pet. CallMech swaps the role for a mech and ChangeMechToRole swaps it back, while
 * CreatePet reads its choice from a GameDataManager cell and writes the result into the same cell.
 * Both tests depend on StartRoad having run in the constructor, since they reach the container
 * through its static instance.
 */
#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemID.h"
#include "engine/animation/Animator.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/hero/rig/AnimatorControl.h"
#include "game/hero/rig/ShipsControl.h"
#include "support/RunTest.h"

namespace lumenar {
namespace {

class HeroContainerTest : public RunTest {
public:
    HeroContainerTest() { StartRoad("910_1"); }

    static ShipsControl& Container() { return *ShipsControl::instance; }
};

TEST_F(HeroContainerTest, TheMechIsBuiltOnceAndTurnsBackIntoTheRoleOnlyFromAMech) {
    const Ref<Node> role = Container().playerObj;
    Container().ChangeMechToRole();
    RunFrames(2);
    EXPECT_EQ(Container().playerObj, role) << "the role is not a mech";

    Container().CallMech();
    RunSeconds(1);
    const Ref<Node> mech = Container().playerObj;
    ASSERT_NE(mech, role);
    EXPECT_EQ(mech->Name(), "Mech1");
    EXPECT_EQ(Hero().playerModelCtrl, mech->Get<PlayerModelController>());

    engine::Animator& animator = *Hero().playerAnimCtrl->animator;
    // Clearing the trigger first means that the true read below can come from the second CallMech
    // alone.
    animator.ResetTrigger("OpeningTrigger");
    Container().CallMech();
    EXPECT_EQ(Container().playerObj, mech);
    EXPECT_TRUE(animator.GetBool("OpeningTrigger")) << "a second call only opens the mech again";

    Container().ChangeMechToRole();
    RunFrames(2);
    ASSERT_TRUE(Container().playerObj);
    EXPECT_NE(Container().playerObj->Name(), "Mech1");
    // A Ref turns false once its node is destroyed, so the mech is gone and not merely hidden.
    EXPECT_FALSE(mech);
}

TEST_F(HeroContainerTest, APetIsBuiltInItsHolderForItsIndexAndNoneForAnIndexWithoutAModel) {
    GameDataManager::setVal(G_DataType::Pet_ID, static_cast<int>(ItemID::Pet1));
    Container().CreatePet();
    ASSERT_TRUE(Container().isHavePet);
    ASSERT_TRUE(Container().Pet);
    EXPECT_EQ(Container().Pet->Parent(), Container().PetContainer);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Pet_ID), 0) << "the cell holds the index";

    GameDataManager::setVal(G_DataType::Pet_ID, 9999);
    Container().CreatePet();
    EXPECT_FALSE(Container().isHavePet);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Pet_ID), -1) << "no such pet: none";
    // The cell already holds -1 here, so a repeated call has to accept that value as well.
    Container().CreatePet();
    EXPECT_FALSE(Container().isHavePet);
}

}  // namespace
}  // namespace lumenar
