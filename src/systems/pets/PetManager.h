#pragma once
#include "systems/pets/PetAttribute.h"
#include "systems/pets/PetEvents.h"
#include "systems/pets/PetInf.h"

namespace lumenar {

enum class PetItemID { Pet1 = 31, Pet2, Pet3, PetMax = 49, PetNet = 70, Fish1, Fish2, Fish3, Fish4, Fish5, Fish6 };
enum class FeedResult { InsufficientFood, ReachToMaxLevel, EvoLimited, Success };
enum class EvoResult { InsufficientPet, NonQualified, Success };
enum class EvoMode { Normal, Advanced };

/// The pets' tables and state. A pet id is an item id or an index; a look-up that finds nothing gives null.
/// It outlives the scenes.
class PetManager : public Component {
public:
    static void Describe(Type<PetManager>& type);

    static Ref<PetManager> SharedPetManager() { return m_Instance; }

    PetConfigs m_PetConfigs;
    Rows<PetAttribute> m_PetAttributeArr;
    std::unique_ptr<PetInf> mPetInf;

    /// Loads everything, and starts the model and egg managers.
    void Initialize(std::unique_ptr<PetInf> inf);
    void OnPetConfigUpdate(const std::string& table);
    void OnSkillConfigUpdate(const std::string& table);
    void OnLevelConfigUpdate(const std::string& table);
    void SerializerPetConfigs() const;

    static int GetPetItemId(int petID) { return ItemIdFrom(petID, ItemID::Pet1); }
    static int GetPetItemId(const PetAttribute& pet) { return GetPetItemId(pet.m_Config->m_PetId); }
    static Item& GetPetItem(int petId) { return GetItemById(GetPetItemId(petId)); }
    static Item& GetPetItem(const PetAttribute& pet) { return GetItemById(GetPetItemId(pet)); }
    /// The index; -1 for an item that is no pet.
    static int TryConvertToPetId(int itemId);

    int GetPetCount() const { return static_cast<int>(m_PetAttributeArr.size()); }
    std::shared_ptr<PetAttribute> GetPetAttribute(int id) const;
    std::shared_ptr<PetAttribute> GetCurPetAttribute() const { return GetPetAttribute(m_SelectedPetId); }
    std::shared_ptr<PetConfig> GetPetConfig(int petId) const;
    std::shared_ptr<PetConfig> GetCurPetConfig(int = 0) const { return GetPetConfig(m_SelectedPetId); }
    std::shared_ptr<PetBuff> GetPetBuff(int petId) const;
    Rows<PetSkill> GetPetSkills(int petId) const;
    std::shared_ptr<PetLevel> GetPetLevls(int levelId) const;

    /// -1 for none.
    int GetSelectedPetId() const { return m_SelectedPetId; }
    void SetSelectedPetId(int petId);
    /// The pet shown on the hero's ship; -1 for none.
    int m_OnBoatPetId() const;
    void SetOnBoatPetId(int petId);
    /// Whether every pet's bundle may be fetched at start.
    bool IsPetAtlasLoad() const { return isPetAtlasLoaded; }
    void SetIsPetAtlasLoad(bool value);

    // Growth.
    std::optional<PetEvolutionData> GetNextPetEvoData(int petId, int curEvoLevel) const;
    bool IsPetEvolvable(int petId) const;
    bool IsPetMaxLevel(int petId) const;
    std::string GetPetEvoDescription(int petId, int evoLevel) const;
    /// Both return the level afterwards.
    int PetLevelUpTo(int petId, int level);
    int CurPetLevelUpTo(int level) { return PetLevelUpTo(m_SelectedPetId, level); }
    /// For fragments, or for nothing in the advanced mode.
    EvoResult PetEvolve(int petId, EvoMode mode);
    EvoResult PetEvolveToMax(int petId);
    void UpdatePetAge(PetAttribute& pet);

    // Food.
    std::shared_ptr<PetFood> GetPetFoodByFoodId(int foodId) const { return GetPetFoodByItemId(foodId + ItemID::Fish1); }
    std::shared_ptr<PetFood> GetPetFoodByItemId(int foodItemId) const;
    static Item& GetPetFoodItem(int foodId) { return GetItemById(foodId + ItemID::Fish1); }
    static Item& GetPetFoodItem(const PetFood& food) { return GetPetFoodItem(food.m_FoodId()); }
    std::optional<FoodPack> GetPetFoodPack(int petId, int level) const;
    FeedResult FeedPet(int petId);
    FeedResult FeedCurrentPet() { return FeedPet(m_SelectedPetId); }

    // What the player owns, as item ids.
    std::vector<int> GetLockedIds() const;
    bool IsAllPetGot() const { return GetLockedIds().empty(); }
    bool IsAnyPetGot() const { return std::ssize(GetLockedIds()) < GetPetCount(); }
    /// The current pet alone if it can still evolve, else all owned pets that can.
    std::vector<int> GetUnMaxPetIds() const;
    bool IsAllPetEvoleToMax() const { return GetUnMaxPetIds().empty(); }

    // The item store.
    static Item& GetItemById(int itemId);
    static void AddItem(int itemId, int num);
    static void AddItem(const Item& item, int num) { AddItem(item.itemId, num); }
    static bool UseItem(int itemId, int num);
    static bool UseItem(const Item& item, int num) { return UseItem(item.itemId, num); }
    static Item CloneItem(int itemId, int num);

private:
    void OnCreated() override;
    void LoadData();
    void LoadSkills();
    void LoadPets();

    static inline Ref<PetManager> m_Instance;

    bool isPetAtlasLoaded = false;
    int m_SelectedPetId = -1;
};

}  // namespace lumenar
