#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Vocabulary.h"

namespace engine {
class Label;
class Slider;
struct SceneLoad;
}  // namespace engine

namespace lumenar {

/// The launch screen: starts the SDK, loads the menu behind a bar, opens the title screen and removes itself.
/// Its node must outlive the scene load.
class LoadingGameUI : public Component {
public:
    static constexpr const char* ISUSERPRIVACYREAD = "isUserPrivacyRead";

    static void Describe(Type<LoadingGameUI>& type);

    /// While this holds, a panel that is enabled is only being pooled.
    static inline bool Is_Preload = true;

    Ref<engine::Slider> slider;
    Ref<engine::Label> text;
    Ref<engine::Label> cashText;  ///< unseen; it has the menu's characters prepared
    float delay = 1;
    /// Panels whose templates are read while the menu loads, though they are made only when first shown: a template
    /// once read is kept for the rest of the process, so that a page first opened late in a session would otherwise
    /// leave its template behind then.
    std::vector<std::string> readPages;

    void SetProgress(float p);
    /// Whether today's login has yet to be shown.
    static bool ShowLoginDay();

private:
    void OnStarted() override;
    void Step() override;
    Routine loadScene();
    void LoadInitPanel();
    static void InitPanel(const std::string& panelName);
    static void OnGameLoaded();

    std::shared_ptr<engine::SceneLoad> async;
};

/// Lets its node outlive the scene loads.
class DontDestroy : public Component {
private:
    void OnStarted() override { node->KeepAcrossScenes(); }
};

}  // namespace lumenar
