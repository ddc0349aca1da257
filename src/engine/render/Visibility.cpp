#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/World.h"

namespace engine {

/// Finds out in every frame, drawn or not, which renderers a camera sees, and tells their nodes of each change.
class Visibility {
public:
    static void Update() {
        std::vector<Frustum> views;
        for (const Ref<Camera>& camera : Camera::All()) views.emplace_back(*camera);

        // The hooks may enable, disable and destroy renderers, so they run after the walk.
        std::vector<std::pair<Ref<Renderer>, bool>> changes;
        for (Renderer* renderer : Renderer::All()) {
            const bool isSeen = IsSeen(*renderer, views);
            if (isSeen != renderer->isVisible) changes.emplace_back(renderer, isSeen);
        }
        for (const auto& [renderer, isSeen] : changes) {
            if (!renderer || !renderer->IsActiveAndEnabled() || renderer->isVisible == isSeen) continue;
            renderer->isVisible = isSeen;
            Hooks::VisibilityChanged(*renderer->node, isSeen);
        }
    }

private:
    static bool IsSeen(const Renderer& renderer, const std::vector<Frustum>& views) {
        const int layer = renderer.node->Layer();
        const std::optional<Bounds> bounds = renderer.WorldBounds();
        return bounds && std::ranges::any_of(
                             views, [&](const Frustum& view) { return view.Shows(layer) && view.Touches(*bounds); });
    }
};

namespace {

const FrameSystem kVisibility(Phase::Visibility, Visibility::Update);

}  // namespace
}  // namespace engine
