/*
 * Plays clips by name on a node, with cross-fades and a queue. Each clip has a state with its time
 * and weight, and `leading` is the state begun last, while others fade out beside it. Play,
 * CrossFade and Queue lead to Begin, which sets up the weights; Advance then moves the fade and
 * the times on, applies the mixed pose, starts the next queued clip when it is due and calls the
 * events.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/PoseMixer.h"
#include "engine/base/Faults.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

const Register<ClipPlayer> kRegistered;

WrapMode WrapOf(const ClipState& state) {
    const WrapMode mode = state.wrapMode == WrapMode::Default ? state.clip->wrapMode : state.wrapMode;
    return mode == WrapMode::Default ? WrapMode::Once : mode;
}

// Only Once can play out; at negative speed the end is at 0.
bool HasPlayedOut(const ClipState& state) {
    return WrapOf(state) == WrapMode::Once && (state.speed < 0 ? state.time <= 0 : state.time >= state.Length());
}

void Halt(ClipState& state) {
    state.enabled = false;
    state.time = state.weight = 0;
}

}  // namespace

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Field("model", &ClipPlayer::model)
        .Field("clips", &ClipPlayer::clips)
        .Field("defaultClip", &ClipPlayer::defaultClip)
        .Field("playOnEnable", &ClipPlayer::playOnEnable)
        .Method("Play", &ClipPlayer::PlayNamed)
        .Method("Stop", static_cast<void (ClipPlayer::*)()>(&ClipPlayer::Stop));
}

const std::vector<std::shared_ptr<ClipState>>& ClipPlayer::States() {
    // The flag is set before loading because AddClip comes back here through State; set later, it
    // would let the two recurse without end.
    if (std::exchange(hasStates, true)) return states;
    if (!model.empty()) {
        for (const std::shared_ptr<Clip>& clip : Clip::LoadAll(model)) AddClip(clip);
        if (states.empty()) Faults::Report(node->Path() + ": there are no clips in " + model);
    }
    // Added after the model's, so a listed clip replaces a model's clip of the same name.
    for (const std::shared_ptr<Clip>& clip : clips) AddClip(clip);
    return states;
}

std::shared_ptr<ClipState> ClipPlayer::State(std::string_view name) {
    const auto found = std::ranges::find(States(), name, &ClipState::Name);
    return found == states.end() ? nullptr : *found;
}

std::shared_ptr<ClipState> ClipPlayer::DefaultState() {
    if (!defaultClip.empty()) return State(defaultClip);
    return clips.empty() || !clips.front() ? nullptr : State(clips.front()->name);
}

// A clip whose name is known goes into the existing state, so `leading` and the queue keep
// pointing at the right one.
void ClipPlayer::AddClip(std::shared_ptr<Clip> clip) {
    if (!clip) return;
    std::shared_ptr<ClipState> state = State(clip->name);
    if (!state) state = states.emplace_back(std::make_shared<ClipState>());
    state->wrapMode = clip->wrapMode;
    state->clip = std::move(clip);
}

bool ClipPlayer::Play(std::string_view name) { return CrossFade(name, 0); }

bool ClipPlayer::CrossFade(std::string_view name, float seconds) {
    const std::shared_ptr<ClipState> state = Require(name);
    if (!state) return false;
    // Reached only with a known name, so a wrong one leaves the queue and what is playing
    // untouched.
    queue.clear();
    Begin(state, seconds);
    return true;
}

bool ClipPlayer::Queue(std::string_view name) {
    if (!IsPlaying()) return Play(name);
    const std::shared_ptr<ClipState> state = Require(name);
    if (state) queue.push_back(state);
    return state != nullptr;
}

void ClipPlayer::Stop() {
    for (const auto& state : states) Halt(*state);
    queue.clear();
    fadeLeft = 0;
}

void ClipPlayer::Stop(std::string_view name) {
    if (const std::shared_ptr<ClipState> state = State(name)) Halt(*state);
}

void ClipPlayer::Sample() {
    if (!IsPlaying()) return;
    for (const auto& state : states) {
        if (!state->enabled) continue;
        Mixer().Add(state->clip, WrapTime(state->time, state->Length(), WrapOf(*state)), state->weight);
    }
    Mixer().CloseLayer();
    Mixer().Apply();
}

bool ClipPlayer::IsPlaying() const { return std::ranges::any_of(states, &ClipState::enabled); }

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(states, [name](const auto& state) { return state->enabled && state->Name() == name; });
}

void ClipPlayer::Advance(float seconds) {
    if (!IsPlaying() && queue.empty()) return;
    AdvanceFade(seconds);
    bool isQueueDue = !leading || !leading->enabled;
    for (const auto& state : states) {
        // The comparison stands last, so that AdvanceState runs for every enabled state and not
        // just the leading one.
        if (state->enabled && AdvanceState(*state, seconds) && state == leading) isQueueDue = true;
    }
    Sample();

    // Comes after Sample, so that the last pose is applied before the state is switched off.
    if (leading && leading->enabled && HasPlayedOut(*leading) && fadeLeft <= 0) leading->enabled = false;
    if (isQueueDue && !queue.empty()) {
        const std::shared_ptr<ClipState> next = queue.front();
        queue.erase(queue.begin());
        // For a Once clip that runs backwards, Begin takes 0 as played out and moves it to its
        // end.
        next->time = 0;
        Begin(next, 0);
    }
    // Comes last, so that a called method may play or stop clips without disturbing the loop over
    // the states.
    CallNotedEvents();
}

void ClipPlayer::OnEnabled() {
    PoseDriver::OnEnabled();
    if (playOnEnable && !IsPlaying() && DefaultState()) Play();
}

void ClipPlayer::OnDisabled() {
    // If just the player is disabled and the node stays active, times and weights are kept.
    if (!node->IsActive()) Stop();
}

std::shared_ptr<ClipState> ClipPlayer::Require(std::string_view name) {
    std::shared_ptr<ClipState> state = name.empty() ? DefaultState() : State(name);
    if (!state) Log::Warning(node->Path() + " has no clip \"" + std::string(name) + '"');
    return state;
}

void ClipPlayer::Begin(const std::shared_ptr<ClipState>& state, float fade) {
    // Asking again for the clip that is already running leaves a fade in progress alone.
    if (state == leading && state->enabled && fade > 0 && !HasPlayedOut(*state)) return;
    if (HasPlayedOut(*state)) state->time = state->speed < 0 ? state->Length() : 0;
    // A clip that has played out still shows its last pose, and the fade starts from there.
    if (fade > 0 && leading && leading->weight > 0) leading->enabled = true;
    state->enabled = true;
    leading = state;
    const auto isFadingOut = [&](const auto& other) { return other != state && other->enabled; };
    fadeLeft = std::ranges::any_of(states, isFadingOut) ? std::max(fade, 0.0f) : 0;
    if (fadeLeft > 0) return;
    for (const auto& other : states) {
        if (other != state && other->weight > 0) Halt(*other);
        other->enabled = other == state;
    }
    state->weight = 1;
}

void ClipPlayer::AdvanceFade(float seconds) {
    if (fadeLeft <= 0) return;
    // The share is of the time left, which makes the fade linear: in steps of 0.1 s over 0.4 s the
    // weight goes from 0 by 1/4 to 0.25, then by 1/3 of the rest to 0.5.
    const float share = Clamp01(seconds / fadeLeft);
    fadeLeft -= seconds;
    for (const auto& state : states) {
        if (!state->enabled) continue;
        state->weight = Lerp(state->weight, state == leading ? 1 : 0, share);
        if (state != leading && fadeLeft <= 0) Halt(*state);
    }
}

bool ClipPlayer::AdvanceState(ClipState& state, float seconds) {
    const WrapMode mode = WrapOf(state);
    const float from = state.time;
    state.time += seconds * state.speed;
    NoteEvents(state.clip->events, from, state.time, state.Length(), mode);
    if (mode == WrapMode::Once) {
        state.time = Clamp(state.time, 0, state.Length());
        return HasPlayedOut(state);
    }
    // Also keeps a length of 0 away from the division below.
    if (mode == WrapMode::ClampForever || state.Length() <= 0) return state.time >= state.Length();
    // True when a round is completed: with a length of 2, going from 1.9 to 2.1 takes the floor
    // from 0 to 1. The time itself runs on and is wrapped only in Sample.
    return FloorToInt(from / state.Length()) != FloorToInt(state.time / state.Length());
}

}  // namespace engine
