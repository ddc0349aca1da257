/*
 * Drives an obstacle's animation as a state machine that runs from Hide through Show, Idle and
 * Active to Actived. Reset picks the starting state, and UpdateAnimation then advances it on each
 * call. Contacts and distance checks only mark an idle obstacle as Active; the next pass through
 * UpdateAnimation starts the clip. The chosen clip names are shared between the phases, and an
 * empty name tells a later phase that the earlier one has nothing playing or prepared.
 */
#include "game/obstacles/parts/ObstacleAnimComponent.h"

#include "core/log/VelkoLog.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/obstacles/motion/HeroRange.h"
#include "game/obstacles/plans/PlanRecords.h"
#include "game/run/streaming/GroundManager.h"

namespace lumenar {
namespace {

const Register<ObstacleAnimComponent> kRegistered;

// The appearance counts as finished at this share of its clip: a two-second clip at normal speed
// hands over after 1.9 seconds.
constexpr float kShownFraction = 0.95f;
constexpr float kActivationFade = 0.3f;
constexpr int kLoop = static_cast<int>(engine::WrapMode::Loop);

using Clips = std::vector<ObstacleAnimClip>;

/// A clip without a name for an empty list.
ObstacleAnimClip PickAny(const Clips& clips) {
    return clips.empty() ? ObstacleAnimClip{} : clips[Random::Int(0, static_cast<int>(clips.size()))];
}

Clips FromStored(const std::vector<ObstacleAnimClipData>& stored) {
    Clips clips;
    for (const ObstacleAnimClipData& data : stored) clips.push_back(ObstacleAnimClip::FromStored(data));
    return clips;
}

StoredArray<ObstacleAnimClipData> ToStored(const Clips& clips) {
    StoredArray<ObstacleAnimClipData> stored;
    for (const ObstacleAnimClip& clip : clips) stored.push_back(clip.ToStored());
    return stored;
}

}  // namespace

void ObstacleAnimComponent::Describe(Type<ObstacleAnimComponent>& type) {
    type.Field("activeType", &ObstacleAnimComponent::activeType)
        .Field("anim", &ObstacleAnimComponent::anim)
        .Field("showAnimClips", &ObstacleAnimComponent::showAnimClips)
        .Field("idleAnimClips", &ObstacleAnimComponent::idleAnimClips)
        .Field("activeAnimClips", &ObstacleAnimComponent::activeAnimClips)
        .Field("activedAnimClips", &ObstacleAnimComponent::activedAnimClips)
        .Field("showAnimDis", &ObstacleAnimComponent::showAnimDis)
        .Field("activeAnimDis", &ObstacleAnimComponent::activeAnimDis)
        .Method("GetTrigger", &ObstacleAnimComponent::GetTrigger);
}

void ObstacleAnimComponent::Reset() {
    if (!anim) anim = GetInChildren<engine::ClipPlayer>(Inactive::Include);
    if (!anim) return;
    // Names left from an earlier use would make PlayActiveAnim fade from an idle loop that is not
    // running, or keep an old activation clip instead of drawing a new one.
    animClipName.clear();
    activeAnimName.clear();
    // Without an appearance clip there is no hidden phase, and showAnimDis plays no part.
    if (showAnimClips.empty()) {
        // An earlier use may have ended before the body appeared.
        anim->node->SetActive(true);
        return AfterShow();
    }
    animState = AnimState::Hide;
    ResetShowAnim();
}

void ObstacleAnimComponent::ResetShowAnim() {
    showAnimName = PickAny(showAnimClips).clip;
    anim->node->SetActive(false);
}

void ObstacleAnimComponent::AfterShow() {
    animState = AnimState::Idle;
    // An idle loop takes precedence. Without one, the body is put into the first pose of its
    // activation clip and held there, so that the later activation starts from the pose already on
    // show. The name drawn here is kept for PlayActiveAnim.
    if (ResetIdleAnim()) {
        anim->Play(animClipName);
    } else if (activeType != ActiveType::无 && ResetActiveAnim()) {
        anim->Play(activeAnimName);
        anim->Sample();
        anim->Stop();
    }
}

// Only prepares the clip; starting it is left to the caller, which may play it, fade to it or just
// sample a pose.
bool ObstacleAnimComponent::Cue(const std::string& name, int wrapMode, float fraction) {
    const auto state = name.empty() ? nullptr : anim->State(name);
    if (!state) return false;
    state->speed = 1;
    state->SetNormalizedTime(fraction);
    state->wrapMode = static_cast<engine::WrapMode>(wrapMode);
    return true;
}

bool ObstacleAnimComponent::ResetIdleAnim() {
    if (idleAnimClips.empty()) return false;
    animClipName = PickAny(idleAnimClips).clip;
    // The random starting point lets several copies of an obstacle idle out of step. A clip the
    // player lacks clears the name, which PlayActiveAnim takes to mean that no loop is running.
    if (!Cue(animClipName, kLoop, Random::Float())) animClipName.clear();
    return !animClipName.empty();
}

bool ObstacleAnimComponent::ResetActiveAnim() {
    const ObstacleAnimClip chosen = PickAny(activeAnimClips);
    activeAnimName = Cue(chosen.clip, chosen.wrapMode) ? chosen.clip : "";
    return !activeAnimName.empty();
}

Routine ObstacleAnimComponent::PlayActiveAnim() {
    if (const auto state = activeAnimName.empty() ? nullptr : anim->State(activeAnimName)) {
        // A running idle loop is blended out over 0.3 seconds; a body at rest has nothing to blend
        // from and starts directly.
        animClipName.empty() ? anim->Play(activeAnimName) : anim->CrossFade(activeAnimName, kActivationFade);
        // The wait covers the clip's length and includes the fade: after a two-second clip the
        // closing loop begins two seconds after activation, not 2.3.
        co_await Seconds(state->Length());
    } else {
        co_await NextFrame();
    }
    PlayActivedAnim();
}

void ObstacleAnimComponent::PlayActivedAnim() {
    // The loop answers the blow that the hero struck.
    const Ref<PlayerAttackCtrl> attack = PlayerAttackCtrl::Instance();
    const int blow = attack ? attack->AttackAnimID : 0;
    const bool hasAnswer = blow >= 1 && blow <= std::ssize(activedAnimClips);
    // Blows count from 1 and the list from 0. With three loops, blow 2 takes index 1, while 0 or 4
    // has no loop of its own and gets a random one.
    const std::string name = hasAnswer ? activedAnimClips[blow - 1].clip : PickAny(activedAnimClips).clip;
    if (Cue(name, kLoop)) anim->Play(name);
}

void ObstacleAnimComponent::UpdateAnimation() {
    if (!anim) return;
    // This comes before the activeType check, so that an obstacle that is never activated can
    // still appear.
    if (animState == AnimState::Hide) CheckShow();
    if (activeType == ActiveType::无) return;

    if (animState == AnimState::Active) {
        // The state moves on before the routine starts, so the next update cannot start a second
        // one. Actived therefore already holds while the activation clip is still playing.
        animState = AnimState::Actived;
        if (activeAnimName.empty() && !ResetActiveAnim()) return PlayActivedAnim();
        StartRoutine(PlayActiveAnim());
    } else if (animState == AnimState::Idle) {
        CheckActive();
    } else if (animState == AnimState::Show && anim->State(showAnimName)->NormalizedTime() > kShownFraction) {
        AfterShow();
    }
}

void ObstacleAnimComponent::CheckShow() {
    const bool isDue = IsHeroInRange(node->Position(), showAnimDis, GroundManager::IsRoadReversed());
    anim->node->SetActive(isDue);
    if (!isDue) return;
    // A missing appearance clip does not keep the obstacle from showing: its body is already
    // active, and it goes straight to idling.
    if (showAnimName.empty() || !anim->State(showAnimName)) return AfterShow();
    anim->Play(showAnimName);
    // Show is entered only after the clip was found, which is why UpdateAnimation reads that
    // clip's state without a null check.
    animState = AnimState::Show;
}

void ObstacleAnimComponent::CheckActive() {
    if (IsHeroInRange(node->Position(), activeAnimDis, GroundManager::IsRoadReversed())) Activate(ActiveType::主角距离);
}

void ObstacleAnimComponent::Activate(ActiveType cause) {
    // The cause must match the configured type, and only an idle obstacle reacts. A touch by the
    // hero does nothing to an obstacle set to react to distance, and a contact during Hide or Show
    // is dropped, not remembered.
    if (animState == AnimState::Idle && activeType == cause) animState = AnimState::Active;
}

void ObstacleAnimComponent::OnTriggerEntered(Ref<engine::Collider> other) {
    if (!other->node->HasTag("Obstacle")) return;
    VelkoLog::Log("ObstacleAnimComponent: touched by an obstacle");
    Activate(ActiveType::障碍碰撞);
}

void ObstacleAnimComponent::Deserialize(const ObstacleComponentFieldInfo& fieldInfo) {
    activeType = static_cast<ActiveType>(fieldInfo.activeType);
    showAnimDis = fieldInfo.showAnimDis;
    activeAnimDis = fieldInfo.activeAnimDis;
    // The lists are replaced, but the state and the names already drawn stay as they are until
    // Reset draws again.
    showAnimClips = FromStored(fieldInfo.showAnimClips);
    idleAnimClips = FromStored(fieldInfo.idleAnimClips);
    activeAnimClips = FromStored(fieldInfo.activeAnimClips);
    activedAnimClips = FromStored(fieldInfo.activedAnimClips);
}

void ObstacleAnimComponent::Serialized(ObstacleComponentFieldInfo& fieldInfo) const {
    fieldInfo.activeType = static_cast<int>(activeType);
    fieldInfo.showAnimDis = showAnimDis;
    fieldInfo.activeAnimDis = activeAnimDis;
    fieldInfo.showAnimClips = ToStored(showAnimClips);
    fieldInfo.idleAnimClips = ToStored(idleAnimClips);
    fieldInfo.activeAnimClips = ToStored(activeAnimClips);
    fieldInfo.activedAnimClips = ToStored(activedAnimClips);
}

}  // namespace lumenar
