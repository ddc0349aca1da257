#pragma once
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
}

namespace lumenar {

class Hearts;
class Item;
class PriceItem;
class UIAnimatorControl;
struct RoleAttr;

/// Upgrades a hero over any other panel, in the menu or in a paused run. It stays pooled while hidden.
class RoleUpgradePanel : public IptvPanel {
public:
    static void Describe(Type<RoleUpgradePanel>& type);

    static inline Ref<RoleUpgradePanel> instance;

    static void Show(int roleId);

    Ref<Hearts> CurHp, CurDmg, NextHp, NextDmg;
    Ref<engine::Label> NameText;
    Ref<Node> rolePos;
    Ref<PriceItem> upgradePrice, oneKeyPeice;
    int roleID = 100;
    const Item* roleItem = nullptr;
    std::shared_ptr<RoleAttr> roleAttr;
    Ref<Node> roleModel;
    Ref<UIAnimatorControl> playerAni;
    Ref<Node> upgradeObj, maxObj;
    Ref<Node> fingerObj;  ///< points at the free first upgrade
    Ref<Node> UpgradeEffect;

    void initPage();
    void RefrePage();
    void OnUpgrade();
    void OnMaxUpgrade();
    void OnClose();

private:
    void OnCreated() override;
    void OnDestroyed() override;

    int Level() const;
    bool CanGrow() const;
    bool IsNextLevelFree() const;
    void CreatRole();
    void RefreshAttr();
    void OnRoleUpgradeEvent();
};

}  // namespace lumenar
