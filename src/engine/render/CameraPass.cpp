// Draws a frame: each camera's view, then the groups it shows.
#include "engine/base/Faults.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawGroup.h"
#include "engine/render/FrameProfile.h"
#include "engine/render/Frustum.h"
#include "engine/render/Occlusion.h"
#include "engine/render/Outline.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenEffect.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlCalls.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// What all cameras of a frame choose from.
struct Stage {
    std::vector<Ref<DrawGroup>> groups;    ///< in drawing order
    std::vector<Ref<Renderer>> renderers;  ///< seen by some camera, and in no group
};

// Collects once per frame what does not depend on the camera; SeenBy and PaintView then choose
// from it for each one. Both test the references again before using them.
Stage GatherStage() {
    Stage stage{FindAllInScene<DrawGroup>()};
    std::ranges::stable_sort(stage.groups, {}, [](const Ref<DrawGroup>& group) { return group->DrawOrder(); });

    std::vector<const Node*> groupNodes;
    for (const Ref<DrawGroup>& group : stage.groups) groupNodes.push_back(group->node.Pointer());
    const auto isInGroup = [&](Ref<Node> node) {
        while (node && !std::ranges::count(groupNodes, node.Pointer())) node = node->Parent();
        return static_cast<bool>(node);
    };
    for (Renderer* renderer : Renderer::All()) {
        if (renderer->IsVisible() && !isInGroup(renderer->node)) stage.renderers.push_back(renderer);
    }
    return stage;
}

// The tests run from cheap to costly: layer, occlusion, then bounds against the frustum. A
// renderer without bounds is not drawn.
std::vector<Renderer*> SeenBy(const Camera& camera, const Stage& stage) {
    const Frustum view(camera);
    const std::vector<const Renderer*> hidden = Occlusion::HiddenFrom(camera);
    std::vector<Renderer*> seen;
    for (const Ref<Renderer>& renderer : stage.renderers) {
        if (!renderer || !view.Shows(renderer->node->Layer())) continue;
        // The binary search relies on HiddenFrom returning its pointers in ascending order.
        if (std::ranges::binary_search(hidden, static_cast<const Renderer*>(renderer.Pointer()))) continue;
        const std::optional<Bounds> bounds = renderer->WorldBounds();
        if (bounds && view.Touches(*bounds)) seen.push_back(renderer.Pointer());
    }
    return seen;
}

void PaintView(Painter& painter, const Camera& camera, const Stage& stage) {
    const RenderSettings& settings = RenderSettings::Current();
    // An orthographic camera gets no sky, and its Clear::Sky falls back to the background colour
    // below.
    const Material* sky = camera.clear == Camera::Clear::Sky && !camera.orthographic ? settings.sky.get() : nullptr;
    // The sky covers every pixel that nothing else does.
    const bool skyCovers = sky && sky->shader;
    if ((camera.clear == Camera::Clear::Sky && !skyCovers) || camera.clear == Camera::Clear::Color) {
        painter.Clear(camera.background);
    }
    if (camera.clear != Camera::Clear::Nothing) painter.ClearDepth();

    const Mat4 view = camera.ViewMatrix(), projection = camera.ProjectionMatrix();
    painter.SetView(view, projection);
    // With studio lighting nothing is set, so the painter keeps the light it was made with. That
    // works because DrawCamera makes a new painter for each view.
    if (camera.lighting == Camera::Lighting::Scene) painter.SetLighting(settings);
    const Ref<OutlineEffect> outlines = camera.Get<OutlineEffect>();
    // Outlines are on by default; only a camera that has the component but disabled goes without
    // them.
    painter.ShowOutlines(!outlines || outlines->IsEnabled());
    painter.Draw(SeenBy(camera, stage), sky);

    for (const Ref<DrawGroup>& group : stage.groups) {
        if (!group || !group->IsEnabled() || !group->IsShownBy(camera)) continue;
        // What the painter still holds belongs to the pass before, so it is flushed before the
        // next one begins.
        painter.Flush();
        FrameProfile::BeginPass(camera.node->Name() + " / " + group->node->Name());
        // An earlier group may have set a view of its own, so each group starts from the camera's
        // again.
        painter.SetView(view, projection);
        Guarded("drawing a group", [&] { group->Draw(painter, camera); });
        // Lifted outside the guarded call, so that one group's clipping does not carry over to the
        // next.
        painter.SetScissor(std::nullopt);
    }
}

// The first enabled effect that has a material wins, and later ones are not applied on top. One
// without a material passes the turn to the next.
std::shared_ptr<Material> EffectOf(const Camera& camera) {
    for (const Ref<ScreenEffect>& effect : camera.node->GetAll<ScreenEffect>()) {
        if (!effect->IsEnabled()) continue;
        if (std::shared_ptr<Material> material = effect->PrepareMaterial()) return material;
    }
    return nullptr;
}

