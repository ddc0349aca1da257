#pragma once
#include <functional>

#include "game/run/effects/EdgeColor.h"

namespace engine {
class Animator;
class Camera;
class BoxCollider;
class ParticleEmitter;
class SoundClip;
class SoundSource;
}  // namespace engine

namespace lumenar {

/// A weak point that a boss has opened. It faces the camera, changes colour as its time runs out, sheds its edges as
/// it is shot, and tells its owner when it breaks.
class AttackPointCtrl : public Component {
public:
    using OnAttackPointDestroy = std::function<void()>;

    static void Describe(Type<AttackPointCtrl>& type);

    float Health = 2;
    float changeColorTime = 0;  ///< seconds for the walk through the colours
    Ref<Node> ModelObj;
    std::vector<Ref<Node>> edges = std::vector<Ref<Node>>(3);
    std::vector<EdgeColor> edgeColors;
    Ref<engine::Animator> animator;
    Ref<Template> destroyEffect;
    bool DontScaleDestroyEffect = false;
    float shakeIntensity = 0;
    float shakeTime = 0;
    Ref<engine::SoundSource> audioSource;
    std::shared_ptr<engine::SoundClip> startAudio, hitAudio, breakAudio;

    float curHealth = 0;

    /// It keeps its particles and its hit box in proportion as `followScaleTr` grows from `baseScale`.
    void Init(OnAttackPointDestroy onDestroy, float baseScale, Ref<Node> followScaleTr);
    void OnBulletHurt(float damage);
    void FixPS(Ref<Node> effect) const;
    void FixScale(float rate);
    void ChangeEdgeColor();

private:
    void OnCreated() override;
    void OnEnabled() override { PlaySound(startAudio); }
    void Step() override;

    void PlaySound(const std::shared_ptr<engine::SoundClip>& sound);
    void ShedEdges();
    void Break();
    void FollowScale();

    OnAttackPointDestroy callBack;
    Ref<Node> followScaleTrans;
    Ref<engine::Camera> cam;  ///< the camera seen first
    std::vector<Ref<engine::ParticleEmitter>> pSList;
    std::vector<float> psStartSizeList;
    Ref<engine::BoxCollider> boxCol;
    Vec3 oriboxColSize;
    float oriScale = 1;
    float lastScale = 1;
    float curRate = 1;
    float Timer = 0;
    float shakeTimer = 0;
};

}  // namespace lumenar
