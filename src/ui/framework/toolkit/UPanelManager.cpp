/*
 * Makes panels from templates by name, shows and hides them, and keeps the order in which the back
 * action returns through them. Three stores work together: panelInfoMap holds what the template
 * says, panelTransformMap the nodes made so far, and mShownPanelStack the names on the way back.
 * OpenPanel loads the info, makes the node if there is none, and moves the name to the top before
 * activating it. A hidden panel may keep its node and its place in the stack, so "shown" in a name
 * here doesn't mean visible.
 */
#include "ui/framework/toolkit/UPanelManager.h"

#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Frame.h"
#include "ui/framework/toolkit/UPanelBase.h"

namespace lumenar {
namespace {

const Register<UPanelManager, URootsLayer> kRegistered;

// Popups sort above normal panels as long as the normal root stays at or below this number.
constexpr int kFirstPopupLayer = 10000;

}  // namespace

void URootsLayer::Describe(Type<URootsLayer>& type) {
    type.Field("rootsLayer", &URootsLayer::rootsLayer);
}

void UPanelManager::Describe(Type<UPanelManager>& type) {
    type.Field("UseDefaultBackKey", &UPanelManager::UseDefaultBackKey)
        .Field("useOnCloseEvent", &UPanelManager::useOnCloseEvent)
        .Field("AutoCanvasOrder", &UPanelManager::AutoCanvasOrder)
        .Method("PanelReturn", &UPanelManager::PanelReturn);
}

void UPanelManager::Init() {
    // The flag is set before the work, so calls from OnCreated, OpenPanel and RootOf adopt the
    // roots once, whichever comes first.
    if (std::exchange(isAlreadyInit, true)) return;
    normalLayer = AdoptRoot("_NormalRoot", 0);
    popupLayer = AdoptRoot("_PopupRoot", kFirstPopupLayer);
}

Ref<URootsLayer> UPanelManager::AdoptRoot(std::string_view rootName, int firstLayer) {
    Ref<Node> root = Node::Find(rootName);
    // Without its root a panel would have nowhere to go, and the first open would fail.
    if (!root) root = Node::Create(rootName, node);
    // A root that brings its own layer component keeps the value set there.
    if (!root->Get<URootsLayer>()) root->Add<URootsLayer>()->rootsLayer = firstLayer;
    // Panels placed in the scene are taken over under their node names. Active ones join the stack
    // in child order, so the last active child ends on top.
    for (const Ref<Node>& panel : root->Children()) {
        LoadPanel(panel->Name());
        panelTransformMap[panel->Name()] = panel;
        if (panel->IsActiveSelf()) MoveToTop(panel->Name());
    }
    return root->Get<URootsLayer>();
}

Ref<URootsLayer> UPanelManager::RootOf(UPanelType type) {
    Init();
    return type == UPanelType::弹窗界面 ? popupLayer : normalLayer;
}

void UPanelManager::Step() {
    if (UseDefaultBackKey && engine::Input::WentDown(engine::Key::Escape)) PanelReturn();
}

void UPanelManager::LoadPanel(const std::string& name) {
    if (panelInfoMap.contains(name)) return;
    const std::string path = fmt::format("{}{}", PREFAB_PATH, name);
    const Ref<Template> prefab = Templates::Load(path);
    // Nothing is recorded for a missing template, so the next open tries the path again.
    if (!prefab) return engine::Log::Error(fmt::format("找不到预制体{},请检查路径或名称", path));
    // Copies are to start inactive, so that OpenPanel can name and place them before they are
    // enabled.
    prefab->SetActive(false);
    const Ref<UVisualPanel> panel = prefab->Get<UVisualPanel>();
    if (!panel) {
        panelInfoMap[name] = std::nullopt;
        return engine::Log::Error(name + "上没有面板脚本！");
    }
    // The settings are read from the template; a change to canReturn or panelType on an instance
    // doesn't reach the manager.
    panelInfoMap[name] = UPanelInfo{prefab, panel->panelType, panel->canReturn, panel->destoryOnLoad};
}

void UPanelManager::OpenPanel(std::string name, std::string_view /*fromName*/, bool isOpen) {
    Init();
    LoadPanel(name);
    Ref<Node> panel = GetShownPanel(name);
    if (!panel) {
        const UPanelInfo* info = GetPanelInfo(name);
        if (!info) return;
        panel = panelTransformMap[name] = Instantiate(info->trans, RootOf(info->type)->node);
        // UVisualPanel takes its panelName from the node, so the node must bear the name used as
        // the key here.
        panel->SetName(name);
        panel->SetLocalPose(Vec3::Zero(), panel->LocalRotation(), Vec3::One());
        const Ref<engine::Frame> frame = panel->GetOrAdd<engine::Frame>();
        frame->anchor = engine::Anchors::Fill();
        frame->size = {};
    }
    if (!isOpen) return;
    MoveToTop(name);
    // Becoming active sorts it.
    if (panel->IsActive()) panel->Send("UpdateLayerOnEnable");
    panel->SetActive(true);
}

void UPanelManager::MoveToTop(const std::string& name) {
    std::erase(mShownPanelStack, name);
    mShownPanelStack.push_back(name);
}

// The name is taken by value because HidePanelSelf passes the panel's own panelName, and it is
// still needed after the panel is destroyed.
void UPanelManager::HidePanel(std::string name, bool destroy) {
    const Ref<Node> panel = GetShownPanel(name);
    if (!panel) return;
    panel->SetActive(false);
    if (destroy) {
        panel->Destroy();
        panelTransformMap.erase(name);
    }
    const UPanelInfo* info = GetPanelInfo(name);
    // A normal panel that can be returned to stays in the stack while hidden. If A hides itself
    // and opens B, the stack is A, B, and going back from B shows A again.
    if (destroy || !info || !info->canReturn || info->type == UPanelType::弹窗界面) std::erase(mShownPanelStack, name);
}

void UPanelManager::PanelReturn() {
    if (!HasPanelShown()) return;
    const std::string top = TopPanelName();
    if (useOnCloseEvent) {
        if (const Ref<Node> panel = GetShownPanel(top)) panel->Send("OnClose");
        return;
    }
    // A copy, so the back function stays alive while it runs even if it replaces itself. A panel
    // without info counts as a normal one.
    const UPanelInfo info = GetPanelInfo(top) ? *GetPanelInfo(top) : UPanelInfo();
    if (info.retFunc) return info.retFunc();
    HidePanel(top, false);
    // HidePanel may have left the name in place, and then the panel would still be the top.
    std::erase(mShownPanelStack, top);
    // Closing a popup leaves the panel below it as it is.
    if (HasPanelShown() && info.type == UPanelType::普通界面) OpenPanel(TopPanelName(), top, true);
}

void UPanelManager::CleanUIPanel(std::string_view panelName) {
    // With the stack A, B, C, naming B hides C. A name that isn't in the stack hides everything
    // down to A.
    while (mShownPanelStack.size() > 1 && TopPanelName() != panelName) {
        const std::string top = TopPanelName();
        HidePanel(top, false);
        std::erase(mShownPanelStack, top);
    }
}

std::vector<std::string> UPanelManager::DestroyMarkedPanels() {
    std::vector<std::string> names;
    for (const auto& [name, info] : panelInfoMap) {
        if (info && info->destoryOnLoad && GetShownPanel(name)) names.push_back(name);
    }
    for (const std::string& name : names) {
        GetShownPanel(name)->Destroy();
        panelTransformMap.erase(name);
    }
    return names;
}

void UPanelManager::DestroyAllPanel() {
    for (const Ref<Node>& panel : GetAllShownsPanel()) HidePanel(panel->Name(), false);
    DestroyMarkedPanels();
    engine::Resources::ReleaseUnused();
}

void UPanelManager::DestroyAndRecycleAllPanel() {
    // The info holds a reference to the template, so it is dropped before unused resources are
    // released. The next open loads it anew, without any back function set earlier.
    for (const std::string& name : DestroyMarkedPanels()) panelInfoMap.erase(name);
    engine::Resources::ReleaseUnused();
}

void UPanelManager::DoRealDestroyAllPanel() {
    DestroyMarkedPanels();
    engine::Resources::ReleaseUnused();
}

std::optional<std::string> UPanelManager::GetCurrentOpenPanel(UPanelType type) {
    // The map is sorted by name, so with several active panels of the type the first by name is
    // given, not the topmost.
    for (const auto& [name, panel] : panelTransformMap) {
        const UPanelInfo* info = GetPanelInfo(name);
        if (panel && panel->IsActiveSelf() && info && info->type == type) return name;
    }
    return std::nullopt;
}

void UPanelManager::SetPanelSpecialFunction(std::string_view panelName, CallBack_Void function) {
    // The function belongs to the info, not the node, so it outlives hiding and destroying the
    // panel. For a panel not yet loaded the call does nothing.
    if (UPanelInfo* info = GetPanelInfo(panelName)) info->retFunc = std::move(function);
}

int UPanelManager::GetPanelRootsLayer(UPanelType type) { return RootOf(type)->rootsLayer; }

void UPanelManager::SetPanelRootsLayer(UPanelType type, int layer) { RootOf(type)->rootsLayer = layer; }

bool UPanelManager::IsPanelShown(std::string_view name) const {
    // Asks the stack, so a hidden panel waiting to be returned to counts as well.
    return std::ranges::find(mShownPanelStack, name) != mShownPanelStack.end();
}

Ref<Node> UPanelManager::GetShownPanel(std::string_view name) const {
    const auto found = panelTransformMap.find(name);
    return found == panelTransformMap.end() ? nullptr : found->second;
}

std::vector<Ref<Node>> UPanelManager::GetAllShownsPanel() const {
    std::vector<Ref<Node>> panels;
    for (const auto& [name, panel] : panelTransformMap) {
        if (panel) panels.push_back(panel);
    }
    return panels;
}

UPanelInfo* UPanelManager::GetPanelInfo(std::string_view name) {
    const auto found = panelInfoMap.find(name);
    // The pointer leads into the map and holds until that entry is erased, as
    // DestroyAndRecycleAllPanel does.
    return found == panelInfoMap.end() || !found->second ? nullptr : &*found->second;
}

void UPanelManager::ShowTips(const std::string& tip) const {
    if (ShowTipEvent) ShowTipEvent(tip);
}

}  // namespace lumenar
