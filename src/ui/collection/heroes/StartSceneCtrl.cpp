/*
 * Shows the chosen hero in one of two ways, picked by isCameraMove, which OnStarted reads from the
 * game interface. When it is false, UpdateBoatAndRoles runs a timed swap on the boat: the old hero
 * plays his exit, the newcomer enters after a delay, and a routine then removes the old one and
 * hands player1 over. When it is true, PlayPlayerChoice switches between two rows of heroes held
 * by the scene. Both ways write roleIndex, and the boat swap also reads the direction left by
 * SetMovePre or SetMoveNext, so that has to be set first.
 */
#include "ui/collection/heroes/StartSceneCtrl.h"

#include "core/items/ItemID.h"
#include "core/log/VelkoLog.h"
#include "engine/render/Screen.h"
#include "systems/roles/RoleManager.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/heroes/RolesUI.h"
#include "ui/collection/showroom/UIAnimatorControl.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar {
namespace {

const Register<StartSceneCtrl> kRegistered;

// The head start the leaving hero gets before the newcomer is created.
constexpr float kIncomingDelay = 0.4f;
constexpr float kBackdropWidth = 4.4f, kBackdropHeight = 3;
/// A carousel of five: the last step of the first row leads back to the first position.
constexpr int kCarouselLast = 4;
constexpr std::string_view kHeroSlot = "pos1";
constexpr std::string_view kDestroyRoutine = "DestroyPlayer";

// Accepts either form of a role: with ids starting at 100, both 102 and 2 give 2. A negative value
// passes through unchanged.
int IndexOf(int role) { return role >= ItemID::Role1 ? role - ItemID::Role1 : role; }

}  // namespace

void StartSceneCtrl::Describe(Type<StartSceneCtrl>& type) {
    // "PlayPlayer2Anima" is also the string with which CreateRoles schedules the call and
    // FinishSwap cancels it, so the spellings have to stay the same.
    type.Field("sceneCamera", &StartSceneCtrl::sceneCamera)
        .Field("Boat", &StartSceneCtrl::Boat)
        .Field("player1", &StartSceneCtrl::player1)
        .Field("playerCameraPosition", &StartSceneCtrl::playerCameraPosition)
        .Field("PlayerArray1", &StartSceneCtrl::PlayerArray1)
        .Field("PlayerArray2", &StartSceneCtrl::PlayerArray2)
        .Field("posA", &StartSceneCtrl::posA)
        .Field("CGStartPrefab", &StartSceneCtrl::CGStartPrefab)
        .Field("durTime", &StartSceneCtrl::durTime)
        .Field("CGSelectRolePrefab", &StartSceneCtrl::CGSelectRolePrefab)
        .Field("cameraBac", &StartSceneCtrl::cameraBac)
        .Field("cameraPosition", &StartSceneCtrl::cameraPosition)
        .Field("ridePosition", &StartSceneCtrl::ridePosition)
        .Field("cameraLookRidePosition", &StartSceneCtrl::cameraLookRidePosition)
        .Field("petPositionObj", &StartSceneCtrl::petPositionObj)
        .Field("upPosition", &StartSceneCtrl::upPosition)
        .Field("downPosition", &StartSceneCtrl::downPosition)
        .Field("tweenTime", &StartSceneCtrl::tweenTime)
        .Field("levelPosition", &StartSceneCtrl::levelPosition)
        .Field("levelRot", &StartSceneCtrl::levelRot)
        .Field("petCameraPosition", &StartSceneCtrl::petCameraPosition)
        .Field("backPosition", &StartSceneCtrl::backPosition)
        .Field("rolePositon", &StartSceneCtrl::rolePositon)
        .Field("animations", &StartSceneCtrl::animations)
        .Field("lookPositions", &StartSceneCtrl::lookPositions)
        .Field("lookRotations", &StartSceneCtrl::lookRotations)
        .Method("UpdateBoatAndRoles", &StartSceneCtrl::UpdateBoatAndRoles)
        .Method("CreateRoles", &StartSceneCtrl::CreateRoles)
        .Method("PlayPlayer2Anima", &StartSceneCtrl::PlayPlayer2Anima)
        .Method("ZoomIn", &StartSceneCtrl::ZoomIn)
        .Method("ZoomOut", &StartSceneCtrl::ZoomOut)
        .Method("BackZoomIn", &StartSceneCtrl::BackZoomIn)
        .Method("LookRide", &StartSceneCtrl::LookRide)
        .Method("LookDaverinFromRide", &StartSceneCtrl::LookDaverinFromRide)
        .Method("LookPet", &StartSceneCtrl::LookPet)
        .Method("LookOnPet", &StartSceneCtrl::LookOnPet)
        .Method("LookDaverinFromPet", &StartSceneCtrl::LookDaverinFromPet)
        .Method("LookLevelScene", &StartSceneCtrl::LookLevelScene)
        .Method("BackFromLevelScene", &StartSceneCtrl::BackFromLevelScene)
        .Method("CreatePet", &StartSceneCtrl::CreatePet)
        .Method("SetMovePre", &StartSceneCtrl::SetMovePre)
        .Method("SetMoveNext", &StartSceneCtrl::SetMoveNext);
}

