/*
 * Shows a monster's health as coloured bands in the world. SetHPLevels fixes how many bands share
 * the bar, SetMaster hangs it on a monster, and SetValue sets the front layer at once. Step then
 * lets curValue slide after targetValue for the trailing layer, fades the bar unless it is a
 * protected object's, and fits it to the camera.
 */
#include "game/monsters/health/HPBarCtrl.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/monsters/control/MonsterControl.h"

namespace lumenar {
namespace {

const Register<HPBarCtrl> kRegistered;

/// Stands for full health, which would lie in an empty band above the top one.
constexpr float kNearlyFull = 0.999f;
// The share of the remaining gap that closes per second: a frame of 0.02 s closes a tenth of it.
constexpr float kTrailRate = 5;

}  // namespace

void HPBarLevel::Describe(Type<HPBarLevel>& type) {
    type.Field("levelStartHp", &HPBarLevel::levelStartHp)
        .Field("levelColor", &HPBarLevel::levelColor);
}

void HPBarCtrl::Describe(Type<HPBarCtrl>& type) {
    type.Field("rendererHP", &HPBarCtrl::rendererHP)
        .Field("dikuang", &HPBarCtrl::dikuang)
        .Field("hpbarLevels", &HPBarCtrl::hpbarLevels)
        .Field("offSet", &HPBarCtrl::offSet)
        .Field("hideTime", &HPBarCtrl::hideTime)
        .Field("isProtectObjHPBar", &HPBarCtrl::isProtectObjHPBar)
        .Field("scalefactor", &HPBarCtrl::scalefactor)
        .Field("minDis", &HPBarCtrl::minDis)
        .Field("maxDis", &HPBarCtrl::maxDis);
}

// SetMaster and SetValue call this too, so they do not depend on OnCreated having run. The guard
// keeps a later call from taking an already enlarged scale as the original.
void HPBarCtrl::Init() {
    if (matHP) return;
    matHP = rendererHP->OwnMaterial();
    oriLocalScale = node->LocalScale();
}

void HPBarCtrl::SetHPLevels(float fullHp) {
    for (int band = 0; band < std::ssize(hpbarLevels); ++band) {
        // The last row below fullHp wins, which is why the table must run upwards. Starts of 0,
        // 100 and 300 with fullHp 250 give two bands of 0.5 each. If no row qualifies, the earlier
        // count stays.
        if (hpbarLevels[band].levelStartHp < fullHp) fullLevel = band + 1;
    }
    eachLevelRate = 1.0f / fullLevel;
}

void HPBarCtrl::SetMaster(Ref<MonsterControl> monster, float value) {
    Init();
    // The old owner must let go first. A null monster only detaches the bar.
    if (master) master->HPBar = nullptr;
    master = monster;
    curValue = targetValue = value;
    if (!monster) return;
    monster->HPBar = this;
    // A monster without a bar anchor carries the bar on its body, not left behind at the scene's root.
    node->SetParent(monster->HPTrans ? monster->HPTrans : monster->monsterTrans);
    oriLocalScale = node->LocalScale() * monster->hpScale;
    node->SetLocalPose(offSet, node->LocalRotation(), oriLocalScale);
}

void HPBarCtrl::SetInitValue(float curvalue, float targetvalue) {
    curValue = curvalue;
    targetValue = targetvalue;
    node->SetActive(false);
}

void HPBarCtrl::SetValue(float value) {
    Init();
    // Health above full or below nothing would pick a band that the level table lacks.
    targetValue = Clamp(value, 0, kNearlyFull);
    showTime = 0;
    const int band = static_cast<int>(targetValue / eachLevelRate);
    if (std::exchange(curHpLevel, band) != band) {
        // Step shows only the part of curValue within its band, so on a change of band the trail
        // restarts at the top of the new one. With two bands, a fall from 0.7 to 0.3 puts it at
        // 0.5 and the front layer at 0.6.
        curValue = eachLevelRate * (band + 1);
        matHP->SetFloat("_FillAmount2", 1);
    }
    matHP->SetFloat("_FillAmount1", targetValue / eachLevelRate - band);
    matHP->SetColor("_Color1", BandColor(band));
    // The third layer shows the full band underneath. The lowest band has none, so there Step
    // makes this layer follow the trail.
    if (band > 0) {
        matHP->SetFloat("_FillAmount3", 1);
        matHP->SetColor("_Color3", BandColor(band - 1));
    }
    SetAlpha(1);
    if (node->IsActiveSelf()) return;
    node->SetActive(true);
    if (FindCamera()) FaceCamera();
}

bool HPBarCtrl::FindCamera() {
    if (!camTrans) {
        if (const Ref<engine::Camera> camera = engine::Camera::Main()) camTrans = camera->node;
    }
    return static_cast<bool>(camTrans);
}

void HPBarCtrl::Step() {
    if (!FindCamera()) return;
    curValue = Lerp(curValue, targetValue, kTrailRate * Time::Delta());
    const float trail = (curValue - eachLevelRate * std::floor(curValue / eachLevelRate)) / eachLevelRate;
    matHP->SetFloat("_FillAmount2", trail);
    if (curHpLevel == 0) matHP->SetFloat("_FillAmount3", trail);

    showTime += Time::Delta();
    if (!isProtectObjHPBar) {
        // Checked before the fade, so alpha does not drop below 0. SetValue restarts the time.
        if (showTime > hideTime) return node->SetActive(false);
        SetAlpha(1 - showTime / hideTime);
    }
    FaceCamera();
    // Starts from the stored scale each frame, so the growth does not pile up.
    node->SetLocalScale(oriLocalScale + Vec3::One() * GetScaleByDisToCamera());
}

float HPBarCtrl::GetScaleByDisToCamera() const {
    if (!camTrans) return 0;
    const float depth = camTrans->InverseTransformPoint(node->Position()).z;
    // With the defaults, a depth of 300 adds (300 - 100) * 0.01 = 2 to each axis; outside the two
    // distances nothing is added.
    return depth > minDis && depth < maxDis ? (depth - minDis) * scalefactor : 0;
}

Color HPBarCtrl::BandColor(int band) const {
    // A template with fewer rows than bands still shows the band, in plain red.
    return band < std::ssize(hpbarLevels) ? hpbarLevels[band].levelColor : Color::Red();
}

void HPBarCtrl::SetAlpha(float alpha) {
    if (dikuang) dikuang->color = Color::White().WithAlpha(alpha);
    matHP->SetFloat("_Alpha", alpha);
}

// Needs camTrans, so callers ask FindCamera first. Copying the camera's rotation, turned half
// round, keeps the bar parallel to the screen even at its edge.
void HPBarCtrl::FaceCamera() { node->SetRotation(camTrans->Rotation() * Quat::Euler(0, 180, 0)); }

}  // namespace lumenar
