/*
 * Helpers shared by the run's panels: they clear pooled panels, switch the menu backdrop, place a
 * hero model, fill counts into goal texts, and pass adverts and pauses on to the platform's
 * services.
 */
#include "ui/run/RunPanelTools.h"

#include "core/text/LanguageManager.h"
#include "platform/sdk/SDKManager.h"
#include "systems/roles/RoleManager.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/collection/showroom/UIAnimatorControl.h"
#include "ui/collection/showroom/UIDemo1SceneMgr.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/menu/videos/IosFreeVideoManager.h"
#include "ui/menu/videos/QVLSDKAssist.h"

namespace lumenar {

// Dereferences both pointers unchecked, so the facade and its mInf must be set before any call.
UIInterface& Game() { return *NXUIInterface::instance->mInf; }

void DestroyPanelsExcept(std::initializer_list<std::string_view> spared) {
    UIManager& manager = *UIManager::instance;
    for (const Ref<Node>& panel : manager.UIRoot->Children()) {
        if (!panel || std::ranges::count(spared, UIManager::GetPanelPrefabName(panel)) > 0) continue;
        // What is not in the pool is no panel, or is already on its way out.
        const std::string key = manager.GetPanelKey(panel);
        if (manager.GetPanel(key) == panel) manager.HidePanel(key, true);
    }
}

void ShowMenuBackdrop(bool isShown) {
    const Ref<UIDemo1SceneMgr> backdrop = UIDemo1SceneMgr::instance;
    // Compares first, so SetVisible runs only on a real change.
    if (backdrop && backdrop->node->IsActiveSelf() != isShown) backdrop->SetVisible(isShown);
}

void DestroyMenuBackdrop() {
    if (UIDemo1SceneMgr::instance) UIDemo1SceneMgr::instance->Reset();
}

Ref<UIAnimatorControl> StandHero(Ref<Node> stand, int roleId) {
    // Cleared before the model is looked up, so a role without a model leaves the stand empty.
    UI_TransformExtension::DeleteAllChild(stand);
    const Ref<Template> model = RoleManager::instance().GetRoleModelWithWeapon(roleId);
    if (!model) return nullptr;
    const Ref<Node> hero = UI_TransformExtension::AddChild(stand, model);
    // The whole model must move to the interface's layer, children included, to be drawn with it.
    hero->SetLayerWithChildren(Layers::Index("UI"));
    return hero->GetOrAdd<UIAnimatorControl>();
}

std::string WithCount(const std::string& goal, int count) {
    // For "Collect x coins" and 30 the parts are "Collect " and " coins", and the number and
    // measure word go between them. A goal without "x" comes back unchanged. Only the first and
    // last parts are used, so a goal should hold a single "x".
    const std::vector<std::string> parts = engine::Split(goal, 'x');
    return parts.size() < 2 ? goal : parts.front() + engine::ToText(count) + LanguageManager::GetString("个") + parts.back();
}

void PlayAdvert(int position, CallBack_Void_B callback) {
    // Both services must keep the same signature, or this choice of function pointer does not
    // compile.
    const auto play = DataController::TakesIosPaths() ? &IosFreeVideoManager::PlayVideo : &QVLSDKAssist::AndroidPlayVideo;
    play(position, 0, 0, std::move(callback));
}

void TellChannelOfPause() {
    if (const Ref<SDKManager> channel = SDKManager::Instance()) channel->sdkInstance->OnGamePause();
}

}  // namespace lumenar
