#pragma once
#include "game/run/buildings/BuildInfo.h"

namespace engine {
class ClipPlayer;
struct ClipState;
}

namespace lumenar {

/// Sets a building in motion when the hero comes near: a slide, an endless turn, or a clip that was held at its first
/// frame. Pooled: it waits again each time it is enabled.
class BuildComponent : public Component {
public:
    enum class MoveType { 两点移动, 旋转, 静止 };
    enum class RotateType { X轴, Y轴, Z轴 };
    enum class AnimType { 无, 暂停后播放一次 };

    static void Describe(Type<BuildComponent>& type);

    // The plan's record replaces all of these but `animType` and `anim`.
    MoveType moveType = MoveType::两点移动;
    RotateType rotateType = RotateType::X轴;
    AnimType animType = AnimType::无;
    Vec3 target;      ///< the slide's offset, in the world
    float speed = 0;  ///< units or radians a second
    float acceration = 0;
    float activeDis = 0;  ///< ahead of the hero
    Ref<engine::ClipPlayer> anim;
    std::optional<ObstacleAnimClip> animClip;

    void Deserialize(const BuildComponentInfo& info);
    void Serialize(BuildComponentInfo& info) const;

private:
    void OnEnabled() override { InitAnim(); }
    void OnDisabled() override { showEffect = isMoveEnd = false; }
    void Step() override;

    void Init();
    void InitAnim();
    void UpdateMoveTowards();
    void UpdateRotation();
    void UpdateAnim();
    /// The clip to hold and play, when the template has one.
    std::shared_ptr<engine::ClipState> Clip() const;

    Ref<Node> playerTrans;  ///< the hero's, found at the first test
    bool showEffect = false;
    bool isMoveEnd = false;
    bool isPlayAnim = false;
    Vec3 direction;  ///< of the slide, or the axis of the turn
    float startSpeed = 0;
    Vec3 startPos;  ///< where the slide ends
};

}  // namespace lumenar
