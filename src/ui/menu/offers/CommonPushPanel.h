#pragma once
#include <optional>
#include <vector>

#include "core/Vocabulary.h"
#include "core/items/PayPos.h"
#include "systems/levels/PushMessage.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace lumenar {

class Item;
class OnGameEvent;
class PriceItem;
struct EquipUpgradeEvent;
struct ItemCountChangeEvent;
struct ItemUpgradeEvent;
struct PetUpgradeChangeEvent;

/// The section of the start page and of the result that recommends one purchase or upgrade. It plays the piece's
/// demo on the showroom's preview stage for as long as it is shown.
class CommonPushPanel : public Component {
public:
    static void Describe(Type<CommonPushPanel>& type);

    Ref<Node> pushModel;
    Ref<PriceItem> pushPrce;
    int pushItemId = 0;
    int pushPricericeId = 0;  ///< negative when there is none
    int _pushPos = 0;         ///< as given to Init
    std::optional<PushMessage> pushMessage;
    Ref<Node> buyButton;
    Ref<engine::Label> btnText, PushDesText;
    Ref<engine::Picture> nowQuality, nextQuality;
    Ref<Node> upgradeRoleTip, weaponQuality;
    Ref<engine::Label> upgradeEquipText;
    Ref<Node> pushObj, emptyObj, prevWindow;
    /// The piece's picture behind the preview window: the run's result has no showroom to stage a model on, and this is
    /// all that shows there what is offered.
    Ref<engine::Picture> itemIcon;
    PayPos mPagePos = PayPos::关前推送界面;
    /// The delay of each family member's voice.
    std::vector<float> glimrodWaitTime, petWaitTime, weaponWaitTime, roleWaitTime;
    Ref<Node> nameBg, nameMessage;

    /// 0 is before the level, 1 after a win, 2 after a loss. The panel must be visible.
    void Init(int pushPos);
    void OnPushBuyClick();
    /// The item events drive the panel, so the spends' own answers change nothing.
    static void OnBuyRoleResult(bool /*result*/) {}
    static void UpgradeMaxResult(bool /*result*/) {}

private:
    void OnCreated() override;
    void OnDisabled() override { ClearStage(); }
    void OnDestroyed() override;
    void Listen(void (*change)(std::string_view tag, const OnGameEvent& handler));

    const Item& pushItem() const;
    void ShowPushItemUI();
    void checkModel();
    void ClearStage();
    Routine PlayVoice(const char* key, int index, float delay);
    int GetPriceID() const;
    void RefreshPrice();
    void RefreshBtnAndLabel();
    /// None when nothing is left to buy.
    std::optional<std::string> Caption() const;
    void UpgradeToTop(void (*callback)(bool));

    bool IsAbout(int itemId) const;
    void OnItemUpgradeEvent(const ItemUpgradeEvent& event);
    void OnItemUnlockEvent(const ItemCountChangeEvent& event);
    void PetUpgradeCountChangeEvent(const PetUpgradeChangeEvent& event);
    void OnEquipUpCountChange(const EquipUpgradeEvent& event);
    void OnEvolved(bool canEvolveFurther);

    bool holdsStage = false;
};

}  // namespace lumenar
