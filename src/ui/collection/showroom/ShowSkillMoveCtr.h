#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// Flies a skill's projectile through the preview stage's dummies. The run, which shares some templates, removes it.
class ShowSkillMoveCtr : public Component {
public:
    static void Describe(Type<ShowSkillMoveCtr>& type);

    std::vector<Ref<Node>> skillObjs;  ///< looks, taken in turn through a burst
    bool dnotMove = false;
    float MoveDelay = 0;
    float speed = 20;
    Ref<Template> HitEffect;
    Vec3 FixHitPos;
    int HitPosOffsetX = 0, HitPosOffsetY = 0, HitPosOffsetZ = 0;  ///< the hit effect's random spread
    std::vector<float> trackStartDistances;                       ///< head starts, taken in turn
    bool isAvailable = true;                                      ///< not in flight, so its spawner may use it again

    /// `index` is its place in the burst.
    void Init(int index, float duration, bool isDestroy);
    void ShowSkillObjs(int index);

private:
    void OnCreated() override { SetEnabled(startFlag); }
    void Step() override;
    void OnTriggerEntered(Ref<engine::Collider> other) override;
    void Retire();

    Vec3 moveDir;
    float lifeTime = 1;
    float time = 0;
    bool startFlag = false;
    bool isDestroyPref = false;
};

}  // namespace lumenar
