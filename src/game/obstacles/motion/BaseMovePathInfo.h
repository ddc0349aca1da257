#pragma once
#include "game/obstacles/motion/MoveTypes.h"

namespace lumenar {

class LineMoveObstacleAttribute;
class MonsterMovePathConfig;
class MoveObstacleAttribute;
class MoveSettings;
class ObstacleMoveComponent;
class SplineCameraAttribute;
class SplineObstacleAttribute;
struct BaseMovePathInfoData;

/// The record of a movement: a monster's idle move, or a named path of a level script.
struct BaseMovePathInfo {
    /// These carry every field; monsters and triggers each drop a few.
    static BaseMovePathInfo FromStored(const BaseMovePathInfoData& data);
    BaseMovePathInfoData ToStored() const;

    std::string createPointName;
    Vec3 localCreatePos;
    Vec3 localCreateRot;  ///< Euler degrees
    bool needDestroyWhenMoveEnd = false;
    ObstacleMoveType MoveType = ObstacleMoveType::静态障碍;
    ActiveType activeType = ActiveType::无;
    float ActiveDistance = 50;
    bool isLocal = false;
    float loopTime = 0;
    std::vector<float> changePoints;
    std::vector<ChangePointExMotion> cpexMotions;
    float MoveTarget_speed = 0;

    // Between two points.
    Vec3 PointA{0, 0, 2};
    Vec3 PointB{0, 0, -2};
    Vec3 pointA, pointB;
    float Speed = 3;
    bool isLoop = true;
    float RoationSmooth = 5;
    bool useParaCurveMove = false;
    Vec3 paraTarget;
    float paraCurveMoveTime = 2;
    float upspeed = 10;

    // Polylines, splines and camera paths.
    bool LineMove_isLoop = false;
    bool LineMove_AutoClose = false;
    float LineMove_speed = 3;
    std::vector<Vec3> lineNodePos;
    std::vector<Quat> lineNodeRot;
    std::vector<Vec3> splineNodePos;
    std::vector<Quat> splineNodeRot;
    lumenar::RotType RotType = lumenar::RotType::沿引导线朝向;
    std::vector<float> durations;
    float startSpeed = 0;

    /// Leaves the name, the place and `MoveType` to the caller.
    void Serialize(const MonsterMovePathConfig& config);
    void Serialize(const ObstacleMoveComponent& component);

private:
    void SerializeMove(const MoveSettings& move);
    void Serialize(MoveObstacleAttribute& attribute, Ref<Node> owner);
    void Serialize(const SplineObstacleAttribute& attribute);
    void Serialize(const LineMoveObstacleAttribute& attribute);
    void Serialize(const SplineCameraAttribute& attribute);
};

}  // namespace lumenar
