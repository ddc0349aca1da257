/*
 * Stores the parsed configuration in three static maps and answers lookups from them. The items
 * and pools are added first, then sort puts each pool in order. Lookups do not add entries,
 * because HasData treats any entry in mAdMap as a loaded configuration.
 */
#include "platform/ads/PushDataManager.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "platform/ads/AdHelper.h"
#include "platform/ads/LogHelper.h"

namespace lumenar::ads {

void PushDataManager::addConvertItem(const std::optional<AdCoverParam>& item) {
    // A later item for the same position replaces the earlier one.
    if (item) mConvertParams[item->position] = *item;
}

void PushDataManager::addAdPoolDatas(AdType pool, const AdUnits& units, const std::string& posControl) {
    // Units are appended, while the position control is replaced. Even an empty list creates the
    // pool's entry, which makes HasData true.
    std::ranges::copy(units, std::back_inserter(mAdMap[pool]));
    mPosControl[pool] = posControl;
}

// Call it after the last pool is added: it changes the indices that findAdDetailIndex returns.
void PushDataManager::sort() {
    for (auto& [pool, units] : mAdMap) {
        SortByECPM(units);
        std::string order = fmt::format("广告池[{}]的排序为： ", NameOf(pool));
        for (const AdUnit& unit : units) order += "\n\t" + unit->ToString();
        LogHelper::logI(order);
    }
}

const AdUnits& PushDataManager::UnitsOf(AdType pool) {
    // One shared empty list, so a reference can be returned for an unknown pool without inserting
    // it.
    static const AdUnits kNone;
    return mAdMap.contains(pool) ? mAdMap.at(pool) : kNone;
}

std::optional<AdCoverParam> PushDataManager::findConvertParam(int position) {
    return mConvertParams.contains(position) ? std::optional(mConvertParams.at(position)) : std::nullopt;
}

std::string PushDataManager::getPosStr(AdType pool) {
    // An unknown pool gives an empty string, which checkCanShowAdEnter takes as "all".
    return mPosControl.contains(pool) ? std::string(engine::Trim(mPosControl.at(pool))) : std::string();
}

AdUnit PushDataManager::findAdDetail(AdType pool, std::string_view plat, std::string_view unit) {
    for (const AdUnit& candidate : UnitsOf(pool)) {
        if (candidate->mAdPlat == plat && candidate->mAdUnitID == unit) return candidate;
    }
    return nullptr;
}

int PushDataManager::findAdDetailIndex(AdType pool, const AdUnit& unit) {
    const AdUnits& units = UnitsOf(pool);
    // Compares the handles, not network and id, so the unit must come from this pool.
    const auto found = std::ranges::find(units, unit);
    return found == units.end() ? -1 : static_cast<int>(found - units.begin());
}

void PushDataManager::Forget() {
    mConvertParams.clear();
    mAdMap.clear();
    mPosControl.clear();
}

bool PushDataManager::checkCanPlayToday(int pos, AdType pool) {
    if (pool == AdType::AD) {
        const std::optional<AdCoverParam> cover = findConvertParam(pos);
        // Stops at the limit itself: with 3 plays of 3 this is false, though showAd would let one
        // more through. An interstitial position without a cover is refused.
        if (!cover || AdHelper::GetAdPlayedTimesToDayAtPosition(pos) >= cover->maxPlayTimeOneDay) return false;
    }
    // One unit with plays left is enough. An empty or unknown pool gives false.
    return std::ranges::any_of(UnitsOf(pool), [](const AdUnit& unit) { return AdHelper::isPushItemHasPlayTimeToday(*unit); });
}

}  // namespace lumenar::ads
