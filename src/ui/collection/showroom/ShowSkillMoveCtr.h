#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// Flies a skill's projectile through the showroom. The run, which shares those templates, removes it.
class ShowSkillMoveCtr : public Component {
public:
    static void Describe(Type<ShowSkillMoveCtr>& type);

    float speed = 20;
    bool isAvailable = true;  ///< not in flight, so its spawner may use it again

    /// `index` is its place in the burst.
    void Init(int index, float duration, bool isDestroy);

private:
    void OnCreated() override { SetEnabled(false); }
    void Step() override;

    float timeLeft = 0;
    bool isDestroyPref = false;
};

}  // namespace lumenar
