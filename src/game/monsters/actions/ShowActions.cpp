// Graph actions that play a clip or a sound.
#include "engine/audio/SoundSource.h"
#include "game/monsters/actions/SlowMotionClipAction.h"

namespace lumenar {
namespace {

using engine::GraphAction, engine::GraphEvent, engine::RegisterAction, engine::Var;

constexpr float kShortestBlend = 0.001f;

/// Plays a clip and tells the graph when it ends or loops. The clip player has a single layer, so a play always stops
/// every other clip, as both play modes would.
class PlayAnimationWithSlowMotion : public SlowMotionClipAction {
public:
    static void Describe(Type<PlayAnimationWithSlowMotion>& type);

private:
    void OnEnter() override {
        if (DoPlayAnimation(animName.Get(), blendTime.Get() < kShortestBlend ? 0 : blendTime.Get())) prevAnimtTime = anim->time;
    }

    void Step() override {
        if (!self) return;
        AdvanceTimer();
        const bool isPastEnd = anim->time > anim->Length();
        const bool holdsEnd = anim->wrapMode == engine::WrapMode::ClampForever;
        if (!anim->enabled || (holdsEnd && isPastEnd)) {
            Send(finishEvent);
            Finish();
        }
        if (!holdsEnd && isPastEnd && prevAnimtTime < anim->Length()) Send(loopEvent);
    }

    void OnExit() override {
        SlowMotionClipAction::OnExit();
        if (stopOnExit) StopAnimation();
    }

    void StopAnimation() const {
        if (player && anim) player->Stop(anim->Name());
    }

    Var<std::string> animName;
    Var<float> blendTime = 0.3f;
    GraphEvent finishEvent;
    GraphEvent loopEvent;  ///< in every frame after the first pass
    bool stopOnExit = false;
    float prevAnimtTime = 0;
};

void PlayAnimationWithSlowMotion::Describe(Type<PlayAnimationWithSlowMotion>& type) {
    DescribeClip(type)
        .Field("animName", &PlayAnimationWithSlowMotion::animName)
        .Field("blendTime", &PlayAnimationWithSlowMotion::blendTime)
        .Field("finishEvent", &PlayAnimationWithSlowMotion::finishEvent)
        .Field("loopEvent", &PlayAnimationWithSlowMotion::loopEvent)
        .Field("stopOnExit", &PlayAnimationWithSlowMotion::stopOnExit);
}

/// Plays one of several sounds on a node's source, and finishes when the source is silent.
class AudioRandomPlay : public GraphAction {
public:
    static void Describe(Type<AudioRandomPlay>& type);

private:
    void OnEnter() override {
        const Ref<Node> target = NodeOrOwner(gameObject);
        audio = target ? target->Get<engine::SoundSource>() : nullptr;
        if (!audio) return Finish();
        const int count = static_cast<int>(oneShotClip.size());
        if (const auto clip = count > 0 ? oneShotClip[Random::Int(0, count)] : nullptr) {
            return audio->PlayOneShot(clip, volume.Get());
        }
        audio->volume = volume.Get();
        audio->Play();
    }

    void Step() override {
        if (!audio) return Finish();
        if (audio->IsPlaying()) {
            audio->volume = volume.Get();
            return;
        }
        Send(finishedEvent);
        Finish();
    }

    Var<Ref<Node>> gameObject;
    Var<float> volume = 1;
    std::vector<std::shared_ptr<engine::SoundClip>> oneShotClip;  ///< without any, the source's own clip
    GraphEvent finishedEvent;
    Ref<engine::SoundSource> audio;
};

void AudioRandomPlay::Describe(Type<AudioRandomPlay>& type) {
    type.Field("gameObject", &AudioRandomPlay::gameObject)
        .Field("volume", &AudioRandomPlay::volume)
        .Field("oneShotClip", &AudioRandomPlay::oneShotClip)
        .Field("finishedEvent", &AudioRandomPlay::finishedEvent);
}

const RegisterAction<PlayAnimationWithSlowMotion> kPlayAnimation("PlayAnimationWithSlowMotion");
const RegisterAction<AudioRandomPlay> kAudioRandomPlay("AudioRandomPlay");

}  // namespace
}  // namespace lumenar
