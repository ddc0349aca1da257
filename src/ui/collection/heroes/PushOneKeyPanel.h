#pragma once
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
}

namespace lumenar {

class PriceItem;
class SimpleTweenAni;
class UI_SpriteLabel;

/// Offers the top level, with his weapon thrown in, for a hero who has just been bought. Its node carries two
/// tweens: the opening, and the closing, whose end calls CloseDelay.
class PushOneKeyPanel : public IptvPanel {
public:
    static void Describe(Type<PushOneKeyPanel>& type);

    static inline Ref<PushOneKeyPanel> instance;

    static void Show(int roleId, int depth);
    static void Hide();

    Ref<engine::Label> RoleName;
    Ref<Node> RolePos;
    Ref<PriceItem> OneKeyPrice;
    Ref<UI_SpriteLabel> FightValueLbl;
    Ref<Node> WeaponPos;
    int FightValueChangeSpeed = 1;  ///< a frame
    int roleId = 0;
    std::vector<Ref<SimpleTweenAni>> panelAnis;
    int curFgValue = 0, targetFgValue = 0;
    Ref<PriceItem> OneKeyUpPrice;  ///< the one-key price shown a second time
    /// The offer opens under the finger that bought the hero; until its opening has played it sells nothing.
    bool isOpening = false;

    void initPage();
    void OnBuyClick();
    void OnBuyResult(bool result);
    void OnClose();
    void CloseDelay() { Hide(); }

private:
    void OnCreated() override { instance = this; }
    void createModel();
    Routine showFightValue();
};

}  // namespace lumenar
