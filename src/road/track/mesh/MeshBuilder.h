#pragma once
#include <span>

#include "core/Vocabulary.h"

namespace engine {
class Mesh;
}

namespace lumenar {

/// One vertex of a row. A row kind ignores the channels that it does not fill.
struct RowVertex {
    Vec3 position;
    Color32 color = {};
    Vec2 uv = {};
    Vec2 uv2 = {};
};

template <std::size_t Width>
using VertexRow = std::array<RowVertex, Width>;

/// Collects a mesh row by row: a `Start` operation opens a strip, and the matching `Add` joins a row of the same width
/// to the one before. Made to be reused: its lists keep their capacity, and it can refill an existing mesh.
class MeshBuilder {
public:
    enum class TriangleOrder { Clockwise, Counterclockwise };

    void CreateNewMesh();
    /// Empties `target` and fills it again at GetMesh. Without one it is CreateNewMesh.
    void ReuseMesh(std::shared_ptr<engine::Mesh> target);
    /// Writes what was collected, and lets go of it and of the mesh.
    std::shared_ptr<engine::Mesh> GetMesh(bool ignore_uv2);
    bool IsEmpty() const { return vertices.empty(); }
    /// Forgets the target mesh only.
    void Clear() { mesh.reset(); }
    void SetTrackNormalEndpoints(Vec3 start, Vec3 end);

    void StartDefaultTrack(const VertexRow<4>& row);
    void AddDefaultTrack(const VertexRow<4>& row);
    /// Positions only.
    void StartEmptyTrackCollider(const VertexRow<4>& row);
    void AddEmptyTrackCollider(const VertexRow<4>& row);
    /// Walls and hills are two separate strips: nothing joins a row's two middle vertices.
    void StartSidewallWall(const VertexRow<4>& row);
    void AddSidewallWall(const VertexRow<4>& row);
    void StartSidewallHill(const VertexRow<4>& row);
    void AddSidewallHill(const VertexRow<4>& row);
    void StartSharedQuads1(const VertexRow<2>& row);
    void AddSharedQuads1(const VertexRow<2>& row);
    void StartSharedQuads4(const VertexRow<5>& row);
    void AddSharedQuads4(const VertexRow<5>& row);
    void StartEndless(std::span<const RowVertex> row);
    void AddEndless(std::span<const RowVertex> row);
    /// A quad that is joined to nothing.
    void AddQuadNCT(const VertexRow<4>& corners, TriangleOrder order);

    /// These two need a target mesh that has its normals.
    void SmoothTrackEndpoints();
    void MergeSidewallNormals();
    void SmoothSidewallTangents();
    static engine::Vec4 GetTangent(Vec3 v) { return {v.x, v.y, v.z, 0}; }

    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<Vec2> uv2s;
    std::vector<Color32> colors;
    std::vector<int> triangles;
    std::vector<engine::Vec4> tangents;   ///< of the free quads; they never reach the mesh
    std::vector<int> sidewallConnectors;  ///< seam vertices; the first half is merged with the second
    bool mergeSidewall = false;
    int trackEndOffset = 0;  ///< the number of floor vertices
    Vec3 startNormal;
    Vec3 endNormal;
    std::shared_ptr<engine::Mesh> mesh;
    int vo = 0;                    ///< the index that the next vertex gets
    int sidewallVertexOffset = 0;  ///< where the latest sidewall strip begins

private:
    enum class Channels { Positions, OneTexture, TwoTextures };

    void Append(std::span<const RowVertex> row, Channels channels);
    void AppendFloorRow(const VertexRow<4>& row, Channels channels);
    /// Joins the row about to be appended to the one before it, at every `stride`th column.
    void JoinColumns(int width, int stride = 1);
    void MarkSeams(int firstColumn, int secondColumn);
    void EmptyChannels();
    bool CanMergeSeams() const;
    template <class T, class Merge>
    void MergeSeams(std::vector<T>& values, const Merge& merge) const;
};

}  // namespace lumenar
