#include "ui/collection/showroom/DragModelRotateItem.h"

#include "ui/collection/showroom/DemoSceneManager.h"

namespace lumenar {
namespace {

const Register<DragModelRotateItem> kRegistered;

/// Degrees a frame for each pixel of the drag.
constexpr float kSpinPerPixel = 0.1f;

bool MayTurn() { return DemoSceneManager::instance && DemoSceneManager::instance->canRotateModel(); }

}  // namespace

void DragModelRotateItem::OnBeginDrag(const engine::PointerEvent& event) {
    isTurning = MayTurn();
    if (!isTurning) return;
    // Asked anew each time: the panel outlives the showroom.
    rotateModel = DemoSceneManager::instance->playerPos;
    DemoSceneManager::instance->isRotate = false;
    orginPos = event.position;
    orginEuler = rotateModel->LocalEuler();
}

void DragModelRotateItem::OnDrag(const engine::PointerEvent& event) {
    // A drag that began while the hero could not turn starts from here, not from where the last one began.
    if (!isTurning) return OnBeginDrag(event);
    if (!MayTurn() || !rotateModel) return;
    deltaEuler = orginPos.x - event.position.x;
    rotateModel->SetLocalEuler(orginEuler + Vec3::Up() * deltaEuler);
}

void DragModelRotateItem::OnEndDrag(const engine::PointerEvent& event) {
    if (!std::exchange(isTurning, false) || !MayTurn()) return;
    const float travel = orginPos.x - event.position.x;
    DemoSceneManager::instance->rotateModelAuto(travel > 0, std::abs(travel) * kSpinPerPixel);
    deltaEuler = 0;
}

}  // namespace lumenar
