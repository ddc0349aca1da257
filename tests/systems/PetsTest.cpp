/*
 * Checks the pets from their config rows to their models, rewards and saved state. Config objects
 * are parsed from XML and turned into lists by InitData(), the pet manager feeds, levels and
 * evolves pets built on them, and the model manager supplies their figures, fetching some as
 * bundles from a loopback server. A pet is addressed either by its item id, which starts at 31, or
 * by its index, which starts at 0, and many calls take both. The singletons, item counts and
 * preferences are shared state, so what a test saves or owns has to be in place before the call
 * that reads it.
 */
#include "SystemsTest.h"

#include "core/events/GameEventDispatcher.h"
#include "core/preferences/PlayerUtils.h"
#include "engine/animation/Animator.h"
#include "engine/net/Bundle.h"
#include "engine/net/BundleArchive.h"
#include "engine/reflect/Xml.h"
#include "engine/storage/Settings.h"
#include "support/LoopbackServer.h"
#include "systems/pets/PetAnimsCtrl.h"
#include "systems/pets/PetConfig.h"
#include "systems/pets/PetEvents.h"
#include "systems/pets/PetManager.h"
#include "systems/pets/PetModelCtrl.h"
#include "systems/pets/PetModelManager.h"
#include "systems/pets/PetRewardManager.h"

namespace lumenar {

namespace {

using engine::BundleArchive;

class Pets : public SystemsTest {
protected:
    static PetModelManager& Models() { return *PetModelManager::SharedPetModelManager(); }

    // The server's address goes into the settings before the manager is spawned and initialized.
    // Calling this twice in a test gives a second manager that starts with no models in memory, as
    // after a new launch.
    static void FetchFrom(const engine::LoopbackServer& server) {
        engine::Settings::Set("pet-server", server.Url("/"));
        Spawn("<Node><PetModelManager/></Node>")->Get<PetModelManager>()->Initialize();
    }

    // Index 1 is pet 32. OpenEgg() answers false while the model still has to be fetched and
    // reports through the callback later, after a failed download too. The wait is also needed
    // because the callback writes to a local variable of this function.
    static void OpenSecondEgg() {
        bool isOpen = false;
        EXPECT_FALSE(PetRewardManager::SharedPetRewardManager()->OpenEgg(1, [&] { isOpen = true; }));
        EXPECT_TRUE(engine::RunUntilAnswered([&] { return isOpen; }));
    }

