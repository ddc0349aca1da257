#pragma once
#include <vector>

#include "core/Vocabulary.h"

namespace engine {
class Camera;
}

namespace lumenar {

class IptvPanel;

struct PanelInfo {
    Ref<IptvPanel> CurrentPanel;
    bool IsShowFinger = true;
};

/// The TV edition's remote control: the arrows move a finger to the nearest button of the newest open panel, and
/// confirm presses it. In the other editions the data controller removes it.
class IptvManager : public Component {
public:
    static void Describe(Type<IptvManager>& type);

    static inline Ref<IptvManager> Instance;

    Ref<engine::Camera> UICamera;
    Ref<Template> fingerPrefab;
    float yOffsetMax = 20;  ///< half the height of what counts as one row
    Ref<IptvPanel> CurrentPanel;
    int curButtonID = -1;

    void InitButtons(Ref<IptvPanel> panel, bool showFinger);
    void outPanel(Ref<IptvPanel> pe);
    const std::vector<PanelInfo>& PanelList() const { return panelList; }

    /// Chooses the panel's default button, else its first that can be used.
    void RefreshButtonID();
    void setFingerTip();
    void ReSetFingerTip();
    void HideFingerTip();
    bool CheckUIComponentVisible(Vec3 worldPos) const;

    /// The key is down in this frame.
    void onConfirmStart() { KeyIsDown(kConfirm); }
    void onUpStart() { KeyIsDown(kUp); }
    void onDownStart() { KeyIsDown(kDown); }
    void onLeftStart() { KeyIsDown(kLeft); }
    void onRightStart() { KeyIsDown(kRight); }
    void onConfirmEnded() { isConfirmTouched = false; }
    void onUpEnded() { isUpTouched = false; }
    void onDownEnded() { isDownTouched = false; }
    void onLeftEnded() { isLeftTouched = false; }
    void onRightEnded() { isRightTouched = false; }
    void onCancelStart();

    void Left() { MoveAlongRow(-1); }
    void Right() { MoveAlongRow(1); }
    void Up() { MoveToNextRow(1); }
    void Down() { MoveToNextRow(-1); }

    void MainControl();

private:
    enum RemoteKey { kConfirm, kUp, kDown, kLeft, kRight, kKeyCount };
    struct Candidate {
        int index;
        Vec2 offset;  ///< from the current button
    };

    void OnCreated() override { Instance = this; }
    void Step() override { MainControl(); }

    void KeyIsDown(RemoteKey key);
    void Confirm();
    void MoveAlongRow(float direction);
    void MoveToNextRow(float direction);
    std::vector<Candidate> Candidates() const;
    Vec3 PlaceOf(int index) const;
    bool HasCurrentButton() const;
    bool IsListed(int index) const;
    void ShowFingerIfWanted();
    void ChooseAnew();
    /// Whether the key is held since an earlier frame.
    bool& IsHeld(RemoteKey key);

    Ref<Node> finger;
    std::vector<PanelInfo> panelList;
    bool isConfirmTouched = false;
    bool isLeftTouched = false;
    bool isRightTouched = false;
    bool isUpTouched = false;
    bool isDownTouched = false;
};

}  // namespace lumenar
