#pragma once
#include <span>

#include "game/hero/movement/TrackInfo.h"
#include "game/obstacles/motion/MovementBehaviour.h"

namespace engine {
class Camera;
}

namespace lumenar {

class ObstacleComponent;

/// The projectile of the clearing skills. It runs along the road ahead of the hero, or straight on where he does not
/// face along one, knocks obstacles away and kills monsters. While its own camera shows, the hero stands invincible.
class CleanObstacleItem : public MovementBehaviour {
public:
    static void Describe(Type<CleanObstacleItem>& type);

    float speed = 20;  ///< on the road, on top of the hero's
    float lifeTime = 1;
    float trackStartDistance = 5;
    std::vector<float> trackStartDistances;  ///< by projectile, in place of the single one
    std::vector<Ref<Node>> skillObjs;        ///< looks, of which a projectile shows one
    Ref<Template> hitEffect;
    bool useCameraFollow = false;
    Ref<engine::Camera> followCamera;
    float cameraStopTime = 0;  ///< the age at which the camera is given back; 0 keeps it
    bool dnotMove = false;
    float defalutCheckWidth = 15;  ///< the half width within which it finds the road
    bool isDirect = true;

    /// `index` numbers the projectiles of one skill; `duration` is the life in seconds.
    void Init(int index, float duration);
    void DisableScript();
    /// -1 when no segment holds the point.
    int GetWaypointIndex(std::span<const Ref<Node>> nodes, Vec3 point) const;
    /// From 1; 0 stands for the piece's current road.
    static int GetPathId(const engine::Collider& collider);

private:
    void Step() override;
    void OnTriggerEntered(Ref<engine::Collider> other) override;

    bool GetEnemyTrackInfo();
    bool HoldsCamera() const;
    void TakeCamera();
    void GiveRunBack();
    void FollowTrack();
    void HitObstacle(ObstacleComponent& obstacle);

    EnemyTrackInfo enemyTrackInfo;
    Vec3 moveDir;
    Vec3 preTrackPosition;
    float time = 0;
    float trackHeight = 1;
    float prePlayerSpeed = 0;
};

}  // namespace lumenar
