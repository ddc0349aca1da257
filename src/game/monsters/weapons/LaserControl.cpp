#include "game/monsters/weapons/LaserControl.h"

#include "core/log/VelkoLog.h"
#include "engine/render/Camera.h"
#include "game/hero/models/PlayerModelController.h"

namespace lumenar {
namespace {

const Register<LaserControl> kRegistered;

constexpr float kAimDepth = 10;  ///< beyond the muzzle

}  // namespace

void LaserControl::Describe(Type<LaserControl>& type) {
    type.Field("oriLength", &LaserControl::oriLength)
        .Field("DestroyTime", &LaserControl::DestroyTime)
        .Field("speed", &LaserControl::speed)
        .Field("waitTime", &LaserControl::waitTime)
        .Field("scanTime", &LaserControl::scanTime);
}

Vec3 LaserControl::ProjectedAim(const engine::Camera& camera, Vec3 point) {
    const Ref<PlayerModelController> model = PlayerModelController::OfHero();
    const Ref<Node> muzzle = model ? model->LaunchPort() : nullptr;
    if (!muzzle) return point;
    const float depth = camera.WorldToScreen(muzzle->Position()).z + kAimDepth;
    return camera.ScreenToWorld(camera.WorldToScreen(point).WithZ(depth));
}

void LaserControl::OnCreated() {
    node->SetLocalScale({1, 1, 0});
    mainCamera = engine::Camera::Main();
    node->Destroy(DestroyTime);
}

void LaserControl::Step() {
    // A sweeping beam takes its length from its aim point alone: the growth would shrink it to nothing during
    // the pauses at its targets. A beam without a lifetime would grow by a division by zero.
    if (!targets.empty() || DestroyTime <= 0) return;
    Timer = std::min(Timer + speed * Time::Delta(), DestroyTime);
    node->SetLocalScale({1, 1, targetscalez * Timer / DestroyTime});
}

float LaserControl::init(const std::vector<Ref<Node>>& sweepTargets) {
    // Nothing to sweep over would leave no first target to point at.
    if (sweepTargets.empty()) {
        VelkoLog::Warning("a laser has nothing to sweep over");
        return 0;
    }
    targets = sweepTargets;
    targetPos = node->Position();
    StartRoutine(ScanTarget());
    return waitTime + static_cast<float>(targets.size() - 1) * (waitTime + scanTime);
}

Routine LaserControl::ScanTarget() {
    targetPos = AimAt(0);
    Point();
    for (std::size_t curIndex = 1; curIndex < targets.size(); ++curIndex) {
        const Vec3 from = targetPos;
        const Vec3 nexttargetPos = AimAt(curIndex);
        co_await Seconds(waitTime);
        for (Timer = Time::Delta(); Timer < scanTime; Timer += Time::Delta()) {
            targetPos = Lerp(from, nexttargetPos, Timer / scanTime);
            Point();
            co_await NextFrame();
        }
        targetPos = nexttargetPos;
        Point();
    }
    co_await Seconds(waitTime);
    node->Destroy();
}

Vec3 LaserControl::AimAt(std::size_t index) const {
    if (!targets[index]) return targetPos;
    const Vec3 point = targets[index]->Position();
    return mainCamera ? ProjectedAim(*mainCamera, point) : point;
}

void LaserControl::Point() {
    node->SetLocalScale({1, 1, Distance(node->Position(), targetPos) / oriLength});
    node->LookAt(targetPos);
}

}  // namespace lumenar
