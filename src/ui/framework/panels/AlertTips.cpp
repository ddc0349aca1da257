/*
 * Shows floating tips and moves them with routines. showMyTips clears or lifts the tips already in
 * the manager's panel, then creates a new one and sends it the text; AlertItem sizes its pill,
 * appears, waits, leaves and destroys its node. PushUp reads the `TipState` that this routine
 * sets, to choose how to lift a tip. UIAlertItem runs a simpler course, reports to a callback and
 * only hides its node.
 */
#include "ui/framework/panels/AlertTips.h"

#include "core/log/VelkoLog.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar {
namespace {

using engine::Tweens;

const Register<UIAlertItem, AlertItem> kRegistered;

constexpr float kLeaveTime = 0.3f;
constexpr float kHighestEnd = 700;
/// Around the text, on each side of the pill.
constexpr Vec2 kTipMargin{36, 10};

/// A short notice gets a short pill, so that it hides as little as it can; a long one wraps within the template's
/// own width.
void ShowTipText(Node& tip, const std::string& text) {
    const Ref<engine::Label> label = tip.GetInChildren<engine::Label>();
    label->text = text;
    const Ref<engine::Frame> plate = tip.Get<engine::Frame>();
    const Ref<engine::Frame> lines = label->node->Get<engine::Frame>();
    if (!plate || !lines || lines == plate) return;
    const float widest = plate->Width() - 2 * kTipMargin.x;
    // Measured twice: at full width for the natural width, then at the final width, because
    // wrapping decides the height. In a plate 400 wide the text may take 328; a natural width of
    // 200 gives a plate of 272, and one of 500 keeps 400.
    lines->SetWidth(widest);
    const Vec2 natural = label->PreferredSize();
    lines->SetWidth(std::min(natural.x, widest));
    const float height = label->PreferredSize().y;
    lines->SetHeight(height);
    plate->SetSize({std::min(natural.x, widest) + 2 * kTipMargin.x, std::max(plate->Height(), height + 2 * kTipMargin.y)});
}

/// `lift` is the height of the tips that came after this one.
void PushUp(AlertItem& item, float tipHeight, float lift) {
    if (item.TipState == TipMoveState::Appear) {
        item.ToPos().y = std::min(item.ToPos().y + lift, kHighestEnd);
        // `StayPos` itself is not changed, so `lift` is the whole height above it and not an
        // addition to an earlier push.
        item.ChangeMoveTo(item.StayPos() + Vec3::Up() * lift);
    } else if (item.TipState == TipMoveState::Show) {
        item.node->SetLocalPosition(item.node->LocalPosition() + Vec3::Up() * tipHeight);
    }
    // On the default path with a height of 60, a resting tip goes from 250 to 310, 370 and 430,
    // and is destroyed as it passes 400.
    if (item.IsPastEnd()) item.node->Destroy();
}

void ShowFadingTip(UIManager& manager, const std::string& tips, bool showSingle, std::span<const Vec3> customPath) {
    if (!manager.AlertTipPanel) return;
    if (showSingle) {
        for (const Ref<Node>& tip : manager.AlertTipPanel->Children()) tip->Destroy();
    }
    if (!manager.AlertTip) return;
    const float height = manager.AlertTip->Get<engine::Frame>()->size.y;
    // Counted before the new tip is created. Three tips of height 60 get lifts of 180, 120 and 60,
    // so the last child leaves one place free.
    int newerTips = manager.AlertTipPanel->ChildCount();
    for (const Ref<Node>& tip : manager.AlertTipPanel->Children()) {
        if (showSingle) break;
        AlertItem& item = *tip->Get<AlertItem>();
        if (!customPath.empty()) item.setCustomPos(customPath);
        PushUp(item, height, height * static_cast<float>(newerTips--));
    }

    const Ref<Node> tip = manager.CreateTip();
    // The path has to be set before the message, since AppearAndLeave begins by placing the tip at
    // FromPos.
    if (!customPath.empty()) tip->Get<AlertItem>()->setCustomPos(customPath);
    tip->Send("showTip", tips);
}

}  // namespace

void UIAlertItem::showTip(const std::string& tips, float delayTime, float time, Vec3 fromPos, Vec3 toPos, Vec3 endPos, OnAlertTipFinish evt) {
    mEvt = std::move(evt);
    ShowTipText(*node, tips);
    node->SetLocalPosition(fromPos);
    node->SetActive(true);
    StartRoutine(Rise(delayTime, time, toPos, endPos));
}

void UIAlertItem::showTip(const std::string& tips) {
    if (const Ref<UIManager> manager = UIManager::instance) {
        showTip(tips, 0, manager->defaultTime, manager->defaultFromPos, manager->defaultTopPos, manager->defaultEndPos, {});
    } else {
        showTip(tips, 0, kTipTime, kTipFromPos, kTipTopPos, kTipEndPos, {});
    }
}

Routine UIAlertItem::Rise(float delayTime, float time, Vec3 toPos, Vec3 endPos) {
    co_await Seconds(delayTime);
    Tweens::MoveLocal(node, toPos, time / 2);
    co_await Seconds(time / 2);
    // With a time of 3 and no delay, the callback gets true at 1.5 s and false at 1.8 s.
    if (mEvt) mEvt(this, true);
    Tweens::MoveLocal(node, endPos, kLeaveTime);
    co_await Seconds(kLeaveTime);
    node->SetActive(false);
    if (mEvt) mEvt(this, false);
}

void AlertItem::Describe(Type<AlertItem>& type) {
    type.Field("appearTime", &AlertItem::appearTime)
        .Field("stayTime", &AlertItem::stayTime)
        .Field("disappearTime", &AlertItem::disappearTime)
        .Method("showTip", &AlertItem::showTip);
}

void AlertItem::showTip(const std::string& tips) {
    ShowTipText(*node, tips);
    StartRoutine(AppearAndLeave());
}

void AlertItem::setCustomPos(std::span<const Vec3> positons) {
    customPath.reset();
    if (positons.size() != 3) return VelkoLog::Error("位置配置错误");
    customPath = {positons[0], positons[1], positons[2]};
}

void AlertItem::ChangeMoveTo(Vec3 newPos) {
    movement.Kill();
    movement = Tweens::MoveLocal(node, newPos, appearTime);
}

Routine AlertItem::AppearAndLeave() {
    TipState = TipMoveState::Appear;
    node->SetLocalPosition(FromPos());
    ChangeMoveTo(StayPos());
    // Only this first movement carries the callback; one that PushUp starts through ChangeMoveTo
    // does not set Show at its end.
    movement.OnComplete([this] { TipState = TipMoveState::Show; });
    Tweens::Alpha(node, 0, appearTime).Reverse();
    co_await Seconds(stayTime);

    // Keeps PushUp from shifting the tip while its leaving movement runs.
    TipState = TipMoveState::Disappera;
    // A tip already pushed beyond the end would have to move back down, so it goes at once.
    if (!IsPastEnd()) {
        Tweens::MoveLocal(node, ToPos(), disappearTime);
        Tweens::Alpha(node, 0, disappearTime);
        co_await Seconds(disappearTime);
    }
    node->Destroy();
}

void UIManagerExtension::showMyTips(Ref<UIManager> um, const std::string& tips, bool showSingle) { ShowFadingTip(*um, tips, showSingle, {}); }

void UIManagerExtension::showMyTips(Ref<UIManager> um, const std::string& tips, bool showSingle, Vec3 from, Vec3 stay, Vec3 to) {
    ShowFadingTip(*um, tips, showSingle, std::array{from, stay, to});
}

}  // namespace lumenar
