#pragma once
#include "game/obstacles/motion/BaseObstacleMoveAttribute.h"

namespace lumenar {

enum class CircleMoveType { 顺时针, 逆时针 };

/// Carries a part around a centre, or, with the centre on the part, spins it ever faster.
class CircleAttribute : public BaseObstacleMoveAttribute {
public:
    static void Describe(Type<CircleAttribute>& type);

    Ref<Node> Self;
    Ref<Node> child;
    Vec3 CircleCenter{0, 0, 2};  ///< from the root, along the world's axes
    float duration = 10;         ///< of one turn
    bool isLoop = true;
    CircleMoveType cMoveType = CircleMoveType::顺时针;
    bool enableMove = true;
    float radius = 0;  ///< only drawn
    Vec3 asixY = Vec3::Up();

    void Init(Ref<Node> tr, Ref<Node> moveableChild) override;
    void Reset() override;
    using BaseObstacleMoveAttribute::UpdateMove;
    void UpdateMove(float speedPercent, bool isMoveBack) override;
    /// Nothing for null.
    void SetData(const CircleAttribute* other);
    void DrawGizmos(EditorView& view, Ref<Node> movableTrans);

private:
    void EndTurn();

    Vec3 circlecenter;
    Vec3 startVector;
    float movetime = 0;
};

/// Bobs an object's root up and down. The phase depends on its place, so neighbours float out of step.
class WaveObstacleAttribute : public BaseObstacleMoveAttribute {
public:
    static void Describe(Type<WaveObstacleAttribute>& type);
    /// A swell of half a unit each way, in one second.
    static Curve GetCurve();

    Curve WaterClip;
    float swing = 0.5f;
    Ref<Node> Self;

    void Init(Ref<Node> tr, Ref<Node> child) override;
    using BaseObstacleMoveAttribute::UpdateMove;
    void UpdateMove(float speedPercent, bool isMoveBack) override;
    /// Nothing for null.
    void SetData(const WaveObstacleAttribute* other);

private:
    Vec3 TempPos;
};

/// Pushes a part straight at a target, by default the hero, and never ends.
class MoveToTargetAttribute : public BaseObstacleMoveAttribute {
public:
    static void Describe(Type<MoveToTargetAttribute>& type);

    Ref<Node> Self;
    Ref<Node> movableTrans;
    Ref<Node> target;
    float speed = 0;

    void Init(Ref<Node> tr, Ref<Node> movable) override;
    using BaseObstacleMoveAttribute::UpdateMove;
    void UpdateMove(float speedPercent, bool isMoveBack) override;
    /// Nothing for null.
    void SetData(const MoveToTargetAttribute* other);
};

/// A copy of a to-target move's setting.
struct MoveToTargetFieldInfo {
    static MoveToTargetFieldInfo CreateFieldInfo(const MoveToTargetAttribute& attribute) { return {attribute.speed}; }

    float moveSpeed = 0;

    void GetData(const MoveToTargetAttribute& attribute) { moveSpeed = attribute.speed; }
    void SetData(MoveToTargetAttribute& attribute) const { attribute.speed = moveSpeed; }
};

}  // namespace lumenar
