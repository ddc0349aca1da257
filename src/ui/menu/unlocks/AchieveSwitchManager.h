#pragma once

namespace lumenar {

/// Lets a player whose adverts do not play buy what has unlock conditions. Nothing of it is saved.
class AchieveSwitchManager {
public:
    static inline bool isShowAchieveCondition = true;
    static inline int missVideoCount = 0;

    /// Drops the conditions until the game is closed.
    static void VideoUnLockToItemBuy();
    /// Has the hero and pet panels show the counters anew.
    static void UpdateUnLockInfo();
    /// Whether a hero whom the player cannot afford is offered for videos.
    static bool GetItemByVIdeo(int buyItemid, int priceId);
    static bool CanUseItem(int itemId, int num);
};

}  // namespace lumenar
