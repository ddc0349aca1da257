/*
 * Animates and filters button presses, floats tips upward and feeds a renderer's position and
 * scale to its materials. UButton derives its scales from the startScale taken at creation, so
 * repeated presses don't add up. Its idle pulse runs while it is enabled, gives way to the press
 * tween and resumes once the release tween is done. The click filter uses a time shared by all
 * UButtons.
 */
#include "ui/framework/toolkit/UWidgets.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Picture.h"
#include "platform/sdk/tools/USDKUtils.h"

namespace lumenar {
namespace {

const Register<UButton, UEffectAdjust> kRegistered;

}  // namespace

void ShowAsDone(Ref<Node> button, bool isDone) {
    if (!button) return;
    if (const auto face = button->Get<engine::Picture>()) face->SetEnabled(!isDone);
    // With isDone set, "Done" is turned on and the other children off; without it, the reverse.
    for (const Ref<Node>& part : button->Children()) part->SetActive((part->Name() == "Done") == isDone);
}

void UButton::Describe(Type<UButton>& type) {
    type.Field("needChangeScaleOnClick", &UButton::needChangeScaleOnClick)
        .Field("scaleMultipleOnClick", &UButton::scaleMultipleOnClick)
        .Field("scaleTimeOnClick", &UButton::scaleTimeOnClick)
        .Field("animationCurveOnClick", &UButton::animationCurveOnClick)
        .Field("needChangeScale", &UButton::needChangeScale)
        .Field("scaleMultiple", &UButton::scaleMultiple)
        .Field("scaleTime", &UButton::scaleTime)
        .Field("animationCurve", &UButton::animationCurve)
        .Field("canDoubleClick", &UButton::canDoubleClick)
        .Field("needSendPageLog", &UButton::needSendPageLog)
        .Field("isPage", &UButton::isPage)
        .Field("pagePage", &UButton::pagePage)
        .Field("toName", &UButton::toName)
        .Field("mark", &UButton::mark);
}

void UButton::Pulse() {
    if (!needChangeScale) return;
    TweenHelper::Scale(node, startScale * scaleMultiple, scaleTime)
        .SetEase(animationCurve)
        .SetLoops(engine::TweenHandle::kForever);
}

void UButton::Rest() {
    // The tween is dropped wherever it stands, so the scale must be set back by hand.
    TweenHelper::Kill(node, false);
    node->SetLocalScale(startScale);
}

engine::TweenHandle UButton::ScaleForPress(float multiple) {
    // Linear goes first, as the ease that remains when the curve has no keys.
    return TweenHelper::Scale(node, startScale * multiple, scaleTimeOnClick)
        .SetEase(engine::Ease::Linear)
        .SetEase(animationCurveOnClick);
}

void UButton::OnPointerDown(const engine::PointerEvent& event) {
    if (needChangeScaleOnClick) {
        // Stops the pulse, which would otherwise work on the scale together with the press tween.
        Rest();
        ScaleForPress(scaleMultipleOnClick);
    }
    Button::OnPointerDown(event);
}

void UButton::OnPointerUp(const engine::PointerEvent& event) {
    if (needChangeScaleOnClick) ScaleForPress(1).SetOwner(this).OnComplete([this] { Pulse(); });
    Button::OnPointerUp(event);
}

void UButton::OnPointerClick(const engine::PointerEvent& event) {
    // After a click at 10.0, one at 10.2 is dropped, being 0.2 later. A dropped click doesn't
    // renew the time, so one at 10.4 passes.
    if (canDoubleClick && Time::RealNow() - lastTime < MIN_TIME_BETWEEN_CLICK) return;
    // Set before the base class handles the click, so that its handlers can read which button it
    // was.
    current = this;
    lastTime = Time::RealNow();
    if (needSendPageLog) SendPageLog();
    Button::OnPointerClick(event);
}

void UButton::SendPageLog() const {
    if (pagePage.empty()) {
        engine::Log::Error(node->Name() + " 需要发送界面跳转日志，但是没有设置界面名称,发送失败！");
    } else if (toName.empty()) {
        engine::Log::Error(node->Name() + " 需要发送界面跳转日志，但是没有按钮/跳往的界面名称,发送失败！");
    } else {
        USDKUtils::ULogSender::SendPageLog(isPage, pagePage, toName, mark);
    }
}

void UAlertTipItem::startMove() {
    const float start = node->LocalPosition().y;
    // On a screen 1920 high this is 240: the tip rises 480 in the first second and 240 more in the
    // next, waits half a second and is destroyed.
    const auto eighth = static_cast<float>(engine::Screen::Height() / 8);
    engine::Tweens::Sequence(node)
        .Append(TweenHelper::LocalMoveY(node, start + 2 * eighth, 1, true))
        .Append(TweenHelper::LocalMoveY(node, start + 3 * eighth, 1, true))
        .AppendInterval(0.5f)
        .OnComplete([tip = node] { tip->Destroy(); });
}

void UEffectAdjust::Describe(Type<UEffectAdjust>& type) {
    type.Field("isShareMat", &UEffectAdjust::isShareMat);
}

void UEffectAdjust::OnStarted() {
    const Ref<engine::Renderer> renderer = Get<engine::Renderer>();
    if (!renderer) return;
    // The material list is taken once, so later changes to isShareMat or to the renderer's
    // materials have no effect here. Shared materials hold one set of values, which is why they
    // are written before the draw.
    renderer->beforeDraw = [trans = node, mats = isShareMat ? renderer->SharedMaterials() : renderer->OwnMaterials()] {
        // The scale is that of the tree's root, not of this node.
        const Vec3 position = trans->Position(), scale = trans->Root()->WorldScale();
        for (const auto& material : mats) {
            if (!material) continue;
            material->SetVector("_Position", {position.x, position.y, position.z, 0});
            material->SetVector("_Scale", {scale.x, scale.y, scale.z, 0});
        }
    };
}

}  // namespace lumenar
