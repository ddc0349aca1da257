/*
 * Plays one tween from settings stored on a node, building it only when a call needs it. Such
 * calls go through Prepared, which returns the living tween, or has MakeTween choose a kind by
 * property, adds the shared settings and rests it at its start. Straight properties are read and
 * written by two free functions, while colours, shakes and punches use their own kinds of tween. A
 * living tween is reused, so changed values or timings wait until the next one is built, for
 * example after Kill.
 */
#include "engine/tween/TweenPlayer.h"

#include "engine/base/Faults.h"
#include "engine/resources/ContentCheck.h"
#include "engine/tween/WidgetAlpha.h"
#include "engine/ui/Picture.h"

namespace engine {
namespace {

using Property = TweenPlayer::Property;

const Register<TweenPlayer> kRegistered;

/// For the properties that go straight from one value to another.
Vec3 ReadProperty(Node& node, Property property) {
    switch (property) {
        case Property::WorldPosition: return node.Position();
        // The angles are blended one by one as plain numbers, so halfway from 350 to 10 is 180,
        // not 0.
        case Property::Rotation: return node.LocalEuler();
        case Property::Scale: return node.LocalScale();
        case Property::Alpha: return {WidgetAlpha(node), 0, 0};
        case Property::Fill: return {node.Get<Picture>()->fillAmount, 0, 0};
        default: break;
    }
    // Only Position gets this far, since MakeTween handles Color, Shake and Punch before it reads
    // a value.
    const Ref<Frame> frame = node.Get<Frame>();
    return frame ? Vec3(frame->AnchoredPosition()) : node.LocalPosition();
}

void WriteProperty(Node& node, Property property, Vec3 value) {
    switch (property) {
        case Property::WorldPosition: return node.SetPosition(value);
        case Property::Rotation: return node.SetLocalEuler(value);
        case Property::Scale: return node.SetLocalScale(value);
        case Property::Alpha: WidgetAlpha(node) = Clamp01(value.x); return;
        case Property::Fill: return node.Get<Picture>()->SetFillAmount(value.x);
        default: break;
    }
    const Ref<Frame> frame = node.Get<Frame>();
    frame ? frame->SetAnchoredPosition(value.XY()) : node.SetLocalPosition(value);
}

bool HasProperty(const Node& node, Property property) {
    if (property == Property::Fill) return static_cast<bool>(node.Get<Picture>());
    if (property == Property::Color) return static_cast<bool>(node.Get<Graphic>());
    return property != Property::Alpha || node.Get<Fade>() || node.Get<Graphic>();
}

const ContentCheck kTargetsFit([](Node& node) {
    for (const Ref<TweenPlayer> player : node.GetAll<TweenPlayer>()) {
        if (HasProperty(player->target ? *player->target : node, player->property)) continue;
        Faults::Report(node.Path() + ": the target of a TweenPlayer has no " + EnumName(player->property));
    }
});

}  // namespace

void TweenPlayer::Describe(Type<TweenPlayer>& type) {
    type.Field("id", &TweenPlayer::id)
        .Field("target", &TweenPlayer::target)
        .Field("property", &TweenPlayer::property)
        .Field("from", &TweenPlayer::from)
        .Field("to", &TweenPlayer::to)
        .Field("fromColor", &TweenPlayer::fromColor)
        .Field("toColor", &TweenPlayer::toColor)
        .Field("relative", &TweenPlayer::relative)
        .Field("duration", &TweenPlayer::duration)
        .Field("delay", &TweenPlayer::delay)
        .Field("ease", &TweenPlayer::ease)
        .Field("curve", &TweenPlayer::curve)
        .Field("loops", &TweenPlayer::loops)
        .Field("loopKind", &TweenPlayer::loopKind)
        .Field("unscaledTime", &TweenPlayer::unscaledTime)
        .Field("start", &TweenPlayer::start)
        .Field("onComplete", &TweenPlayer::onComplete)
        .Field("onCycle", &TweenPlayer::onCycle)
        .Field("onRewound", &TweenPlayer::onRewound)
        .Method("Play", &TweenPlayer::Play)
        .Method("PlayForward", &TweenPlayer::PlayForward)
        .Method("PlayBackward", &TweenPlayer::PlayBackward)
        .Method("Restart", &TweenPlayer::Restart)
        .Method("Rewind", &TweenPlayer::Rewind)
        .Method("Pause", &TweenPlayer::Pause)
        .Method("Complete", &TweenPlayer::Complete)
        .Method("Kill", &TweenPlayer::Kill);
}

Ref<TweenPlayer> TweenPlayer::Find(Ref<Node> node, std::string_view id) {
    for (const Ref<TweenPlayer> player : node->GetAll<TweenPlayer>()) {
        if (player->id == id) return player;
    }
    return nullptr;
}

void TweenPlayer::Play() { Prepared().Play(); }
void TweenPlayer::PlayForward() { Prepared().PlayForward(); }
void TweenPlayer::PlayBackward() { Prepared().PlayBackward(); }
void TweenPlayer::Restart() { Prepared().Restart(); }
void TweenPlayer::Rewind() { Prepared().Rewind(); }
// Pause and Kill use the handle as it is: with no tween yet they do nothing, while Complete or
// Rewind would build one and move the property.
void TweenPlayer::Pause() { tween.Pause(); }
void TweenPlayer::Complete() { Prepared().Complete(); }
void TweenPlayer::Kill() { tween.Kill(); }

void TweenPlayer::OnEnabled() {
    // The flag is set whatever `start` says, so Once means the first enabling, not the first play.
    const bool isFirstTime = !std::exchange(wasEnabled, true);
    if (start == Start::OnEnable || (start == Start::Once && isFirstTime)) Restart();
}

const TweenHandle& TweenPlayer::Prepared() {
    if (tween.IsAlive()) return tween;
    // Without KeepWhenDone a finished tween would die, and PlayBackward would build a new one at 0
    // with nothing to go back over. SetOwner is there because the callbacks capture this player,
    // which may be destroyed before the target.
    tween = MakeTween(target ? target : node)
                .SetEase(curve)
                .SetDelay(delay)
                .SetLoops(loops, loopKind)
                .UseUnscaledTime(unscaledTime)
                .KeepWhenDone()
                .SetOwner(this)
                .OnCycle([this] { onCycle.Invoke(); })
                .OnComplete([this] { onComplete.Invoke(); })
                .OnRewound([this] { onRewound.Invoke(); });
    // A new tween is already playing. This stops it and writes the start value at once, ahead of
    // any delay.
    tween.Rewind();
    return tween;
}

TweenHandle TweenPlayer::MakeTween(Ref<Node> moved) {
    if (property == Property::Shake) return Tweens::Shake(moved, duration, to);
    if (property == Property::Punch) return Tweens::Punch(moved, to, duration);
    if (property == Property::Color) {
        // Tint reads its start colour at the Rewind in Prepared, so the colour set here becomes
        // the start.
        if (fromColor) moved->Get<Graphic>()->SetColor(*fromColor);
        return Tweens::Tint(moved, toColor, duration).SetEase(ease);
    }
    // With a home of 10, a relative `to` of 5 ends at 15. Killed at 12 and played again, it still
    // ends at 15, not 17.
    if (!home) home = ReadProperty(*moved, property);
    const Vec3 origin = relative ? *home : Vec3::Zero();
    const auto write = [moved, property = property](Vec3 value) { WriteProperty(*moved, property, value); };
    return Tweens::Vector(moved, from ? origin + *from : *home, origin + to, duration, write).SetEase(ease);
}

}  // namespace engine
