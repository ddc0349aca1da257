// A weapon's set-up: its level, its statistics and its choice of bullet.

#include "game/monsters/weapons/BulletEmitter.h"

#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "core/log/VelkoLog.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/hero/rig/ShipsControl.h"
#include "systems/equipment/UIArmorManager.h"
#include "systems/roles/BulletProperties.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

const Register<BulletEmitter> kRegistered;

// Added to the role index to find the item that holds the level: index 2 reads item 102, and its
// mech item 1102.
constexpr int kFirstRoleItem = 100;
constexpr int kFirstMechItem = 1100;
constexpr std::array kPreviewLevels{1, 6, 11};
/// The aim is taken through the camera, so the weapon waits until that has moved.
constexpr int kAfterCamera = 200;

/// The table's row, or a plain gun's where the table has none.
template <class Row, class Found>
std::shared_ptr<Row> RowOrDefault(const Found& found, int id, int level) {
    // The row is copied, so the weapon holds its own and a change to it does not reach the table.
    // A missing row gives a stand-by gun rather than null, because callers such as
    // InitRoleFirePoint read the result without a check. minCdTime is not set below and keeps the
    // row's own default.
    if (found) return std::make_shared<Row>(*found);
    VelkoLog::Warning("no weapon statistics for id and level", id, level);
    const auto row = std::make_shared<Row>();
    row->bulletOffsets = "1,-1";
    row->bulletBombDamage = 1;
    row->bulletBombRange = 1;
    row->bulletDamage = 1;
    row->moveSpeed = 200;
    row->cdTime = 0.04f;
    row->bulletNumber = 1;
    row->shootRate = 0.03f;
    return row;
}

std::shared_ptr<BulletLevelPropertyConfig> RoleRow(int id, int level) {
    const auto table = RoleBulletPropertyManager::instance;
    return RowOrDefault<BulletLevelPropertyConfig>(table ? table->GetBulletPropertyConfig(id, level) : std::nullopt, id,
                                                   level);
}

std::shared_ptr<MechLevelPropertyConfig> MechRow(int id, int level) {
    const auto table = MechPropertyManager::instance;
    return RowOrDefault<MechLevelPropertyConfig>(table ? table->GetMechPropertyConfig(id, level) : std::nullopt, id,
                                                 level);
}

// The role index counts from 0 and the table's ids from 1: index 2 reads the rows of id 3.
int ChosenId() { return GameDataManager::getCurrentRoleIndex() + 1; }

int RoleLevel() {
    const Ref<ItemManager> items = ItemManager::instance;
    return items ? items->GetItem(GameDataManager::getCurrentRoleIndex() + kFirstRoleItem).Level() : 1;
}

int MechLevel() {
    const auto armor = UIArmorManager::instance;
    return armor ? armor->GetArmorLevel(GameDataManager::getCurrentRoleIndex() + kFirstMechItem) : 1;
}

// The text 1,-1 gives {1, -1}; 1,x gives {1} and a warning. The list is never empty, since a text
// without any number yields a single 0, so the index 0 set by ResetVolley has an entry to point
// at.
std::vector<float> ParseOffsets(std::string_view text) {
    std::vector<float> offsets;
    for (const std::string& piece : engine::Split(text, ',')) {
        if (const auto offset = engine::ParseFloat(piece)) {
            offsets.push_back(*offset);
        } else {
            VelkoLog::Warning("bullet offset is no number", piece);
        }
    }
    if (offsets.empty()) offsets.push_back(0);
    return offsets;
}

}  // namespace

