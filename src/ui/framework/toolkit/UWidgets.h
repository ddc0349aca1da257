#pragma once
#include "core/Vocabulary.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"

/// The tool library's widgets.
namespace lumenar {

class TweenHelper {
public:
    static engine::TweenHandle LocalMoveY(Ref<Node> target, float endValue, float duration, bool snapping) {
        return engine::Tweens::MoveLocalAxis(target, 1, endValue, duration).SetSnapping(snapping);
    }
    static engine::TweenHandle Scale(Ref<Node> target, Vec3 endValue, float duration) {
        return engine::Tweens::Scale(target, endValue, duration);
    }
    static int Kill(Ref<Node> target, bool complete) { return engine::Tweens::Kill(target, complete); }
};

/// A button that can swell when pressed, pulse when idle, drop a quick second click and log the page that it leads to.
class UButton : public engine::Button {
public:
    static constexpr float MIN_TIME_BETWEEN_CLICK = 0.3f;

    static void Describe(Type<UButton>& type);

    static inline Ref<UButton> current;  ///< which took the last click

    bool needChangeScaleOnClick = false;
    float scaleMultipleOnClick = 1.2f;
    float scaleTimeOnClick = 0.3f;
    Curve animationCurveOnClick;  ///< without keys, linear
    bool needChangeScale = false;
    float scaleMultiple = 1.2f;
    float scaleTime = 1;
    Curve animationCurve;
    bool canDoubleClick = false;  ///< set, it drops a click that follows any UButton's too soon
    bool needSendPageLog = false;
    bool isPage = false;
    std::string pagePage;
    std::string toName;
    std::string mark;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    void OnCreated() override { startScale = node->LocalScale(); }
    void OnEnabled() override { Pulse(); }
    void OnDisabled() override { Rest(); }

    void Pulse();
    void Rest();
    engine::TweenHandle ScaleForPress(float multiple);
    void SendPageLog() const;

    static inline float lastTime = 0;
    Vec3 startScale;
};

/// Shows a button as done, claimed or at its top: its face and contents give way to its "Done" child, the kit's pill,
/// while it still takes presses, to answer them with a tip. Undone, it shows its contents again, the pill hidden.
void ShowAsDone(Ref<Node> button, bool isDone);

/// A tip that rises and removes itself.
class UAlertTipItem : public Component {
public:
    virtual void SetText(const std::string& tip) = 0;
    void startMove();

protected:
    void OnCreated() override { node->SetAsLastSibling(); }
};

/// Tells its materials where it is and how large its tree is drawn.
class UEffectAdjust : public Component {
public:
    static void Describe(Type<UEffectAdjust>& type);

    bool isShareMat = true;

private:
    void OnStarted() override;
};

/// For an editor: a field's display name.
struct EditorName {
    std::string_view cnName;
    bool showSaveLoadBtn = false;
    bool enable = true;
    bool visible = true;
};

/// For an editor: shows a field only while another has a given value.
struct UToggleField {
    constexpr UToggleField(std::string_view name, bool isTrue) : flagofShow("bool"), name(name), isTrue(isTrue) {}
    constexpr UToggleField(std::string_view ename, int evalue, bool CheckIs)
        : flagofShow(CheckIs ? "enum_True" : "enum_False"), ename(ename), evalue(evalue) {}

    std::string_view flagofShow;
    std::string_view name;
    bool isTrue = false;
    std::string_view ename;
    int evalue = 0;
};

}  // namespace lumenar
