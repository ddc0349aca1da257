/*
 * Loads what the eggs can give and cost, keeps a saved position in each of three reward sequences,
 * and opens eggs. Initialize reads the egg config first and then the three pack tables, all into
 * m_OpenEggData. OpenEgg reports through a callback, at once if the pet's model is there and
 * otherwise after PetModelManager has tried to fetch it. The positions live in the player's
 * preferences and do not depend on the loaded tables.
 */
#include "systems/pets/PetRewardManager.h"

#include "core/items/ItemManager.h"
#include "core/preferences/PlayerUtils.h"
#include "systems/common/TableLoading.h"
#include "systems/pets/PetManager.h"
#include "systems/pets/PetModelManager.h"
#include "systems/spending/ConfigAnalyse.h"

namespace lumenar {

namespace {

const Register<PetRewardManager> kRegistered;

constexpr std::string_view kEggTable = "openEggConfig", kPetPackTable = "petEggRewardPackConfig";
constexpr int kShuffleSwaps = 10;

/// Saved as the next index plus an offset, which keeps the plain number out of the save.
struct Cursor {
    // Returns the current index and saves the following one. With offset 3571, a text that is no
    // number counts as index 0 and "3572" is saved; the next call returns 1 and saves "3573". The
    // index is not limited to the number of packs here.
    int Advance() const {
        const int index = engine::ParseInt(PlayerUtils::GetString(key)).value_or(offset) - offset;
        MovePast(index);
        return index;
    }
    void MovePast(int index) const { PlayerUtils::Save(key, engine::ToText(index + 1 + offset)); }

