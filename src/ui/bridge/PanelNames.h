/*
 * Supplies the strings by which panels are shown and hidden, so that callers need not spell out a
 * template path or ask about the edition. Most functions pass a bare name through ForEdition,
 * which puts the TV folder in front when needed; the constants are one fixed path for both
 * editions. A caller has to use the same entry for showing and hiding a panel, since the string is
 * the key.
 */
#pragma once
#include <string>

namespace lumenar {

/// The names under which UIManager knows the panels: their templates' paths below "UI/". Those that are functions
/// depend on the edition, since the TV edition has its own templates in "IPTV/".
class PanelNames {
public:
    // Gives "IPTV/MainPanel" in the TV edition and "MainPanel" otherwise. The edition is asked on
    // each call and the string is built anew, so nothing here is cached.
    static std::string MainPanel() { return ForEdition("MainPanel"); }
    static std::string GameRun() { return ForEdition("GameRunPanel"); }
    static std::string AboutPanel() { return ForEdition("AboutPanel"); }
    static std::string HelpPanel() { return ForEdition("HelpPanel"); }
    // Yields the same path as LoadGameScenePanel(), so both names open one and the same template.
    static std::string LoadGameScene() { return ForEdition("LoadGameScenePanel"); }
    static std::string LoadGameScenePanel() { return ForEdition("LoadGameScenePanel"); }
    static std::string TutorialPanel() { return ForEdition("TutorialPanel"); }
    static std::string PetChoosePanel() { return ForEdition("PetChoosePanel"); }
    static std::string KefuPanel() { return ForEdition("KefuPanel"); }
    static std::string GameLevelsPanel() { return ForEdition("GameLevelsPanel"); }
    static std::string FreeDiamondGiftPanel() { return ForEdition("FreeDiamondGiftPanel"); }
    static std::string StoryPanel() { return ForEdition("StoryPanel"); }
    static std::string BeastRewardPanel() { return ForEdition("BeastRewardPanel"); }
    static std::string ChallengePanel() { return ForEdition("ChallengePanel"); }
    static std::string ChallengeResultPanel() { return ForEdition("ChallengeResultPanel"); }
    static std::string ChallengeRewardPanel() { return ForEdition("ChallengeRewardPanel"); }
    static std::string CUUserPanel() { return ForEdition("CUUserPanel"); }
    static std::string DemoDevicePanel() { return ForEdition("DemoDevicePanel"); }
    // The template's name ends in 1, unlike the function's: the TV edition gets
    // "IPTV/DemoWeaponPanel1". The same holds for DemoRolesPanel().
    static std::string DemoWeaponPanel() { return ForEdition("DemoWeaponPanel1"); }
    static std::string DemoRolesPanel() { return ForEdition("DemoRolesPanel1"); }
    static std::string DownloadPetPanel() { return ForEdition("DownloadPetPanel"); }
    static std::string GameResultPanel() { return ForEdition("GameResultPanel"); }
    static std::string KillBeastPanel() { return ForEdition("KillBeastPanel"); }
    static std::string DemoStartPanel() { return ForEdition("DemoStartPanel"); }
    static std::string GameResurrectPanel() { return ForEdition("GameResurrectPanel"); }
    static std::string DailyLoginPanel() { return ForEdition("DailyLoginPanel"); }
    static std::string NoticeUI() { return ForEdition("NoticeUI"); }
    static std::string GamePausePanel() { return ForEdition("GamePausePanel"); }
    static std::string PetDowlandPanel() { return ForEdition("PetDowlandPanel"); }
    static std::string PreviewPanel() { return ForEdition("PreviewPanel"); }
    static std::string PushOneKeyPanel() { return ForEdition("PushOneKeyPanel"); }
    static std::string RobotGiftPanel() { return ForEdition("RobotGiftPanel"); }
    static std::string RoleUpgradePanel() { return ForEdition("RoleUpgradePanel"); }
    static std::string UIFightValuePanel() { return ForEdition("UIFightValuePanel"); }
    static std::string UnlockItemPanel() { return ForEdition("UnlockItemPanel"); }
    static std::string VipShowPanel() { return ForEdition("VipShowPanel"); }
    static std::string WingsPanel() { return ForEdition("WingsPanel"); }
    // Skips ForEdition, so the path is the same in both editions although it is called like the
    // functions above. NXAdDetilUI() does likewise.
    static std::string UserAgreement() { return "UserAgreementPanel"; }
    static std::string NXAdDetilUI() { return "NXAdDetilUI"; }

    // From here on the names are plain constants, used without parentheses. They never get the
    // "IPTV/" prefix, so a panel that gains a TV template has to become a function, and its
    // callers must then add the call.
    static constexpr const char* ToyExchangePanel = "ToyExchangePanel";
    static constexpr const char* RideChoosePanel = "RideChoosePanel";
    static constexpr const char* LoadingAllPetAssetPanel = "LoadingAllPetAssetPanel";
    static constexpr const char* ElectricBuyPanel = "ElectricBuyPanel";
    static constexpr const char* ArmorInfoPanel = "ArmorInfoPanel";
    static constexpr const char* ArmorUpgradePanel = "ArmorUpgradePanel";
    static constexpr const char* BuyItemPanel = "BuyItemPanel";
    static constexpr const char* CallArmorPanel = "CallArmorPanel";
    static constexpr const char* FragGifPanel = "FragGifPanel";
    // The value is spelled differently from the constant, and the value is what serves as the
    // path. Changing it means renaming the template as well.
    static constexpr const char* ResurrectGiftPanel = "RessurectGiftPanel";
    static constexpr const char* LotteryResultPanel = "LotteryResultPanel";
    static constexpr const char* WeaponUpgradePanel = "WeaponUpgradePanel";
    static constexpr const char* UpgradeMaxPanel = "UpgradeMaxPanel";
    // This constant and some of those below leave out the "Panel" that their value ends in, so
    // search for the value when looking for the template.
    static constexpr const char* Resurrection = "ResurrectPanel";
    static constexpr const char* GameOver = "GameOverPanel";
    static constexpr const char* UnlockRole = "UnlockRolePanel";
    static constexpr const char* ExitGame = "ExitGamePanel";
    static constexpr const char* SevenDayReward = "SevenDayReward";
    static constexpr const char* BackMainPanel = "BackMainPanel";
    static constexpr const char* UseGamePropsPanel = "UseGamePropsPanel";
    static constexpr const char* RankPanel = "RankPanel";
    static constexpr const char* NoNetworkAlertView = "NoNetworkAlertView";
    static constexpr const char* ExchangePanel = "ExchangePanel";
    static constexpr const char* ActivityPanel = "ActivityPanel";
    static constexpr const char* LotteryPanel = "LotteryPanel";
    static constexpr const char* PopAdPanel = "PopAdPanel";
    static constexpr const char* GifPanel = "GifPanel";
    static constexpr const char* SkipCGPanel = "SkipCGPanel";
    static constexpr const char* UpdateNicknamePanel = "UpdateNicknamePanel";

private:
    // Takes the bare template name without a folder. `name` must not be null, because it is
    // appended to a std::string.
    static std::string ForEdition(const char* name);
};

}  // namespace lumenar
