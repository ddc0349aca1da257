#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "systems/pets/PetEvents.h"

namespace engine {
class Animator;
}

namespace lumenar {

enum class ArmorAnimatorState { Idle, Tap, Feed, Boat, Born, Hungry, Upgrade };
enum class PetEvoQuality { B, A, S };

/// On a pet's model: the effect of its selection and the decorations of its grades.
class PetUIEffect : public Component {
public:
    static void Describe(Type<PetUIEffect>& type);

    Ref<Node> Effect;
    float EffectDelayTime = 0;
    Ref<Node> EvoObjA, EvoObjS;  ///< the decorations of grades A and S; grade B wears neither

    void ShowEffect();
    void HideEffect();
    void ShowEvoModel(PetEvoQuality quality);

private:
    Routine showDelay();
};

/// On a pet's menu shell: drives the animator of the model, which is its first child, and shows off its skill.
class PetAnimsCtrl : public Component {
public:
    static constexpr const char* m_StateName = "AnimaState";
    static constexpr const char* m_SerialName = "RandomAnim";

    static void Describe(Type<PetAnimsCtrl>& type);

    PetAnimState animState = PetAnimState::UIIdle;
    Ref<engine::Animator> petAnimator;
    ArmorAnimatorState petAnimatorState = ArmorAnimatorState::Idle;
    int randomAnim = 0;
    float LoopSelectInterval = 5;
    float LoopSkillTime = 8;
    bool HasDie = false;
    float ModelScale = 1;
    Ref<PetUIEffect> petUIEffect;

    Ref<Template> PetSkillPref;
    float skillCreateDelay = 0;
    int petSkillCount = 0;
    float petSkillInterval = 0;
    float petSkillDuration = 0;
    Vec3 fixPos, fixEuler;  ///< of a skill object, from the shell
    int HitBlood = 1;
    float timer = 0;  ///< of the wait between two skill objects
    CallBack_Void OnCGEnd;

    void Init();
    void PlayUISelect(int petId, bool showEffect);
    void HideUIEffect();
    void PlayUpgrade(int petId) { Trigger("UIPetId", petId, "UIIsPlayUpgrade"); }
    void PlayEvo(int petId) { Trigger("UIPetId", petId, "UIIsPlayEvo"); }
    void PlayStay(int petId) { Trigger("PetID", petId, "UIIsPlayStay"); }
    void ShowEvoPart(PetEvoQuality quality);

    void PlaySkill(int petId, CallBack_Void callback);
    Ref<Node> getAvailableSkillCtr();
    void ResetAllSkillCtr();

    void PlayTap();
    void PlayFeed();
    void PlayOnBoat() { Present(PetAnimState::OnBoat, ArmorAnimatorState::Boat, 0); }
    void PlayOutBoat() { Present(PetAnimState::OutBoat, ArmorAnimatorState::Boat, 1); }
    void PlayLevelUp() { Present(PetAnimState::LevelUp, ArmorAnimatorState::Upgrade, 0); }
    void PlayBorn() { Enter(ArmorAnimatorState::Born, 0); }
    void OtherAnimaOver() { Enter(ArmorAnimatorState::Idle, 0); }
    void IdleOver() { Enter(ArmorAnimatorState::Idle, Random::Int(1, 4)); }
    void ChangeAnimaState();
    void DispatchEvent();

private:
    void Trigger(std::string_view idParameter, int petId, std::string_view trigger);
    void Enter(ArmorAnimatorState state, int variant);
    void Present(PetAnimState shown, ArmorAnimatorState state, int variant);
    void PresentEither(PetAnimState first, PetAnimState second, ArmorAnimatorState state);
    Routine createSkill();

    std::vector<Ref<Node>> skillCtrList;
};

}  // namespace lumenar
