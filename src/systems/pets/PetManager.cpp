/*
 * Loads the pet tables, builds a PetAttribute for each configured pet, and carries out evolving,
 * feeding and selection on them. Initialize must come first, because lookups search the tables it
 * fills and find nothing before that. Lookups return null or an empty value for an unknown pet,
 * and the actions turn that into a result code or 0. Costs are taken from the item store before a
 * pet is changed, and changes are saved straight away.
 */
#include "systems/pets/PetManager.h"

#include "core/blackboard/GameDataManager.h"
#include "core/preferences/PlayerUtils.h"
#include "systems/common/Holdings.h"
#include "systems/common/TableLoading.h"
#include "systems/pets/PetModelManager.h"
#include "systems/pets/PetRewardManager.h"
#include "systems/spending/ConfigAnalyse.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar {

namespace {

const Register<PetManager> kRegistered;

// The update handlers compare against these names too, so loading and reloading stay tied to one
// spelling.
constexpr std::string_view kPetTable = "petConfigList", kSkillTable = "petSkillList", kLevelTable = "PetLevelConfig";
constexpr std::string_view kSelectionKey = "SelesctedPetIdOnBoat";
constexpr std::string_view kOnBoatKey = "showPetId";
constexpr std::string_view kFetchAllKey = "qtzisloadpet";

}  // namespace

void PetManager::Describe(Type<PetManager>& type) {
    type.Method("SerializerPetConfigs", &PetManager::SerializerPetConfigs);
}

void PetManager::OnCreated() {
    m_Instance = this;
    node->KeepAcrossScenes();
    // -1 stands for no selection.
    m_SelectedPetId = PlayerUtils::GetInt(kSelectionKey, -1);
}

// A null host is replaced by the default one, so mPetInf is never null after this. It is set
// before LoadData, which starts the model and reward managers.
void PetManager::Initialize(std::unique_ptr<PetInf> inf) {
    if (!inf) {
        engine::Log::Error("需要提供一个实现接口(PetInf)来完成必要的特殊操作");
        inf = std::make_unique<DefaultPetInfImpl>();
    }
    mPetInf = std::move(inf);
    LoadData();
}

void PetManager::LoadData() {
    // Text that does not parse yields an empty optional, which is unequal to 1, so a missing or
    // damaged value reads as false.
    isPetAtlasLoaded = engine::ParseInt(PlayerUtils::GetString(kFetchAllKey)) == 1;
    const auto document = engine::XmlElement::Load("data/petConfig", ".xml");
    // Without the document nothing below runs: the tables stay unfilled and the model and reward
    // managers are not initialised here.
    if (!document) return engine::Faults::Report("data/petConfig is missing");
    // Only the address is bound, so other elements are skipped instead of rejected.
    m_PetConfigs = engine::FromXml<PetConfigs>(*document, {.skipUnknown = true});

    LoadRows("petFoodList", m_PetConfigs.m_PetFoodArr);
    LoadRows("petBuffList", m_PetConfigs.m_PetBuffArr);
    LoadSkills();
    LoadRows(kLevelTable, m_PetConfigs.m_PetLevelArr);
    // Last, because a pet looks up its buff and skills.
    LoadPets();

    PetModelManager::SharedPetModelManager()->Initialize();
    PetRewardManager::SharedPetRewardManager()->Initialize();
}

void PetManager::LoadSkills() {
    LoadRows(kSkillTable, m_PetConfigs.m_PetSkillArr);
    // The usable flag and the parsed counts are not in the table, so they have to be restored
    // after each load.
    for (const auto& skill : m_PetConfigs.m_PetSkillArr) {
        skill->Init();
        skill->InitData();
    }
}

// Runs again when the pet table is updated. The attributes are rebuilt from the preferences, so
// progress that was not saved is lost, and a pointer obtained earlier still refers to the old
// object.
void PetManager::LoadPets() {
    LoadRows(kPetTable, m_PetConfigs.m_PetConfigArr, ReloadWith(this, &PetManager::OnPetConfigUpdate));
    m_PetAttributeArr.clear();
    for (const auto& config : m_PetConfigs.m_PetConfigArr) {
        // Comes before the PetAttribute, whose constructor picks skills by the ids parsed here.
        config->InitData();
        m_PetAttributeArr.push_back(std::make_shared<PetAttribute>(config));
    }
}

void PetManager::OnPetConfigUpdate(const std::string& table) {
    if (table == kPetTable) LoadPets();
}

void PetManager::OnSkillConfigUpdate(const std::string& table) {
    if (table == kSkillTable) LoadSkills();
}

void PetManager::OnLevelConfigUpdate(const std::string& table) {
    if (table == kLevelTable) LoadRows(kLevelTable, m_PetConfigs.m_PetLevelArr);
}

void PetManager::SerializerPetConfigs() const { FileUtil::writeConfigToPath(PathConfig::PATH_DIR_LOCAL() + "/petConfig.xml", m_PetConfigs, false); }