    std::string_view key;
    int offset;
};

// Key and offset both belong to the save format. With an offset of 3570, a saved "3573" would read
// as 3 instead of 2. The pet and role cursors share an offset but stay apart through their keys.
constexpr Cursor kPetCursor{"c_egg_reward_pack_id", 3571};
constexpr Cursor kRoleCursor{"c_role_egg_reward_pack_id", 3571};
constexpr Cursor kEvolveCursor{"c_evolve_egg_reward_pack_id", 8219};

void LoadPacks(std::string_view table, Rows<EggRewardPack>& packs) {
    if (!LoadRows(table, packs)) return;
    for (const auto& pack : packs) pack->Parse();
}

}  // namespace

void OpenEggConfig::Describe(Type<OpenEggConfig>& type) {
    type.Field("normalEggPrice", &OpenEggConfig::normalEggPrice)
        .Field("normalEggItems", &OpenEggConfig::normalEggItems)
        .Field("superEggPrice", &OpenEggConfig::superEggPrice)
        .Field("superEggItems", &OpenEggConfig::superEggItems)
        .Field("evolveEggPrice", &OpenEggConfig::evolveEggPrice)
        .Field("evolveEggItems", &OpenEggConfig::evolveEggItems);
}

void EggRewardPack::Describe(Type<EggRewardPack>& type) {
    type.Field("id", &EggRewardPack::id)
        .Field("itemId", &EggRewardPack::itemId)
        .Field("content", &EggRewardPack::content);
}

// Appends to items, so parsing the same pack twice would double its contents.
void EggRewardPack::Parse() { std::ranges::move(ConfigAnalyse::ChangeStringToLeveledItems(content), std::back_inserter(items)); }

// Shuffles the pack itself with ten random swaps and returns a reference to it, so a reference
// from an earlier call sees the new order as well. An empty pack skips the loop, as there is no
// index to draw.
const std::vector<Item>& EggRewardPack::getItems() {
    const int count = static_cast<int>(items.size());
    for (int swap = 0; count > 0 && swap < kShuffleSwaps; ++swap) {
        const int first = Random::Int(0, count);
        std::swap(items[first], items[Random::Int(0, count)]);
    }
    return items;
}

void PetRewardManager::Describe(Type<PetRewardManager>& type) {
    type.Method("CreateDefaultEggRewardPack", &PetRewardManager::CreateDefaultEggRewardPack);
}

void PetRewardManager::Initialize() {
    InitOpenEggConfig();
    LoadEggRewardResult();
    LoadRoleEggRewardResult();
    LoadEvolveRewardResult();
}

void PetRewardManager::InitOpenEggConfig() {
    OpenEggConfig config;
    FileUtil::loadConfig(kEggTable, config);
    // This clears the reward packs along with the prices, so the three pack loaders have to run
    // after it, as they do in Initialize.
    m_OpenEggData = {};
    // The normal egg fills the role entry and the super egg the pet entry.
    ParseOpenEggInfo(config.normalEggPrice, config.normalEggItems, m_OpenEggData.mRole);
    ParseOpenEggInfo(config.superEggPrice, config.superEggItems, m_OpenEggData.mPet);
    ParseOpenEggInfo(config.evolveEggPrice, config.evolveEggItems, m_OpenEggData.mEvolveInfo);
}

void PetRewardManager::LoadEggRewardResult() { LoadPacks(kPetPackTable, m_OpenEggData.m_eggRewardPacks); }
void PetRewardManager::LoadRoleEggRewardResult() { LoadPacks("roleEggRewardPackConfig", m_OpenEggData.m_roleEggRewardPacks); }
void PetRewardManager::LoadEvolveRewardResult() { LoadPacks("evolveEggRewardPackConfig", m_OpenEggData.m_evolveEggRewardPacks); }

void PetRewardManager::ParseOpenEggInfo(std::string_view priceStr, std::string_view items, OpenEggInfo& info) {
    const std::vector<int> priceIds = ConfigAnalyse::ChangeStringToIntList(priceStr);
    // The first number of the list is not used here: 5, 7 and 9 give 7 as the normal id and 9 as
    // the super id. A list that is too short leaves kNoPriceId.
    info.configNormalId = EntryOr(priceIds, 1, kNoPriceId);
    info.configSuperId = EntryOr(priceIds, 2, kNoPriceId);
    info.EggItems.clear();
    info.EggRate.clear();
    for (const std::string& entry : engine::Split(items, ',')) {
        const std::vector<std::string> parts = engine::Split(entry, '_');
        std::array<std::optional<int>, 3> numbers;
        for (std::size_t i = 0; i < std::min(parts.size(), numbers.size()); ++i) numbers[i] = engine::ParseInt(parts[i]);
        // An entry that does not start with three numbers is logged and left out, so that items and weights stay paired.
        if (!numbers[0] || !numbers[1] || !numbers[2]) {
            engine::Log::Error(fmt::format("The egg entry \"{}\" of \"{}\" is malformed", entry, items));
            continue;
        }
        // "1_20_1" becomes item 1 with a count of 20 and a weight of 1. Parts after the third are
        // ignored, while "1_20" lacks its weight and never gets here.
        info.EggItems.push_back(ItemManager::instance->CloneItem(*numbers[0], *numbers[1]));
        info.EggRate.push_back(*numbers[2]);
    }
}

void PetRewardManager::CreateDefaultEggRewardPack() {
    EggRewardPack pack;
    pack.id = 1;
    pack.content = "1_20_1,2_1000_1,1040_1_1,4_1_1,20_1_1,3_1_1,21_1_1,800_1_1,1150_1_1,51_1_1";
    // Written as a list of one, since the table is read back as rows. It goes under the same name
    // that LoadEggRewardResult reads.
    FileUtil::writeConfigToFile(kPetPackTable, std::vector{pack}, false);
    FileUtil::writeConfigToFile(kEggTable, OpenEggConfig(), false);
}

// False means that the callback comes later, after a download, and not that opening failed. When
// the result is true, the callback has already run before the return. Only the latest callback is
// kept.
bool PetRewardManager::OpenEgg(int petId, OpenEggCallback callBack) {
    m_OpenEggCb = std::move(callBack);
    const Ref<PetManager> pets = PetManager::SharedPetManager();
    const auto pet = pets->GetPetAttribute(petId);
    if (pet) pets->UpdatePetAge(*pet);
    const std::vector<Ref<Template>>& models = PetModelManager::SharedPetModelManager()->m_PetModels;
    // Both forms of id lead to the same slot, because the id is made an item id before Pet1 is
    // taken off.
    const int index = PetManager::GetPetItemId(petId) - ItemID::Pet1;
    // An id that names no pet has nothing to open or fetch.
    if (pet && index < std::ssize(models) && !models[index]) {
        StartRoutine(LoadPet(petId));
        return false;
    }
    ReportOpened();
    return true;
}

Routine PetRewardManager::LoadPet(int petId) {
    // Going through StartLoadPetAsset lets CancelDownLoadPetAsset stop the download. A failed
    // download ends the wait too, so the callback must not take the model for granted.
    co_await PetModelManager::SharedPetModelManager()->StartLoadPetAsset(petId);
    ReportOpened();
}

void PetRewardManager::ReportOpened() const {
    // The copy lets the callback open another egg, which replaces m_OpenEggCb while it is still
    // running.
    if (const OpenEggCallback callback = m_OpenEggCb) callback();
}

// Reading the index also moves it on, so call this once per reward and keep the result. The setter
// takes the index just used: after setting 5, the next read gives 6.
int PetRewardManager::CurrentEggRewardPackIndex() { return kPetCursor.Advance(); }
void PetRewardManager::SetCurrentEggRewardPackIndex(int index) { kPetCursor.MovePast(index); }
int PetRewardManager::CurrentRoleEggRewardPackIndex() { return kRoleCursor.Advance(); }
void PetRewardManager::SetCurrentRoleEggRewardPackIndex(int index) { kRoleCursor.MovePast(index); }
int PetRewardManager::CurrentEvolveEggRewardPackIndex() { return kEvolveCursor.Advance(); }
void PetRewardManager::SetCurrentEvolveEggRewardPackIndex(int index) { kEvolveCursor.MovePast(index); }

}  // namespace lumenar
