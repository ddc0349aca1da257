#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// A bomb that bobs over a lane and bursts at a touch. The hero takes the harm himself, by its tag.
class BossBomb : public Component {
public:
    static void Describe(Type<BossBomb>& type);

    Curve WaterClip;
    Ref<Template> explosion;

    /// Sets `WaterClip` to the default bobbing.
    void GetCurve();

private:
    void OnStarted() override;
    void Step() override;
    void OnTriggerEntered(Ref<engine::Collider> other) override;

    Vec3 TempPos;
};

}  // namespace lumenar
