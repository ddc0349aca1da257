#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/Vocabulary.h"
#include "engine/reflect/EventList.h"
#include "engine/tween/Tweens.h"

/// Components that animate one value.
namespace lumenar {

/// A number, a colour, a whole number.
enum class ShaderPropertyType { 小数变化, 颜色变化, 整数变化 };

/// Drives one property of its renderer's own material.
class ShaderPropertyAni : public Component {
public:
    static void Describe(Type<ShaderPropertyAni>& type);

    int IFrom = 0, ITo = 0;
    float FFrom = 0, FTo = 0;
    Color CFrom, CTo;
    std::string PropertyName;
    ShaderPropertyType SType = ShaderPropertyType::小数变化;
    float Duration = 1;
    float DelayTime = 0;
    engine::Curve Curve;
    bool IsAuto = false;
    engine::EventList FinishEvent;

    engine::TweenHandle Init();
    void Play() { Init(); }
    void SetInt(int value);
    void SetFloat(float value);
    void SetColor(Color value);
    void OnAniOver() { FinishEvent.Invoke(); }

private:
    void OnEnabled() override;
    void Show(float progress);

    engine::TweenHandle shaderTween;
    std::shared_ptr<engine::Material> curMaterial;
};

/// Reveals or hides what lies under a mask, by growing or shrinking its frame along one axis.
class UIMaskHide : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    static void Describe(Type<UIMaskHide>& type);

    Axis m_type = Axis::Horizontal;
    float m_delay = 0;  ///< of the reveal only
    float m_duration = 0;
    float m_start = 0;
    float m_final = 0;
    bool m_auto = false;
    Curve curve;
    engine::EventList finalEvent;

    engine::TweenHandle init(bool isForward);
    void initStart() { JumpTo(m_start); }
    void initFinal() { JumpTo(m_final); }
    void OnAniOver() { finalEvent.Invoke(); }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void JumpTo(float size);
    void SetSize(float size);

    engine::TweenHandle m_tween;
    bool m_isAdd = true;
};

/// Plays a curve on its own clock, and reports the values.
class Tween : public Component {
public:
    static void Describe(Type<Tween>& type);
    /// A tween that removes itself when it is done. The caller subscribes and plays it.
    static Ref<Tween> AutoManagerTween(Ref<Node> object, float duration, const Curve& curve);

    /// When the last listener answers true, the tween starts over.
    std::vector<std::function<bool()>> OnComplete;
    std::vector<std::function<void(float)>> OnUpdate;
    float Duration = 0;
    float m_fMinValue = 0;
    float m_fMaxValue = 1;
    unsigned RepeatTimes = 1;  ///< 0 is for ever
    bool Revert = false;

    void Play();
    void SetDuration(float duration) { Duration = duration; }
    /// Fits the curve to `Duration`, and its values to 0..1. A `duration` above 0 is set first.
    void SetCurve(const Curve& curve, float duration);

private:
    void Step() override;
    void Report(float value);
    void EndLastPass();

    Curve m_pCurve;
    bool m_bPlaying = false;
    float m_fLastTime = 0;
    bool m_bAutoManager = false;
    unsigned m_iHadRepeatTimes = 0;
};

}  // namespace lumenar
