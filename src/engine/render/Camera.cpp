/*
 * Chooses which cameras draw and in what order, and converts points between world, viewport and
 * screen. PixelRect and HalfSizeAt carry the conversions: one gives the picture's place in pixels,
 * the other half its extent at a depth in world units. Sizes, angles and clip distances are
 * clamped where they are used, so the public fields may hold odd values.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

constexpr std::string_view kMainTag = "MainCamera";
/// Keeps the projection finite when a value is eased through zero.
constexpr float kTiny = 1e-3f;

const Register<Camera> kRegistered;

// The null test comes first, since Main passes its cached reference, which starts out empty.
bool IsMain(const Ref<Camera>& camera) {
    return camera && camera->IsEnabled() && camera->node->IsActive() && camera->node->HasTag(kMainTag);
}

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("order", &Camera::order)
        .Field("mask", &Camera::mask)
        .Field("clear", &Camera::clear)
        .Field("background", &Camera::background)
        .Field("lighting", &Camera::lighting)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("viewport", &Camera::viewport)
        .Field("target", &Camera::target);
}

Ref<Camera> Camera::Main() {
    static Ref<Camera> main;
    // The cached camera stays the answer for as long as it qualifies, even if another one
    // qualifies too. The scene is searched again only after that, or on each call while there is
    // none.
    if (IsMain(main)) return main;
    const std::vector<Ref<Camera>> cameras = FindAllInScene<Camera>();
    const auto found = std::ranges::find_if(cameras, IsMain);
    return main = found == cameras.end() ? nullptr : *found;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = FindAllInScene<Camera>();
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera->IsEnabled(); });
    // Textures are drawn before the screen that shows them.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) {
        // False sorts before true, so a camera with a target and order 5 still draws before a
        // screen camera with order -1.
        return std::pair(camera->target == nullptr, camera->order);
    });
    return cameras;
}

Rect Camera::PixelRect() const {
    const Vec2 size = target ? Vec2{float(target->Width()), float(target->Height())} : Screen::Size();
    // At least one pixel each way, so that Aspect and ScreenToViewport never divide by zero.
    return {viewport.x * size.x, viewport.y * size.y, std::max(viewport.width * size.x, 1.0f),
            std::max(viewport.height * size.y, 1.0f)};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

Mat4 Camera::ViewMatrix() const {
    const Quat back = node->Rotation().Inverse();
    // Undoes the node's move and then its turn. An unturned camera at z = -10 gets the translation
    // z = +10, so the world's origin lies 10 ahead.
    return Mat4::Compose(back * -node->Position(), back, Vec3::One());
}

Mat4 Camera::ProjectionMatrix() const {
    // A perspective divides by depth and needs a near plane in front of the eye; an orthographic
    // view may start at zero or behind it.
    const float near = orthographic ? nearClip : std::max(nearClip, kTiny);
    const float far = std::max(farClip, near + kTiny);
    if (!orthographic) return Mat4::Perspective(SafeFieldOfView(), Aspect(), near, far);
    const Vec2 half = HalfSizeAt(0);
    return Mat4::Orthographic(-half.x, half.x, -half.y, half.y, near, far);
}

// Half of 180 degrees would send the tangent in HalfSizeAt towards infinity, hence the limit of
// 179.
float Camera::SafeFieldOfView() const { return Clamp(fieldOfView, kTiny, 179); }

// With a field of view of 60 and a depth of 10, half the height is 10 * tan(30°), about 5.77. An
// orthographic camera gives the same size at every depth, which is why ProjectionMatrix can pass
// 0.
Vec2 Camera::HalfSizeAt(float depth) const {
    const float height =
        orthographic ? std::max(orthographicSize, kTiny) : depth * std::tan(SafeFieldOfView() / 2 * kDegToRad);
    return {height * Aspect(), height};
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 local = node->InverseTransformDirection(world - node->Position());
    // A point level with the camera would divide by zero in perspective. Behind the camera the
    // half size turns negative and mirrors x and y, so callers should check the sign of the
    // returned z.
    const Vec2 half = HalfSizeAt(local.z == 0 ? kTiny : local.z);
    return {0.5f + local.x / (2 * half.x), 0.5f + local.y / (2 * half.y), local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // Maps 0 to 1 onto -1 to 1 before scaling, so 0.5 lies on the camera's axis.
    const Vec2 across = Scale(point.XY() * 2 - Vec2::One(), HalfSizeAt(point.z));
    return node->Position() + node->TransformDirection(Vec3(across, point.z));
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
    const Rect pixels = PixelRect();
    return {(point.x - pixels.x) / pixels.width, (point.y - pixels.y) / pixels.height, point.z};
}

Vec3 Camera::ViewportToScreen(Vec3 point) const {
    const Rect pixels = PixelRect();
    return Vec3(pixels.Min() + Scale(point.XY(), pixels.Size()), point.z);
}

Ray Camera::ViewportRay(Vec2 point) const {
    // At depth 1 the half size is also the slope of the outermost rays. Orthographic rays are
    // parallel and differ only in where they start.
    const Vec2 slope = orthographic ? Vec2::Zero() : Scale(point * 2 - Vec2::One(), HalfSizeAt(1));
    return {ViewportToWorld(Vec3(point, nearClip)), node->TransformDirection(Vec3(slope, 1).Normalized())};
}

}  // namespace engine