    // The file is numbered from one, so the pet with index 1 is fetched as pet2. Its bundle
    // carries two prefabs, one for the menu and one for the run.
    const std::string kAddress = "/V1/pet2.bundle";
    const std::string kBundle =
        BundleArchive::Pack({{"Fetched/Pet_UI_2.xml", "<Node/>"}, {"Fetched/Pet_Game_2.xml", "<Node/>"}});
};

TEST_F(Pets, WithoutAHostThePetsStandByOnADefaultThatOnlyWarns) {
    PetManager& pets = *PetManager::SharedPetManager();
    // A null host is accepted: the manager logs that one is required and installs a default in its
    // place. The default's own warning comes with its first use, which is why the log is checked
    // both before and after GetSkillName().
    pets.Initialize(nullptr);
    EXPECT_TRUE(Logged("需要提供一个实现接口(PetInf)来完成必要的特殊操作"));
    ASSERT_TRUE(pets.mPetInf);
    EXPECT_FALSE(Logged("默认实现"));
    EXPECT_EQ(pets.mPetInf->GetSkillName(3), "");
    EXPECT_TRUE(Logged("默认实现"));
    EXPECT_EQ(pets.mPetInf->GetSkillCDTime(3, 2), 0);
}

TEST_F(Pets, TableRowsReadTheirNamedFieldsAndKeepTheirDefaults) {
    const auto row = [](std::string_view xml) {
        return engine::FromXml<PetConfig>(engine::XmlElement::Parse(xml, "row"));
    };
    // The lists contain spaces and a line break, as hand-edited tables do, and still have to parse
    // as 1, 2, 3.
    const PetConfig pet = row(R"(<PetConfig m_PetId="33" m_Version="2" m_BuffId="4" m_SkillIds="1, 2,
        3" buyFragmentId="1040" priceInFragement="9" upgradeFragmentId="1041" payConfigId="402" targetRoleId="102"
        QualityImg="jl_A" levelIds="1, 2,
        3" m_EvolutionByLevel="5_1, 10"/>)");
    EXPECT_EQ(std::tuple(pet.m_PetId, pet.m_Version, pet.m_BuffId, pet.buyFragmentId, pet.priceInFragement),
              std::tuple(33, 2, 4, 1040, 9));
    EXPECT_EQ(std::tuple(pet.upgradeFragmentId, pet.payConfigId, pet.targetRoleId, pet.QualityImg),
              std::tuple(1041, 402, 102, std::string("jl_A")));
    // The top evolution level is one more than the number of gates: 5_1 and 10 are two gates and
    // make three levels. The second gate names no fragments after an underscore, so its step asks
    // for 0.
    EXPECT_EQ(std::tuple(pet.m_MaxLevel(), pet.m_MaxEvoLevel()), std::tuple(3, 3));
    EXPECT_EQ(pet.StepFrom(2)->fragments, 0);
    // InitData() is what turns the list texts into numbers, so GetSkillIds() is asked after it, on
    // a copy that may be changed.
    PetConfig parsed = pet;
    parsed.InitData();
    EXPECT_EQ(parsed.GetSkillIds(), (std::vector{1, 2, 3}));

    // A row that leaves fields out keeps the defaults of the type, so these values also apply to
    // any shipped row that is silent about them.
    const PetConfig bare = row(R"(<PetConfig m_PetId="31" m_SkillIds="1"/>)");
    EXPECT_EQ(
        std::tuple(bare.m_Name, bare.m_Sex, bare.m_Version, bare.m_InitLevel, bare.m_MaxLevel(), bare.m_MaxEvoLevel()),
        std::tuple(std::string("宠物名称"), 1, 1, 1, 15, 6));
    EXPECT_EQ(bare.m_StrEvolutionPrice, "5, 10, 15, 20, 25");
    // An empty gate list is not the same as a missing one: it gives 0, where the missing attribute
    // above falls back to the default and gives 6.
    EXPECT_EQ(row(R"(<PetConfig m_EvolutionByLevel=""/>)").m_MaxEvoLevel(), 0);

    PetSkill skill =
        engine::FromXml<PetSkill>(engine::XmlElement::Parse(R"(<PetSkill m_Id="7" m_PartisCount="3,4,6"/>)", "row"));
    EXPECT_EQ(std::tuple(skill.m_baseEffect, skill.m_InitCD, skill.m_Duration, skill.skillColor),
              std::tuple(100.0f, 20.0f, 5.0f, std::string("#FFFFFFFF")));
    skill.InitData();
    // The counts are chosen by evolution level from 1 and held at both ends: 0 and 1 take the
    // first, 3, while 3 and anything above take the last, 6.
    for (const auto& [evolution, count] : {std::pair{0, 3}, {1, 3}, {3, 6}, {9, 6}})
        EXPECT_EQ(skill.GetSkillPartisCount(evolution), count) << evolution;
    // The saved form is u_0 or u_1. Anything else, such as this yes, reads as not usable, and
    // Init() writes it back in the proper form.
    PlayerUtils::Save("skill_useable_7", "yes");
    skill.Init();
    EXPECT_FALSE(skill.IsUsable());
    EXPECT_EQ(PlayerUtils::GetString("skill_useable_7"), "u_0");
    skill.SetIsUsable(true);
    EXPECT_EQ(PlayerUtils::GetString("skill_useable_7"), "u_1");

    const PetFood food = engine::FromXml<PetFood>(engine::XmlElement::Parse(R"(<PetFood m_ItemId="73"/>)", "row"));
    EXPECT_EQ(std::tuple(food.m_FoodId(), food.m_Exp), std::tuple(2, 100));
    const PetBuff buff = engine::FromXml<PetBuff>(engine::XmlElement::Parse(R"(<PetBuff m_Id="2"/>)", "row"));
    EXPECT_EQ(std::tuple(buff.m_InitBonus, buff.m_BonusIncrement), std::tuple(0.05f, 0.005f));

    const auto root = engine::FromXml<PetConfigs>(
        engine::XmlElement::Parse("<PetConfigs>\n    <ServerURL>https://pets.example/</ServerURL>\n</PetConfigs>", "root"),
        {.skipUnknown = true});
    EXPECT_EQ(root.ServerURL, "https://pets.example/") << "the document names its server in an element";
}

TEST_F(Pets, ABundleIsFetchedOnceAndLoads) {
    engine::LoopbackServer server;
    server.Serve(kAddress, kBundle);
    FetchFrom(server);
    EXPECT_EQ(Models().GetNullModelCount(), 5);
    EXPECT_EQ(Models().GetPetModelInLevel(32, ModelType::UI)->Name(), "PetEgg");
    OpenSecondEgg();
    EXPECT_TRUE(Models().GetUIPetModel(32));
    bool isOpen = false;
    // Once the model is there, OpenEgg() runs the callback inside the call and then returns true.
    // A caller must have everything its callback needs ready before it calls.
    EXPECT_TRUE(PetRewardManager::SharedPetRewardManager()->OpenEgg(1, [&] { isOpen = true; }));
    EXPECT_TRUE(isOpen) << "a pet that is there is reported before the answer";

    // The second manager has no model of its own, yet it gets pet 32 without a second request, so
    // the bundle came from the cache on disk.
    FetchFrom(server);
    EXPECT_TRUE(RunUntil([] { return Models().IsLoadPetModel(32); }));
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(PetModelManager::GetPetAssetBundleFileName(32), PetModelManager::GetPetAssetBundleFileName(1));
    EXPECT_EQ(PetModelManager::GetPetAssetBundleFileName(32), "pet2" + std::string(engine::Bundle::kExtension));
}

TEST_F(Pets, ABadBundleInstallsNothing) {
    engine::LoopbackServer server;
    FetchFrom(server);
    std::string corrupt = kBundle;
    // One changed byte in the middle leaves the length as it was, so the damage can be noticed
    // only from the content.
    corrupt[corrupt.size() / 2] ^= 0x55;
    // Four ways to fail. The first body is the good bundle, so there it is the delivery that goes
    // wrong and not the content. Then come the damaged bundle, 65 MiB of filler that is no
    // archive, and a well-formed archive whose entry name climbs out of its folder with two dots.
    const engine::LoopbackServer::Response answers[] = {
        {kBundle, 200, true},
        {corrupt},
        {std::string(65 << 20, 'x')},
        {BundleArchive::Pack({{"../Pet_Game_2.xml", "<Node/>"}})},
    };
    for (const auto& answer : answers) {
        server.Handle(kAddress, [&answer](const auto&) { return answer; });
        // The egg is opened again for each answer, so one failed download must not block the next
        // try.
        OpenSecondEgg();
        EXPECT_TRUE(Models().m_PetAssetFromWWW->Failed());
        // The bundle must be missing from the cache as well as from memory, or the next launch
        // would load the bad copy without asking the server.
        EXPECT_FALSE(Models().IsLoadPetModel(32) || engine::Bundle::IsCached(server.Url(kAddress), 1));
    }
    EXPECT_TRUE(Logged("LoadFromCache ----->"));
}

TEST_F(Pets, ACancelledPassNeverCallsBack) {
    const engine::LoopbackServer server;
    FetchFrom(server);
    // The callback fails the test if it is ever run. The cancel follows at once, and the second of
    // run time gives a late callback the chance to show itself.
    Models().InitAllPetPrefabs([] { ADD_FAILURE(); });
    Models().CancelDownLoadPetAsset();
    RunSeconds(1);
    EXPECT_EQ(Models().GetLoadIndex(), 0);
}

TEST_F(Pets, EveryShippedPetShowsItsGradeAndItsSkill) {
    for (int index = 0; index < 6; ++index) {
        const Ref<Node> shell = Models().GetUIPetModel(index);
        // Each grade dresses the one body: A and S each add their own dressing, and B takes both off.
        struct Worn {
            PetEvoQuality grade;
            bool isA, isS;
        };
        // The grades are put on the same shell one after another, S, A, B. A therefore has to take
        // the S dressing off before its own counts, and B has to clear what A left, which a fresh
        // shell for each grade would not show.
        for (const Worn worn : {Worn{PetEvoQuality::S, false, true}, Worn{PetEvoQuality::A, true, false},
                                Worn{PetEvoQuality::B, false, false}}) {
            shell->Get<PetAnimsCtrl>()->ShowEvoPart(worn.grade);
            EXPECT_TRUE(shell->FindDescendant("level1")->IsActive());
            EXPECT_FALSE(shell->FindDescendant("level2")->IsActive());
            EXPECT_EQ(shell->FindDescendant("gradeA")->IsActive(), worn.isA) << index;
            EXPECT_EQ(shell->FindDescendant("gradeS")->IsActive(), worn.isS) << index;
        }
        bool isOver = false;
        // Each shipped pet's skill must report its end within five seconds. The index is passed
        // here, where the next test passes an item id.
        shell->Get<PetAnimsCtrl>()->PlaySkill(index, [&] { isOver = true; });
        EXPECT_TRUE(RunUntil([&] { return isOver; }, 5));
    }
    EXPECT_FALSE(Models().getPetSpine(31)) << "the download panel asks for it";
    EXPECT_TRUE(Models().getPetSpine(0));
}

TEST_F(Pets, AMenuPetsStatesReachItsAnimatorAndItsShowcaseTakesItsTime) {
    const Ref<Node> shell = Models().GetUIPetModel(2);
    auto& pet = *shell->Get<PetAnimsCtrl>();
    // The animator sits on the shell's first child, not on the shell that carries the control.
    engine::Animator& animator = *shell->Child(0)->Get<engine::Animator>();
    // The listener is a function pointer and cannot capture, so it writes to a static list. A
    // static outlives the test, hence the clearing before use.
    static std::vector<PetAnimState> told;
    told.clear();
    void (*const listen)(const GameEvent&) = [](const GameEvent& event) {
        told.push_back(static_cast<const PetUIAnimChangeEvent&>(event).animState);
    };
    GameEventDispatcher::addListener(PetUIAnimChangeEvent::TAG, listen);
    // The second call comes while the first meal is still playing and must announce nothing. Which
    // of the two feed states is announced is left open by the test.
    pet.PlayFeed();
    pet.PlayFeed();
    ASSERT_EQ(told.size(), 1u) << "a pet that eats is not fed again";
    EXPECT_TRUE(told[0] == PetAnimState::Feed1 || told[0] == PetAnimState::Feed2);
    EXPECT_EQ(animator.GetInt("AnimaState"), 2);
    // Each row holds the call, the animator state it sets, the range its variant may fall in, and
    // the state announced to listeners, if there is one.
    struct Played {
        void (PetAnimsCtrl::*operation)();
        int state, lowVariant, highVariant;
        std::optional<PetAnimState> shown;
    };
    // The order of the rows carries meaning. OnBoat and OutBoat share state 3 and differ by
    // variant alone, and OtherAnimaOver follows IdleOver, which leaves a variant from 1 to 3, so
    // it has to set that back to 0. Being born and returning to idle are announced to no one.
    for (const auto& [operation, state, lowVariant, highVariant, shown] : {
             Played{&PetAnimsCtrl::PlayOnBoat, 3, 0, 0, PetAnimState::OnBoat},
             Played{&PetAnimsCtrl::PlayOutBoat, 3, 1, 1, PetAnimState::OutBoat},
             Played{&PetAnimsCtrl::PlayLevelUp, 6, 0, 0, PetAnimState::LevelUp},
             Played{&PetAnimsCtrl::PlayBorn, 4, 0, 0, std::nullopt},
             Played{&PetAnimsCtrl::IdleOver, 0, 1, 3, std::nullopt},
             Played{&PetAnimsCtrl::OtherAnimaOver, 0, 0, 0, std::nullopt},
             Played{&PetAnimsCtrl::PlayTap, 1, 0, 1, PetAnimState::BeTap1},
         }) {
        told.clear();
        (pet.*operation)();
        EXPECT_EQ(animator.GetInt("AnimaState"), state);
        EXPECT_GE(animator.GetInt("RandomAnim"), lowVariant);
        EXPECT_LE(animator.GetInt("RandomAnim"), highVariant);
        EXPECT_EQ(told.size(), shown ? 1u : 0u) << state;
        // Goes on to the next row when there is no event to look at, as told[0] would then read
        // past the end of an empty list.
        if (!shown || told.empty()) continue;
        // A tap is either of its two states; the rest are one.
        const int drawn = static_cast<int>(told[0]) - static_cast<int>(*shown);
        // The distance from the expected state is 0 for an exact match. A distance of 1 is let
        // through for the tap alone, whose second state comes right after BeTap1 in the enum.
        EXPECT_TRUE(drawn == 0 || (drawn == 1 && *shown == PetAnimState::BeTap1)) << state;
    }
    GameEventDispatcher::removeListener(PetUIAnimChangeEvent::TAG, listen);

    // Standing still hands the id to the animator unchanged, as 33. PlaySkill() converts it to the
    // index first: 33 - 31 = 2.
    pet.PlayStay(33);
    EXPECT_EQ(animator.GetInt("PetID"), 33);
    // Three shots with an interval of 1 and no delay make the showcase about three seconds long,
    // since the interval after the last shot counts too. It must still be running at 2.8 seconds
    // and be over before 3.3.
    pet.skillCreateDelay = 0;
    pet.petSkillCount = 3;
    pet.petSkillInterval = 1;
    pet.petSkillDuration = 0.5f;
    bool isOver = false;
    pet.PlaySkill(33, [&] { isOver = true; });
    EXPECT_EQ(animator.GetInt("PetID"), 2) << "the skill is the pet's by its index";
    RunSeconds(2.8f);
    EXPECT_FALSE(isOver) << "the third shot's interval has not passed";
    EXPECT_TRUE(RunUntil([&] { return isOver; }, 0.5f));
    // Shots are reused. Asking twice in a row gives the same node because nothing has fired it in
    // between, so a free shot is not reserved by being asked for.
    const Ref<Node> shot = pet.getAvailableSkillCtr();
    EXPECT_EQ(pet.getAvailableSkillCtr(), shot) << "a shot that has landed is taken again";
}

TEST_F(Pets, ARunsPetShowsOnlyTheStageOfItsEvolution) {
    // The evolution is set before the model is requested, because the shell picks its stage when
    // it is made.
    PetManager::SharedPetManager()->GetPetAttribute(32)->m_EvoLevel = 2;
    const Ref<Node> shell = Models().GetPetModel(32, ModelType::GAME);
    // Collects every stage that is active, so an old stage left on beside the new one shows up as
    // a second number.
    const auto shown = [&shell] {
        std::vector<int> stages;
        for (int stage = 1; stage <= PetModelCtrl::MaxPetLevel; ++stage) {
            if (shell->FindDescendant(fmt::format("level{}", stage))->IsActive()) stages.push_back(stage);
        }
        return stages;
    };
    EXPECT_EQ(shown(), std::vector{2}) << "set as the shell is made";
    const auto stages = shell->Get<PetModelCtrl>();
    stages->ShowNextModel();
    EXPECT_EQ(shown(), std::vector{3});
    // Going from 3 to 5 skips a stage. The second of run time lets the change finish before the
    // stage and the scale are read.
    stages->UpdateToLevel(5, false);
    RunSeconds(1);
    EXPECT_EQ(shown(), std::vector{5});
    EXPECT_EQ(shell->LocalScale(), Vec3::One()) << "the stages are modelled at their sizes";
}

TEST_F(Pets, TheDownloadPanelsFigureComesFromItsSlotElseFromTheResources) {
    // The slots begin with pet 32, not with the first pet. Slot 0 is its own and left null, and
    // slot 1 belongs to 33 and holds a figure recognised by its child named authored.
    Models().m_PetSpines = {nullptr, Templates::Parse(R"(<Node><Node name="authored"/></Node>)")};
    const Ref<Node> third = Models().getPetSpine(33);
    EXPECT_TRUE(third->FindChild("authored"));
    // The figure gets the same name wherever it comes from, so it can be found by name in the
    // panel.
    EXPECT_EQ(third->Name(), "PetSpine");
    const Ref<Node> second = Models().getPetSpine(32);
    // An empty slot falls back to the resources. There is still a figure, but not the authored
    // one.
    EXPECT_TRUE(second && !second->FindChild("authored"));
}

TEST_F(Pets, AtItsGateAPetMustEvolveBeforeItEats) {
    PetManager& pets = *PetManager::SharedPetManager();
    Own(ItemID::Fish1, 9);
    EXPECT_EQ(pets.FeedPet(31), FeedResult::Success);
    // Below the gate the level is checked first, so evolving is refused as not qualified even
    // though the fragments are missing too.
    EXPECT_EQ(pets.PetEvolve(31, EvoMode::Normal), EvoResult::NonQualified);
    // Level 5 is the first gate. From here food is refused, and evolving now fails for lack of
    // fragments, not of level.
    pets.PetLevelUpTo(31, 5);
    EXPECT_EQ(pets.FeedPet(31), FeedResult::EvoLimited);
    EXPECT_EQ(pets.PetEvolve(31, EvoMode::Normal), EvoResult::InsufficientPet);
    Own(1040, 5);
    EXPECT_EQ(pets.PetEvolve(31, EvoMode::Normal), EvoResult::Success);
    // The evolution used up all five fragments. Of nine fish one is gone, so the meal refused at
    // the gate cost nothing.
    EXPECT_EQ(std::pair(Count(1040), Count(ItemID::Fish1)), std::pair(0, 8));

    // A saved value that is no number reads as -1, no pet on the boat.
    PlayerUtils::Save("showPetId", "junk");
    EXPECT_EQ(pets.m_OnBoatPetId(), -1);
}

TEST_F(Pets, IdsStepsDescriptionsAndTheUnfinishedPetsFollowTheirRules) {
    PetManager& pets = *PetManager::SharedPetManager();
    // The index is the item id less 31, so 31 gives 0 and 48 gives 17. The neighbours on both
    // sides, 30 and 49, are no pets and give -1.
    for (const auto& [itemId, index] : {std::pair{48, 17}, {31, 0}, {49, -1}, {30, -1}}) {
        EXPECT_EQ(PetManager::TryConvertToPetId(itemId), index) << itemId;
    }

    const auto pet = pets.GetPetAttribute(32);
    ASSERT_TRUE(pet && pet->GetNowPetLevel());
    static int announced;
    announced = 0;
    void (*const count)(const GameEvent&) = [](const GameEvent&) { ++announced; };
    GameEventDispatcher::addListener(PetUpgradeChangeEvent::Evt_Tag, count);
    const int level = pet->Level();
    // The level asks for three upgrades and the pet has two, so one more fills it. The level then
    // goes up by one, the count starts again at 0, and listeners hear of it once.
    pet->GetNowPetLevel()->upgradeCount = 3;
    pet->SetUpgradeCount(2);
    pet->AddUpgradeCount();
    EXPECT_EQ(std::tuple(pet->Level(), pet->UpgradeCount(), announced), std::tuple(level + 1, 0, 1));
    GameEventDispatcher::removeListener(PetUpgradeChangeEvent::Evt_Tag, count);

    // The text is split at the dollar signs and the first part belongs to evolution level 2: 2
    // gives A, 3 would give B and 4 gives C, without the blank before it. Level 1 and levels past
    // the last part have no text.
    pets.GetPetConfig(32)->m_DescriptionOnEvo = "A$ B$ C";
    for (const auto& [evoLevel, text] : {std::pair{1, ""}, {2, "A"}, {4, "C"}, {5, ""}}) {
        EXPECT_EQ(pets.GetPetEvoDescription(32, evoLevel), text) << evoLevel;
    }

    // Pet 33 is not owned, so it appears in neither list.
    Own(31, 1);
    Own(32, 1);
    Own(33, 0);
    GameDataManager::setVal(G_DataType::Pet_ID, 31);
    EXPECT_EQ(pets.GetUnMaxPetIds(), (std::vector{31, 32})) << "the first pet takes no shortcut";
    // When the chosen pet is a later one that can still grow, the answer is that pet alone. With
    // 31 chosen, the owned pets are gone through in order.
    GameDataManager::setVal(G_DataType::Pet_ID, 32);
    EXPECT_EQ(pets.GetUnMaxPetIds(), std::vector{32});
}

TEST_F(Pets, APaidEvolutionRaisesTheLevelByOneAndTheOneKeyJumpsPastTheNextGate) {
    PetManager& pets = *PetManager::SharedPetManager();
    Own(ItemID::Coin, 10'000);
    Own(ItemID::Diamond, 1'000);
    Own(31, 1);
    const auto pet = pets.GetPetAttribute(0);
    pets.PetLevelUpTo(31, 5);
    // A count of 1 is left standing, so that the reset to 0 by the evolution can be seen.
    pet->SetUpgradeCount(1);
    static int announced;
    announced = 0;
    void (*const count)(const GameEvent&) = [](const GameEvent&) { ++announced; };
    GameEventDispatcher::addListener(PetUpgradeChangeEvent::Evt_Tag, count);
    // The pet stands at the gate, level 5. The paid step takes it over the gate to level 6 and
    // evolution 2, with a single event for both changes.
    pet->AddEvoLevel(PayPos::None);
    EXPECT_EQ(std::tuple(pet->Level(), pet->m_EvoLevel, pet->UpgradeCount(), announced), std::tuple(6, 2, 0, 1));
    EXPECT_EQ(Count(ItemID::Coin), 10'000 - 1200) << "the first step's price";
    // From level 6 the pet goes to the next gate, 10, and one past it, to 11, while the evolution
    // rises to 3. Listeners get one event for the whole jump, which is paid in diamonds and not in
    // coins.
    pet->OneKeyUpgradePet(PayPos::None);
    EXPECT_EQ(std::tuple(pet->Level(), pet->m_EvoLevel, announced), std::tuple(11, 3, 2));
    EXPECT_EQ(Count(ItemID::Diamond), 1'000 - 100) << "the one-key price of the second step";
    GameEventDispatcher::removeListener(PetUpgradeChangeEvent::Evt_Tag, count);
    // The level is saved at once, under a key that ends in the pet's item id.
    EXPECT_EQ(PlayerUtils::GetInt("PetAttribute.m_EvoLevel31"), 3);
    EXPECT_FALSE(pets.IsPetEvolvable(31)) << "at the top";
}

TEST_F(Pets, ASkillIsChosenByItsPlaceInThePetsListAndItsCoolDownShrinksWithTheLevel) {
    PetManager& pets = *PetManager::SharedPetManager();
    const auto skill = [](int id, float coolDown) { return std::make_shared<PetSkill>(PetSkill{.m_Id = id, .m_InitCD = coolDown}); };
    pets.m_PetConfigs.m_PetSkillArr = {skill(3, 30), skill(5, 50)};
    const auto config = pets.GetPetConfig(31);
    // The list differs in order from the table and names 5 twice. GetSkill() counts from 0 in this
    // list: place 1 finds 3, place 2 finds 5, and place 3 is past its end. Place 0 gives the
    // table's first skill, 3, although the list begins with 5. InitData() must run again before
    // the attribute is built, or the old ids would be used.
    config->m_SkillIds = "5, 3, 5";
    config->InitData();
    const PetAttribute pet(config);
    std::vector<int> skills;
    for (const auto& each : pet.m_PetSkills) skills.push_back(each->m_Id);
    EXPECT_EQ(skills, (std::vector{3, 5, 5})) << "in the order of the skill table, once for each mention";
    // The first place, and any outside the list, is the first skill of the table.
    for (const auto& [index, id] : {std::pair{0, 3}, {1, 3}, {2, 5}, {3, 3}, {-1, 3}})
        EXPECT_EQ(pet.GetSkill(index)->m_Id, id) << index;

    Own(31, 1);
    pets.PetLevelUpTo(31, 3);
    // This attribute was built apart from the manager's own, yet it follows the level the manager
    // has just raised, so the level is not kept privately in each object. With -1 the pet's
    // present level, 3, is used and takes 1.6 seconds off the 30. An explicit level 1 takes
    // nothing off.
    EXPECT_FLOAT_EQ(pet.GetSkillCD(-1, 0), 30 - 1.6f) << "the third level's row";
    EXPECT_FLOAT_EQ(pet.GetSkillCD(1, 0), 30);
    EXPECT_FLOAT_EQ(pet.GetBuffBonus(1), 0.1f);
    EXPECT_FLOAT_EQ(pet.GetBuffBonus(5), 0.3f);
}

TEST_F(Pets, APetsStateIsReadFromItsOwnKeysAfterARestart) {
    // Each value has its own key ending in the item id. They are saved before Restart(), which is
    // when the new manager picks them up. The odd spelling further down is part of the stored key
    // and has to stay.
    PlayerUtils::Save("PetAttribute.m_EvoLevel32", 3);
    PlayerUtils::Save("PetAttribute.m_Exp32", 40);
    PlayerUtils::Save("PetAttribute.m_Age32", 1);
    PlayerUtils::Save("PetAttribute.m_IsOnBoat32", 1);
    PlayerUtils::Save("UIPetUpgradeCount32", 2);
    PlayerUtils::Save("SelesctedPetIdOnBoat", 33);
    PlayerUtils::Save("qtzisloadpet", "1");
    Restart();
    PetManager& pets = *PetManager::SharedPetManager();
    const auto pet = pets.GetPetAttribute(1);
    // The index 1 and the id 32 lead to the same object, not to two copies whose state could drift
    // apart.
    ASSERT_EQ(pet, pets.GetPetAttribute(32));
    EXPECT_EQ(std::tuple(pet->m_EvoLevel, pet->m_Exp, pet->m_Age, pet->m_IsOnBoat, pet->UpgradeCount()),
              std::tuple(3, 40, 1, true, 2));
    EXPECT_EQ(pets.GetSelectedPetId(), 33);
    EXPECT_TRUE(pets.IsPetAtlasLoad());
    // Nothing is saved for pet 33. It starts at evolution 1 and zero for the rest, and takes
    // nothing over from its neighbour.
    const auto fresh = pets.GetPetAttribute(33);
    EXPECT_EQ(std::tuple(fresh->m_EvoLevel, fresh->m_Exp, fresh->m_Age, fresh->m_IsOnBoat, fresh->UpgradeCount()),
              std::tuple(1, 0, 0, false, 0));
}

TEST_F(Pets, EggCursorsAdvanceOnEachReadAndAPackKeepsOnlyItsValidItems) {
    using Manager = PetRewardManager;
    // Reading a cursor moves it on, so a caller that needs the index twice must keep it. A braced
    // list evaluates its entries from left to right, which is what makes 0, 1, 2 a fixed result.
    EXPECT_EQ((std::vector{Manager::CurrentEggRewardPackIndex(), Manager::CurrentEggRewardPackIndex(),
                           Manager::CurrentEggRewardPackIndex()}),
              (std::vector{0, 1, 2}));
    // The value set counts as the last one used, so after 7 the next read gives 8.
    Manager::SetCurrentEggRewardPackIndex(7);
    EXPECT_EQ(Manager::CurrentEggRewardPackIndex(), 8);
    EXPECT_EQ(Manager::CurrentRoleEggRewardPackIndex(), 0) << "each cursor has its own key";
    // Reading the evolve cursor between the two role reads does not disturb the role cursor, which
    // goes on from 0 to 1.
    EXPECT_EQ(Manager::CurrentEvolveEggRewardPackIndex(), 0);
    EXPECT_EQ(Manager::CurrentRoleEggRewardPackIndex(), 1);
    EXPECT_TRUE(PlayerUtils::HasKey("c_egg_reward_pack_id") && PlayerUtils::HasKey("c_role_egg_reward_pack_id") &&
                PlayerUtils::HasKey("c_evolve_egg_reward_pack_id"));

    OpenEggInfo egg;
    // An entry reads item, count, weight. 0_5_10 keeps its slot although 0 is no item, so that
    // items and weights stay paired by position. ab_1_1 is dropped because it is not made of three
    // numbers.
    Manager::ParseOpenEggInfo("402,403", "20_100_25,101_1_30,0_5_10,ab_1_1", egg);
    EXPECT_EQ(std::pair(egg.configNormalId, egg.configSuperId), std::pair(402, 403));
    ASSERT_EQ(egg.EggItems.size(), 3u) << "every entry of three numbers has its slot";
    EXPECT_EQ(std::tuple(egg.EggItems[1].itemId, egg.EggItems[1].Count(), egg.EggItems[1].Level()), std::tuple(101, 1, 0));
    EXPECT_EQ(egg.EggRate, (std::vector{25, 30, 10})) << "the third number weighs the entry";
    EXPECT_EQ(Manager::SharedPetRewardManager()->GetOpenEggData().mPet.EggItems.size(), 4u) << "the super egg";

    // A pack is stricter about items than the egg list: the entry for item 0 is left out here. An
    // entry of two numbers is enough, so 2_1000 is a thousand of item 2 and the only one kept.
    EggRewardPack pack{.content = "2_1000,ab_5_1,0_3_1"};
    pack.Parse();
    ASSERT_EQ(pack.items.size(), 1u);
    EXPECT_EQ(std::tuple(pack.items[0].itemId, pack.items[0].Count(), pack.items[0].Level()), std::tuple(2, 1000, 0));
    pack.content = "2_1_0,3_1_0";
    // The items of the first text are cleared by hand, so that the pack holds just the two from
    // the new one.
    pack.items.clear();
    pack.Parse();
    std::set<int> firsts;
    // getItems() gives the items in a random order. If both orders are equally likely, 40 draws
    // miss one of them about twice in a million million runs.
    for (int draw = 0; draw < 40; ++draw) firsts.insert(pack.getItems().front().itemId);
    EXPECT_EQ(firsts, (std::set{2, 3})) << "either order";
}

}  // namespace

}  // namespace lumenar
