/*
 * Drives the pickup code through GoogleTest cases that mostly run a real simulated road: a test
 * starts a road from a layout string, places or takes pickups, advances time, then reads the
 * results. Those results come from the blackboard's totals, the event dispatcher, the spawn pool's
 * free counts and the scene's nodes. Blackboard values, listeners and manager flags are shared
 * state reached through statics and singletons, so several tests save a value and put it back, or
 * compare before and after. The curve interpolator at the end is checked without any road.
 */
#include "core/blackboard/DynamicData.h"
#include "core/blackboard/GameDataManager.h"
#include "core/events/GameEventDispatcher.h"
#include "game/hero/events/CharacterEvents.h"
#include "engine/physics/Collider.h"
#include "game/hero/control/PlayerControl.h"
#include "game/monsters/control/MonsterTypes.h"
#include "game/obstacles/pickups/CoinWaterFall.h"
#include "game/obstacles/pickups/DropItems.h"
#include "game/obstacles/pickups/ObjectSpawn.h"
#include "game/obstacles/pickups/PickupSpawnGroup.h"
#include "game/obstacles/pickups/PropSpawn.h"
#include "game/obstacles/pickups/RoadLitter.h"
#include "game/obstacles/pickups/RainbowManger.h"
#include "game/obstacles/pickups/SpawnCreater.h"
#include "game/run/flow/QualityManager.h"
#include "game/run/ground/Ground.h"
#include "game/run/pool/SpawnManager.h"
#include "game/run/streaming/GroundManager.h"
#include "game/run/tutorial/TutorialManager.h"
#include "road/data/authoring/EditorView.h"
#include "support/RunTest.h"
#include "ui/run/KillMosterEvent.h"

