/*
 * Poses a hero at a given place for a camera, and puts a texture on a renderer. The two components
 * do not call each other; each gets its camera or texture through its own fields.
 */
#include "ui/collection/showroom/ModelPortrait.h"

#include "core/items/ItemID.h"
#include "core/log/VelkoLog.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "systems/common/Models.h"
#include "systems/roles/RoleManager.h"
#include "ui/collection/showroom/ModelParts.h"
#include "ui/collection/showroom/UIAnimatorControl.h"

namespace lumenar {
namespace {

const Register<CameraRenderPrefab, CameraTexture> kRegistered;

/// The hero is posed on this layer, then keeps the interface's.
constexpr int kPortraitLayer = 9;

}  // namespace

void CameraRenderPrefab::Describe(Type<CameraRenderPrefab>& type) {
    type.Field("rolePos", &CameraRenderPrefab::rolePos)
        .Field("targetCamera", &CameraRenderPrefab::targetCamera)
        .Method("ShowRole", &CameraRenderPrefab::ShowRole);
}

// The previous hero goes first, so a failed load leaves roleModel empty and not pointing at him.
void CameraRenderPrefab::ShowRole(int roleId) {
    if (roleModel) roleModel->Destroy();
    roleModel = PlaceModel(RoleManager::instance().GetRoleModelWithWeapon(roleId), rolePos);
    if (!roleModel) return;
    roleModel->SetLayerWithChildren(kPortraitLayer);
    VelkoLog::Log(fmt::format("layer {}", kPortraitLayer));
    const Ref<UIAnimatorControl> hero = roleModel->GetOrAdd<UIAnimatorControl>();
    hero->EquipWeapon(true);
    hero->PlaySelect(roleId - ItemID::Role1, true, true, true);
    // Done last, so that it also covers children that equipping or posing may have added.
    MoveToInterfaceLayer(roleModel);
}

void CameraTexture::Describe(Type<CameraTexture>& type) {
    type.Field("t", &CameraTexture::t).Field("targetCamera", &CameraTexture::targetCamera);
}

// Looked up on first use and then kept. A failed lookup is repeated at the next call.
Ref<engine::Renderer> CameraTexture::renderer() {
    if (!_render) _render = Get<engine::Renderer>();
    return _render;
}

// Runs only on enabling, so a new value of t shows after the component is next enabled.
void CameraTexture::Apply() {
    if (renderer()) renderer()->OwnMaterial()->mainTexture = t;
}

void CameraTexture::LateStep() {
    if (t) t->Release();
}

}  // namespace lumenar
