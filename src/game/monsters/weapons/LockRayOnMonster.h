#pragma once
#include "core/Vocabulary.h"

namespace engine {
class LineRenderer;
}

namespace lumenar {

/// A monster's aiming ray: its end slides onto the hero's chest, and then it flashes. It is only a warning.
class LockRayOnMonster : public Component {
public:
    static void Describe(Type<LockRayOnMonster>& type);

    Ref<engine::LineRenderer> lineRender;
    float scanSpeed = 3;
    float size = 10;  ///< how far above and beside the hero it may start
    Ref<Node> lockOnEffect;
    Ref<Node> target;  ///< the hero's model, unless given
    /// Both go to "_TintColor" as they are.
    Color oriColor{255, 255, 255, 125};
    Color lockOnColor{255, 0, 0, 125};
    int flashinterval = 20;  ///< frames
    float lockOnDistance = 3;

    bool LockOnTarget();

private:
    void OnEnabled() override;
    void Step() override;

    Vec3 Chest() const;
    void Flash();
    void ShowEffectAt(Vec3 point);
    void Tint(Color color);

    Vec3 curTargetPos;
    Vec3 TargetPos;
    Vec3 lockOnPos;
    Color curColor;
    int flashCount = 0;
};

}  // namespace lumenar
