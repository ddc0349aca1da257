#pragma once
#include <optional>

#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "core/events/GameEventDispatcher.h"

namespace engine {
class Animator;
class Camera;
class ClipPlayer;
}  // namespace engine

namespace lumenar {

class AnimatorControl;
class CharacterControl;

/// What the two pet components share: a pet mirrors its runner's moves, trails light, and swells during its skill.
class PetModelBase : public Component {
public:
    using OnLevelCGEnd = CallBack_Void;

    /// An effect inside the pet's model, found by name.
    struct PetParticleConfig {
        static void Describe(Type<PetParticleConfig>& type);

        std::string skilleffectName;
        Ref<Node> skilleffect;
        float time = 0;  ///< normalised
        bool isFollow = false;
    };

    static void Describe(Type<PetModelBase>& type);

    Ref<CharacterControl> charactorCtrl;
    Ref<AnimatorControl> aniControl;
    Ref<Node> normalParticle;
    Ref<Node> skillParticle;
    int id = -1;  ///< from 0
    Ref<engine::Camera> PetSkillCloseUpCamera;
    Ref<engine::Animator> cameraAnimator;
    std::vector<PetParticleConfig> PetParticleConfigs;
    bool isSkilling = false;  ///< the pet ignores its runner's moves meanwhile
    bool isPetSkilling = false;

    void setPetId(int petId) { id = petId; }
    void playPetRollAroundPlayer();
    void playNormalParticle();
    void playSkillParticle();
    void stopAllParticle();
    void onSkillEnd();
    void HideSkillCamera();
    void SetFireInfo() {}
    void playIdleAni() {}

    // Events of the skill's clips.
    void onSkillStartAniStart();
    void onSkillStartAniOver();
    void onSkillEndAniStart();
    void onSkillEndAniOver();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    /// None means the hero.
    void Follow(Ref<CharacterControl> runner);
    /// None without the pet system or the pet's record.
    std::optional<int> EvolutionLevel();

    OnLevelCGEnd OnCGEnd;
    std::size_t particleStep = 0;

private:
    void onAnimatorEvent(const EventSender& sender, const GameEvent& evt);
    void onAccEvent(const GameEvent& evt);
    void ShowTrails(bool normal, bool skill);
    void RememberHolderScale();
    Routine CircleRunner();

    Vec3 originalPos;
    Vec3 petOriginalVec;  ///< the holder's scale outside the skill; zero until known
};

/// The pet that runs beside the hero. Its skill sends runners down the road that clear it.
class PetModelController : public PetModelBase {
public:
    static void Describe(Type<PetModelController>& type);

    static inline Ref<PetModelController> instance;  ///< the one created last

    std::vector<Ref<Node>> petDress;  ///< by evolution level, from 1
    Ref<Template> CleanObstaclePrefab;

    /// Binds the effects and the animator, once the model has been put under the holder.
    void AutoFit();
    void init(Ref<CharacterControl> runner);
    void updatePetDress();
    void PlayPetSkillAni(int count, float interval, float duration, OnLevelCGEnd callback);

private:
    void OnCreated() override;
    void Step() override;

    Routine CreateSkill();
    void EndAnimatedSkill();

    int petSkillCount = 0;
    float petSkillInterval = 0;
    float petSkillDuration = 0;
};

/// A pet that varies its run at random, and whose skill is an animation under a close-up camera.
class PetModelController1 : public PetModelBase {
public:
    static void Describe(Type<PetModelController1>& type);

    float changeRunAniTime = 3;
    int changeRunAniProb = 60;
    std::string normalParticleName = "lizi_pettrail";
    std::string skillParticleName = "trail_pet2";
    Ref<engine::ClipPlayer> PetSkillCamAni;

    void AutoFit();
    void init(Ref<CharacterControl> runner);
    void updatePetDress() { EvolutionLevel(); }
    void playPetRollAroundPlayer();
    void PlayPetSkillAni(OnLevelCGEnd callback);

private:
    void Step() override;

    float tempT = 0;
};

}  // namespace lumenar
