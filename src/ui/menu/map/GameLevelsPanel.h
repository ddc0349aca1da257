#pragma once
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
}

namespace lumenar {

class DragPagePanel;
class LevelItem;
class ModelLevelManager;
class SpecialLevelItem;
struct ItemCountChangeEvent;

/// The map on which a level is picked: pages of nodes, the chapters' challenges, and short cuts to other panels.
class GameLevelsPanel : public IptvPanel {
public:
    static constexpr int kLevelsPerPage = 10;

    static void Describe(Type<GameLevelsPanel>& type);

    static inline Ref<GameLevelsPanel> instance;

    Ref<ModelLevelManager> levelManager;
    int lastLevel = -1;  ///< the newest open level that the map has shown
    int chapterIndex = 0;
    std::vector<Ref<LevelItem>> newLevels;  ///< siblings, in the order of their levels
    std::vector<Ref<SpecialLevelItem>> specialLevels;
    Ref<Template> bossAvatar;
    Ref<DragPagePanel> pagePanel;
    Ref<Node> bossTrans;
    Ref<Node> RobotGiftIcon;
    std::vector<float> posY;  ///< the height to which the map glides, by level id - 1
    int curPageIndex = 0;
    Ref<engine::Label> nameText, coinText, diamondText;
    bool isShowCurLevel = true;  ///< the glide goes on until the first touch
    float showCurLevelSpeed = 3;
    Ref<Node> getFreeVideoAwardBtn;
    int randomTemp = 1;  ///< 1 when the next press of the hero button may offer the mech gift

    static void Show();
    static void Hide();
    /// The page record of one of the map's buttons.
    static void LogButton(std::string_view button);

    void RefershNewLevelPage(bool firstIn);
    void TrueRefresh(bool firstIn);
    void RefreshLevelButton();
    void RefreshSpecialLevel();
    void RefreshCurrency();
    void ResetDragPanel();
    void SetCurPage(int pageIndex);
    Ref<LevelItem> GetLvelItem(int levelId) const;
    /// Whether any boss stands on the map now.
    bool ShowBossAni();
    void ShowOpenNewLevelEffect(int levelID);

    void OnClose();
    void OnNextPage();
    void OnPrePage();
    void ShowVip();
    void ShowRoleUpPanel();
    void ShowPushPetPanel();
    void ShowPet();
    void ShowLotteryPanel();
    void EnterKillBeast();
    void OpenRobotGift();
    void OnGetFreeVideoAward();
    void UnLockAllLevel();
    void RefreshPage() {}
    void ShowStovePanel() {}
    void ShowPkPanel() {}

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;
    void Step() override;

    void DrawNodes(int newestLevel);
    void RememberNewestLevel();
    void OnItemCountChange(const ItemCountChangeEvent& event);
};

}  // namespace lumenar
