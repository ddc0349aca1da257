/*
 * Runs a chart of states and poses the nodes below from it. Each layer holds a list of playbacks,
 * oldest first, where a blend adds a newer one on top until its share is full. `Advance` moves the
 * times, follows transitions, mixes the pose, lets inverse kinematics correct the left hand and
 * then calls events. Public calls go through `Prepare`, directly or by way of a helper, so the
 * animator builds its state on first use and again after a change of chart.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/PoseMixer.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

const Register<Animator> kRegistered;

/// Keeps a limb from locking straight or folding flat, where its bend has no direction.
constexpr float kReachMargin = 1e-3f;

void TurnToward(Node& bone, Vec3 tip, Vec3 goal) {
    // The turn is in world space, so it multiplies from the left. The bone stays in place and only
    // what hangs below it swings.
    bone.SetRotation(Quat::FromTo(tip - bone.Position(), goal - bone.Position()) * bone.Rotation());
}

/// Bends the two bones above `hand` so that it comes as near to `goal` as they allow.
void Reach(Node& hand, Vec3 goal) {
    // The hand's parent and grandparent serve as elbow and shoulder; with fewer than two ancestors
    // the pose is left alone.
    const Ref<Node> elbow = hand.Parent();
    const Ref<Node> shoulder = elbow ? elbow->Parent() : nullptr;
    if (!shoulder) return;
    const Vec3 origin = shoulder->Position();
    const float upper = Distance(origin, elbow->Position());
    const float lower = Distance(elbow->Position(), hand.Position());
    const float reach = Clamp(Distance(origin, goal), std::abs(upper - lower) + kReachMargin, upper + lower);
    // The reach is a divisor below, so zero must not get past here.
    if (reach <= 0) return;

    const Vec3 along = (goal - origin).Normalized();
    // The elbow keeps to the side the clip put it on. When it lies exactly on the line to the goal
    // there is no side to keep, and the shoulder's backward direction decides.
    Vec3 bend = ProjectOnPlane(elbow->Position() - origin, along).Normalized();
    if (bend == Vec3::Zero()) bend = ProjectOnPlane(-shoulder->Forward(), along).Normalized();
    // The law of cosines places the elbow along the line to the goal and out from it. With both
    // bones 5 long and a reach of 6, it lies 3 ahead and 4 aside. Rounding can make the difference
    // under the root slightly negative, hence the lower bound of 0.
    const float ahead = (upper * upper - lower * lower + reach * reach) / (2 * reach);
    const float aside = std::sqrt(std::max(upper * upper - ahead * ahead, 0.0f));
    // The shoulder goes first because turning it carries the elbow and hand along; the second call
    // then reads their new positions.
    TurnToward(*shoulder, elbow->Position(), origin + along * ahead + bend * aside);
    TurnToward(*elbow, hand.Position(), goal);
}

}  // namespace

void Animator::Describe(Type<Animator>& type) {
    type.Field("chart", &Animator::chart)
        .Field("speed", &Animator::speed)
        .Method("SetTrigger", &Animator::TriggerNamed)
        .Method("Play", &Animator::PlayNamed);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (float* const parameter = FindParameter(name)) *parameter = value;
}

float Animator::GetFloat(std::string_view name) {
    const float* const parameter = FindParameter(name);
    return parameter ? *parameter : 0;
}

AnimatorStatus Animator::Current(int layer) {
    const Playbacks* const playbacks = PlaybacksOf(layer);
    if (!playbacks) return {};
    // The last but one is the state being left. If a new blend starts during another, with A, B
    // and C in the list, this reports B and `Next` reports C.
    return StatusOf(playbacks->size() > 1 ? playbacks->rbegin()[1] : playbacks->back());
}

AnimatorStatus Animator::Next(int layer) {
    return IsInTransition(layer) ? StatusOf(layers[layer].back()) : AnimatorStatus{};
}

bool Animator::IsInTransition(int layer) {
    const Playbacks* const playbacks = PlaybacksOf(layer);
    return playbacks && playbacks->size() > 1;
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    return CrossFade(state, 0, layer, normalizedTime);
}

bool Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
    if (!Prepare()) return false;
    for (int i = 0; i < std::ssize(layers); ++i) {
        const std::optional<int> found = runningChart->layers[i].FindState(state);
        // With a layer given, only that layer counts: a state found in another one still ends in
        // the warning.
        if (!found || (layer >= 0 && layer != i)) continue;
        Enter(layers[i], runningChart->layers[i].states[*found], seconds, normalizedTime);
        return true;
    }
    Log::Warning(node->Path() + " has no animator state \"" + std::string(state) + '"');
    return false;
}

void Animator::Advance(float seconds) {
    if (!Prepare()) return;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // Times move first, because a loop's exit is found by comparing the previous time with the
        // new one. A state entered by the transition below is posed at its start in this same
        // advance.
        AdvanceTimes(layers[i], seconds * speed);
        FollowTransition(runningChart->layers[i], layers[i]);
    }
    Pose();
    RunIkPass();
    // Comes after the loops because an event's method may call `Play`, which would change the
    // playback lists while they were being walked.
    CallNotedEvents();
}

void Animator::OnDisabled() {
    // Emptying the layers makes `Prepare` rebuild states and parameters at the next use. Switching
    // off only the component, on an active node, keeps both.
    if (!node->IsActive()) layers.clear();
}

bool Animator::Prepare() {
    if (chart == runningChart && !layers.empty()) return true;
    // Playbacks hold plain pointers to the chart's states. Sharing ownership keeps those alive
    // even if `chart` is replaced, and the lists are emptied along with the switch.
    runningChart = chart;
    layers.clear();
    parameters.clear();
    if (!chart) return false;
    for (const AnimatorChart::Parameter& parameter : chart->parameters) parameters.push_back(parameter.initial);
    for (const AnimatorChart::Layer& layer : chart->layers) Enter(layers.emplace_back(), layer.states[layer.start], 0, 0);
    return true;
}

// The pointer leads into `parameters`, which `Prepare` may refill, so use it at once and do not
// keep it.
float* Animator::FindParameter(std::string_view name) {
    if (!Prepare()) return nullptr;
    const auto found = runningChart->parameterIndex.find(name);
    return found == runningChart->parameterIndex.end() ? nullptr : &parameters[found->second];
}

const Animator::Playbacks* Animator::PlaybacksOf(int layer) {
    return Prepare() && layer >= 0 && layer < std::ssize(layers) ? &layers[layer] : nullptr;
}

void Animator::AdvanceTimes(Playbacks& playbacks, float seconds) {
    for (Playback& playback : playbacks) {
        const AnimatorChart::State& state = *playback.state;
        // A state speed of 1.5 with a parameter of 2 gives a pace of 3, so 0.1 seconds move the
        // state by 0.3. A parameter of 0 holds it still.
        const float pace = state.speed * (state.speedParameter ? parameters[*state.speedParameter] : 1);
        playback.previousTime = std::exchange(playback.time, playback.time + seconds * pace);
        // Blends run on the animator's time, not the state's pace, and go forward even when the
        // animator plays backwards.
        playback.blendTime += std::abs(seconds);
        NoteEvents(state.events, playback.previousTime, playback.time, state.length, state.wrapMode);
    }
    // Finds the newest playback with a full share; whatever is older no longer shows and is
    // removed. Shares of 1, 1 and 0.3 lose the first, while 1 and 0.3 stay as they are. The list
    // must not be empty.
    auto newestFull = playbacks.end() - 1;
    while (newestFull != playbacks.begin() && newestFull->Share() < 1) --newestFull;
    playbacks.erase(playbacks.begin(), newestFull);
}

void Animator::FollowTransition(const AnimatorChart::Layer& layer, Playbacks& playbacks) {
    const Playback& newest = playbacks.back();
    // Transitions from any state take precedence over the state's own, and within each list the
    // first open one wins.
    for (const auto* transitions : {&layer.fromAnyState, &newest.state->transitions}) {
        for (const AnimatorChart::Transition& transition : *transitions) {
            const AnimatorChart::State& target = layer.states[transition.target];
            if ((&target == newest.state && !transition.mayReenter) || !IsOpen(transition, newest)) continue;
            for (const AnimatorChart::Condition& condition : transition.conditions) {
                // Only the triggers of the transition taken are used up. Layers run in order and
                // share the parameters, so a later layer no longer sees a trigger used by an
                // earlier one.
                if (runningChart->parameters[condition.parameter].isTrigger) parameters[condition.parameter] = 0;
            }
            // Returning at once matters: `Enter` changes the list, which can leave `newest`
            // dangling. It also limits each layer to one transition an advance.
            return Enter(playbacks, target, transition.blend, 0);
        }
    }
}

bool Animator::IsOpen(const AnimatorChart::Transition& transition, const Playback& playback) const {
    const auto holds = [this](const auto& condition) { return condition.Holds(parameters[condition.parameter]); };
    if (!std::ranges::all_of(transition.conditions, holds)) return false;
    if (!transition.exitTime) return true;

    const AnimatorChart::State& state = *playback.state;
    const float sinceExit = playback.time / state.length - *transition.exitTime;
    // Without a loop, or with an exit time beyond the first cycle, the exit opens once and stays
    // open.
    if (state.wrapMode != WrapMode::Loop || *transition.exitTime > 1) return sinceExit >= 0;
    // A loop offers its exit once in every cycle.
    const float sinceExitBefore = playback.previousTime / state.length - *transition.exitTime;
    // With an exit time of 0.75, going from 1.7 to 1.8 cycles moves the difference from 0.95 to
    // 1.05, so the floor changes and the exit opens. If the conditions do not hold in that
    // advance, the transition waits for the next cycle.
    return std::floor(sinceExit) != std::floor(sinceExitBefore);
}

void Animator::Enter(Playbacks& playbacks, const AnimatorChart::State& state, float blend, float normalizedTime) {
    // Without a blend the older playbacks go at once; otherwise they stay below the new one and
    // fade as its share grows.
    if (blend <= 0) playbacks.clear();
    const float time = normalizedTime * state.length;
    playbacks.push_back({.state = &state, .time = time, .previousTime = time, .blendLength = blend});
}

AnimatorStatus Animator::StatusOf(const Playback& playback) {
    const AnimatorChart::State& state = *playback.state;
    // A state with no speed never ends, so its length is infinite rather than a division by zero.
    // The speed parameter is not counted here.
    const float length = state.speed == 0 ? kInfinity : state.length / std::abs(state.speed);
    return {state.name, state.tag, playback.time / state.length, length};
}

void Animator::Pose() {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const AnimatorChart::Layer& layer = runningChart->layers[i];
        const Ref<Node> mask = layer.mask.empty() ? nullptr : node->FindDescendant(layer.mask);
        // A mask that is named but not found skips the layer, since a null mask would pass for a
        // layer that has none.
        if (!mask && !layer.mask.empty()) continue;
        float remaining = 1;
        for (auto playback = layers[i].rbegin(); playback != layers[i].rend(); ++playback) {
            const AnimatorChart::State& state = *playback->state;
            // Newest first, each takes its share of what is left: a blend at 0.25 gives the new
            // state 0.25 and the old one 0.75. A state without a clip still uses up its weight.
            const float weight = remaining * playback->Share();
            remaining -= weight;
            if (state.clip) Mixer().Add(state.clip, WrapTime(playback->time, state.length, state.wrapMode), weight, mask);
        }
        Mixer().CloseLayer(layer.weight);
    }
    Mixer().Apply();
}

void Animator::RunIkPass() {
    if (!runningChart || runningChart->leftHand.empty() || !node) return;
    if (!leftHandBone) leftHandBone = node->FindDescendant(runningChart->leftHand);
    node->Send(kIkPassMessage);
    // Tested only after the message, because its receiver is the one to set the goal and weights
    // for this frame.
    if (!leftHandBone || (leftHand.positionWeight <= 0 && leftHand.rotationWeight <= 0)) return;

    // Kept before `Reach`, which turns the hand along with the arm. With a rotation weight of 0
    // the hand thus keeps the world rotation the clips gave it.
    const Quat posed = leftHandBone->Rotation();
    Reach(*leftHandBone, Lerp(leftHandBone->Position(), leftHand.position, leftHand.positionWeight));
    leftHandBone->SetRotation(Slerp(posed, leftHand.rotation.Normalized(), leftHand.rotationWeight));
}

}  // namespace engine