namespace lumenar {
namespace {

using engine::Near;

class PickupTest : public RunTest {
public:
    static int Coins() { return GameDataManager::getVali(PickUpType::金币); }
    /// To that distance along the first piece.
    static void RunTo(float distance) {
        // The 48 turns a distance along the piece into a world z, so RunTo(120) waits for z above
        // 168. A failed ASSERT here returns from this helper only; the calling test carries on to
        // its own checks.
        ASSERT_TRUE(RunUntil([=] { return HeroPosition().z > 48 + distance; }));
    }
    static Ref<PickupSpawnGroup> NewGroup() {
        const Ref<PickupSpawnGroup> group = Node::Create("Group")->Add<PickupSpawnGroup>();
        group->spawnID = 1;
        return group;
    }
};

TEST_F(PickupTest, HeroCollectsOnlyTheCoinsInHisLane) {
    StartRoad("940_2 940_1");
    RunTo(120);
    EXPECT_EQ(Coins(), 10);
}

TEST_F(PickupTest, MagnetDrawsCoinsFromOtherLanesWhileItLasts) {
    StartRoad("940_3 940_1");
    RunTo(220);
    EXPECT_EQ(Coins(), 6);
}

TEST_F(PickupTest, FlyerLeadsOverTheRainbowRoadAndBack) {
    // The six plain pieces after the first give the flight and the landing road to pass over.
    StartRoad("940_4 940_1 940_1 940_1 940_1 940_1 940_1");
    // Reads the current piece afresh on each call, so the same predicate serves for entering the
    // rainbow road and, negated, for leaving it.
    const auto isOverRainbow = [] { return Road().curGround->node->Name() == "Road_1_99"; };
    ASSERT_TRUE(RunUntil(isOverRainbow, 4));
    RunSeconds(2);
    EXPECT_NEAR(HeroPosition().y - Road().curGround->node->Position().y, 10, 1);

    ASSERT_TRUE(RunUntil([&] { return !isOverRainbow(); }, 4));
    EXPECT_GT(Coins(), 5);
    // Leaves time to come down before the height check, which allows only 0.5 above or below the
    // new piece.
    RunSeconds(3);
    EXPECT_FALSE(Hero().character->isDead);
    EXPECT_NEAR(HeroPosition().y, Road().curGround->node->Position().y, 0.5f);

    RainbowManger::instance->GoldLevels = {"99"};
    for (int theme : {0, 1, 2}) EXPECT_FALSE(RainbowManger::instance->GetGoldLevelMapConfig(theme));
}

TEST_F(PickupTest, APropIsTakenOnceAndAPetItemIsNotOfferedToAHeroWithAPet) {
    StartRoad("940_1");
    // A plain function pointer needs a lambda without captures, and such a lambda can still reach
    // a static local. Being static, the counter outlives the test body, hence the reset for a
    // repeated run.
    static int taken = 0;
    taken = 0;
    void (*count)(const CharacterGetPropEvent&) = [](const CharacterGetPropEvent&) { ++taken; };
    GameEventDispatcher::addListener(CharacterGetPropEvent::Name, count);
    const Ref<Node> magnet = Instantiate(Templates::Require("Props/Magnet"), HeroPosition() + Vec3(3, 0, 80), {});
    // The second contact reaches a prop that the first has already handed back, and it must raise
    // no further event.
    for (int contact = 0; contact < 2; ++contact) magnet->Get<PropSpawn>()->GetProp(&Hero());
    GameEventDispatcher::removeListener(CharacterGetPropEvent::Name, count);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(magnet->IsActive()) << "back in the pool";

    const int heroPet = GameDataManager::getVali(G_DataType::Pet_ID);
    // -1 stands for a hero without a pet, while 0 is already a pet's id. The item must therefore
    // stay active for -1 and switch itself off for 0.
    for (const int pet : {-1, 0}) {
        GameDataManager::setVal(G_DataType::Pet_ID, pet);
        const Ref<Node> item = Instantiate(Templates::Require("Props/Magnet"), HeroPosition() + Vec3(3, 0, 80), {});
        // The type has to be changed while the item is inactive, so that the activation below is
        // the one that judges it as a pet item. Instantiated as a magnet, it would otherwise have
        // been judged by its old type.
        item->SetActive(false);
        item->Get<PropSpawn>()->propType = PropSpawnType::PetItem;
        item->SetActive(true);
        EXPECT_EQ(item->IsActive(), pet < 0) << pet;
    }
    GameDataManager::setVal(G_DataType::Pet_ID, heroPet);
}

TEST_F(PickupTest, PetAndSkillItemsTellTheInterfaceWhatWasTaken) {
    StartRoad("940_1");
    static std::vector<std::pair<std::string, int>> told;
    told.clear();
    void (*pet)(const PickUpPetEvent&) = [](const PickUpPetEvent& e) { told.emplace_back(e._TAG, e.petId); };
    void (*prop)(const PickUpPropEvent&) = [](const PickUpPropEvent& e) { told.emplace_back(e._TAG, e.propId); };
    GameEventDispatcher::addListener(PickUpPetEvent::Evt_Tag, pet);
    GameEventDispatcher::addListener(PickUpPropEvent::Evt_Tag, prop);
    const int heroPet = GameDataManager::getVali(G_DataType::Pet_ID);
    // With a pet already set, the pet item would not be on offer, so the hero starts this part
    // without one.
    GameDataManager::setVal(G_DataType::Pet_ID, -1);
    for (const auto type : {PropSpawnType::PetItem, PropSpawnType::SkillItem}) {
        const Ref<Node> item = Instantiate(Templates::Require("Props/Magnet"), HeroPosition() + Vec3(3, 0, 80), {});
        item->Get<PropSpawn>()->propType = type;
        item->Get<PropSpawn>()->duration = 2.6f;
        item->Get<PropSpawn>()->GetProp(&Hero());
    }
    // The same pointer that was added is passed for removal, which is why the lambdas are held in
    // named variables.
    GameEventDispatcher::removeListener(PickUpPetEvent::Evt_Tag, pet);
    GameEventDispatcher::removeListener(PickUpPropEvent::Evt_Tag, prop);
    GameDataManager::setVal(G_DataType::Pet_ID, heroPet);

    using Told = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(told, (Told{{"PickUpPetEvent", 1}, {"PickUpPropEvent", 4}})) << "the pet's number from 1, and the skill item's own id";
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Tmp_Data3), 1);
}

