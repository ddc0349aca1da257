/*
 * Builds the ready-made tweens by pairing a way to read a property with a way to write it and
 * passing both to TweenState::Start. Straight changes go through Between, rotations through Turn,
 * and shakes and punches through Disturb. Unless it is given, the start value is read at the first
 * showing rather than at the call, so a delay and the settings chained after the call still count.
 * Functions that take a node make it the target, which is how the calls at the end find those
 * tweens. A null target gives an empty handle.
 */
#include "engine/tween/Tweens.h"

#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/WidgetAlpha.h"
#include "engine/ui/Picture.h"

namespace engine {
namespace {

constexpr float kPunchSwings = 2;
constexpr float kShakeTilt = 45;

RandomStream shakeRandom;
const FrameSystem kReset(Phase::Reset, [] { shakeRandom = RandomStream(); });

float Snapped(float value) { return std::round(value); }
Vec2 Snapped(Vec2 value) { return {Snapped(value.x), Snapped(value.y)}; }
Vec3 Snapped(Vec3 value) { return {Snapped(value.x), Snapped(value.y), Snapped(value.z)}; }
// Needed for Between to compile with colours, which have no whole units.
Color Snapped(Color value) { return value; }

/// A straight way from what `get` gives at the start to `to`.
template <class T, class Get, class Set>
TweenHandle Between(Ref<Object> target, T to, float seconds, Get get, Set set) {
    return TweenState::Start(target, seconds, [=](const TweenState& tween) -> TweenState::Show {
        const T from = get();
        // Read once along with the start value, so SetRelative must come before the first showing.
        const T end = tween.isRelative ? from + to : to;
        // The reference stays valid because the tween itself stores this function.
        return [=, &tween](float progress) {
            // At 1 the end value is used as it is, free of rounding. Incremental loops go past 1:
            // from 10 to 15, a progress of 2.5 gives 22.5.
            const T value = progress == 1 ? end : from + (end - from) * progress;
            set(tween.isSnapping ? Snapped(value) : value);
        };
    });
}

template <class T>
TweenHandle Given(Ref<Object> target, T from, T to, float seconds, std::function<void(T)> set) {
    const auto get = [from] { return from; };
    return Between(target, to, seconds, get, std::move(set));
}

/// A part of a node's pose, by its accessors.
template <class T>
struct PosePart {
    T (Node::*get)() const;
    void (Node::*set)(T);
};
constexpr PosePart<Vec3> kPosition{&Node::Position, &Node::SetPosition};
constexpr PosePart<Vec3> kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr PosePart<Vec3> kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr PosePart<Quat> kRotation{&Node::Rotation, &Node::SetRotation};
constexpr PosePart<Quat> kLocalRotation{&Node::LocalRotation, &Node::SetLocalRotation};

TweenHandle WholePart(Ref<Node> node, PosePart<Vec3> part, Vec3 to, float seconds) {
    // `node` may be null up to here; Start then returns before this is ever called.
    const auto get = [=] { return (*node.*part.get)(); };
    return Between(node, to, seconds, get, [=](Vec3 value) { (*node.*part.set)(value); });
}

TweenHandle OneAxis(Ref<Node> node, PosePart<Vec3> part, int axis, float to, float seconds) {
    const auto get = [=] { return (*node.*part.get)()[axis]; };
    return Between(node, to, seconds, get, [=](float value) {
        // The whole vector is read again at each step, so tweens of x and y can run together
        // without undoing each other.
        Vec3 whole = (*node.*part.get)();
        whole[axis] = value;
        (*node.*part.set)(whole);
    });
}

Vec3 ShortestTurn(Vec3 from, Vec3 to) {
    return {DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
}

TweenHandle Turn(Ref<Node> node, PosePart<Quat> part, Vec3 degrees, float seconds, RotateMode mode) {
    return TweenState::Start(node, seconds, [=](const TweenState& tween) -> TweenState::Show {
        const Quat start = (*node.*part.get)();
        const auto set = [=](Quat rotation) { (*node.*part.set)(rotation); };
        // The angles are scaled before they become a rotation, so 720 degrees gives two full
        // turns. The order of the product chooses the axes: the turn stands left of `start` for
        // the world's and right for the node's own.
        if (mode == RotateMode::AddWorld) return [=](float t) { set(Quat::Euler(degrees * t) * start); };
        if (mode == RotateMode::AddLocal) return [=](float t) { set(start * Quat::Euler(degrees * t)); };

        const Vec3 from = start.EulerAngles();
        // From 350 to 10, Full turns by -340 and Shortest by 20.
        const Vec3 toGoal = mode == RotateMode::Full ? degrees - from : ShortestTurn(from, degrees);
        const Vec3 turn = tween.isRelative ? degrees : toGoal;
        return [=](float t) { set(Quat::Euler(from + turn * t)); };
    });
}

/// Lays a passing offset over a part of the pose. Only its changes are added, so that several at once leave no trace.
TweenHandle Disturb(Ref<Node> node, PosePart<Vec3> part, float seconds, std::function<Vec3(float)> offsetAt) {
    // With x at 5, of which 2 was added earlier, an offset of 3 gives 5 + 3 - 2 = 6. Moves made by
    // other tweens in the meantime stay in.
    const auto show = [=, added = Vec3::Zero()](float progress) mutable {
        const Vec3 offset = offsetAt(Clamp01(progress));
        (*node.*part.set)((*node.*part.get)() + offset - std::exchange(added, offset));
    };
    // `offsetAt` has its own shape in time, which the default ease would distort.
    return TweenState::Start(node, seconds, [show](const TweenState&) { return show; }).SetEase(Ease::Linear);
}

/// The turning points of a shake, from rest to rest.
std::vector<Vec3> Jolts(int count, Vec3 strength, float randomness) {
    std::vector<Vec3> jolts(count + 1);
    float angle = shakeRandom.Float(0, 360);
    for (int i = 1; i < count; ++i) {
        // Half a turn plus chance: with no randomness the jolts swing to and fro on one line.
        angle += 180 + shakeRandom.Float(-randomness, randomness);
        const float tilt = Clamp(shakeRandom.Float(-randomness, randomness), -kShakeTilt, kShakeTilt);
        // With a count of 10, the first turning point has the full strength and the ninth 0.2 of
        // it.
        const float vigour = 1 - static_cast<float>(i - 1) / count;
        jolts[i] = engine::Scale(Quat::Euler(0, tilt, angle) * Vec3::Right(), strength) * vigour;
    }
    return jolts;
}

template <class T>
Ref<T> ComponentOf(Ref<Node> node) {
    // Callers look up components before Start has tested the node, so null has to pass here.
    return node ? node->Get<T>() : nullptr;
}

}  // namespace

TweenHandle Tweens::Move(Ref<Node> node, Vec3 to, float seconds) { return WholePart(node, kPosition, to, seconds); }

TweenHandle Tweens::MoveLocal(Ref<Node> node, Vec3 to, float seconds) {
    return WholePart(node, kLocalPosition, to, seconds);
}

TweenHandle Tweens::MoveAxis(Ref<Node> node, int axis, float to, float seconds) {
    return OneAxis(node, kPosition, axis, to, seconds);
}

TweenHandle Tweens::MoveLocalAxis(Ref<Node> node, int axis, float to, float seconds) {
    return OneAxis(node, kLocalPosition, axis, to, seconds);
}

TweenHandle Tweens::MoveAnchored(Ref<Node> node, Vec2 to, float seconds) {
    const Ref<Frame> frame = ComponentOf<Frame>(node);
    const auto get = [frame] { return frame->AnchoredPosition(); };
    return Between(node, to, seconds, get, [frame](Vec2 value) { frame->SetAnchoredPosition(value); });
}

TweenHandle Tweens::Rotate(Ref<Node> node, Vec3 degrees, float seconds, RotateMode mode) {
    return Turn(node, kRotation, degrees, seconds, mode);
}

TweenHandle Tweens::RotateLocal(Ref<Node> node, Vec3 degrees, float seconds, RotateMode mode) {
    return Turn(node, kLocalRotation, degrees, seconds, mode);
}

TweenHandle Tweens::Scale(Ref<Node> node, Vec3 to, float seconds) { return WholePart(node, kScale, to, seconds); }

TweenHandle Tweens::Shake(Ref<Node> node, float seconds, Vec3 strength, int vibrato, float randomness) {
    // At 10 a second, 0.5 s gives 5 jolts. Fewer than 2 would leave no turning point between the
    // two rests.
    const int count = std::max(FloorToInt(vibrato * seconds), 2);
    return Disturb(node, kLocalPosition, seconds, [count, jolts = Jolts(count, strength, randomness)](float progress) {
        // At progress 1 the floor equals `count`, and `jolt + 1` would lie past the last point.
        // With 5 jolts, progress 0.5 gives 2.5, which is halfway in time from point 2 to point 3.
        const int jolt = std::min(FloorToInt(progress * count), count - 1);
        return Lerp(jolts[jolt], jolts[jolt + 1], Eased(Ease::OutQuad, progress * count - jolt));
    });
}

TweenHandle Tweens::Shake(Ref<Node> node, float seconds, float strength, int vibrato, float randomness) {
    return Shake(node, seconds, Vec3::One() * strength, vibrato, randomness);
}

TweenHandle Tweens::Punch(Ref<Node> node, Vec3 amount, float seconds) {
    return Disturb(node, kScale, seconds, [amount](float progress) {
        // Two sine swings fade to zero: at 0.125 the scale is up by about 0.86 of `amount`, at
        // 0.375 down by about 0.54.
        return amount * (std::sin(progress * kPunchSwings * 2 * kPi) * (1 - progress) * (1 - progress * progress));
    });
}

TweenHandle Tweens::Tint(Ref<Node> node, Color to, float seconds) {
    const Ref<Graphic> graphic = ComponentOf<Graphic>(node);
    const auto get = [graphic] { return graphic->color; };
    return Between(node, to, seconds, get, [graphic](Color value) { graphic->SetColor(value); });
}

TweenHandle Tweens::Alpha(Ref<Node> node, float to, float seconds) {
    const auto get = [node] { return WidgetAlpha(*node); };
    return Between(node, to, seconds, get, [node](float value) { WidgetAlpha(*node) = Clamp01(value); });
}

TweenHandle Tweens::Fill(Ref<Node> node, float to, float seconds) {
    const Ref<Picture> picture = ComponentOf<Picture>(node);
    const auto get = [picture] { return picture->fillAmount; };
    return Between(node, to, seconds, get, [picture](float value) { picture->SetFillAmount(value); });
}

TweenHandle Tweens::MaterialColor(Ref<Object> target, std::shared_ptr<Material> material, std::string_view property,
                                  Color to, float seconds) {
    if (!material) return {};
    // The view may end with the call, so the name is copied; the captured pointer keeps the
    // material alive for the tween.
    const std::string name(property);
    const auto get = [=] { return material->GetColor(name); };
    return Between(target, to, seconds, get, [=](Color value) { material->SetColor(name, value); });
}

TweenHandle Tweens::MaterialFloat(Ref<Object> target, std::shared_ptr<Material> material, std::string_view property,
                                  float to, float seconds) {
    if (!material) return {};
    const std::string name(property);
    const auto get = [=] { return material->GetFloat(name); };
    return Between(target, to, seconds, get, [=](float value) { material->SetFloat(name, value); });
}

TweenHandle Tweens::Float(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> set) {
    return Given(target, from, to, seconds, std::move(set));
}

TweenHandle Tweens::Vector(Ref<Object> target, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set) {
    return Given(target, from, to, seconds, std::move(set));
}

TweenHandle Tweens::Colors(Ref<Object> target, Color from, Color to, float seconds, std::function<void(Color)> set) {
    return Given(target, from, to, seconds, std::move(set));
}

// No `begin` marks a sequence. Linear easing lets the parts run at their own pace.
TweenHandle Tweens::Sequence(Ref<Object> target) { return TweenState::Start(target, 0, {}).SetEase(Ease::Linear); }

int Tweens::Kill(Ref<Object> target, bool complete) {
    return TweenState::ForTarget(target, [complete](TweenState& tween) {
        // An endless tween ignores Complete and is killed where it stands.
        if (complete) tween.Complete();
        tween.Kill();
    });
}

int Tweens::Pause(Ref<Object> target) {
    return TweenState::ForTarget(target, [](TweenState& tween) { tween.Pause(); });
}

int Tweens::Play(Ref<Object> target) {
    return TweenState::ForTarget(target, [](TweenState& tween) { tween.Play(); });
}

bool Tweens::IsTweening(Ref<Object> target) {
    bool isTweening = false;
    // A paused tween does not count, but one waiting out its delay does.
    TweenState::ForTarget(target, [&](TweenState& tween) { isTweening |= tween.IsPlaying(); });
    return isTweening;
}

}  // namespace engine