// The upper bound is excluded: ItemID::Pet1 gives 0, while ItemID::PetMax and ids below Pet1 give
// -1.
int PetManager::TryConvertToPetId(int itemId) { return itemId >= ItemID::Pet1 && itemId < ItemID::PetMax ? itemId - ItemID::Pet1 : -1; }

// The id goes through GetPetItemId first, because m_PetId holds item ids.
std::shared_ptr<PetAttribute> PetManager::GetPetAttribute(int id) const {
    for (const auto& pet : m_PetAttributeArr) {
        if (pet->m_Config->m_PetId == GetPetItemId(id)) return pet;
    }
    return nullptr;
}

std::shared_ptr<PetConfig> PetManager::GetPetConfig(int petId) const {
    return FindRow(m_PetConfigs.m_PetConfigArr, &PetConfig::m_PetId, GetPetItemId(petId));
}

// Null both for an unknown pet and for a buff id without a row.
std::shared_ptr<PetBuff> PetManager::GetPetBuff(int petId) const {
    const auto config = GetPetConfig(petId);
    return config ? FindRow(m_PetConfigs.m_PetBuffArr, &PetBuff::m_Id, config->m_BuffId) : nullptr;
}

Rows<PetSkill> PetManager::GetPetSkills(int petId) const {
    Rows<PetSkill> skills;
    const auto config = GetPetConfig(petId);
    if (!config) return skills;
    for (const auto& skill : m_PetConfigs.m_PetSkillArr) {
        // Adds the skill as often as the pet lists it, in table order: ids {12, 11, 12} against a
        // table of 11, 12 give 11, 12, 12. A count of zero adds nothing.
        skills.insert(skills.end(), std::ranges::count(config->GetSkillIds(), skill->m_Id), skill);
    }
    return skills;
}

std::shared_ptr<PetLevel> PetManager::GetPetLevls(int levelId) const { return FindRow<PetLevel>(m_PetConfigs.m_PetLevelArr, &PetLevel::levelId, levelId); }

// Keeps the member, the shared game data and the saved value in step; setting just one of them
// would let their readers disagree.
void PetManager::SetSelectedPetId(int petId) {
    m_SelectedPetId = petId;
    GameDataManager::setVal(G_DataType::Pet_ID, petId);
    PlayerUtils::Save(kSelectionKey, petId);
    // The pet on the hero's ship is the one chosen to ride along: its buff and the next start read it there.
    SetOnBoatPetId(petId);
}

// Read from the preferences on each call. A missing value becomes "-1" and passes quietly, while
// unreadable text is logged and also gives -1.
int PetManager::m_OnBoatPetId() const {
    const std::optional<int> petId = engine::ParseInt(PlayerUtils::GetString(kOnBoatKey, "-1"));
    if (!petId) engine::Log::Error(fmt::format("The saved value \"{}\" is damaged", kOnBoatKey));
    return petId.value_or(-1);
}

void PetManager::SetOnBoatPetId(int petId) { PlayerUtils::Save(kOnBoatKey, engine::ToText(petId)); }

void PetManager::SetIsPetAtlasLoad(bool value) {
    isPetAtlasLoaded = value;
    PlayerUtils::Save(kFetchAllKey, value ? "1" : "0");
}

// Empty for an unknown pet or when no step leads on. From evolution 2 the result names evolution 3
// with the level and fragments it needs.
std::optional<PetEvolutionData> PetManager::GetNextPetEvoData(int petId, int curEvoLevel) const {
    const auto config = GetPetConfig(petId);
    const auto step = config ? config->StepFrom(curEvoLevel) : std::nullopt;
    if (!step) return std::nullopt;
    return PetEvolutionData{curEvoLevel + 1, step->requiredLevel, step->fragments};
}

bool PetManager::IsPetEvolvable(int petId) const {
    const auto pet = GetPetAttribute(petId);
    return pet && pet->IsEvolvable();
}

bool PetManager::IsPetMaxLevel(int petId) const {
    const auto pet = GetPetAttribute(petId);
    return pet && pet->Level() >= pet->GetMaxLevel();
}

// The first text belongs to the step out of evolution 1, hence the index evoLevel - 1. A missing
// entry gives an empty string.
std::string PetManager::GetPetEvoDescription(int petId, int evoLevel) const {
    const auto config = GetPetConfig(petId);
    if (!config) return {};
    return std::string(engine::Trim(EntryOr(engine::Split(config->m_DescriptionOnEvo, '$'), evoLevel - 1, {})));
}

// Raises a level but never lowers it. At level 10 with a maximum of 30, asking for 40 gives 30 and
// clears the experience; asking for 5 changes nothing and returns 10. An unknown pet returns 0.
int PetManager::PetLevelUpTo(int petId, int level) {
    const auto pet = GetPetAttribute(petId);
    if (!pet) return 0;
    if (pet->Level() < level) {
        pet->SetLevel(std::min(level, pet->GetMaxLevel()));
        pet->m_Exp = 0;
        pet->Save();
    }
    return pet->Level();
}

