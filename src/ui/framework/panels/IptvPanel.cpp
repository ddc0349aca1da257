/*
 * Ties a panel to the remote control: enabling registers it with IptvManager, disabling takes it
 * out again. The manager calls back into FindNewButtons and CheckButtonEnable when it chooses or
 * moves. It holds on to indices between those calls, which works because FindNewButtons only
 * appends, whereas FindAllButtons starts the list over.
 */
#include "ui/framework/panels/IptvPanel.h"

#include "engine/tween/TweenPlayer.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "ui/framework/panels/IptvManager.h"

namespace lumenar {
namespace {

const Register<IptvPanel> kRegistered;

/// As long as a dialog's plate takes to grow in.
constexpr float kFirstMoment = 0.25f;

}  // namespace

void IptvPanel::Describe(Type<IptvPanel>& type) {
    type.Field("buttonList", &IptvPanel::buttonList)
        .Field("defaultButtonIndex", &IptvPanel::defaultButtonIndex)
        .Field("defaultButton", &IptvPanel::defaultButton)
        .Field("fingerContainer", &IptvPanel::fingerContainer);
}

void IptvPanel::OnEnabled() {
    enabledAt = Time::RealNow();
    RegisterNavigation();
}

// With a tween player on the child named Plate, its playing alone decides. Otherwise the clock
// does: a panel enabled at 10.0 s counts as opening until 10.25 s.
bool IptvPanel::IsOpening() const {
    const Ref<Node> plate = node->FindChild("Plate");
    if (const Ref<engine::TweenPlayer> growth = plate ? plate->Get<engine::TweenPlayer>() : nullptr)
        return growth->IsPlaying();
    return Time::RealNow() - enabledAt < kFirstMoment;
}

void IptvPanel::RegisterNavigation() {
    if (IptvManager::Instance) IptvManager::Instance->InitButtons(this, true);
}

void IptvPanel::UnregisterNavigation() {
    if (IptvManager::Instance) IptvManager::Instance->outPanel(this);
}

bool IptvPanel::CheckButtonEnable(int index) const {
    if (index < 0 || index >= std::ssize(buttonList) || !buttonList[index]) return false;
    const Ref<Node> button = buttonList[index]->node;
    return button->IsActive() && IptvManager::Instance && IptvManager::Instance->CheckUIComponentVisible(button->Position());
}

void IptvPanel::FindAllButtons() {
    buttonList.clear();
    FindNewButtons();
}

void IptvPanel::FindNewButtons() {
    // The flag sticks once the list has been seen empty, since the first find fills it. A list
    // given by the template leaves the flag false until FindAllButtons clears the list.
    findsOwnButtons |= buttonList.empty();
    if (!findsOwnButtons) return;
    // Inactive controls are listed too, and CheckButtonEnable refuses them until they are shown.
    for (const Ref<engine::Control>& control : node->GetAllInChildren<engine::Control>(Inactive::Include)) {
        const bool canBeConfirmed = control.As<engine::Button>() || control.As<engine::Toggle>();
        if (canBeConfirmed && std::ranges::count(buttonList, control) == 0) buttonList.push_back(control);
    }
}

}  // namespace lumenar
