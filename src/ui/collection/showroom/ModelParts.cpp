/*
 * Gives display models their small behaviours: switching lists of nodes, changing layers, passing
 * animation cues up the hierarchy and removing effect parts that are shown a second time. Cues
 * travel by method name through SendToAncestor, except the camera shake, which goes straight to
 * the showroom.
 */
#include "ui/collection/showroom/ModelParts.h"

#include "core/log/VelkoLog.h"
#include "ui/collection/showroom/DemoSceneManager.h"

namespace lumenar {
namespace {

using engine::Receiver;

const Register<PlayerModelAniListener, ParticleToBone, UIWeaponModelController, UIDeviceModelCtrl> kRegistered;

// Counted from the listener's own node, so moving the listener to another depth in the model
// changes who receives its cues.
constexpr int kParent = 1, kGrandparent = 2;

}  // namespace

void SetAllActive(std::span<const Ref<Node>> nodes, bool isActive) {
    for (const Ref<Node>& node : nodes) {
        if (node) node->SetActive(isActive);
    }
}

// Works only on the children present at the time; parts attached later need another call.
void MoveToInterfaceLayer(Ref<Node> model) {
    if (model) model->SetLayerWithChildren(Layers::Index("UI"));
}

void PlayerModelAniListener::Describe(Type<PlayerModelAniListener>& type) {
    type.Method("ShowRoleEffect", &PlayerModelAniListener::ShowRoleEffect)
        .Method("ShowBakeEffect", &PlayerModelAniListener::ShowBakeEffect)
        .Method("ShowExistPar", &PlayerModelAniListener::ShowExistPar)
        .Method("HideExistPar", &PlayerModelAniListener::HideExistPar)
        .Method("ShakeCamera", &PlayerModelAniListener::ShakeCamera)
        .Method("ShaderAniOver", &PlayerModelAniListener::ShaderAniOver)
        .Method("HideAni", &PlayerModelAniListener::HideAni)
        .Method("ShowAni", &PlayerModelAniListener::ShowAni);
}

// Climbs one parent for each generation and sends the cue to that node alone. If the hierarchy
// ends first, nothing is sent, even for a Required cue.
void PlayerModelAniListener::SendToAncestor(int generations, std::string_view method, Receiver receiver) {
    Ref<Node> ancestor = node;
    while (ancestor && generations-- > 0) ancestor = ancestor->Parent();
    if (ancestor) ancestor->Send(method, {}, receiver);
}

void PlayerModelAniListener::ShowRoleEffect() { SendToAncestor(kParent, "ShowRoleEffect", Receiver::Required); }

void PlayerModelAniListener::ShowExistPar() {
    VelkoLog::Log("showexitpar1");
    SendToAncestor(kParent, "ShowExistPar", Receiver::Required);
}

void PlayerModelAniListener::HideExistPar() {
    VelkoLog::Log("hideexitpar1");
    SendToAncestor(kParent, "HideExistPar", Receiver::Required);
}

// Does nothing when the model plays where there is no showroom.
void PlayerModelAniListener::ShakeCamera() {
    VelkoLog::Log("ShakeCamera");
    if (DemoSceneManager::instance) DemoSceneManager::instance->ShakeCamera();
}

void PlayerModelAniListener::ShaderAniOver() { SendToAncestor(kGrandparent, "ShaderAniOver", Receiver::Optional); }

void PlayerModelAniListener::HideAni() {
    VelkoLog::Log("HideAni");
    SendToAncestor(kParent, "HideAni", Receiver::Optional);
}

void PlayerModelAniListener::ShowAni() {
    VelkoLog::Log("ShowAni");
    SendToAncestor(kGrandparent, "ShowAni", Receiver::Optional);
}

void ParticleToBone::Describe(Type<ParticleToBone>& type) { type.Field("BoneName", &ParticleToBone::BoneName); }

// The first enabling takes showCount from 0 to 1 and the part stays. The second makes it 2, and
// the part is switched off and destroyed. The count is not reset, so a part serves for one showing
// only.
void ParticleToBone::OnEnabled() {
    if (++showCount == 1) return;
    node->SetActive(false);
    node->Destroy();
}

void UIWeaponModelController::Describe(Type<UIWeaponModelController>& type) {
    type.Field("weaponPars", &UIWeaponModelController::weaponPars);
}

void UIDeviceModelCtrl::Describe(Type<UIDeviceModelCtrl>& type) {
    type.Field("DevicePartis", &UIDeviceModelCtrl::DevicePartis);
}

}  // namespace lumenar
