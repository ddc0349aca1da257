#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

class Segment;

/// Builds a whole segment as still nodes: for the start road, and for a road piece whose light is to be baked.
class RoadBakingTools : public Component {
public:
    static void Describe(Type<RoadBakingTools>& type);

    int buildId = 0;  ///< the building plan that the model is made for

    /// Builds track1, track2... under `parent`, each holding chunk1, chunk2...
    static void CreateSegments(const std::shared_ptr<Segment>& segment, Ref<Node> parent);

    /// Puts a built "model" and the buildings in place of the editable chunks.
    void CreateRoadModel();
    /// Saves the edits and removes what was built.
    void SaveRoadModel();
    int GetBuildGroupCount() const;
    /// The node of building plan `buildId` among the child "Builds" of `piece`; none if there is no such plan.
    Ref<Node> FindBuildPlan(const Node& piece) const;

private:
    static void CreateSegment(const std::shared_ptr<Segment>& segment, Ref<Node> parent, int trackId);
    static Ref<Node> CreateModelObject(Ref<Node> parent, int id, Vec3 position, Quat rotation);
};

}  // namespace lumenar
