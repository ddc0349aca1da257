/*
 * Checks how a monster follows its path: how a path config is copied for it, which speed it
 * reports, how the end of a path removes it, and how its settings pass through a record to another
 * monster. The tests stand the hero still with StartStanding, then get monsters from the pool
 * through Place, which also runs Init, or Take, which does not. Movers are mostly set up field by
 * field and stepped by hand through UpdateMove, so no wave has to run.
 */
#include "game/monsters/MonsterTest.h"
#include "core/blackboard/GameDataManager.h"
#include "game/monsters/control/MonsterFieldInfo.h"
#include "game/monsters/control/MonsterMoveComponents.h"
#include "game/monsters/waves/BaseMonsterGenerator.h"
#include "game/obstacles/motion/MonsterMovePathConfig.h"
#include "game/run/goals/LevelModelManager.h"
#include "systems/levels/LevelType.h"

namespace lumenar {
namespace {

using enum ObstacleMoveType;

// Looks at direct children only, in child order, so a config deeper down is missed. The test below
// relies on that order when it takes back() as the newest copy.
std::vector<Ref<MonsterMovePathConfig>> CopiesOf(const MonsterControl& monster) {
    std::vector<Ref<MonsterMovePathConfig>> copies;
    for (const Ref<Node>& child : monster.node->Children()) {
        if (const auto copy = child->Get<MonsterMovePathConfig>()) copies.push_back(copy);
    }
    return copies;
}

TEST_F(MonsterTest, AWaveMonsterGetsAFreshCopyOfOnlyItsPathsKindAtTheGeneratorsSpeed) {
    StartStanding();
    const Ref<MonsterControl> monster = Place("Turret", {0, 0, 20});
    const auto config = Spawn("<Node/>")->Add<MonsterMovePathConfig>();
    config->type = 曲线移动;
    config->needDestroyWhenMoveEnd = true;
    config->isLocal = true;
    // Both a spline and a two-point attribute are present, though the type asks for the spline
    // alone. Without the second one the last check could not tell a selective copy from a full
    // one.
    config->splineObstacleAttribute = std::make_shared<SplineObstacleAttribute>();
    config->splineObstacleAttribute->speed = 4;
    config->moveObstacleAttribute = std::make_shared<MoveObstacleAttribute>();
    BaseMonsterGenerator generator;
    generator.speed = 9;

    // Counted first, so the check holds even if the monster already carries configs of its own.
    // Two calls must then add exactly two.
    const std::size_t before = CopiesOf(*monster).size();
    monster->SetMoveConfig(config, generator);
    monster->SetMoveConfig(config, generator);
    const auto copies = CopiesOf(*monster);
    ASSERT_EQ(copies.size(), before + 2) << "each spawn makes its own copy, and earlier ones stay";
    const Ref<MonsterMovePathConfig> copy = copies.back();
    EXPECT_NE(copy, config);
    EXPECT_EQ(copy->type, 曲线移动);
    EXPECT_TRUE(copy->needDestroyWhenMoveEnd);
    // The source has isLocal set, so a false here shows that the flag is not carried over with the
    // rest.
    EXPECT_FALSE(copy->isLocal);
    ASSERT_TRUE(copy->splineObstacleAttribute);
    EXPECT_NE(copy->splineObstacleAttribute, config->splineObstacleAttribute);
    // The copy takes the generator's 9 while the source keeps its 4. If the attribute were shared
    // instead of cloned, writing the speed would change the config for later spawns too.
    EXPECT_EQ(copy->splineObstacleAttribute->speed, 9);
    EXPECT_EQ(config->splineObstacleAttribute->speed, 4);
    EXPECT_FALSE(copy->moveObstacleAttribute) << "only the attribute of the path's kind is copied";
}

TEST_F(MonsterTest, AMonstersSpeedIsItsRunningPathsOrElseItsOwn) {
    StartStanding();
    const Ref<MonsterControl> monster = Place("Turret", {0, 0, 20});
    // 7 differs from the path speeds 3 to 6 below, so the number returned tells which source it
    // came from.
    monster->towardSpeed = 7;
    EXPECT_EQ(monster->GetMonsterCurSpeed(), 7) << "without a mover";
    EXPECT_TRUE(monster->UpdateMove(1)) << "without a mover the path is done at once";
    EXPECT_TRUE(monster->MoveBack(1));
    EXPECT_FALSE(monster->IsJump());

    const auto mover = monster->idleMoveComponent = Node::Create("Mover", monster->node)->Add<MonsterIdleMoveComponent>();
    mover->moveObstacleAttribute = std::make_shared<MoveObstacleAttribute>();
    mover->moveObstacleAttribute->Speed = 3;
    mover->splineObstacleAttribute = std::make_shared<SplineObstacleAttribute>();
    mover->splineObstacleAttribute->speed = 4;
    mover->move2TargetAttribute = std::make_shared<MoveToTargetAttribute>();
    mover->move2TargetAttribute->speed = 5;
    mover->lineMoveObstacleAttribute = std::make_shared<LineMoveObstacleAttribute>();
    mover->lineMoveObstacleAttribute->speed = 6;
    // The circle has its attribute, so its fallback to 7 in the table is not due to a missing one.
    mover->circleAttribute = std::make_shared<CircleAttribute>();
    // The first four kinds answer with their attribute's speed. A circle and a floating mover fall
    // back to the monster's 7, and so does an ended spline, even though its attribute still holds
    // 4.
    const struct {
        ObstacleMoveType type;
        bool ended;
        float speed;
    } cases[] = {{两点移动, false, 3}, {曲线移动, false, 4}, {向目标移动, false, 5}, {折线移动, false, 6},
                 {圆形移动, false, 7}, {原地漂浮, false, 7}, {曲线移动, true, 7}};
    for (const auto& c : cases) {
        mover->type = c.type;
        mover->isMoveEnd = c.ended;
        EXPECT_EQ(monster->GetMonsterCurSpeed(), c.speed) << static_cast<int>(c.type) << " ended " << c.ended;
    }

    mover->type = 两点移动;
    EXPECT_FALSE(monster->IsJump());
    // The kind of path is not enough for a jump: the same two-point mover gives false until this
    // flag is set.
    mover->moveObstacleAttribute->useParaCurveMove = true;
    EXPECT_TRUE(monster->IsJump());
}

TEST_F(MonsterTest, AMonsterLeavingAtItsPathsEndLowersAKillGoalButNotABossGoal) {
    StartStanding();
    // The manager is a singleton, so one is spawned only when the run has not brought its own.
    if (!LevelModelManager::Instance()) Spawn("<Node><LevelModelManager/></Node>");
    LevelModelManager& goal = *LevelModelManager::Instance();
    // Both rounds start from a target of 5. One leaving monster takes the kill goal to 4, and the
    // boss goal stays at 5.
    for (const auto& [type, target] : {std::pair{LevelType::KillEnemy, 4.0f}, {LevelType::KillBoss, 5.0f}}) {
        goal.type = type;
        goal.targetNum = 5;
        // Reset in each round, or the second removal would read 2 instead of 1.
        Registry().monsterRemovedNum = 0;
        const Ref<MonsterControl> monster = Place("Turret", {0, 0, 20});
        // A circle ends by no attribute of its own: this one ends in the step.
        const auto mover = monster->idleMoveComponent = Node::Create("Mover", monster->node)->Add<MonsterIdleMoveComponent>();
        mover->type = 圆形移动;
        mover->needDestroyWhenMoveEnd = true;
        EXPECT_FALSE(monster->UpdateMove(1));
        mover->isMoveEnd = true;
        EXPECT_TRUE(monster->UpdateMove(1));
        // The monster is gone once this frame has passed, and the reference then tests false. A
        // pooled monster would keep a valid reference with an inactive node.
        RunFrames(1);
        EXPECT_FALSE(monster) << "destroyed, not pooled";
        EXPECT_EQ(goal.targetNum, target) << static_cast<int>(type);
        EXPECT_EQ(Registry().monsterRemovedNum, 1);
    }
}

TEST_F(MonsterTest, ASingleCircleTurnEndsTheMonsterOnlyInItsLevel) {
    StartStanding();
    // Level 4 is the counterexample: the same turn ends in both levels, but the monster's node is
    // switched off in level 5 alone.
    for (const int level : {4, 5}) {
        SCOPED_TRACE(level);
        GameDataManager::setVal(G_DataType::Game_Level, level);
        const Ref<MonsterControl> monster = Place("Turret", {0, 0, 20});
        CircleAttribute circle;
        circle.isLoop = false;
        circle.duration = 0.5f;
        circle.Init(monster->node, Node::Create("Part", monster->node));
        circle.Reset();
        // Steps 0.6 s worth of frames for a turn of 0.5 s, so rounding cannot leave the turn
        // unfinished.
        for (int frame = 0; frame < engine::RoundToInt(0.6f / kFrame); ++frame) circle.UpdateMove(1);
        EXPECT_FALSE(circle.enableMove) << "one turn, then it stops";
        EXPECT_EQ(monster->node->IsActiveSelf(), level != 5);
    }
}

TEST_F(MonsterTest, AnAttackMoverStartsAtOnceHoweverFarTheHeroIs) {
    StartStanding();
    // The mover is placed at z 400 and its path wants the hero within 10, so the distance alone
    // would not start it.
    const auto mover = Spawn(R"(<Node position="0 0 400"><MonsterAttackMoveComponent/></Node>)")->Get<MonsterAttackMoveComponent>();
    BaseMovePathInfo path;
    path.MoveType = 两点移动;
    path.activeType = ActiveType::主角距离;
    path.ActiveDistance = 10;
    path.Speed = 4;
    mover->DeSerialize(path);
    ASSERT_TRUE(mover->moveObstacleAttribute);
    // DeSerialize leaves the path waiting for activation, so the false further down is the work of
    // Reset(true).
    ASSERT_TRUE(mover->moveObstacleAttribute->needActive);
    mover->Reset(true);
    EXPECT_FALSE(mover->moveObstacleAttribute->needActive);
}

TEST_F(MonsterTest, APlacedMonstersRecordGivesAFreshMonsterItsPoseSettingsAndIdlePath) {
    StartStanding();
    // Take skips Init, so the values written below go onto a monster that has not been set up yet.
    const Ref<MonsterControl> original = Take("Beetle", {0, 0, 20});
    // A yaw of 90 degrees turns forward into right, which is what the copy's Forward is compared
    // with.
    original->node->SetLocalPose({1, 2, 3}, Quat::Euler(0, 90, 0), {2, 2, 2});
    original->health = 70;
    original->attackforce = 6;
    original->showDis = 45;
    original->attackDis = 12;
    original->AwakeDistance = 90;
    original->walkAwakeDistance = 4;
    original->isNeedAwake = true;
    original->dropType = static_cast<DropType>(2);
    original->dropItemNum = 3;
    BaseMovePathInfo idle;
    idle.MoveType = 两点移动;
    idle.activeType = ActiveType::主角距离;
    idle.ActiveDistance = 33;
    idle.Speed = 4;
    ASSERT_TRUE(original->idleMoveComponent);
    original->idleMoveComponent->DeSerialize(idle);

    const MonsterFieldInfo record = MonsterFieldInfo::CreateMonsterFieldInfo(original);
    // Placed at another spot and facing the hero, so the pose checks pass only if the record
    // overwrites the pose.
    const Ref<MonsterControl> copy = Take("Beetle", {0, 0, 40});
    record.SetMonsterFileInfo(copy);
    EXPECT_EQ(copy->node->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_TRUE(Near(copy->node->Forward(), Vec3::Right()));
    EXPECT_EQ(copy->node->LocalScale(), Vec3(2, 2, 2));
    EXPECT_EQ(copy->health, 70);
    EXPECT_EQ(copy->attackforce, 6);
    EXPECT_EQ(copy->showDis, 45);
    EXPECT_EQ(copy->attackDis, 12);
    EXPECT_EQ(copy->AwakeDistance, 90);
    EXPECT_EQ(copy->walkAwakeDistance, 4);
    EXPECT_TRUE(copy->isNeedAwake);
    EXPECT_EQ(copy->dropType, static_cast<DropType>(2));
    EXPECT_EQ(copy->dropItemNum, 3);
    EXPECT_EQ(copy->idleMoveComponent->type, 两点移动);
    EXPECT_EQ(copy->idleMoveComponent->activeType, ActiveType::主角距离);
    EXPECT_EQ(copy->idleMoveComponent->GetActiveDistance(), 33);

    // A default record is applied over the filled copy, so old stats must be overwritten with 0
    // and not kept. hurtDistance is the exception among the checked fields and becomes 1000.
    MonsterFieldInfo().SetMonsterFileInfo(copy);
    EXPECT_EQ(copy->health, 0) << "a new record leaves the plan to give the stats";
    EXPECT_EQ(copy->attackforce, 0);
    EXPECT_EQ(copy->showDis, 0);
    EXPECT_EQ(copy->hurtDistance, 1000);
}

}  // namespace
}  // namespace lumenar
