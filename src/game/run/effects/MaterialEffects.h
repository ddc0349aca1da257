#pragma once
#include "core/Vocabulary.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Texture.h"

namespace lumenar {

/// Tints, tiles and scrolls its renderer's own material, and with a `life` removes the node.
class PallexMaterial : public Component {
public:
    static void Describe(Type<PallexMaterial>& type);

    float life = 0;
    Color _TintColor{0.5f, 0.5f, 0.5f, 0.5f};
    Curve alphaCurve = Curve::Linear(0, 1, 2, 1);  ///< over the game's time, not the node's
    Vec2 UVTile = Vec2::One();
    Vec2 UVSpeed;

    void PallexDelete() { node->Destroy(); }

private:
    void OnStarted() override;
    void Step() override;
};

class RenderQueueSetter : public Component {
public:
    static void Describe(Type<RenderQueueSetter>& type);

    int renderQueue = 3100;

private:
    void OnCreated() override { Apply(); }
    void Step() override;
    void Apply();

    int PrerenderQueue = 0;
};

/// Draws after its parent.
class RenderBeyondParent : public Component {
    void OnStarted() override;
};

/// Bends the world: feeds shared materials, on which the values stay, a bend that may sway from side to side.
class CurveViewManager : public Component {
public:
    static void Describe(Type<CurveViewManager>& type);

    std::vector<std::shared_ptr<engine::Material>> materials;
    Vec3 offset;
    float distance = 0;
    float damp = 0;   ///< the sway's speed, in radians a second
    float range = 0;  ///< and its reach
    Vec3 curOffset;
    bool showFog = false;  ///< without it the materials are drawn plain and unbent
    float fogFar = 100;
    float fogNear = 20;

    /// Straightens the materials.
    void Reset();

private:
    void OnEnabled() override;
    void Step() override;

    void SetAll(std::string_view property, engine::Vec4 value) const;
    void WriteBend() const;

    float timer = 0;
};

/// Keeps particles in proportion to a model that changes its scale: that of `FollowScale`, else of the monster or the
/// root above.
class ParticleFixScale : public Component {
public:
    static void Describe(Type<ParticleFixScale>& type);

    float oriScaleValue = 1;  ///< the scale for which the particles were made
    Ref<Node> FollowScale;
    bool DontFixstartTime = false;

    void FixScale(float rate);

private:
    struct Original {
        Ref<engine::ParticleEmitter> emitter;
        float startSize;
        float startLifetime;
    };

    void OnCreated() override;
    void Step() override;

    std::vector<Original> originals;
    Vec3 lastScale;
};

}  // namespace lumenar
