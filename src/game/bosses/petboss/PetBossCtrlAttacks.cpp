// How the pet boss goes through its plan.
#include "game/bosses/petboss/PetBossCtrl.h"

#include "core/log/VelkoLog.h"
#include "engine/animation/Animator.h"
#include "game/bosses/petboss/BossCircleSkill.h"
#include "game/hero/control/Character.h"
#include "game/hero/control/PlayerControl.h"
#include "game/obstacles/pickups/CoinWaterFall.h"
#include "game/obstacles/pickups/RoadLitter.h"

namespace lumenar {
namespace {

constexpr int kFireSkill = 1;
constexpr int kLastAimedSkill = 5;  ///< up to this one, the boss first moves over the hero's lane
constexpr int kFirstFountain = 16;
constexpr float kCrossLinger = 0.1f;

}  // namespace

// A band leaves out its lower end: with rows 0 to 0.5 and 0.5 to 1, a share of 0.5 takes the first
// row. A share outside all rows keeps the running plan, and a new row starts its attacks from the
// first.
void PetBossCtrl::ChangeOrderConfig(float curHealthPer) {
    const auto band = std::ranges::find_if(orderConfig, [&](const PetObstacleOrderConfig& row) {
        return row.minHealthPercent < curHealthPer && curHealthPer <= row.maxHealthPercent;
    });
    if (band == orderConfig.end() || (band->arrayConfigId == lastConfigIndex && curArrayConfig)) return;
    lastConfigIndex = band->arrayConfigId;
    curAttackIndex = 0;
    const Ref<PetBossObstacleManager> plan = PetBossObstacleManager::Instance();
    const PetObstacleArryConfig* attacks = plan ? plan->GetArrayConfig(lastConfigIndex) : nullptr;
    // A copy, so pointers from CurrentAttack last only until the next change of row.
    curArrayConfig = attacks ? std::optional(*attacks) : std::nullopt;
}

const PetObstacleConfig* PetBossCtrl::CurrentAttack() const {
    if (!curArrayConfig || curAttackIndex >= std::ssize(curArrayConfig->obstacleConfigs)) return nullptr;
    return &curArrayConfig->obstacleConfigs[curAttackIndex];
}

std::vector<int> PetBossCtrl::CurrentTemplateIds() const {
    return CurrentAttack() ? CurrentAttack()->GetObstacleIds() : std::vector<int>();
}

std::optional<int> PetBossCtrl::DrawTemplateId(const std::vector<int>& ids) {
    // Counts on Random::Int leaving out its upper bound: three ids give index 0, 1 or 2.
    if (!ids.empty()) return ids[Random::Int(0, static_cast<int>(ids.size()))];
    engine::Log::Error("障碍物Id不能为空");
    return std::nullopt;
}

void PetBossCtrl::GetAttackID() {
    if (const PetObstacleConfig* attack = CurrentAttack()) AttackID = attack->attackType;
}

void PetBossCtrl::AddAttackIndex() {
    ++curAttackIndex;
    // Three attacks go 0, 1, 2 and 0 again.
    if (!CurrentAttack()) curAttackIndex = 0;
}

// Each of the three attacks sets its own state, so StepState comes here once for each of them.
void PetBossCtrl::DoAttack() {
    switch (AttackID) {
        case BossAttackType::释放技能:
            return CastSkill();
        case BossAttackType::近身攻击:
            return MeleeAttack();
        case BossAttackType::制造障碍:
            return ChangeObstacleState();
        case BossAttackType::None:
            return;
    }
}

void PetBossCtrl::BeginAttack(BossAttackType kind) {
    animator->SetTrigger("AttackTrigger");
    animator->SetInt("AttackID", static_cast<int>(kind));
}

// The state's end is checked first: it zeroes statsTime, so nothing is made on that frame, and
// moment must lie well before length. By default a skill appears just past 1.5 seconds and the
// state ends just past 4. isDispatchHurt lets create run once an attack.
void PetBossCtrl::StepAttack(float length, float moment, void (PetBossCtrl::*create)()) {
    CheckStatsChange(length, PetBossStatus::待机漂浮);
    if (statsTime <= moment || std::exchange(isDispatchHurt, true)) return;
    (this->*create)();
    // Comes after create, which may still read the current entry.
    AddAttackIndex();
}

void PetBossCtrl::CastSkill() {
    // Draws the id before the animator gets it; CreateSkillPrefab uses the same id later, so pose
    // and skill agree.
    ChoiceSkillPos();
    BeginAttack(BossAttackType::释放技能);
    animator->SetInt("ObstacleId", createSkillId);
    stats = PetBossStatus::释放技能;
    isDispatchHurt = false;
}

void PetBossCtrl::MeleeAttack() {
    BeginAttack(BossAttackType::近身攻击);
    stats = PetBossStatus::近身攻击;
}

void PetBossCtrl::ChangeObstacleState() {
    BeginAttack(BossAttackType::制造障碍);
    // Clears a trigger that a finished ring may have left behind through SkillAnimOver.
    animator->ResetTrigger("CircleSkillOver");
    stats = PetBossStatus::制造障碍;
    isDispatchHurt = false;
}

void PetBossCtrl::ChoiceSkillPos() {
    const std::optional<int> id = DrawTemplateId(CurrentTemplateIds());
    createSkillId = id.value_or(0);
    // A trackId of -1, 0 or 1 becomes 左道, 中道 or 右道; skills above 5 leave the lane alone.
    if (id && *id <= kLastAimedSkill) petPos = static_cast<RoadPos>(PlayerControl::Instance()->character->trackId + 1);
}

void PetBossCtrl::CreateSkillPrefab() {
    VelkoLog::Log("showskill");
    animator->ResetTrigger("HurtTrigger");
    const Ref<Template> skill = PetBossObstacleManager::Instance()->GetSkillPrefab(createSkillId);
    if (skill) InitSkillPrefab(Instantiate(skill), createSkillId);
}

void PetBossCtrl::InitSkillPrefab(Ref<Node> skillObj, int skillID) {
    // The parent comes first, so that the position set next holds in the world.
    const auto carryAt = [&](Vec3 position) {
        skillObj->SetParent(node);
        skillObj->SetPosition(position);
        skillObj->SetLocalRotation({});
    };
    // Id 1 is carried beside the model, other ids below 16 only get the boss's node to follow, and
    // 16 upwards is carried at the model.
    if (skillID == kFireSkill) {
        carryAt(monsterTrans->Position() + node->Right());
        CallAfter("CheckIsRoleHurt", SkillDelyTime);
    } else if (skillID < kFirstFountain) {
        if (const auto circle = skillObj->Get<BossCircleSkill>()) circle->Init(node);
    } else {
        carryAt(monsterTrans->Position());
        if (const auto fountain = skillObj->Get<CoinWaterFall>()) fountain->Init();
    }
}

void PetBossCtrl::CreateObstacle() {
    const std::vector<int> ids = CurrentTemplateIds();
    animator->ResetTrigger("HurtTrigger");
    // An empty list becomes id 0; when no template comes back, no row is made, yet StepAttack
    // still moves on to the next attack.
    const Ref<Template> kind = PetBossObstacleManager::Instance()->GetObstacle(DrawTemplateId(ids).value_or(0));
    if (!kind) return;
    const Ref<Node> row =
        Instantiate(kind, node->Position() + node->Forward() * obstacleDistance, node->Rotation().Inverse());
    row->SetName(kind->Name());
    RoadLitter::LeaveOnNextPiece(row);
}

void PetBossCtrl::SkillAnimOver() {
    VelkoLog::Log("circle over");
    animator->SetTrigger("CircleSkillOver");
}

void PetBossCtrl::ShowAttackCross() {
    GetAttackID();
    EnableModelCollider(false);
}

// Emptying the list leaves a second call nothing to destroy, though it still turns the collider
// on.
void PetBossCtrl::HideAttackPointCross() {
    for (const Ref<Node>& cross : std::exchange(attackCrossObjs, {})) {
        if (cross) cross->Destroy(kCrossLinger);
    }
    EnableModelCollider(true);
}

}  // namespace lumenar
