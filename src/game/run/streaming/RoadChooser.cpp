#include "game/run/streaming/RoadChooser.h"

#include "engine/render/Screen.h"
#include "engine/ui/Immediate.h"
#include "game/hero/control/PlayerControl.h"
#include "game/obstacles/triggers/ObstacleTriggerInfo.h"
#include "game/run/flow/Master.h"
#include "game/run/ground/Ground.h"
#include "game/run/streaming/GroundManager.h"

namespace lumenar {

namespace {

using engine::Immediate, engine::Screen;

const Register<RoadChooser> kRegistered;

constexpr float kWalkSpeed = 5;
constexpr float kTurnRate = 5;
constexpr float kArrived = 0.2f;

// In pixels from the top left.
constexpr float kButtonWidth = 100, kButtonHeight = 22, kEdge = 5;

Ref<Node> CreatePoint(std::string_view name, Ref<Node> parent, Vec3 position, Vec3 euler) {
    const Ref<Node> point = Node::Create(name, parent);
    point->SetLocalPose(position, Quat::Euler(euler), Vec3::One());
    return point;
}

/// One frame of the walk; false once the hero has arrived.
bool WalkTowards(Node& hero, Vec3 goal) {
    if (Distance(hero.Position(), goal) <= kArrived) return false;
    // A pause holds the game's state, not its clock: the hero stands with the rest of the run. The step stops on the
    // goal, for a long frame that carried him past it would swing him to and fro without ever arriving.
    if (Master::IsGameRun()) hero.SetPosition(MoveTowards(hero.Position(), goal, kWalkSpeed * Time::Delta()));
    return true;
}

}  // namespace

void RoadChooser::Describe(Type<RoadChooser>& type) {
    type.Field("LeftRoadStartTrans", &RoadChooser::LeftRoadStartTrans)
        .Field("RightRoadStartTrans", &RoadChooser::RightRoadStartTrans)
        .Field("useCurRoad", &RoadChooser::useCurRoad)
        .Field("useLeftRoad", &RoadChooser::useLeftRoad)
        .Field("useRightRoad", &RoadChooser::useRightRoad)
        .Field("curRoadEndTrans", &RoadChooser::curRoadEndTrans)
        .Method("StartUpdate", &RoadChooser::StartUpdate);
}

void RoadChooser::DeSerialize(const ObstacleTriggerInfo& info) {
    // A pooled trigger reads a record at each use.
    for (const Ref<Node>& point : {curRoadEndTrans, LeftRoadStartTrans, RightRoadStartTrans}) {
        if (point) point->DestroyNow();
    }
    curRoadEndTrans = CreatePoint(info.RC_EndName, node, info.RC_EndLocalPos, {});
    LeftRoadStartTrans = CreatePoint(info.RC_LeftName, node, info.RC_LeftLocalPos, info.RC_LeftLocalRot);
    RightRoadStartTrans = CreatePoint(info.RC_RightName, node, info.RC_RightLocalPos, info.RC_RightLocalRot);
    useCurRoad = info.useCurRoad;
    useLeftRoad = info.useLeftRoad;
    useRightRoad = info.useRightRoad;
}

void RoadChooser::StartUpdate() {
    // Started again while it offers, it would keep its own mode as the one to return to and hold the hero for good.
    if (std::exchange(enable, true)) return;
    Master::preGameMode = std::exchange(Master::gameMode, GameMode::PassCGing);
}

void RoadChooser::DrawImmediate() {
    // Not while paused: a press would walk the hero onto the branch behind the pause panel.
    if (!enable || !Master::IsGameRun()) return;
    const Vec2 screen = Screen::Size();
    const float halfWidth = std::floor(screen.x / 2), halfHeight = std::floor(screen.y / 2);
    const auto isPressed = [&](float left, const char* caption) {
        return Immediate::Button({left, halfHeight, kButtonWidth, kButtonHeight}, caption);
    };
    if (useCurRoad && isPressed(halfWidth - kButtonWidth / 2, "^")) GoStraight();
    if (useLeftRoad && isPressed(kEdge, "<--") && enable) TakeBranch(true);
    if (useRightRoad && isPressed(screen.x - kButtonWidth - kEdge, "-->") && enable) TakeBranch(false);
}

void RoadChooser::GoStraight() {
    Master::SetGameMode(Master::preGameMode);
    enable = false;
}

void RoadChooser::TakeBranch(bool isLeft) {
    roadid = isLeft ? 0 : 1;
    const Ref<Node> start = isLeft ? LeftRoadStartTrans : RightRoadStartTrans;
    const Vec3 way = start->Position() - curRoadEndTrans->Position();
    // A fork whose branch the sequence lacks leads straight on, rather than walking the hero off the road.
    if (!GroundManager::Instance()->CreateTheChooseRoad(start, way, roadid)) return GoStraight();
    enable = false;
    StartRoutine(MovePlayer(isLeft));
}

Routine RoadChooser::MovePlayer(bool isLeft) {
    const Ref<GroundManager> road = GroundManager::Instance();
    // More of the branch may be appended during the walk.
    const Ref<Ground> branch = road->newMapGround;
    const Ref<Node> hero = PlayerControl::Instance()->node;
    const Ref<Node> target = isLeft ? LeftRoadStartTrans : RightRoadStartTrans;

    hero->LookAt(curRoadEndTrans->Position());
    while (WalkTowards(*hero, curRoadEndTrans->Position())) co_await NextFrame();
    hero->SetPosition(curRoadEndTrans->Position());

    hero->LookAt(target->Position());
    while (WalkTowards(*hero, target->Position())) {
        hero->SetRotation(Lerp(hero->Rotation(), target->Rotation(), kTurnRate * Time::Delta()));
        co_await NextFrame();
    }
    hero->SetPosition(target->Position());
    hero->SetRotation(target->Rotation());
    road->EnterNewGround(branch, true);
    Master::SetGameMode(Master::preGameMode);
}

}  // namespace lumenar
