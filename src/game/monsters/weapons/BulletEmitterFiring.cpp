// When a weapon fires: the frame's step, bursts, cool-downs and the magazine.

#include "core/log/VelkoLog.h"
#include "engine/audio/SoundSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/models/NodeLists.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/monsters/bullets/Bullet.h"
#include "game/monsters/weapons/BulletEmitter.h"
#include "game/obstacles/skills/SkillManager.h"
#include "game/run/flow/Master.h"
#include "systems/roles/BulletProperties.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

using engine::Input;

constexpr std::size_t kFirstAuxiliaryGun = 2;
constexpr float kRayLengthWithoutCamera = 600;
constexpr float kMuzzleEffectLife = 0.5f;
constexpr float kFirstViewJitter = 3;  ///< pixels

Vec3 Finger() { return Vec3(Input::PointerPosition()); }

bool IsFingerOnScene() {
    return Input::IsPointerHeld() && !(NXUIInterface::instance && NXUIInterface::instance->IsPointOnUI());
}

bool IsSkillPlaying() {
    const auto skills = SkillManager::Instance();
    return skills && (skills->isPlayerSkilling || skills->isWeaponSkilling);
}

void ShowCross(bool isShown) {
    if (NXUIInterface::instance) NXUIInterface::instance->SetIsShowCross(isShown);
}

// Stops at exactly 0, which the tests for `> 0` rely on.
void CountDown(float& seconds) { seconds = std::max(seconds - Time::Delta(), 0.0f); }

}  // namespace

// The pose comes first, then the fire points are recorded, and only then may the weapon shoot, so
// shots start from this frame's pose. The pose itself still uses the target of the frame before.
// While a skill plays nothing runs, and the cool-downs stand still too.
void BulletEmitter::LateStep() {
    if (IsSkillPlaying()) return;
    if (!Cam) Cam = engine::Camera::Main();
    RayCastCheckDis = Cam ? Cam->farClip : kRayLengthWithoutCamera;
    if (needRotUpBody) UpdateFirePoint();
    if (weaponHelpTrans && weaponTrans) {
        // Copied after UpdateFirePoint, so that the weapon does not trail a frame behind a helper
        // that the arm carries.
        weaponTrans->SetPosition(weaponHelpTrans->Position());
        weaponTrans->SetRotation(weaponHelpTrans->Rotation());
    }
    if (isPreView) {
        UpdateTempBulletEmitterConfigData();
        // A preview leaves here, so it needs no hero, no shoot mode and no running game.
        return UpdatePreviewBullet();
    }

    const Ref<PlayerControl> hero = PlayerControl::Instance();
    if (!hero || !hero->isShootMode || !Cam) return;
    UpdateTempBulletEmitterConfigData();
    RefreshLockRay();
    if (Master::gameMode == GameMode::PassCGing || !Master::IsGameRun()) return;

    // Handled before the type's own step, which in the same frame already sees the finger as
    // released.
    if (Input::PointerWentUp()) OnFingerLifted();
    switch (type) {
        case BulletEmitterType::单粒子弹:
            return UpdateSingleShot();
        case BulletEmitterType::自由方向弹幕:
            return UpdateFreeBullet();
        case BulletEmitterType::水平旋转弹幕:
            return shooterType == ShooterType::普通 ? UpdateHorizonDirect() : UpdateHorizonDirectHighAccuracy();
    }
}

void BulletEmitter::OnFingerLifted() {
    if (IsBarrage()) {
        // The main gun stays hidden until UpdateFreeBullet switches it on for the next burst.
        if (const Ref<Node> point = MainFirePoint()) point->SetActive(false);
        if (CameraFollow::Instance) CameraFollow::Instance->StopCameraFocus();
    } else if (IsSweep()) {
        ShowCross(false);
        if (shootBulletType == ShootBulletType::点击) ResetCiclBullet();
    }
}

void BulletEmitter::UpdateFreeBullet() {
    ShowCross(true);
    const bool isHeld = Input::IsPointerHeld();
    if (isHeld) {
        const bool isInAir = PlayerControl::Instance()->character->isInArir;
        if (!isInAir && CameraFollow::Instance) CameraFollow::Instance->StartCameraFocus();
        fireTargetPos = GetWorldTargetPos(Finger(), true);
        HoldTrigger();
    } else {
        ReleaseTrigger(kFirstAuxiliaryGun);
    }

    // The cool-down holds back only the main gun; HoldTrigger has already let the auxiliary guns
    // fire. The frame that reaches 0 returns as well: 0.1 s at 0.05 s a frame takes two frames,
    // and the burst starts in the third.
    if (cdtime > 0) return CountDown(cdtime);
    resetBulletCd = false;
    // The flag keeps a second burst from starting beside one that still runs.
    if (!isHeld || isFireShuttleBullets) return;
    if (const Ref<Node> point = MainFirePoint(); point && !point->IsActiveSelf()) {
        // The tracers that were hidden with the gun would otherwise pile up under it.
        for (const Ref<Node>& child : point->Children()) {
            if (const Ref<Bullet> tracer = child->Get<Bullet>()) tracer->OnBulletEnter();
        }
        point->SetActive(true);
    }
    StartRoutine(FireMainShuttleBullets());
}