void BulletEmitter::Describe(Type<BulletEmitter>& type) {
    type.Field("type", &BulletEmitter::type)
        .Field("pretype", &BulletEmitter::pretype)
        .Field("shooterType", &BulletEmitter::shooterType)
        .Field("shootBulletType", &BulletEmitter::shootBulletType)
        .Field("emitterConfigs", &BulletEmitter::emitterConfigs)
        .Field("emitterBehaviors", &BulletEmitter::emitterBehaviors)
        .Field("launchportTrans", &BulletEmitter::launchportTrans)
        .Field("bodySpine", &BulletEmitter::bodySpine)
        .Field("fireModelNeedRot", &BulletEmitter::fireModelNeedRot)
        .Field("wristTrans", &BulletEmitter::wristTrans)
        .Field("fingerTrans", &BulletEmitter::fingerTrans)
        .Field("fixWristEuler", &BulletEmitter::fixWristEuler)
        .Field("MaxBodyRotAngle", &BulletEmitter::MaxBodyRotAngle)
        .Field("MaxHandRotAngle", &BulletEmitter::MaxHandRotAngle)
        .Field("weaponHelpTrans", &BulletEmitter::weaponHelpTrans)
        .Field("weaponTrans", &BulletEmitter::weaponTrans)
        .Field("bulletPos", &BulletEmitter::bulletPos)
        .Field("firePoint", &BulletEmitter::firePoint)
        .Field("laser", &BulletEmitter::laser)
        .Field("firerayLine", &BulletEmitter::firerayLine)
        .Field("mechFireShellCases", &BulletEmitter::mechFireShellCases)
        .Field("laserLength", &BulletEmitter::laserLength)
        .Field("rayRange", &BulletEmitter::rayRange)
        .Field("crossOffset", &BulletEmitter::crossOffset)
        .Field("crossRandRange", &BulletEmitter::crossRandRange)
        .Field("previewOffsetTarget", &BulletEmitter::previewOffsetTarget)
        .Field("shootRate", &BulletEmitter::shootRate)
        .Field("magazine", &BulletEmitter::magazine)
        .Field("TotalLoadingTime", &BulletEmitter::TotalLoadingTime)
        .Field("CdTime", &BulletEmitter::CdTime)
        .Field("MinCdTime", &BulletEmitter::MinCdTime)
        .Field("ClickMinTime", &BulletEmitter::ClickMinTime)
        .Field("angleoffsetList", &BulletEmitter::angleoffsetList)
        .Field("traPrefab", &BulletEmitter::traPrefab)
        .Field("followPrefab", &BulletEmitter::followPrefab)
        .Field("clickPrefab", &BulletEmitter::clickPrefab)
        .Field("traDamageHeigh", &BulletEmitter::traDamageHeigh)
        .Field("tarDamageLow", &BulletEmitter::tarDamageLow)
        .Field("clickDamageHigh", &BulletEmitter::clickDamageHigh)
        .Field("clicDamageLow", &BulletEmitter::clicDamageLow)
        .Field("damageRangeLow", &BulletEmitter::damageRangeLow)
        .Field("damageRangeHigh", &BulletEmitter::damageRangeHigh)
        .Field("shootSound", &BulletEmitter::shootSound)
        .Field("soundDuration", &BulletEmitter::soundDuration)
        .Field("fireParticleDuration", &BulletEmitter::fireParticleDuration)
        .Field("exploreEffect", &BulletEmitter::exploreEffect)
        .Field("intensity", &BulletEmitter::intensity)
        .Field("shaketime", &BulletEmitter::shaketime)
        .Method("HideHitEffect0", &BulletEmitter::HideHitEffect0)
        .Method("HideHitEffect1", &BulletEmitter::HideHitEffect1)
        .StepOrder(kAfterCamera);
}

// Without a main camera the set-up ends before any gun or sound source is readied. Otherwise the
// order counts: lastInputPos must hold the middle of the screen before fireTargetPos is worked out
// from it.
void BulletEmitter::OnCreated() {
    Cam = engine::Camera::Main();
    if (!Cam) return;
    audioSource = node->GetOrAdd<engine::SoundSource>();
    canPlayShootSound = !MusicManager::instance || MusicManager::IsMusicOn();
    lastInputPos = Vec3(engine::Screen::Size() / 2);
    fireTargetPos = AtDepth(lastInputPos, laserLength);
    InitFirePoint();
}

void BulletEmitter::OnEnabled() {
    GameEventDispatcher::addListener(FirePointUpdateEvent::Name, {this, &BulletEmitter::OnFirePointUpdate});
    ChangeShootBulletType(0);
}

