/*
 * Slides a strip of pages sideways to the chosen page. A page change, from a button, a drag or
 * SetPageId, sets a target position and tells both kinds of listener; Step then eases the strip
 * there, except during a drag, which moves it directly.
 */
#include "ui/menu/map/DragPagePanel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Frame.h"

namespace lumenar {
namespace {

const Register<DragPagePanel> kRegistered;

}  // namespace

void DragPagePanel::Describe(Type<DragPagePanel>& type) {
    type.Field("pageEvent", &DragPagePanel::pageEvent)
        .Field("dragSpeed", &DragPagePanel::dragSpeed)
        .Field("isHorizontal", &DragPagePanel::isHorizontal)
        .Field("isVertical", &DragPagePanel::isVertical)
        .Field("maxPage", &DragPagePanel::maxPage)
        .Field("dragEffectDis", &DragPagePanel::dragEffectDis)
        .Field("bounceSpeed", &DragPagePanel::bounceSpeed)
        .Field("outDragDis", &DragPagePanel::outDragDis)
        .Field("moveTrans", &DragPagePanel::moveTrans)
        .Method("SetPageId", &DragPagePanel::SetPageId)
        .Method("OnNextPage", &DragPagePanel::OnNextPage)
        .Method("OnPrePage", &DragPagePanel::OnPrePage);
}

void DragPagePanel::OnStarted() {
    // The width comes first, as the target depends on it. A page set before the start was placed
    // with a width of 0; this places it anew.
    dragWidth = node->Get<engine::Frame>()->Width();
    SetTargetPosition();
}

void DragPagePanel::Step() {
    const Vec3 position = moveTrans->LocalPosition();
    if (isDrag || position == targetPosition) return;
    moveTrans->SetLocalPosition(Lerp(position, targetPosition, Time::Delta() * bounceSpeed));
}

void DragPagePanel::SetTargetPosition() {
    // With three pages of width W the strip rests at 0.5W, -0.5W and -1.5W.
    targetPosition = moveTrans->LocalPosition().WithX(PageWidth() * (1.5f - static_cast<float>(pageId)));
    CallPageChange();
}

void DragPagePanel::SetPageId(int page) {
    pageId = page;
    SetTargetPosition();
}

void DragPagePanel::CallPageChange() {
    if (pageChangeEvent) pageChangeEvent(pageId);
    pageEvent.Invoke(pageId);
}

void DragPagePanel::OnBeginDrag(const engine::PointerEvent&) {
    startPosition = moveTrans->LocalPosition();
    isDrag = true;
}

void DragPagePanel::OnDrag(const engine::PointerEvent& event) {
    const Vec3 pixels{isHorizontal ? event.delta.x : 0, isVertical ? event.delta.y : 0, 0};
    const Vec3 position = moveTrans->LocalPosition() + pixels * (dragSpeed / engine::Canvas::PixelsPerUnit());
    // The limits are the rest positions of pages 1 and 3, widened by outDragDis. A move beyond
    // them is dropped whole, its vertical part too.
    const bool isInReach = position.x <= outDragDis + PageWidth() * 0.5f && position.x > -1.5f * PageWidth() - outDragDis;
    if (isInReach) moveTrans->SetLocalPosition(position);
}

void DragPagePanel::OnEndDrag(const engine::PointerEvent&) {
    endPosition = moveTrans->LocalPosition();
    SetDeagPosition();
    isDrag = false;
}

void DragPagePanel::SetDeagPosition() {
    // With the default dragEffectDis, a travel of -120 turns to the next page; -60 leaves the
    // target as it was, and Step takes the strip back.
    const float travel = endPosition.x - startPosition.x;
    if (travel <= -dragEffectDis && pageId < maxPage) {
        OnNextPage();
    } else if (travel >= dragEffectDis && pageId > 1) {
        OnPrePage();
    }
}

}  // namespace lumenar
