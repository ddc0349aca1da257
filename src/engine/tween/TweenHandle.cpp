/*
 * Passes each call on a handle to the tween state it refers to weakly, so a handle can outlast its
 * tween. The call first checks that the tween still lives; if not, changes are dropped and
 * questions answer false. Setters return a copy of the handle, so a chain carries on even when the
 * tween is gone.
 */
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

// The shared pointer keeps the state in memory until the caller is done with it, even if the call
// ends the tween. A state that still exists but is no longer alive counts as gone.
std::shared_ptr<TweenState> Living(const std::weak_ptr<TweenState>& state) {
    std::shared_ptr<TweenState> tween = state.lock();
    return tween && tween->IsAlive() ? tween : nullptr;
}

}  // namespace

TweenHandle TweenHandle::SetEase(Ease ease) const {
if (const auto tween = Living(state)) tween->ease = ease;
return *this;
}

TweenHandle TweenHandle::SetEase(const Curve& curve) const {
// Leaves `ease` as it was; only the curve is replaced.
if (const auto tween = Living(state)) tween->curve = curve;
return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
if (const auto tween = Living(state)) tween->delay = seconds;
return *this;
}

TweenHandle TweenHandle::SetLoops(int cycles, LoopKind kind) const {
// Zero cycles become one, while negative counts are stored unchanged: 0 gives 1, and -1 stays -1.
if (const auto tween = Living(state)) {tween->loops = cycles == 0 ? 1 : cycles; tween->loopKind = kind;}
return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
if (const auto tween = Living(state)) tween->isRelative = relative;
return *this;
}

TweenHandle TweenHandle::SetSnapping(bool snapping) const {
if (const auto tween = Living(state)) tween->isSnapping = snapping;
return *this;
}

TweenHandle TweenHandle::UseUnscaledTime(bool unscaled) const {
if (const auto tween = Living(state)) tween->isUnscaled = unscaled;
return *this;
}

TweenHandle TweenHandle::KeepWhenDone() const {
if (const auto tween = Living(state)) tween->isKept = true;
return *this;
}

TweenHandle TweenHandle::Reverse() const {
if (const auto tween = Living(state)) tween->Reverse();
return *this;
}

TweenHandle TweenHandle::SetOwner(Ref<Object> owner) const {
if (const auto tween = Living(state)) tween->owner = owner;
return *this;
}

TweenHandle TweenHandle::AppendInterval(float seconds) const {
if (const auto tween = Living(state)) tween->AppendInterval(seconds);
return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const {
// Holds one callback: a second call replaces the first instead of adding to it. The other callback
// setters work the same way.
if (const auto tween = Living(state)) tween->onUpdate = std::move(callback);
return *this;
}

TweenHandle TweenHandle::OnCycle(std::function<void()> callback) const {
if (const auto tween = Living(state)) tween->onCycle = std::move(callback);
return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
if (const auto tween = Living(state)) tween->onComplete = std::move(callback);
return *this;
}

TweenHandle TweenHandle::OnRewound(std::function<void()> callback) const {
if (const auto tween = Living(state)) tween->onRewound = std::move(callback);
return *this;
}

TweenHandle TweenHandle::Append(const TweenHandle& tween) const {
// Both tweens must live, or nothing is added. The sequence gets the other tween's shared state,
// not its handle.
if (IsAlive() && tween.IsAlive()) state.lock()->Append(tween.state.lock());
return *this;
}

TweenHandle TweenHandle::Join(const TweenHandle& tween) const {
if (IsAlive() && tween.IsAlive()) state.lock()->Join(tween.state.lock());
return *this;
}

TweenHandle TweenHandle::AppendCallback(std::function<void()> callback) const {
// The callback becomes the `onComplete` of a new, empty sequence with the same target, which is
// appended like any other tween. The tween's own `onComplete` is left untouched.
if (const auto tween = Living(state)) Append(Tweens::Sequence(tween->target).OnComplete(std::move(callback)));
return *this;
}

void TweenHandle::Pause() const {
if (const auto tween = Living(state)) tween->Pause();
}

void TweenHandle::Play() const {
if (const auto tween = Living(state)) tween->Play();
}

void TweenHandle::PlayForward() const {
// The flag means backward: false here, true in `PlayBackward`.
if (const auto tween = Living(state)) tween->PlayInDirection(false);
}

void TweenHandle::PlayBackward() const {
if (const auto tween = Living(state)) tween->PlayInDirection(true);
}

void TweenHandle::Rewind() const {
if (const auto tween = Living(state)) tween->Rewind();
}

void TweenHandle::Complete() const {
if (const auto tween = Living(state)) tween->Complete();
}

void TweenHandle::Restart() const {
// Each step looks the tween up again, so `Play` does nothing if rewinding ended it.
Rewind();
Play();
}

void TweenHandle::Kill(bool complete) const {
// Completing comes first, as a killed tween can no longer be completed. The fresh lookup
// afterwards covers a tween that completing has already ended.
if (complete) Complete();
if (const auto tween = Living(state)) tween->Kill();
}

bool TweenHandle::IsAlive() const { return Living(state) != nullptr; }

bool TweenHandle::IsPlaying() const { return IsAlive() && state.lock()->IsPlaying(); }

}  // namespace engine
