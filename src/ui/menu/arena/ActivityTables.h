#pragma once
#include <span>
#include "core/items/Item.h"
#include "systems/common/Rows.h"

namespace lumenar {

/// A row of "avatarCfg". Ids count from 1 without gaps.
struct AvatarItem {
    static void Describe(Type<AvatarItem>& type);

    int id = 0;
    std::string spriteName;
};

/// The faces of the arena's players. The table loads at first use.
class UIAvatarManager {
public:
    static constexpr const char* AvatarCfgName = "avatarCfg";
    static inline const AvatarItem EmptyAvatar{-1, {}};

    static void Initialize() {}
    static void LoadCfg();
    static void OnCfgUpdate(const std::string& cfgName);
    static AvatarItem GetAvatar(int id);
    static const Rows<AvatarItem>& GetAllAvatars();
    static int GetRandomAvatarId();
    static void CreateDefaultAvatarCfg();

private:
    static inline Rows<AvatarItem> avatarItems;
};

/// A row of "cardCfg".
struct CardItem {
    static void Describe(Type<CardItem>& type);

    void Parse();

    int id = 0;
    int itemId = 0;
    int count = 0;
    float rate = 0;  ///< in 100
    Item item;
};

/// Draws the arena's prize cards.
class CardManager {
public:
    static constexpr const char* CFG_NAME = "cardCfg";
    static inline Rows<CardItem> items;

    static void Initilize();
    static void LoadCfg();
    static void OnCfgUpgradeResult(const std::string& cfgName);
    /// By rate; null when the rates leave a gap.
    static std::shared_ptr<CardItem> GetRandomCard();
    /// Different cards, all equally likely; fewer when they run out.
    static Rows<CardItem> GetRandomCard(int nums, std::span<const int> excludedIds);
    static void CreateDefaultCfg();
};

/// An exchange of fragments for an item.
struct ExchangeModel {
    Item exchangeItem, debrisItem;
    int exchangeNum = 0;
    bool isExchangeAgain = false;
};

class ReflectionUtils {};

}  // namespace lumenar
