/*
 * Animates a pet beside its runner and plays its skills. The base takes the runner's events,
 * mirrors his moves and looks after the trails and the scale of the holder, which is the pet's
 * parent node. One controller sends out clearing runners at intervals, and its Step follows a
 * skill animation, switching on effects and finally cleaning up; the other varies the run and
 * triggers the skill animation and its cameras. Follow has to name the runner before his moves are
 * mirrored, and a callback reports the end of a skill.
 */
#include "game/hero/models/PetModelController.h"

#include "core/blackboard/GameDataManager.h"
#include "core/log/VelkoLog.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/AnimatorEvent.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/hero/models/Companion.h"
#include "game/hero/models/NodeLists.h"
#include "game/hero/rig/AnimatorControl.h"
#include "game/hero/skills/ClearingRunner.h"
#include "game/run/flow/Master.h"
#include "game/obstacles/skills/SkillControl.h"
#include "systems/pets/PetManager.h"

namespace lumenar {
namespace {

const Register<PetModelBase, PetModelController, PetModelController1> kRegistered;

constexpr float kSkillScale = 1.5f;
constexpr float kCircleDelay = 0.3f;
// A share of the animation's length, whereas the delay, the runner's life and the camera's linger
// are in seconds.
constexpr float kAnimatedSkillEnd = 0.95f;
constexpr float kAnimatedSkillRunnerLife = 2.5f;
constexpr float kCameraLinger = 1;

// Tests the root itself before its descendants, so a root bearing the name wins over a node of the
// same name below it.
Ref<Node> FindNamed(Ref<Node> root, std::string_view name) {
    if (!root) return nullptr;
    return root->Name() == name ? root : root->FindDescendant(name);
}

// Gives null as soon as one link from runner to skills is missing; callers then skip the skill
// calls.
Ref<SkillControl> SkillsOf(Ref<CharacterControl> runner) {
    return runner && runner->character ? runner->character->skillCtrl : nullptr;
}

}  // namespace

void PetModelBase::PetParticleConfig::Describe(Type<PetParticleConfig>& type) {
    type.Field("skilleffectName", &PetModelBase::PetParticleConfig::skilleffectName)
        .Field("skilleffect", &PetModelBase::PetParticleConfig::skilleffect)
        .Field("time", &PetModelBase::PetParticleConfig::time)
        .Field("isFollow", &PetModelBase::PetParticleConfig::isFollow);
}

void PetModelBase::Describe(Type<PetModelBase>& type) {
    type.Field("aniControl", &PetModelBase::aniControl)
        .Field("normalParticle", &PetModelBase::normalParticle)
        .Field("skillParticle", &PetModelBase::skillParticle)
        .Field("id", &PetModelBase::id)
        .Field("PetSkillCloseUpCamera", &PetModelBase::PetSkillCloseUpCamera)
        .Field("cameraAnimator", &PetModelBase::cameraAnimator)
        .Field("PetParticleConfigs", &PetModelBase::PetParticleConfigs)
        .Method("onSkillStartAniStart", &PetModelBase::onSkillStartAniStart)
        .Method("onSkillStartAniOver", &PetModelBase::onSkillStartAniOver)
        .Method("onSkillEndAniStart", &PetModelBase::onSkillEndAniStart)
        .Method("onSkillEndAniOver", &PetModelBase::onSkillEndAniOver)
        .Method("HideSkillCamera", &PetModelBase::HideSkillCamera)
        .Method("setPetId", &PetModelBase::setPetId);
}

void PetModelBase::OnCreated() {
    if (!aniControl) aniControl = node->Add<AnimatorControl>();
    // Read before the listeners are added, since a landing event sends the pet back to this
    // position.
    originalPos = node->LocalPosition();
    GameEventDispatcher::addListener(AnimatorEvent::Name, {this, &PetModelBase::onAnimatorEvent});
    GameEventDispatcher::addListener(CharacterAccEvent::Name, {this, &PetModelBase::onAccEvent});
}

void PetModelBase::OnDestroyed() {
    GameEventDispatcher::removeListener(AnimatorEvent::Name, {this, &PetModelBase::onAnimatorEvent});
    GameEventDispatcher::removeListener(CharacterAccEvent::Name, {this, &PetModelBase::onAccEvent});
}

void PetModelBase::Follow(Ref<CharacterControl> runner) {
    charactorCtrl = runner ? runner : Ref<CharacterControl>(PlayerControl::Instance());
    playNormalParticle();
    // Taken while the holder still has its normal size, ahead of the first skill.
    RememberHolderScale();
}

std::optional<int> PetModelBase::EvolutionLevel() {
    const auto pets = PetManager::SharedPetManager();
    if (!pets) return std::nullopt;
    // An id of -1 means none was set. The current pet is then stored for good, so a later change
    // of the current pet does not alter this model.
    if (id == -1) id = GameDataManager::getCurrentPetIndex();
    const auto attributes = pets->GetPetAttribute(id);
    return attributes ? std::optional(attributes->m_EvoLevel) : std::nullopt;
}

void PetModelBase::playPetRollAroundPlayer() { StartRoutine(CircleRunner()); }

Routine PetModelBase::CircleRunner() {
    co_await Seconds(kCircleDelay);
    aniControl->changeRunAni(1);
}

// Both trails are set together, so switching to one cannot leave the other on.
void PetModelBase::ShowTrails(bool normal, bool skill) {
    if (normalParticle) normalParticle->SetActive(normal);
    if (skillParticle) skillParticle->SetActive(skill);
}

void PetModelBase::playNormalParticle() { ShowTrails(true, false); }

void PetModelBase::playSkillParticle() { ShowTrails(false, true); }

void PetModelBase::stopAllParticle() {
    VelkoLog::Log("stopAllParticle");
    ShowTrails(false, false);
}

void PetModelBase::RememberHolderScale() {
    // Zero marks a scale not yet taken, and it is taken once. Without that test, a skill started
    // while the holder is enlarged from 2 to 3 would store 3 and enlarge it to 4.5.
    if (petOriginalVec == Vec3::Zero() && node->Parent()) petOriginalVec = node->Parent()->LocalScale();
}

void PetModelBase::onSkillStartAniStart() {
    VelkoLog::Log("onSkillStartAniStart");
    RememberHolderScale();
    // Multiplies the remembered scale, not the present one, so repeated starts do not add up.
    if (node->Parent()) node->Parent()->SetLocalScale(petOriginalVec * kSkillScale);
    playSkillParticle();
    if (const auto skills = SkillsOf(charactorCtrl)) skills->onSkillStartAniStart();
}

void PetModelBase::onSkillStartAniOver() {
    VelkoLog::Log("onSkillStartAniOver");
    playNormalParticle();
    if (const auto skills = SkillsOf(charactorCtrl)) skills->onSkillStartAniOver();
}

void PetModelBase::onSkillEndAniStart() { VelkoLog::Log("onSkillEndAniStart"); }

void PetModelBase::onSkillEndAniOver() { VelkoLog::Log("onSkillEndAniOver"); }

void PetModelBase::onSkillEnd() {
    aniControl->stopSkill();
    // Lets the runner's ordinary moves through again; they are held back in onAnimatorEvent while
    // this is set.
    isSkilling = false;
    // A holder whose scale was never taken keeps it, rather than shrinking to nothing.
    RememberHolderScale();
    if (node->Parent()) node->Parent()->SetLocalScale(petOriginalVec);
}

void PetModelBase::HideSkillCamera() {
    if (PetSkillCloseUpCamera) PetSkillCloseUpCamera->SetEnabled(false);
}

void PetModelBase::onAnimatorEvent(const EventSender& sender, const GameEvent& evt) {
    const auto* event = dynamic_cast<const AnimatorEvent*>(&evt);
    if (!event || !aniControl) return;
    // Without the check for a null runner, a sender that is no character would count as the pet's
    // own runner.
    const bool isOwnRunner = charactorCtrl && sender.To<Ref<CharacterControl>>().value_or(nullptr) == charactorCtrl;

    using enum AnimatorEventType;
    if (event->eventType == Pet_Idle) {
        // An idle event with an empty sender is meant for any pet: it reaches those of other
        // runners too, and also puts out the trails.
        if (sender.IsEmpty()) stopAllParticle();
        if (sender.IsEmpty() || isOwnRunner) aniControl->playIdle(event->param);
    } else if (isOwnRunner) {
        // Set ahead of the filter below. During a skill a jump or a turn is dropped, while a
        // further skill or a revival still gets through.
        if (event->eventType == Use_Skill) isSkilling = true;
        if (!isSkilling || event->eventType == Use_Skill || event->eventType == Resurrection) {
            MirrorMove(*event, *aniControl, originalPos);
        }
    }
}

void PetModelBase::onAccEvent(const GameEvent& evt) {
    const auto* event = dynamic_cast<const CharacterAccEvent*>(&evt);
    if (event && !isSkilling && event->isAcc && event->characterCtrl == charactorCtrl) aniControl->playAcc();
}

void PetModelController::Describe(Type<PetModelController>& type) {
    type.Field("petDress", &PetModelController::petDress)
        .Field("CleanObstaclePrefab", &PetModelController::CleanObstaclePrefab)
        .Method("AutoFit", &PetModelController::AutoFit)
        .Method("updatePetDress", &PetModelController::updatePetDress);
}

void PetModelController::OnCreated() {
    // The base goes first because it provides the animator control and the listeners.
    PetModelBase::OnCreated();
    instance = this;
    // A close-up camera's own animator replaces whatever was set in the field.
    if (PetSkillCloseUpCamera) cameraAnimator = PetSkillCloseUpCamera->Get<engine::Animator>();
    HideSkillCamera();
}

void PetModelController::AutoFit() {
    for (PetParticleConfig& cue : PetParticleConfigs) {
        // A name that is not found keeps the effect already assigned. Either way the effect is
        // hidden until its moment in the skill.
        if (const Ref<Node> found = FindNamed(node, cue.skilleffectName)) cue.skilleffect = found;
        if (cue.skilleffect) cue.skilleffect->SetActive(false);
    }
    aniControl->Init();
}

void PetModelController::init(Ref<CharacterControl> runner) {
    Follow(runner);
    aniControl->ResetAnimator(node->Name());
}

void PetModelController::updatePetDress() {
    // Levels count from 1 and the list from 0: level 3 shows entry 2. An unknown level changes
    // nothing, and one beyond the list hides every dress.
    if (const std::optional<int> level = EvolutionLevel()) ShowOnly(petDress, *level - 1);
}

void PetModelController::PlayPetSkillAni(int count, float interval, float duration, OnLevelCGEnd callback) {
    // The routine reads these fields while it runs, so they are filled before it starts.
    petSkillCount = count;
    petSkillInterval = interval;
    petSkillDuration = duration;
    OnCGEnd = std::move(callback);
    StartRoutine(CreateSkill());
}

Routine PetModelController::CreateSkill() {
    // Without a prefab the loop is skipped and the callback comes straight away, so a waiting
    // caller is still answered.
    for (int i = 0; CleanObstaclePrefab && i < petSkillCount; ++i) {
        LaunchClearingRunner(CleanObstaclePrefab, i, petSkillDuration);
        for (float timer = 0; timer < petSkillInterval;) {
            // Time counts only while the game runs, so a pause stretches the gap. The wait follows
            // the last runner as well: three runners at 0.5 report the end after about 1.5 seconds
            // of play.
            if (Master::IsGameRun()) timer += Time::Delta();
            co_await NextFrame();
        }
    }
    if (OnCGEnd) OnCGEnd();
}

void PetModelController::Step() {
    if (!isPetSkilling || !charactorCtrl || !aniControl->animator) return;
    const engine::AnimatorStatus state = aniControl->animator->Current();
    // The trigger may take a while to bring the animator into the skill. Until then the progress
    // belongs to another state and must not be measured against the cues.
    if (!state.IsTag("PetSkill")) return;
    if (PetSkillCloseUpCamera && PetSkillCloseUpCamera->IsEnabled()) {
        PetSkillCloseUpCamera->node->LookAt(aniControl->animator->node->Position());
    }
    // Tested before the cues, so one set at 0.95 or later is not shown.
    if (state.normalizedTime >= kAnimatedSkillEnd) return EndAnimatedSkill();
    // Looks at one cue per step in list order, so the list should be sorted by time: with 0.5
    // before 0.2, the second waits until 0.5 has passed.
    if (particleStep >= PetParticleConfigs.size() || state.normalizedTime <= PetParticleConfigs[particleStep].time) return;
    // The step moves on even when a cue has no effect, so a gap does not hold up the rest.
    if (const Ref<Node> effect = PetParticleConfigs[particleStep++].skilleffect) effect->SetActive(true);
}

void PetModelController::EndAnimatedSkill() {
    // Cleared first so that Step does not end the same skill again on the next frame.
    isPetSkilling = false;
    if (cameraAnimator) cameraAnimator->SetTrigger("PlayPetSkill2");
    // The camera stays on for another second after its closing trigger. The method is named by a
    // string, which has to follow if the method is renamed.
    CallAfter("HideSkillCamera", kCameraLinger);
    for (const PetParticleConfig& cue : PetParticleConfigs) {
        if (cue.skilleffect) cue.skilleffect->SetActive(false);
    }
    if (CleanObstaclePrefab) LaunchClearingRunner(CleanObstaclePrefab, 0, kAnimatedSkillRunnerLife);
    onSkillEnd();
    // Comes last, when the effects are off and the holder has its old scale back, so the callback
    // finds the pet at rest.
    if (OnCGEnd) OnCGEnd();
}

void PetModelController1::Describe(Type<PetModelController1>& type) {
    type.Field("changeRunAniTime", &PetModelController1::changeRunAniTime)
        .Field("changeRunAniProb", &PetModelController1::changeRunAniProb)
        .Field("normalParticleName", &PetModelController1::normalParticleName)
        .Field("skillParticleName", &PetModelController1::skillParticleName)
        .Field("PetSkillCamAni", &PetModelController1::PetSkillCamAni)
        .Method("AutoFit", &PetModelController1::AutoFit)
        .Method("updatePetDress", &PetModelController1::updatePetDress);
}

void PetModelController1::AutoFit() {
    // Searches from the first child down. The result is assigned whatever it is, so a name that is
    // not found does not keep an earlier trail.
    normalParticle = FindNamed(node->Child(0), normalParticleName);
    skillParticle = FindNamed(node->Child(0), skillParticleName);
    aniControl->Init();
}

void PetModelController1::init(Ref<CharacterControl> runner) {
    Follow(runner);
    updatePetDress();
}

// The waiting time lives in `tempT`, which the helper advances and clears.
void PetModelController1::Step() { VaryRun(*aniControl, tempT, changeRunAniTime, changeRunAniProb); }

void PetModelController1::playPetRollAroundPlayer() {
    VelkoLog::Log("playPetRollAroundPlayer");
    PetModelBase::playPetRollAroundPlayer();
}

void PetModelController1::PlayPetSkillAni(OnLevelCGEnd callback) {
    // The animators number pets from 1, the stored index from 0: index 0 is sent as 1.
    const int petNumber = GameDataManager::getCurrentPetIndex() + 1;
    if (const auto animator = aniControl->animator) {
        animator->SetTrigger("PetSkillTrigger");
        animator->SetInt("PetID", petNumber);
    }
    isPetSkilling = true;
    // Starts the cues from the first again, as the count is left at its last value when a skill
    // ends.
    particleStep = 0;
    if (PetSkillCamAni) PetSkillCamAni->Play();
    // The close-up needs both the camera and its animator; without either, the skill goes ahead in
    // the usual view.
    if (PetSkillCloseUpCamera && cameraAnimator) {
        PetSkillCloseUpCamera->SetEnabled(true);
        cameraAnimator->SetTrigger("PlayPetSkill1");
        cameraAnimator->SetInt("petId", petNumber);
    }
    OnCGEnd = std::move(callback);
}

}  // namespace lumenar
