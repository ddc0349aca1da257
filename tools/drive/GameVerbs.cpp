#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "drive/LevelStart.h"
#include "drive/Script.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "game/run/flow/Master.h"
#include "systems/beasts/KillBeastManager.h"
#include "systems/common/Holdings.h"
#include "systems/equipment/EquipManagerV2.h"
#include "systems/equipment/UIArmorManager.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/pets/PetManager.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar::drive {
namespace {

constexpr float kLongestBoot = 30;

ItemManager& Items(int itemId) {
    if (!ItemManager::instance->HasItem(itemId)) throw Failure(fmt::format("there is no item {}", itemId));
    return *ItemManager::instance;
}

const Item& ItemOf(Arguments words) { return Items(words.Whole(0)).GetItem(words.Whole(0)); }

/// "start N" ends when the hero runs; "start N opening" when the opening cut-scene begins.
/// "start N on TEMPLATE" plays the level's goal on another road.
const Verb kStart("start", [](Session& session, Arguments words) {
    LevelStart::StayOutOfMenu();
    session.Frame();
    LevelStart::OpenScene(words.Whole(0));
    if (words.Count() > 1 && words.Text(1) == "on") LevelStart::UseProvingGround(words.Whole(0), words.Text(2));
    // The opening cut-scene begins by switching the main camera off.
    if (!session.WaitUntil([] { return !engine::Camera::Main(); }, kLongestBoot))
        throw Failure("the level did not load");
    LevelStart::ShowRunDisplay();
    if (words.Count() > 1 && words.Text(1) == "opening") return;
    if (!session.WaitUntil(Master::IsGameRun, kLongestBoot)) throw Failure("the run did not start");
});

/// "give ITEM COUNT LEVEL" also sets its level, as a player who has long played has raised it.
const Verb kGive("give", [](Session&, Arguments words) {
    ItemManager& items = Items(words.Whole(0));
    items.AddItem(words.Whole(0), words.Whole(1));
    if (words.Count() > 2) items.UpgradeItemTo(words.Whole(0), words.Whole(2));
});

/// Prints once the save on the disk holds what it prints. The driver outruns the clock, so a disk that is slow to sync
/// may leave the writes, which go on behind the game, many game seconds behind it.
const Verb kOwned("owned", [](Session&, Arguments) {
    engine::Preferences::AwaitWrites();
    fmt::print("owned: {}\n", ItemManager::instance->GetItemDataString());
    std::fflush(stdout);
});

const Verb kPet("pet",
                [](Session&, Arguments words) { PetManager::SharedPetManager()->SetSelectedPetId(words.Whole(0)); });

/// An owned pet's or weapon's evolution as a player left it when he last evolved it (its level is its item level,
/// "give" sets it).
const Verb kEvolved("evolved", [](Session&, Arguments words) {
    std::shared_ptr<EvolvingItem> evolving = PetManager::SharedPetManager()->GetPetAttribute(words.Whole(0));
    if (!evolving) evolving = EquipManagerV2::instance->GetEquipAttribute(words.Whole(0));
    if (!evolving || !Holdings::Owns(words.Whole(0)))
        throw Failure(fmt::format("{} is no pet or weapon that he owns", words.Whole(0)));
    if (words.Whole(1) < 1 || words.Whole(1) > evolving->GetMaxEvoLevel())
        throw Failure(fmt::format("{} evolves 1 to {}", words.Whole(0), evolving->GetMaxEvoLevel()));
    evolving->m_EvoLevel = words.Whole(1);
    evolving->Save();
});

/// An owned weapon's imbue as a player left it.
const Verb kImbued("imbued", [](Session&, Arguments words) {
    EquipManagerV2& weapons = *EquipManagerV2::instance;
    if (!weapons.GetEquipAttribute(words.Whole(0)) || !Holdings::Owns(words.Whole(0)))
        throw Failure(fmt::format("{} is no weapon that he owns", words.Whole(0)));
    if (words.Whole(1) < 1 || words.Whole(1) > EquipManagerV2::MaxImbueLevel())
        throw Failure(fmt::format("weapon {} is imbued 1 to {}", words.Whole(0), EquipManagerV2::MaxImbueLevel()));
    weapons.AddImbueLevel(words.Whole(0), words.Whole(1) - weapons.GetImbueLevel(words.Whole(0)));
});

/// The hero he last set out with, as the roles page's start button leaves him.
const Verb kHero("hero", [](Session&, Arguments words) {
    const Item& hero = ItemOf(words);
    if (hero.tag != "role" || hero.Count() < 1) throw Failure(fmt::format("{} is no hero that he owns", hero.itemId));
    GameDataManager::setVal(G_DataType::Role_Id, words.Whole(0));
    NXUIInterface::instance->SelectRole(words.Whole(0));
});

/// The beast's health as a player left it when he last put the hammer down, and which beast it is (1 for the first)
/// when he has beaten those before it.
const Verb kBeast("beast", [](Session&, Arguments words) {
    if (words.Count() > 1) {
        const int index = words.Whole(1) - 1;
        if (index >= 0) KillBeastManager::instance->SetCurBeastIndex(index);
        if (index < 0 || KillBeastManager::instance->CurBeastIndex() != index)
            throw Failure(fmt::format("there is no beast {}", words.Whole(1)));
    }
    const auto beast = KillBeastManager::instance->GetBeastConfig();
    if (!beast || words.Whole(0) < 1 || words.Whole(0) > beast->BeastHealth)
        throw Failure(fmt::format("the beast's health is 1 to {}", beast ? beast->BeastHealth : 0));
    KillBeastManager::instance->SetCurBeastHealth(words.Whole(0));
    // A beast still standing has its chest to come, whatever became of an earlier beast's.
    KillBeastManager::instance->SetHasGotCurReward(false);
});

/// A mech's level as a player left it when he last raised it (its evolution is its item level, "give" sets it).
const Verb kMech("mech", [](Session&, Arguments words) {
    UIArmorManager& mechs = *UIArmorManager::instance;
    if (!mechs.GetArmorConfig(words.Whole(0)) || !Holdings::Owns(words.Whole(0)))
        throw Failure(fmt::format("{} is no mech that he owns", words.Whole(0)));
    const int top = mechs.GetArmorMaxLevel(mechs.GetEvoLevel(words.Whole(0)));
    if (words.Whole(1) < 1 || words.Whole(1) > top)
        throw Failure(fmt::format("mech {} is at level 1 to {} at its evolution", words.Whole(0), top));
    mechs.SetWeaponLevel(words.Whole(0), words.Whole(1));
    mechs.SetUpgradeCount(words.Whole(0), 0);
});

/// The wins of a chapter's challenge as a player left them, its reward not yet taken.
const Verb kChallenge("challenge", [](Session&, Arguments words) {
    const Ref<ModelLevelManager> levels = ModelLevelManager::instance();
    const auto challenge = levels->GetSpecialMessage(words.Whole(0));
    if (!challenge) throw Failure(fmt::format("there is no challenge {}", words.Whole(0)));
    if (words.Whole(1) < 0 || words.Whole(1) > challenge->ChCount)
        throw Failure(fmt::format("challenge {} is won 0 to {} times", challenge->ChId, challenge->ChCount));
    levels->SetSpeLvCompCount(challenge->ChId, words.Whole(1));
});

const Condition kState("state", [](Arguments words) {
    const std::optional<GameState> state = engine::EnumFromName<GameState>(words.Text(0));
    if (!state) throw Failure(fmt::format("{} is no game state", words.Text(0)));
    return Master::GameState() == *state;
});

const Condition kPanel("panel", [](Arguments words) {
    if (!UIManager::instance) return false;
    return std::ranges::any_of(UIManager::instance->ShownPanels(), [&](Ref<Node> panel) {
        return panel && panel->IsActive() && UIManager::GetPanelPrefabName(panel) == words.Text(0);
    });
});

const Condition kItem("item",
                      [](Arguments words) { return words.Compare(static_cast<float>(ItemOf(words).Count()), 1); });

const Condition kLevel("level",
                       [](Arguments words) { return words.Compare(static_cast<float>(ItemOf(words).Level()), 1); });

}  // namespace
}  // namespace lumenar::drive
