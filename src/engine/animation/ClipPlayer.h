#pragma once
#include <string>

#include "engine/animation/PoseDriver.h"

namespace engine {

/// One clip of a ClipPlayer and how far it has played. Game code may read and write all of it.
struct ClipState {
    std::shared_ptr<Clip> clip;
    float time = 0;  ///< seconds; runs on past the length, except that Once stops there
    float speed = 1;
    float weight = 0;
    WrapMode wrapMode = WrapMode::Once;
    bool enabled = false;  ///< playing

    const std::string& Name() const { return clip->name; }
    float Length() const { return clip->length; }
    float NormalizedTime() const { return Length() > 0 ? time / Length() : 1; }
    void SetNormalizedTime(float fraction) { time = fraction * Length(); }
};

/// Plays clips by name, one at a time apart from cross-fades. Deactivating its node stops it.
class ClipPlayer : public PoseDriver {
public:
    static constexpr float kDefaultFade = 0.3f;

    static void Describe(Type<ClipPlayer>& type);

    std::string model;                         ///< a model file, all of whose clips can be played
    std::vector<std::shared_ptr<Clip>> clips;  ///< further clips
    std::string defaultClip;                   ///< without it, the first of `clips`
    bool playOnEnable = true;

    /// Null when there is no such clip.
    std::shared_ptr<ClipState> State(std::string_view name);
    std::shared_ptr<ClipState> DefaultState();
    const std::vector<std::shared_ptr<ClipState>>& States();
    /// Replaces a clip of the same name.
    void AddClip(std::shared_ptr<Clip> clip);

    /// Stops the other clips. This one goes on from its time, unless it has played to its end. No name means the
    /// default clip; false when there is no such clip.
    bool Play(std::string_view name = {});
    bool CrossFade(std::string_view name, float seconds = kDefaultFade);
    /// Plays the clip when the one playing, or its current cycle, and those queued earlier are over.
    bool Queue(std::string_view name);
    /// Stopping rewinds a clip, and leaves the pose as it is.
    void Stop();
    void Stop(std::string_view name);
    /// Poses the nodes now by the clips that are playing.
    void Sample();

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    void Advance(float seconds) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::shared_ptr<ClipState> Require(std::string_view name);
    void PlayNamed(const std::string& name) { Play(name); }
    void Begin(const std::shared_ptr<ClipState>& state, float fade);
    void AdvanceFade(float seconds);
    /// True when the clip passed an end.
    bool AdvanceState(ClipState& state, float seconds);

    std::vector<std::shared_ptr<ClipState>> states;
    std::vector<std::shared_ptr<ClipState>> queue;
    std::shared_ptr<ClipState> leading;  ///< the clip started last
    float fadeLeft = 0;
    bool hasStates = false;
};

}  // namespace engine
