#pragma once
#include <span>

#include "game/obstacles/motion/BaseObstacleMoveAttribute.h"
#include "game/obstacles/motion/PathPoints.h"

namespace lumenar {

/// Pushes a part along straight stretches. The points give only their directions and lengths, so the figure is traced
/// from wherever the part starts. Of the callbacks it runs `finishCallBack` alone.
class LineMoveObstacleAttribute : public PathMoveAttribute, public PathPoints {
public:
    struct LineMoveNode {
        Vec3 Point;
        Quat Rot;
        float Time = 0;  ///< the distance from the path's start
    };

    static void Describe(Type<LineMoveObstacleAttribute>& type);
    static float PathLength(std::span<const Ref<Node>> points, bool closed);

    Ref<Node> Child;
    float speed = 1;
    float Duration = 10;  ///< the path's length
    std::vector<LineMoveNode> lineMoveNodes;
    float updateTime = 0;  ///< the distance covered

    void Init(Ref<Node> tr, Ref<Node> child) override;
    void Reset() override;
    using BaseObstacleMoveAttribute::UpdateMove;
    /// It never moves back.
    void UpdateMove(float speedPercent, bool isMoveBack) override;
    void SetupLineMove(std::span<const Ref<Node>> points);

    /// Nothing for null.
    void SetData(const LineMoveObstacleAttribute* other);
    void Serialized(ObstacleComponentFieldInfo& record) const;
    void Deserialize(const ObstacleComponentFieldInfo& record, Ref<Node> parent);
    void DeSerialize(const BaseMovePathInfo& path, Ref<Node> parent);
    void DrawGizmos(EditorView& view);

private:
    void BeginStretch(std::size_t index);

    std::size_t curStepIndex = 0;
    Vec3 curMoveDir;
};

}  // namespace lumenar
