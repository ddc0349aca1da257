#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace engine {

class Material;
class Node;
class TweenState;
struct Curve;

enum class LoopKind {
    Restart,
    Yoyo,         ///< the way out and the way back are a cycle each
    Incremental,  ///< each cycle goes on from where the last one ended
};

enum class RotateMode {
    Shortest,
    Full,      ///< by the whole difference of the Euler angles, which may pass 360
    AddWorld,  ///< by the given angles about the world's axes
    AddLocal,  ///< by the given angles about the node's own axes
};

/// A tween that was started. Once the tween has ended or was killed, and for an empty handle, every call does nothing.
/// Make the settings in the frame that made the tween. Callbacks may kill or restart it.
class TweenHandle {
public:
    static constexpr int kForever = -1;

    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    TweenHandle SetEase(Ease ease) const;
    /// The curve maps a cycle's elapsed fraction to the progress. One without keys changes nothing.
    TweenHandle SetEase(const Curve& curve) const;
    /// Waited once, before the first cycle.
    TweenHandle SetDelay(float seconds) const;
    TweenHandle SetLoops(int cycles, LoopKind kind = LoopKind::Restart) const;
    /// The end value is an offset from the start value.
    TweenHandle SetRelative(bool relative = true) const;
    /// Rounds to whole units.
    TweenHandle SetSnapping(bool snapping = true) const;
    TweenHandle UseUnscaledTime(bool unscaled = true) const;
    /// The tween outlives its end, so that it can be played backward or again.
    TweenHandle KeepWhenDone() const;
    /// Swaps the ends: the property jumps to the end value now and moves to the value it had. Call it after
    /// SetRelative.
    TweenHandle Reverse() const;
    /// The tween also ends with `owner`. Use it when a callback captures an object other than the target.
    TweenHandle SetOwner(Ref<Object> owner) const;

    TweenHandle OnUpdate(std::function<void()> callback) const;
    /// At the end of every cycle, the last one too.
    TweenHandle OnCycle(std::function<void()> callback) const;
    TweenHandle OnComplete(std::function<void()> callback) const;
    /// When playing backward reaches the start.
    TweenHandle OnRewound(std::function<void()> callback) const;

    /// For a sequence: adds a tween after everything so far. The sequence then drives it.
    TweenHandle Append(const TweenHandle& tween) const;
    /// For a sequence: adds a tween that starts together with the one appended last.
    TweenHandle Join(const TweenHandle& tween) const;
    TweenHandle AppendInterval(float seconds) const;
    TweenHandle AppendCallback(std::function<void()> callback) const;

    void Pause() const;
    /// Goes on in the direction it had.
    void Play() const;
    void PlayForward() const;
    void PlayBackward() const;
    /// Plays from the start, the delay included.
    void Restart() const;
    /// Jumps to the start and pauses.
    void Rewind() const;
    /// Jumps to the end and runs the end callbacks. An endless tween has no end.
    void Complete() const;
    void Kill(bool complete = false) const;

    bool IsAlive() const;
    bool IsPlaying() const;

private:
    std::weak_ptr<TweenState> state;
};

/// Starts tweens. A tween runs on scaled time, eased by OutQuad, and reads its start value when its delay is over.
/// It goes on while its target is inactive, and ends when the target is destroyed.
///     Tweens::Move(node, goal, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
class Tweens {
public:
    static TweenHandle Move(Ref<Node> node, Vec3 to, float seconds);
    static TweenHandle MoveLocal(Ref<Node> node, Vec3 to, float seconds);
    /// One coordinate (0 x, 1 y, 2 z); the others stay free.
    static TweenHandle MoveAxis(Ref<Node> node, int axis, float to, float seconds);
    static TweenHandle MoveLocalAxis(Ref<Node> node, int axis, float to, float seconds);
    /// The anchored position of the node's Frame.
    static TweenHandle MoveAnchored(Ref<Node> node, Vec2 to, float seconds);
    static TweenHandle Rotate(Ref<Node> node, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
    static TweenHandle RotateLocal(Ref<Node> node, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
    static TweenHandle Scale(Ref<Node> node, Vec3 to, float seconds);

    /// Jolts the local position `vibrato` times a second, ever more weakly, and ends where it began. Each jolt goes
    /// against the last one, give or take `randomness` degrees. `strength` is the reach along each axis.
    static TweenHandle Shake(Ref<Node> node, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90);
    static TweenHandle Shake(Ref<Node> node, float seconds, float strength, int vibrato = 10, float randomness = 90);
    /// Swells the scale by `amount` and lets it spring back.
    static TweenHandle Punch(Ref<Node> node, Vec3 amount, float seconds);

    /// The colour of the node's Graphic (a picture or a label).
    static TweenHandle Tint(Ref<Node> node, Color to, float seconds);
    /// The alpha of the node's Fade or, without one, of its Graphic.
    static TweenHandle Alpha(Ref<Node> node, float to, float seconds);
    /// The fill amount of the node's Picture.
    static TweenHandle Fill(Ref<Node> node, float to, float seconds);
    static TweenHandle MaterialColor(Ref<Object> target, std::shared_ptr<Material> material, std::string_view property,
                                     Color to, float seconds);
    static TweenHandle MaterialFloat(Ref<Object> target, std::shared_ptr<Material> material, std::string_view property,
                                     float to, float seconds);

    /// Any value, handed to `set` at every step. The tween ends with `target`, so `set` may capture it.
    static TweenHandle Float(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> set);
    static TweenHandle Vector(Ref<Object> target, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set);
    static TweenHandle Colors(Ref<Object> target, Color from, Color to, float seconds, std::function<void(Color)> set);

    /// An empty sequence to Append to.
    static TweenHandle Sequence(Ref<Object> target);

    /// These act on every tween of that target (the node, for the tweens that take one) and return how many.
    static int Kill(Ref<Object> target, bool complete = false);
    static int Pause(Ref<Object> target);
    static int Play(Ref<Object> target);
    static bool IsTweening(Ref<Object> target);
};

}  // namespace engine
