#pragma once
#include "core/Vocabulary.h"
#include "engine/reflect/EventList.h"
#include "engine/tween/Tweens.h"

namespace lumenar {

/// Position, rotation, scale, colour, alpha.
enum class StaType { 位置, 旋转, 缩放, 颜色, 透明 };

/// A tween of its own node, written in a template. It starts whenever it is enabled; panels replay it in either
/// direction. It goes on when the node is deactivated.
class SimpleTweenAni : public Component {
public:
    static void Describe(Type<SimpleTweenAni>& type);

    StaType aniType = StaType::位置;
    Vec3 from;  ///< a widget's anchored position; red, green and blue; alpha in x
    Vec3 to;
    engine::LoopKind loopType = engine::LoopKind::Restart;
    int loopTime = 1;  ///< -1 is for ever
    float duration = 1;
    float delay = 0;
    engine::Ease path = engine::Ease::Linear;
    bool isUseCurve = false;
    bool setFrom = true;
    Curve aniCurve;
    bool isForward = true;
    engine::EventList finalEvent;  ///< at the end of every cycle
    engine::RotateMode rotateModel = engine::RotateMode::Shortest;
    engine::TweenHandle tween;

    void StartAni();
    void PlayForward();
    void PlayReverse();
    /// The property stays where it is, and no end event runs.
    void StopAni() { tween.Kill(); }
    /// Stops and puts the node back where the tween starts (position, rotation or scale). The beast panel's chest
    /// goes back this way once its reward is taken.
    void GoToStart();
    void OnAniOver() { finalEvent.Invoke(); }

protected:
    virtual engine::TweenHandle Turn();

    /// A widget's position is anchored even on a node without a parent.
    bool anchorsWithoutParent = false;

private:
    void OnEnabled() override { StartAni(); }
    engine::TweenHandle Build();
    Vec3 Origin() const;
    engine::TweenHandle Move();
    engine::TweenHandle Tint();
    engine::TweenHandle Fade();
};

/// The variant for scenes: it eases by its curve, turns in world space, and anchors a widget with or without a parent.
class SimpleTweenAni_Curve : public SimpleTweenAni {
public:
    static void Describe(Type<SimpleTweenAni_Curve>& type);

    SimpleTweenAni_Curve() {
        isUseCurve = true;
        anchorsWithoutParent = true;
    }

private:
    engine::TweenHandle Turn() override;
};

}  // namespace lumenar
