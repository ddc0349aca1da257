#pragma once
#include "game/obstacles/motion/LineMoveObstacleAttribute.h"
#include "game/obstacles/motion/MoveObstacleAttribute.h"
#include "game/obstacles/motion/SimpleMoveAttributes.h"
#include "game/obstacles/motion/SplineCameraAttribute.h"
#include "game/obstacles/motion/SplineObstacleAttribute.h"

namespace lumenar {

/// A kind of move and an attribute for each kind, of which only that of `type` counts. The base of the mover and of
/// the path configuration.
class MoveSettings : public Component {
public:
    static void Describe(Type<MoveSettings>& type);

    ObstacleMoveType type = ObstacleMoveType::静态障碍;
    std::shared_ptr<MoveObstacleAttribute> moveObstacleAttribute;
    std::shared_ptr<WaveObstacleAttribute> waveObstacleAttribute;
    std::shared_ptr<SplineObstacleAttribute> splineObstacleAttribute;
    std::shared_ptr<MoveToTargetAttribute> move2TargetAttribute;
    std::shared_ptr<CircleAttribute> circleAttribute;
    std::shared_ptr<LineMoveObstacleAttribute> lineMoveObstacleAttribute;
    std::shared_ptr<SplineCameraAttribute> splineCameraAttribute;
    bool needDestroyWhenMoveEnd = false;
    bool isLocal = false;  ///< a static object rides with the hero

    /// The attribute of `type`, or null.
    std::shared_ptr<BaseObstacleMoveAttribute> Attribute() const;
    /// The same if it is a two-point, spline or polyline move.
    std::shared_ptr<PathMoveAttribute> PathAttribute() const;
    /// The same if it is a two-point or spline move.
    std::shared_ptr<ChangePointMoveAttribute> ChangePointAttribute() const;

    void ClearAttributes();
    /// Takes `type` and `needDestroyWhenMoveEnd`, and replaces all attributes by a fresh one of that type, filled by
    /// its SetData. Point nodes stay the source's.
    void CopyMoveFrom(const MoveSettings& source);

protected:
    /// A new attribute of `type` from the record, with its points below this node. A mover keeps its polyline and
    /// camera path, unless the record brings a polyline, and takes no camera path from the record.
    void ReadPath(const BaseMovePathInfo& info, bool isMover = false);
    void DrawPath(EditorView& view, Ref<Node> movingPart);
};

/// Makes the attribute of a two-point, floating, spline or to-target move; null for the other kinds.
class MoveAttributeFactory {
public:
    static const MoveAttributeFactory& Instance();

    std::shared_ptr<BaseObstacleMoveAttribute> GetInstance(ObstacleMoveType type) const;
};

}  // namespace lumenar