TEST_F(PickupTest, TriggerGroupLaysOneSetHoweverOftenItIsEntered) {
    StartRoad("940_1");
    const Ref<PickupSpawnGroup> group = NewGroup();
    // Slots are relative to the group and lie 50 ahead, out of the hero's way while he runs
    // through the trigger.
    group->position = {{3, 1, 50}, {3, 1, 53}};
    group->node->SetLayer(Layers::Index("Item"));
    group->node->Add<engine::BoxCollider>()->SetTrigger(true);
    for (int pass = 0; pass < 2; ++pass) {
        // The hero has run on since the first pass, so the trigger is set 3 ahead of him again to
        // force a second entry. Two children after both passes, not four, show that the set was
        // laid once.
        group->node->SetPosition(HeroPosition() + Vec3(0, 1, 3));
        RunSeconds(0.5f);
        EXPECT_EQ(group->node->ChildCount(), 2);
    }
    for (int slot : {0, 1}) group->HidePickup(slot);
    EXPECT_EQ(group->node->ChildCount(), 0);
}

TEST_F(PickupTest, GroupFillsItsSlotsInTurnWithTheSpecialOneUpright) {
    StartRoad("940_1");
    const Ref<PickupSpawnGroup> group = NewGroup();
    group->node->SetPosition(HeroPosition() + Vec3(6, 0, 200));
    const Quat tilt = Quat::Euler({0, 0, 30});
    group->node->SetRotation(tilt);
    group->position = {{0, 0, 0}, {0, 0, 3}, {0, 0, 6}};
    group->fruitRate = 100;
    // Fruit indices count from 1 while slots count from 0: fixing both bounds at 1 puts the
    // special pickup in slot 0, as boxPosId confirms.
    group->minFruitIndex = group->maxFruitIndex = 1;
    group->spawnGroupShowType = SpawnGroupShowType::顺序出现;
    group->interval = 0.2f;
    group->spawnGroupEffectType = SpawnGroupEffectType::抛物线;
    group->height = 2;
    group->forward = 1;
    group->shift = 0.5f;
    group->ShowPickup();
    EXPECT_TRUE(group->isDropBinggan);
    EXPECT_EQ(group->boxPosId, 0);

    // With an interval of 0.2 the slots fill at about 0, 0.2 and 0.4 seconds, so at 0.3 two are
    // filled and the third is not.
    RunSeconds(0.3f);
    ASSERT_TRUE(group->pickupArr[0] && group->pickupArr[1]);
    EXPECT_FALSE(group->pickupArr[2]) << "the third waits for its turn";
    // World rotation is compared here, since the group itself is tilted by 30 degrees and an
    // inherited tilt would show.
    EXPECT_LT(engine::Angle(group->pickupArr[0]->Rotation(), Quat::Identity()), 0.1f) << "upright in the world";
    const Quat turned = Quat::Euler({0, 20, 0});
    EXPECT_LT(engine::Angle(group->pickupArr[1]->LocalRotation(), turned), 0.1f);
    // Shift, height and forward make up the x, y and z of an offset that is turned by the pickup's
    // own rotation before it is added to the slot.
    EXPECT_TRUE(Near(group->pickupArr[1]->LocalPosition(), Vec3(0, 0, 3) + turned * Vec3(0.5f, 2, 1)));

    group->HidePickup(0);
    // Total time is now 0.8 seconds, well past the 0.4 at which the third slot was due, so its
    // emptiness comes from the putback and not from waiting too briefly.
    RunSeconds(0.5f);
    EXPECT_FALSE(group->pickupArr[2]) << "a putback ends the display";
    EXPECT_EQ(group->node->ChildCount(), 1);
}

