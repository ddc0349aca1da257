#include "ui/collection/pets/DownloadPetPanel.h"

#include "engine/net/Bundle.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Slider.h"
#include "systems/common/Holdings.h"
#include "systems/pets/PetModelManager.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/dialogs/NoticeUI.h"

namespace lumenar {
namespace {

const Register<DownloadPetPanel, PetDowlandUI> kRegistered;

constexpr int kQuestionDepth = 1010;
constexpr int kSwayingPet = 33;

PetModelManager& Models() { return *PetModelManager::SharedPetModelManager(); }

}  // namespace

void DownloadPetPanel::Describe(Type<DownloadPetPanel>& type) {
    type.Field("LoadingProgress", &DownloadPetPanel::LoadingProgress)
        .Field("ProcessLbl", &DownloadPetPanel::ProcessLbl)
        .Field("PetIcon", &DownloadPetPanel::PetIcon)
        .Method("OnClose", &DownloadPetPanel::OnClose);
}

void DownloadPetPanel::Show(int itemId, int depth, CallBack_Void callback) {
    // The first pet always comes with the game.
    if (itemId == ItemID::Pet1) return Hide();
    UIManager::instance->ShowPanel(PanelNames::DownloadPetPanel(), depth);
    petId = itemId;
    instance->loadEndCallback = std::move(callback);
    instance->intiPage();
}

void DownloadPetPanel::Hide() { UIManager::instance->HidePanel(PanelNames::DownloadPetPanel(), false); }

void DownloadPetPanel::intiPage() {
    MusicManager::PlayDownloadPet();
    ImageUtil::SetSprite(PetIcon, Holdings::Of(petId).spriteName);
}

void DownloadPetPanel::Step() {
    petAssetWWW = Models().m_PetAssetFromWWW;
    const float progress = petAssetWWW ? petAssetWWW->Progress() : 0;
    LoadingProgress->SetValue(progress);
    ProcessLbl->SetText(fmt::format("{}%", static_cast<int>(progress * 100)));
    // The bundle reports done a moment before its models are installed; closing then would leave the pet panel
    // finding the model missing after a good download.
    if (!Models().IsDownloadSettled()) return;
    Hide();
    if (const CallBack_Void callback = loadEndCallback) callback();
}

void DownloadPetPanel::OnClose() {
    // A paused run stays paused: the pet panel still covers it, and resumes it when it closes.
    const auto onAnswer = [](bool isConfirmed) {
        if (!isConfirmed || Models().IsLoadPetModel(petId)) return;
        Models().CancelDownLoadPetAsset();
        Hide();
    };
    NoticeUI::Show("是否停止下载宠物", onAnswer, nullptr, false, kQuestionDepth);
}

void PetDowlandUI::Describe(Type<PetDowlandUI>& type) {
    type.Field("slider", &PetDowlandUI::slider)
        .Field("petPos", &PetDowlandUI::petPos)
        .Method("OnClose", &PetDowlandUI::OnClose);
}

void PetDowlandUI::Show() {
    UIManager::instance->ShowPanel(PanelNames::PetDowlandPanel(), 0);
    instance->petId = Models().curLoadId;
    instance->CreateSpine();
}

Ref<Node> PetDowlandUI::CreateSpine() {
    UI_TransformExtension::DeleteAllChild(petPos);
    const Ref<Node> figure = Models().getPetSpine(petId);
    if (!figure) return nullptr;
    UI_TransformExtension::SetParentAndInit(figure, petPos);
    const std::string_view idle = petId == kSwayingPet ? "daiji2" : "daiji";
    for (const Ref<engine::TweenPlayer>& loop : figure->GetAllInChildren<engine::TweenPlayer>())
        loop->SetEnabled(loop->node->Name() == idle);
    return figure;
}

// The dialog's frame has a close button, and the dialog would otherwise stay on screen.
void PetDowlandUI::OnClose() { UIManager::instance->HidePanel(PanelNames::PetDowlandPanel(), false); }

}  // namespace lumenar
