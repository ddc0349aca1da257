#pragma once
#include "game/run/flow/LevelCGCtrl.h"

namespace lumenar {

/// The cut-scene in which the hero finishes Drask. It watches its animators, places the effects, and removes itself.
class BossDraskCGCtrl : public LevelCGCtrl {
public:
    enum class Stage { Landing = 1, Smoke = 2, Move = 3, Hit = 5, Pose = 6, End = 7 };

    static void Describe(Type<BossDraskCGCtrl>& type);

    int roleID = 1;
    Ref<Template> LMRLandingParticle;
    Ref<Node> LMRLandingParticleTR;
    Ref<Template> DraskSmokeParticle;
    Ref<Node> DraskSmokeTR;
    std::vector<LevelCGCtrl::LMRParticleConfig> LMRParticleConfigs;  ///< the finishing move's cues, in firing order
    Ref<Template> DraskHurtParticle;
    Ref<Node> DraskHurtParticleTR;
    Ref<engine::Animator> lmrAnim, draskAnim, camAnim;
    // Normalised times of the animators' states, like those of the cues.
    float landingTime = 0.5f;
    float draskSmokeTime = 0.5f;
    float draskHurtTime = 0.9f;
    float winSoundTime = 0.9f;
    Stage step = Stage::Landing;

    void CreateParticle(Vec3 pos, Ref<Template> effect);
    void CreateParticle(const LevelCGCtrl::LMRParticleConfig& particleConfig);
    void UpdateLMRPart2();

private:
    void OnEnabled() override;
    void Step() override;

    void ShowAt(Ref<Node> place, Ref<Template> effect);
    void Finish();

    int part2Step = 0;
};

}  // namespace lumenar