TEST_F(PickupTest, AnAbsorbingGroupDrawsTheCoinsInReachWithoutAMagnet) {
    StartRoad("940_1");
    // A magnet would draw the near coin in both passes and hide the difference that the flag
    // makes.
    ASSERT_FALSE(Hero().character->isMagnet);
    for (const bool absorbs : {false, true}) {
        SCOPED_TRACE(absorbs);
        const int before = Coins();
        const Ref<PickupSpawnGroup> group = NewGroup();
        group->isAutoAbsorb = absorbs;
        // Eight to the side keeps the coins out of the hero's lane. The near one starts about 12.8
        // from him, the root of 8 squared plus 10 squared.
        group->node->SetPosition(HeroPosition() + Vec3(8, 0, 0));
        group->position = {{0, 0, 10}, {0, 0, 400}};  // within the reach of 25, and far beyond it
        group->ShowPickup();
        RunSeconds(1);
        EXPECT_EQ(Coins() - before, absorbs ? 1 : 0);
        ASSERT_TRUE(group->pickupArr[1]);
        EXPECT_EQ(group->pickupArr[1]->Parent(), group->node) << "the far one still waits";
        // Empties the group before the next pass, so that no coin left over can alter its count.
        for (int slot : {0, 1}) group->HidePickup(slot);
    }
}

TEST_F(PickupTest, AScoreCollectibleCountsForTheRunOnlyOutsideTheLesson) {
    StartRoad("940_1");
    const Ref<TutorialManager> lesson = TutorialManager::Instance();
    ASSERT_TRUE(lesson);
    for (const bool isLesson : {false, true}) {
        SCOPED_TRACE(isLesson);
        lesson->IsTutorial = isLesson;
        // Two scores are followed: the game score rises by 100 in both passes, the run score only
        // when no lesson is on.
        const int score = GameDataManager::getVali(G_DataType::Score_Game);
        const float runScore = DynamicData::RunScore();
        const Ref<Node> star = SpawnManager::Instance()->GetSpawnObject(SpawnType::收集物, 4);
        ASSERT_TRUE(star);
        star->SetActive(true);
        star->Get<PickupSpawn>()->OnContackPlayer();
        EXPECT_EQ(GameDataManager::getVali(G_DataType::Score_Game) - score, 100);
        EXPECT_NEAR(DynamicData::RunScore() - runScore, isLesson ? 0 : 100, 1e-3f);
        EXPECT_FALSE(star->IsActive()) << "back in the pool";
    }
    // The lesson manager is a shared instance, so the flag must not stay set.
    lesson->IsTutorial = false;
}

TEST_F(PickupTest, DropsCatchTheRunningHero) {
    StartRoad("940_1");
    const Ref<EnemyLostItemGroup> fan = EnemyLostItemManager::instance->lostItemGroups.at(2);
    for (int id : {1, 999, -1}) fan->CreateItems(HeroPosition() + Vec3(4, 0, 20), {}, DropType::收集物, id);
    // The range 4 to 5 is expected to give exactly four coins, so the high number is not itself
    // reached. All four must be back in the pool after the five seconds.
    Spawn(R"(<Node><DropItems dropItemPrefab="@Pickups/CoinDrop" dropNumLow="4" dropNumHigh="5"/></Node>)")
        ->Get<DropItems>()
        ->DoDropItem(HeroPosition() + Vec3(0, 0, 30));
    RunSeconds(5);
    EXPECT_EQ(Coins(), 5) << "only the layout's coins are credited";
    EXPECT_EQ(SpawnManager::Instance()->FreeCount("CoinDrop"), 4);
}

