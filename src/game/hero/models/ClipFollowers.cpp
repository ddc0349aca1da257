/*
 * Each component here polls a clip's state every step and acts when a mark is passed: an effect is
 * placed, a sound starts, a node is switched on or the next clip begins. The distance component
 * works the other way round and starts its clip when the hero comes near. Most marks are shares of
 * the clip's length, read through two shared helpers that put up with a missing player or clip. A
 * flag in each marker component stops the action from repeating on the following steps, and
 * enabling or a new loop clears it.
 */
#include "game/hero/models/ClipFollowers.h"

#include "core/log/VelkoLog.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/SoundSource.h"
#include "game/hero/control/PlayerControl.h"
#include "game/run/flow/Master.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

using engine::ClipPlayer;

const Register<OnAnimationEnd, AduioWithAnimation, AnimationActiveObject, AnimationByDistance, AnimationOrderPlay> kRegistered;

// Gives null when the player or the clip is missing, so callers need a single check before they
// use the state.
std::shared_ptr<engine::ClipState> StateOf(Ref<ClipPlayer> player, const std::shared_ptr<engine::Clip>& clip) {
    return player && clip ? player->State(clip->name) : nullptr;
}

// The comparison is strict and a missing state counts as not passed. With a share of 0.6 a clip at
// exactly 0.6 still waits.
bool HasPassed(Ref<ClipPlayer> player, const std::shared_ptr<engine::Clip>& clip, float share) {
    const auto state = StateOf(player, clip);
    return state && state->NormalizedTime() > share;
}

}  // namespace

void OnAnimationEnd::Describe(Type<OnAnimationEnd>& type) {
    type.Field("animClip", &OnAnimationEnd::animClip)
        .Field("particle", &OnAnimationEnd::particle)
        .Field("particleTr", &OnAnimationEnd::particleTr)
        .Field("isFollow", &OnAnimationEnd::isFollow)
        .Field("createTime", &OnAnimationEnd::createTime);
}

void OnAnimationEnd::OnEnabled() {
    anim = Get<ClipPlayer>();
    // Without a place there is nowhere to put the effect: it counts as placed.
    isCreate = !particle || !particleTr;
}

void OnAnimationEnd::Step() {
    if (isCreate || !HasPassed(anim, animClip, createTime)) return;
    // Set before the effect is made, since the clip stays past its mark on the following steps and
    // would place another each time.
    isCreate = true;
    Instantiate(particle, particleTr->Position(), particleTr->Rotation(), isFollow ? particleTr : nullptr);
}

void AduioWithAnimation::Describe(Type<AduioWithAnimation>& type) {
    type.Field("animation", &AduioWithAnimation::animation)
        .Field("ani", &AduioWithAnimation::ani)
        .Field("playAudioTime", &AduioWithAnimation::playAudioTime);
}

void AduioWithAnimation::OnEnabled() {
    // Switching the component off does not leave the method, so the clip still gets its start
    // position and plays when music is off.
    if (MusicManager::instance) SetEnabled(MusicManager::IsMusicOn());
    const auto state = StateOf(animation, ani);
    if (!state) return;
    // A random start keeps copies of the same model out of step. The cast comes before the
    // division: 37 gives 0.37, where whole numbers would give 0.
    state->SetNormalizedTime(static_cast<float>(Random::Int(0, 100)) / 100);
    animation->Play(ani->name);
}

void AduioWithAnimation::Step() {
    const auto state = StateOf(animation, ani);
    if (!state || !Master::IsGameRun()) return;
    const float progress = state->NormalizedTime();
    if (!isPlay && progress > playAudioTime) {
        // The loop counts as served even with music off, so music switched on half-way through is
        // heard from the next loop.
        isPlay = true;
        if (const auto source = Get<engine::SoundSource>(); source && MusicManager::IsMusicOn()) source->Play();
    } else if (isPlay && progress > 1) {
        // Keeps the part past the end: 1.25 becomes 0.25. Clearing the flag along with it lets the
        // sound play once in the new loop.
        state->SetNormalizedTime(std::fmod(progress, 1.0f));
        isPlay = false;
    }
}

void AnimationActiveObject::Describe(Type<AnimationActiveObject>& type) {
    type.Field("obj", &AnimationActiveObject::obj)
        .Field("animClip", &AnimationActiveObject::animClip)
        .Field("time", &AnimationActiveObject::time);
}

void AnimationActiveObject::Step() {
    if (!isActive && HasPassed(Get<ClipPlayer>(), animClip, time)) Show(true);
}

void AnimationActiveObject::Show(bool isShown) {
    isActive = isShown;
    if (obj) obj->SetActive(isShown);
}

void AnimationByDistance::Describe(Type<AnimationByDistance>& type) {
    type.Field("animClip", &AnimationByDistance::animClip)
        .Field("activeDistance", &AnimationByDistance::activeDistance)
        .Method("Reset", &AnimationByDistance::Reset);
}

void AnimationByDistance::Reset() {
    const Ref<ClipPlayer> player = Get<ClipPlayer>();
    const auto state = StateOf(player, animClip);
    if (!state) return SetEnabled(false);
    // Rewinds, then samples between Play and Stop so that the pose at time 0 is applied to the
    // model before the clip is halted.
    state->time = 0;
    player->Play(animClip->name);
    player->Sample();
    player->Stop();
    isActive = false;
    if (const auto hero = PlayerControl::Instance()) playerTrans = hero->node;
}

void AnimationByDistance::Step() {
    if (isActive || !playerTrans) return;
    // Squares are compared to spare a root: for 50 the limit is 2500, and a hero at exactly 50
    // does not start the clip.
    if ((node->Position() - playerTrans->Position()).SqrLength() >= activeDistance * activeDistance) return;
    isActive = true;
    Get<ClipPlayer>()->Play(animClip->name);
}

void AnimationOrderPlay::Describe(Type<AnimationOrderPlay>& type) {
    type.Field("animClips", &AnimationOrderPlay::animClips)
        .Field("anim", &AnimationOrderPlay::anim);
}

void AnimationOrderPlay::PlayClip(std::size_t id) {
    curAnimID = id;
    // Ends the sequence both past the last clip and at a gap or a clip the player lacks; later
    // clips are then not reached.
    if (id >= animClips.size() || !StateOf(anim, animClips[id])) return SetEnabled(false);
    curAnimName = animClips[id]->name;
    if (id > 0) anim->Stop();
    anim->Play(curAnimName);
}

void AnimationOrderPlay::Step() {
    const Ref<ClipPlayer> own = Get<ClipPlayer>();
    const auto state = own ? own->State(curAnimName) : nullptr;
    if (!state) return;
    VelkoLog::Log(state->time, "/", state->Length());
    if (state->time >= state->Length()) PlayClip(curAnimID + 1);
}

}  // namespace lumenar