void BulletEmitter::UpdateHorizonDirectHighAccuracy() {
    const bool isHeld = Input::IsPointerHeld();
    if (isHeld) {
        ShowCross(false);
        // The fire point hangs deep in the arm's bones: its height is taken in the frame of the aim itself, or the
        // sweep would fly level with the bone it hangs on rather than with the gun.
        const Ref<Node> point = MainFirePoint();
        const float gunHeight = InParentFrame((point ? point : node)->Position()).y;
        // Only the height changes. In the parent's frame, a target at (3, 0, 12) with the gun at
        // 1.4 becomes (3, 1.4, 12), and the next line takes it back to the world.
        const Vec3 levelled = InParentFrame(GetWorldTargetPos(Finger(), true)).WithY(gunHeight);
        fireTargetPos = node->Parent() ? node->Parent()->TransformPoint(levelled) : levelled;
        HoldTrigger();
    } else {
        // Gun 1 charges here too, unlike in the barrage, which begins at the first auxiliary gun.
        ReleaseTrigger(1);
    }

    // `resetBulletCd` can cut `cdtime` short but not `minCdTime`, which is the least pause between
    // two bursts.
    if ((cdtime > 0 && !resetBulletCd) || minCdTime > 0) {
        CountDown(cdtime);
        CountDown(minCdTime);
        return;
    }
    resetBulletCd = false;
    if (isHeld && !isFireShuttleBullets) StartRoutine(FireMainShuttleBullets());
}

// Call it once `fireTargetPos` is set for the frame. The body starts to turn in the next frame,
// since LateStep has already passed its pose step.
void BulletEmitter::HoldTrigger() {
    FireOtherShuttleBullets(false);
    PlayerControl::Instance()->PlayFireAni();
    needRotUpBody = true;
    SetAllActive(mechFireShellCases, true);
}

void BulletEmitter::ReleaseTrigger(std::size_t firstIdleGun) {
    // Idle guns go on charging, so they are ready when the finger comes back.
    for (std::size_t i = firstIdleGun; i < emitterConfigs.size(); ++i) emitterConfigs[i].Charge();
    // A burst outlasts the finger. Until it ends the hero keeps his firing pose and still turns to
    // the target.
    if (isFireShuttleBullets) return PlayerControl::Instance()->PlayFireAni();
    needRotUpBody = false;
    HideAllFireParticles();
    SetAllActive(mechFireShellCases, false);
    if (const auto model = PlayerModelController::OfHero()) model->StopFireAni();
}

void BulletEmitter::BeginBurst() {
    isFireShuttleBullets = true;
    // Without a row the numbers of the last burst stay. They begin at 0, which makes a burst with
    // no shots that goes straight to its cool-down.
    WithStatistics([this](const auto& row) {
        needFireNumber = row.bulletNumber;
        shuttleShootRate = row.shootRate;
    });
}

Routine BulletEmitter::FireMainShuttleBullets() {
    BeginBurst();
    for (int shot = 0; shot < needFireNumber; ++shot) {
        if (!Master::IsGameRun()) {
            // A burst that the game's stop breaks off gets no cool-down, but the flag must still
            // be cleared or no burst could ever start again.
            isFireShuttleBullets = false;
            co_return;
        }
        CreateBullet(0, false);
        DoScreenRayHurt();
        // The time is moved on only after this loop, so the main gun and the second muzzle pass
        // the same test and flash together. Templates are left out because this switches on a node
        // of the weapon itself.
        for (int id = 0; id < 2 && HasGun(id) && nextFireParticleTime < Time::Now(); ++id) {
            const Ref<Node> flash = emitterConfigs[id].fireParticle();
            if (flash && !flash->IsTemplate()) flash->SetActive(true);
        }
        PlayShotSoundIfDue();
        nextFireParticleTime = Time::Now() + fireParticleDuration;
        // `shuttleShootRate` is used as seconds between shots. The last shot waits too: 5 shots at
        // 0.05 leave at 0 to 0.2 s, and the cool-down starts at about 0.25 s.
        co_await Seconds(shuttleShootRate);
    }
    StartCoolDown();
}

