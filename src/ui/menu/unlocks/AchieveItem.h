#pragma once
#include "ui/menu/unlocks/AchievementManager.h"

namespace engine {
class Label;
}

namespace lumenar {

/// Shows an unlock condition inside a panel. Any of its labels may be missing.
class AchieveItem : public Component {
public:
    static void Describe(Type<AchieveItem>& type);

    Ref<engine::Label> killText, rollText, videoText;  ///< each is shown or hidden with its parent
    Ref<engine::Label> conditionText;                  ///< the whole condition in words
    Ref<engine::Label> progressText;
    bool isSHowTween = false;

    /// All counts are 0 for a price without a row.
    static AchieveBuy GetAchieveBuyData(int priceId);
    /// Not only a question: when it answers true, it has spent the counters.
    static bool IsCanBuy(const AchieveBuy& condition);

    /// `showType` 0 fills the three counters, any other `conditionText`. Without a condition the widget hides, and
    /// it is for the panel to show it again.
    void ShowAchieveData(int priceId, std::string_view text, int showType);
    void ShowBuyCondition(int killCount, int rollCount, int videoCount, int type);
    static void ShowVideoCount(Ref<engine::Label> text, int videoCount);
    /// Pulses `conditionText`, and gives the tip for a condition that is not met.
    std::string ShowConditionContent(const AchieveBuy& condition);
    void CopyToNumText(int killCount, int rollCount, int videoCount);
    void SetScale(float scale) { node->SetLocalScale(Vec3::One() * scale); }
};

}  // namespace lumenar
