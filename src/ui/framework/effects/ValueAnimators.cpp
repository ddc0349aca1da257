/*
 * Animates a material property, the size of a mask, or a plain number handed to listeners. The
 * first two run on the engine's tweens, and kill their running tween before they start another, so
 * that two never write the same value. The third keeps its own clock in `Step`, reads a curve by
 * it, and counts its passes until the last one ends.
 */
#include "ui/framework/effects/ValueAnimators.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Frame.h"

namespace lumenar {
namespace {

using engine::TweenHandle, engine::Tweens;

const Register<ShaderPropertyAni, UIMaskHide, Tween> kRegistered;

}  // namespace

void ShaderPropertyAni::Describe(Type<ShaderPropertyAni>& type) {
    type.Field("IFrom", &ShaderPropertyAni::IFrom)
        .Field("ITo", &ShaderPropertyAni::ITo)
        .Field("FFrom", &ShaderPropertyAni::FFrom)
        .Field("FTo", &ShaderPropertyAni::FTo)
        .Field("CFrom", &ShaderPropertyAni::CFrom)
        .Field("CTo", &ShaderPropertyAni::CTo)
        .Field("PropertyName", &ShaderPropertyAni::PropertyName)
        .Field("SType", &ShaderPropertyAni::SType)
        .Field("Duration", &ShaderPropertyAni::Duration)
        .Field("DelayTime", &ShaderPropertyAni::DelayTime)
        .Field("Curve", &ShaderPropertyAni::Curve)
        .Field("IsAuto", &ShaderPropertyAni::IsAuto)
        .Field("FinishEvent", &ShaderPropertyAni::FinishEvent)
        .Method("Play", &ShaderPropertyAni::Play);
}

void ShaderPropertyAni::OnEnabled() {
    if (IsAuto) Init();
}

TweenHandle ShaderPropertyAni::Init() {
    shaderTween.Kill();
    // Fetched once and kept, so later runs go on with the same material. Until then the setters do
    // nothing.
    if (const auto renderer = Get<engine::Renderer>(); renderer && !curMaterial) curMaterial = renderer->OwnMaterial();
    if (!curMaterial) {
        engine::Log::Error(fmt::format("{} has no renderer to animate", node->Path()));
        return {};
    }
    // The tween only carries a progress from 0 to 1; `Show` turns it into the value of the chosen
    // type.
    shaderTween = Tweens::Float(this, 0, 1, Duration, [this](float progress) { Show(progress); });
    return shaderTween.SetDelay(DelayTime).SetEase(engine::Ease::Linear).SetEase(Curve).OnComplete([this] { OnAniOver(); });
}

void ShaderPropertyAni::Show(float progress) {
    switch (SType) {
        case ShaderPropertyType::小数变化:
            // Unclamped, so a curve that rises above 1 carries the value past `FTo`.
            return SetFloat(engine::LerpUnclamped(FFrom, FTo, progress));
        case ShaderPropertyType::颜色变化:
            return SetColor(CFrom + (CTo - CFrom) * progress);
        case ShaderPropertyType::整数变化:
            // The cast drops the fraction: from 0 to 3, a progress of 0.5 gives 1, and 3 appears
            // only once progress reaches 1.
            return SetInt(IFrom + static_cast<int>(static_cast<float>(ITo - IFrom) * progress));
    }
}

void ShaderPropertyAni::SetInt(int value) { SetFloat(static_cast<float>(value)); }

void ShaderPropertyAni::SetFloat(float value) {
    if (curMaterial) curMaterial->SetFloat(PropertyName, value);
}

void ShaderPropertyAni::SetColor(Color value) {
    if (curMaterial) curMaterial->SetColor(PropertyName, value);
}

void UIMaskHide::Describe(Type<UIMaskHide>& type) {
    type.Field("m_type", &UIMaskHide::m_type)
        .Field("m_delay", &UIMaskHide::m_delay)
        .Field("m_duration", &UIMaskHide::m_duration)
        .Field("m_start", &UIMaskHide::m_start)
        .Field("m_final", &UIMaskHide::m_final)
        .Field("m_auto", &UIMaskHide::m_auto)
        .Field("curve", &UIMaskHide::curve)
        .Field("finalEvent", &UIMaskHide::finalEvent)
        .Method("init", &UIMaskHide::init)
        .Method("initStart", &UIMaskHide::initStart)
        .Method("initFinal", &UIMaskHide::initFinal);
}

void UIMaskHide::OnCreated() {
    // Keeps both sizes at 1 or more. This happens once, at creation, so sizes assigned later are
    // taken as they are.
    m_start = std::max(m_start, 1.0f);
    m_final = std::max(m_final, 1.0f);
}

void UIMaskHide::OnEnabled() {
    if (m_auto) init(true);
}

void UIMaskHide::OnDisabled() {
    // Jumping also kills the running tween, so a mask disabled halfway doesn't go on to its end
    // event.
    if (m_auto) initStart();
}

TweenHandle UIMaskHide::init(bool isForward) {
    const float from = isForward ? m_start : m_final;
    // Done before the tween is made, so the mask already has its first size while the delay runs.
    JumpTo(from);
    m_tween = Tweens::Float(this, from, isForward ? m_final : m_start, m_duration, [this](float size) { SetSize(size); });
    return m_tween.SetDelay(isForward ? m_delay : 0).SetEase(curve).OnComplete([this] { OnAniOver(); });
}

void UIMaskHide::JumpTo(float size) {
    m_tween.Kill();
    SetSize(size);
}

void UIMaskHide::SetSize(float size) {
    const auto frame = Get<engine::Frame>();
    m_type == Axis::Horizontal ? frame->SetWidth(size) : frame->SetHeight(size);
    // Each call moves the node one unit, forward and back in turn. `m_isAdd` outlives the single
    // tween, so the shifts cancel out in pairs, however many sizes are set.
    node->SetLocalPosition(node->LocalPosition() + (m_isAdd ? Vec3::Forward() : Vec3::Back()));
    m_isAdd = !m_isAdd;
}

void Tween::Describe(Type<Tween>& type) {
    type.Field("m_pCurve", &Tween::m_pCurve)
        .Field("Duration", &Tween::Duration)
        .Field("m_fMinValue", &Tween::m_fMinValue)
        .Field("m_fMaxValue", &Tween::m_fMaxValue)
        .Field("RepeatTimes", &Tween::RepeatTimes)
        .Field("Revert", &Tween::Revert)
        .Method("Play", &Tween::Play)
        .Method("SetDuration", &Tween::SetDuration);
}

Ref<Tween> Tween::AutoManagerTween(Ref<Node> object, float duration, const Curve& curve) {
    // Adds a new component at each call, so tweens on the same node don't share a clock or
    // listeners.
    const Ref<Tween> tween = object->Add<Tween>();
    tween->SetCurve(curve, duration);
    tween->m_bAutoManager = true;
    return tween;
}

void Tween::Play() {
    m_bPlaying = true;
    m_fLastTime = 0;
    m_iHadRepeatTimes = 0;
}

void Tween::SetCurve(const Curve& curve, float duration) {
    if (duration > 0) Duration = duration;
    // With no length yet, every key would fall on time 0 and every slope would divide by zero.
    if (curve.keys.empty() || Duration <= 0) return;
    // Only the keys are measured; a curve that swings beyond them in between can still leave 0..1.
    const auto [lowest, highest] = std::ranges::minmax(curve.keys, {}, &Curve::Key::value);
    const float start = curve.keys.front().time;
    // A flat curve has no height to divide by; with 1 instead, its values all become 0. The length
    // below is guarded in the same way, for a single key.
    const float height = highest.value == lowest.value ? 1 : highest.value - lowest.value;
    const float length = curve.EndTime() == start ? 1 : curve.EndTime() - start;
    // Slopes change as the values do, and against the times: scaling them the other way round would bend the
    // fitted curve out of its shape wherever its height and length differ.
    const float slopeScale = length / (height * Duration);
    m_pCurve = curve;
    for (Curve::Key& key : m_pCurve.keys) {
        // Keys (1, 10) and (3, 30) with a `Duration` of 4 become (0, 0) and (4, 1). The slope
        // between them, 10, is scaled by 2 / (20 * 4) = 0.025 to 0.25, which is the new rise of 1
        // over 4.
        key = {(key.time - start) * Duration / length, (key.value - lowest.value) / height, key.slopeIn * slopeScale, key.slopeOut * slopeScale};
    }
}

void Tween::Report(float value) {
    // Walks a copy, so a listener may add or remove listeners while it is called.
    for (const auto& listener : std::vector(OnUpdate)) listener(value);
}

void Tween::Step() {
    // The default line is built once, at the first step, playing or not; `Duration` and the limits
    // should be set by then.
    if (m_pCurve.keys.empty()) m_pCurve = Curve::Linear(0, m_fMinValue, Duration, m_fMaxValue);
    if (!m_bPlaying) return;
    if (m_fLastTime < Duration) {
        Report(m_pCurve.Evaluate(Revert ? Duration - m_fLastTime : m_fLastTime));
    } else {
        m_bPlaying = false;
        // The clock seldom lands exactly on `Duration`, so the end of a pass reports the limit
        // itself.
        Report(Revert ? m_fMinValue : m_fMaxValue);
        // An endless tween leaves here, so it never calls `OnComplete` and never removes itself.
        if (RepeatTimes == 0) return Play();
        // With a `RepeatTimes` of 3, the count reaches 1 and 2 and the clock restarts; at 3 the
        // tween ends.
        if (++m_iHadRepeatTimes < RepeatTimes) {
            m_bPlaying = true;
            m_fLastTime = 0;
        } else {
            EndLastPass();
        }
    }
    m_fLastTime += Time::Delta();
}

void Tween::EndLastPass() {
    bool startsOver = false;
    // Every listener runs, but each answer replaces the one before.
    for (const auto& listener : std::vector(OnComplete)) startsOver = listener();
    if (startsOver) {
        Play();
    } else if (m_bAutoManager) {
        DestroyComponent();
    }
}

}  // namespace lumenar
