#pragma once
#include <span>

#include "core/Vocabulary.h"

/// The small components on display models.
namespace lumenar {

/// Skips gaps in the list.
void SetAllActive(std::span<const Ref<Node>> nodes, bool isActive);
/// Puts a model, with all below it, on the layer that the showroom's cameras see. Does nothing for none.
void MoveToInterfaceLayer(Ref<Node> model);

/// On an animated node of a hero's model: passes the clips' cues on to the model's root.
class PlayerModelAniListener : public Component {
public:
    static void Describe(Type<PlayerModelAniListener>& type);

    void ShowRoleEffect();
    void ShowBakeEffect() { ShowRoleEffect(); }
    void ShowExistPar();
    void HideExistPar();
    void ShakeCamera();
    void ShaderAniOver();
    void HideAni();
    void ShowAni();

private:
    void SendToAncestor(int generations, std::string_view method, engine::Receiver receiver);
};

/// A part of a role effect that follows a bone. It lasts until the model is hidden and shown again.
class ParticleToBone : public Component {
public:
    static void Describe(Type<ParticleToBone>& type);

    int showCount = 0;
    std::string BoneName;  ///< a path from the body

private:
    void OnEnabled() override;
};

/// On a weapon's model.
class UIWeaponModelController : public Component {
public:
    static void Describe(Type<UIWeaponModelController>& type);

    std::vector<Ref<Node>> weaponPars;

    void SetPars(bool isShow) { SetAllActive(weaponPars, isShow); }
    void ShowEvoState(int /*quality*/) {}
    void PlayEvo(int /*equipId*/) {}
};

/// On a device's model.
class UIDeviceModelCtrl : public Component {
public:
    static void Describe(Type<UIDeviceModelCtrl>& type);

    std::vector<Ref<Node>> DevicePartis;

    void ShowPartis(bool isShow) { SetAllActive(DevicePartis, isShow); }
};

}  // namespace lumenar
