// Graph actions that move a monster along a path, or watch a distance.
#include "engine/graph/GraphAction.h"
#include "game/hero/control/PlayerControl.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/monsters/control/MonsterMoveComponents.h"
#include "game/obstacles/motion/MonsterMovePathConfig.h"

namespace lumenar {
namespace {

using engine::GraphAction, engine::GraphEvent, engine::RegisterAction, engine::Var;

/// Steps a path and turns its end and its change points into events. It never finishes by itself.
class PathAction : public GraphAction {
protected:
    template <class T>
    static Type<T>& DescribePath(Type<T>& type) {
        return type.Field("gameObject", &PathAction::gameObject)
            .Field("speedToward", &PathAction::speedToward)
            .Field("moveChangeEvent", &PathAction::moveChangeEvent)
            .Field("moveFinishEvent", &PathAction::moveFinishEvent);
    }

    /// Listens for one step only: a path may be shared, and may outlive the graph.
    void DoMove(const std::shared_ptr<PathMoveAttribute>& path, const std::function<void()>& step) {
        path->SetMoveFinishCallBack([this] { OnMoveFinish(); });
        path->SetMoveChangeCallBack([this] { OnMoveChange(); });
        step();
        path->SetMoveFinishCallBack({});
        path->SetMoveChangeCallBack({});
    }
    virtual void OnMoveFinish() { Send(moveFinishEvent); }
    void OnMoveChange() const { Send(moveChangeEvent); }

    Var<Ref<Node>> gameObject;
    Var<float> speedToward = 1;  ///< a factor on the path's speed

private:
    GraphEvent moveChangeEvent, moveFinishEvent;
};

/// Moves an object along the two-point or spline path that a generator gave to a monster without a mover.
class MonsterMoveAction : public PathAction {
public:
    static void Describe(Type<MonsterMoveAction>& type) { DescribePath(type).Field("movePath", &MonsterMoveAction::movePath); }

private:
    void OnEnter() override { selfObj = NodeOrOwner(gameObject); }

    void Step() override {
        if (!pathConfig || pathConfig != movePath.Get()) InitPathConfig();
        if (!path) return;
        const auto step = [this] { path->UpdateMove(speedToward.Get(), false); };
        listens ? DoMove(path, step) : step();
    }

    void InitPathConfig() {
        pathConfig = movePath.Get();
        path = pathConfig ? pathConfig->ChangePointAttribute() : nullptr;
        if (!path) return;
        listens = true;
        path->Init(selfObj, selfObj);
        path->Reset();
    }

    /// A two-point move lets go of its listeners at its end, and this path is not taken up again.
    void OnMoveFinish() override {
        if (pathConfig && pathConfig->type == ObstacleMoveType::两点移动) listens = false;
        PathAction::OnMoveFinish();
    }

    Var<Ref<MonsterMovePathConfig>> movePath;
    Ref<Node> selfObj;
    Ref<MonsterMovePathConfig> pathConfig;
    std::shared_ptr<PathMoveAttribute> path;  ///< its two-point or spline move; null for the other kinds
    bool listens = false;
};

/// Steps a mover. A static one reports its end at every step.
class MonsterIdleMoveAction : public PathAction {
public:
    static void Describe(Type<MonsterIdleMoveAction>& type) {
        DescribePath(type)
            .Field("movePath", &MonsterIdleMoveAction::movePath)
            .Field("isMoveBack", &MonsterIdleMoveAction::isMoveBack)
            .Field("needRest", &MonsterIdleMoveAction::needRest);
    }

private:
    void OnEnter() override {
        selfObj = NodeOrOwner(gameObject);
        InitPathConfig();
        if (pathConfig && needRest) pathConfig->EnableActive();
    }

    void Step() override {
        if (!pathConfig || pathConfig != movePath.Get()) InitPathConfig();
        if (!pathConfig) return;
        const Ref<MonsterIdleMoveComponent> mover = pathConfig;
        const auto step = [&] { mover->UpdateMove(speedToward.Get(), isMoveBack); };
        if (const std::shared_ptr<PathMoveAttribute> path = mover->PathAttribute()) return DoMove(path, step);
        mover->SetMoveFinishCallBack([this] { OnMoveFinish(); });
        step();
        mover->SetMoveFinishCallBack({});
    }

    /// A two-point move measures its way anew each time it is taken up, and after each end.
    void InitPathConfig() {
        pathConfig = movePath.Get();
        if (pathConfig && pathConfig->type == ObstacleMoveType::两点移动 && pathConfig->moveObstacleAttribute) {
            pathConfig->moveObstacleAttribute->GetTotalDis();
        }
    }

    /// The next step takes the path up again.
    void OnMoveFinish() override {
        pathConfig = nullptr;
        PathAction::OnMoveFinish();
    }

    Var<Ref<MonsterIdleMoveComponent>> movePath;
    bool isMoveBack = false;
    bool needRest = false;  ///< each entry starts the path anew
    Ref<Node> selfObj;
    Ref<MonsterIdleMoveComponent> pathConfig;
};

/// Sends an event while the target is nearer than `distance`.
class DistanceCheck : public GraphAction {
public:
    static void Describe(Type<DistanceCheck>& type);

private:
    void OnEnter() override {
        selfObj = NodeOrOwner(gameObject);
        targetTrans = targetObject.Get();
        isRoadDis = isCheckRoad.Get();
        const Ref<PlayerControl> hero = PlayerControl::Instance();
        const bool measuresHero = isRoadDis && selfObj && hero && targetTrans == hero->node;
        mctrl = measuresHero ? selfObj->Get<MonsterControl>() : nullptr;
        DoDistanceCheck();
        if (!everyFrame) Finish();
    }
    void Step() override { DoDistanceCheck(); }

    void DoDistanceCheck() {
        if (!selfObj || !targetTrans) return;
        dissqr = mctrl ? mctrl->GetRoadDistanceWithPlayer() : Distance(selfObj->Position(), targetTrans->Position());
        if (dissqr < distance.Get()) Send(inDistanceEvent);
    }

    Var<Ref<Node>> gameObject, targetObject;
    Var<bool> isCheckRoad = false;  ///< a monster measures its distance to the hero along the road
    Var<float> distance = 300;
    bool everyFrame = true;
    GraphEvent inDistanceEvent;

    // Taken when the state is entered.
    Ref<Node> selfObj, targetTrans;
    bool isRoadDis = false;
    Ref<MonsterControl> mctrl;  ///< measures along the road to the hero
    float dissqr = 0;           ///< the last distance, not squared
};

void DistanceCheck::Describe(Type<DistanceCheck>& type) {
    type.Field("gameObject", &DistanceCheck::gameObject)
        .Field("targetObject", &DistanceCheck::targetObject)
        .Field("isCheckRoad", &DistanceCheck::isCheckRoad)
        .Field("distance", &DistanceCheck::distance)
        .Field("everyFrame", &DistanceCheck::everyFrame)
        .Field("inDistanceEvent", &DistanceCheck::inDistanceEvent);
}

const RegisterAction<MonsterMoveAction> kMove("MonsterMoveAction");
const RegisterAction<MonsterIdleMoveAction> kIdleMove("MonsterIdleMoveAction");
const RegisterAction<DistanceCheck> kDistanceCheck("DistanceCheck");

}  // namespace
}  // namespace lumenar
