/*
 * Drives a pet's menu model: it sets animator parameters, announces the animation shown, and runs
 * two timed routines, one for the selection effect and one for the skill show. Init finds the
 * animator and the effect component on the first child, and until it has run, calls that need
 * either do nothing or only log. Menu poses set a pet id and then a trigger, while taps, feeding
 * and boarding go through a state number and a variant number. Skill objects are pooled in a list
 * that grows on demand and is emptied by ResetAllSkillCtr.
 */
#include "systems/pets/PetAnimsCtrl.h"

#include "core/events/GameEventDispatcher.h"
#include "core/log/VelkoLog.h"
#include "engine/animation/Animator.h"
#include "systems/pets/PetManager.h"
#include "ui/collection/showroom/ShowSkillMoveCtr.h"

namespace lumenar {

namespace {

const Register<PetAnimsCtrl, PetUIEffect> kRegistered;

}  // namespace

void PetUIEffect::Describe(Type<PetUIEffect>& type) {
    type.Field("Effect", &PetUIEffect::Effect)
        .Field("EffectDelayTime", &PetUIEffect::EffectDelayTime)
        .Field("EvoObjA", &PetUIEffect::EvoObjA)
        .Field("EvoObjS", &PetUIEffect::EvoObjS)
        .Method("ShowEffect", &PetUIEffect::ShowEffect)
        .Method("HideEffect", &PetUIEffect::HideEffect);
}

// The routine runs under a name so that HideEffect can stop it while it still waits.
void PetUIEffect::ShowEffect() {
    if (Effect) StartRoutine("showDelay", showDelay());
}

Routine PetUIEffect::showDelay() {
    co_await Seconds(EffectDelayTime);
    // Switching off first gives a real change to active even when the effect is already showing,
    // so a repeated selection starts it afresh.
    Effect->SetActive(false);
    Effect->SetActive(true);
}

void PetUIEffect::HideEffect() {
    // Stop the pending routine before switching off, or it would turn the effect on again once its
    // delay ends.
    StopRoutine("showDelay");
    if (Effect) Effect->SetActive(false);
}

// Grade B passes the range check and switches both decorations off; a value outside B to S leaves
// them as they are.
void PetUIEffect::ShowEvoModel(PetEvoQuality quality) {
    if (quality < PetEvoQuality::B || quality > PetEvoQuality::S) return;
    if (EvoObjA) EvoObjA->SetActive(quality == PetEvoQuality::A);
    if (EvoObjS) EvoObjS->SetActive(quality == PetEvoQuality::S);
}

void PetAnimsCtrl::Describe(Type<PetAnimsCtrl>& type) {
    type.Field("LoopSelectInterval", &PetAnimsCtrl::LoopSelectInterval)
        .Field("LoopSkillTime", &PetAnimsCtrl::LoopSkillTime)
        .Field("HasDie", &PetAnimsCtrl::HasDie)
        .Field("ModelScale", &PetAnimsCtrl::ModelScale)
        .Field("PetSkillPref", &PetAnimsCtrl::PetSkillPref)
        .Field("skillCreateDelay", &PetAnimsCtrl::skillCreateDelay)
        .Field("petSkillCount", &PetAnimsCtrl::petSkillCount)
        .Field("petSkillInterval", &PetAnimsCtrl::petSkillInterval)
        .Field("petSkillDuration", &PetAnimsCtrl::petSkillDuration)
        .Field("fixPos", &PetAnimsCtrl::fixPos)
        .Field("fixEuler", &PetAnimsCtrl::fixEuler)
        .Field("HitBlood", &PetAnimsCtrl::HitBlood)
        .Method("PlayTap", &PetAnimsCtrl::PlayTap)
        .Method("PlayFeed", &PetAnimsCtrl::PlayFeed)
        .Method("PlayOnBoat", &PetAnimsCtrl::PlayOnBoat)
        .Method("PlayOutBoat", &PetAnimsCtrl::PlayOutBoat)
        .Method("PlayLevelUp", &PetAnimsCtrl::PlayLevelUp)
        .Method("PlayBorn", &PetAnimsCtrl::PlayBorn)
        .Method("OtherAnimaOver", &PetAnimsCtrl::OtherAnimaOver)
        .Method("IdleOver", &PetAnimsCtrl::IdleOver);
}

// Call this once the model is in place as the first child. The scale is applied only to a model
// with an animator, and a model without PetUIEffect leaves petUIEffect null, which the effect
// methods check for.
void PetAnimsCtrl::Init() {
    const Ref<Node> model = node->Child(0);
    if (!model) return;
    petAnimator = model->Get<engine::Animator>();
    if (petAnimator) model->SetLocalScale(Vec3::One() * ModelScale);
    petUIEffect = model->Get<PetUIEffect>();
}

// The id is written before the trigger is set, so a transition that reads both finds the right
// pet.
void PetAnimsCtrl::Trigger(std::string_view idParameter, int petId, std::string_view trigger) {
    if (!petAnimator) return;
    petAnimator->SetInt(idParameter, petId);
    petAnimator->SetTrigger(trigger);
}

void PetAnimsCtrl::PlayUISelect(int petId, bool showEffect) {
    Trigger("UIPetId", petId, "UIIsPlaySelect");
    if (showEffect && petUIEffect) petUIEffect->ShowEffect();
}

void PetAnimsCtrl::HideUIEffect() {
    if (petUIEffect) petUIEffect->HideEffect();
}

void PetAnimsCtrl::ShowEvoPart(PetEvoQuality quality) {
    if (!petUIEffect) return VelkoLog::Error("没有关联进化后要显示的物体");
    petUIEffect->ShowEvoModel(quality);
}

// The animator gets the pet's distance from ItemID::Pet1, so the first pet is 0. The callback is
// read only when the routine ends, so a second call before that replaces it.
void PetAnimsCtrl::PlaySkill(int petId, CallBack_Void callback) {
    Trigger("PetID", PetManager::GetPetItemId(petId) - ItemID::Pet1, "PetSkillTrigger");
    OnCGEnd = std::move(callback);
    StartRoutine("createSkill", createSkill());
}

// With a delay of 1, a count of 3 and an interval of 0.5, objects appear at about 1, 1.5 and 2
// seconds and the callback runs at about 2.5. The last object is followed by a wait too, but the
// callback does not wait for petSkillDuration. Without a template the loop is skipped and the
// callback still runs.
Routine PetAnimsCtrl::createSkill() {
    co_await Seconds(skillCreateDelay);
    for (int i = 0; PetSkillPref && i < petSkillCount; ++i) {
        const Ref<Node> skill = getAvailableSkillCtr();
        skill->SetPosition(node->Position() + fixPos);
        skill->SetEuler(node->Euler() + fixEuler);
        if (const auto flight = skill->Get<ShowSkillMoveCtr>()) flight->Init(i, petSkillDuration, false);
        timer = 0;
        // Counted by frames, so each wait ends on the first frame at or past the interval; an
        // interval of 0 launches all objects in the same frame.
        while (timer < petSkillInterval) {
            timer += Time::Delta();
            co_await NextFrame();
        }
    }
    // The copy keeps the callable alive while it runs, even if it calls PlaySkill and so replaces
    // OnCGEnd.
    if (const CallBack_Void callback = OnCGEnd) callback();
}

// Takes the first pooled object whose flight reports itself available and creates another when
// there is none. Entries that are null or have no flight component are passed over.
Ref<Node> PetAnimsCtrl::getAvailableSkillCtr() {
    for (const Ref<Node> skill : skillCtrList) {
        const auto flight = skill ? skill->Get<ShowSkillMoveCtr>() : nullptr;
        if (flight && flight->isAvailable) return skill;
    }
    return skillCtrList.emplace_back(Instantiate(PetSkillPref));
}

void PetAnimsCtrl::ResetAllSkillCtr() {
    // The list is emptied before the first Destroy, so no destroyed object can be handed out
    // again.
    for (const Ref<Node> skill : std::exchange(skillCtrList, {})) {
        if (skill) skill->Destroy();
    }
}

void PetAnimsCtrl::PlayTap() { PresentEither(PetAnimState::BeTap1, PetAnimState::BeTap2, ArmorAnimatorState::Tap); }

void PetAnimsCtrl::PlayFeed() {
    // A pet that is already eating ignores the call; it can be fed again visibly once another
    // state, such as Idle from OtherAnimaOver, has been entered.
    if (petAnimatorState != ArmorAnimatorState::Feed) PresentEither(PetAnimState::Feed1, PetAnimState::Feed2, ArmorAnimatorState::Feed);
}

// The two draws are independent: listeners may be told BeTap1 while the animator plays either
// variant.
void PetAnimsCtrl::PresentEither(PetAnimState first, PetAnimState second, ArmorAnimatorState state) {
    const PetAnimState shown = Random::Int(0, 2) == 0 ? first : second;
    Present(shown, state, Random::Int(0, 2));
}

// animState is set first because the event carries it, and the animator is updated before
// listeners hear of the change.
void PetAnimsCtrl::Present(PetAnimState shown, ArmorAnimatorState state, int variant) {
    animState = shown;
    Enter(state, variant);
    DispatchEvent();
}

// Sends no event and leaves animState alone, so after PlayBorn or IdleOver it still holds the last
// presented value.
void PetAnimsCtrl::Enter(ArmorAnimatorState state, int variant) {
    petAnimatorState = state;
    randomAnim = variant;
    ChangeAnimaState();
}

// The enum's position is what the animator receives, so reordering ArmorAnimatorState would break
// its transitions. PlayOutBoat, for example, sends state 3 with variant 1.
void PetAnimsCtrl::ChangeAnimaState() {
    if (!petAnimator) return;
    petAnimator->SetInt(m_StateName, static_cast<int>(petAnimatorState));
    petAnimator->SetInt(m_SerialName, randomAnim);
}

void PetAnimsCtrl::DispatchEvent() { GameEventDispatcher::dispatcherEvent(node, PetUIAnimChangeEvent(animState)); }

}  // namespace lumenar
