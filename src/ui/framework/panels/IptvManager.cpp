/*
 * Turns remote keys into moves and clicks on the newest registered panel. Panels enter and leave
 * the list through InitButtons and outPanel, and RefreshButtonID then picks a button on the panel
 * that is current. Each frame MainControl first mends the choice and the finger's place, then
 * passes the keys that are down to KeyIsDown, which asks the panel's hook before it moves or
 * confirms. curButtonID is an index into the current panel's buttonList, or -1 for none, so it
 * means nothing once CurrentPanel changes and must be chosen anew. One finger node serves all
 * panels.
 */
#include "ui/framework/panels/IptvManager.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "platform/local/LocalCard.h"
#include "ui/bridge/DataController.h"
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {
namespace {

using engine::Key;

const Register<IptvManager> kRegistered;

struct KeyHooks {
    std::vector<Key> keys;
    bool (IptvPanel::*pressed)();
    void (IptvPanel::*held)();
    void (IptvManager::*move)();
};

/// In the order of RemoteKey.
const KeyHooks kKeyHooks[] = {
    {{Key::Space, Key::Return, Key::PadA}, &IptvPanel::OnPressedConfirm, &IptvPanel::OnHoldConfirm, nullptr},
    {{Key::Up}, &IptvPanel::OnPressedUp, &IptvPanel::OnHoldUp, &IptvManager::Up},
    {{Key::Down}, &IptvPanel::OnPressedDown, &IptvPanel::OnHoldDown, &IptvManager::Down},
    {{Key::Left}, &IptvPanel::OnPressedLeft, &IptvPanel::OnHoldLeft, &IptvManager::Left},
    {{Key::Right}, &IptvPanel::OnPressedRight, &IptvPanel::OnHoldRight, &IptvManager::Right},
};

}  // namespace

void IptvManager::Describe(Type<IptvManager>& type) {
    type.Field("UICamera", &IptvManager::UICamera).Field("fingerPrefab", &IptvManager::fingerPrefab).Field("yOffsetMax", &IptvManager::yOffsetMax);
}

void IptvManager::InitButtons(Ref<IptvPanel> panel, bool showFinger) {
    // A panel whose node has the name of one already listed is ignored, so registering twice
    // leaves one entry. Entries whose panel is gone are passed over.
    const auto hasSameName = [&](const PanelInfo& info) { return info.CurrentPanel && info.CurrentPanel->node->Name() == panel->node->Name(); };
    if (!DataController::IsIPTV() || std::ranges::any_of(panelList, hasSameName)) return;
    panelList.push_back({panel, showFinger});
    CurrentPanel = panel;
    if (!panel->fingerContainer) panel->fingerContainer = Node::Create("FingerContainer", panel->node);
    RefreshButtonID();
    showFinger ? setFingerTip() : HideFingerTip();
}

void IptvManager::outPanel(Ref<IptvPanel> pe) {
    const auto entry = std::ranges::find(panelList, pe, &PanelInfo::CurrentPanel);
    if (entry != panelList.end()) panelList.erase(entry);
    if (finger) {
        // Beside the current panel, so that it outlives the closing one; under the navigator when that panel is
        // already gone, as it has no parent left to give.
        finger->SetParent(CurrentPanel ? CurrentPanel->node->Parent() : node, KeepPose::Local);
        finger->SetActive(false);
    }
    if (panelList.empty()) return;
    CurrentPanel = panelList.back().CurrentPanel;
    RefreshButtonID();
    if (panelList.back().IsShowFinger) ReSetFingerTip();
}

void IptvManager::RefreshButtonID() {
    if (!CurrentPanel) return;
    IptvPanel& panel = *CurrentPanel;
    panel.FindNewButtons();
    const auto named = std::ranges::find(panel.buttonList, panel.defaultButton);
    // A default button missing from the list gives the list's length, for instance 4 in a list of
    // 4. That index fails the check below, and the search falls to the first usable button.
    curButtonID = panel.defaultButton ? static_cast<int>(named - panel.buttonList.begin()) : panel.defaultButtonIndex;
    if (HasCurrentButton()) return;
    for (curButtonID = 0; curButtonID < std::ssize(panel.buttonList); ++curButtonID) {
        if (HasCurrentButton()) return;
    }
    curButtonID = -1;
}

void IptvManager::setFingerTip() {
    if (!fingerPrefab || !IsListed(curButtonID)) return;
    if (!finger) finger = Instantiate(fingerPrefab, CurrentPanel->fingerContainer);
    // The finger may still hang under another panel's container, so it is moved on each showing,
    // with its local position and scale set afresh.
    finger->SetParent(CurrentPanel->fingerContainer, KeepPose::Local);
    finger->SetLocalPosition(PlaceOf(curButtonID));
    finger->SetLocalScale(Vec3::One());
    finger->SetActive(true);
    CurrentPanel->fingerContainer->SetAsLastSibling();
}

void IptvManager::ReSetFingerTip() {
    if (finger) setFingerTip();
}

void IptvManager::HideFingerTip() {
    if (finger) finger->SetActive(false);
}

void IptvManager::ShowFingerIfWanted() {
    if (!panelList.empty() && panelList.back().IsShowFinger) setFingerTip();
}

void IptvManager::ChooseAnew() {
    RefreshButtonID();
    if (curButtonID >= 0) ShowFingerIfWanted();
}

// Without a camera to ask, every button counts as in view rather than the remote failing on the first key.
bool IptvManager::CheckUIComponentVisible(Vec3 worldPos) const { return !UICamera || UICamera->viewport.Contains(UICamera->WorldToViewport(worldPos).XY()); }

bool IptvManager::HasCurrentButton() const { return CurrentPanel && CurrentPanel->CheckButtonEnable(curButtonID); }

bool IptvManager::IsListed(int index) const {
    // An entry of the list whose control is gone has no place to show.
    return CurrentPanel && index >= 0 && index < std::ssize(CurrentPanel->buttonList) &&
           CurrentPanel->buttonList[index];
}

// Gives the place in the panel's own space, so that buttons under different parents can be
// compared and yOffsetMax measures them all alike. Callers must have checked the index first, as
// nothing here does.
Vec3 IptvManager::PlaceOf(int index) const { return CurrentPanel->node->InverseTransformPoint(CurrentPanel->buttonList[index]->node->Position()); }

std::vector<IptvManager::Candidate> IptvManager::Candidates() const {
    std::vector<Candidate> candidates;
    if (!HasCurrentButton()) return candidates;
    // Newly found buttons are appended, so curButtonID still names the same button afterwards.
    CurrentPanel->FindNewButtons();
    for (int index = 0; index < std::ssize(CurrentPanel->buttonList); ++index) {
        if (index == curButtonID || !CurrentPanel->CheckButtonEnable(index)) continue;
        candidates.push_back({index, (PlaceOf(index) - PlaceOf(curButtonID)).XY()});
    }
    return candidates;
}

void IptvManager::MoveAlongRow(float direction) {
    std::vector<Candidate> row = Candidates();
    // A button at the very same x counts as lying to the left.
    std::erase_if(row, [&](const Candidate& c) { return std::abs(c.offset.y) > yOffsetMax || (c.offset.x > 0) != (direction > 0); });
    // The nearest by x alone wins; the difference in height, at most yOffsetMax, no longer counts.
    // With no candidate the choice stays.
    if (!row.empty()) curButtonID = std::ranges::min(row, {}, [](const Candidate& c) { return std::abs(c.offset.x); }).index;
}

// With yOffsetMax at 20, rises of 15, 60, 75 and 90 drop the 15 as part of the current row, take
// 60 as the nearest and end the next row at 80. The 75 then competes and the 90 does not. Of the
// two left, the one nearer in x wins, and the 60 on a tie.
void IptvManager::MoveToNextRow(float direction) {
    std::vector<Candidate> beyond = Candidates();
    const auto rise = [&](const Candidate& c) { return c.offset.y * direction; };
    std::erase_if(beyond, [&](const Candidate& c) { return rise(c) <= yOffsetMax; });
    if (beyond.empty()) return;

    Candidate best = std::ranges::min(beyond, {}, rise);
    const float rowEnd = rise(best) + yOffsetMax;
    for (const Candidate& candidate : beyond) {
        if (rise(candidate) <= rowEnd && std::abs(candidate.offset.x) < std::abs(best.offset.x)) best = candidate;
    }
    curButtonID = best.index;
}

void IptvManager::Confirm() {
    // Held in a local because the click may close the panel or change its list before the toggle
    // test.
    const Ref<engine::Control> control = CurrentPanel->buttonList[curButtonID];
    if (const auto button = control.As<engine::Button>()) button->Click();
    if (const auto toggle = control.As<engine::Toggle>()) toggle->SetOn(!toggle->IsOn());
    // If the click opened another panel, CurrentPanel and curButtonID already belong to that one,
    // and the test applies to it.
    if (!HasCurrentButton()) ChooseAnew();
}

void IptvManager::KeyIsDown(RemoteKey key) {
    if (!CurrentPanel) return;
    const KeyHooks& hooks = kKeyHooks[key];
    IptvPanel& panel = *CurrentPanel;
    // Sets the flag and reads its old value in one step: the first frame goes on to the press, a
    // later one to the hold hook. Right held for three frames thus moves at most once and calls
    // OnHoldRight twice.
    if (std::exchange(IsHeld(key), true)) return (panel.*hooks.held)();
    // The button is checked after the hook, which may have changed the panel or its buttons.
    if ((panel.*hooks.pressed)() || !HasCurrentButton()) return;
    if (!hooks.move) return Confirm();
    (this->*hooks.move)();
    ShowFingerIfWanted();
}

bool& IptvManager::IsHeld(RemoteKey key) {
    switch (key) {
    case kConfirm: return isConfirmTouched;
    case kUp: return isUpTouched;
    case kDown: return isDownTouched;
    case kLeft: return isLeftTouched;
    default: return isRightTouched;
    }
}

void IptvManager::onCancelStart() {
    if (CurrentPanel) CurrentPanel->Cancel();
}

void IptvManager::MainControl() {
    if (local::LocalCard::IsShown()) {
        // The card over the game has the keys; one still held when it goes counts as used.
        for (int key = 0; key < kKeyCount; ++key) IsHeld(static_cast<RemoteKey>(key)) = std::ranges::any_of(kKeyHooks[key].keys, engine::Input::IsHeld);
        return;
    }
    if (CurrentPanel && !CurrentPanel->buttonList.empty()) {
        if (!IsListed(curButtonID) || !CurrentPanel->buttonList[curButtonID]->node->IsActive()) {
            ChooseAnew();
        } else if (finger) {
            // A button may move while it is chosen, so the finger is placed again every frame.
            finger->SetLocalPosition(PlaceOf(curButtonID));
        }
    }
    for (int key = 0; key < kKeyCount; ++key) {
        const std::vector<Key>& keys = kKeyHooks[key].keys;
        if (std::ranges::any_of(keys, engine::Input::IsHeld)) KeyIsDown(static_cast<RemoteKey>(key));
        if (std::ranges::any_of(keys, engine::Input::WentUp)) IsHeld(static_cast<RemoteKey>(key)) = false;
    }
}

}  // namespace lumenar
