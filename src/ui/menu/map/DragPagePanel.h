#pragma once
#include <functional>

#include "core/Vocabulary.h"
#include "engine/reflect/EventList.h"
#include "engine/ui/Pointer.h"

namespace lumenar {

using ChangePageCallBack = std::function<void(int pageId)>;
using PageChangeEvent = engine::EventList;

/// Moves its content sideways from page to page, by drags or buttons. Its own frame is as wide as all pages together.
class DragPagePanel : public Component, public engine::DragListener {
public:
    static void Describe(Type<DragPagePanel>& type);

    ChangePageCallBack pageChangeEvent;
    PageChangeEvent pageEvent;
    float dragSpeed = 1;
    bool isHorizontal = true;
    bool isVertical = true;
    int maxPage = 3;
    float dragEffectDis = 100;  ///< a shorter drag stays on the page
    float bounceSpeed = 1;
    float outDragDis = 50;  ///< how far a drag may pass the first or the last page
    Vec3 startPosition, endPosition, targetPosition;
    bool isDrag = false;
    int pageId = 1;
    float dragWidth = 0;
    Ref<Node> moveTrans;

    Ref<Node> transform() const { return moveTrans; }

    void SetTargetPosition();
    void SetPageId(int page);
    void OnNextPage() { TurnPage(1); }
    void OnPrePage() { TurnPage(-1); }
    void CallPageChange();

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void SetDeagPosition();

private:
    void OnStarted() override;
    /// A drag cut off by the map's closing ends no drag, and would hold the content where it was left.
    void OnDisabled() override { isDrag = false; }
    void Step() override;
    void TurnPage(int step) { SetPageId(std::clamp(pageId + step, 1, maxPage)); }
    float PageWidth() const { return dragWidth / static_cast<float>(maxPage); }
};

}  // namespace lumenar
