/*
 * Takes a picture of one template without the rest of the game. The command copies the template
 * under an inactive stage, strips the game's own components from the copy, and only then activates
 * both. After a wait a panel is shot as it lies on the screen, while anything else is first framed
 * by FrameModel, which moves the camera to suit the bounds.
 */
#include "drive/Session.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace lumenar::drive {
namespace {

using namespace engine;

constexpr Color kBackdrop{0.36f, 0.42f, 0.52f};
/// Long enough for a panel to slide in.
constexpr float kPanelTime = 1;
constexpr float kModelTime = 0.3f;

/// The game's own components need the game around them; a look needs only the engine's.
void RemoveGameCode(Ref<Node> root) {
    for (const Ref<Component>& component : root->GetAllInChildren<Component>(Inactive::Include)) {
        const Component& instance = *component;
        // Through the reference, typeid gives the component's own class, and its name includes the
        // namespaces around it.
        if (Contains(typeid(instance).name(), "lumenar")) component->DestroyComponentNow();
    }
}

void FrameModel(Camera& camera, Ref<Node> model) {
    std::optional<Bounds> whole;
    for (const Ref<Renderer>& renderer : model->GetAllInChildren<Renderer>()) {
        const std::optional<Bounds> bounds = renderer->WorldBounds();
        if (bounds && whole) whole->Include(*bounds);
        if (!whole) whole = bounds;
    }
    if (!whole) throw Failure("the template has nothing to see");
    const float halfWidthAtOne = std::tan(camera.fieldOfView / 2 * kDegToRad) * camera.Aspect();
    // With a field of view of 40 and an aspect of 0.5, halfWidthAtOne is about 0.364 * 0.5 =
    // 0.182: extents of length 1 put the camera about 5.5 away and the far plane at 22.
    const float distance = whole->extents.Length() / halfWidthAtOne;
    camera.farClip = distance * 4;
    camera.node->SetPosition(whole->center + Vec3(0.5f, 0.35f, 1).Normalized() * distance);
    camera.node->LookAt(whole->center);
}

const Command kShow("show TEMPLATE OUT.png", "draws one template, model or panel", [](Session& session, const std::vector<std::string>& arguments) {
    const Ref<Template> shown = Templates::Load(arguments[0]);
    if (!shown) throw Failure("there is no such template");

    const Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
    camera->node->SetTag("MainCamera");
    camera->clear = Camera::Clear::Color;
    camera->background = kBackdrop;
    camera->fieldOfView = 40;

    const Ref<Canvas> canvas = shown->GetInChildren<Canvas>(Inactive::Include);
    // Graphics on a canvas in a mode other than Overlay count as a model, and are framed.
    const bool isPanel = shown->GetInChildren<Graphic>(Inactive::Include) && (!canvas || canvas->mode == CanvasMode::Overlay);
    const Ref<Node> stage = Node::Create("Stage");
    stage->SetActive(false);
    if (isPanel) stage->Add<Canvas>();
    const Ref<Node> copy = Instantiate(shown, stage);
    RemoveGameCode(copy);
    copy->SetActive(true);
    stage->SetActive(true);

    session.Wait(isPanel ? kPanelTime : kModelTime);
    if (!isPanel) FrameModel(*camera, copy);
    session.Shot(arguments[1]);
});

}  // namespace
}  // namespace lumenar::drive
