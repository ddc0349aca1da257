/*
 * Runs a timed fountain that places gifts on the road piece after the current one. Init zeroes the
 * timers and lays one magnet at each magnet point, and Step then drops a random coin template at
 * intervals until the lifetime ends and the node is destroyed. Magnets and coins both go through
 * DropOnNextPiece, which logs an error and places nothing when something it needs is absent.
 */
#include "game/obstacles/pickups/CoinWaterFall.h"

#include "core/log/VelkoLog.h"
#include "game/obstacles/pickups/RoadLitter.h"
#include "game/run/ground/Ground.h"
#include "game/run/streaming/GroundManager.h"

namespace lumenar {

namespace {

const Register<CoinWaterFall> kRegistered;

/// A gift is made straight from its template: a copy of a pooled instance would leave that instance standing, out of
/// the pool, for good.
void DropOnNextPiece(Ref<Template> prefab, Ref<Node> point) {
    const Ref<Ground> current = GroundManager::Instance()->curGround;
    if (!prefab || !point || !current || !current->nextGround) {
        return VelkoLog::Error("The coin fountain lacks a template, a point or the next road piece");
    }
    const Ref<Node> gift = Instantiate(prefab, point->Position(), point->Rotation(), current->nextGround->node);
    gift->SetActive(true);
    gift->Add<RoadLitter>();
}

}  // namespace

void CoinWaterFall::Describe(Type<CoinWaterFall>& type) {
    type.Field("coinPrefabs", &CoinWaterFall::coinPrefabs)
        .Field("lifeTime", &CoinWaterFall::lifeTime)
        .Field("createPos", &CoinWaterFall::createPos)
        .Field("magnetPos", &CoinWaterFall::magnetPos)
        .Field("magnetPrefab", &CoinWaterFall::magnetPrefab)
        .Field("createSnapTime", &CoinWaterFall::createSnapTime)
        .Method("Init", &CoinWaterFall::Init);
}

void CoinWaterFall::Init() {
    createTimer = lastTime = 0;
    CreateManagent();
}

void CoinWaterFall::CreateManagent() {
    VelkoLog::Log("CreateManagent");
    for (const Ref<Node>& point : magnetPos) DropOnNextPiece(magnetPrefab, point);
}

void CoinWaterFall::CreateCoinPrefab() {
    const int count = static_cast<int>(coinPrefabs.size());
    // An empty list passes null on, which DropOnNextPiece reports.
    DropOnNextPiece(count > 0 ? coinPrefabs[Random::Int(0, count)] : nullptr, createPos);
}

void CoinWaterFall::Step() {
    if (createTimer == 0) {
        lastTime = 0;
    } else if (createTimer >= lifeTime) {
        node->Destroy();
    }
    // The interval runs from the actual time of the last drop, so overshoot adds up: with an
    // interval of 1 and frames of 0.3 s, coins fall at 1.2, 2.4 and 3.6. None falls at time zero.
    if (createTimer > lastTime + createSnapTime) {
        lastTime = createTimer;
        CreateCoinPrefab();
    }
    createTimer += Time::Delta();
}

}  // namespace lumenar
