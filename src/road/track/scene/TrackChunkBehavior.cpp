/*
 * Turns a chunk's interpolated waypoints into meshes on child nodes and keeps the components for
 * reuse in a pool. Init runs the whole build: the modifier recolours the waypoints, the waypoints
 * become track points, and floor, shoulders, sidewall and extra sidewall are generated from those
 * and the chunk's material. Each part is a Layer, which keeps its node and mesh from one chunk to
 * the next, while the mesh builders are shared by all components. A component is taken from the
 * pool, given a chunk with Init, and handed back with ReturnInstance.
 */
#include "road/track/scene/TrackChunkBehavior.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "road/track/mesh/ExtraSidewallMeshGenerator.h"
#include "road/track/mesh/RoadShoulderMeshGenerator.h"
#include "road/track/mesh/SidewallMeshGenerator.h"
#include "road/track/mesh/TrackMeshGenerator.h"
#include "road/track/model/WaypointModifier.h"
#include "road/track/scene/GroundWave.h"
#include "road/track/scene/TrackGuides.h"
#include "road/track/scene/TrackMaterialFactory.h"

namespace lumenar {
namespace {

const Register<TrackChunkBehavior, TrackChunkBehaviorPool> kRegistered;

// Shared by every component, so one build has to finish before another starts. Each build first
// hands its builder the mesh of the layer it is about to fill.
MeshBuilder meshBuilder;
MeshBuilder colliderMeshBuilder;
MeshBuilder sidewallMeshBuilder;
MeshBuilder extraSidewallMeshBuilder;
std::vector<MeshBuilder> roadShoulderMeshBuilder;

}  // namespace

// The node is made on the first call only; later calls just switch it on again, and their name,
// parent and `isSolid` have no effect.
void TrackChunkBehavior::Layer::Open(std::string_view name, Ref<Node> parent, bool isSolid) {
    if (!renderer) {
        const Ref<Node> child = Node::Create(name, parent);
        renderer = child->Add<engine::MeshRenderer>();
        if (isSolid) collider = child->Add<engine::MeshCollider>();
    }
    renderer->node->SetActive(true);
}

void TrackChunkBehavior::Layer::Close() const {
    // A layer that was never opened has no renderer yet. A closed one keeps its mesh for the next
    // build.
    if (renderer) renderer->node->SetActive(false);
}

void TrackChunkBehavior::Layer::Show(MeshBuilder& builder, const std::shared_ptr<engine::Material>& material) {
    renderer->SetSharedMaterial(material);
    // Only the renderer and the collider lose their mesh here. The layer's own `mesh` stays, so
    // that a later chunk can fill it again; whether something is drawn is therefore read from
    // `renderer->mesh`.
    if (builder.IsEmpty()) {
        builder.Clear();
        return ShowNothing();
    }
    renderer->mesh = mesh = builder.GetMesh(false);
    if (collider) collider->SetMesh(mesh);
}

void TrackChunkBehavior::Layer::ShowNothing() const {
    renderer->mesh = nullptr;
    if (collider) collider->SetMesh(nullptr);
}

// The order matters: colours are copied into the track points, so the modifier runs before them;
// the sidewall needs the offsets that the shoulders return; and the deck rows look at the finished
// meshes. `replaced` holds the previous chunk until the end, since dropping its last reference
// would leave `lastChunk` dangling.
void TrackChunkBehavior::Init(std::shared_ptr<TrackChunk> newChunk, const TrackPointGenerator& pointsGenerator,
                              const TrackChunk* lastChunk, Ref<Node> model) {
    // `lastChunk` may be the chunk that this component built last.
    const std::shared_ptr<TrackChunk> replaced = std::exchange(chunk, std::move(newChunk));
    InitTrackComponents(model ? model : node);
    if (chunk->waypointModifier) chunk->waypointModifier->Modify(*chunk);
    trackPoints = pointsGenerator.GeneratePoints(chunk->interpolatedWaypoints);
    trackMaterial = TrackMaterialFactory::Find(chunk->trackType);

    // Only logs; the check below then clears the road, as it does for fewer than two track points,
    // which span no surface.
    if (!trackMaterial) {
        engine::Log::Error(fmt::format("No track material of type '{}'", engine::EnumName(chunk->trackType)));
    }
    // A pooled component would otherwise go on showing the road of the chunk it built before.
    if (!trackMaterial || trackPoints.size() < 2) return ShowNoRoad();
    BuildFloor(lastChunk);
    BuildSidewall(BuildShoulders(lastChunk), lastChunk);
    BuildExtraSidewall(lastChunk);
    FindDeckRows();
}

void TrackChunkBehavior::InitTrackComponents(Ref<Node> model) {
    floor.Open("Track", model, true);
    trackObj = floor.renderer->node;
    trackObj->SetLayer(Layers::Index("Ground"));
}

void TrackChunkBehavior::InitRoadShoulderComponts(std::size_t count) {
    if (!roadShoulder) roadShoulder = Node::Create("RoadShoulder", node);
    roadShoulder->SetActive(true);
    // The lists grow to the largest count a look has asked for, so a look with more strips stays within them, and
    // strips past this look's count show nothing rather than an earlier chunk's.
    shoulders.resize(std::max(shoulders.size(), count));
    roadShoulderMeshBuilder.resize(std::max(roadShoulderMeshBuilder.size(), count));
    for (std::size_t i = 0; i < shoulders.size(); ++i) {
        shoulders[i].Open(fmt::format("RoadShoulder{}", i + 1), roadShoulder, true);
        // After a look with six strips, one with four fills layers 0 to 3 and empties 4 and 5.
        if (i < count) {
            roadShoulderMeshBuilder[i].ReuseMesh(shoulders[i].mesh);
        } else {
            shoulders[i].ShowNothing();
        }
    }
}

void TrackChunkBehavior::BuildFloor(const TrackChunk* lastChunk) {
    const std::shared_ptr<TrackMeshGenerator>& generator = chunk->trackMeshGenerator;
    meshBuilder.ReuseMesh(floor.mesh);
    colliderMeshBuilder.ReuseMesh(colliderMesh);
    if (generator) {
        // Handed over before GenerateMesh, so that the generator can write a separate collider
        // mesh while it makes the floor.
        generator->SetColliderMeshCollider(&colliderMeshBuilder);
        generator->GenerateMesh({meshBuilder, trackPoints, *trackMaterial, *chunk}, lastChunk);
    }
    // Relies on Init having turned away a chunk without points, and comes before Show, which takes
    // the mesh out of the builder.
    meshBuilder.SetTrackNormalEndpoints(trackPoints.front().normal, trackPoints.back().normal);
    floor.Show(meshBuilder, trackMaterial->FloorMaterial());

    // The floor is stood on as drawn unless this build made a collider of its own: a collider mesh kept from an
    // earlier chunk has just been emptied, and would leave the floor without ground.
    if (colliderMeshBuilder.IsEmpty()) {
        colliderMeshBuilder.Clear();
    } else {
        colliderMesh = colliderMeshBuilder.GetMesh(false);
        // Replaces the drawn mesh that Show has just put on the collider, so it has to follow
        // Show.
        floor.collider->SetMesh(colliderMesh);
    }
    // Not left with the collider of an earlier chunk, which would stand where this one shows no floor.
    if (generator && !generator->WantsCollider()) floor.collider->SetMesh(nullptr);
}

// Returns how far the strips reach on each side, for the sidewall. A missing generator and one of
// another type are treated alike: the shoulders are hidden and the offsets stay at their defaults.
ShoulderOffsets TrackChunkBehavior::BuildShoulders(const TrackChunk* lastChunk) {
    auto* generator = dynamic_cast<RoadShoulderMeshGeneratorDefult*>(chunk->roadShoulderMeshGenerator.get());
    if (!generator) {
        if (roadShoulder) roadShoulder->SetActive(false);
        return {};
    }
    const TrackMaterial& look = *trackMaterial;
    InitRoadShoulderComponts(look.leftRoadShoulder.size() + look.rightRoadShoulder.size());
    const auto builderOf = [](int strip, const auto&) -> MeshBuilder& { return roadShoulderMeshBuilder[strip]; };
    const ShoulderOffsets offsets = generator->GenerateStrips(builderOf, trackPoints, look, *chunk, lastChunk);

    // Strips are numbered through both sides, left first: with two on the left and three on the
    // right, 0 and 1 are left and 2 to 4 right. SectionAt counts the same way, so the two have to
    // change together.
    std::size_t strip = 0;
    for (const bool isLeft : {true, false}) {
        for (const RoadShoulderTextureAttribute& entry : look.Shoulders(isLeft)) {
            MeshBuilder& builder = roadShoulderMeshBuilder[strip];
            // A strip that drew nothing keeps the main material, roof or not.
            const bool isRoof = entry.isRoof && !builder.IsEmpty();
            shoulders[strip].Show(builder, isRoof ? look.roofMaterial : look.material);
            ++strip;
        }
    }
    return offsets;
}

void TrackChunkBehavior::BuildSidewall(const ShoulderOffsets& offsets, const TrackChunk* lastChunk) {
    const std::shared_ptr<SidewallMeshGenerator>& generator = chunk->sidewallMeshGenerator;
    if (!generator) return sidewall.Close();

    // A generator without geometry runs too, for the sake of the hand-over hooks.
    sidewallMeshBuilder.ReuseMesh(generator->HasGeometry() ? sidewall.mesh : nullptr);
    // Set before the mesh is generated, and on every build, because the generator may be shared
    // with other copies of the chunk.
    generator->Offset(offsets.left, offsets.right);
    generator->GenerateMesh({sidewallMeshBuilder, trackPoints, *trackMaterial, *chunk}, lastChunk);
    if (!generator->HasGeometry()) return sidewall.Close();
    // Opened before Show, which needs the renderer that the first Open creates.
    sidewall.Open("Sidewall", node, false);
    sidewall.Show(sidewallMeshBuilder, trackMaterial->material);
}

void TrackChunkBehavior::BuildExtraSidewall(const TrackChunk* lastChunk) {
    const std::shared_ptr<ExtraSidewallMeshGenerator>& generator = chunk->extraSidewallMeshGenerator;
    // Type None counts as no generator and is not run at all, unlike a sidewall generator without
    // geometry.
    if (!generator || generator->type == ExtraSidewallMeshGeneratorType::None) return extraSidewall.Close();

    extraSidewallMeshBuilder.ReuseMesh(extraSidewall.mesh);
    generator->GenerateMesh({extraSidewallMeshBuilder, trackPoints, *trackMaterial, *chunk}, lastChunk);
    extraSidewall.Open("Extra Sidewall", node, false);
    extraSidewall.Show(extraSidewallMeshBuilder, trackMaterial->material);
}

// Needs the floor layer to be open, which Init sees to first. The floor's node stays active
// without a mesh, while the other parts are switched off.
void TrackChunkBehavior::ShowNoRoad() {
    deckRows.clear();
    floor.ShowNothing();
    if (roadShoulder) roadShoulder->SetActive(false);
    sidewall.Close();
    extraSidewall.Close();
}

// Gives the cross-section as one line from the outermost left point to the outermost right one,
// measured along the tangent and normal from the middle of the road. With edges at -5 and 5,
// corners at (-3, -1) and (3, -1) and one left strip spanning (2, 0.5), it is (-7, 0.5), (-5, 0),
// (-3, -1), (3, -1), (5, 0).
std::vector<Vec2> TrackChunkBehavior::SectionAt(const TrackPoint& point) const {
    const Vec3 middle = point.position();
    const auto place = [&](Vec3 position) {
        return Vec2{Dot(position - middle, point.tangent), Dot(position - middle, point.normal)};
    };
    std::vector<Vec2> section;
    // Each side's strips count from the road's edge; a strip left out ends the side there.
    const auto side = [&](bool isLeft, std::size_t firstStrip) {
        std::vector<Vec2> points{place(isLeft ? point.left : point.right)};
        // The layers may still hold strips of an earlier chunk; the switched-off parent tells that
        // this one has none.
        if (!roadShoulder || !roadShoulder->IsActiveSelf()) return points;
        Vec2 reach;
        std::size_t strip = firstStrip;
        for (const RoadShoulderTextureAttribute& entry : trackMaterial->Shoulders(isLeft)) {
            const Layer& layer = shoulders.at(strip++);
            const std::shared_ptr<engine::Material>& material = entry.isRoof ? trackMaterial->roofMaterial
                                                                             : trackMaterial->material;
            if (!layer.renderer->mesh || !material || material->blend != engine::BlendMode::Opaque) break;
            // Each strip starts where the one before ended: spans of (2, 0) and (1, 1) reach (2,
            // 0) and then (3, 1).
            reach += entry.Span();
            points.push_back(place(isLeft ? point.MovedLeft(point.left, reach) : point.MovedRight(point.right, reach)));
        }
        return points;
    };
    const std::vector<Vec2> left = side(true, 0);
    const std::vector<Vec2> right = side(false, trackMaterial->Shoulders(true).size());
    // Each side is collected from the road's edge outward, so the left one is reversed to run from
    // left to right.
    section.assign(left.rbegin(), left.rend());
    section.push_back(place(point.leftSegment));
    section.push_back(place(point.rightSegment));
    section.insert(section.end(), right.begin(), right.end());
    return section;
}

// Keeps one row per track point, in the chunk's space, but only for an opaque default floor that
// is no river. For any other chunk the list stays empty, also when the one before had rows.
void TrackChunkBehavior::FindDeckRows() {
    deckRows.clear();
    const auto* generator = dynamic_cast<const TrackMeshGeneratorDefault*>(chunk->trackMeshGenerator.get());
    const std::shared_ptr<engine::Material>& floorMaterial = trackMaterial->FloorMaterial();
    const bool isSolid = generator && generator->type == TrackMeshGeneratorType::Default &&
                         trackMaterial->type != TrackMaterialType::River && floor.renderer->mesh && floorMaterial &&
                         floorMaterial->blend == engine::BlendMode::Opaque;
    // The shoulders hang under this node, the floor under the model.
    if (!isSolid || floor.renderer->node->Parent() != node) return;
    for (const TrackPoint& point : trackPoints) {
        deckRows.push_back({point.position(), point.tangent, point.normal, SectionAt(point)});
    }
}

// True only if the floor has a mesh and each layer with a mesh is active, in the mask and placed
// exactly like this node. A shoulder without a mesh does not count against it.
bool TrackChunkBehavior::IsDrawnFor(LayerMask mask) const {
    // Where the chunk's rows say, unmoved against its node.
    const engine::Mat4& pose = node->WorldMatrix();
    const auto isInPlace = [&](const Layer& layer) {
        const engine::Mat4& placed = layer.renderer->node->WorldMatrix();
        // The tolerance absorbs rounding in the matrix products; a layer moved by 0.001 already
        // fails.
        return std::ranges::equal(placed.m, pose.m, [](float a, float b) { return std::abs(a - b) < 1e-4f; });
    };
    const auto isDrawn = [&](const Layer& layer) {
        return !layer.renderer->mesh || (layer.renderer->IsActiveAndEnabled() &&
                                         mask.Has(layer.renderer->node->Layer()) && isInPlace(layer));
    };
    return floor.renderer && floor.renderer->mesh && isDrawn(floor) && std::ranges::all_of(shoulders, isDrawn);
}

void TrackChunkBehavior::AddGroundWave(Ref<engine::Camera> mainCamera) {
    // Needs an earlier Init, which sets `trackObj`; the wave also looks up the chunk and the
    // floor's mesh when it is created.
    trackObj->Add<GroundWave>()->SetMainCamera(mainCamera);
}

// The object moves with the chunk from here on and is destroyed by Clear when the chunk goes back
// to the pool.
void TrackChunkBehavior::AddAttachedObject(Ref<Node> go) {
    go->SetParent(node);
    attachedObjects.push_back(go);
}

void TrackChunkBehavior::Clear() {
    // The list is emptied before anything is destroyed, so a second Clear finds nothing to do.
    // Objects that have gone in the meantime are skipped.
    for (const Ref<Node> attached : std::exchange(attachedObjects, {})) {
        if (attached) attached->Destroy();
    }
}

void TrackChunkBehavior::Step() {
    // There is no material before the first Init, nor after one whose type was not found.
    if (trackMaterial) trackMaterial->DynamicMaterial();
}

void TrackChunkBehavior::DrawEditorGuidesSelected(EditorView& view) {
    if (!chunk) return;
    DrawWaypointGuides(view, node->WorldMatrix(), chunk->interpolatedWaypoints);
    for (const TrackPoint& point : trackPoints) {
        DrawCrossSection(view, node->WorldMatrix(), {point.left, point.leftSegment, point.rightSegment, point.right},
                         Color::Red());
    }
}

// Prefers a pool that the scene already holds and makes one only if there is none.
Ref<TrackChunkBehaviorPool> TrackChunkBehaviorPool::Instance() {
    if (!instance) {
        const Ref<TrackChunkBehaviorPool> found = FindInScene<TrackChunkBehaviorPool>();
        (found ? found : Node::Create("TrackChunkBehaviorPool")->Add<TrackChunkBehaviorPool>())->BecomeInstance();
    }
    return instance;
}

void TrackChunkBehaviorPool::OnCreated() {
    // The first pool stays the instance; one created later does not take over.
    if (!instance) BecomeInstance();
}

void TrackChunkBehaviorPool::BecomeInstance() {
    instance = this;
    // New chunk nodes are made under this one, so a pool that was moved, turned or scaled would
    // carry its pose over to them.
    node->SetPosition(Vec3::Zero());
    node->SetRotation(Quat::Identity());
    node->SetLocalScale(Vec3::One());
}

// Hands out the component that has waited longest, or a new one if none waits. A reused one still
// has the layers and meshes of its last chunk until Init is called.
Ref<TrackChunkBehavior> TrackChunkBehaviorPool::GetInstance() {
    // A waiting chunk may have gone with its scene; it cannot be built in again.
    std::erase_if(pool, [](Ref<TrackChunkBehavior> waiting) { return !waiting; });
    if (pool.empty()) return Node::Create("Node", node)->Add<TrackChunkBehavior>();
    const Ref<TrackChunkBehavior> behavior = pool.front();
    pool.pop_front();
    behavior->node->SetActive(true);
    return behavior;
}

// The component must still exist and be returned once per hand-out, since the list is not searched
// for duplicates. Attached objects are destroyed, but layers and meshes stay for the next build.
void TrackChunkBehaviorPool::ReturnInstance(Ref<TrackChunkBehavior> behavior) {
    behavior->Clear();
    behavior->node->SetActive(false);
    pool.push_back(behavior);
}

}  // namespace lumenar
