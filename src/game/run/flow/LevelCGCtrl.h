#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace engine {
class Animator;
}

namespace lumenar {

/// Base of the cut-scenes within a run: calls back once when the animator's state tagged "End" has played through.
/// A subclass with a `Step` of its own watches for its end itself.
class LevelCGCtrl : public Component {
public:
    using OnLevelCGEnd = CallBack_Void;

    /// An effect that a subclass starts during its scene.
    struct LMRParticleConfig {
        static void Describe(Type<LMRParticleConfig>& type);

        Ref<Template> effect_p;
        Ref<Node> parent_t;
        float time = 0;  ///< normalised time of the watched animation state
        bool isFollow = false;
    };

    static void Describe(Type<LevelCGCtrl>& type);

    std::vector<Ref<Node>> objects;  ///< switched on by Play
    Ref<engine::Animator> mainAnim;
    OnLevelCGEnd OnCGEnd;

    void Play(OnLevelCGEnd callBack);

protected:
    void Step() override;
};

}  // namespace lumenar
