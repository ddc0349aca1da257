#pragma once
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
}

namespace lumenar {

/// A cell of a hero's picture.
class FragnentInNineGrid : public Component {
public:
    static void Describe(Type<FragnentInNineGrid>& type);

    int index = 0;
};

/// Earns a hero by videos: each lights one of the nine pieces of his picture. Closing destroys it.
class LightLMRPanel : public IptvPanel {
public:
    /// Keys of the plain preferences; the first two are followed by a piece's number.
    static constexpr std::string_view orvanLMR = "_orvanLMR", quellLMR = "_quellLMR";
    static constexpr std::string_view currentUnlockRoleCount = "_currentUnlockRoleCount";

    static void Describe(Type<LightLMRPanel>& type);

    static inline Ref<LightLMRPanel> instance;

    static void Show();
    /// Videos watched towards the first hero who is not owned.
    static int CurrentUnlockRoleCount();
    static void SetCurrentUnlockRoleCount(int count);

    Ref<engine::Label> NextRoleName;
    std::string NextRoleString101 = "下一个 Quell", NextRoleString106 = "上一个 Orvan";
    Ref<engine::Label> getRoleName;
    Ref<Node> objModelContent, transModelFather;
    Vec3 m_ModelPos;
    Ref<Node> orvanLMRobj, orvanLMRParent, quellLMRobj, quellLMRParent;
    Ref<Node> videoADButton, confirmButton, nextButton, freeGetButton;
    std::vector<Ref<Node>> unlockList;  ///< the pieces that are still dark
    Ref<engine::Label> countText, descText, nameText;
    std::vector<Ref<Node>> countDesc;
    Ref<Node> lightEffect;
    float ligntEffectTime = 1;
    int unlockRoleID = 0;

    void RefreshPage();
    void ShowLMR();
    static void ShowPuzzle(std::string_view keyPrefix, Ref<Node> grid);
    void AddUnlockList(Ref<Node> grid);
    void LightLMRCallBack();
    void CheckSaveGrid(int roleId);
    void SetModelLMR(Ref<Node> model, int itemId);
    void IsGetNextRoleAward() { nextButton->SetActive(false); }

    void OnClickVideoBtn();
    void OnClickNextRoleBtn();
    void OnClickfreeGetButton();
    void OnClose();

private:
    void OnCreated() override { instance = this; }
    void ShowPicture(bool isQuell);
    void ShowVideosLeft();
    Routine SetLightEffect(Ref<Node> piece);
    Routine CloseDelay();
    Routine ShowModel();
};

}  // namespace lumenar
