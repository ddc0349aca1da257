#pragma once
#include <optional>
#include <string>

#include "engine/math/Curve.h"
#include "engine/reflect/EventList.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

namespace engine {

/// A tween written in content. A node may carry several; each call acts on this one alone.
class TweenPlayer : public Component {
public:
    /// Position is the anchored position on a node with a Frame, else the local one. Alpha and Fill read x of `from`
    /// and `to`. Shake and Punch take `to` as their strength.
    enum class Property { Position, WorldPosition, Rotation, Scale, Color, Alpha, Fill, Shake, Punch };
    enum class Start { Manual, Once, OnEnable };

    static void Describe(Type<TweenPlayer>& type);
    /// The player with that id on `node`.
    static Ref<TweenPlayer> Find(Ref<Node> node, std::string_view id);

    std::string id;
    Ref<Node> target;  ///< its own node when none
    Property property = Property::Position;
    std::optional<Vec3> from;  ///< without it, the value found when it first plays
    Vec3 to;
    std::optional<Color> fromColor;
    Color toColor = Color::White();
    bool relative = false;  ///< `from` and `to` are offsets from the value found when it first plays
    float duration = 1;     ///< of one cycle
    float delay = 0;
    Ease ease = Ease::OutQuad;
    Curve curve;  ///< with keys, it takes the place of `ease`
    int loops = 1;
    LoopKind loopKind = LoopKind::Restart;
    bool unscaledTime = false;
    Start start = Start::OnEnable;
    EventList onComplete;
    EventList onCycle;
    EventList onRewound;

    /// Goes on after Pause, in the direction it had.
    void Play();
    /// These two go on from where the tween stands.
    void PlayForward();
    void PlayBackward();
    void Restart();
    /// Jumps to the start and pauses.
    void Rewind();
    void Pause();
    /// Jumps to the end and runs the end events.
    void Complete();
    /// Drops the tween where it stands. The next play starts anew, from the fields as they are then.
    void Kill();
    bool IsPlaying() const { return tween.IsPlaying(); }

private:
    void OnEnabled() override;

    /// The tween, made paused at its start if there is none.
    const TweenHandle& Prepared();
    TweenHandle MakeTween(Ref<Node> moved);

    TweenHandle tween;
    std::optional<Vec3> home;  ///< the value found at first; it outlasts Kill, so that replays do not drift
    bool wasEnabled = false;
};

}  // namespace engine
