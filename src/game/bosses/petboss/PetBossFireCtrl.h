#pragma once
#include <memory>

#include "game/obstacles/motion/MovementBehaviour.h"

namespace engine {
class Animator;
}

namespace lumenar {

/// A fire of the pet boss: flies to the road, then rolls at the hero. It keeps its lane along the world's x axis, so
/// the road must run the way the level began.
class PetBossFireCtrl : public MovementBehaviour {
public:
    static void Describe(Type<PetBossFireCtrl>& type);

    float RunAfterSpeed = 1;
    float roadHeight = 5;  ///< the flight ends this far short of the point aimed at
    float defalutCheckWidth = 15;
    bool startRoll = false;
    std::shared_ptr<EnemyTrackInfo> trackInfo;

    void StartMove(Vec3 target, float speed);
    void StartRoll();
    void InitTrackInfo() { trackInfo = GetEnemyTrackInfo(); }
    /// Null when there is no road below.
    std::shared_ptr<EnemyTrackInfo> GetEnemyTrackInfo();
    static int GetPathId(Ref<engine::Collider> collider, Vec3 hitPoint);
    int GetWaypointIndex(const std::vector<Ref<Node>>& trackNode, Vec3 pos) const;
    Vec3 GetTrackPosition() const;

private:
    void OnCreated() override;
    void OnTriggerEntered(Ref<engine::Collider> other) override;
    void Step() override;
    void Roll(float distance);

    Ref<engine::Animator> anim;
    Vec3 targetPos;
    float movespeed = 0;
    float trackShift = 0;
    float trackHeight = 0;
    bool hasHit = false;  ///< its object goes at the end of the frame; a second contact before then must not hurt
};

/// One fire of a PetBossSkillPar.
struct PetSkillParConfig {
    static void Describe(Type<PetSkillParConfig>& type);

    Ref<Node> decoratePar;
    float speed = 5;
    float exitTime = 1.5f;
    float xOffset = 25;  ///< degrees: it is turned that far to one side, or to the other, or not at all
};

/// Rides with the pet boss and lets its fires go one by one. They end with it.
class PetBossSkillPar : public Component {
public:
    static void Describe(Type<PetBossSkillPar>& type);

    float lifeTime = 1;
    std::vector<PetSkillParConfig> decoratePar;

private:
    void OnEnabled() override;
    void Step() override;

    float timer = 0;
};

}  // namespace lumenar
