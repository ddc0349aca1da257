// How one shot is made, and the barrage's instant hit.

#include "core/log/VelkoLog.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "game/hero/control/PlayerControl.h"
#include "game/monsters/bullets/Bullet.h"
#include "game/monsters/weapons/BulletEmitter.h"
#include "game/monsters/weapons/MechPreViewController.h"
#include "game/run/pool/SpawnManager.h"
#include "core/events/GameEventDispatcher.h"
#include "game/monsters/control/MonsterEvents.h"
#include "systems/roles/BulletProperties.h"

namespace lumenar {
namespace {

constexpr float kPreviewRange = 20;
constexpr float kAuxiliaryRange = 40;
constexpr float kHitEffectTime = 0.7f;
constexpr float kHurtEffectLife = 1;
// These names go to CancelCall and CallAfter as text, in slot order: entry 0 has to name the
// method that hides slot 0. A renamed method needs its new name here too.
constexpr std::array<std::string_view, 2> kHideHitEffect{"HideHitEffect0", "HideHitEffect1"};

}  // namespace

// While tempBulletPrefab is set it replaces the template of each gun in a run; a preview keeps to
// the gun's own. `id` indexes the list unchecked, so callers ask HasGun first.
Ref<Template> BulletEmitter::BulletOf(int id, bool isPreview) const {
    const Ref<Template> own = emitterConfigs[id].bulletPrefab();
    if (isPreview) return own;
    return tempBulletPrefab ? tempBulletPrefab : own;
}

// The template must carry a Bullet, or no pool is asked. A run draws from SpawnManager and a
// preview from MechPreViewController; with neither at hand the result is null, so callers have to
// check it before they place or prepare anything.
Ref<Bullet> BulletEmitter::TakeBullet(Ref<Template> prefab, bool isPreview) const {
    Ref<Node> object;
    if (prefab && prefab->Get<Bullet>()) {
        if (!isPreview && SpawnManager::Instance()) object = SpawnManager::Instance()->GetSpawnObjectByPrefab(prefab);
        if (isPreview && MechPreViewController::instance) object = MechPreViewController::instance->GetSpawnObjectByPrefab(prefab);
    }
    if (!object) VelkoLog::Warning("no bullet to fire", node);
    return object ? object->Get<Bullet>() : nullptr;
}

void BulletEmitter::CreateBullet(int id, bool isPreview) {
    if (!HasGun(id)) return;
    // The exchange clears the flag before the event goes out, so later shots stay silent until it
    // is set again. The event is sent even if no bullet can be taken below.
    if (std::exchange(needCreateFireWave, false)) GameEventDispatcher::dispatcherEvent(node, MonsterAwakeEvent());
    const Ref<Bullet> bullet = TakeBullet(BulletOf(id, isPreview), isPreview);
    if (!bullet) return;

    PlaceBullet(*bullet->node, id);
    // Set before the preparation: a bullet back from the pool would be prepared with its last shot's settings.
    bullet->isNoDamage = IsBarrage();
    bullet->damageRangeLow = damageRangeLow;
    bullet->damageRangeHigh = damageRangeHigh;
    AimBullet(*bullet);
    WithStatistics([&bullet](const auto& row) { bullet->SetAddAttri(row); });
    if (isPreview) {
        bullet->isPreView = true;
        bullet->range = kPreviewRange;
    }
    // The effect copies are remade only when the template changes. Firing the same barrage bullet
    // ten times builds them once, at the first shot.
    if (IsBarrage() && bulletHitEffect != bullet->exploreEffect) {
        bulletHitEffect = bullet->exploreEffect;
        CreateBulletHitEffectsCache();
    }
}

// A barrage bullet rides on its fire point in a zero local pose. Other bullets, and a barrage gun
// without a fire point, hang under the emitter but start at the stored fire position.
void BulletEmitter::PlaceBullet(Node& bullet, int id) {
    const Ref<Node> point = emitterConfigs[id].firePoint();
    if (IsBarrage() && point) {
        bullet.SetParent(point, KeepPose::Local);
        bullet.SetLocalPose({}, {}, Vec3::One());
    } else {
        // Guns added since the fire positions were last taken have none yet.
        if (realEmitterConfigs.size() != emitterConfigs.size()) UpdateTempBulletEmitterConfigData();
        bullet.SetParent(node, KeepPose::Local);
        bullet.SetLocalScale(Vec3::One());
        // A world position, so it is set after the parent. LookAt comes last because the direction
        // depends on where the bullet stands.
        bullet.SetPosition(realEmitterConfigs[id].firepos);
        bullet.LookAt(fireTargetPos);
    }
    // The showroom's camera sees only its own layer. In a run, a bullet on a layer that the barrage's ray tests would
    // stop the ray.
    bullet.SetLayerWithChildren(isPreView ? node->Layer() : Layers::Index("Bullet"));
    bullet.SetActive(true);
}

// A 普通 shooter fires straight at fireTargetPos. For the others each shot takes the next entry of
// angleoffsetList, and a barrage aims at lockRayEndPos instead.
void BulletEmitter::AimBullet(Bullet& bullet) {
    if (shooterType == ShooterType::普通) return bullet.Init(fireTargetPos, 0, nullptr);

    // The showroom has no hero to look from, and no monster to find.
    const bool seeksMonster = IsSweep() && shootBulletType != ShootBulletType::传统 && !isPreView;
    const Ref<MonsterControl> monster = seeksMonster ? GetTargetMonster(Vec3(engine::Input::PointerPosition())) : nullptr;
    // A new level's row may bring a shorter list.
    if (angleoffsetIndex >= angleoffsetList.size()) angleoffsetIndex = 0;
    // With the offsets {-5, 0, 5}, three shots leave the index at 3, one past the end; the check
    // above turns it back to 0 before the fourth shot reads -5. An empty list gives 0 and leaves
    // the index alone.
    const float offset = angleoffsetList.empty() ? 0 : angleoffsetList[angleoffsetIndex++];
    bullet.Init(IsBarrage() ? lockRayEndPos : fireTargetPos, offset, monster);
}

// Fires an auxiliary shot straight ahead from the gun's fire point, whatever the main target is.
// Without a fire point nothing is fired, as there is no fallback position here.
void BulletEmitter::CreateOtherBullets(int id, bool isPreview) {
    const Ref<Node> point = HasGun(id) ? emitterConfigs[id].firePoint() : nullptr;
    const Ref<Bullet> bullet = point ? TakeBullet(BulletOf(id, isPreview), isPreview) : nullptr;
    if (!bullet) return;

    Node& object = *bullet->node;
    // With no parent, the local pose set next is the world pose, so the fire point's world
    // position and rotation can be passed as they are.
    object.SetParent(nullptr);
    object.SetLocalPose(point->Position(), point->Rotation(), Vec3::One());
    if (isPreview) object.SetLayerWithChildren(node->Layer());  // seen by the showroom's camera
    object.SetActive(true);
    // A bullet that no main gun has fired rolls its damage between 0 and 0, and would hurt nothing.
    if (bullet->damageRangeLow == 0 && bullet->damageRangeHigh == 0) bullet->damageRangeLow = bullet->damageRangeHigh = 1;
    // Before the preparation, in which a laser strikes.
    bullet->damage = emitterConfigs[id].bulletDamage();
    // Uses the pose set above: a bullet at z = 5 that faces along z aims at z = 45.
    bullet->Init(object.Position() + object.Forward() * kAuxiliaryRange, 0, nullptr);
    bullet->isPreView = isPreview;
    bullet->range = isPreview ? kPreviewRange : kAuxiliaryRange;
}

// Barrage bullets carry isNoDamage, so the hurting is done here, at once, by a ray through the
// crosshair. The nearest hit within RayCastCheckDis takes the damage and shows the effect.
void BulletEmitter::DoScreenRayHurt() {
    if (!IsBarrage() || !Cam) return;
    const engine::Ray ray = Cam->ScreenRay(crossPosition.XY());
    const auto hit = engine::Physics::Raycast(ray, RayCastCheckDis, ScreenRayLayers(ray));
    if (!hit) return;

    // These values stand if WithStatistics supplies no row. With a row of 50 damage and a range of
    // 0.8 to 1.2, the shot rolls 40 to 60.
    float damage = 1;
    float critChance = 0;
    WithStatistics([&](const auto& row) {
        damage = row.bulletDamage * Random::Float(damageRangeLow, damageRangeHigh);
        critChance = row.critChance;
    });
    Bullet::DealShotDamage(*hit, damage, critChance);
    ShowHitEffect(hit->point);
}

// Ground normally stops the ray. Only for a hero in the air, or with ShootDontCheckNoUV set, does
// a first ray look at the nearest ground; if that is an unseen floor, all ground is left out of
// this shot.
LayerMask BulletEmitter::ScreenRayLayers(const engine::Ray& ray) const {
    const LayerMask targets = LayerMask::Of({"Monster", "Obstacle", "Default"});
    const LayerMask ground = LayerMask::Of("Ground");
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    if (hero && (hero->character->isInArir || hero->ShootDontCheckNoUV)) {
        // Ground without texture coordinates is an unseen floor, and stops no shot.
        const auto floor = engine::Physics::Raycast(ray, RayCastCheckDis, ground);
        if (floor && floor->mesh && floor->mesh->Uvs().empty()) return targets;
    }
    return targets | ground;
}

// Both slots are replaced together. Without a template they become null, which ShowHitEffect takes
// as nothing to show.
void BulletEmitter::CreateBulletHitEffectsCache() {
    for (Ref<Node>& effect : bulletHitEffects) {
        if (effect) effect->Destroy();
        effect = bulletHitEffect ? Instantiate(bulletHitEffect) : nullptr;
        if (effect) effect->SetActive(false);
    }
    curBulletHitEffectIndex = 0;
}

// Takes the two slots in turn, so a new hit leaves the previous hit's effect where it is.
void BulletEmitter::ShowHitEffect(Vec3 point) {
    // An effect that removes itself has to be made anew.
    if (bulletHitEffect && !bulletHitEffects[curBulletHitEffectIndex]) CreateBulletHitEffectsCache();
    const Ref<Node> effect = bulletHitEffects[curBulletHitEffectIndex];
    if (!effect) return;
    // Switching it off and on restarts an effect that is still showing from an earlier hit.
    effect->SetActive(false);
    effect->SetPosition(point);
    effect->SetActive(true);
    HideHitEffect(curBulletHitEffectIndex, kHitEffectTime);
    curBulletHitEffectIndex = 1 - curBulletHitEffectIndex;
}

void BulletEmitter::HideHitEffect(int index, float hideTime) {
    // A slot shown at 0 s and again at 0.5 s would otherwise be hidden at 0.7 s by the first
    // timer; now it stays until 1.2 s.
    CancelCall(kHideHitEffect[index]);
    CallAfter(kHideHitEffect[index], hideTime);
}

void BulletEmitter::HideHitEffect0() {
    if (bulletHitEffects[0]) bulletHitEffects[0]->SetActive(false);
}

void BulletEmitter::HideHitEffect1() {
    if (bulletHitEffects[1]) bulletHitEffects[1]->SetActive(false);
}

void BulletEmitter::CreateMonsterHurtParticle(int /*id*/, Vec3 pos) {
    StartRoutine("CreateMonsterHurtParticleNumerator", CreateMonsterHurtParticleNumerator(pos));
}

// The flag acts as a gate: the first call closes it, and calls during the next
// fireParticleDuration seconds end at once without an effect.
Routine BulletEmitter::CreateMonsterHurtParticleNumerator(Vec3 pos) {
    if (!std::exchange(canPlayMonsterHurtParticle, false)) co_return;
    if (exploreEffect) Instantiate(exploreEffect, pos, exploreEffect->Rotation())->Destroy(kHurtEffectLife);
    co_await Seconds(fireParticleDuration);
    canPlayMonsterHurtParticle = true;
}

}  // namespace lumenar
