#pragma once
#include <map>
#include <optional>

#include "core/Vocabulary.h"

namespace lumenar {

/// One running change of a model's size. With a curve that does not end at 1 it runs until it is replaced.
class ModelScaleUtils : public Component {
public:
    Curve scaleCurve = Curve::Linear(0, 0, 1, 1);  ///< over seconds
    bool startScale = false;

    void ScaleModel(Ref<Node> model, Vec3 size);

private:
    void Step() override;

    Ref<Node> targetObj;
    Vec3 targetSize = Vec3::One();
    Vec3 originalScaleVec = Vec3::One();
    float startTime = 0;
};

/// Grows and shrinks models along a curve, one change for each model at a time.
class ModelScaler {
public:
    static ModelScaler& instance();

    void ScaleMode(Ref<Node> model, Vec3 size, const std::optional<Curve>& curve = {});
    void ScaleComplete(Ref<Node> model);

private:
    Ref<Node> scalerObj;
    std::map<Ref<Node>, Ref<ModelScaleUtils>> modelList;
};

}  // namespace lumenar
