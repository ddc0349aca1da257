/*
 * Keeps the sky in keeping with the run: a sky node follows the hero, and the road's theme number
 * picks a texture or a whole atmosphere. Colours, textures and atmospheres are looked up through
 * `Numbered`, and a lookup that yields nothing leaves the present look in place.
 */
#include "game/run/effects/Sky.h"

#include "game/hero/control/PlayerControl.h"
#include "game/run/Numbered.h"
#include "game/run/flow/QualityManager.h"
#include "game/run/ground/Ground.h"
#include "game/run/streaming/GroundManager.h"

namespace lumenar {

const Register<SkyboxCtrl, SkyBoxSet, ThemeAtmospheres> kRegistered;

void SkyboxCtrl::Describe(Type<SkyboxCtrl>& type) {
    type.Field("mat", &SkyboxCtrl::mat)
        .Field("matColors", &SkyboxCtrl::matColors)
        .Method("SetSkyBoxMaterial", &SkyboxCtrl::SetSkyBoxMaterial);
}

void SkyboxCtrl::SetSkyBoxMaterial(int matID) {
    const Color32* tint = Numbered(matColors, matID);
    if (tint && mat) mat->SetColor("_TintColor", tint->ToColor());
}

void SkyboxCtrl::OnStarted() {
    constexpr float kLowQualityScale = 0.3f;
    if (QualityManager::isLow) node->SetLocalScale(Vec3::One() * kLowQualityScale);
}

void SkyboxCtrl::LateStep() {
    // Moving with the hero keeps the sky at a constant distance, so the run never reaches its
    // edge.
    if (const auto hero = PlayerControl::Instance()) node->SetPosition(hero->node->Position());
}

void SkyBoxSet::Describe(Type<SkyBoxSet>& type) {
    type.Field("mat", &SkyBoxSet::mat)
        .Field("skyBoxs", &SkyBoxSet::skyBoxs)
        .Field("groundsManager", &SkyBoxSet::groundsManager);
}

void SkyBoxSet::DrawImmediate() {
    if (!mat || !groundsManager) return;
    if (const auto* texture = Numbered(skyBoxs, groundsManager->SceneID)) mat->mainTexture = *texture;
}

void ThemeAtmospheres::Describe(Type<ThemeAtmospheres>& type) { type.Field("themes", &ThemeAtmospheres::themes); }

void ThemeAtmospheres::LateStep() {
    const Ref<GroundManager> road = GroundManager::Instance();
    if (!road || !road->curGround || road->curGround->sceneID == shownTheme) return;
    // Stored before the lookup, so a theme without an atmosphere is tried once and not in every
    // frame, and the previous atmosphere stays in force.
    shownTheme = road->curGround->sceneID;
    if (const auto* atmosphere = Numbered(themes, shownTheme)) (*atmosphere)->Apply();
}

}  // namespace lumenar
