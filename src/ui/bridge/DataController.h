#pragma once
#include <string>
#include <vector>

#include "core/Vocabulary.h"
#include "platform/sdk/UIInf.h"

namespace lumenar {

enum class DealReason { QuickUpgrade = 1, OnKeyEvolution = 2 };

/// Lets a build that is not iOS take the iOS paths, for testing.
class TestIOS : public Component {
public:
    static void Describe(Type<TestIOS>& type);

    static inline Ref<TestIOS> instance;

    bool isTestIOS = false;

private:
    void OnCreated() override { instance = this; }
};

/// The interface's boot object, kept from the launch scene on: it starts the game's systems in their order, gives
/// them their hosts, and answers the questions about the edition.
class DataController : public Component, public UIInf {
public:
    static constexpr int CurVerCode = 2;

    static void Describe(Type<DataController>& type);

    static inline Ref<DataController> instance;
    static inline bool s_Is_LoginSuccess = false;
    /// The rating view may still be asked for before the game is closed.
    static inline bool Is_ShowCommentView = true;

    bool Is_TestGift = false;  ///< `Is_Standard` answers the layout questions, in place of the server
    bool Is_Standard = true;
    /// The heroes that videos unlock on iOS: item id, name and number of videos, joined by "_".
    std::vector<std::string> iosLightLMR{"101_Orvan·Lumenar_9", "106_Quell·Lumenar_9"};

    static bool IsIPTV();
    static bool IsIos();
    /// iOS itself, or the TestIOS switch.
    static bool TakesIosPaths();
    static bool IsPromotion();

    bool UseValidateUI(bool isGift) const;
    bool OperatorParamBool(bool isGift) const { return UseValidateUI(isGift); }
    bool IsOperator() const;
    bool IsSmallBtnUI() const;
    std::string GetButtonWord(bool isGift) const;
    std::string AddButtonWord(bool isGift) const;
    bool IsShowPushInResult() const;

    void ShowAlertTip(const std::string& message) override;
    void ShowPanel(const std::string& panelName, int depth) override;
    Ref<Node> getPanel(const std::string& panelName) override;
    void showNotePanel(NOTE_FROM, NOTE_REASON, const std::string&) override {}

    void ShowCommentView();
    void OnLogin(bool isSuccess);
    void SaveGameData(int roleId);

    /// Of the first hero of `iosLightLMR` that is not owned; -1 when all are.
    int GetIOSVideoCurrentRoleID() const;
    int GetIOSVideoCurrentRoleCount() const;
    bool IsIOSVideoGetRole() const { return GetIOSVideoCurrentRoleID() != -1; }
    int IOSNexunlockRole() const;

    void SaveUpgradeItemId(DealReason reason, int itemId);
    /// The most recently upgraded items that are below the top level, newest first.
    std::vector<int> GetUpgradeItemId(std::string_view key, int count) const;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    bool _IsIPTV = false;  ///< --tv selects the edition too
};

}  // namespace lumenar
