/*
 * Moves tweens along their timelines once a frame and turns each place in time into a progress to
 * show. A tween with a `begin` writes a value, while one without is a sequence that seeks its
 * parts. AdvanceAll calls Advance, which calls Seek, and Seek shows the progress before it runs
 * callbacks. Those may move, kill or start tweens, so Kill only sets a flag, each Seek takes a
 * number that reveals a nested one, and dead tweens leave the shared list after the pass.
 */
#include "engine/tween/TweenState.h"

#include "engine/base/Faults.h"
#include "engine/clocks/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr double kShortestCycle = 1e-6;
// Limits only the onCycle calls: a step of 0.016 s over cycles of 1e-6 s passes about 16000, and
// the tween still moves the whole way.
constexpr int kMostCycleCallsPerStep = 64;

std::vector<std::shared_ptr<TweenState>> running;

const FrameSystem kAdvance(Phase::Tweens, TweenState::AdvanceAll);
const FrameSystem kReset(Phase::Reset, [] { running.clear(); });

}  // namespace

TweenHandle TweenState::Start(Ref<Object> target, float seconds, Begin begin) {
    if (!target) return {};
    const auto tween = std::make_shared<TweenState>();
    tween->target = target;
    tween->duration = seconds > kShortestCycle ? seconds : kShortestCycle;
    tween->begin = std::move(begin);
    running.push_back(tween);
    return TweenHandle(tween);
}

int TweenState::ForTarget(Ref<Object> target, const std::function<void(TweenState&)>& action) {
    int found = 0;
    // By index: callbacks may start more tweens.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        TweenState& tween = *running[i];
        if (tween.isPart || !tween.IsAlive() || tween.target != target) continue;
        ++found;
        action(tween);
    }
    return found;
}

void TweenState::AdvanceAll() {
    // Tweens started during the pass lie beyond `count` and first move in the next one.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        TweenState& tween = *running[i];
        if (tween.isPart || !tween.isPlaying || !tween.IsAlive()) continue;
        try {
            tween.Advance(tween.isUnscaled ? Time::UnscaledDelta() : Time::Delta());
        } catch (...) {
            Faults::ReportCurrentException("a tween");
            tween.Kill();
        }
    }
    std::erase_if(running, [](const auto& tween) { return tween->isPart || !tween->IsAlive(); });
}

void TweenState::Reverse() {
    isReversed = true;
    ShowProgress(0, Callbacks::Skip);
}

void TweenState::Play() { isPlaying = isBackward ? position > 0 : position < Length(); }

void TweenState::PlayInDirection(bool backward) {
    isBackward = backward;
    Play();
}

void TweenState::Rewind() {
    isPlaying = isBackward = false;
    waited = 0;
    Seek(0, Callbacks::Skip);
}

void TweenState::Complete() {
    if (loops < 0 || position >= Length()) return;
    isBackward = false;
    waited = delay;
    Seek(Length(), Callbacks::Run);
}

void TweenState::Append(std::shared_ptr<TweenState> part) {
    lastPartStart = duration;
    Join(std::move(part));
}

void TweenState::Join(std::shared_ptr<TweenState> part) {
    part->isPart = part->isKept = true;
    // An endless part would make the sequence infinitely long, so it plays one cycle.
    part->loops = std::max(part->loops, 1);
    // Parts are moved by Seek, which knows no delay, so the delay goes into the start. After an
    // Append of 1 s, joining 2 s with a delay of 0.5 fills 0.5 to 2.5, and the next Append starts
    // at 2.5.
    const double start = lastPartStart + part->delay;
    duration = std::max(duration, start + part->Length());
    parts.push_back({start, std::move(part)});
}

void TweenState::AppendInterval(float seconds) {
    lastPartStart = duration;
    duration += std::max(seconds, 0.0f);
}

double TweenState::Length() const { return loops < 0 ? kInfinity : duration * loops; }

int TweenState::CyclesDoneAt(double time) const {
    return time >= Length() ? loops : static_cast<int>(std::min(time / duration, 1e9));
}