EvoResult PetManager::PetEvolve(int petId, EvoMode mode) {
    // Also turns away unknown pets, so `pet` cannot be null below.
    if (!IsPetEvolvable(petId)) return EvoResult::NonQualified;
    const auto pet = GetPetAttribute(petId);
    const int fragments = pet->m_Config->StepFrom(pet->m_EvoLevel)->fragments;
    // Only the Normal mode pays. UseItem comes last in the condition and before the increment, so
    // a failed payment leaves the pet as it was.
    if (mode == EvoMode::Normal && !UseItem(pet->m_Config->upgradeFragmentId, fragments)) return EvoResult::InsufficientPet;
    ++pet->m_EvoLevel;
    pet->Save();
    // The panel is told after the save so that it refreshes from the new evolution. Evolving also
    // works with no UIManager or with the panel absent.
    if (UIManager::instance) {
        if (const Ref<Node> panel = UIManager::instance->GetPanel("LevelModelResultTipPanel")) panel->Send("RefreshAfterEvolve");
    }
    return EvoResult::Success;
}

// Charges nothing and does not ask whether the pet qualifies; the experience stays as it is.
EvoResult PetManager::PetEvolveToMax(int petId) {
    const auto pet = GetPetAttribute(petId);
    if (!pet) return EvoResult::NonQualified;
    pet->m_EvoLevel = pet->GetMaxEvoLevel();
    pet->SetLevel(pet->GetMaxLevel());
    pet->Save();
    return EvoResult::Success;
}

void PetManager::UpdatePetAge(PetAttribute& pet) {
    pet.m_Age = 1;
    pet.Save();
}

std::shared_ptr<PetFood> PetManager::GetPetFoodByItemId(int foodItemId) const { return FindRow(m_PetConfigs.m_PetFoodArr, &PetFood::m_ItemId, foodItemId); }

// Empty if no food is loaded or the pet is unknown. A level beyond the list is only logged and
// still gets a meal through ClampedEntry. The pack's mFood may be null.
std::optional<FoodPack> PetManager::GetPetFoodPack(int petId, int level) const {
    if (m_PetConfigs.m_PetFoodArr.empty()) {
        engine::Log::Error("[PetManager.GetFoodByLevel]: No pet food in pet food list");
        return std::nullopt;
    }
    const auto config = GetPetConfig(petId);
    if (!config) return std::nullopt;
    const std::vector<Item> meals = ConfigAnalyse::ChangeStringToItems(config->m_FoodPackByLevel);
    if (level > std::ssize(meals)) {
        engine::Log::Warning(fmt::format("[PetManager.GetFoodPackByLevel]: level does not match foodPackByLevel pet ID: {}", petId));
    }
    const Item meal = ClampedEntry(meals, level);
    return FoodPack(meal.itemId, meal.Count());
}

// Adds experience but does not raise the level. An unknown pet is reported as InsufficientFood.
FeedResult PetManager::FeedPet(int petId) {
    const auto pet = GetPetAttribute(petId);
    if (!pet) return FeedResult::InsufficientFood;
    const auto next = GetNextPetEvoData(petId, pet->m_EvoLevel);
    // Tested before any food is taken, so a pet waiting at the level its next evolution requires
    // costs the player nothing.
    if (next && pet->Level() == next->m_RequiredLevel) return FeedResult::EvoLimited;
    const auto meal = GetPetFoodPack(petId, pet->Level());
    // The order matters: UseItem is reached only with a known food, and its failure leaves the
    // experience unchanged.
    if (!meal || !meal->mFood || !UseItem(meal->mFood->m_ItemId, meal->mCount)) return FeedResult::InsufficientFood;
    pet->m_Exp += meal->mFood->m_Exp * meal->mCount;
    pet->Save();
    return FeedResult::Success;
}

std::vector<int> PetManager::GetLockedIds() const { return Holdings::Missing(ItemID::Pet1, GetPetCount()); }

// Collects owned pets that can still evolve. The list narrows to the current pet alone if that pet
// is in it and its id is above ItemID::Pet1; otherwise all are returned.
std::vector<int> PetManager::GetUnMaxPetIds() const {
    std::vector<int> ids;
    for (const auto& pet : m_PetAttributeArr) {
        const int id = pet->m_Config->m_PetId;
        if (Holdings::Owns(id) && pet->m_EvoLevel < pet->GetMaxEvoLevel()) ids.push_back(id);
    }
    const int current = GameDataManager::getCurrentPetId();
    return current > ItemID::Pet1 && std::ranges::count(ids, current) > 0 ? std::vector{current} : ids;
}

Item& PetManager::GetItemById(int itemId) { return Holdings::Of(itemId); }
void PetManager::AddItem(int itemId, int num) { ItemManager::instance->AddItem(itemId, num); }
// False means nothing was paid for, and both PetEvolve and FeedPet stop on it.
bool PetManager::UseItem(int itemId, int num) { return ItemManager::instance->UseItem(itemId, num); }
Item PetManager::CloneItem(int itemId, int num) { return ItemManager::instance->CloneItem(itemId, num); }

}  // namespace lumenar
