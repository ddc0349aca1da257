#pragma once
#include <map>

#include "core/Vocabulary.h"
#include "core/items/Item.h"

namespace engine {
class Button;
class Label;
class Picture;
}  // namespace engine

namespace lumenar {

class StartSceneCtrl;
struct ItemCountChangeEvent;
struct ItemUpgradeEvent;
struct RoleAttr;

struct RolesTopArea {
    static void Describe(Type<RolesTopArea>& type);

    Ref<engine::Label> labTitle, labCoin, labDiamond;
};

struct RolesBottomArea {
    static void Describe(Type<RolesBottomArea>& type);

    Ref<engine::Label> labSkill, labDesc, labLevel;
};

struct RolesButtonArea {
    static void Describe(Type<RolesButtonArea>& type);

    Ref<engine::Button> buttonBuy, buttonUpgrade;  ///< for a locked hero, and for an owned one
    Ref<Node> rlNums;  ///< the badge with the number of upgrades left
    Ref<engine::Label> labNums;
};

/// The price of a locked hero: a row for a currency and one for fragments, with `labFragment` between them.
struct RolesUIPayArea {
    static void Describe(Type<RolesUIPayArea>& type);

    Ref<Node> rlContent, rlFragment;
    Ref<engine::Label> labPrice, labPriceInFragment;
    Ref<engine::Picture> spCurrency;
    Ref<Node> rlCurrency;
    Ref<engine::Label> labFragment;
};

/// The start scene's choice of heroes: pages through them by buttons, keys or swipes, sells them and leads to the map.
class RolesUI : public Component {
public:
    static constexpr const char* Name = "RolesPanel";

    static void Describe(Type<RolesUI>& type);

    static inline Ref<RolesUI> instance;

    /// `roleId` is an item id or an index; a negative one leaves the choice to the panel.
    static void Show(int roleId, int depth);
    static void Hide(bool destroy);

    int RolesNum = 0;
    Ref<StartSceneCtrl> sceneCtrl;
    RolesUIPayArea mRolesUIPayArea;
    RolesButtonArea mButtonArea;
    RolesBottomArea mBottomArea;
    RolesTopArea mTopArea;
    int curRoleId = 0;
    int lastRoleId = 0;  ///< the hero on the boat; -1 has him built anew
    const Item* mRole = nullptr;
    std::shared_ptr<RoleAttr> roleAttr;

    Vec2 mouse;  ///< where the touch began; zero for nowhere
    Vec2 mouseUp{0, 1};
    float angleValue = 0.6f;  ///< the largest share of a swipe's direction that may be vertical
    float length = 20;        ///< of a swipe, in pixels
    bool _active = true;      ///< the touch has not paged yet
    bool startTouch = false;  ///< the touch began on this panel
    bool lockPos = false;     ///< another panel was on top
    bool isClick = false;     ///< a change of hero is under way
    bool isSetRole = true;    ///< the run takes the hero shown, not the current one

    void ShowPage(int roleId);
    void RefreshPage(const std::map<std::string, std::string>& values);
    void SelectRandomRole();
    void SetChoiceRole(int roleId);
    void PreBtnClick() { Page(false); }
    void NextBtnClick() { Page(true); }
    void ResetClick() { isClick = false; }
    void PlayRoleMusic();
    void UpdateModel();

    void UpdateRoleAttr();
    void ShowBuyOrUpgradeButton();
    void UpdataLabels();
    void UpdatePayInfo();
    void RefreshCurrency();

    void OnBuy();
    void OnClose() { GoMenu(); }
    void GoMenu();
    /// The button's name holds the game mode, from its eleventh character on.
    void OnStartGameClick(Ref<Node> button);
    void StartGame();
    void EnterActivity();
    void OnRide();
    void BackFromeRide();
    void LookOnPet();
    void BackFromPet();

    void OnRoleUpgradeEvent(const ItemUpgradeEvent& event);
    void OnRoleUnlockEvent(const ItemCountChangeEvent& event);

    // For which this panel shows nothing.
    void UpdateHearts() {}
    void UpdateNodes() {}
    void Flush() {}
    void ShowTask() {}
    void OnUITaskChange() {}
    void UpdateEquipSprite(bool /*isLeft*/) {}
    void ResetTween() {}
    void UpdateRoleModelArray() {}
    void OnUpgrade() {}
    void SetInnerGameInfo() {}
    void OpenEquipmentUI() {}
    void OpenWeaponUI() {}

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void Step() override;

    void FollowSwipe();
    void Page(bool isNext);
    void TurnTo(int roleId, bool isNext);
    void BlockPaging();
    bool OwnsRole() const { return mRole && mRole->Count() > 0; }
    /// False when the scene has no set to turn.
    bool LeaveForView(std::string_view message);
};

}  // namespace lumenar
