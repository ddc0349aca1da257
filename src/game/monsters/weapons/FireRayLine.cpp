/*
 * Aims at whatever lies under the held pointer and fires pooled bullets at a fixed rate. Step aims
 * and fires only while the pointer is held off the UI, whereas LateStep runs the cooldown and the
 * bullets in flight regardless. They share laserLength and enemyTrans, so the latest aim decides
 * where earlier bullets land and whom they hurt.
 */
#include "game/monsters/weapons/FireRayLine.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/run/pool/SpawnManager.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {
namespace {

const Register<FireRayLine> kRegistered;

constexpr float kReach = 50;

}  // namespace

void FireRayLine::Describe(Type<FireRayLine>& type) {
    type.Field("fireTrans", &FireRayLine::fireTrans)
        .Field("BulletObj", &FireRayLine::BulletObj)
        .Field("MaxDistance", &FireRayLine::MaxDistance)
        .Field("FireRate", &FireRayLine::FireRate)
        .Field("bulletSpeed", &FireRayLine::bulletSpeed);
}

void FireRayLine::OnCreated() {
    if (!fireTrans) fireTrans = node;
}

void FireRayLine::Step() {
    if (!engine::Input::IsPointerHeld() || !engine::Camera::Main()) return;
    if (NXUIInterface::instance && NXUIInterface::instance->IsPointOnUI()) return;
    Aim();
    if (firecdTime <= 0) Fire();
}

void FireRayLine::Aim() {
    const engine::Camera& camera = *engine::Camera::Main();
    const Vec2 finger = engine::Input::PointerPosition();
    const auto seen = engine::Physics::Raycast(camera.ScreenRay(finger), kReach);
    const Vec3 aim = seen ? seen->point : camera.ScreenToWorld(Vec3(finger, MaxDistance));

    const Vec3 origin = node->Position();
    // The first ray finds the point under the finger; this one, from the weapon itself, finds what
    // stands in the way.
    const auto hit = engine::Physics::Raycast({origin, aim - origin}, kReach);
    const Vec3 targetPos = hit ? hit->point : aim;
    if (targetPos != origin) {
        laserLength = Distance(origin, targetPos);
        node->LookAt(targetPos);
        fireTrans->LookAt(targetPos);
        node->SetLocalEuler(node->LocalEuler().WithZ(0));
    }
    enemyTrans = hit ? hit->node : nullptr;
}

void FireRayLine::Fire() {
    const Ref<SpawnManager> pool = SpawnManager::Instance();
    const Ref<Node> bullet = pool ? pool->GetSpawnObjectByPrefab(BulletObj) : nullptr;
    if (!bullet) return;
    bullet->SetParent(fireTrans);
    bullet->SetLocalPose({}, {}, bullet->LocalScale());
    bullet->SetActive(true);
    bulletList.push_back(bullet);
    // Set only after a real shot, so an empty-handed pool is asked again in the next frame.
    firecdTime = FireRate;
}

void FireRayLine::LateStep() {
    firecdTime = std::max(firecdTime - Time::Delta(), 0.0f);
    // Advance also moves the bullet; erase_if calls it once for each entry.
    std::erase_if(bulletList, [this](Ref<Node> bullet) { return Advance(bullet); });
}

bool FireRayLine::Advance(Ref<Node> bullet) {
    if (!bullet) return true;
    bullet->Translate(Vec3::Forward() * (bulletSpeed * Time::Delta()));
    // Measured along fireTrans, the parent: at length 12, a bullet arrives once its local z
    // reaches 12.
    if (bullet->LocalPosition().z < laserLength) return false;
    if (enemyTrans) enemyTrans->SendUp("OnHurt", 1);
    SpawnManager::Instance()->AddObjectToPool(bullet);
    return true;
}

}  // namespace lumenar