TEST_F(PickupTest, FountainsGiftsAreActiveAndLeaveWithTheirPiece) {
    StartRoad("940_1");
    // The fountain's gifts hang on the piece after the current one, so that piece must exist
    // before Init runs.
    ASSERT_TRUE(RunUntil([] { return Road().curGround->nextGround != nullptr; }));
    const Ref<Node> piece = Road().curGround->nextGround->node;
    const Ref<Node> fountain = Instantiate(Templates::Require("Skills/CoinFountain"), {100, 0, 0}, {});
    fountain->Get<CoinWaterFall>()->createSnapTime = 1;
    fountain->Get<CoinWaterFall>()->Init();
    EXPECT_EQ(piece->GetAllInChildren<PropSpawn>().size(), 2u);
    // Counts the whole scene, idle pooled props included. Only the two on the piece and the free
    // magnets may turn up, which rules out a stray prop elsewhere.
    EXPECT_EQ(FindAllInScene<PropSpawn>(Inactive::Include).size(), 2u + SpawnManager::Instance()->FreeCount("Magnet"));

    const auto gifts = [] { return FindAllInScene<RoadLitter>(Inactive::Include).size(); };
    // Baseline taken after Init, so the difference below counts only what the fountain adds while
    // it runs.
    const std::size_t magnets = gifts();
    RunSeconds(6.1f);
    // The reference tests false once its node has been destroyed, so this shows that the fountain
    // removed itself.
    EXPECT_FALSE(fountain);
    // The sixth coin falls due at about the moment the fountain ends, so either count is accepted.
    EXPECT_THAT(gifts() - magnets, testing::AnyOf(5u, 6u)) << "a coin a second until the sixth";
    ASSERT_TRUE(RunUntil([&] { return !piece->IsActive(); }, 60));
    RunFrames();
    // The piece is inactive by now, so inactive nodes must be searched too, or leftovers could go
    // unnoticed.
    EXPECT_FALSE(piece->GetInChildren<SpawnBase>(Inactive::Include));
}

TEST_F(PickupTest, ObjectSpawnFillsAPoseEachFrameAndHandsThemBack) {
    StartRoad("940_1");
    const Ref<Node> spawner =
        Spawn(R"(<Node position="100 0 0"><ObjectSpawn type="1" objPosition="0 0 1, 0 0 2, 0 0 3"/></Node>)");
    spawner->Send("CreateObject");
    // The first pose is filled within the call itself; the others follow one per frame, which the
    // frames below allow for.
    EXPECT_EQ(spawner->ChildCount(), 1);
    RunFrames(3);
    EXPECT_EQ(spawner->Child(2)->Position(), Vec3(100, 0, 3));
    spawner->Send("DestroySpawn");
    RunFrames(3);
    EXPECT_EQ(spawner->ChildCount(), 0);
}

