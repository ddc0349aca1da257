/*
 * Loads the avatar and card tables and serves lookups and random draws from them. Both live in
 * static lists filled by LoadRows, and each update handler reloads its table when that table's
 * name is reported. Avatars load behind GetAllAvatars, but the card draws read items directly, so
 * Initilize or LoadCfg has to run first.
 */
#include "ui/menu/arena/ActivityTables.h"

#include "core/config/FileUtil.h"
#include "core/items/ItemManager.h"
#include "systems/common/TableLoading.h"

namespace lumenar {

void AvatarItem::Describe(Type<AvatarItem>& type) {
    type.Field("id", &AvatarItem::id)
        .Field("spriteName", &AvatarItem::spriteName);
}

void UIAvatarManager::LoadCfg() { LoadRows(AvatarCfgName, avatarItems, OnCfgUpdate); }

void UIAvatarManager::OnCfgUpdate(const std::string& cfgName) {
    if (cfgName == AvatarCfgName) LoadCfg();
}

const Rows<AvatarItem>& UIAvatarManager::GetAllAvatars() {
    // The table is read at the first use; afterwards only a newer copy reloads it.
    static const bool isLoaded = (LoadCfg(), true);
    (void)isLoaded;
    return avatarItems;
}

AvatarItem UIAvatarManager::GetAvatar(int id) {
    const auto row = FindRow(GetAllAvatars(), &AvatarItem::id, id);
    return row ? *row : EmptyAvatar;
}

// Draws an id, not an index, which relies on ids running from 1 without gaps: 8 rows give 1 to 8.
// An id without a row comes back as -1, through EmptyAvatar.
int UIAvatarManager::GetRandomAvatarId() { return GetAvatar(Random::Int(1, static_cast<int>(GetAllAvatars().size()) + 1)).id; }

void UIAvatarManager::CreateDefaultAvatarCfg() { FileUtil::writeConfigToFile(AvatarCfgName, std::vector<AvatarItem>(3)); }

void CardItem::Describe(Type<CardItem>& type) {
    type.Field("id", &CardItem::id)
        .Field("itemId", &CardItem::itemId)
        .Field("count", &CardItem::count)
        .Field("rate", &CardItem::rate);
}

void CardItem::Parse() { item = ItemManager::instance->CloneItem(itemId, count); }

void CardManager::Initilize() {
    if (items.empty()) LoadCfg();
}

void CardManager::LoadCfg() {
    LoadRows(CFG_NAME, items, OnCfgUpgradeResult);
    for (const auto& card : items) card->Parse();
}

void CardManager::OnCfgUpgradeResult(const std::string& cfgName) {
    if (cfgName == CFG_NAME) LoadCfg();
}

std::shared_ptr<CardItem> CardManager::GetRandomCard() {
    const float roll = Random::Float(0, 100);
    float sum = 0;
    for (const auto& card : items) {
        // Rates add up along the list: with 20, 30 and 50, a roll of 45 passes the sum 20 and
        // stops at 50, the second card.
        if ((sum += card->rate) >= roll) return card;
    }
    return nullptr;
}

Rows<CardItem> CardManager::GetRandomCard(int nums, std::span<const int> excludedIds) {
    Rows<CardItem> candidates = items, chosen;
    std::erase_if(candidates, [&](const auto& card) { return std::ranges::count(excludedIds, card->id) > 0; });
    while (std::ssize(chosen) < nums && !candidates.empty()) {
        // The value to erase is read from chosen, so it stays valid while candidates shifts.
        // Erasing it keeps a card from being drawn twice.
        std::erase(candidates, chosen.emplace_back(candidates[Random::Int(0, static_cast<int>(candidates.size()))]));
    }
    return chosen;
}

void CardManager::CreateDefaultCfg() { FileUtil::writeConfigToFile(CFG_NAME, std::vector<CardItem>(3)); }

}  // namespace lumenar