float TweenState::ProgressAt(double time) const {
    const bool isOver = time >= Length();
    const int cycle = isOver ? loops - 1 : CyclesDoneAt(time);
    float fraction = isOver ? 1 : static_cast<float>(time / duration - cycle);
    // With cycles of 2 s, 3.5 s is cycle 1 at 0.75, which a yoyo shows as 0.25.
    if (loopKind == LoopKind::Yoyo && cycle % 2 == 1) fraction = 1 - fraction;
    const float progress = curve.keys.empty() ? Eased(ease, fraction) : curve.Evaluate(fraction * curve.EndTime());
    return loopKind == LoopKind::Incremental && begin ? progress + cycle : progress;
}

void TweenState::Advance(float seconds) {
    if (isBackward) return Seek(position - seconds, Callbacks::Run);
    // With a delay of 0.5, 0.4 already waited and a step of 0.3, 0.1 is waited and 0.2 moves the
    // tween.
    const double wait = std::clamp<double>(delay - waited, 0, seconds);
    waited += wait;
    if (seconds > wait) Seek(position + seconds - wait, Callbacks::Run);
}

void TweenState::Seek(double time, Callbacks callbacks) {
    time = std::clamp(time, 0.0, Length());
    const int cyclesEnded = std::min(CyclesDoneAt(time) - CyclesDoneAt(position), kMostCycleCallsPerStep);
    const bool isOver = time >= Length();
    const unsigned thisSeek = ++seekCount;
    const auto wasInterrupted = [&] { return seekCount != thisSeek || !IsAlive(); };

    // This needs the old `position`, which tells the cycle that is closing.
    if (!begin && cyclesEnded > 0 && !isOver) CloseSequenceCycle(callbacks);
    if (wasInterrupted()) return;
    position = time;
    ShowProgress(ProgressAt(time), callbacks);
    if (wasInterrupted() || callbacks == Callbacks::Skip) return;

    const bool hasArrived = isBackward ? time <= 0 : isOver;
    const bool wasBackward = isBackward;
    // Set before the callbacks, so that one of them may call PlayBackward; the last line then
    // spares the tween.
    if (hasArrived) isPlaying = false;
    if (!Notify(onUpdate)) return;
    for (int i = 0; i < cyclesEnded; ++i) {
        if (!Notify(onCycle)) return;
    }
    if (hasArrived && Notify(wasBackward ? onRewound : onComplete) && !isKept && !isPlaying) Kill();
}

void TweenState::ShowProgress(float progress, Callbacks callbacks) {
    if (isReversed) progress = 1 - progress;
    if (!begin) return ShowParts(progress, callbacks);
    if (!show) show = begin(*this);
    show(progress);
}

void TweenState::ShowParts(float progress, Callbacks callbacks) {
    const double time = progress >= 1 ? kInfinity : progress * duration;
    const auto placeOf = [time](const Part& part) { return std::clamp(time - part.start, 0.0, part.tween->Length()); };

    // Going back, the later parts are undone first, so that the earliest start value is the one that stays.
    for (std::size_t i = parts.size(); i-- > 0;) {
        const Part part = parts[i];
        if (part.tween->IsAlive() && placeOf(part) < part.tween->position) {
            part.tween->Seek(placeOf(part), Callbacks::Skip);
        }
    }
    const unsigned thisSeek = seekCount;
    for (std::size_t i = 0; i < parts.size() && seekCount == thisSeek && IsAlive(); ++i) {
        const Part part = parts[i];
        // A part not yet reached is left alone, so it reads its start value only after earlier
        // parts have moved.
        if (part.tween->IsAlive() && placeOf(part) > part.tween->position) part.tween->Seek(placeOf(part), callbacks);
    }
}

void TweenState::CloseSequenceCycle(Callbacks callbacks) {
    const bool isYoyo = loopKind == LoopKind::Yoyo;
    // Parts are first run to the end of the cycle, so their last callbacks are not lost when a
    // step jumps past it.
    ShowProgress(isYoyo && CyclesDoneAt(position) % 2 == 1 ? 0 : 1, callbacks);
    if (!isYoyo && IsAlive()) ShowProgress(0, Callbacks::Skip);
}

// By value, so a callback that replaces itself stays valid until it returns.
bool TweenState::Notify(std::function<void()> callback) {
    const unsigned thisSeek = seekCount;
    if (callback) Guarded("a tween's callback", callback);
    return seekCount == thisSeek && IsAlive();
}

}  // namespace engine