TEST_F(PickupTest, CoinStringFollowsItsCurveFromThreePointsOn) {
    StartRoad("940_1");
    const struct {
        std::vector<Vec3> points;
        Vec3 second, last;
    } cases[] = {{{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {4.375f, 0, 0}, {20, 0, 0}},
                 {{{0, 0, 0}, {20, 0, 0}}, {}, {}}};  // two points leave every coin at the group
    for (const auto& each : cases) {
        const Ref<PickupSpawnGroup> group = NewGroup();
        const Ref<SpawnCreater> tool = group->node->Add<SpawnCreater>();
        tool->splinePointsPos = each.points;
        tool->goldNum = 5;
        tool->ShowSpineController();
        ASSERT_TRUE(tool->CreateSpawn());
        // Serialize stores the laid coins as slot positions, along with the control points, and
        // leaves no coins under the group.
        group->Serialize();

        // Fatal on a mismatch, because elements 1 and 4 are indexed next.
        ASSERT_EQ(group->position.size(), 5u);
        EXPECT_TRUE(Near(group->position[1], each.second));
        EXPECT_TRUE(Near(group->position[4], each.last));
        EXPECT_EQ(group->splinePointsPos, each.points);
        EXPECT_EQ(group->node->ChildCount(), 0);
    }

    QualityManager::isLow = true;
    const Ref<SpawnCreater> tool = NewGroup()->node->Add<SpawnCreater>();
    // The result is kept and asserted only after the flag is reset: a failing ASSERT returns at
    // once and would leave low quality on for later tests.
    const bool created = tool->CreateSpawn();
    QualityManager::isLow = false;
    ASSERT_TRUE(created);
    EXPECT_EQ(tool->golds.size(), 5u) << "low quality lays half of the string's 10 coins";
}

TEST_F(PickupTest, ThePreviewShowsTheStringsCoinsAndItsCurve) {
    // Records just what the test asks about, coin icons and yellow lines, and ignores the rest.
    // For lines it keeps the far end only, so the last entry is where the curve stops.
    struct Preview : EditorView {
        std::vector<Vec3> coins;
        std::vector<Vec3> curve;
        void DrawIcon(const engine::Mat4&, Vec3 center, std::string_view image) override {
            if (image == "coin.png") coins.push_back(center);
        }
        void DrawLine(const engine::Mat4&, Vec3, Vec3 to, Color color) override {
            if (color == Color::Yellow()) curve.push_back(to);
        }
        void DrawBox(const engine::Mat4&, Vec3, Vec3, Color) override {}
        void DrawSphere(const engine::Mat4&, Vec3, float, Color) override {}
        void DrawMesh(const engine::Mat4&, std::shared_ptr<engine::Mesh>, std::shared_ptr<engine::Material>) override {}
    };
    StartRoad("940_1");
    const Ref<SpawnCreater> tool = NewGroup()->node->Add<SpawnCreater>();
    tool->node->SetPosition({0, 0, 100});
    tool->splinePointsPos = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
    tool->goldNum = 3;
    tool->ShowSpineController();

    Preview view;
    tool->DrawEditorGuides(view);
    ASSERT_EQ(view.coins.size(), 3u);
    // Guides are drawn in world space: the middle of three coins is at x 10 on the curve, and the
    // group's own z of 100 is added.
    EXPECT_TRUE(Near(view.coins[1], {10, 0, 100}));
    ASSERT_FALSE(view.curve.empty());
    EXPECT_TRUE(Near(view.curve.back(), {20, 0, 100}));

    tool->HideSplineController();
    // Starts from empty lists, so anything found afterwards was drawn with the controller hidden.
    view = {};
    tool->DrawEditorGuides(view);
    EXPECT_TRUE(view.coins.empty() && view.curve.empty()) << "a stored curve is not drawn";
}

TEST(SpawnSplineTest, ClosedCurveReturnsToItsStartAndThenRefusesChanges) {
    SpawnSplineInterpolator curve;
    curve.Reset();
    float time = 0;
    for (Vec3 point : {Vec3(0, 0, 0), Vec3(10, 0, 0), Vec3(10, 0, 10)}) curve.AddPoint(point, {}, time++, {0, 1});
    // The points sit at times 0, 1 and 2, and the counter has moved on to 3. Closing at 3 adds a
    // last leg from the third point back to the first.
    curve.SetAutoCloseMode(time);
    curve.StartInterpolation(true, SpawnWrapMode::LOOP);

    EXPECT_TRUE(Near(curve.GetHermiteAtTime(2), {10, 0, 10}));
    // Sampled just short of 3 to stay on the closing leg, hence the wider tolerance round the
    // origin.
    EXPECT_TRUE(Near(curve.GetHermiteAtTime(2.999f), {}, 0.05f));
    // Once interpolation has started the curve is fixed, and a late point is refused with an
    // exception.
    EXPECT_THROW(curve.AddPoint({}, {}, 9, {0, 1}), std::logic_error);
}

}  // namespace
}  // namespace lumenar
