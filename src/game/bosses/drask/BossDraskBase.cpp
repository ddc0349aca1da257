/*
 * Holds what Drask's fights have in common: appearing, choosing an attack, the strike and the
 * finishing scene, all steered by stats. StartAttackPrepare picks an attack, CheckAttack starts it
 * once he stands at its distance, and OnAttackAnimStart opens crosses or throws stones. Crosses
 * end in GetHurt when all are broken, or in UpdateSkillCastTime when time runs out; stones end
 * through OnAttackAnimEnd. The strikes share attackPointData and one timer, which is stopped as a
 * strike ends. The update methods do nothing by themselves: a subclass has to call them each
 * frame.
 */
#include "game/bosses/drask/BossDraskBase.h"

#include "core/blackboard/GameDataManager.h"
#include "core/log/VelkoLog.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/bosses/drask/BossDraskCGCtrl.h"
#include "game/bosses/drask/BossDraskStoneCtrl.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/run/flow/GameControl.h"
#include "game/run/flow/Master.h"

namespace lumenar {
namespace {

const Register<BossDraskBase> kRegistered;

constexpr float kApproachTolerance = 2;
constexpr float kAttackTolerance = 1;
constexpr int kRoarOdds = 4;
constexpr float kCrossLinger = 0.1f;
constexpr float kLaserDamage = 1;
constexpr int kStoneCount = 3;
constexpr float kStoneSpacing = 2;
constexpr float kStoneLead = 5;

Ref<Node> CreateUnder(Ref<Template> source, Ref<Node> anchor) {
    if (source && anchor) return Instantiate(source, anchor->Position(), anchor->Rotation(), anchor);
    VelkoLog::Log("Drask lacks an effect or its anchor");
    return nullptr;
}

}  // namespace

void BossDraskBase::Describe(Type<BossDraskBase>& type) {
    type.Field("bossModel", &BossDraskBase::bossModel)
        .Field("showDis", &BossDraskBase::showDis)
        .Field("Health", &BossDraskBase::Health)
        .Field("deadHealth", &BossDraskBase::deadHealth)
        .Field("normalSpeed", &BossDraskBase::normalSpeed)
        .Field("adjustSpeed", &BossDraskBase::adjustSpeed)
        .Field("NormalDistance", &BossDraskBase::NormalDistance)
        .Field("CastSkillDistance", &BossDraskBase::CastSkillDistance)
        .Field("HurtDistance", &BossDraskBase::HurtDistance)
        .Field("AttackDistance", &BossDraskBase::AttackDistance)
        .Field("ThrowStoneDistance", &BossDraskBase::ThrowStoneDistance)
        .Field("APCrossPrefab", &BossDraskBase::APCrossPrefab)
        .Field("StonePrefab", &BossDraskBase::StonePrefab)
        .Field("castSkillEffect", &BossDraskBase::castSkillEffect)
        .Field("castSkillEffectTR", &BossDraskBase::castSkillEffectTR)
        .Field("laserPrefab", &BossDraskBase::laserPrefab)
        .Field("laserTR", &BossDraskBase::laserTR)
        .Field("stoneMinHeight", &BossDraskBase::stoneMinHeight)
        .Field("stoneMaxHeight", &BossDraskBase::stoneMaxHeight)
        .Field("HealthPercent", &BossDraskBase::HealthPercent)
        .Field("AttackConfigs", &BossDraskBase::AttackConfigs)
        .Method("OnHurt", &BossDraskBase::OnHurt);
}

void BossDraskBase::OnEnabled() {
    stats = DraskStats::初始;
    characterCtrl = Get<CharacterControl>();
    attackPointCtrl = node->GetOrAdd<BossDraskAttackPointCtrl>();
    bossAnim = bossModel->GetOrAdd<engine::Animator>();
    bossModel->SetActive(false);
}

void BossDraskBase::EnterUnlessDead(DraskStats next) {
    // Once fallen he stays so: a clip that ends during his finishing scene would set him fighting, and fall, again.
    if (stats != DraskStats::死亡) stats = next;
}

void BossDraskBase::OnHurt(float damage) {
    if (stats != DraskStats::死亡) health = std::max(health - damage, 0.0f);
}

// The first call only finds the hero; the distance counts from the next one. Health is filled
// here, so damage done before he appears is wiped out.
void BossDraskBase::CheckShow() {
    if (!playerTrans) {
        playerTrans = PlayerControl::Instance()->node;
    } else if (Distance(node->Position(), playerTrans->Position()) < showDis) {
        stats = DraskStats::出场;
        bossModel->SetActive(true);
        health = Health;
    }
}

bool BossDraskBase::IsAppearing() const { return bossAnim->Current().IsTag("Start"); }

bool BossDraskBase::IsAtNormalDistance() const {
    // With NormalDistance 10, he has arrived at a lead between 8 and 12.
    return std::abs(NormalDistance - DistanceToHero()) < kApproachTolerance;
}

float BossDraskBase::WantedDistance() const {
    switch (stats) {
        case DraskStats::攻击准备:
            return MoveDistance;
        case DraskStats::释放技能:
            return CastSkillDistance;
        case DraskStats::近身攻击:
            return AttackDistance;
        case DraskStats::投掷石块:
            return ThrowStoneDistance;
        case DraskStats::受伤:
            return HurtDistance;
        default:
            return NormalDistance;
    }
}

void BossDraskBase::PrepareAttackEvery(float seconds) {
    attackTimer += Time::Delta();
    if (attackTimer <= seconds) return;
    attackTimer = 0;
    // The upper bound is excluded, so 0 comes up in one case of four: on average every fourth time
    // he roars instead of attacking.
    Random::Int(0, kRoarOdds) == 0 ? PlayRoar() : StartAttackPrepare();
}

void BossDraskBase::PlayRoar() { bossAnim->SetTrigger("RoarTrigger"); }

// Sets only the choice and the distance to take up; CheckAttack does the rest. An AttackID of
// another kind keeps the former MoveDistance.
void BossDraskBase::StartAttackPrepare() {
    AttackID = GetAttackIDByHealthPercent();
    stats = DraskStats::攻击准备;
    if (AttackID == kCastSkill) MoveDistance = CastSkillDistance;
    if (AttackID == kMelee) MoveDistance = AttackDistance;
    if (AttackID == kThrowStones) MoveDistance = ThrowStoneDistance;
}

// HealthPercent has to fall from entry to entry, as the first bound below the present share picks
// the band. With bounds 80, 50 and 20 and 45 of 60 health, 75 percent passes 50 first, so the band
// is 1 and AttackConfigs[1] is used. A number listed twice there is drawn twice as often as one
// listed once.
int BossDraskBase::GetAttackIDByHealthPercent() const {
    const float percent = health / Health * 100;
    const auto found =
        std::ranges::find_if(HealthPercent, [percent](int bound) { return percent > static_cast<float>(bound); });
    const auto band = found == HealthPercent.end() ? 0 : found - HealthPercent.begin();
    const std::vector<int> attacks = ParseIdList(band < std::ssize(AttackConfigs) ? AttackConfigs[band] : "");
    return attacks.empty() ? 0 : attacks[Random::Int(0, static_cast<int>(attacks.size()))];
}

// Meant to be asked each frame while he prepares. True means that he came within 1 of MoveDistance
// and the strike has begun; stats then says which one.
bool BossDraskBase::CheckAttack() {
    if (std::abs(MoveDistance - DistanceToHero()) >= kAttackTolerance) return false;
    // A strike whose crosses timed out has left this set, and it would cut the next cast short.
    bossAnim->ResetTrigger("CastSkillTrigger");
    bossAnim->SetTrigger("AttackTrigger");
    bossAnim->SetInt("AttackID", AttackID);
    const auto begin = [this](DraskStats attack, const char* name) {
        stats = attack;
        VelkoLog::Log(name);
        return true;
    };
    switch (AttackID) {
        case kCastSkill:
            return begin(DraskStats::释放技能, "释放技能");
        case kMelee:
            return begin(DraskStats::近身攻击, "近身攻击");
        case kThrowStones:
            return begin(DraskStats::投掷石块, "投掷石块");
        default:
            return false;
    }
}

void BossDraskBase::OnAttackAnimStart(int attackId) {
    // A clip that runs on after his fall opens no crosses and throws no stones over his finishing scene.
    if (stats == DraskStats::死亡) return;
    if (attackId == kThrowStones && AttackID == kThrowStones) return ThrowStones();
    if (attackId == kCastSkill) CreateCastSkillEffect();
    crossRoutine = StartRoutine(ShowAttackPointCross());
}

void BossDraskBase::OnAttackAnimEnd() {
    StopAttackTimer();
    EnterUnlessDead(DraskStats::移动);
}

// castSkillTime is the time run so far and CastSkillTime the limit; only the first letter tells
// them apart. attackPointData has to be set before, as the limit comes from it.
void BossDraskBase::StartAttackTimer() {
    castSkillTime = 0;
    CastSkillTime = attackPointData.duration;
    isCastSkill = true;
}

// Does not stop the timer itself, so the caller has to, or the end would be reported again on the
// next frame.
bool BossDraskBase::AdvanceAttackTimer() {
    if (!isCastSkill) return false;
    castSkillTime += Time::Delta();
    return castSkillTime > CastSkillTime;
}

void BossDraskBase::StopAttackTimer() {
    // A routine still in its last gap would start the timer again, ahead of the next attack.
    crossRoutine.Stop();
    isCastSkill = false;
    castSkillTime = 0;
}

void BossDraskBase::SetBodyHittable(bool isHittable) {
    if (const auto body = Get<engine::SphereCollider>()) body->SetEnabled(isHittable);
}

// The timer starts only after the last gap: 4 points at 0.5 seconds take 2 seconds, and then the
// duration begins. Crosses broken during the gaps already count. If the last one breaks in the
// final gap, GetHurt stops this routine and the timer never starts.
Routine BossDraskBase::ShowAttackPointCross() {
    SetBodyHittable(false);
    attackPointData = ChooseAttackPoints();
    destroyPointNum = 0;
    attackCrossObjs.clear();
    for (std::size_t i = 0; i < attackPointData.trans.size(); ++i) {
        if (const Ref<Node> copy = CreateUnder(APCrossPrefab, attackPointData.trans[i])) {
            attackCrossObjs.push_back(copy->GetOrAdd<BossDraskCross>());
            attackCrossObjs.back()->onBroken = [this] { OnAttackPointDestroy(); };
        }
        co_await Seconds(attackPointCtrl->attackPointShowGapTime);
    }
    StartAttackTimer();
}

// True only on the frame in which time runs out; the crosses are withdrawn before the cast trigger
// is set.
bool BossDraskBase::UpdateSkillCastTime() {
    if (!AdvanceAttackTimer()) return false;
    HideAttackPointCross();
    bossAnim->SetTrigger("CastSkillTrigger");
    StopAttackTimer();
    return true;
}

void BossDraskBase::HideAttackPointCross() {
    // The crosses linger for 0.1 seconds and could still be hit, so their callbacks are cleared,
    // or a late break would be counted toward an attack that is already over.
    for (const Ref<BossDraskCross>& cross : std::exchange(attackCrossObjs, {})) {
        if (!cross) continue;
        cross->onBroken = nullptr;
        cross->node->Destroy(kCrossLinger);
    }
    SetBodyHittable(true);
}

// The count matches on one break alone: with 3 points the third one hurts him, and the set's
// damage is taken once.
void BossDraskBase::OnAttackPointDestroy() {
    // A cross broken during his finishing scene must not hurt him out of his fall.
    if (++destroyPointNum == std::ssize(attackPointData.trans) && stats != DraskStats::死亡) GetHurt();
}

// The counterpart of a timeout: the strike is broken off without CastSkillTrigger. It only
// subtracts the damage; whether he falls is left to a later health check in the subclass.
void BossDraskBase::GetHurt() {
    StopAttackTimer();
    RemoveCastSkillEffect();
    bossAnim->SetTrigger("HurtTrigger");
    stats = DraskStats::受伤;
    health -= attackPointData.damage;
    SetBodyHittable(true);
}

void BossDraskBase::CreateCastSkillEffect() {
    castSkillEffectObj = CreateUnder(castSkillEffect, castSkillEffectTR);
    if (castSkillEffectObj) castSkillEffectObj->SetLocalScale(Vec3::One());
}

void BossDraskBase::RemoveCastSkillEffect() {
    if (castSkillEffectObj) castSkillEffectObj->Destroy();
}

void BossDraskBase::ShowLaser() {
    if (const Ref<Node> laser = CreateUnder(laserPrefab, laserTR)) laser->SetLocalScale(Vec3::One());
    RemoveCastSkillEffect();
}

// The hurt event goes out even if the laser could not be made, so a missing template costs only
// the picture.
void BossDraskBase::CreateLaser() {
    ShowLaser();
    GameEventDispatcher::dispatcherEvent(this, CharacterGetHurtEvent(kLaserDamage, true));
}

// Without a StonePrefab no stone is thrown, but the timer still starts, and UpdateStones ends the
// attack when it runs out.
void BossDraskBase::ThrowStones() {
    attackPointData = attackPointCtrl->GetAttackPointDataByAttackID(AttackID);
    destroyStoneNum = 0;
    stoneCtrls.clear();
    // A stone still up from an earlier throw would end this one while its own stones are up.
    const auto onShotDown = [boss = Ref<BossDraskBase>(this), number = ++throwNumber] {
        if (boss && boss->throwNumber == number) boss->OnStoneDestroy();
    };
    for (int i = 0; StonePrefab && i < kStoneCount; ++i) {
        const auto stone = Instantiate(StonePrefab, node->Position(), node->Rotation())->GetOrAdd<BossDraskStoneCtrl>();
        // The three stones stand at -2, 0 and 2 to the side.
        const float side = kStoneSpacing * static_cast<float>(i - 1);
        stone->Init({side, Random::Float(stoneMinHeight, stoneMaxHeight), kStoneLead}, onShotDown);
        stoneCtrls.push_back(stone);
    }
    StartAttackTimer();
}

void BossDraskBase::UpdateStones() {
    if (!AdvanceAttackTimer()) return;
    for (const Ref<BossDraskStoneCtrl>& stone : std::exchange(stoneCtrls, {})) {
        if (stone) stone->AttackPlayer(1);
    }
    OnAttackAnimEnd();
}

void BossDraskBase::OnStoneDestroy() {
    // Counted however late: a third stone shot down after the timer has sent the rest ends the attack, whatever he does.
    if (++destroyStoneNum != kStoneCount) return;
    stoneCtrls.clear();
    OnAttackAnimEnd();
}

// The state comes first, because it keeps late clip and cross callbacks from starting the fight
// again. With no cut scene, or one without its controller, the ending follows at once; otherwise
// the callback tests its Ref, as he may be gone by then.
void BossDraskBase::PlayFinish(Ref<Template> cutScene) {
    stats = DraskStats::死亡;
    StopAttackTimer();
    Master::SetState(GameState::Pause);
    if (!cutScene || !cutScene->Get<BossDraskCGCtrl>()) return OnVictoryCGEnd();
    Instantiate(cutScene)->Get<BossDraskCGCtrl>()->Play([boss = Ref<BossDraskBase>(this)] {
        if (boss) boss->OnVictoryCGEnd();
    });
}

void BossDraskBase::OnVictoryCGEnd() {
    // Also outside level mode: his fall paused the game, and nothing else would resume it.
    Master::SetState(GameState::Running);
    if (GameControl::IsLevelRun()) GameDataManager::addVal(G_DataType::Kill_NPC, 1);
    node->Destroy();
}

}  // namespace lumenar
