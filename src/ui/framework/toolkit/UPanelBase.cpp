/*
 * Runs a panel's life cycle and stacks its drawing order on that of other panels. A root layer per
 * panel type holds the highest order in use: an enabled panel lifts its canvases and renderers
 * above it and raises it, and a disabled one takes its lift off again. UpdateLayerOnEnable and
 * ReturnLayers are the two halves of this and share the collected components and the layer
 * numbers. Language is checked on the same enable path, so a panel hidden during a change catches
 * up when shown.
 */
#include "ui/framework/toolkit/UPanelBase.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/toolkit/ULanguageManager.h"

namespace lumenar {
namespace {

const Register<UVisualPanel, UResetPanelChilrenLayer> kRegistered;

Ref<UPanelManager> SortingManager() {
    const Ref<UPanelManager> manager = UPanelManager::Instance();
    return manager && manager->AutoCanvasOrder ? manager : nullptr;
}

}  // namespace

void UResetPanelChilrenLayer::Describe(Type<UResetPanelChilrenLayer>& type) {
    type.Field("thisLayer", &UResetPanelChilrenLayer::thisLayer);
}

void UVisualPanel::Describe(Type<UVisualPanel>& type) {
    type.Field("panelType", &UVisualPanel::panelType)
        .Field("canReturn", &UVisualPanel::canReturn)
        .Field("needPraticleIgnoreTimeScale", &UVisualPanel::needPraticleIgnoreTimeScale)
        .Field("destoryOnLoad", &UVisualPanel::destoryOnLoad)
        .Method("HidePanelSelf", &UVisualPanel::HidePanelSelf)
        .Method("UpdateLanguage", &UVisualPanel::UpdateLanguage)
        .Method("UpdateLayerOnEnable", &UVisualPanel::UpdateLayerOnEnable);
}

void UVisualPanel::OnCreated() {
    // The manager keeps panels under their node names, so this name must match for HidePanelSelf
    // and SetSpecialBackFunction to reach the panel.
    panelName = node->Name();
    if (needPraticleIgnoreTimeScale) {
        for (const auto& emitter : node->GetAllInChildren<engine::ParticleEmitter>(Inactive::Include)) emitter->unscaledTime = true;
    }
    OnPanelCreated();
}

void UVisualPanel::OnEnabled() {
    // The hook runs first, so that parts it adds also get the language check and the sorting.
    OnPanelEnabled();
    CheckLanguage();
    UpdateLayerOnEnable();
}

void UVisualPanel::OnDisabled() {
    OnPanelDisabled();
    ReturnLayers();
}

void UVisualPanel::SetSpecialBackFunction(CallBack_Void function) {
    UPanelManager::Instance()->SetPanelSpecialFunction(panelName, std::move(function));
}

void UVisualPanel::ShowPanel(const std::string& name) { UPanelManager::Instance()->OpenPanel(name, panelName, true); }

void UVisualPanel::HidePanelSelf(bool destroy) { UPanelManager::Instance()->HidePanel(panelName, destroy); }

void UVisualPanel::CheckLanguage() {
    // Empty on the first enable, when no refresh is needed because each ULanguageItem fills itself
    // as it starts.
    const std::string before = std::exchange(curLanguageCode, ULanguageManager::GetLang());
    if (!before.empty() && before != curLanguageCode) ChangeLanguage();
}

void UVisualPanel::ChangeLanguage() {
    for (const auto& item : node->GetAllInChildren<ULanguageItem>(Inactive::Include)) item->UpdateText();
}

void UVisualPanel::UpdateLayerOnEnable() {
    const Ref<UPanelManager> manager = SortingManager();
    if (!manager) return;
    // A panel that is already shown still carries its last lift; without taking it off, the orders
    // would climb with each call.
    ReturnLayers();
    ApplyFixedOrders();
    node->GetOrAdd<engine::Canvas>();
    canvases = node->GetAllInChildren<engine::Canvas>(Inactive::Include);
    rendereres = node->GetAllInChildren<engine::Renderer>(Inactive::Include);

    const std::vector<int*> orders = Orders();
    // The range must not be empty, which the canvas ensured above provides for.
    const auto [lowest, highest] = std::ranges::minmax(orders, {}, [](int* order) { return *order; });
    // A panel that sits under no root starts from the root of its type.
    const Ref<URootsLayer> root = node->Parent() ? node->Parent()->Get<URootsLayer>() : nullptr;
    lastPanelLayer = (root ? root->rootsLayer : manager->GetPanelRootsLayer(panelType)) + 1;
    // With the root at 6, orders 0 and 2 get a lift of 7 and become 7 and 9. Orders that already
    // start above the root stay as they are.
    deltaLayer = std::max(0, lastPanelLayer - *lowest);
    for (int* order : orders) *order += deltaLayer;
    // The pointer leads to the order itself, so this reads the lifted value.
    maxLayer = *highest;
    manager->SetPanelRootsLayer(panelType, maxLayer);
}

void UVisualPanel::ApplyFixedOrders() {
    for (const auto& part : node->GetAllInChildren<UResetPanelChilrenLayer>(Inactive::Include)) {
        const Ref<engine::Renderer> renderer = part->Get<engine::Renderer>();
        if (renderer && !part->Get<engine::Canvas>()) {
            renderer->sortingOrder = part->thisLayer;
        } else {
            part->node->GetOrAdd<engine::Canvas>()->order = part->thisLayer;
        }
        // The setting is used once; later sorts start from the order it left. It has to be applied
        // before the canvases are collected, or one added here would miss the lift.
        part->DestroyComponentNow();
    }
}

std::vector<int*> UVisualPanel::Orders() {
    std::vector<int*> orders;
    for (const auto& canvas : canvases) {
        if (canvas) orders.push_back(&canvas->order);
    }
    for (const auto& renderer : rendereres) {
        if (renderer) orders.push_back(&renderer->sortingOrder);
    }
    return orders;
}

void UVisualPanel::ReturnLayers() {
    // No collected canvases means that no lift is in place.
    if (canvases.empty()) return;
    for (int* order : Orders()) *order -= deltaLayer;
    canvases.clear();
    rendereres.clear();
    const Ref<UPanelManager> manager = SortingManager();
    // Only the panel that set the root's present value lowers it. If a lower panel closes first,
    // the root stays up for the one above.
    if (manager && manager->GetPanelRootsLayer(panelType) == maxLayer) {
        manager->SetPanelRootsLayer(panelType, lastPanelLayer - 1);
    }
}

}  // namespace lumenar
