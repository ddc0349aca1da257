#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Animator;
class SoundClip;
class SoundSource;
}  // namespace engine

namespace lumenar {

/// The hero's double in the rescue scenes.
class NPCCGController : public Component {
public:
    static void Describe(Type<NPCCGController>& type);

    static inline Ref<NPCCGController> instance;

    Ref<engine::Animator> anim;
    int roleIndex = 0;
    int useWeaponId = 0;  ///< 1 when the hero owns his equipment
    std::vector<Ref<Node>> weaponParts;
    std::vector<std::shared_ptr<engine::SoundClip>> atkAudios;
    Ref<Node> attackEffect;

    void Init(int index);
    void CheckWeapon();
    void playIdleAni();
    void playAttackAni();
    void playRunAni();
    void playSucessAni();
    void playDanceAni();
    void StopAni();
    /// Plays one of its attack sounds.
    void DoAttack();
    void HideAttackEffect();

private:
    void OnCreated() override;

    Ref<engine::SoundSource> audio;
};

}  // namespace lumenar