void BulletEmitter::StartCoolDown() {
    cdtime = CdTime;
    if (IsSweep() && shootBulletType == ShootBulletType::传统) cdtime = MinCdTime;
    // The first burst of a click gets the short pause and sets the lock; while the lock stays set,
    // later ones get `ClickMinTime`. By default that is 0.1 s, then 0.2 s.
    if (IsSweep() && shootBulletType == ShootBulletType::点击)
        cdtime = std::exchange(isClickLock, true) ? ClickMinTime : MinCdTime;
    minCdTime = MinCdTime;
    isFireShuttleBullets = false;
}

void BulletEmitter::FireOtherShuttleBullets(bool isPreview) {
    for (std::size_t id = kFirstAuxiliaryGun; id < emitterConfigs.size(); ++id) {
        BulletEmitterConfig& gun = emitterConfigs[id];
        if (!gun.firePoint() || !gun.bulletPrefab()) return;
        gun.Charge();
        if (gun.shootTimer < 0) continue;
        // The charge climbs from -1 to 0, so a rate of 4 gives a shot every 0.25 s. Setting it to
        // -1 drops what was saved up, so a long idle time yields one shot and not a salvo.
        gun.shootTimer = -1;
        CreateOtherBullets(static_cast<int>(id), isPreview);
    }
}

void BulletEmitter::PlayShotSoundIfDue() {
    if (Time::Now() <= nextPlaySoundTime) return;
    // An emitter made before there was a camera has no source.
    if (MusicManager::IsMusicOn() && audioSource) audioSource->PlayOneShot(shootSound);
    // Moved on even when the sound is switched off.
    nextPlaySoundTime = Time::Now() + soundDuration;
}

void BulletEmitter::FlashMuzzle(const BulletEmitterConfig& gun) {
    const Ref<Node> point = gun.firePoint();
    if (!point || !gun.fireParticle()) return;
    // The particle is copied for each flash and hung on the emitter, not on the fire point, so it
    // outlives a fire point that is switched off. The copy removes itself after
    // `kMuzzleEffectLife`.
    const Ref<Node> flash = Instantiate(gun.fireParticle(), point->Position(), point->Rotation(), node);
    flash->SetActive(true);
    flash->Destroy(kMuzzleEffectLife);
}

void BulletEmitter::UpdateHorizonDirect() {
    // With the finger lifted or over the UI the last target stays.
    if (IsFingerOnScene()) fireTargetPos = GetWorldTargetPos(Finger(), false);
    if (IsPlainVolleyOn()) FirePlainVolley();
}

void BulletEmitter::UpdateFirstViewBullet() {
    if (IsFingerOnScene()) {
        crossPosition = Finger();
        // Two axes are enough, as both the ray and AtDepth take only x and y from the cross.
        for (int axis = 0; axis < 2; ++axis) crossPosition[axis] += Random::Float(-kFirstViewJitter, kFirstViewJitter);
        fireTargetPos = FirstViewTarget();
        if (CameraFollow::Instance) CameraFollow::Instance->ShakeCamera(shaketime, intensity);
    }
    if (IsPlainVolleyOn()) FirePlainVolley();
}

Vec3 BulletEmitter::FirstViewTarget() const {
    const std::pair<LayerMask, float> tests[] = {
        {LayerMask::Of({"Monster", "Npc"}), 50}, {LayerMask::Of("Ground"), 50}, {LayerMask::Of("AirWall"), 100}};
    // The order ranks the layers, not the distances: a monster 30 away is chosen even if the
    // ground is hit at 10. The air wall is tried last and farther out.
    for (const auto& [layers, reach] : tests) {
        if (const auto hit = engine::Physics::Raycast(Cam->ScreenRay(crossPosition.XY()), reach, layers))
            return hit->point;
    }
    VelkoLog::Log("空气墙有漏洞，需要加大面积！");
    return AtDepth(crossPosition, laserLength);
}

bool BulletEmitter::IsPlainVolleyOn() {
    if (cdtime > 0) {
        CountDown(cdtime);
        return false;
    }
    const bool wasPressed = std::exchange(isKeyPress, IsFingerOnScene());
    if (!isKeyPress && !wasPressed) {
        for (BulletEmitterConfig& gun : emitterConfigs) {
            // Only guns still below 0 are charged while idle, so waiting readies one shot and
            // stores hardly more.
            if (gun.shootTimer < 0) gun.Charge();
        }
    }
    return isKeyPress;
}

void BulletEmitter::FirePlainVolley() {
    bool hasFired = false;
    for (int id = 0; HasGun(id); ++id) {
        BulletEmitterConfig& gun = emitterConfigs[id];
        gun.Charge();
        if (gun.shootTimer < 0) continue;
        // Takes 1 off and keeps the overshoot, so the mean rate holds at uneven frame times. At
        // 0.16 a frame, a gun at -1 reaches 0.12 after seven frames, fires and goes on from -0.88.
        // It fires at most once a frame.
        gun.Fire();
        CreateBullet(id, false);
        if (nextFireParticleTime < Time::Now()) FlashMuzzle(gun);
        hasFired = true;
    }
    if (!hasFired) return;
    PlayShotSoundIfDue();
    nextFireParticleTime = Time::Now() + fireParticleDuration;
}

