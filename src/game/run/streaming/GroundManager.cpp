#include "game/run/streaming/GroundManager.h"

#include "core/blackboard/GameDataManager.h"
#include "core/log/VelkoLog.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/PlayerControl.h"
#include "game/obstacles/pickups/RainbowManger.h"
#include "game/obstacles/plans/Obstacles.h"
#include "game/run/Numbered.h"
#include "game/run/flow/GameControl.h"
#include "game/run/flow/Master.h"
#include "game/run/flow/StartCGCtrl.h"
#include "game/run/ground/Ground.h"
#include "game/run/ground/RoadModelGenerator.h"
#include "game/run/pool/AssetManager.h"
#include "game/run/tutorial/TutorialManager.h"

namespace lumenar {

namespace {

const Register<GroundManager> kRegistered;

constexpr float kFogDelayBeforeRun = 5;

/// Moves a piece so that its point `own` lies on `target`. The road data is written for this order of the factors.
void Align(Node& piece, const Node& own, const Node& target) {
    const Quat rotation = own.LocalRotation().Inverse() * target.Rotation();
    piece.SetRotation(rotation);
    piece.SetPosition(target.Position() - rotation * own.LocalPosition());
}

void MoveHeroTo(const Ground& piece) {
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    hero->ResetPosition(piece.StartPoint()->Position().WithY(hero->node->Position().y));
}

}  // namespace

void StartRoadConfig::Describe(Type<StartRoadConfig>& type) {
    type.Field("levelID", &StartRoadConfig::levelID).Field("startRoadId", &StartRoadConfig::startRoadId);
}

void GroundManager::Describe(Type<GroundManager>& type) {
    type.Field("SceneID", &GroundManager::SceneID)
        .Field("levelID", &GroundManager::levelID)
        .Field("changeSpeedInEndlessLevel", &GroundManager::changeSpeedInEndlessLevel)
        .Field("isBuildStatic", &GroundManager::isBuildStatic)
        .Field("RoadAddDistance", &GroundManager::RoadAddDistance)
        .Field("ShowTrackNodes", &GroundManager::ShowTrackNodes)
        .Field("RoadLoop", &GroundManager::RoadLoop)
        .Field("StartRoadConfigs", &GroundManager::StartRoadConfigs);
}

void GroundManager::OnCreated() {
    mapRandom = Get<MapRandom>();
    mapRandomManager = Get<MapRandomManager>();
    groundLayer = LayerMask::Of("Ground");
}

void GroundManager::InitLevelModel(int level) {
    if (level >= 0) levelID = level;
    const std::string name = fmt::format("Level{}", levelID);
    Ref<Node> sequence = node->FindChild(name);
    if (const Ref<Template> file = sequence ? nullptr : Templates::Load("Game/Levels/" + name)) {
        sequence = Instantiate(file, node);
        sequence->SetName(name);
    }
    if (!sequence || !sequence->Get<MapRandom>()) return;
    mapRandom = sequence->Get<MapRandom>();
    // A level that forks carries its own branch sequences beside its sequence.
    if (const auto branches = sequence->Get<MapRandomManager>()) mapRandomManager = branches;
}

void GroundManager::Initialize() {
    isTutorial = TutorialManager::Instance() && TutorialManager::Instance()->IsTutorialByPlayerPrefs();
    speedID = std::max(GameDataManager::getVali(G_DataType::游戏难度) - 1, 0);
    OpenFirstGround();
    ShowStartRoad();
    AddNextRoad();
    // A sequence that opens with a fork lays nothing for it; without the piece after it the first piece would have
    // no pace to take, and the road would stop there.
    if (newMapGround == curGround && curforkMapConfig) AddNextRoad();
    // The scene's first piece serves every level, and takes the pace of the level's own first piece.
    if (curGround->moveSpeed == 0) curGround->moveSpeed = newMapGround->moveSpeed;
    // The hero takes a piece's pace only on entering it; on the first one he would otherwise stand still.
    PlayerControl::Instance()->currentSpeed = curGround->Speed();
}

void GroundManager::OpenFirstGround() {
    const Ref<Node> grounds = Node::Find("Grounds");
    if (const auto generator = grounds->GetInChildren<RoadModelGenerator>()) generator->CreateRoadModel();
    curGround = endGround = newMapGround = grounds->GetInChildren<Ground>();
    FirstGround = curGround->node;
    // The first piece is never appended, so nothing else builds it, gives it a theme, selects its path and puts it in
    // the road.
    curGround->sceneID = mapRandom->GetFirstSceneID();
    curGround->ResetRoad();
}

void GroundManager::ShowStartRoad() const {
    const Ref<StartCGCtrl> opening = StartCGCtrl::Instance();
    if (!opening) return;
    // The first row of a level wins; a level without one has no start road.
    const auto row = std::ranges::find(StartRoadConfigs, levelID, &StartRoadConfig::levelID);
    if (row != StartRoadConfigs.end()) opening->CreateStartRoadModel(row->startRoadId);
    // The scenery around the start is that of the level's first theme.
    opening->SetStartScene(curGround->sceneID);
}

MapRandom::Branches GroundManager::GetMapRandomDict() const {
    return mapRandomManager ? mapRandomManager->GetMapRandomDict() : MapRandom::Branches();
}

bool GroundManager::IsBuildStatic() const { return isBuildStatic || !GameControl::IsLevelRun(); }

void GroundManager::CheckCameraState() {
    if (!mapConfig || mapConfig->sceneID == SceneID) return;
    SceneID = mapConfig->sceneID;
    CameraFollow::Instance->SetCameraState(SceneID, Master::IsGameRun() ? 0 : kFogDelayBeforeRun);
}

void GroundManager::Step() {
    if (!newMapGround) return;
    const Ref<Node> lastPoint = isReverse ? newMapGround->StartPoint() : newMapGround->EndPoint();
    const float limit = isReverse ? ReverseAddDistance : RoadAddDistance * RoadAddDistance;
    if ((lastPoint->Position() - PlayerControl::Instance()->node->Position()).SqrLength() < limit) AddNextRoad();
}

void GroundManager::AddNextRoad() {
    const Ref<Ground> piece = groundType == GroundType::Rainbow ? TakeRainbowPiece() : TakeNextPiece();
    if (!piece) return;
    newMap = piece->node;
    newMapGround = piece;
    piece->isStartPos = false;
    Place(*piece);
    Link(piece);
}

Ref<Ground> GroundManager::TakeNextPiece() {
    mapConfig = RoadLoop ? premapConfig : mapRandom->GetNextMapContent();
    return TakeEntry();
}

Ref<Ground> GroundManager::TakeEntry() {
    if (!mapConfig) return nullptr;
    premapConfig = mapConfig;
    if (mapConfig->type == MapType::特殊) return AddSpecialRoad();
    if (mapConfig->type != MapType::分叉路) return TakePiece(*mapConfig);
    curforkMapConfig = mapConfig;
    return nullptr;
}

Ref<Ground> GroundManager::AddSpecialRoad() {
    if (mapConfig->mapID != Special_Type_Tutorial) return nullptr;
    if (isTutorial) {
        // Cleared before the entry behind the marker is taken: a marker right behind it is then skipped, and a loop
        // of nothing but markers cannot pass them over without end.
        isTutorial = false;
        return TakeNextPiece();
    }
    // The entry that the skip lands on is laid as it stands, whatever its kind.
    mapConfig = mapRandom->SkipMap(static_cast<int>(mapConfig->speed));
    return mapConfig ? TakePiece(*mapConfig) : nullptr;
}

Ref<Ground> GroundManager::TakeRainbowPiece() {
    const Ref<RainbowManger> rainbow = RainbowManger::instance;
    const std::optional<MapConfig> gold =
        rainbow && mapConfig ? rainbow->GetGoldLevelMapConfig(mapConfig->sceneID) : std::nullopt;
    if (!gold) return nullptr;
    MapConfig entry = *mapConfig;
    entry.sceneID = gold->sceneID;
    entry.mapID = gold->mapID;
    entry.obstacleID = gold->obstacleID;
    return TakePiece(entry);
}

Ref<Ground> GroundManager::TakePiece(const MapConfig& entry) {
    const Ref<Node> map = AssetManager::Instance()->GetRoad(entry.sceneID, entry.mapID);
    InitMapData(map, entry.sceneID, entry.obstacleID, entry.decorationID, entry.speed, entry.pathID, "",
                entry.dontDestroy);
    return map ? map->Get<Ground>() : nullptr;
}

void GroundManager::InitMapData(Ref<Node> map, int sceneId, int obstacleID, int buildId, float speed, int pathId,
                                std::string_view key, bool dontDestroy) {
    if (!map) return;
    map->SetActive(true);
    if (const auto generator = map->Get<RoadModelGenerator>()) generator->CreateRoadModel();
    const Ref<Ground> piece = map->Get<Ground>();
    if (!piece) return VelkoLog::Error(map, "is no road piece");

    if (!GameControl::IsLevelRun() || GameDataManager::getVali(G_DataType::Game_Level) == -1) {
        maxSpeed = std::max(maxSpeed, speed);
        if (changeSpeedInEndlessLevel) speed = maxSpeed;
    }
    piece->moveSpeed = speed;
    piece->sceneID = sceneId;
    piece->obstacleID = obstacleID;
    piece->buildID = buildId;
    piece->SceneID = mapRandom->SceneID;
    piece->SceneMapId = mapRandom->SceneMapId;
    piece->SetDefaultTrackNode(pathId);
    piece->key = key;
    piece->dontDestroy = dontDestroy;
    if (const auto plans = map->Get<Obstacles>()) plans->SetObstacleID(obstacleID, buildId, piece->buildLoadType);
}

void GroundManager::Place(Ground& piece) {
    if (const Ref<Node> branchStart = std::exchange(nextRoadStartTrans, nullptr)) {
        Align(*piece.node, *piece.StartPoint(), *branchStart);
    } else if (isReverse) {
        Align(*piece.node, *piece.DefaultEndPoint(), *endGround->DefaultStartPoint());
    } else {
        Align(*piece.node, *piece.DefaultStartPoint(), *endGround->DefaultEndPoint());
    }
}

void GroundManager::Link(Ref<Ground> piece) {
    piece->preGround = endGround;
    piece->preRoadID = endGround->curRoadID;
    endGround->nextGround = piece;
    const int entryPath = mapConfig ? mapConfig->pathID : 1;
    piece->Reset(endGround->keepRoadID ? curGround->KeptRoadID(endGround->curRoadID) : entryPath);
    endGround = piece;
}

void GroundManager::RemoveNextGround() { RetirePiecesAhead(true); }

void GroundManager::RetirePiecesAhead(bool park) {
    for (Ref<Ground> piece = curGround->nextGround; piece; piece = piece->nextGround) {
        piece->SetOldFlag(true);
        if (park) piece->node->SetPosition(AssetManager::initLocation);
    }
}

void GroundManager::ChangeCurGroundByConfig(int sceneId, int mapId, bool changeCurGround) {
    const std::optional<MapConfig> entry = mapRandom->GotoNewSceneAndMap(sceneId, mapId);
    if (!entry) return;
    RemoveNextGround();
    if (changeCurGround) ReplaceCurGround(*entry);
    // The per-frame test goes on measuring against the piece under the hero: an entry that lays nothing, a fork,
    // would otherwise end the road there for good.
    EndRoadAtCurGround();
    AddNextRoad();
}

void GroundManager::ReplaceCurGround(MapConfig entry) {
    entry.pathID = mapConfig ? mapConfig->pathID : 1;
    const Ref<Ground> piece = TakePiece(entry);
    if (!piece) return;
    piece->ResetRoad();
    Align(*piece->node, *piece->StartPoint(), *curGround->StartPoint());
    piece->preGround = curGround->preGround;
    curGround->SetOldFlag(true);
    curGround->node->SetPosition(AssetManager::initLocation);
    curGround = piece;
}

void GroundManager::EndRoadAtCurGround() {
    endGround = newMapGround = curGround;
    curGround->nextGround = nullptr;
}

void GroundManager::EnterRainbowRoad(bool isEnter) {
    groundType = isEnter ? GroundType::Rainbow : GroundType::Normal;
    if (!isEnter) SceneID = AssetManager::Instance()->SceneId;
    RemoveNextGround();
    // Laid after a parked piece, the new road would hang far above the hero, who keeps his height.
    EndRoadAtCurGround();
    AddNextRoad();
    if (newMapGround != curGround) MoveToRoadStart();
}

bool GroundManager::CreateTheChooseRoad(Ref<Node> start, Vec3 /*dir*/, int roadid) {
    const std::vector<std::string> numbers = engine::Split(curforkMapConfig ? curforkMapConfig->info : "", ',');
    const std::string* number = Numbered(numbers, roadid + 1);
    const Ref<MapRandom> branch = GetMapRandomDict()[number ? engine::ParseInt(*number).value_or(-1) : -1];
    if (!branch) {
        VelkoLog::Error("The fork has no branch", roadid);
        return false;
    }
    mapRandom = branch;
    // The pieces laid straight on past the fork go, so that the branch follows the piece the hero is on, where the
    // search for his piece looks next.
    RetirePiecesAhead(false);
    EndRoadAtCurGround();
    nextRoadStartTrans = start;
    AddNextRoad();
    return true;
}

void GroundManager::ReverseMoveDirection(bool reverse) {
    isReverse = reverse;
    // Every piece ahead goes, not only the next one: those beyond it would be cut from the chain and never return to
    // the pool.
    RetirePiecesAhead(false);
    // The road is laid anew from here the other way, over the pieces that the hero came along. They go at once, or
    // those not yet out of sight would stand in the new road with their floors and shoulders.
    ParkPiecesBehind();
    endGround = newMapGround = curGround;
    // Turning forward again as well: the search under the hero would otherwise still start at the node he reached
    // going back, and would never find him on the segments behind it.
    curGround->OnReverse();
}

void GroundManager::ParkPiecesBehind() {
    // A piece that is parked already ends the walk, which so also ends on a chain that runs in a circle.
    for (Ref<Ground> piece = curGround->preGround;
         piece && piece != curGround && piece->node->Position() != AssetManager::initLocation; piece = piece->preGround) {
        piece->SetOldFlag(true);
        piece->node->SetPosition(AssetManager::initLocation);
    }
}

void GroundManager::ResetNextMapByChangeTrack() {
    for (Ref<Ground> piece = curGround; piece && piece->nextGround; piece = piece->nextGround) {
        Align(*piece->nextGround->node, *piece->nextGround->StartPoint(), *piece->EndPoint());
    }
}

void GroundManager::MoveToRoadStart() { MoveHeroTo(*newMapGround); }

void GroundManager::MoveToCurGroundStart() { MoveHeroTo(*curGround); }

}  // namespace lumenar
