/*
 * Replaces an authored segment below this node with the road built from it, and can put the
 * segment back while the scene is being edited. CreateRoadModel hides or destroys the source after
 * building; DeleteRoadMode removes what was built and shows the source again. The two share
 * `isCreated` and `behavior`, and the second does nothing unless the first has found a segment.
 */
#include "game/run/ground/RoadModelGenerator.h"

#include "engine/app/Platform.h"
#include "game/obstacles/plans/Obstacles.h"
#include "game/run/ground/RoadModelConfig.h"
#include "road/data/authoring/SegmentGeneratorEditorBehavior.h"
#include "road/track/curves/Spline.h"

namespace lumenar {

namespace {

const Register<RoadModelGenerator> kRegistered;

void DestroyAll(const std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& each : nodes) {
        if (each) each->DestroyNow();
    }
}

}  // namespace

void RoadModelGenerator::CreateRoadModel() {
    // The flag is set before the search, so a node without a segment is not searched again either.
    if (std::exchange(isCreated, true)) return;
    behavior = GetInChildren<SegmentGeneratorEditorBehavior>();
    if (!behavior) return;

    DestroyAll({node->FindChild("model")});
    const Ref<Node> source = behavior->node;
    const Ref<Node> model = Node::Create("model", node);
    model->SetLocalPose(source->LocalPosition(), source->LocalRotation(), source->LocalScale());
    RoadModelConfig::CreateChunkFromSegmentGenerators(behavior->segmentGenerator, node, model);
    if (engine::Platform::IsPlaying()) {
        source->DestroyNow();
    } else {
        // Only hidden, because DeleteRoadMode activates it again.
        source->SetActive(false);
    }
}

void RoadModelGenerator::DeleteRoadMode() {
    if (engine::Platform::IsPlaying() || !behavior) return;
    isCreated = false;
    // The nodes go before the component, since the component holds the only lists of them used
    // here.
    if (const auto plans = Get<Obstacles>()) {
        DestroyAll(plans->obstacle);
        DestroyAll(plans->build);
        plans->DestroyComponentNow();
    }
    if (const auto ground = Get<Ground>()) {
        DestroyAll(ground->trackNode);
        ground->DestroyComponentNow();
    }
    if (const auto spline = Get<Spline>()) spline->DestroyComponentNow();
    // "start" goes too: the next build lays a new one, and the piece would begin at the older of the two.
    for (const char* name : {"start", "model"}) DestroyAll({node->FindChild(name)});
    behavior->node->SetActive(true);
}

}  // namespace lumenar
