#include "platform/sdk/tools/UDataSupport.h"

#include <climits>

namespace lumenar {
namespace {

/// Null while the host has registered none; the forwards then change nothing instead of failing.
UDataSupport* Host() { return UDataSupport::Instance(); }

}  // namespace

void UInnerDataManager::UpgradeItemLevel(int itemId, int levelUp) {
    if (UDataSupport* host = Host()) host->UpgradeItemLevel(itemId, levelUp);
}

bool UInnerDataManager::ChangeItemCount(int itemId, int changedCount) {
    UDataSupport* host = Host();
    // The lowest count has no positive counterpart to spend.
    if (!host || changedCount == INT_MIN) return false;
    if (changedCount < 0) return host->UseItemCount(itemId, -changedCount);
    host->AddItemCount(itemId, changedCount);
    return true;
}

std::string UInnerDataManager::GetItemName(int itemId) {
    UDataSupport* host = Host();
    return host ? host->GetItemName(itemId) : std::string();
}

}  // namespace lumenar
