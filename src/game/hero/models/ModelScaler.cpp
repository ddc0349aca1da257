/*
 * Changes a model's scale over time through a component on one shared node that outlives scenes.
 * The map ties each model to its running change, and a new request ends the old one before it
 * starts.
 */
#include "game/hero/models/ModelScaler.h"

namespace lumenar {
namespace {

constexpr float kRemovalDelay = 0.1f;

}  // namespace

void ModelScaleUtils::ScaleModel(Ref<Node> model, Vec3 size) {
    targetObj = model;
    targetSize = size;
    originalScaleVec = model->LocalScale();
    startTime = Time::Now();
    startScale = true;
}

void ModelScaleUtils::Step() {
    if (!startScale || !targetObj) return;
    // With the default curve, a model going from 1 to 3 has 1.5 after a quarter of a second.
    targetObj->SetLocalScale(LerpUnclamped(originalScaleVec, targetSize, scaleCurve.Evaluate(Time::Now() - startTime)));
    if (targetObj->LocalScale() == targetSize) ModelScaler::instance().ScaleComplete(targetObj);
}

ModelScaler& ModelScaler::instance() {
    static ModelScaler scaler;
    return scaler;
}

void ModelScaler::ScaleMode(Ref<Node> model, Vec3 size, const std::optional<Curve>& curve) {
    if (!model) return;  // there is no scale to read from a missing model
    // Otherwise two components would write the same model's scale in turn.
    ScaleComplete(model);
    if (!scalerObj) {
        scalerObj = Node::Create("ModelScaler");
        scalerObj->KeepAcrossScenes();
    }
    const Ref<ModelScaleUtils> change = scalerObj->Add<ModelScaleUtils>();
    if (curve) change->scaleCurve = *curve;
    modelList[model] = change;
    change->ScaleModel(model, size);
}

void ModelScaler::ScaleComplete(Ref<Node> model) {
    const auto entry = modelList.extract(model);
    if (!entry || !entry.mapped()) return;
    // Stops Step at once, as the component itself lives on for the removal delay.
    entry.mapped()->startScale = false;
    entry.mapped()->DestroyComponent(kRemovalDelay);
}

}  // namespace lumenar
