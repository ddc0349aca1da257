#pragma once
#include <string_view>

#include "core/preferences/PlayerUtils.h"

namespace lumenar {

/// A whole number in the save, 0 at first.
struct SavedCounter {
    int Get() const { return PlayerUtils::GetInt(key); }
    void Set(int value) const { PlayerUtils::Save(key, value); }
    void Increment() const { Set(Get() + 1); }

    std::string_view key;
};

/// The counters that limit how often gifts are offered.
class CommonDefine {
public:
    /// Offers of the wings gift.
    static constexpr SavedCounter CurrentOpenWingGiftUICount{"_currentOpenWingsGiftUICount"};
    /// Revive gifts ever taken.
    static constexpr SavedCounter CurrentResurrectionGiftCount{"_currentResurrectionGiftCount"};
    /// Revive gifts since the last result.
    static constexpr SavedCounter FreeResurrectionGiftInaGameCount{"_freeResurrectionGiftInaGameCount"};
    /// Double damage taken by video.
    static constexpr SavedCounter FreeDoubleShootGiftCount{"_freeDoubleShootGiftCount"};
    /// Mech gifts taken by video.
    static constexpr SavedCounter FirstTimeGetRobot{"_FirstTimeGetRobot"};
    /// Above 0 while a free mech call is owed.
    static constexpr SavedCounter FirstUseGetRobotGift{"_FirstUseGetRobotGift"};
};

}  // namespace lumenar
