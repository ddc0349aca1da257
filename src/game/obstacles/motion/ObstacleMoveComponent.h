#pragma once
#include "game/obstacles/motion/MoveSettings.h"
#include "road/data/authoring/EditorView.h"

namespace lumenar {

class MonsterControl;
class ObstacleComponent;

/// A copy of a mover's settings.
struct MoveComponentFieldInfo {
    std::optional<MoveObstacleFieldInfo> twoPointMoveInfo;
    std::optional<SplineMoveFieldInfo> splineMoveInfo;
    std::optional<MoveToTargetFieldInfo> moveToTargetInfo;
};

/// Moves an obstacle or a monster, one step whenever its owner asks. A move along a path may wait for its activation.
class ObstacleMoveComponent : public MoveSettings, public EditorGuides {
public:
    static void Describe(Type<ObstacleMoveComponent>& type);

    Ref<ObstacleComponent> obstacle;
    Ref<Node> movableTrans;  ///< without it, the obstacle's moving part
    Ref<MonsterControl> monsterControl;
    ActiveType activeType = ActiveType::无;
    bool enabled = false;  ///< the move runs; this is not the component's own switch
    bool isInit = false;
    bool isMoveEnd = false;
    CallBack_Void finishCallBack;  ///< at every step of a static move

    void Init();
    /// Restarts the move, after initialising it if need be.
    void Reset(bool resetPos);
    void NeedReInit() { isInit = false; }
    void UpdateMove(float speedPercent, bool isMoveBack);
    void CheckActive(float distance, bool isReverse);
    void EnableActive();
    void OnMoveEnd();

    void SetMoveSpeed(float speed);
    float GetCurSpeed() const;
    float GetActiveDistance() const;
    void SetMoveTarget(Ref<Node> target);
    /// These two reach only two-point and spline moves.
    void SetMoveCallBack(CallBack_Vector3 moveCallBack);
    void SetFinishCallBack(CallBack_Void callBack);
    void SetMoveFinishCallBack(CallBack_Void callBack) { finishCallBack = std::move(callBack); }
    void SetMoveEndCallBack();

    void Deserialize(const ObstacleComponentFieldInfo& obsInfo);
    void Serialized(ObstacleComponentFieldInfo& fieldInfo) const;
    void DeSerialize(const BaseMovePathInfo& info);
    MoveComponentFieldInfo Serialized() const;
    void Deserialize(const MoveComponentFieldInfo& fieldInfo);

    void DrawEditorGuides(EditorView& view) override;

protected:
    /// Runs near the end of Init.
    virtual void Inited() {}
    void OnTriggerEntered(Ref<engine::Collider> other) override;

private:
    /// Null for a kind without a speed.
    float* SpeedField() const;
    void StepAttribute(float speedPercent, bool isMoveBack);
    void AwaitHero();
};

}  // namespace lumenar
