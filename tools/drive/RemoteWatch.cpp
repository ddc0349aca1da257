/*
 * Keeps track of the buttons that the TV remote control has stood on, and lets scripts ask about
 * them. WatchRemote adds the current button to a set kept under its panel's prefab name. The
 * conditions `focus` and `reached` and the verb `remote` read the same remote control and enter
 * themselves into the script tables when the program starts. Nothing takes buttons out of the
 * sets, so they cover everything since the program began.
 */
#include "drive/RemoteWatch.h"

#include <fmt/core.h>

#include <set>

#include "drive/Script.h"
#include "drive/WidgetSearch.h"
#include "engine/ui/controls/Control.h"
#include "ui/framework/panels/IptvManager.h"
#include "ui/framework/panels/IptvPanel.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar::drive {
namespace {

/// Every button that the remote control has been on, by its panel.
std::map<std::string, std::set<Ref<Node>>>& Visited() {
    static std::map<std::string, std::set<Ref<Node>>> visited;
    return visited;
}

std::string PanelName(const IptvPanel& panel) { return UIManager::GetPanelPrefabName(panel.node); }

// Null when there is no remote control, no current panel or no enabled button. CheckButtonEnable
// has to come before buttonList is indexed, since curButtonID is used as the index without another
// check.
Ref<Node> CurrentButton() {
    const Ref<IptvManager> remote = IptvManager::Instance;
    if (!remote || !remote->CurrentPanel || !remote->CurrentPanel->CheckButtonEnable(remote->curButtonID)) return nullptr;
    return remote->CurrentPanel->buttonList[remote->curButtonID]->node;
}

/// The open panel of that name that the remote control knows.
Ref<IptvPanel> RemotePanel(std::string_view name) {
    if (!IptvManager::Instance) return nullptr;
    for (const PanelInfo& info : IptvManager::Instance->PanelList()) {
        if (info.CurrentPanel && PanelName(*info.CurrentPanel) == name) return info.CurrentPanel;
    }
    return nullptr;
}

/// The buttons of the panel that can be reached now and have not been.
std::vector<Ref<Node>> Unvisited(const IptvPanel& panel) {
    std::vector<Ref<Node>> left;
    // A panel that was never visited gets an empty set here, so each of its enabled buttons counts
    // as left.
    const std::set<Ref<Node>>& visited = Visited()[PanelName(panel)];
    for (int index = 0; index < std::ssize(panel.buttonList); ++index) {
        if (panel.CheckButtonEnable(index) && !visited.contains(panel.buttonList[index]->node))
            left.push_back(panel.buttonList[index]->node);
    }
    return left;
}

const Condition kFocus("focus", [](Arguments words) {
    const Ref<Node> button = CurrentButton();
    return button && IsWidget(button, words.Text(0));
});

// Each check lists the missing buttons on stderr, so under `until` the list comes again for every
// frame waited. A panel that is not open ends the wait at once, because the Failure passes
// through.
const Condition kReached("reached", [](Arguments words) {
    const Ref<IptvPanel> panel = RemotePanel(words.Text(0));
    if (!panel) throw Failure(fmt::format("the remote control knows no open panel {}", words.Text(0)));
    const std::vector<Ref<Node>> left = Unvisited(*panel);
    for (const Ref<Node>& button : left) fmt::print(stderr, "  not yet reached: {}\n", NameOfWidget(button));
    return left.empty();
});

/// Prints the panel under the remote control, its buttons and where they are: a help for writing scripts.
const Verb kRemote("remote", [](Session&, Arguments) {
    const Ref<IptvManager> remote = IptvManager::Instance;
    if (!remote || !remote->CurrentPanel) return fmt::print("remote: no panel\n");
    const IptvPanel& panel = *remote->CurrentPanel;
    const std::set<Ref<Node>>& visited = Visited()[PanelName(panel)];
    const Ref<Node> top = UIManager::instance ? UIManager::instance->GetTopPanel() : nullptr;
    std::string shown;
    if (UIManager::instance)
        for (const Ref<Node>& each : UIManager::instance->ShownPanels()) shown += " " + (each ? UIManager::GetPanelPrefabName(each) : "?");
    fmt::print("remote: {} (the back key goes to {}; shown:{})\n", PanelName(panel), top ? UIManager::GetPanelPrefabName(top) : "none", shown);
    for (int index = 0; index < std::ssize(panel.buttonList); ++index) {
        if (!panel.CheckButtonEnable(index)) continue;
        const Ref<Node> button = panel.buttonList[index]->node;
        // The place is given in the panel's own coordinates, not the world's.
        const Vec3 place = panel.node->InverseTransformPoint(button->Position());
        fmt::print("  {} {} ({:.0f}, {:.0f}) {} {}/{}\n", index == remote->curButtonID ? '>' : ' ',
                   visited.contains(button) ? "reached" : "       ", place.x, place.y, NameOfWidget(button),
                   button->Parent() ? button->Parent()->Name() : "", button->Name());
    }
    std::fflush(stdout);
});

}  // namespace

void WatchRemote() {
    // A button from CurrentButton means that Instance and CurrentPanel are set, so neither is
    // tested again.
    if (const Ref<Node> button = CurrentButton()) Visited()[PanelName(*IptvManager::Instance->CurrentPanel)].insert(button);
}

}  // namespace lumenar::drive
