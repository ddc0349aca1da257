#pragma once
#include "core/items/Item.h"
#include "systems/common/Rows.h"

namespace lumenar {

/// The record "openEggConfig". A price is two price ids; items are "id_count_weight" lists.
struct OpenEggConfig {
    static void Describe(Type<OpenEggConfig>& type);

    std::string normalEggPrice = "20_2000,21_10";
    std::string normalEggItems = "20_100_25,101_1_25,102_1_25,103_1_25";
    std::string superEggPrice = "20_2000,21_10";
    std::string superEggItems = "21_10_25,101_1_25,102_1_25,103_1_25";
    std::string evolveEggPrice = "20_2000,21_10";
    std::string evolveEggItems = "21_10_25,101_1_25,102_1_25,103_1_25";
};

/// One kind of egg.
struct OpenEggInfo {
    int configNormalId = kNoPriceId;
    int configSuperId = kNoPriceId;
    std::vector<Item> EggItems;
    std::vector<int> EggRate;
};

struct EggRewardPack {
    static void Describe(Type<EggRewardPack>& type);

    void Parse();
    /// Shuffles them first.
    const std::vector<Item>& getItems();

    int id = 0;
    int itemId = 0;
    std::string content;
    std::vector<Item> items;
};

struct OpenEggData {
    Rows<EggRewardPack> m_eggRewardPacks, m_roleEggRewardPacks, m_evolveEggRewardPacks;
    OpenEggInfo mRole, mPet, mEvolveInfo;  ///< the normal, the super and the evolution egg
};

/// The eggs' contents, and the opening of a pet's egg.
class PetRewardManager : public Component {
public:
    using OpenEggCallback = CallBack_Void;

    static void Describe(Type<PetRewardManager>& type);

    static Ref<PetRewardManager> SharedPetRewardManager() { return m_Instance; }

    Item m_MostRecentRewardItem;

    void Initialize();
    void InitOpenEggConfig();
    void LoadEggRewardResult();
    void LoadRoleEggRewardResult();
    void LoadEvolveRewardResult();
    static void ParseOpenEggInfo(std::string_view priceStr, std::string_view items, OpenEggInfo& info);
    void CreateDefaultEggRewardPack();

    OpenEggData& GetOpenEggData() { return m_OpenEggData; }
    const Item& GetMostRecentRewardItem() const { return m_MostRecentRewardItem; }
    /// True when the callback has run already; otherwise it runs after the pet's download, whatever came of it.
    bool OpenEgg(int petId, OpenEggCallback callBack);

    /// Reading a cursor advances it; after writing v, the next read gives v + 1.
    static int CurrentEggRewardPackIndex();
    static void SetCurrentEggRewardPackIndex(int index);
    static int CurrentRoleEggRewardPackIndex();
    static void SetCurrentRoleEggRewardPackIndex(int index);
    static int CurrentEvolveEggRewardPackIndex();
    static void SetCurrentEvolveEggRewardPackIndex(int index);

private:
    void OnCreated() override { m_Instance = this; }
    Routine LoadPet(int petId);
    void ReportOpened() const;

    static inline Ref<PetRewardManager> m_Instance;

    OpenEggData m_OpenEggData;
    OpenEggCallback m_OpenEggCb;
};

}  // namespace lumenar
