/*
 * Runs two kinds of reward: one that flies to its collector and one that waits for a touch. A
 * flying drop is reset in OnEnabled, aimed by NormalMove in its first step and then carried by
 * MagnetMove until it is close enough to be granted and handed back to the pool. startMagnet
 * decides which of the two moves a step makes. A touched item grants itself through ItemManager
 * and is destroyed, not pooled.
 */
#include "game/monsters/drops/MonsterDrops.h"

#include "core/blackboard/DynamicData.h"
#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/rig/ShipsControl.h"
#include "game/obstacles/skills/SkillControl.h"
#include "game/run/flow/Master.h"
#include "game/run/flow/QualityManager.h"
#include "game/run/pool/SpawnManager.h"
#include "game/run/tutorial/TutorialManager.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

const Register<MonsterDropSpawn, MonsterDropItem> kRegistered;

constexpr float kSpeedUpTime = 0.5f;
constexpr float kArchHeight = 10;
constexpr float kTouchRange = 200;

// TellPanel treats the ids from 2 up to but not including kBoxId as biscuits and uses them to
// index kBiscuitKinds, so that table needs an entry for each id in between.
constexpr int kFirstBiscuitId = 2, kBoxId = 5;
/// The panel's own numbers for the drops from kFirstBiscuitId on.
constexpr int kBiscuitKinds[] = {2, 3, 1};

// Needs an existing PlayerControl. The hero himself collects unless the pet launched the current
// skill and is there to fly to.
Ref<Node> Collector() {
    const PlayerControl& hero = *PlayerControl::Instance();
    const Ref<SkillControl> skills = hero.character ? hero.character->skillCtrl : nullptr;
    const bool isPetsTurn = skills && skills->skillLauncher == SkillLauncher::PET && hero.playerContainer->Pet;
    return isPetsTurn ? hero.playerContainer->Pet : hero.node;
}

}  // namespace

void MonsterDropSpawn::Describe(Type<MonsterDropSpawn>& type) {
    type.Field("pickupDatas", &MonsterDropSpawn::pickupDatas)
        .Field("particle", &MonsterDropSpawn::particle)
        .Field("showRatex", &MonsterDropSpawn::showRatex)
        .Field("startSpeed", &MonsterDropSpawn::startSpeed)
        .Field("maxSpeed", &MonsterDropSpawn::maxSpeed)
        .Field("destroyDis", &MonsterDropSpawn::destroyDis);
}

void MonsterDropSpawn::OnEnabled() {
    if (Random::Float() > showRatex) DestroySelf();
    canBeMagnet = true;
    startMagnet = HasHit = false;
    character = PlayerControl::Instance()->character;
    speed = startSpeed;
    velocity = 0;
    if (!playerTransform) playerTransform = Collector();
    maxDistance = Distance(node->Position(), playerTransform->Position());
    startY = node->Position().y;
    // The height difference is taken once, here. MagnetMove replaces the y of the position, so a
    // collector that rises or falls later does not bend the arc.
    yOffset = playerTransform->Position().y - startY;
}

// Aims without moving: it fixes the direction and the distance left, and sets startMagnet so that
// the next step flies. MagnetMove comes back here to choose a new collector when the old one is
// gone.
void MonsterDropSpawn::NormalMove() {
    if (!character) character = PlayerControl::Instance()->character;
    if (!playerTransform) playerTransform = Collector();
    startMagnet = true;
    canBeMagnet = false;
    distance = Distance(node->Position(), playerTransform->Position());
    moveDirect = (playerTransform->Position() - node->Position()).Normalized();
}

void MonsterDropSpawn::MagnetMove() {
    // The pet it flew to may have been put away on the way.
    if (!playerTransform) return NormalMove();
    // The share of the flight that is done, from 0 to 1 on an undisturbed flight. A drop that
    // started on top of its collector counts as arrived, which also avoids a division by zero.
    const float flown = maxDistance > 0 ? 1 - distance / maxDistance : 1;
    speed = engine::SmoothDamp(speed, maxSpeed, velocity, kSpeedUpTime, Time::Delta());
    // The distance is counted down, not measured again. The position is then set back from where
    // the collector is now, so the drop keeps closing in however fast he runs.
    distance -= Time::Delta() * speed;
    // The first sine climbs to the collector's height, the second adds an arch that is gone at
    // both ends. With startY 0, yOffset 4 and flown 0.5 the height is about 2.8 + 10 = 12.8.
    const float height = startY + yOffset * std::sin(flown * engine::kPi / 2) + std::sin(flown * engine::kPi) * kArchHeight;
    tempPos = (playerTransform->Position() - moveDirect * distance).WithY(height);
    node->SetPosition(tempPos);
    if (distance < destroyDis) OnContackPlayer();
}

