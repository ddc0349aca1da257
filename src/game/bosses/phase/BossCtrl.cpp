/*
 * Runs a boss that flies ahead of the hero, as a state machine stepped once a frame. It waits
 * until the hero is near, throws rows of bombs and pickups for Phase1Duration, transforms, and
 * then hands over to a robot while it keeps its distance. A single upTime clock drives both
 * changes of phase. Pickups come from the shared pool and are remembered in coinList, so that
 * PushBackBoss can return the ones left over.
 */
#include "game/bosses/phase/BossCtrl.h"

#include "engine/animation/ClipPlayer.h"
#include "game/bosses/phase/BossManager.h"
#include "game/bosses/robot/RobotBossCtrl.h"
#include "game/hero/control/PlayerControl.h"
#include "game/obstacles/pickups/PickupSpawn.h"
#include "game/run/flow/Master.h"
#include "game/run/pool/SpawnManager.h"

namespace lumenar {
namespace {

const Register<BossCtrl> kRegistered;

constexpr float kEarlySeconds = 7;
constexpr float kLeaveSeconds = 3;
constexpr float kDropHeight = 0.5f;
constexpr int kCoin = 1, kLastRarePickup = 4;
constexpr int kRarePickupOdds = 5;

bool Toss() { return Random::Int(0, 2) == 0; }

// One of -1, 0 and 1; the upper bound is excluded.
int AnyLane() { return Random::Int(-1, 2); }

}  // namespace

// Reads number, cooldown and recovery: "3_1.5_2" gives 3, 1.5 and 2.
BossAction::BossAction(std::string_view action) {
    std::vector<std::string> fields = engine::Split(action, '_');
    // Makes all three indexes valid for a short text; a field that cannot be read counts as 0.
    fields.resize(3);
    attackNum = engine::ParseInt(fields[0]).value_or(0);
    attackCD = engine::ParseFloat(fields[1]).value_or(0);
    recoverTime = engine::ParseFloat(fields[2]).value_or(0);
}

void BossCtrl::Describe(Type<BossCtrl>& type) {
    type.Field("Action", &BossCtrl::Action)
        .Field("ActiveDistance", &BossCtrl::ActiveDistance)
        .Field("Phase1Disance", &BossCtrl::Phase1Disance)
        .Field("Phase2Disance", &BossCtrl::Phase2Disance)
        .Field("adjustSpeed", &BossCtrl::adjustSpeed)
        .Field("bomb", &BossCtrl::bomb)
        .Field("Phase1MaxCD", &BossCtrl::Phase1MaxCD)
        .Field("Phase1MinCD", &BossCtrl::Phase1MinCD)
        .Field("RecoverSpeed", &BossCtrl::RecoverSpeed)
        .Field("Phase1Duration", &BossCtrl::Phase1Duration)
        .Field("TransformDuration", &BossCtrl::TransformDuration)
        .Field("anim", &BossCtrl::anim)
        .Field("deck", &BossCtrl::deck)
        .Field("robot", &BossCtrl::robot)
        .Field("Phase2health", &BossCtrl::Phase2health)
        .Field("Phase2MaxCD", &BossCtrl::Phase2MaxCD)
        .Field("Phase2MinCD", &BossCtrl::Phase2MinCD)
        .Field("Phase2RecoverSpeed", &BossCtrl::Phase2RecoverSpeed)
        .Field("Phase2Duration", &BossCtrl::Phase2Duration)
        .Field("Phase3Health", &BossCtrl::Phase3Health)
        .Method("Active", &BossCtrl::Active)
        .Method("Die", &BossCtrl::Die);
}

// The distance along the hero's heading only: a boss 20 ahead and 3 to the side is at 20, and one
// behind gives a negative value.
float BossCtrl::AxesDistance(const Node& player, const Node& self) {
    return Dot(self.Position() - player.Position(), player.Forward());
}

void BossCtrl::OnEnabled() {
    state = BossState::InActive;
    coinList.clear();
    skillCD = Phase1MaxCD;
    // Without a hero playerTrans is not set here, and Step does nothing while it is null.
    if (const auto hero = PlayerControl::Instance()) {
        playerTrans = hero->node;
        roadWidth = hero->roadWidth;
    }
    if (anim) anim->Play("move");
}

void BossCtrl::Step() {
    if (!Master::IsGameRun() || !playerTrans) return;
    // Taken afresh from the hero each frame, so the correction KeepDistance adds does not pile up.
    speed = PlayerControl::Instance()->GetCurrentSpeed();
    switch (state) {
        case BossState::InActive: return CheckActive();
        case BossState::Active: return StepBombing();
        case BossState::Transform: return StepTransformation();
        case BossState::Phase2: return KeepDistance(Phase2Disance);
        case BossState::Die: return Leave();
        case BossState::Exit:
        case BossState::None: return;
    }
}

void BossCtrl::CheckActive() {
    if (Distance(playerTrans->Position(), node->Position()) < ActiveDistance) Active();
}

void BossCtrl::StepBombing() {
    upTime += Time::Delta();
    skillTime += Time::Delta();
    if (skillTime >= skillCD) {
        ThrowBomb();
        skillTime = 0;
        // Throws come faster and faster: from 3 with RecoverSpeed 0.5 and a minimum of 2, the
        // waits are 3, 2.5, 2 and then 2 again.
        skillCD = Clamp(skillCD - RecoverSpeed, Phase1MinCD, Phase1MaxCD);
    }
    if (upTime > Phase1Duration) {
        if (const auto clip = anim ? anim->State("transform") : nullptr) {
            // The clip's real length replaces the configured duration, which holds only if the
            // clip is missing.
            TransformDuration = clip->Length();
            anim->Play("transform");
        }
        state = BossState::Transform;
    }
    KeepDistance(Phase1Disance);
}

void BossCtrl::StepTransformation() {
    upTime += Time::Delta();
    // upTime was not reset at the change, so the limit is the sum: 20 seconds of bombing and a
    // clip of 2 end at 22.
    if (upTime > Phase1Duration + TransformDuration) {
        if (deck) deck->SetActive(true);
        if (robot) {
            robot->SetActive(true);
            if (const auto fighter = robot->Get<RobotBossCtrl>()) fighter->Init(this);
        }
        state = BossState::Phase2;
        if (anim) anim->Play("move");
    }
    KeepDistance(Phase2Disance);
}

void BossCtrl::Leave() {
    // Changed first, so that Step does not come here again in the next frame.
    state = BossState::Exit;
    DestroyBoss();
    PlayerControl::Instance()->EnableInput = true;
    if (BossManager::instance) BossManager::instance->EndBossRoad();
}

// With a gap of 15 where 20 is wanted, the missing 5 raises the speed and the boss pulls ahead;
// too wide a gap slows him.
void BossCtrl::KeepDistance(float distance) {
    speed += (distance - AxesDistance(*playerTrans, *node)) * Time::Delta() * adjustSpeed;
    Move(speed);
}

void BossCtrl::Move(float moveSpeed) { node->Translate(node->Forward() * (Time::Delta() * moveSpeed), Space::World); }

void BossCtrl::ThrowBomb() {
    upTime <= kEarlySeconds ? ThrowEarly() : ThrowLate();
    // Flipped after early throws as well, so their number decides which pattern ThrowLate begins
    // with.
    changeRoadObs();
}

// Fills all three lanes: one bomb and two pickups.
void BossCtrl::ThrowEarly() {
    // The hero's trackId with its sign turned: -1 gives lane 1, and 0 stays 0.
    const int bombLane = -PlayerControl::Instance()->character->trackId;
    if (bomb) Instantiate(bomb, LanePoint(bombLane), node->Rotation());
    int first = AnyLane();
    while (first == bombLane) first = AnyLane();
    CreateCoin(first);
    // Lane 1 is kept if it is free. With the bomb at 0 and the first pickup at 1, the loop draws
    // until it gets -1, the only lane left.
    int second = 1;
    if (bombLane == 1 || first == 1) {
        while (second == bombLane || second == first) second = AnyLane();
    }
    CreateCoin(second);
}

// Either a pickup in the middle between two bombs, or a bomb in the middle. In the second case
// both sides hold pickups half of the time, and otherwise one side, drawn evenly, gets a bomb. At
// least one lane is always without a bomb.
void BossCtrl::ThrowLate() {
    if (std::ranges::count(roadObs, 1) == 1) {
        CreateCoin(0);
        createBomb(-1);
        createBomb(1);
        return;
    }
    createBomb(0);
    if (Toss()) {
        CreateCoin(-1);
        CreateCoin(1);
        return;
    }
    if (Toss()) {
        createBomb(-1);
        CreateCoin(1);
    } else {
        CreateCoin(-1);
        createBomb(1);
    }
}

// Swaps the marks: 0, 1, 0 becomes 1, 0, 1, so the count of ones goes from 1 to 2 and ThrowLate
// changes its pattern.
void BossCtrl::changeRoadObs() {
    roadObsFlag = !roadObsFlag;
    for (int& mark : roadObs) mark = mark == 1 ? 0 : 1;
}

// Measured from the boss along his right: with a roadWidth of 3, lane -1 lies 3 units to his left.
Vec3 BossCtrl::LanePoint(int lane) const {
    return node->Position() + node->Right() * (static_cast<float>(lane) * roadWidth);
}

void BossCtrl::createBomb(int id) {
    if (bomb) Instantiate(bomb, LanePoint(id) + Vec3::Up() * kDropHeight, node->Rotation());
}

void BossCtrl::CreateCoin(int posId) {
    // Four times in five this is kind 1; otherwise 2, 3 or 4 with equal chance, so each of those
    // comes once in 15.
    const int kind = Random::Int(0, kRarePickupOdds) > 0 ? kCoin : Random::Int(kCoin + 1, kLastRarePickup + 1);
    const Ref<Node> coin = SpawnManager::Instance()->GetSpawnObject(SpawnType::收集物, kind);
    if (!coin) return;
    // Having no parent is also the mark by which PushBackBoss knows a pickup that is still loose.
    coin->SetParent(nullptr);
    coin->SetPosition(LanePoint(posId) + Vec3::Up() * kDropHeight);
    coin->SetEuler({90, 0, 0});
    coin->SetActive(true);
    if (const auto pickup = coin->Get<PickupSpawn>()) pickup->Init();
    coinList.push_back(coin);
}

Routine BossCtrl::PushBackBoss() {
    co_await Seconds(kLeaveSeconds);
    // The object goes only at the end of the frame, so coinList can still be read below.
    node->Destroy();
    for (const Ref<Node>& coin : coinList) {
        // One that was collected may since have been lent to a road piece.
        if (coin && !coin->Parent()) SpawnManager::Instance()->AddObjectToPool(coin);
    }
}

}  // namespace lumenar
