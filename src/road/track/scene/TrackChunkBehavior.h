#pragma once
#include "road/data/authoring/EditorView.h"
#include "road/track/model/TrackChunk.h"
#include "road/track/model/TrackPointGenerator.h"

namespace engine {
class Camera;
class Material;
class Mesh;
class MeshCollider;
class MeshRenderer;
}  // namespace engine

namespace lumenar {

class MeshBuilder;
class TrackMaterial;
struct ShoulderOffsets;

/// Turns one chunk into what is seen and stood on. It makes these nodes as they are needed, and refills them when it
/// builds another chunk:
///
///     Track                     the floor, on the layer "Ground"; the hero reads its lane from this node's grandparent
///     RoadShoulder/RoadShoulder1...
///     Sidewall
///     Extra Sidewall
///
/// All chunks share one set of mesh builders, so builds must not interleave.
class TrackChunkBehavior : public Component, public EditorGuides {
public:
    /// A row of the built road where its floor is solid and it and its shoulders are drawn opaque, in the chunk's
    /// space: what lies under such rows is hidden from an eye above them (see UnderDeck).
    struct DeckRow {
        Vec3 middle;
        Vec3 across, up;
        /// Across and up from the middle, from the outer edge of the left shoulders to that of the right.
        std::vector<Vec2> section;
    };

    std::shared_ptr<TrackChunk> chunk;
    std::vector<TrackPoint> trackPoints;
    std::vector<Ref<Node>> attachedObjects;
    Ref<Node> trackObj;
    Ref<TrackMaterial> trackMaterial;
    std::string debugInfo;
    std::vector<DeckRow> deckRows;  ///< of the chunk last built: all its rows, or none

    /// `newChunk` must be initialised. With `lastChunk`, textures run on from it and walls get caps. The floor hangs
    /// under `model`, by default this node.
    void Init(std::shared_ptr<TrackChunk> newChunk, const TrackPointGenerator& pointsGenerator,
              const TrackChunk* lastChunk, Ref<Node> model = {});
    void AddGroundWave(Ref<engine::Camera> mainCamera);
    /// Whether a camera that shows these layers draws the floor and the shoulders of the deck's rows.
    bool IsDrawnFor(LayerMask mask) const;
    void AddAttachedObject(Ref<Node> go);
    /// Destroys the attached objects; the road stays.
    void Clear();

    void DrawEditorGuides(EditorView&) override {}
    void DrawEditorGuidesSelected(EditorView& view) override;

private:
    /// A node that shows one mesh, which is kept to be refilled.
    struct Layer {
        Ref<engine::MeshRenderer> renderer;
        Ref<engine::MeshCollider> collider;
        std::shared_ptr<engine::Mesh> mesh;

        void Open(std::string_view name, Ref<Node> parent, bool isSolid);
        void Close() const;
        /// Shows what `builder` holds, which may be nothing.
        void Show(MeshBuilder& builder, const std::shared_ptr<engine::Material>& material);
        void ShowNothing() const;
    };

    void Step() override;

    void InitTrackComponents(Ref<Node> model);
    void InitRoadShoulderComponts(std::size_t count);
    void BuildFloor(const TrackChunk* lastChunk);
    ShoulderOffsets BuildShoulders(const TrackChunk* lastChunk);
    void BuildSidewall(const ShoulderOffsets& offsets, const TrackChunk* lastChunk);
    void BuildExtraSidewall(const TrackChunk* lastChunk);
    void ShowNoRoad();
    void FindDeckRows();
    /// A row's cross-section as far as it is drawn opaque, across and up from its middle.
    std::vector<Vec2> SectionAt(const TrackPoint& point) const;

    Layer floor;
    std::shared_ptr<engine::Mesh> colliderMesh;  ///< for a floor that is not stood on as it is drawn
    Ref<Node> roadShoulder;
    std::vector<Layer> shoulders;
    Layer sidewall;
    Layer extraSidewall;
};

/// Keeps built chunks that are no longer needed, to build others in them. It sits at the world's origin.
class TrackChunkBehaviorPool : public Component {
public:
    /// The scene's pool, made if there is none.
    static Ref<TrackChunkBehaviorPool> Instance();

    /// The one that has waited longest, or a new one.
    Ref<TrackChunkBehavior> GetInstance();
    void ReturnInstance(Ref<TrackChunkBehavior> behavior);

private:
    void OnCreated() override;
    void BecomeInstance();

    std::deque<Ref<TrackChunkBehavior>> pool;

    static inline Ref<TrackChunkBehaviorPool> instance;
};

}  // namespace lumenar
