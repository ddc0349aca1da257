/*
 * Lays coins along a curve whose control points are child nodes, and keeps the curve's positions
 * in step with the pickup group. CreateSpawnCreater loads the positions, ShowSpineController makes
 * nodes of them, and HideSplineController stores and removes those nodes. CreateSpawn reads the
 * curve from the shown nodes, so it has to run before they are hidden. The preview and CreateSpawn
 * both get their places from CoinPoses.
 */
#include "game/obstacles/pickups/SpawnCreater.h"

#include "core/log/VelkoLog.h"
#include "game/obstacles/pickups/PickupSpawnGroup.h"
#include "game/run/flow/QualityManager.h"
#include "game/run/pool/SpawnManager.h"

namespace lumenar {

namespace {

const Register<SpawnCreater> kRegistered;

void DestroyAll(const std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& each : nodes) {
        // An entry may already be null, such as a point deleted by hand.
        if (each) each->DestroyNow();
    }
}

}  // namespace

void SpawnCreater::Describe(Type<SpawnCreater>& type) {
    type.Field("goldNum", &SpawnCreater::goldNum)
        .Field("splinePointsPos", &SpawnCreater::splinePointsPos)
        .Method("CreateSpawnCreater", &SpawnCreater::CreateSpawnCreater)
        .Method("ShowSpineController", &SpawnCreater::ShowSpineController)
        .Method("HideSplineController", &SpawnCreater::HideSplineController)
        .Method("ClearSplineController", &SpawnCreater::ClearSplineController)
        .Method("CreateSpawn", &SpawnCreater::CreateSpawn)
        .Method("ClearSpawns", &SpawnCreater::ClearSpawns)
        .Method("Clear", &SpawnCreater::Clear);
}

void SpawnCreater::CreateSpawnCreater() {
    const Ref<PickupSpawnGroup> group = Get<PickupSpawnGroup>();
    if (!group) return;
    splinePointsPos = group->splinePointsPos;
    goldNum = static_cast<int>(group->position.size());
}

void SpawnCreater::SetupSplineController(std::vector<Ref<Node>> trans) {
    splinePoints = std::move(trans);
    splineController.SetupSplineController(splinePoints);
}

void SpawnCreater::ShowSpineController() {
    if (!splinePointsPos.empty()) {
        std::vector<Ref<Node>> points;
        for (Vec3 position : splinePointsPos) {
            // The names run from "point0"; PickupSpawnGroup::SplineSerialize recognises control
            // points by that prefix.
            points.push_back(Node::Create(fmt::format("point{}", points.size()), node));
            points.back()->SetLocalPosition(position);
        }
        SetupSplineController(std::move(points));
    }
    isHideSpline = false;
    splineController.drawGizmos = true;
}

void SpawnCreater::HideSplineController() {
    // With no nodes shown, the stored positions are the only copy of the curve and must not be
    // overwritten by an empty list.
    if (!splinePoints.empty()) {
        splinePointsPos.clear();
        for (const Ref<Node>& point : splinePoints) {
            // Deleted points drop out: of three with the middle one gone, two are stored.
            if (point) splinePointsPos.push_back(point->LocalPosition());
        }
        if (const auto group = Get<PickupSpawnGroup>()) group->splinePointsPos = splinePointsPos;
        // Only now, since the positions were read from these nodes.
        ClearSplineController();
    }
    isHideSpline = true;
    splineController.drawGizmos = false;
}

void SpawnCreater::ClearSplineController() {
    // The controller holds the same nodes and must let go of them too, or it would go on using
    // destroyed points.
    splineController.Clear();
    DestroyAll(std::exchange(splinePoints, {}));
}

std::vector<SpawnCreater::Pose> SpawnCreater::CoinPoses(std::size_t leastPoints) {
    // A negative count would become a huge size. Coins that get no place on the curve keep this
    // pose.
    std::vector<Pose> poses(std::max(goldNum, 0), Pose{node->Position(), node->Rotation()});
    if (splineController.mTransforms.size() < leastPoints || !splineController.HasCurve()) return poses;

    // Laid on the curve as the points stand now: an interpolator that the preview never started answers nothing.
    splineController.Setup(true, splineInterpolator);
    // A single coin stays at the node, because its share would divide by zero.
    for (int i = 0; goldNum > 1 && i < goldNum; ++i) {
        // Both ends get a coin: five of them have the shares 0, 0.25, 0.5, 0.75 and 1.
        const float share = static_cast<float>(i) / (goldNum - 1);
        poses[i] = {splineController.getPoint(share), splineController.getQuaternion(share)};
    }
    return poses;
}

bool SpawnCreater::CreateSpawn() {
    const Ref<PickupSpawnGroup> group = Get<PickupSpawnGroup>();
    const Ref<SpawnManager> pool = SpawnManager::Instance();
    goldPrefab = group && pool ? pool->TemplateOf(SpawnType::收集物, group->spawnID) : nullptr;
    if (!goldPrefab) return false;
    // Half of the count noted at creation, not of the current one, so repeated calls don't halve
    // again: 10 gives 5 each time.
    if (QualityManager::isLow) goldNum = normalGoldCount / 2;
    if (goldNum <= 0) return false;

    VelkoLog::Log(fmt::format("goldNum:{}", goldNum));
    // Earlier coins are forgotten, not destroyed. They are still children of the node, where
    // ClearSpawns finds them.
    golds.clear();
    // A string is laid along its curve from three points on; the preview already shows the line of two.
    for (const Pose& pose : CoinPoses(3)) golds.push_back(Instantiate(goldPrefab, pose.position, pose.rotation, node));
    isCreatedGold = true;
    return true;
}

std::vector<Ref<Node>> SpawnCreater::GetGolds() const {
    std::vector<Ref<Node>> found;
    for (int number = 1; number <= node->ChildCount(); ++number)
        found.push_back(node->FindChild(fmt::format("Gold{}", number)));
    return found;
}

void SpawnCreater::ClearSpawns() {
    DestroyAll(std::exchange(golds, {}));
    // Takes every child, shown control points included, and not just the coins listed above.
    DestroyAll(node->Children());
    isCreatedGold = false;
}

void SpawnCreater::Clear() {
    // The pickup group keeps its own copy, from which CreateSpawnCreater can bring the curve back.
    splinePointsPos.clear();
    ClearSplineController();
    ClearSpawns();
}

void SpawnCreater::DrawEditorGuides(EditorView& view) {
    if (isHideSpline || splinePoints.empty()) return;
    splineController.SetupSplineController(splinePoints);
    // CoinPoses also runs Setup on the controller, which DrawCurve below needs in order to sample
    // the points as they stand now.
    for (const Pose& pose : CoinPoses(2)) view.DrawIcon({}, pose.position, "coin.png");
    splineController.DrawCurve(view);
}

}  // namespace lumenar
