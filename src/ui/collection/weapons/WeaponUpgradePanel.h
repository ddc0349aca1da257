#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace lumenar {

class Item;

/// Shows a weapon's level as a row of stars, and follows it. The weapon is upgraded in DemoWeaponUI.
class WeaponUpgradePanel : public Component {
public:
    static void Describe(Type<WeaponUpgradePanel>& type);

    static inline Ref<WeaponUpgradePanel> instance;

    static void Show(int weaponId);

    std::vector<Ref<engine::Picture>> stars;  ///< one for each level
    int weaponId = 0;
    const Item* weaponItem = nullptr;
    Ref<engine::Label> nameText;
    Ref<Node> weaponPos;
    Ref<Node> weaponModel;

    void RefreshPage(bool isFirst);
    void OnUpgradeClick() {}
    void OnUpgradeMax() { RefreshPage(false); }
    void OnClose();

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void RefreshAttribute();
    void CreateWeaponModel();
    void OnItemLevelChange() { RefreshPage(false); }
};

}  // namespace lumenar
