#pragma once
#include "core/Vocabulary.h"

namespace engine {
class ClipPlayer;
}

namespace lumenar {

/// A dummy of the preview stage: it walks forward until it is shot down or its time is up.
class UIObstacleCtr : public Component {
public:
    static void Describe(Type<UIObstacleCtr>& type);

    float LifeTime = 4;
    float MoveSpeed = 2;
    int Blood = 5;
    bool canHit = true;

    /// -1 stands for `Blood`.
    void init(int _blood);
    /// The hit points left; -1 when it cannot be hit.
    int OnObstacleHurt();
    void OnDie();

private:
    void Step() override;
    Routine showDisappear();

    Ref<engine::ClipPlayer> aniCtr;
    Vec3 moveDir;
    float time = 0;
    bool startFlag = false;
    int tempBlood = 0;
};

}  // namespace lumenar