void MonsterDropSpawn::OnContackPlayer() {
    startMagnet = canBeMagnet = false;
    HasHit = true;
    MusicManager::PlayCoin();
    AddPickupData();
    DestroySelf();
}

void MonsterDropSpawn::AddPickupData() {
    MusicManager::PlayCoin();
    if (UIManager::instance) TellPanel();
    const bool isTutorial = TutorialManager::Instance() && TutorialManager::Instance()->IsTutorial;
    // Every entry is granted here, the first of a biscuit too: no panel grants what its animation shows.
    for (const PickupData& reward : pickupDatas) {
        const auto cell = static_cast<G_DataType>(reward.type);
        GameDataManager::addVal(cell, reward.num);
        // The stored value above grows during the tutorial as well; only the score of the run
        // leaves it out.
        if (cell == G_DataType::Score_Game && !isTutorial) DynamicData::SetRunScore(DynamicData::RunScore() + reward.num);
    }
}

void MonsterDropSpawn::TellPanel() const {
    UIManager& panels = *UIManager::instance;
    if (spawnID == kBoxId) panels.CallPanelFunction(PanelNames::GameRun(), "PlayBoxAni");
    if (spawnID < kFirstBiscuitId || spawnID >= kBoxId || pickupDatas.empty()) return;
    const PickupData& first = pickupDatas.front();
    // The panel gets kind, type and amount in one string: spawnID 4 picks kind 1, so a first entry
    // of type 7 and amount 50 gives "1_7_50".
    const std::string text = fmt::format("{}_{}_{}", kBiscuitKinds[spawnID - kFirstBiscuitId], static_cast<int>(first.type), first.num);
    panels.CallPanelFunction(PanelNames::GameRun(), "PlayBingGanAni", text);
    if (const Ref<Node> panel = panels.GetPanel(PanelNames::GameRun())) panel->Send("ShowGold50", node);
}

void MonsterDropSpawn::DestroySelf() {
    if (!QualityManager::isLow) ShowBriefEffect(particle, node->Position(), node->Rotation(), playerTransform);
    // Cleared only after the effect has been given the target. Both moves look for a new collector
    // when this is null.
    playerTransform = nullptr;
    SetEnabled(false);
    SpawnManager::Instance()->AddObjectToPool(node);
}

void MonsterDropItem::Describe(Type<MonsterDropItem>& type) {
    type.Field("itemType", &MonsterDropItem::itemType)
        .Field("itemId", &MonsterDropItem::itemId)
        .Field("specialitemId", &MonsterDropItem::specialitemId)
        .Field("getItemNum", &MonsterDropItem::getItemNum)
        .Field("anim", &MonsterDropItem::anim)
        .Field("pickupAni", &MonsterDropItem::pickupAni)
        .Field("pickupEffect", &MonsterDropItem::pickupEffect);
}

void MonsterDropItem::OnCreated() {
    itemLayer = LayerMask::Of("Item");
    isPicked = false;
}

void MonsterDropItem::Step() {
    // A held pointer is enough, so a finger that slides onto the item takes it too. isPicked keeps
    // the item from being granted again while its animation plays.
    if (isPicked || !Master::IsGameRun() || !engine::Input::IsPointerHeld()) return;
    ray = engine::Camera::Main()->ScreenRay(engine::Input::PointerPosition());
    hitInfo = engine::Physics::Raycast(ray, kTouchRange, itemLayer);
    // Each item casts its own ray, so it must react only to a hit on its own node.
    if (hitInfo && hitInfo->node == node) Pick();
}

void MonsterDropItem::Pick() {
    isPicked = true;
    ItemManager::instance->AddItem(getItemId(), getItemNum);
    if (pickupEffect) Instantiate(pickupEffect, node->Position(), Quat::Identity());
    const bool plays = anim && !pickupAni.empty() && anim->Play(pickupAni);
    // The node lives on for the length of the clip if that really started, and otherwise goes
    // without delay.
    node->Destroy(plays ? anim->State(pickupAni)->Length() : 0);
}

}  // namespace lumenar
