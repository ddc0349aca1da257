/*
 * Builds preview meshes for a track chunk and shows its start position and waypoints as arrow
 * nodes. DrawTrack turns the chunk's interpolated waypoints into track points, lets the chunk's
 * generators fill three mesh builders, and gives each mesh that is not empty to the view with its
 * own material. It needs a chunk that is already placed and interpolated, and a
 * TrackMaterialFactory in the scene. InitFromChunk replaces the child nodes, while Step redraws
 * the held chunk outside play.
 */
#include "road/data/authoring/TrackChunkEditorBehavior.h"

#include "engine/app/Platform.h"
#include "road/data/authoring/DataSerializableBehavior.h"
#include "road/track/mesh/ExtraSidewallMeshGenerator.h"
#include "road/track/mesh/RoadShoulderMeshGenerator.h"
#include "road/track/mesh/SidewallMeshGenerator.h"
#include "road/track/mesh/TrackMeshGenerator.h"
#include "road/track/model/TrackPointGenerator.h"
#include "road/track/scene/TrackGuides.h"
#include "road/track/scene/TrackMaterialFactory.h"

namespace lumenar {
namespace {

const Register<ArrowEditorBehavior, TrackChunkEditorBehavior> kRegistered;

engine::Mat4 FrameOf(const TrackChunk& chunk) {
    return engine::Mat4::Compose(chunk.position, chunk.rotation, Vec3::One());
}

void AddArrow(std::string_view name, Ref<Node> parent, Vec3 position, Quat rotation) {
    const Ref<Node> arrow = Node::Create(name, parent);
    arrow->SetLocalPose(position, rotation, Vec3::One());
    arrow->Add<ArrowEditorBehavior>();
}

// One builder for each material that DrawTrack uses, so strips that share a look end up in one
// mesh.
struct PreviewBuilders {
    MeshBuilder road, walls, roof;

    void Generate(const TrackChunk& chunk, const TrackChunk* lastChunk, std::span<const TrackPoint> points,
                  const TrackMaterial& material) {
        // Each builder needs its new mesh before the generators below add to it.
        for (MeshBuilder* builder : {&road, &walls, &roof}) builder->CreateNewMesh();
        if (chunk.trackMeshGenerator) {
            // The preview passes no collider for the floor mesh. This sets the chunk's own
            // generator, not a copy.
            chunk.trackMeshGenerator->SetColliderMeshCollider(nullptr);
            chunk.trackMeshGenerator->GenerateMesh({road, points, material, chunk}, lastChunk);
        }

        // Keeps its default values when the chunk has no shoulder generator of this class; the
        // sidewalls are then offset by those.
        ShoulderOffsets offsets;
        if (auto* shoulders = dynamic_cast<RoadShoulderMeshGeneratorDefult*>(chunk.roadShoulderMeshGenerator.get())) {
            // Picks the builder for each shoulder entry: roof entries go to the roof mesh, the
            // others join the walls.
            const auto builderOf = [&](int, const RoadShoulderTextureAttribute& entry) -> MeshBuilder& {
                return entry.isRoof ? roof : walls;
            };
            offsets = shoulders->GenerateStrips(builderOf, points, material, chunk, lastChunk);
        }

        const LayerBuild wallBuild{walls, points, material, chunk};
        if (chunk.sidewallMeshGenerator) {
            // The shoulders must be generated before this, because their offsets tell the
            // sidewalls where to go. The offset has to be set before GenerateMesh.
            chunk.sidewallMeshGenerator->Offset(offsets.left, offsets.right);
            chunk.sidewallMeshGenerator->GenerateMesh(wallBuild, lastChunk);
        }
        if (chunk.extraSidewallMeshGenerator) chunk.extraSidewallMeshGenerator->GenerateMesh(wallBuild, lastChunk);
    }
};

}  // namespace

// The new chunk must not be null, as its position is read at once. After the move only the member
// may be used, not the parameter.
void TrackChunkEditorBehavior::InitFromChunk(std::shared_ptr<TrackChunk> newChunk) {
    chunk = std::move(newChunk);
    node->SetPosition(chunk->position);
    node->SetRotation(chunk->rotation);
    // Removes the arrows of an earlier call, which would otherwise remain beside the new ones.
    Clear();

    AddArrow("Start Position", node, chunk->startPosition.position, Quat::Identity());
    // Created before the test below, so a chunk without a waypoint list still gets an empty
    // "Waypoints" node.
    const Ref<Node> waypoints = Node::Create("Waypoints", node);
    if (!chunk->waypoints) return;
    for (const TrackWaypoint& waypoint : *chunk->waypoints) {
        // The count is taken before the arrow is added, so the names start at "Waypoint-0".
        AddArrow(fmt::format("Waypoint-{}", waypoints->ChildCount()), waypoints, waypoint.position, waypoint.rotation);
    }
}

void TrackChunkEditorBehavior::Clear() { DestroyChildrenNow(node); }

void TrackChunkEditorBehavior::Step() {
    // A single chunk is drawn without a predecessor, hence the null.
    if (!engine::Platform::IsPlaying() && chunk && EditorView::current)
        DrawTrack(*chunk, nullptr, *EditorView::current);
}

void TrackChunkEditorBehavior::DrawTrack(const TrackChunk& chunk, const TrackChunk* lastChunk, EditorView& view) {
    if (!chunk.IsValid()) return;
    const Ref<TrackMaterialFactory> materials = TrackMaterialFactory::Instance();
    if (!materials) return engine::Log::Warning("Track preview works only in 'InGame' scenes");
    const std::vector<TrackPoint> points =
        TrackPointGeneratorDefault::GeneratePointsDefault(chunk.interpolatedWaypoints);
    const Ref<TrackMaterial> material = materials->GetMaterial(chunk.trackType);
    // A type that no child of the factory serves has no atlas or materials to draw the chunk with.
    if (points.size() < 2 || !material) return;

    PreviewBuilders builders;
    builders.Generate(chunk, lastChunk, points, *material);
    const auto draw = [&](MeshBuilder& builder, const std::shared_ptr<engine::Material>& look) {
        // A builder that received nothing is skipped, such as the roof when no shoulder entry is a
        // roof.
        if (!builder.IsEmpty()) view.DrawMesh(FrameOf(chunk), builder.GetMesh(false), look);
    };
    draw(builders.road, material->FloorMaterial());
    draw(builders.walls, material->material);
    draw(builders.roof, material->roofMaterial);
}

void TrackChunkEditorBehavior::DrawEditorGuides(EditorView& view) {
    if (chunk) DrawWaypointGuides(view, FrameOf(*chunk), chunk->interpolatedWaypoints);
}

}  // namespace lumenar
