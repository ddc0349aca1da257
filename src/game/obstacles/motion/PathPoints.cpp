/*
 * Keeps an ordered list of point nodes and turns saved positions and rotations into nodes and
 * back. The path classes check the list before they build a curve from it, refill it when a record
 * is read and read it out when one is written.
 */
#include "game/obstacles/motion/PathPoints.h"

#include "core/log/VelkoLog.h"

namespace lumenar {
namespace {

std::string PivotName(std::size_t index) { return fmt::format("pivot{:02}", index + 1); }

// "ScenePoint__12" gives 12; a name that leaves no readable number counts as 0.
int NumberIn(std::string_view name) {
    return engine::ParseInt(engine::ReplaceAll(name, "ScenePoint__", "")).value_or(0);
}

}  // namespace

bool PathPoints::HasPath(std::size_t least) const {
    return mTransforms.size() >= least && std::ranges::all_of(mTransforms, [](Ref<Node> point) { return bool(point); });
}

bool PathPoints::RequirePath() const {
    if (HasPath()) return true;
    VelkoLog::Error("Invalid number of points");
    return false;
}

void PathPoints::RebuildPoints(const std::vector<Vec3>& positions, const std::vector<Quat>& rotations, Ref<Node> parent) {
    // The exchange empties the list first, so the new points start at index 0.
    for (const Ref<Node>& point : std::exchange(mTransforms, {})) {
        // Points that came with SetData belong to the path they were copied from.
        if (point && point->IsInside(parent)) point->DestroyNow();
    }
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Ref<Node> point = mTransforms.emplace_back(Node::Create(PivotName(i), parent));
        point->SetLocalPosition(positions[i]);
        // With fewer rotations than positions, the remaining points keep the rotation of a new
        // node.
        if (i < rotations.size()) point->SetLocalRotation(rotations[i]);
    }
}

void PathPoints::SavePoints(std::vector<Vec3>& positions, std::vector<Quat>& rotations, std::string_view complaint) const {
    // A single point is enough to save, but one missing point refuses the whole list.
    if (!HasPath(1)) return VelkoLog::Log(complaint);
    positions.clear();
    rotations.clear();
    for (const Ref<Node>& point : mTransforms) {
        positions.push_back(point->LocalPosition());
        rotations.push_back(point->LocalRotation());
    }
}

void PathPoints::RenameChildren() {
    for (std::size_t i = 0; i < mTransforms.size(); ++i) mTransforms[i]->SetName(PivotName(i));
}

void PathPoints::Sort() {
    // Swapping the arguments gives ascending order. Equal numbers yield -1 both ways, so neither
    // goes first and the stable sort keeps their order.
    std::ranges::stable_sort(mTransforms, [](Ref<Node> a, Ref<Node> b) { return CompareString(b->Name(), a->Name()) > 0; });
    for (std::size_t i = 0; i < mTransforms.size(); ++i) VelkoLog::Log("id:", i);
}

int PathPoints::CompareString(std::string_view first, std::string_view second) {
    return NumberIn(first) > NumberIn(second) ? 1 : -1;
}

}  // namespace lumenar
