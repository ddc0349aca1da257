/*
 * Defines the rows that pets are built from, with defaults that stand in for columns a table does
 * not give. Rows keep list columns as text beside the parsed vectors, and the vectors stay empty
 * until InitData has run. PetManager owns the tables inside PetConfigs and hands rows out as
 * shared pointers, so a row can outlive a reload.
 */
#pragma once
#include "systems/common/Evolution.h"

/// The rows of the pet tables.

namespace lumenar {

struct PetConfig : EvolutionPlan {
    static void Describe(Type<PetConfig>& type);

    void InitData();
    // Empty before InitData, and returned by reference, so a later InitData changes what the
    // caller sees.
    const std::vector<int>& GetSkillIds() const { return skillIdsArr; }

    std::string m_Name = "宠物名称";
    int m_Sex = 1;
    int m_PetId = 0;    ///< the item id
    int m_Version = 1;  ///< of its bundle
    int m_BuffId = 0;
    std::string m_SkillIds;
    int m_InitLevel = 1;
    int buyFragmentId = 0;
    int priceInFragement = 0;
    int upgradeFragmentId = 0;
    int payConfigId = 0;
    std::string m_StrExpByLevel = DefaultExpByLevel();
    // One meal for each level; GetPetFoodPack parses the text anew on each call.
    std::string m_FoodPackByLevel = Repeated("72_5", 30, ", ");
    // Entries are separated by "$", and GetPetEvoDescription trims the blank that follows it.
    std::string m_DescriptionOnEvo = Repeated("进化后会发生变化", 5, "$ ");  ///< of evolution 2, 3...
    int targetRoleId = 0;
    std::string QualityImg;
    std::vector<int> skillIdsArr;

private:
    static std::string DefaultExpByLevel();
    static std::string Repeated(const std::string& entry, int count, std::string_view separator);
};

struct PetBuff {
    static void Describe(Type<PetBuff>& type);

    int m_Id = 0;
    std::string m_Description = "金币获取增加";
    float m_InitBonus = 0.05f;
    float m_BonusIncrement = 0.005f;  ///< for each evolution
};

struct PetSkill {
    static void Describe(Type<PetSkill>& type);

    /// Reads the saved flag.
    void Init();
    // Fills countList, which GetSkillPartisCount reads.
    void InitData();
    void Save() const;
    bool IsUsable() const { return isUsable; }
    void SetIsUsable(bool value);
    int GetSkillPartisCount(int petEvoLevel) const { return ClampedEntry(countList, petEvoLevel); }

    int m_Id = 0;
    std::string m_Name = "技能名称";
    std::string m_Description = "收集场景中的金币";
    float m_baseEffect = 100;
    float m_Increment = 0.1f;
    std::string m_DescriptionAdd = "技能描述补充";
    float m_InitCD = 20;
    float m_CDDecrement = 3;
    float m_Duration = 5;
    std::string skillSpriteName = "cw_fangda";
    std::string skillColor = "#FFFFFFFF";
    int priceInDiamond = 20;
    std::string m_PartisCount;  ///< by evolution
    float m_PartisInterval = 0;
    std::vector<int> countList;
    // False until Init has read the preferences; a change must go through SetIsUsable to be kept.
    bool isUsable = false;
};

struct PetLevel : GrowthLevel {
    static void Describe(Type<PetLevel>& type);

    int petQuality = 0;
};

struct PetFood {
    static void Describe(Type<PetFood>& type);

    // A position counted from ItemID::Fish1, so the default item gives 0. Lookups in PetManager
    // use m_ItemId instead.
    int m_FoodId() const { return m_ItemId - ItemID::Fish1; }

    // Earned for each unit eaten: a meal of 5 at the default gives 500.
    int m_Exp = 100;
    std::string m_priceLess = "10_12";
    std::string m_priceMore = "50_13";
    int m_ItemId = ItemID::Fish1;
};

/// The document "data/petConfig", which holds only the address, and the five tables.
struct PetConfigs {
    static void Describe(Type<PetConfigs>& type);

    // The number of loaded rows, which is 0 until the pet table has been read.
    int m_TotalPetCount() const { return static_cast<int>(m_PetConfigArr.size()); }

    std::string ServerURL;
    Rows<PetFood> m_PetFoodArr;
    Rows<PetConfig> m_PetConfigArr;
    Rows<PetBuff> m_PetBuffArr;
    Rows<PetSkill> m_PetSkillArr;
    Rows<PetLevel> m_PetLevelArr;
};

/// One meal.
struct FoodPack {
    FoodPack(int foodItemId, int count);

    // Null when the item id matches no food row, so check it before use.
    std::shared_ptr<PetFood> mFood;
    int mCount;
};

// Describes the next step: m_EvolutionLevel is the evolution it leads to, not the current one, and
// m_RequiredCount is its cost in fragments.
struct PetEvolutionData {
    int m_EvolutionLevel = 0;
    int m_RequiredLevel = 0;
    int m_RequiredCount = 0;
};

struct PetTalkText {
    static void Describe(Type<PetTalkText>& type);

    std::vector<std::string> hungry{"1", "2"};
    std::vector<std::string> idle, feed, levelup, growup, getOnBoat, getOutBoat, feed2, tap2, hungry2, idle2;
};

/// For developers.
class PetConfigDebug : public Component {
public:
    static void Describe(Type<PetConfigDebug>& type);

    void CreateDeafultPetConfig() {}
    void CreateDefaultPetFood();
};

}  // namespace lumenar
