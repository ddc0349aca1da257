#include "platform/sdk/tools/UDataSupport.h"

#include <climits>

#include "engine/base/Log.h"

namespace lumenar {
namespace {

UDataSupport* Host() {
    if (!UDataSupport::Instance()) engine::Log::Warning("The tool library has no UDataSupport");
    return UDataSupport::Instance();
}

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
