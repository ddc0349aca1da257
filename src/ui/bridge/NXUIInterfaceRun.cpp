// The facade's start, and what it does at the end of a run.

#include "core/items/ItemManager.h"
#include "core/preferences/PlayerUtils.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {
namespace {

constexpr std::string_view kStartCountKey = "enter_times";
constexpr int kWelcomeDiamonds = 10;

}  // namespace

void NXUIInterface::OnStarted() {
    const int starts = PlayerUtils::GetInt(kStartCountKey);
    if (starts < 1) ItemManager::instance->AddItem(ItemID::Diamond, kWelcomeDiamonds);
    PlayerUtils::Save(kStartCountKey, starts + 1);
    if (ItemManager::instance->GetItem(ItemID::Role1).Count() < 1) UnlockRole(ItemID::Role1, false);
}

}  // namespace lumenar
