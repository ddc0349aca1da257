#pragma once
#include "road/data/authoring/EditorView.h"

namespace lumenar {

class ChangePointMoveAttribute;
class MoveObstacleAttribute;
class SplineObstacleAttribute;
struct ObstacleContainerFieldInfo;

/// Moves several things of a plan together, once the hero is near or touches its box. Between two points it moves its
/// own node; along a spline, only its child.
class ObstacleContainer : public Component, public EditorGuides {
public:
    static constexpr int kTwoPoints = 0;
    static constexpr int kSpline = 1;

    static void Describe(Type<ObstacleContainer>& type);
    /// The id of the container that is the node's parent, or 0.
    static int IdAbove(const Node& content);

    ObstacleContainer();

    int containerId = 0;
    int type = kTwoPoints;  ///< any other kind moves nothing
    std::shared_ptr<MoveObstacleAttribute> moveObstacleAttribute;  ///< neither is ever null
    std::shared_ptr<SplineObstacleAttribute> splineObstacleAttribute;
    bool enabled = false;  ///< the move has started; this is not the component's own switch
    Ref<Node> Child;
    bool needDestroyWhenMoveEnd = false;

    void Deserialize(const ObstacleContainerFieldInfo& info);
    ObstacleContainerFieldInfo Serialized();
    /// Makes it wait for its start again.
    void Init();
    void AddChildInSplineMode();
    void UpdateLate();

    void DrawEditorGuides(EditorView& view) override;

private:
    void OnStarted() override;
    void Step() override;
    void OnTriggerEntered(Ref<engine::Collider> other) override;

    /// Null for an unknown kind.
    ChangePointMoveAttribute* Attribute() const;
    void StartMove();
};

}  // namespace lumenar
