#pragma once
#include "core/Callbacks.h"
#include "ui/collection/OpenUIFrom.h"
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
}

namespace lumenar {

class OnGameEvent;
class PriceItem;
class SimpleTweenAni;
struct EquipUpgradeEvent;
struct ItemCountChangeEvent;
struct ItemUpgradeEvent;
struct PetUpgradeChangeEvent;

/// A weapon, a pet, a device.
enum class PreviewType { 预览武器, 预览宠物, 预览Glimrod };

/// The frame around a skill demo, with a button that buys the piece or takes it to the top. Closing destroys it.
class PreviewPanel : public IptvPanel {
public:
    static void Describe(Type<PreviewPanel>& type);

    static inline Ref<PreviewPanel> instance;

    Ref<engine::Label> ItemName, SkillName;
    Ref<Node> PreWindow;
    bool UseAni = false;
    std::vector<Ref<SimpleTweenAni>> OpenAnis;  ///< the first one's duration is waited for
    Ref<Node> BuyBtn;
    Ref<engine::Label> BtnText;
    Ref<PriceItem> BuyPrice;
    int tItemId = 0;
    PreviewType pType = PreviewType::预览武器;
    OpenUIFrom enterFrom = OpenUIFrom::UISelectRole;
    Vec3 tFromPos{0, 270, -800}, tStayPos{0, 440, -800}, tToPos{0, 570, -800};
    CallBack_Void gameRunCallback;  ///< handed back to the weapon or pet panel
    int petSkillIndex = 0;
    std::vector<float> glimrodAudioWaitTime, petAudioWaitTime, weaponAudioWaitTime;

    static void Show(int itemid, PreviewType pType, int depth, OpenUIFrom from, CallBack_Void gameRunCallback);
    static void Hide();
    void OnClose();
    void OnBuyClick();
    int getPriceId() const;

private:
    /// What the button can do for the piece.
    struct Offer {
        enum class Action { Buy, Grow, None } action = Action::None;
        int priceId = 0;
    };

    void OnCreated() override;
    void OnDestroyed() override;
    void Listen(void (*change)(std::string_view tag, const OnGameEvent& handler));

    void initPage();
    std::string FindSkillName() const;
    Routine initDelay();
    void StartDemo();
    Routine PlayPreviewAudio(std::string voice, int index, float time);
    Routine closeDelay();
    void ReturnToOpener();
    /// Without a tween there is no duration to wait for.
    bool IsAnimated() const { return UseAni && !OpenAnis.empty(); }

    Offer CurrentOffer() const;
    void RefreshButton();
    void Grow(int priceId);
    void Announce(const std::string& tip);
    void OnItemCountChange(const ItemCountChangeEvent& event);
    void OnItemUpgrade(const ItemUpgradeEvent& event);
    void OnPetUpCountChange(const PetUpgradeChangeEvent& event);
    void OnEquipUpgrade(const EquipUpgradeEvent& event);

    bool isClosing = false;
};

}  // namespace lumenar
