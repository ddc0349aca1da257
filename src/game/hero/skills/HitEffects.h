#pragma once
#include <map>

#include "core/Vocabulary.h"

namespace engine {
class LineRenderer;
class ParticleEmitter;
}  // namespace engine

namespace lumenar {

/// The start sizes that particle emitters had when they were first seen, to scale them from.
class ParticleSizes {
public:
    void Record(Ref<Node> root);
    void Scale(float factor) const;

private:
    std::map<Ref<engine::ParticleEmitter>, float> sizes;
};

/// Swells the particles below a node and lets them shrink again; then its own node switches off.
class ParticleScaleAni : public Component {
public:
    static void Describe(Type<ParticleScaleAni>& type);

    Ref<Node> parTrans;
    float startSize = 1;
    float endSize = 1;
    float duration = 0;  ///< of each half

private:
    void OnEnabled() override;
    void Step() override;

    ParticleSizes parOrigin;
    float timer = 0;
};

/// The mark of a monster's claws in front of the camera. It returns to the pool by itself.
class ClawEffect : public Component {
public:
    static void Describe(Type<ClawEffect>& type);

    float hideTime = 2;
    Ref<Node> child;  ///< turned by the blow's angle
    float oriScaleValue = 1;
    Ref<Node> FollowScale;  ///< its world scale, against `oriScaleValue`, sizes the particles

    /// The z of `screenPos` is the depth.
    void Init(Vec3 screenPos, float angle);

private:
    void OnCreated() override { psStartSizeList.Record(node); }
    void LateStep() override;

    ParticleSizes psStartSizeList;
    bool isInited = false;
    float timer = 0;
};

/// Stretches a streak of particles and a line from a muzzle to a point.
class FireLineParticleSystemControl : public Component {
public:
    static void Describe(Type<FireLineParticleSystemControl>& type);

    float oriLength = 9;  ///< how far the particles fly in a second
    Ref<engine::ParticleEmitter> ps;
    Ref<Node> liuguang;  ///< the streak
    Ref<engine::LineRenderer> highdi;

    /// The line's points are in the frame of the parent of `be`.
    void SetPS(Ref<Node> be, Ref<Node> s, Vec3 end);

private:
    void Step() override;

    Ref<Node> beTrans;
    Ref<Node> start;
    Vec3 endPos;
};

/// Marks an explosion, and notes whether sound was on when it was made.
class ExplosionSound : public Component {
public:
    bool isMusicOn = false;

private:
    void OnCreated() override;
};

}  // namespace lumenar
