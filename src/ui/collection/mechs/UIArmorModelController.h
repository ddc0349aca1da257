#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Animator;
}

namespace lumenar {

/// On the root of a mech's display model: its poses and its weapon's particles.
class UIArmorModelController : public Component {
public:
    static void Describe(Type<UIArmorModelController>& type);

    /// Stands a mech of that evolution under `stand` and lets it enter. None if it has no model.
    static Ref<Node> Present(Ref<Node> stand, int armorId, int evoLevel);

    std::vector<Ref<Node>> weaponPars;
    float parDelyTime = 0.2f;
    Ref<engine::Animator> animator;
    float parLifeTime = 3;

    void PlaySelect(int aniId, bool fromLeft, bool isSelectIn);
    void PlayUpgrade(int /*roleId*/) {}
    void ShowWeapon(bool isWeapon);
    void ShowPars() { CallAfter("SetPars", parDelyTime); }
    void SetPars();
    void HidePars();

private:
    void OnCreated() override;
};

/// Marks a mech's page.
class ArmorUI : public Component {};

}  // namespace lumenar
