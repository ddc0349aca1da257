/*
 * Poses a hero model by setting parameters on its animator, and switches the particles for role,
 * weapon, wings and opening. The select methods record roleIndex, which later names the effect to
 * load, and share CueSelect for the common parameters. ShaderAniOver moves the body animator on
 * once the shader animation is finished, unless PlayWingSelect has already done so and left
 * playWingsNow set. A model without an animator skips its poses and does not fail.
 */
#include "ui/collection/showroom/UIAnimatorControl.h"

#include "core/items/ItemID.h"
#include "core/log/VelkoLog.h"
#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "ui/collection/showroom/ModelParts.h"

namespace lumenar {
namespace {

using engine::Animator, engine::SkinnedMeshRenderer;

const Register<UIAnimatorControl> kRegistered;

/// The values of the animator's "UIModelType".
constexpr int kBare = 0, kWithWeapon = 1, kWithWings = 2;

}  // namespace

void RoleParticleConfig::Describe(Type<RoleParticleConfig>& type) {
    type.Field("effect_p", &RoleParticleConfig::effect_p)
        .Field("parent_t", &RoleParticleConfig::parent_t)
        .Field("time", &RoleParticleConfig::time)
        .Field("isFollow", &RoleParticleConfig::isFollow)
        .Field("scale", &RoleParticleConfig::scale);
}

void BiaoJiConfig::Describe(Type<BiaoJiConfig>& type) {
    type.Field("biaojiPrefab", &BiaoJiConfig::biaojiPrefab)
        .Field("biaojiDelay", &BiaoJiConfig::biaojiDelay)
        .Field("biaojiDuration", &BiaoJiConfig::biaojiDuration)
        .Field("PosFix", &BiaoJiConfig::PosFix)
        .Field("biaojiScale", &BiaoJiConfig::biaojiScale)
        .Field("laserPrefab", &BiaoJiConfig::laserPrefab)
        .Field("HitStartPos", &BiaoJiConfig::HitStartPos)
        .Field("HitTargetTrans", &BiaoJiConfig::HitTargetTrans);
}

void UIAnimatorControl::Describe(Type<UIAnimatorControl>& type) {
    type.Field("animator", &UIAnimatorControl::animator)
        .Field("shaderAni", &UIAnimatorControl::shaderAni)
        .Field("showEffect", &UIAnimatorControl::showEffect)
        .Field("weaponObjs", &UIAnimatorControl::weaponObjs)
        .Field("wPos", &UIAnimatorControl::wPos)
        .Field("rolePars", &UIAnimatorControl::rolePars)
        .Field("RolePartiDelyTime", &UIAnimatorControl::RolePartiDelyTime)
        .Field("weaponPars", &UIAnimatorControl::weaponPars)
        .Field("WeaponPartiDelayTime", &UIAnimatorControl::WeaponPartiDelayTime)
        .Field("upgradePat", &UIAnimatorControl::upgradePat)
        .Field("WingAniCtr", &UIAnimatorControl::WingAniCtr)
        .Field("WingPartis", &UIAnimatorControl::WingPartis)
        .Field("OpenPatis", &UIAnimatorControl::OpenPatis)
        .Field("DeviceLoopTime", &UIAnimatorControl::DeviceLoopTime)
        .Field("roleParticleConfigs", &UIAnimatorControl::roleParticleConfigs)
        .Field("DeviceSkillPref", &UIAnimatorControl::DeviceSkillPref)
        .Field("DeviceSkillCount", &UIAnimatorControl::DeviceSkillCount)
        .Field("fixSkillRolePos", &UIAnimatorControl::fixSkillRolePos)
        .Field("DeviceSkillDuration", &UIAnimatorControl::DeviceSkillDuration)
        .Field("DeviceSkillInterval", &UIAnimatorControl::DeviceSkillInterval)
        .Field("DeviceSkillCreateDelay", &UIAnimatorControl::DeviceSkillCreateDelay)
        .Field("fixSkillPos", &UIAnimatorControl::fixSkillPos)
        .Field("fixSkillEuler", &UIAnimatorControl::fixSkillEuler)
        .Field("HitBlood_device", &UIAnimatorControl::HitBlood_device)
        .Field("biaojicfg", &UIAnimatorControl::biaojicfg)
        .Field("WeaponLoopTime", &UIAnimatorControl::WeaponLoopTime)
        .Field("fixWeaponSkillPos", &UIAnimatorControl::fixWeaponSkillPos)
        .Field("fixWeaponSkillEuler", &UIAnimatorControl::fixWeaponSkillEuler)
        .Field("WeaponSkillPref", &UIAnimatorControl::WeaponSkillPref)
        .Field("WeaponSkillCount", &UIAnimatorControl::WeaponSkillCount)
        .Field("WeaponSkillDuration", &UIAnimatorControl::WeaponSkillDuration)
        .Field("WeaponSkillInterval", &UIAnimatorControl::WeaponSkillInterval)
        .Field("WeaponSkillCreateDelay", &UIAnimatorControl::WeaponSkillCreateDelay)
        .Field("HitBlood_weapon", &UIAnimatorControl::HitBlood_weapon)
        .Field("LoopSelectInterval", &UIAnimatorControl::LoopSelectInterval)
        .Method("ShowRoleParticle", &UIAnimatorControl::ShowRoleParticle)
        .Method("ShowWeaponParticle", &UIAnimatorControl::ShowWeaponParticle)
        .Method("ShowRoleEffect", &UIAnimatorControl::ShowRoleEffect)
        .Method("HideAni", &UIAnimatorControl::HideAni)
        .Method("ShowAni", &UIAnimatorControl::ShowAni)
        .Method("ShaderAniOver", &UIAnimatorControl::ShaderAniOver)
        .Method("HideExistPar", &UIAnimatorControl::HideExistPar)
        .Method("ShowExistPar", &UIAnimatorControl::ShowExistPar)
        .Method("ShowBakeEffect", &UIAnimatorControl::ShowBakeEffect)
        .Method("ShowFailPars", &UIAnimatorControl::ShowFailPars);
}

void UIAnimatorControl::OnCreated() {
    // An animator assigned in the fields wins; the children are searched only when none is set.
    if (!animator) animator = GetInChildren<Animator>();
    if (!animator) VelkoLog::Error("子物体没有animator");
    // The shader animator is looked for on the skinned mesh's own node. It may stay null, and its
    // users test for that.
    if (const auto skin = GetInChildren<SkinnedMeshRenderer>(); skin && !shaderAni) shaderAni = skin->Get<Animator>();
}

// The guard before any direct use of `animator`; it logs, so a skipped pose leaves a trace.
bool UIAnimatorControl::HasAnimator() const {
    if (!animator) VelkoLog::Log("animator is null");
    return static_cast<bool>(animator);
}

void UIAnimatorControl::Trigger(std::string_view trigger) {
    if (HasAnimator()) animator->SetTrigger(trigger);
}

void UIAnimatorControl::SkipShaderAnimation() {
    if (shaderAni) shaderAni->SetTrigger("PlayIdle");
}

// Follows `animator` without a test, so callers check HasAnimator first. It turns "UI_SelectIn"
// on, and a caller wanting it off must set it afterwards.
void UIAnimatorControl::CueSelect(int index) {
    animator->SetTrigger("UI_IsPlaySelect");
    animator->SetInt("UI_SelectId", index);
    animator->SetBool("UI_SelectIn", true);
}

void UIAnimatorControl::CueForRole(std::string_view trigger, int role) {
    // Takes either a plain index or an item id: 2 stays 2, and ItemID::Role1 + 2 becomes 2 as
    // well.
    animator->SetInt("UpRoleID", role < ItemID::Role1 ? role : role - ItemID::Role1);
    animator->SetTrigger(trigger);
}

void UIAnimatorControl::PlaySelect(int index, bool fromLeft, bool isSelectIn, bool showRoleEffect) {
    if (!HasAnimator()) return;
    // Added once and reused, so repeated selects do not pile up listeners.
    animator->node->GetOrAdd<PlayerModelAniListener>();
    // ShowRoleEffect picks its template by this index, so a select has to come before it.
    roleIndex = index;
    CueSelect(index);
    animator->SetBool("UI_SelectLeft", fromLeft);
    // Has to follow CueSelect, which sets the same flag to true; the other way round, `isSelectIn`
    // would be lost.
    animator->SetBool("UI_SelectIn", isSelectIn);
    shaderAni ? shaderAni->SetTrigger("PlaySelect") : VelkoLog::Log("shaderanis is null");
    // The delayed call names its method as a string, so renaming the method means changing it here
    // too.
    showRoleEffect ? CallAfter("ShowRoleParticle", RolePartiDelyTime) : HideRoleParticle();
}

// Shows the selected pose without the lead-in: particles go off, the shader animator is sent to
// idle, and the body gets "ShaderAniOver" straight away. roleIndex is stored even when there is no
// animator.
void UIAnimatorControl::PlaySelectNow(int index) {
    HideRoleParticle();
    HideOpenParticle();
    roleIndex = index;
    if (!HasAnimator()) return;
    CueSelect(index);
    animator->SetBool("UI_SelectLeft", true);
    SkipShaderAnimation();
    Trigger("ShaderAniOver");
}

void UIAnimatorControl::PlayWingSelect(int index, bool atOnce, bool play) {
    // Kept for ShaderAniOver, which would otherwise send its trigger a second time after the
    // immediate start.
    playWingsNow = atOnce;
    // With `play` false the wings are put on and posed without particles or a select. With `play`
    // true but no animator, the particles show and the pose is skipped.
    if (!play || !HasAnimator()) return EquipWing(play, true);
    if (atOnce) {
        SkipShaderAnimation();
        animator->SetTrigger("ShaderAniOver");
    }
    EquipWing(true, true);
    if (WingAniCtr) WingAniCtr->SetTrigger("UIShow");
    CueSelect(index);
}

void UIAnimatorControl::EquipWing(bool showParticles, bool play) {
    if (WingAniCtr) WingAniCtr->node->SetActive(true);
    if (showParticles) ShowWingParticle();
    // "UIModelType" holds one value, so posing with wings replaces the weapon pose and the other
    // way round.
    if (play && animator) animator->SetInt("UIModelType", kWithWings);
}

void UIAnimatorControl::SetWeaponShown(bool isShown) {
    // Returns before the pose is changed, so a hero without weapon nodes keeps its current
    // "UIModelType".
    if (weaponObjs.empty()) return VelkoLog::Error("模型没有武器");
    SetAllActive(weaponObjs, isShown);
    if (animator) animator->SetInt("UIModelType", isShown ? kWithWeapon : kBare);
}

void UIAnimatorControl::EquipWeapon(bool showParticles) {
    SetWeaponShown(true);
    // SetWeaponShown does not report a missing weapon, so the list is checked again to keep
    // particles from appearing around empty hands.
    if (showParticles && !weaponObjs.empty()) CallAfter("ShowWeaponParticle", WeaponPartiDelayTime);
}

void UIAnimatorControl::UnloadWeapon() { SetWeaponShown(false); }

void UIAnimatorControl::PlayIdle(int role) {
    if (!HasAnimator()) return;
    // The shader animator is sent to idle as well, so that a select left running does not play on
    // over the idle pose. PlayUpgrade leaves it alone.
    SkipShaderAnimation();
    CueForRole("UI_IsPlayUpgradeIdle", role);
}

void UIAnimatorControl::PlayUpgrade(int role) {
    if (HasAnimator()) CueForRole("UI_IsPlayUpgrade", role);
}

void UIAnimatorControl::ShowRoleParticle() { SetAllActive(rolePars, true); }
void UIAnimatorControl::HideRoleParticle() { SetAllActive(rolePars, false); }
void UIAnimatorControl::ShowWeaponParticle() { SetAllActive(weaponPars, true); }
void UIAnimatorControl::ShowWingParticle() { SetAllActive(WingPartis, true); }
void UIAnimatorControl::HideWingParticle() { SetAllActive(WingPartis, false); }
// OpenPatis is a single node, passed as a span of one so that SetAllActive can serve it too.
void UIAnimatorControl::ShowOpenParticle() { SetAllActive({&OpenPatis, 1}, true); }
void UIAnimatorControl::HideOpenParticle() { SetAllActive({&OpenPatis, 1}, false); }

// Hides the role's particles too, so it is not the plain opposite of ShowWeaponParticle.
void UIAnimatorControl::HideWeaponParticle() {
    SetAllActive(weaponPars, false);
    HideRoleParticle();
}

void UIAnimatorControl::ShowRoleEffect() {
    if (!showEffect) return;
    // The old effect goes before the new one is looked up, so a role without a template does not
    // keep the last role's effect.
    if (effect) effect->Destroy();
    // Indexes count from 0 and templates from 1: roleIndex 0 loads RoleEffect1.
    const Ref<Template> original =
        Templates::Load(fmt::format("Players/UISelectRoleEffect/RoleEffect{}", roleIndex + 1));
    if (!original) return;
    effect = Instantiate(original, node->Position(), original->LocalRotation(), node);
    effect->SetLocalScale(Vec3::One());
    AttachEffectToBones();
}

// Parts marked with a bone name move onto that bone and so follow the animation; the rest stay
// where the effect was placed.
void UIAnimatorControl::AttachEffectToBones() {
    for (const Ref<Node>& part : effect->Children()) {
        const Ref<ParticleToBone> mark = part->Get<ParticleToBone>();
        // Bones are searched for beneath the node's first child, so the model has to stay in that
        // position; the effect is added as a later child.
        const Ref<Node> bone = mark ? node->Child(0)->FindChild(mark->BoneName) : nullptr;
        if (!bone) continue;
        part->SetParent(bone);
        part->SetLocalPosition({});
    }
}

// Switches off the animator alone, so the model stays visible in its last pose.
void UIAnimatorControl::HideAni() {
    if (animator) animator->SetEnabled(false);
}

void UIAnimatorControl::ShowAni() {
    if (animator) animator->SetEnabled(true);
}

void UIAnimatorControl::ShaderAniOver() {
    if (!HasAnimator()) return;
    // The animator may have been switched off by HideAni; it is turned on again even when the
    // trigger below is not sent.
    animator->SetEnabled(true);
    if (playWingsNow) return;
    // Wings that are not being worn keep their animator as it is.
    if (WingAniCtr && WingAniCtr->node->IsActiveSelf()) WingAniCtr->SetEnabled(true);
    animator->SetTrigger("ShaderAniOver");
}

void UIAnimatorControl::HideExistPar() {
    VelkoLog::Log("hideexitpar2");
    if (const auto skin = GetInChildren<SkinnedMeshRenderer>()) skin->node->SetActive(true);
}

}  // namespace lumenar
