#pragma once
#include "game/obstacles/motion/MoveTypes.h"
#include "game/obstacles/parts/ObstacleAnimClip.h"

namespace engine {
class ClipPlayer;
}

namespace lumenar {

struct ObstacleComponentFieldInfo;

/// An obstacle's clips: it appears when the hero is near, idles, and once activated plays a clip and then a loop. Each
/// phase picks from its list at random. Without an `activeType` it never leaves its appearance.
class ObstacleAnimComponent : public Component {
public:
    enum class AnimState { Hide, Show, Idle, Active, Actived };

    static void Describe(Type<ObstacleAnimComponent>& type);

    ActiveType activeType = ActiveType::无;
    Ref<engine::ClipPlayer> anim;  ///< without it, the first one below; its node is hidden until it appears
    AnimState animState = AnimState::Idle;
    std::vector<ObstacleAnimClip> showAnimClips;
    std::vector<ObstacleAnimClip> idleAnimClips;
    std::vector<ObstacleAnimClip> activeAnimClips;
    std::vector<ObstacleAnimClip> activedAnimClips;
    float showAnimDis = 0;  ///< both as for IsHeroInRange
    float activeAnimDis = 0;

    void Reset();
    void UpdateAnimation();
    /// The hero has touched it.
    void GetTrigger() { Activate(ActiveType::主角碰撞); }

    void ResetShowAnim();
    void AfterShow();
    bool ResetIdleAnim();
    bool ResetActiveAnim();
    Routine PlayActiveAnim();
    void PlayActivedAnim();
    void CheckShow();
    void CheckActive();

    void Deserialize(const ObstacleComponentFieldInfo& fieldInfo);
    void Serialized(ObstacleComponentFieldInfo& fieldInfo) const;

private:
    void OnTriggerEntered(Ref<engine::Collider> other) override;
    void Activate(ActiveType cause);
    /// False when there is no such clip.
    bool Cue(const std::string& name, int wrapMode, float fraction = 0);

    // The chosen clips; empty for none.
    std::string showAnimName;
    std::string animClipName;
    std::string activeAnimName;
};

}  // namespace lumenar
