#pragma once
#include <memory>

#include "core/Callbacks.h"
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Bundle;
class Label;
class Picture;
class Slider;
}  // namespace engine

namespace lumenar {

/// Follows the pet model manager's download, and lets the player stop it.
class DownloadPetPanel : public IptvPanel {
public:
    static void Describe(Type<DownloadPetPanel>& type);

    static inline Ref<DownloadPetPanel> instance;
    static inline int petId = 0;

    /// `callback` runs once the models are installed or the download has failed, but not when it is cancelled.
    static void Show(int itemId, int depth, CallBack_Void callback);
    static void Hide();

    Ref<engine::Slider> LoadingProgress;
    Ref<engine::Label> ProcessLbl;
    Ref<engine::Picture> PetIcon;
    std::shared_ptr<engine::Bundle> petAssetWWW;
    CallBack_Void loadEndCallback;

    void OnClose();

private:
    void OnCreated() override { instance = this; }
    void Step() override;
    void intiPage();
};

/// Shows the figure of the pet that is being loaded at start.
class PetDowlandUI : public Component {
public:
    static void Describe(Type<PetDowlandUI>& type);

    static inline Ref<PetDowlandUI> instance;

    static void Show();

    Ref<engine::Slider> slider;
    Ref<Node> petPos;
    int petId = 0;
    std::shared_ptr<engine::Bundle> petAssetWWW;  ///< not read

    /// None for a pet without a figure.
    Ref<Node> CreateSpine();
    void OnClose();

private:
    void OnCreated() override { instance = this; }
};

}  // namespace lumenar
