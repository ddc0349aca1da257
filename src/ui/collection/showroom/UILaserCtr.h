#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// A demo's beam, which grows along its z to a dummy and fells it.
class UILaserCtr : public Component {
public:
    static void Describe(Type<UILaserCtr>& type);

    float speed = 2;
    float oriLength = 10;   ///< of the model at scale 1
    float DestroyTime = 2;  ///< its life; it is full grown after this over `speed`
    Ref<Template> HitEffect;
    float HitCreateTime = 1;
    Ref<Node> targetObstacle;

    void init(float distance, Vec3 hitPoint);

private:
    void OnCreated() override;
    void Step() override;
    Routine createEffect();

    float targetscalez = 0;  ///< at full length
    Vec3 targetscale;        ///< applied each frame
    float Timer = 0;
    bool showFlag = false;
    Vec3 effctPos;
};

}  // namespace lumenar
