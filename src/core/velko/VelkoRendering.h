#pragma once
#include "core/Vocabulary.h"
#include "core/velko/VelkoInspector.h"

namespace engine {
class Material;
class TrailRenderer;
}  // namespace engine

namespace lumenar {

/// Scrolls the main texture of a shared material, and so of everything that uses it.
class VelkoUVAnim : public Component {
public:
    static void Describe(Type<VelkoUVAnim>& type);
    static constexpr VelkoFieldCaption kCaptions[] = {{"animMaterial", "材质"}, {"offsetSpeed", "速度"}};

    std::shared_ptr<engine::Material> animMaterial;  ///< when not set, the renderer's
    Vec2 offsetSpeed{1, 1};
    Vec2 offsetMin{-1, -1};
    Vec2 offsetMax{1, 1};

    void SetMaterial(std::shared_ptr<engine::Material> material);
    /// True when there is NO texture to scroll.
    bool CheckMaterial() const;
    void Init();
    /// Steps an offset that has left the range back by 1.
    static float GetOffset(float offset, float min, float max);

private:
    void OnStarted() override;
    void Step() override;
    void OnDestroyed() override;

    Vec2 defOffset;
    Vec2 currOffset;
};

/// Sets the render queue of the shared materials on its own node.
class VelkoRenderQueue : public Component {
public:
    static void Describe(Type<VelkoRenderQueue>& type);
    static constexpr VelkoFieldCaption kCaptions[] = {{"renderQueueBase", "渲染序列"}, {"autoPlay", "自动设置"}};
    static constexpr VelkoInspectorButton kButtons[] = {{"设置", "SetQueue"}, {"查看", "GetQueue"}};

    int renderQueueBase = 3000;
    bool autoPlay = true;

    /// With `autoPlay`, sets the queue and switches the component off.
    void SetRenderQueue();
    void SetQueue();
    /// Logs the queues.
    void GetQueue();
    std::vector<std::shared_ptr<engine::Material>> GetMaterial() const;

private:
    void OnStarted() override { SetRenderQueue(); }
};

/// Sets the sorting order of the renderers on its own node.
class VelkoSortingOrder : public Component {
public:
    static void Describe(Type<VelkoSortingOrder>& type);
    static constexpr VelkoFieldCaption kCaptions[] = {{"sortingOrder", "排序"}, {"autoPlay", "自动设置"}};
    static constexpr VelkoInspectorButton kButtons[] = {{"设置", "SetOrder"}, {"查看", "GetOrder"}};

    int sortingOrder = 200;
    bool autoPlay = true;

    /// With `autoPlay`, sets the order and switches the component off.
    void SetSortingOrder();
    void SetOrder();
    /// Logs the orders.
    void GetOrder();

private:
    void OnStarted() override { SetSortingOrder(); }
};

/// Keeps a trail from drawing a streak from where its node was hidden to where it reappears.
class TrailRendererClear : public Component {
private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Step() override;

    Ref<engine::TrailRenderer> rend;
    float time = 0;  ///< the trail's own point lifetime
    float hideTime = 0;
    bool isUpdate = false;
};

/// Puts its node's animator into a state, and into that pose at once.
class VelkoAnimator : public Component {
public:
    static void Describe(Type<VelkoAnimator>& type);
    static constexpr VelkoFieldCaption kCaptions[] = {{"anim", "动画"}, {"layer", "层"}, {"time", "时间"}};
    static constexpr VelkoInspectorButton kButtons[] = {{"播放", "PlayAnim"}};

    std::string anim;
    int layer = 0;
    float time = 0;  ///< normalised

    void PlayAnim();
};

}  // namespace lumenar
