#pragma once
// Internal to the tweens.
#include <optional>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/tween/Tweens.h"

namespace engine {

/// A tween's settings and its place in time. The list of running tweens owns it, or else its sequence does.
class TweenState {
public:
    /// Shows a progress: 0 is the start value and 1 the end value.
    using Show = std::function<void(float)>;
    /// Reads the start value, and gives the way from there.
    using Begin = std::function<Show(const TweenState&)>;

    /// An empty handle when the target is none. A sequence has no `begin`.
    static TweenHandle Start(Ref<Object> target, float seconds, Begin begin);
    /// Runs `action` on each living tween of the target, and returns their number.
    static int ForTarget(Ref<Object> target, const std::function<void(TweenState&)>& action);
    static void AdvanceAll();

    Ref<Object> target;
    std::optional<Ref<Object>> owner;
    Ease ease = Ease::OutQuad;
    Curve curve;
    float delay = 0;
    int loops = 1;
    LoopKind loopKind = LoopKind::Restart;
    bool isRelative = false;
    bool isSnapping = false;
    bool isUnscaled = false;
    bool isKept = false;
    std::function<void()> onUpdate, onCycle, onComplete, onRewound;

    bool IsAlive() const { return !isKilled && target && (!owner || *owner); }
    bool IsPlaying() const { return isPlaying; }

    void Reverse();
    void Pause() { isPlaying = false; }
    void Play();
    void PlayInDirection(bool backward);
    void Rewind();
    void Complete();
    void Kill() { isKilled = true; }

    void Append(std::shared_ptr<TweenState> part);
    void Join(std::shared_ptr<TweenState> part);
    void AppendInterval(float seconds);

private:
    enum class Callbacks { Run, Skip };

    struct Part {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    /// Of all cycles, without the delay.
    double Length() const;
    int CyclesDoneAt(double time) const;
    float ProgressAt(double time) const;
    void Advance(float seconds);
    void Seek(double time, Callbacks callbacks);
    void ShowProgress(float progress, Callbacks callbacks);
    void ShowParts(float progress, Callbacks callbacks);
    void CloseSequenceCycle(Callbacks callbacks);
    /// False when the callback killed or moved this tween, which then has nothing more to do in this step.
    bool Notify(std::function<void()> callback);

    Begin begin;
    Show show;
    std::vector<Part> parts;
    double lastPartStart = 0;
    double duration = 0;  ///< of one cycle; never quite zero, so that the start and the end are two places
    double position = 0;
    double waited = 0;
    unsigned seekCount = 0;
    bool isPlaying = true;
    bool isBackward = false;
    bool isReversed = false;
    bool isKilled = false;
    bool isPart = false;
};

}  // namespace engine