void StartSceneCtrl::OnStarted() {
    const Ref<NXUIInterface> facade = NXUIInterface::instance;
    if (!facade) VelkoLog::Warning("StartSceneCtrl: no game interface");
    if (facade && !facade->IsCgStartPlay() && CGStartPrefab) Instantiate(CGStartPrefab);
    if (facade) facade->mInf->playHumanHello(player1);
    PlayArrayAnim(PlayerArray1);
    // Without a game interface this is false, so posA is hidden and the boat swap is the way in
    // use.
    isCameraMove = facade && facade->isCameraMove;
    if (!isCameraMove && posA) posA->SetActive(false);
}

void StartSceneCtrl::OnEnabled() {
    if (!cameraBac) return;
    // Both sides are cast because an integer division would cut 1920 / 1080 down to 1; as floats
    // they give about 1.78 and a backdrop about 7.8 wide and 3 high.
    const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    cameraBac->SetLocalScale({aspect * kBackdropWidth, kBackdropHeight, 1});
}

// The hero on the boat.

void StartSceneCtrl::UpdateBoatAndRoles(int role) {
    if (!isCameraMove) CreateRoles(role);
}

/// A swap that starts before the last one is over ends that one at once: its newcomer, if he came, stays as the hero
/// who now leaves, and one who has not come yet never will.
void StartSceneCtrl::FinishSwap() {
    // A call still pending from the last swap would otherwise bring in the new roleIndex too
    // early, and the new call would then bring it in again.
    CancelCall("PlayPlayer2Anima");
    StopRoutine(kDestroyRoutine);
    if (!player2) return;
    // After a swap that ran to its end both references name the same hero, and the comparison
    // keeps him from being destroyed here.
    if (player1 && player1 != player2) player1->Destroy();
    player1 = player2;
    player2 = {};
}

void StartSceneCtrl::CreateRoles(int role) {
    // Has to come before PlayExit, which animates player1: by then that must be the latest hero to
    // have entered, not the one he replaced.
    FinishSwap();
    roleIndex = IndexOf(role);
    PlayExit();
    CallAfter("PlayPlayer2Anima", kIncomingDelay);
}

/// The leaving hero's own index is the one beside the newcomer's, in the direction he came from.
void StartSceneCtrl::PlayExit() {
    if (!player1) return;
    anima1 = player1->GetOrAdd<UIAnimatorControl>();
    anima1->ShowEffect();
    int exitIndex = 0;
    // Going back to 2 means the leaving hero was 3, and going back to 4 means he was 0. Going
    // forward to 2 he was 1, and forward to 0 he was 4.
    if (isLeftClick) {
        exitIndex = roleIndex == kCarouselLast ? 0 : roleIndex + 1;
    } else {
        exitIndex = roleIndex == 0 ? kCarouselLast : roleIndex - 1;
    }
    anima1->PlaySelect(exitIndex, !isLeftClick, false, true);
}

void StartSceneCtrl::PlayPlayer2Anima() {
    RoleManager& roles = RoleManager::instance();
    (void)roles.GetRoleLevel(roleIndex);
    player2 = roles.getRoleModel(roleIndex);
    // On failure no removal routine has been started, so player1 keeps his place on the boat.
    if (!player2) {
        VelkoLog::Warning(fmt::format("StartSceneCtrl: no model for role {}", roleIndex));
        return;
    }
    // Started under a name so that FinishSwap can stop it when another swap begins before durTime
    // has passed.
    StartRoutine(kDestroyRoutine, DestroyPlayer());
    const Ref<Node> slot = Boat ? Boat->FindChild(kHeroSlot) : Ref<Node>{};
    if (slot) {
        AddChildToParent(player2, slot);
    } else {
        VelkoLog::Warning(fmt::format("StartSceneCtrl: the boat has no {}", kHeroSlot));
    }
    // Set after the parenting, so that zero means the slot's own origin.
    player2->SetLocalPosition({});
    anima1 = player2->GetOrAdd<UIAnimatorControl>();
    anima1->ShowEffect();
    anima1->PlaySelect(roleIndex, isLeftClick, true, true);
}

Routine StartSceneCtrl::DestroyPlayer() {
    co_await Seconds(durTime);
    if (player1 && player2 && player1 != player2) player1->Destroy();
    // player2 is left set, so until the next swap both names refer to the hero who stayed;
    // FinishSwap clears it.
    if (player2) player1 = player2;
}