void BulletEmitter::OnDisabled() {
    // Put away while aiming, the gun would come back turned to where the finger was: a single shot never lets go.
    needRotUpBody = false;
    // While the node is active only this component was switched off, and its routines still run on
    // and reset the flags themselves.
    if (node->IsActive()) return;
    // The routines that would have done this have ended with the node.
    isFireShuttleBullets = false;
    canPlayFireParticle = canPlayMonsterHurtParticle = true;
    canPlayShootSound = !MusicManager::instance || MusicManager::IsMusicOn();
}

void BulletEmitter::OnDestroyed() {
    GameEventDispatcher::removeListener(FirePointUpdateEvent::Name, {this, &BulletEmitter::OnFirePointUpdate});
    for (const Ref<Node>& effect : bulletHitEffects) {
        if (effect) effect->Destroy();
    }
}

void BulletEmitter::OnFirePointUpdate() {
    // OnDisabled leaves the listener in place, so the event can reach a weapon that is put away.
    // Set-up calls EnableEmitter, which switches the component on, and without this check would
    // bring that weapon back.
    if (IsEnabled()) InitFirePoint();
}

void BulletEmitter::InitFirePoint() {
    if (shooterType == ShooterType::机甲) InitMechFirePoint();
    if (shooterType == ShooterType::主角) InitRoleFirePoint();
}

// The row must be in place before EnableEmitter, whose TakeStatistics keeps a row it finds and
// fetches one only where none is held. A temporary row goes before the table's, but the guns still
// take the role's own level. FinishSetUp comes last, since it puts the offset index back to 0 for
// the list just read.
void BulletEmitter::InitRoleFirePoint() {
    roleBulletProCfg = useTempBullet && tempBLPCfg ? tempBLPCfg : RoleRow(ChosenId(), RoleLevel());
    EnableEmitter(RoleLevel());
    TakePacing(*roleBulletProCfg);
    FinishSetUp();
}

// The row is read anew each time, so a level gained since the last set-up takes effect;
// TakeStatistics alone would keep the old row.
void BulletEmitter::InitMechFirePoint() {
    mechProCfg = MechRow(ChosenId(), MechLevel());
    EnableEmitter(MechLevel());
    TakePacing(*mechProCfg);
    FinishSetUp();
}

void BulletEmitter::FinishSetUp() {
    ResetVolley();
    isFireShuttleBullets = false;
    needRotUpBody = false;
    HideFireRayLine();
    UpdateTempBulletEmitterConfigData();
}

void BulletEmitter::ResetVolley() {
    cdtime = 0;
    isKeyPress = false;
    // A new offset list may be shorter than the old one, so the index must not be carried over.
    angleoffsetIndex = 0;
}

void BulletEmitter::EnableEmitter(int newLevel) {
    SetEnabled(true);
    level = newLevel;
    VelkoLog::Log(fmt::format("{} EnableEmitter Level : {}", node->Name(), level));
    for (BulletEmitterConfig& gun : emitterConfigs) gun.Init(level);
    TakeStatistics();
    if (const Ref<PlayerControl> hero = PlayerControl::Instance(); hero && hero->playerContainer) {
        hero->playerContainer->changePlayerPos_Y();
    }
}

// Fetches a row only where none is held, so a preview's or a temporary row survives. The lambda is
// generic because the row may be of the role's or the mech's type.
void BulletEmitter::TakeStatistics() {
    if (shooterType == ShooterType::机甲 && !mechProCfg) mechProCfg = MechRow(ChosenId(), MechLevel());
    if (shooterType == ShooterType::主角 && !roleBulletProCfg) roleBulletProCfg = RoleRow(ChosenId(), RoleLevel());
    WithStatistics([this](const auto& row) { TakePacing(row); });
}

void BulletEmitter::TakePacing(const BulletLevelPropertyConfig& row) {
    angleoffsetList = ParseOffsets(row.bulletOffsets);
    CdTime = row.cdTime;
    MinCdTime = row.minCdTime;
}

