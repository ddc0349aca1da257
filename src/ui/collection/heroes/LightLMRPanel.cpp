/*
 * Earns heroes by videos: a video watched to its end raises a saved count and lights a random dark
 * piece of a picture, and when the count reaches the number DataController asks for, the hero is
 * granted and his model shown. RefreshPage redraws the page from the preferences and
 * DataController, and on the way ShowLMR rebuilds unlockList, from which CheckSaveGrid draws the
 * next piece. A video's callback therefore ends either in CloseDelay, which refreshes before the
 * next video can count, or in ShowModel, which presents the hero. The video button stays disabled
 * between those steps.
 */
#include "ui/collection/heroes/LightLMRPanel.h"

#include "engine/storage/Preferences.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "systems/common/Holdings.h"
#include "systems/roles/RoleManager.h"
#include "ui/bridge/DataController.h"
#include "ui/collection/showroom/ModelParts.h"
#include "ui/collection/showroom/UIAnimatorControl.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/videos/IosFreeVideoManager.h"

namespace lumenar {
namespace {

using engine::Preferences;

const Register<LightLMRPanel, FragnentInNineGrid> kRegistered;

constexpr const char* kPanelName = "LightLMRPanel";
constexpr int kDepth = 1000;
constexpr int kOrvan = 101, kQuell = 106;
constexpr int kPieces = 9;
constexpr int kVideoPosition = -7;
// All in seconds. The first keeps the lit piece in view before the page is redrawn, the second
// lets it show before the model takes the picture's place, and the third gives the hero time to
// pose before his name appears.
constexpr float kPauseBetweenVideos = 1.2f, kModelDelay = 0.3f, kEntranceTime = 1.1f;
constexpr float kModelScale = 100;
constexpr Vec3 kModelPosition{0, 105, -1000};

// Asked afresh at each call, and the answer may change once a hero is granted. Code that spans a
// grant must keep its own copy, as LightLMRCallBack does. It is -1 when no hero is left to earn.
int VideoHero() { return DataController::instance->GetIOSVideoCurrentRoleID(); }
// Prefix "_orvanLMR" and piece 3 give the key "_orvanLMR3".
std::string PieceKey(std::string_view prefix, int piece) { return fmt::format("{}{}", prefix, piece); }
void EnableButton(Ref<Node> button, bool isEnabled) { button->Get<engine::Button>()->SetEnabled(isEnabled); }

}  // namespace

void FragnentInNineGrid::Describe(Type<FragnentInNineGrid>& type) {
    type.Field("index", &FragnentInNineGrid::index);
}

void LightLMRPanel::Describe(Type<LightLMRPanel>& type) {
    type.Field("NextRoleName", &LightLMRPanel::NextRoleName)
        .Field("NextRoleString101", &LightLMRPanel::NextRoleString101)
        .Field("NextRoleString106", &LightLMRPanel::NextRoleString106)
        .Field("getRoleName", &LightLMRPanel::getRoleName)
        .Field("objModelContent", &LightLMRPanel::objModelContent)
        .Field("transModelFather", &LightLMRPanel::transModelFather)
        .Field("m_ModelPos", &LightLMRPanel::m_ModelPos)
        .Field("orvanLMRobj", &LightLMRPanel::orvanLMRobj)
        .Field("orvanLMRParent", &LightLMRPanel::orvanLMRParent)
        .Field("quellLMRobj", &LightLMRPanel::quellLMRobj)
        .Field("quellLMRParent", &LightLMRPanel::quellLMRParent)
        .Field("videoADButton", &LightLMRPanel::videoADButton)
        .Field("confirmButton", &LightLMRPanel::confirmButton)
        .Field("nextButton", &LightLMRPanel::nextButton)
        .Field("freeGetButton", &LightLMRPanel::freeGetButton)
        .Field("countText", &LightLMRPanel::countText)
        .Field("descText", &LightLMRPanel::descText)
        .Field("nameText", &LightLMRPanel::nameText)
        .Field("countDesc", &LightLMRPanel::countDesc)
        .Field("lightEffect", &LightLMRPanel::lightEffect)
        .Field("ligntEffectTime", &LightLMRPanel::ligntEffectTime)
        .Method("OnClickVideoBtn", &LightLMRPanel::OnClickVideoBtn)
        .Method("OnClickNextRoleBtn", &LightLMRPanel::OnClickNextRoleBtn)
        .Method("OnClickfreeGetButton", &LightLMRPanel::OnClickfreeGetButton)
        .Method("OnClose", &LightLMRPanel::OnClose);
}

// ShowPanel has to come first: closing destroys the panel, and instance is set again only when a
// new one is created.
void LightLMRPanel::Show() {
    UIManager::instance->ShowPanel(kPanelName, kDepth);
    instance->RefreshPage();
}

int LightLMRPanel::CurrentUnlockRoleCount() { return Preferences::GetInt(currentUnlockRoleCount); }

void LightLMRPanel::SetCurrentUnlockRoleCount(int count) {
    Preferences::SetInt(currentUnlockRoleCount, count);
    Preferences::Flush();
}

// CloseDelay also runs this after a video, so the panel closes itself there once IsIOSVideoGetRole
// turns false.
void LightLMRPanel::RefreshPage() {
    if (!DataController::instance->IsIOSVideoGetRole()) return OnClose();
    if (const auto role = RoleManager::instance().GetRoleAttrsByItemID(VideoHero())) nameText->SetText(role->name);
    // The gap in the sentence is for the number, which countText shows as a label of its own.
    descText->SetText("还有   次，获得");
    ShowVideosLeft();
    SetAllActive(std::array{confirmButton, getRoleName->node, lightEffect, freeGetButton}, false);
    // The pause after a video may end while the player looks at the other hero.
    SetAllActive(countDesc, true);
    videoADButton->SetActive(true);
    ShowLMR();
}

// With 4 videos counted the label shows 9 - 4 = 5.
void LightLMRPanel::ShowVideosLeft() { countText->SetText(engine::ToText(kPieces - CurrentUnlockRoleCount())); }

// A hero other than these two, or -1, has no picture here, so the page keeps its last one.
// ShowPuzzle must run before AddUnlockList, which reads the active flags that ShowPuzzle has just
// set.
void LightLMRPanel::ShowLMR() {
    const int hero = VideoHero();
    const bool isQuell = hero == kQuell;
    if (isQuell || DataController::instance->IOSNexunlockRole() == kQuell) IsGetNextRoleAward();
    if (!isQuell && hero != kOrvan) return;
    const Ref<Node> grid = isQuell ? quellLMRParent : orvanLMRParent;
    ShowPicture(isQuell);
    ShowPuzzle(isQuell ? quellLMR : orvanLMR, grid);
    AddUnlockList(grid);
}

// The caption names the hero that the button leads to, not the one in view. OnClickNextRoleBtn
// reads it back to learn which picture is showing.
void LightLMRPanel::ShowPicture(bool isQuell) {
    quellLMRobj->SetActive(isQuell);
    orvanLMRobj->SetActive(!isQuell);
    NextRoleName->SetText(isQuell ? NextRoleString106 : NextRoleString101);
}

// Pieces are restored by their place among the children but saved by their index field, so the two
// must agree or another piece would light up when the panel is next opened.
void LightLMRPanel::ShowPuzzle(std::string_view keyPrefix, Ref<Node> grid) {
    const std::vector<Ref<Node>> pieces = grid->Children();
    for (int i = 0; i < std::min<int>(kPieces, std::ssize(pieces)); ++i)
        pieces[i]->SetActive(Preferences::GetInt(PieceKey(keyPrefix, i)) == 1);
}

// Looks at the piece's own flag, so a hidden parent does not make a lit piece count as dark.
void LightLMRPanel::AddUnlockList(Ref<Node> grid) {
    unlockList.clear();
    if (!grid) return;
    for (const Ref<Node>& piece : grid->Children()) {
        if (!piece->IsActiveSelf()) unlockList.push_back(piece);
    }
}

void LightLMRPanel::OnClickVideoBtn() {
    MusicManager::PlayBtnClick();
    // A video can outlast the panel, so the callback tests its reference before it uses the panel.
    IosFreeVideoManager::PlayVideo(kVideoPosition, 0, 0, [self = Ref(this)](bool watched) {
        if (watched && self) self->LightLMRCallBack();
    });
}

void LightLMRPanel::LightLMRCallBack() {
    const int hero = VideoHero();
    // A late video with no hero left to earn would grant an item that does not exist.
    if (hero == -1) return;
    SetCurrentUnlockRoleCount(CurrentUnlockRoleCount() + 1);
    CheckSaveGrid(hero);
    ShowVideosLeft();
    // Also before a grant's model comes: a video then would light a piece of this grid under the next hero's keys.
    EnableButton(videoADButton, false);
    // If nine videos are asked for, the eighth ends here and the ninth goes on to the grant.
    if (CurrentUnlockRoleCount() < DataController::instance->GetIOSVideoCurrentRoleCount()) {
        StartRoutine(CloseDelay());
        return;
    }
    // Kept for ShowModel, which runs after the grant, when VideoHero may already name the next
    // hero.
    unlockRoleID = hero;
    // Adds only what is missing to one: a count of 0 adds 1, and a count of 1 adds 0.
    ItemManager::instance->AddItem(hero, 1 - Holdings::Of(hero).Count());
    StartRoutine(ShowModel());
    SetCurrentUnlockRoleCount(0);
}

void LightLMRPanel::CheckSaveGrid(int roleId) {
    // The lit pieces are saved apart from the count, so a grid may have no dark piece left to light.
    if (unlockList.empty()) return;
    // The drawn piece stays in unlockList until the next refresh rebuilds it. The disabled video
    // button keeps a second draw from coming before that.
    const Ref<Node> piece = unlockList[Random::Int(0, static_cast<int>(unlockList.size()))];
    piece->SetActive(true);
    piece->Get<engine::TweenPlayer>()->PlayForward();
    StartRoutine(SetLightEffect(piece));
    // Without a key of its own, another hero's piece is lit only in the view and not saved.
    if (roleId != kOrvan && roleId != kQuell) return;
    Preferences::SetInt(PieceKey(roleId == kQuell ? quellLMR : orvanLMR, piece->Get<FragnentInNineGrid>()->index), 1);
}

// There is one effect node for the whole grid, moved to the piece that has just been lit.
Routine LightLMRPanel::SetLightEffect(Ref<Node> piece) {
    UI_TransformExtension::SetParentAndInit(lightEffect, piece);
    lightEffect->SetActive(true);
    co_await Seconds(ligntEffectTime);
    lightEffect->SetActive(false);
}

Routine LightLMRPanel::CloseDelay() {
    co_await Seconds(kPauseBetweenVideos);
    EnableButton(videoADButton, true);
    RefreshPage();
}

// Relies on unlockRoleID, which must be set before this starts. The picture is hidden first, since
// the model takes its place, and a hero without a model still gets his tip, name and confirm
// button.
Routine LightLMRPanel::ShowModel() {
    co_await Seconds(kModelDelay);
    EnableButton(videoADButton, false);
    EnableButton(nextButton, false);
    if (unlockRoleID == kQuell) quellLMRobj->SetActive(false);
    if (unlockRoleID == kOrvan) orvanLMRobj->SetActive(false);
    if (const Ref<Node> model = RoleManager::instance().getRoleModel(unlockRoleID)) {
        MoveToInterfaceLayer(model);
        if (const auto hero = model->GetInChildren<UIAnimatorControl>()) hero->PlaySelect(unlockRoleID - ItemID::Role1, true, true, true);
        SetModelLMR(model, unlockRoleID);
    }
    co_await Seconds(kEntranceTime);
    const std::string& name = Holdings::Of(unlockRoleID).name;
    UIManager::instance->showAlertTip("恭喜获得:" + name);
    getRoleName->SetText(name);
    SetAllActive(std::array{getRoleName->node, confirmButton}, true);
    SetAllActive(std::array{nextButton, videoADButton}, false);
    SetAllActive(countDesc, false);
}

void LightLMRPanel::SetModelLMR(Ref<Node> model, int /*itemId*/) {
    model->SetLocalPosition(Vec3::Zero());
    model->SetParent(transModelFather);
    model->SetLocalPosition(Vec3::Zero());
    model->Rotate(Vec3::Up(), 180);
    model->SetLocalScale(Vec3::One() * kModelScale);
    // Set after the parent, because a local position is measured from it.
    model->SetLocalPosition(kModelPosition);
    objModelContent->SetActive(true);
}

// While Orvan is locked the button goes back and forth between the pictures. Once he is owned, a
// press on Quell's picture changes nothing, as there is no way back to Orvan's.
void LightLMRPanel::OnClickNextRoleBtn() {
    MusicManager::PlayBtnClick();
    const bool toQuell = NextRoleName->text == NextRoleString101;
    const bool isOrvanLocked = VideoHero() == kOrvan;
    if (!toQuell && !isOrvanLocked) return;
    ShowPicture(toQuell);
    SetAllActive(countDesc, !toQuell);
    getRoleName->node->SetActive(toQuell);
    if (toQuell) getRoleName->SetText("Quell");
    // Videos count towards Orvan first, so on Quell's picture this button replaces the video
    // button and only answers with a tip.
    freeGetButton->SetActive(toQuell && isOrvanLocked);
    videoADButton->SetActive(!(toQuell && isOrvanLocked));
    confirmButton->SetActive(false);
}

void LightLMRPanel::OnClickfreeGetButton() {
    MusicManager::PlayBtnClick();
    UIManager::instance->showAlertTip("请先解锁OrvanLumenar！");
}

void LightLMRPanel::OnClose() {
    // The waiting routines would go on to touch nodes of a panel that is being destroyed.
    StopAllRoutines();
    UIManager::instance->HidePanel(kPanelName, true);
}

}  // namespace lumenar
