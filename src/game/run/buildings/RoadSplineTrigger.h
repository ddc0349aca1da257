#pragma once
#include "road/data/authoring/EditorView.h"

namespace lumenar {

class SplineObstacleInterpolator;
struct RoadSplineData;

/// Takes the hero off the lanes, carries him along a curve, on which he can jump, and sets him down in a given lane.
class RoadSplineTrigger : public Component, public EditorGuides {
public:
    static void Describe(Type<RoadSplineTrigger>& type);

    std::vector<Ref<Node>> mTransforms;  ///< the curve's points; with fewer than two the trigger does nothing
    float Duration = 10;                 ///< of the ride, in path time
    float speed = 1;                     ///< path time a second
    int trackId = 0;

    void Deserialize(const RoadSplineData& data, Ref<Node> parent);
    RoadSplineData Serialize() const;
    Vec3 getPointAtTime(float time) const;

    void DrawEditorGuides(EditorView& view) override;

private:
    void OnEnabled() override;
    void OnTriggerEntered(Ref<engine::Collider> other) override;
    void Step() override;

    /// At least two points, none of them gone.
    bool HasPath() const;
    /// Loads the points where they now are and starts the ride's interpolation; false when there is no path.
    bool StartPath();
    void SetupSplineInterpolator(SplineObstacleInterpolator& interp, const std::vector<Ref<Node>>& trans) const;
    void SetRiding(bool riding);

    Ref<SplineObstacleInterpolator> mSplineInterp;
    float updateTime = 0;
    bool isRiding = false;  ///< a ride is under way; `enabled` is the component's own switch
};

}  // namespace lumenar
