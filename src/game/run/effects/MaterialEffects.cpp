/*
 * Changes how renderers draw while the game runs: tint, texture offset, queue, bend, fog and
 * particle size. The first three components work on the renderer's own material, fetched through
 * one helper, while the bend goes to a shared list of materials. Several of them remember the last
 * value they applied and act again only when it differs. The particle scaling records its emitters
 * once, on creation, and derives each later size from that record.
 */
#include "game/run/effects/MaterialEffects.h"

#include "game/monsters/control/MonsterControl.h"

namespace lumenar {

namespace {

using engine::Material, engine::Renderer;

const Register<PallexMaterial, RenderQueueSetter, RenderBeyondParent, CurveViewManager, ParticleFixScale> kRegistered;

// Null without a node, a renderer or a material, so callers test the result; a root's missing
// parent may be passed in.
std::shared_ptr<Material> OwnMaterialOf(Ref<Node> node) {
    const Ref<Renderer> renderer = node ? node->Get<Renderer>() : nullptr;
    return renderer ? renderer->OwnMaterial() : nullptr;
}

}  // namespace

void PallexMaterial::Describe(Type<PallexMaterial>& type) {
    type.Field("life", &PallexMaterial::life)
        .Field("_TintColor", &PallexMaterial::_TintColor)
        .Field("alphaCurve", &PallexMaterial::alphaCurve)
        .Field("UVTile", &PallexMaterial::UVTile)
        .Field("UVSpeed", &PallexMaterial::UVSpeed)
        .Method("PallexDelete", &PallexMaterial::PallexDelete);
}

void PallexMaterial::OnStarted() {
    if (life > 0) CallAfter("PallexDelete", life);
}

void PallexMaterial::Step() {
    const std::shared_ptr<Material> material = OwnMaterialOf(node);
    if (!material) return;
    // Starts from the field and not from the material's present colour, so the fade doesn't
    // compound: an alpha of 0.5 at a curve value of 0.5 gives 0.25 in every such frame. The offset
    // below does add up, which makes the texture scroll.
    material->SetColor("_TintColor", _TintColor.WithAlpha(_TintColor.a * alphaCurve.Evaluate(Time::Now())));
    if (UVTile != Vec2::One()) material->textureScale = UVTile;
    material->textureOffset += UVSpeed * Time::Delta();
}

void RenderQueueSetter::Describe(Type<RenderQueueSetter>& type) {
    type.Field("renderQueue", &RenderQueueSetter::renderQueue);
}

void RenderQueueSetter::Step() {
    if (renderQueue != PrerenderQueue) Apply();
}

void RenderQueueSetter::Apply() {
    if (const auto material = OwnMaterialOf(node)) material->renderQueue = renderQueue;
    // Remembered so that `Step` touches the material only after `renderQueue` has changed.
    PrerenderQueue = renderQueue;
}

void RenderBeyondParent::OnStarted() {
    constexpr int kLead = 100;
    const auto own = OwnMaterialOf(node), parents = OwnMaterialOf(node->Parent());
    // Higher queues draw later: a parent at 3000 puts this node at 3100. It is read once, so later
    // changes of the parent's queue are not followed.
    if (own && parents) own->renderQueue = parents->renderQueue + kLead;
}

void CurveViewManager::Describe(Type<CurveViewManager>& type) {
    type.Field("materials", &CurveViewManager::materials)
        .Field("offset", &CurveViewManager::offset)
        .Field("distance", &CurveViewManager::distance)
        .Field("damp", &CurveViewManager::damp)
        .Field("range", &CurveViewManager::range)
        .Field("curOffset", &CurveViewManager::curOffset)
        .Field("showFog", &CurveViewManager::showFog)
        .Field("fogFar", &CurveViewManager::fogFar)
        .Field("fogNear", &CurveViewManager::fogNear)
        .Method("Reset", &CurveViewManager::Reset);
}

void CurveViewManager::OnEnabled() {
    for (const auto& material : materials) {
        if (!material) continue;
        if (!showFog) {
            material->SetShader("Unlit/Texture");
            continue;
        }
        material->SetShader("Custom/Curve");
        material->SetVector("_QOffset", {curOffset.x, curOffset.y, curOffset.z, 0});
        material->SetFloat("_Dist", distance);
    }
}

void CurveViewManager::Step() {
    if (range > 0 || offset.SqrLength() > 0) {
        // Writes the bend computed in the previous frame, then prepares the next. With an offset
        // of 5 and a range of 10, x sways between -5 and 15. When both are zero nothing is
        // written, and the materials keep their last bend.
        WriteBend();
        timer += Time::Delta() * damp;
        curOffset = offset + Vec3::Right() * (std::sin(timer) * range);
    }
    if (!showFog) return;
    SetAll("_FogFar", {fogFar});
    SetAll("_FogNear", {fogNear});
}

// Lasts only while `offset` and `range` are zero; otherwise the next `Step` writes the bend again.
void CurveViewManager::Reset() { SetAll("_QOffset", {}); }

void CurveViewManager::WriteBend() const {
    SetAll("_QOffset", {curOffset.x, curOffset.y, curOffset.z, 0});
    SetAll("_Dist", {distance});
}

void CurveViewManager::SetAll(std::string_view property, engine::Vec4 value) const {
    for (const auto& material : materials) {
        if (material) material->SetVector(property, value);
    }
}

void ParticleFixScale::Describe(Type<ParticleFixScale>& type) {
    type.Field("oriScaleValue", &ParticleFixScale::oriScaleValue)
        .Field("FollowScale", &ParticleFixScale::FollowScale)
        .Field("DontFixstartTime", &ParticleFixScale::DontFixstartTime);
}

void ParticleFixScale::OnCreated() {
    // Starting from the scale the particles were made for, a model already at that scale triggers
    // no change and no restart.
    lastScale = Vec3::One() * oriScaleValue;
    for (const auto& emitter : node->GetAllInChildren<engine::ParticleEmitter>()) {
        // The sizes are set from the model's scale here, so the emitter must not scale them once more.
        emitter->followScale = false;
        originals.push_back({emitter, emitter->startSize, emitter->startLifetime});
    }
}

void ParticleFixScale::Step() {
    if (!FollowScale) {
        const auto monster = node->Root()->Get<MonsterControl>();
        FollowScale = monster && monster->monsterTrans ? monster->monsterTrans : node->Root();
    }
    // Turning a model changes the last digits of its world scale, which must not restart the effect.
    constexpr float kSameScale = 1e-3f;
    const Vec3 scale = FollowScale->WorldScale();
    // A zero `oriScaleValue` turns the scaling off, and keeps the division below from dividing by
    // zero.
    if (Distance(scale, lastScale) < kSameScale || oriScaleValue == 0) return;
    FixScale(scale.x / oriScaleValue);
    lastScale = scale;
    // Switching the node off and on restarts the effect, so that it plays with the new sizes and
    // lifetimes.
    node->SetActive(false);
    node->SetActive(true);
}

void ParticleFixScale::FixScale(float rate) {
    for (const Original& original : originals) {
        if (!original.emitter) continue;
        // Always from the recorded size: one of 4 becomes 6 at a rate of 1.5, and 2 at a later
        // rate of 0.5, whatever came between.
        original.emitter->startSize = original.startSize * rate;
        if (!DontFixstartTime) original.emitter->startLifetime = original.startLifetime * rate;
    }
}

}  // namespace lumenar