// A lev of 1, 2 or 3 picks level 1, 6 or 11; any other keeps the level already held. mechIndex is
// used as the table's id as it stands, without the 1 that ChosenId adds. mechProCfg is set before
// EnableEmitter so that TakeStatistics finds this row and does not fetch the chosen mech's.
void BulletEmitter::StartMechPreView(int mechIndex, int lev) {
    isPreView = true;
    if (lev >= 1 && lev <= std::ssize(kPreviewLevels)) level = kPreviewLevels[lev - 1];
    mechProCfg = MechRow(mechIndex, level);
    EnableEmitter(level);
    // The armour's row paces the preview, whoever holds the gun.
    TakePacing(*mechProCfg);
    ResetVolley();
}

void BulletEmitter::UpdateTempBulletEmitterConfigData() {
    // One entry per gun, in the same order. A gun without a fire point takes the position of the
    // weapon's own node.
    realEmitterConfigs.resize(emitterConfigs.size());
    for (std::size_t i = 0; i < emitterConfigs.size(); ++i) {
        const Ref<Node> point = emitterConfigs[i].firePoint();
        realEmitterConfigs[i].firepos = (point ? point : node)->Position();
    }
}

void BulletEmitter::ChangeShootBulletType(int bulletType) {
    VelkoLog::Log("ChangeShootBulletType");
    if (!IsSweep()) return;
    shootBulletType = static_cast<ShootBulletType>(bulletType);
    // Without a prefab the bullet and damage range of before stay in force, although
    // shootBulletType has already changed.
    const auto load = [this](Ref<Template> prefab, float low, float high) {
        if (!prefab) return;
        tempBulletPrefab = prefab;
        damageRangeLow = low;
        damageRangeHigh = high;
    };
    switch (shootBulletType) {
        case ShootBulletType::传统:
            return load(traPrefab, tarDamageLow, traDamageHeigh);
        case ShootBulletType::跟踪:
            // This type has no range of its own: the present one is passed back, so it keeps that
            // of the type used before.
            return load(followPrefab, damageRangeLow, damageRangeHigh);
        case ShootBulletType::点击:
            return load(clickPrefab, clicDamageLow, clickDamageHigh);
    }
}

void BulletEmitter::UseTempBullet(std::shared_ptr<BulletLevelPropertyConfig> cfg, Ref<Template> bPrefab, bool use) {
    // Must come before tempBulletPrefab is set below, since for a sweeping weapon it loads a
    // prefab into the same field.
    ChangeShootBulletType(0);
    const bool wasInUse = std::exchange(useTempBullet, use);
    tempBulletPrefab = use ? bPrefab : nullptr;
    if (use) tempBLPCfg = std::move(cfg);
    // Set up again when a temporary bullet starts, is replaced or ends, but not when there was
    // none to end. The flag and the row must be set by now, as InitRoleFirePoint chooses by them;
    // a null row falls back to the table's.
    if (use || wasInUse) InitRoleFirePoint();
}

Ref<Node> BulletEmitter::MainFirePoint() const { return HasGun(0) ? emitterConfigs[0].firePoint() : nullptr; }

void BulletEmitter::HideAllFireParticles() {
    for (const BulletEmitterConfig& gun : emitterConfigs) {
        // A flash that is still a template is passed over, as switching it off would change the
        // template itself and not something on show.
        if (const Ref<Node> flash = gun.fireParticle(); flash && !flash->IsTemplate()) flash->SetActive(false);
    }
}

void BulletEmitter::HideFireRayLine() {
    if (firerayLine) firerayLine->node->SetActive(false);
}

void BulletEmitter::ClearTracers() {
    const Ref<Node> point = MainFirePoint();
    if (!point) return;
    for (const Ref<Node>& tracer : point->Children()) tracer->Send("ForceClearBullet");
}

// The guns alone move up: level and the statistics row stay as they are until the next set-up.
void BulletEmitter::Upgrade() {
    for (BulletEmitterConfig& gun : emitterConfigs) gun.Upgrade();
}

void BulletEmitter::Upgrade(int newLevel) {
    for (BulletEmitterConfig& gun : emitterConfigs) gun.Upgrade(newLevel);
}

// Raises a flag for the cooldown and leaves cdtime itself as it is, unlike ResetVolley.
void BulletEmitter::ResetCiclBullet() {
    resetBulletCd = true;
    isFireShuttleBullets = false;
    isClickLock = false;
}

}  // namespace lumenar
