#pragma once
#include "game/obstacles/motion/BaseObstacleMoveAttribute.h"

namespace lumenar {

/// Moves a part in a straight line from where it starts to a second point, and back again when it loops; or throws it
/// in one timed jump onto a target.
class MoveObstacleAttribute : public ChangePointMoveAttribute {
public:
    static void Describe(Type<MoveObstacleAttribute>& type);

    MoveObstacleAttribute() { isLoop = true; }

    Ref<Node> child;
    Vec3 PointA{0, 0, 2};   ///< only kept for the records
    Vec3 PointB{0, 0, -2};  ///< from the root, in world units, turned with it
    Vec3 pointA, pointB;    ///< the ends, as Reset found them
    float Speed = 3;
    float MinDis = 1;
    float RoationSmooth = 5;  ///< 0 keeps the part's rotation
    bool enableMove = true;
    float totalLength = 0;
    Vec3 moveDir;         ///< the last straight step
    float deltatime = 0;  ///< the frame time of the step
    Vec3 tempLAngles;     ///< the part's local angles after it turned

    bool useParaCurveMove = false;
    Ref<Node> paraTarget;
    Vec3 paraTargetPos;
    float paraCurveMoveTime = 2;
    float upspeed = 10;

    void Init(Ref<Node> tr, Ref<Node> moveableChild) override;
    void Reset() override;
    using BaseObstacleMoveAttribute::UpdateMove;
    void UpdateMove(float speedPercent, bool isMoveBack) override;

    void GetTotalDis();
    void InitParaCurveMoveAttri();
    /// The first notice drops every callback but `moveEndCallBack`.
    void OnFinishEvent();

    /// Nothing for null.
    void SetData(const MoveObstacleAttribute* attribute);
    void Deserialize(const ObstacleComponentFieldInfo& obsInfo, Ref<Node> trans);
    void Deserialize(const ObstacleContainerFieldInfo& obsInfo);
    void DeSerialize(const BaseMovePathInfo& info, Ref<Node> curTr);
    void Serialized(ObstacleComponentFieldInfo& fieldInfo) const;
    void DrawGizmos(EditorView& view, Ref<Node> movableTrans);

private:
    std::optional<float> Progress() const override;
    Vec3 PartPosition() const { return isLocal ? child->LocalPosition() : child->Position(); }
    Vec3 Goal(bool isMoveBack) const { return A_B != isMoveBack ? pointB : pointA; }
    Vec3 JumpOffset(float time) const;
    void StepJump(float seconds, float speedPercent, bool isMoveBack);
    void StepStraight(float distance, bool isMoveBack);
    void Turn(float seconds, bool isMoveBack);
    void Finish();

    Quat QTemp;    ///< the way it turns to
    Vec3 TempPos;  ///< where the jump starts; in a straight move, the way it looked last
    Vec3 paraCurveUp;
    Vec3 paraCurveMoveV;   ///< the jump's level velocity
    Vec3 paraCurveMoveGV;  ///< and its gravity
    float Timer = 0;
};

/// A copy of a two-point move's settings.
struct MoveObstacleFieldInfo {
    static MoveObstacleFieldInfo CreateFieldInfo(const MoveObstacleAttribute& moveAttri);

    float activeDistance = 0;
    int activeType = 0;
    float moveSpeed = 0;
    Vec3 moveStart, moveEnd, PointA, PointB;
    float rotationSmooth = 0;
    bool isLoop = false;
    bool isLocal = false;

    void GetData(const MoveObstacleAttribute& moveAttri);
    void SetData(MoveObstacleAttribute& moveAttri) const;
};

}  // namespace lumenar
