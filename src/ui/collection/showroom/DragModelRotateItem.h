#pragma once
#include "core/Vocabulary.h"
#include "engine/ui/Pointer.h"

namespace lumenar {

/// An area of a panel in which a drag turns the showroom's hero, a degree for a pixel, and lets him spin on.
class DragModelRotateItem : public Component, public engine::DragListener {
public:
    float deltaEuler = 0;
    Vec2 orginPos;
    Ref<Node> rotateModel;
    Vec3 orginEuler;

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    bool isTurning = false;
};

}  // namespace lumenar