// One target is shared by all cameras, so its picture lasts only until the next camera with an
// effect draws. It is rebuilt when the size changes, which happens several times a frame if such
// cameras differ in size.
RenderTarget& EffectSource(int width, int height) {
    static std::optional<RenderTarget> source;
    if (!source || source->Width() != width || source->Height() != height) {
        // The picture goes back onto an area of the same size, pixel for pixel, so no smoothing is
        // wanted.
        source.emplace(width, height).isSmooth = false;
    }
    return *source;
}

void DrawCamera(const Camera& camera, const Stage& stage) {
    const Rect area = camera.PixelRect();
    const std::shared_ptr<Material> effect = EffectOf(camera);
    FrameProfile::BeginPass(camera.node->Name(), true);
    if (!effect) {
        Painter painter(camera.target.get(), area);
        return PaintView(painter, camera, stage);
    }
    RenderTarget& source = EffectSource(RoundToInt(area.width), RoundToInt(area.height));
    {
        // The area starts at 0, 0 here because the source holds this camera's picture alone. The
        // braces end this painter before the effect reads what it drew.
        Painter painter(&source, {0, 0, area.width, area.height});
        PaintView(painter, camera, stage);
    }
    FrameProfile::BeginPass(camera.node->Name() + " / effect");
    Painter(camera.target.get(), area).Fill(*effect, source);
}

// True only if the camera is sure to overwrite the colour of every pixel in the picture, so what
// was drawn there before cannot show through.
bool CoversScreen(const Ref<Camera>& camera) {
    return !camera->target && camera->viewport == Rect{0, 0, 1, 1} &&
           (camera->clear == Camera::Clear::Sky || camera->clear == Camera::Clear::Color);
}

void ClearSurface() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // glClear obeys both the scissor test and the depth mask, so leftovers from the last frame
    // would make it clear only in part.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

/// Leaves out the cameras whose pictures a group would paint over.
void DropHidden(std::vector<Ref<Camera>>& cameras, const Stage& stage) {
    for (const Ref<DrawGroup>& group : stage.groups) {
        if (!group->IsEnabled() || !group->HidesScreen()) continue;
        const auto shows = [&](const Ref<Camera>& camera) { return group->IsShownBy(*camera); };
        const auto showing = std::ranges::find_if(cameras, shows);
        const auto isOnScreen = [](const Ref<Camera>& camera) { return !camera->target; };
        // A group first shown in a texture does not cover the screen at that point, so nothing is
        // dropped for it.
        if (showing != cameras.end() && !isOnScreen(*showing)) continue;
        // Only screen cameras ahead of the one that shows the group go; those with a target stay,
        // as their textures may be used later. With a texture camera T and screen cameras A, B and
        // C, a group first shown by B leaves T, B and C.
        cameras.erase(std::remove_if(cameras.begin(), showing, isOnScreen), showing);
    }
}

void DrawCameras() {
    if (!Display::Current()) return;
    const Stage stage = GatherStage();
    std::vector<Ref<Camera>> cameras = Camera::All();
    DropHidden(cameras, stage);
    const auto lastCover = std::find_if(cameras.rbegin(), cameras.rend(), CoversScreen);
    // Painters skip clearing depth that they do not use, which a camera that clears nothing would then inherit.
    const bool inheritsDepth =
        std::ranges::any_of(cameras, [](const auto& camera) { return camera->clear == Camera::Clear::Nothing; });
    // The surface is cleared only when needed: no camera covers the picture, depth is inherited,
    // or there are bars beside the picture that no camera paints.
    if (lastCover == cameras.rend() || inheritsDepth || Display::Current()->HasBars()) ClearSurface();
    if (lastCover != cameras.rend()) {
        // What earlier cameras put on the screen would be wiped unseen.
        const auto firstOnScreen = std::ranges::find_if(cameras, [](const auto& camera) { return !camera->target; });
        // Camera::All put the cameras with targets first, so this range holds screen cameras
        // alone. The base of a reverse iterator lies one past its element, and std::prev leads
        // back to the covering camera, which stays.
        cameras.erase(firstOnScreen, std::prev(lastCover.base()));
    }

    // Guarded one by one, so that each camera's drawing is a unit of its own.
    for (const Ref<Camera>& camera : cameras) Guarded("drawing a camera", [&] { DrawCamera(*camera, stage); });
}

// Closes the frame that the passes above were recorded in, so it has to come after all drawing;
// its system therefore takes the largest int as its order.
void CheckFrame() {
    if (!Display::Current()) return;
    ReportGraphicsErrors();
    FrameProfile::EndFrame();
}

const FrameSystem kCameras(Phase::Draw, DrawCameras);
const FrameSystem kErrors(Phase::Draw, CheckFrame, std::numeric_limits<int>::max());

}  // namespace
}  // namespace engine
