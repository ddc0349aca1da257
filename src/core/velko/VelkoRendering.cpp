/*
 * Adjusts what a node's renderers, trail and animator show. The scroller and the trail component
 * work over many frames and keep the value they replaced, to put it back later. The queue and
 * order components write once at the start and switch themselves off, unless `autoPlay` is off,
 * when they wait for a call. Materials are the shared ones, so a change reaches every renderer
 * that uses them.
 */
#include "core/velko/VelkoRendering.h"

#include "core/log/VelkoLog.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"

namespace lumenar {
namespace {

using engine::Material;
using engine::Renderer;

const Register<VelkoUVAnim, VelkoRenderQueue, VelkoSortingOrder, TrailRendererClear, VelkoAnimator> kRegistered;

constexpr float kClearingLifetime = 0.01f;
// Longer than the clearing lifetime, so that the old points have expired before the trail gets its
// own lifetime back.
constexpr float kClearingTime = 0.02f;

}  // namespace

void VelkoUVAnim::Describe(Type<VelkoUVAnim>& type) {
    type.Field("animMaterial", &VelkoUVAnim::animMaterial)
        .Field("offsetSpeed", &VelkoUVAnim::offsetSpeed)
        .Field("offsetMin", &VelkoUVAnim::offsetMin)
        .Field("offsetMax", &VelkoUVAnim::offsetMax);
}

void VelkoUVAnim::SetMaterial(std::shared_ptr<Material> material) {
    animMaterial = std::move(material);
    // `Init` reads through the material, so it may run only once the check has passed.
    CheckMaterial() ? SetEnabled(false) : Init();
}

bool VelkoUVAnim::CheckMaterial() const { return !animMaterial || !animMaterial->mainTexture; }

// One copy is scrolled from here on; the other stays untouched for `OnDestroyed` to write back
// into the shared material.
void VelkoUVAnim::Init() { defOffset = currOffset = animMaterial->textureOffset; }

// With a range of -1 to 1, 1.02 becomes 0.02 and -1.02 becomes -0.02. A whole unit is one full
// repeat, so a repeating texture shows no jump. It steps only once a call, so an offset far
// outside needs several.
float VelkoUVAnim::GetOffset(float offset, float min, float max) {
    if (offset > max) return offset - 1;
    return offset < min ? offset + 1 : offset;
}

void VelkoUVAnim::OnStarted() {
    const auto renderer = Get<Renderer>();
    if (!renderer) return SetEnabled(false);
    if (!animMaterial) SetMaterial(renderer->SharedMaterial());
}

void VelkoUVAnim::Step() {
    if (CheckMaterial()) return SetEnabled(false);
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        // An axis without speed is left out altogether, so its offset is not pulled into the range
        // either.
        if (offsetSpeed.*axis == 0) continue;
        const float moved = currOffset.*axis + offsetSpeed.*axis * Time::Delta();
        currOffset.*axis = GetOffset(moved, offsetMin.*axis, offsetMax.*axis);
    }
    animMaterial->textureOffset = currOffset;
}

void VelkoUVAnim::OnDestroyed() {
    if (!CheckMaterial()) animMaterial->textureOffset = defOffset;
}

void VelkoRenderQueue::Describe(Type<VelkoRenderQueue>& type) {
    type.Field("renderQueueBase", &VelkoRenderQueue::renderQueueBase)
        .Field("autoPlay", &VelkoRenderQueue::autoPlay)
        .Method("SetQueue", &VelkoRenderQueue::SetQueue)
        .Method("GetQueue", &VelkoRenderQueue::GetQueue);
}

void VelkoRenderQueue::SetRenderQueue() {
    if (!autoPlay) return;
    SetQueue();
    SetEnabled(false);
}

void VelkoRenderQueue::SetQueue() {
    for (const auto& material : GetMaterial()) material->renderQueue = renderQueueBase;
}