void BulletEmitter::UpdateSingleShot() {
    // A magazine below 1 means no reloading and no rate: a shot in each frame.
    if (magazine < 1) return Fire(0, true);
    CheckMagazine();
    if (!CanFire()) return;
    // Keeps the fraction only: 1.3 and 2.3 both become 0.3, so a long frame does not bring extra
    // shots.
    shootTimer = std::fmod(shootTimer, 1.0f);
    Fire(0, true);
}

void BulletEmitter::Fire(int id, bool createBullet) {
    // Nothing is counted while loading, so `shootNum` is the number of shots from the current
    // magazine.
    if (isLoading || !HasGun(id)) return;
    ++shootNum;
    emitterConfigs[id].Fire();
    if (canPlayShootSound) StartRoutine(PlayShootSound());
    if (canPlayFireParticle) StartRoutine(CreateFireParticle());
    if (createBullet) CreateBullet(id, false);
}

void BulletEmitter::CheckMagazine() {
    if (isLoading) {
        loadingTime += Time::Delta();
        if (loadingTime <= TotalLoadingTime) return;
        // The charge gathered while loading is thrown away. With the defaults, about 1 s more
        // passes after the 0.5 s of loading before the next shot.
        shootTimer = 0;
        isLoading = false;
        if (Cam) fireTargetPos = AtDepth(crossPosition, laserLength);
    } else if (shootNum >= magazine) {
        shootNum = 0;
        loadingTime = 0;
        isLoading = true;
    }
}

bool BulletEmitter::CanFire() {
    // Each call adds a frame's charge, also while loading, so call it once a frame.
    shootTimer += Time::Delta() * shootRate;
    return shootTimer >= 1 && !isLoading;
}

bool BulletEmitter::CanFire(int firePointId) {
    // Guns beyond the ten timers are refused, which keeps the index within the array.
    if (!HasGun(firePointId) || firePointId >= std::ssize(shootTimers)) return false;
    shootTimers[firePointId] += Time::Delta() * emitterConfigs[firePointId].showRate();
    return shootTimers[firePointId] >= 1;
}

Routine BulletEmitter::PlayShootSound() {
    canPlayShootSound = false;
    if (audioSource) audioSource->PlayOneShot(shootSound);
    // The flag stays down for `soundDuration`; shots in that time are silent but still fire.
    co_await Seconds(soundDuration);
    canPlayShootSound = true;
}

Routine BulletEmitter::CreateFireParticle() {
    canPlayFireParticle = false;
    // All guns flash for a single shot, whichever of them fired.
    for (const BulletEmitterConfig& gun : emitterConfigs) FlashMuzzle(gun);
    co_await Seconds(fireParticleDuration);
    canPlayFireParticle = true;
}

void BulletEmitter::UpdatePreviewBullet() {
    // Comes before the cool-down test, so auxiliary guns also fire while the main gun pauses.
    FireOtherShuttleBullets(true);
    if (cdtime > 0) return CountDown(cdtime);
    if (!isFireShuttleBullets) StartRoutine(PreviewFireMainShuttleBullets());
}

Routine BulletEmitter::PreviewFireMainShuttleBullets() {
    BeginBurst();
    for (int shot = 0; shot < needFireNumber; ++shot) {
        // Taken anew for each shot, as the node may move. The offset is in world axes and does not
        // turn with the node.
        fireTargetPos = node->Position() + previewOffsetTarget;
        CreateBullet(0, isPreView);
        nextFireParticleTime = Time::Now() + fireParticleDuration;
        // Cleared before the wait, so only a reset that comes during the wait can cut it short.
        resetBulletCd = false;
        // Waits frame by frame instead of with Seconds, so that `resetBulletCd` can end the wait
        // early. At 0.016 s a frame a pause of 0.05 takes four frames; a pause of 0 takes none,
        // and the shots leave together.
        for (float waited = 0;; waited += Time::Delta()) {
            VelkoLog::Log(engine::ToText(waited) + "  " + engine::ToText(resetBulletCd));
            if (waited >= shuttleShootRate || resetBulletCd) break;
            co_await EndOfFrame();
        }
    }
    // The preview uses `CdTime` for every type and skips the cases of StartCoolDown.
    cdtime = CdTime;
    minCdTime = MinCdTime;
    isFireShuttleBullets = false;
}

}  // namespace lumenar
