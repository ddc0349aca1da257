#pragma once
#include <vector>

#include "core/items/Item.h"
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Picture;
class Toggle;
}  // namespace engine

namespace lumenar {

class SimpleTweenAni;

/// The title screen: the way into the game, the first run's consent, the settings and the doors to the side panels.
class MainUI : public IptvPanel {
public:
    static void Describe(Type<MainUI>& type);

    static inline Ref<MainUI> instance;

    Ref<Node> moreGameBtn;
    Ref<Node> setupPanel;
    Ref<engine::Picture> musicSpriteOn;
    Ref<engine::Picture> musicSpriteOff;
    Ref<Node> DoorObj;
    std::vector<Ref<SimpleTweenAni>> DoorAnis;
    Ref<Node> objActivityBtn;
    Ref<Node> objCloseBtn;
    std::vector<Item> DailyRewards;
    float WaitForDailyReward = 0.7f;  ///< before each reward's tip
    Ref<Node> objQihooLoginBtn;
    Ref<Node> objAnZhiLoginBtn;
    Ref<engine::Toggle> userPrivacyToggle;
    Ref<Node> policyTut;

    /// Straight to the heroes' hub, without asking for consent.
    void StartGame();
    void StartWidthModel();
    void OnClose();

    bool IsPrivacyToggled() const { return _isPrivacyToggled; }
    void SetIsPrivacyToggled(bool isAgreed) { _isPrivacyToggled = isAgreed; }
    void OnPrivacyToggled(bool isOn);
    void OnClickUserAgreement();
    void OnClickUserPrivacy();

    void OnSetupButtonClick();
    void OnSoundButtonClick();
    void OnHelpButtonClick();
    void OnAboutButtonClick();
    void OnMoreGameButtonClick();
    void ShowKefu();
    void OpenKefu();
    void ShowActivity();
    void GetNewActivity();
    void ShowVip();
    void OnVIP();
    void ShowQirPanel();
    void ShowArmordUI();
    void ShowWeaponUI();
    void ShowRoleUpgradeUI();
    void OnMessageClick();
    void OpenQBActivity();
    void OpenDoor();
    void HideDoor() { DoorObj->SetActive(false); }
    /// For developers.
    void OnclickTestBtn();

    void Login();
    void OnClickLoginBtn() { Login(); }
    void CheckLoginBtn();

    /// Grants a VIP's daily items, once a day, and announces them.
    void ShowVipContents();
    /// Opens the daily login unless its week is complete or today's reward is known to be claimed.
    void ShowDailyRewardPanel();
    /// Follows the first of the server's start pages.
    void Check();
    void InitPage();

    // Entries for which this edition shows nothing.
    void RefreshNewActivityBtn() {}
    void HideqihuLoginBtn() {}
    void RefreshMessage() {}
    void CheckNewbieBtn() {}
    void ShowDifficultChoice() {}
    void OnPet() {}
    void RefreshPetGift() {}
    Routine ShowLogoFlash() { co_await NextFrame(); }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void AskForConsentOnFirstRun();
    void ShowSoundState();
    void LeaveForGame(bool isWidthModel);
    Routine WaitTimes();

    bool _isPrivacyToggled = true;
};

}  // namespace lumenar
