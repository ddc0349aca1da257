#pragma once
#include "engine/base/DateTime.h"
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace lumenar {

struct UILoginRewardConfig {
    static void Describe(Type<UILoginRewardConfig>& type);

    int itemId = 0;
    int count = 0;
    std::string Name;  ///< a language key
    std::string SpriteName;
};

/// One day's reward: an icon, or the model of a hero, pet or weapon.
class UILoginRewardItem : public Component {
public:
    /// The values of `getAttr`.
    static constexpr int kWaiting = 0, kDue = 1, kClaimed = 2;

    static void Describe(Type<UILoginRewardItem>& type);

    Ref<Node> HasGetObj;
    Ref<engine::Picture> Icon;
    Ref<engine::Label> rewardName;
    Ref<Node> RolePos, PetPos, WeaponPos;
    Ref<Node> aniObj;  ///< the icon's copy in flight

    void Init(const UILoginRewardConfig& config, int getAttr);
    void CreateModel(int itemid);
    /// `target` is a point in the parent's space.
    void ShowGetRewardAni(Vec3 target);
    void DestroyAniObj();

private:
    /// False for an item that has no model to show.
    bool StandModel(int itemid);
};

/// Seven rewards, one for each calendar day on which the player claims; the days need not follow one another.
class DailyLoginPanel : public IptvPanel {
public:
    static void Describe(Type<DailyLoginPanel>& type);

    /// The number of rewards claimed.
    static int DailyRewardIndex();
    static engine::DateTime LastDailyRewardTime();
    static bool CanGetRewardToday();

    std::vector<UILoginRewardConfig> rewardConfigs;
    std::vector<Ref<UILoginRewardItem>> rewardItems;
    Ref<engine::Label> TipsLbl;
    std::vector<std::string> TipsText;  ///< language keys, two a day: before its claim and after
    Ref<engine::Label> BtnName;

    void RefreshPage();
    void OnGetRewardClick();
    void OnClose();

private:
    void OnEnabled() override;
};

}  // namespace lumenar
