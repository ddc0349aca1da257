/*
 * Places canvases, draws them and converts between screen pixels, canvas units and a widget's
 * local space. In the Layout phase each outermost canvas is put in front of its camera and its
 * tree is arranged; in the Draw phase the overlays are painted in order. Canvases that belong to a
 * camera's turn go through IsShownBy and Draw instead. Conversions for a widget go by its
 * outermost canvas, since nested ones are only part of that tree.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/drawing/WidgetList.h"

namespace engine {

struct CanvasSystems {
    static void ArrangeAll() {
        for (const Ref<Canvas>& canvas : FindAllInScene<Canvas>()) {
            if (!canvas->IsOutermost()) continue;
            // FaceCamera goes first, because arranging takes the position it finds as the place
            // where the node is meant to be.
            canvas->FaceCamera();
            Frame::Arrange(*canvas->node);
        }
    }

    static void DrawOverlays() {
        if (!Display::Current()) return;
        Painter painter;
        for (const Ref<Canvas>& canvas : Canvas::OnScreen()) {
            if (canvas->IsOverlay()) canvas->DrawOnScreen(painter);
        }
    }
};

namespace {

const Register<Canvas> kRegistered;
const FrameSystem kArrange(Phase::Layout, CanvasSystems::ArrangeAll);
const FrameSystem kDraw(Phase::Draw, CanvasSystems::DrawOverlays, 100);

/// How far before and behind the canvas its panels and their models may lie, in canvas units.
constexpr float kDepth = 20000;
/// Before frames, so that widgets are created at their final scale.
constexpr int kEarly = -1001;

// A widget under no canvas is treated as if the world's units were canvas units around the
// screen's centre.
Mat4 NodeToScreen(const Ref<Node>& widget) {
    const Ref<Canvas> canvas = Canvas::Of(widget);
    const Mat4 loose = Mat4::Compose(Vec3(Screen::Size() / 2), {}, Vec3::One() * Canvas::PixelsPerUnit());
    return (canvas ? canvas->WorldToScreen() : loose) * widget->WorldMatrix();
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.StepOrder(kEarly).Field("mode", &Canvas::mode).Field("camera", &Canvas::camera).Field("order", &Canvas::order);
}

// Only the height counts. A screen of 1440 by 1920 has 1.5 pixels to a unit and so shows 960 units
// across, not 720.
float Canvas::PixelsPerUnit() { return Screen::Size().y / kSize.y; }
Vec2 Canvas::ToScreen(Vec2 canvasPoint) { return canvasPoint * PixelsPerUnit() + Screen::Size() / 2; }
Vec2 Canvas::FromScreen(Vec2 screenPoint) { return (screenPoint - Screen::Size() / 2) / PixelsPerUnit(); }

// Climbs to the root instead of stopping at the first canvas. Null when the node is null or no
// canvas holds it.
Ref<Canvas> Canvas::Of(Ref<Node> widget) {
    Ref<Canvas> outermost;
    for (; widget; widget = widget->Parent()) {
        if (Canvas* canvas = Lookup<Canvas>(*widget)) outermost = canvas;
    }
    return outermost;
}

Vec2 Canvas::ScreenToLocal(Ref<Node> widget, Vec2 screenPoint) {
    const Mat4 toScreen = NodeToScreen(widget);
    const Vec2 right = toScreen.Column(0).XY(), up = toScreen.Column(1).XY();
    const Vec2 offset = screenPoint - toScreen.Translation().XY();
    // Solves offset = right * x + up * y by cross products. With right (2, 0), up (0, 2) and
    // offset (10, 6) the area is 4 and the result (20, 12) / 4 = (5, 3). A widget scaled to
    // nothing has area 0 and gives the origin.
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const float area = cross(right, up);
    return area == 0 ? Vec2{} : Vec2{cross(offset, up), cross(right, offset)} / area;
}

Vec2 Canvas::LocalToScreen(Ref<Node> widget, Vec2 localPoint) {
    return NodeToScreen(widget).TransformPoint(Vec3(localPoint)).XY();
}

std::vector<Ref<Canvas>> Canvas::OnScreen() {
    std::vector<Ref<Canvas>> canvases = FindAllInScene<Canvas>();
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) {
        return !canvas->IsEnabled() || canvas->mode == CanvasMode::World || !canvas->IsOutermost();
    });
    // World canvases must be gone by now: of the rest, one that is not an overlay has an active
    // camera, so its order can be read. Equal keys keep the order of the scene.
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) {
        return std::pair(canvas->IsOverlay() ? kInfinity : canvas->camera->order, canvas->order);
    });
    return canvases;
}

// The inverse takes out the canvas node's own position, rotation and scale, so the result does not
// depend on where FaceCamera has put it.
Mat4 Canvas::WorldToScreen() const {
    return Mat4::Compose(Vec3(Screen::Size() / 2), {}, Vec3::One() * PixelsPerUnit()) * node->WorldMatrix().Inverse();
}

void Canvas::OnCreated() {
    if (!Get<Frame>()) {
        const Ref<Frame> frame = node->Add<Frame>();
        frame->size = kSize;
    }
    FaceCamera();
}

bool Canvas::IsOutermost() const { return Of(node) == this; }

// A Camera canvas whose camera is missing or switched off counts as an overlay, so it still shows.
bool Canvas::IsOverlay() const {
    return mode == CanvasMode::Overlay || (mode == CanvasMode::Camera && !(camera && camera->IsActiveAndEnabled()));
}

void Canvas::FaceCamera() {
    // A camera below the canvas would be carried along by each move and never be caught up with.
    if (mode != CanvasMode::Camera || !camera || camera->node->IsInside(node)) return;
    const float distance = (camera->nearClip + camera->farClip) / 2;
    const float halfHeight =
        camera->orthographic ? camera->orthographicSize : distance * std::tan(camera->fieldOfView / 2 * kDegToRad);
    const Vec3 position = camera->node->Position() + camera->node->Forward() * distance;
    const float parentScale = node->Parent() ? node->Parent()->WorldScale().y : 1;
    // Makes 1280 units fill the camera's height at that distance. A half height of 6.4 gives 0.01,
    // or 0.005 under a parent scaled by 2.
    const Vec3 scale = Vec3::One() * (2 * halfHeight / kSize.y / parentScale);
    // Each change makes every widget work out its pose again.
    if (node->Position() != position) node->SetPosition(position);
    if (node->Rotation() != camera->node->Rotation()) node->SetRotation(camera->node->Rotation());
    if (node->LocalScale() != scale) node->SetLocalScale(scale);
}

bool Canvas::IsShownBy(const Camera& viewer) const {
    // DrawOverlays paints the overlays, so a camera must not paint them as well.
    if (IsOverlay() || !IsOutermost()) return false;
    return camera ? camera == &viewer : DrawGroup::IsShownBy(viewer);
}

bool Canvas::HidesScreen() { return mode != CanvasMode::World && IsOutermost() && WidgetList(*this).HidesScreen(); }

void Canvas::Draw(Painter& painter, const Camera& viewer) {
    if (mode != CanvasMode::World) return DrawOnScreen(painter);
    painter.SetView(viewer.ViewMatrix(), viewer.ProjectionMatrix());
    WidgetList(*this).Draw(painter);
}

void Canvas::DrawOnScreen(Painter& painter) {
    // The view below leaves out the node's scale, so the visible box is scaled instead. It spans
    // 1280 units of height on any screen.
    const Vec3 half = Scale(Vec3(Screen::Size() / (2 * PixelsPerUnit()), kDepth), node->WorldScale());
    painter.SetView(Mat4::Compose(node->Position(), node->Rotation(), Vec3::One()).Inverse(),
                    Mat4::Orthographic(-half.x, half.x, -half.y, half.y, -half.z, half.z));
    WidgetList(*this).Draw(painter);
}

}  // namespace engine