void VelkoRenderQueue::GetQueue() {
    for (const auto& material : GetMaterial()) VelkoLog::Log("当前序列", material->renderQueue);
}

// Empty material slots are dropped, so callers need no null check. A material used by two
// renderers appears twice, which costs a repeated write or log line.
std::vector<std::shared_ptr<Material>> VelkoRenderQueue::GetMaterial() const {
    const auto renderers = node->GetAll<Renderer>();
    std::vector<std::shared_ptr<Material>> materials;
    for (const auto& renderer : renderers) {
        for (auto& material : renderer->SharedMaterials()) {
            if (material) materials.push_back(std::move(material));
        }
    }
    // The message tells a node without renderers from one whose renderers have no materials. The
    // empty list then makes the callers' loops do nothing.
    if (materials.empty()) VelkoLog::Error(renderers.empty() ? "当前对象找不到 渲染对象" : "当前对象找不到 材质球");
    return materials;
}

void VelkoSortingOrder::Describe(Type<VelkoSortingOrder>& type) {
    type.Field("sortingOrder", &VelkoSortingOrder::sortingOrder)
        .Field("autoPlay", &VelkoSortingOrder::autoPlay)
        .Method("SetOrder", &VelkoSortingOrder::SetOrder)
        .Method("GetOrder", &VelkoSortingOrder::GetOrder);
}

void VelkoSortingOrder::SetSortingOrder() {
    if (!autoPlay) return;
    SetOrder();
    SetEnabled(false);
}

void VelkoSortingOrder::SetOrder() {
    for (const auto& renderer : node->GetAll<Renderer>()) renderer->sortingOrder = sortingOrder;
}

void VelkoSortingOrder::GetOrder() {
    for (const auto& renderer : node->GetAll<Renderer>()) VelkoLog::Log("当前序列", renderer->sortingOrder);
}

void TrailRendererClear::OnCreated() {
    rend = Get<engine::TrailRenderer>();
    if (!rend) return SetEnabled(false);
    // Must be read before `OnEnabled` first shortens the lifetime, as this is the value put back
    // afterwards.
    time = rend->time;
}

void TrailRendererClear::OnEnabled() {
    if (!rend) return;
    // Hidden for at least a full lifetime, the old points have run out by themselves.
    if (Time::Now() - hideTime >= time) return;
    rend->time = kClearingLifetime;
    isUpdate = true;
    // Shifted back so that the test in `Step` comes true after the clearing time. With a lifetime
    // of 1, hidden at 10 and shown at 10.3, this gives 9.32, and the lifetime returns once the
    // clock passes 10.32.
    hideTime = Time::Now() - time + kClearingTime;
}

void TrailRendererClear::OnDisabled() {
    // Hidden in the midst of clearing, the trail would otherwise keep the short lifetime for good.
    if (std::exchange(isUpdate, false) && rend) rend->time = time;
    // Replaces the shifted value with the real moment of hiding, which the next `OnEnabled`
    // measures from.
    hideTime = Time::Now();
}

void TrailRendererClear::Step() {
    if (!isUpdate || Time::Now() - hideTime <= time) return;
    rend->time = time;
    isUpdate = false;
}

void VelkoAnimator::Describe(Type<VelkoAnimator>& type) {
    type.Field("anim", &VelkoAnimator::anim)
        .Field("layer", &VelkoAnimator::layer)
        .Field("time", &VelkoAnimator::time)
        .Method("PlayAnim", &VelkoAnimator::PlayAnim);
}

void VelkoAnimator::PlayAnim() {
    const auto animator = Get<engine::Animator>();
    if (!animator) return VelkoLog::Error("找不到动画控制器");
    animator->Play(anim, layer, time);
    // `Play` only enters the state; advancing by zero seconds applies the pose without moving its
    // time. Transitions are examined too, so one that is already open can leave the state at once.
    animator->Advance(0);
}

}  // namespace lumenar
