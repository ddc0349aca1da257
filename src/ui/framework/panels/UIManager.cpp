/*
 * Creates, pools, shows and hides panels under UIRoot and runs the floating tips. A panel is
 * looked up in the pool by name, created on a miss, and then put on the shown list, whose last
 * entry receives the focus messages and the back key. Showing and hiding also notify the
 * registered listeners. Destroyed nodes turn into null references, so the lists are purged and
 * references checked again after calls that can run panel code. OnCreated must run first, since it
 * sets the shared instance, the scale and the tip defaults.
 */
#include "ui/framework/panels/UIManager.h"

#include <algorithm>

#include "engine/clocks/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/panels/AlertTips.h"
#include "ui/framework/panels/ImageUtil.h"

namespace lumenar {
namespace {

const Register<UIManager> kRegistered;

// Each tip in flight adds this many seconds to the wait of a queued one.
constexpr float kTipStagger = 0.2f;

/// The back action reaches the top panel whether or not it is active, so a panel hidden by other means still closes.
void SendClose(Node& panel) {
    if (panel.IsActive()) return static_cast<void>(panel.Send("OnClose"));
    // The receivers are gathered before any is called, because a handler may change the panel's
    // components. One destroyed by an earlier handler reads as null below and is skipped.
    std::vector<std::pair<Ref<Component>, const engine::MethodInfo*>> receivers;
    for (const auto& component : panel.ComponentList()) {
        if (const engine::MethodInfo* info = component->GetType().FindMethod("OnClose")) receivers.emplace_back(component.get(), info);
    }
    for (const auto& [component, info] : receivers) {
        if (component) engine::SceneTree::Call(*component, "OnClose", [&] { info->Call(*component, {}); });
    }
}

}  // namespace

void UIManager::Describe(Type<UIManager>& type) {
    type.Field("UIRoot", &UIManager::UIRoot)
        .Field("AlertTipPanel", &UIManager::AlertTipPanel)
        .Field("AlertTip", &UIManager::AlertTip)
        .Field("defaultFromPos", &UIManager::defaultFromPos)
        .Field("defaultTopPos", &UIManager::defaultTopPos)
        .Field("defaultEndPos", &UIManager::defaultEndPos)
        .Field("defaultTime", &UIManager::defaultTime)
        .Field("isAutoScale", &UIManager::isAutoScale)
        .Field("loadImagesOnLoad", &UIManager::loadImagesOnLoad);
}

void UIManager::OnCreated() {
    instance = this;
    node->KeepAcrossScenes();
    if (AlertTipPanel) AlertTipPanel->KeepAcrossScenes();
    if (isAutoScale && Get<engine::Canvas>()) FitScaleToScreen();

    // A y of 0 or less counts as unset and replaces the whole vector, x and z included.
    if (defaultFromPos.y <= 0) defaultFromPos = kTipFromPos;
    if (defaultTopPos.y <= 0) defaultTopPos = kTipTopPos;
    if (defaultEndPos.y <= 0) defaultEndPos = kTipEndPos;
    if (defaultTime <= 0) defaultTime = kTipTime;

    if (loadImagesOnLoad) StartRoutine(ImageUtil::LoadAllAync());
}

// Stretches the axis with the smaller canvas-to-screen ratio and leaves the other at 1, so no
// panel shrinks. With across = 1.5 and down = 1.2 the scale is (1, 1.25, 1); equal ratios give 1
// on both. CreatePanel applies the result to new panels.
void UIManager::FitScaleToScreen() {
    const float across = engine::Canvas::kSize.x / engine::Screen::Size().x;
    const float down = engine::Canvas::kSize.y / engine::Screen::Size().y;
    scale = across > down ? Vec3(1, across / down, 1) : Vec3(down / across, 1, 1);
    engine::Log::Info(fmt::format("UI缩放比例为：({:.1f}, {:.1f}, {:.1f})({}/{})", scale.x, scale.y, scale.z, across, down));
}

void UIManager::Step() {
    // A panel destroyed behind the manager's back must not stay on top.
    std::erase(showUIList, nullptr);
    if (engine::Input::WentDown(engine::Key::Escape) && GetTopPanel()) SendClose(*GetTopPanel());
    // The save keeps trying by itself; the player must know that until it succeeds his progress is at risk.
    // Under a loading screen the tip would go unseen, so the warning waits for it to clear.
    const bool isLoadingShown =
        engine::Scenes::CurrentName() == "Launch" || std::ranges::any_of(showUIList, [](const Ref<Node>& panel) {
            return panel && panel->IsActive() && GetPanelPrefabName(panel).starts_with("LoadGameScenePanel");
        });
    // The next time moves on only when a tip is really asked for, so a warning held back by a
    // loading screen appears on the first frame after it clears.
    if (engine::Preferences::IsBehind() && !isLoadingShown && engine::Time::RealNow() >= nextSaveWarning) {
        showAlertTip(std::string(kSaveFailedTip));
        nextSaveWarning = engine::Time::RealNow() + kSaveWarningSeconds;
    }
}

// Looks for a template first, then for a child of UIRoot under the plain name or with "(Clone)". A
// child found this way is copied, not adopted. When nothing is found the pool stays untouched, so
// a later call searches again.
Ref<Node> UIManager::CreatePanel(const std::string& panelName, bool isEnable, int priority) {
    Ref<Node> original = Templates::Load(std::string(UIPrefabPath) + panelName);
    if (!original) original = UIRoot->FindChild(panelName);
    if (!original) original = UIRoot->FindChild(panelName + "(Clone)");
    if (!original) return nullptr;

    const bool wasActive = original->IsActiveSelf();
    // The copy takes over the original's active state, so this is set before copying and restored
    // afterwards. Otherwise a panel meant to stay hidden could be active for a moment.
    original->SetActive(isEnable);
    const Ref<Node> panel = Instantiate(original, UIRoot);
    original->SetActive(wasActive);
    if (panel) {
        panel->SetLocalScale(scale);
        panel->SetLocalPosition({0, 0, static_cast<float>(-priority)});
        panel->SetActive(isEnable);
    }
    return PanelsPool[panelName] = panel;
}

void UIManager::ShowPanel(const std::string& panelName, bool isEnable, int priority) {
    if (const Ref<Node> top = GetTopPanel()) top->Send("LooseFocus");

    Ref<Node> panel = GetPanel(panelName);
    if (panel) {
        panel->SetActive(isEnable);
        panel->SetLocalPosition({0, 0, static_cast<float>(-priority)});
    } else {
        panel = CreatePanel(panelName, isEnable, priority);
    }
    // A panel that is merely prepared ends here: pooled, but neither listed nor announced.
    if (!isEnable || !panel) return;

    panel->SetAsLastSibling();
    AddStack(panel);
    RaisePanelEvent(panelName, true);
    // A listener called just above may have destroyed the panel.
    if (panel) panel->Send("GainFocus");
}

void UIManager::HidePanel(const std::string& panelName, bool isDestroy) {
    // The caller's text may belong to the panel or the pool.
    const std::string name = panelName;
    // Taken before the removal, to tell below whether the top changed. With A and B shown, hiding
    // B sends A "GainFocus"; hiding A leaves B on top and sends it nothing.
    const Ref<Node> formerTop = GetTopPanel();
    Ref<Node> panel = GetPanel(name);
    if (panel) {
        RemoveStack(panel);
    } else {
        // Covers a panel that was placed under UIRoot and never pooled; unless destroyed, it
        // enters the pool below.
        panel = UIRoot->FindChild(name);
    }

    if (panel) {
        // Sent before the panel is switched off, while it can still receive messages.
        panel->Send("LooseFocus");
        panel->SetActive(false);
        if (isDestroy) {
            PanelsPool.erase(name);
            panel->Destroy();
        } else {
            PanelsPool[name] = panel;
        }
    } else {
        engine::Log::Warning(fmt::format("Can't HidePanel : {} Because it not exist!", name));
    }

    RaisePanelEvent(name, false);
    if (const Ref<Node> top = GetTopPanel(); top && top != formerTop) top->Send("GainFocus");
}

// Unlike HidePanel, this leaves the active state alone and sends neither focus messages nor panel
// events.
void UIManager::MovePanel(const std::string& panelName, float x) {
    Ref<Node> panel = GetPanel(panelName);
    if (panel) {
        RemoveStack(panel);
    } else {
        panel = UIRoot->FindChild(panelName);
    }
    if (!panel) return engine::Log::Warning(fmt::format("Can't MovePanel : {} Because it not exist!", panelName));
    panel->SetLocalPosition(panel->LocalPosition().WithX(x));
}

void UIManager::RaisePanelEvent(const std::string& panelName, bool isShow) {
    std::erase_if(PanelEvent, [](const auto& entry) { return !entry.first; });
    // Loops over a copy, because a listener may add or remove listeners. The owner is checked
    // again since an earlier listener may have destroyed it.
    for (const auto& [owner, listener] : std::map(PanelEvent)) {
        if (owner) listener(panelName, isShow, showUIList);
    }
}

Ref<Node> UIManager::GetPanel(const std::string& panelName) const {
    const auto found = PanelsPool.find(panelName);
    return found == PanelsPool.end() ? nullptr : found->second;
}

// Counts from the end of the list: with A, B and C shown in that order, 0 gives C, 2 gives A and 3
// gives null.
Ref<Node> UIManager::GetTopPanel(int topIndex) const {
    return topIndex >= 0 && topIndex < std::ssize(showUIList) ? showUIList.rbegin()[topIndex] : nullptr;
}

// Recovers the priority from the position: a panel shown with priority 5 lies at z = -5 and gives
// 5.
int UIManager::GetTopPanelZ() const {
    const Ref<Node> top = GetTopPanel();
    return top ? static_cast<int>(std::abs(top->LocalPosition().z)) : 0;
}

// Climbs to the direct child of UIRoot that holds the node. A node outside UIRoot runs out of
// parents and gives null.
Ref<Node> UIManager::GetContainerPanel(Ref<Node> obj) const {
    while (obj && obj->Parent() != UIRoot) obj = obj->Parent();
    return obj;
}

// Cuts the name at the first bracket, so "ShopPanel(Clone)" gives "ShopPanel"; a name without one
// is returned whole.
std::string UIManager::GetPanelPrefabName(Ref<Node> panel) { return panel ? panel->Name().substr(0, panel->Name().find('(')) : ""; }

std::string UIManager::GetPanelKey(Ref<Node> panel) const {
    for (const auto& [key, pooled] : PanelsPool) {
        if (pooled && pooled == panel) return key;
    }
    return GetPanelPrefabName(panel);
}

void UIManager::CallPanelFunction(const std::string& panelName, std::string_view function, const engine::Value& param) {
    if (const Ref<Node> panel = GetPanel(panelName)) panel->Send(function, param);
}

// A panel already listed keeps its place and does not move to the top.
void UIManager::AddStack(Ref<Node> obj) {
    if (obj && std::ranges::count(showUIList, obj) == 0) showUIList.push_back(obj);
}

Ref<Node> UIManager::CreateTip() { return AlertTip && AlertTipPanel ? Instantiate(AlertTip, AlertTipPanel) : nullptr; }

void UIManager::showAlertTip(const std::string& tip) { ShowAlertTip(tip, -1, defaultTime, defaultFromPos, defaultTopPos, defaultEndPos); }

void UIManager::ShowAlertTip(const std::string& tip, float delayTime, float time, Vec3 fromPos, Vec3 toPos, Vec3 endPos) {
    const Ref<Node> copy = CreateTip();
    if (!copy) return;
    // Tips that were cleared away never report back.
    std::erase(showing, nullptr);
    showing.push_back(copy->GetOrAdd<UIAlertItem>());
    // The count includes the new tip: a lone one waits 0.2 seconds, a second 0.4, a third 0.6.
    if (delayTime <= 0) delayTime = kTipStagger * static_cast<float>(showing.size());
    showing.back()->showTip(tip, delayTime, time, fromPos, toPos, endPos, [this](Ref<UIAlertItem> item, bool isHalf) {
        // The half-way report takes the tip out of the count, so later tips wait less; the other
        // report destroys its node.
        if (isHalf) {
            std::erase(showing, item);
        } else {
            item->node->Destroy();
        }
    });
}

// Builds the service once, on first demand. Registering another type after that does not replace
// it.
bool UIManager::MakeInterface() {
    if (!implType) engine::Log::Warning("You Must call <RegisterInterface> Before Get!");
    if (implType && !uiInterface.has_value()) uiInterface = implType();
    return uiInterface.has_value();
}

}  // namespace lumenar