void StartSceneCtrl::PlaySingleSelect() {
    // Empty until a swap has animated a hero, in PlayExit or PlayPlayer2Anima.
    if (!anima1) {
        VelkoLog::Warning("StartSceneCtrl: no hero to replay");
        return;
    }
    anima1->PlaySelect(roleIndex, true, true, true);
}

// The rows of heroes.

void StartSceneCtrl::PlayPlayerChoice(int nowIndex, bool isNext) {
    if (!isCameraMove) return;
    roleIndex = nowIndex;
    speed = isNext ? 1 : -1;
    _isNext = isNext;
    // A clip joins two neighbours and is named by the lower index, so one clip serves both
    // directions: 1 to 2 takes clip 1 at speed 1, and 2 back to 1 takes clip 1 at speed -1. The
    // step between 4 and 0 takes clip 4 either way.
    int clip = nowIndex;
    if (isNext) {
        clip = nowIndex - 1;
        if (nowIndex == 0) {
            SetArrayActive();
            clip = kCarouselLast;
        } else if (nowIndex == kCarouselLast) {
            SetArrayActive(PlayerArray1, false);
            SetArrayActive(PlayerArray2, true);
            clip = kCarouselLast - 1;
        }
    } else if (nowIndex == kCarouselLast) {
        // The rows change only on steps that cross between 3 and 4 or between 4 and 0; other steps
        // leave them as they are, which relies on the caller moving one hero at a time.
        SetArrayActive(PlayerArray1, false);
        SetArrayActive(PlayerArray2, true);
    } else if (nowIndex == kCarouselLast - 1) {
        SetArrayActive();
    }
    AnimaIndex = clip;
    PlayChoiceAnim(RoleModel(roleIndex));
    // The camera's move `animations[AnimaIndex % 5]`, played at `speed`, belongs to the set; this one has none.
}

// Treats the two rows as one list: with four heroes in the first, index 4 is the first of the
// second row. A negative index or one past both rows gives an empty reference.
Ref<Node> StartSceneCtrl::RoleModel(int index) const {
    const int firstRow = static_cast<int>(PlayerArray1.size());
    if (index >= 0 && index < firstRow) return PlayerArray1[index];
    if (index >= firstRow && index - firstRow < static_cast<int>(PlayerArray2.size())) return PlayerArray2[index - firstRow];
    return {};
}

void StartSceneCtrl::PlayChoiceAnim(Ref<Node> model) {
    if (!model) {
        VelkoLog::Warning(fmt::format("StartSceneCtrl: no role model for {}", roleIndex));
        return;
    }
    // The number sent comes from roleIndex, not from the model, which is why PlayPlayerChoice
    // stores the new index before calling this.
    model->Send("playSelectRoleAni", roleIndex + 1);
    model->Send("hideWaterParticle");
}

void StartSceneCtrl::PlayArrayAnim(const std::vector<Ref<Node>>& models) {
    for (int i = 0; i < static_cast<int>(models.size()); ++i) {
        // An empty slot still counts, so the model after it keeps the number of its own place in
        // the row.
        if (!models[i]) continue;
        models[i]->Send("playSelectRoleAni", i + 1);
        models[i]->Send("hideWaterParticle");
    }
}

void StartSceneCtrl::SetArrayActive(const std::vector<Ref<Node>>& models, bool active) {
    for (const Ref<Node>& model : models) {
        if (model) model->SetActive(active);
    }
}

void StartSceneCtrl::SetArrayActive() {
    SetArrayActive(PlayerArray1, true);
    SetArrayActive(PlayerArray2, false);
}

// The role choice.

void StartSceneCtrl::ZoomIn() {
    if (player1) player1->SetActive(true);
    StartRoutine(PlayZoomIn());
    PlayChoiceAnim(PlayerArray1.empty() ? Ref<Node>{} : PlayerArray1.front());
}

Routine StartSceneCtrl::PlayZoomIn() {
    co_await NextFrame();
    // Read after the wait, so it is the state one frame after ZoomIn that decides whether the
    // panel opens. The -1 leaves the choice of hero to the panel.
    if (NXUIInterface::instance && NXUIInterface::instance->IsCgStartPlay()) RolesUI::Show(-1, 0);
}

// Unlike ZoomIn, opens the role panel without asking IsCgStartPlay and leaves player1 as he is.
void StartSceneCtrl::BackZoomIn() { StartRoutine(PlayBackZoomIn()); }

Routine StartSceneCtrl::PlayBackZoomIn() {
    co_await NextFrame();
    RolesUI::Show(-1, 0);
}

void StartSceneCtrl::ZoomOut() {
    // Only hidden, not destroyed, so that ZoomIn can show the same hero again.
    if (player1) player1->SetActive(false);
    StartRoutine(PlayZoomOut());
}

Routine StartSceneCtrl::PlayZoomOut() {
    co_await NextFrame();
    if (UIManager::instance) UIManager::instance->ShowPanel(PanelNames::MainPanel(), 0);
}

}  // namespace lumenar
