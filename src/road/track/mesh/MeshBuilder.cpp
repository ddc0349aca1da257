/*
 * Collects vertex rows and triangle indices in lists and writes them to an engine mesh in one go.
 * The Start methods only append a row, while the Add methods first index triangles back to the
 * previous row and then append, both counting from `vo`. GetMesh empties the vertex and triangle
 * lists but leaves `vo`, the seams and the tangents, so ReuseMesh or CreateNewMesh must come
 * before the rows of another mesh. The normal smoothing works on the mesh held in `mesh`, which
 * GetMesh sets to null, so the caller has to put it back there first.
 */
#include "road/track/mesh/MeshBuilder.h"

#include "engine/render/Mesh.h"

namespace lumenar {
namespace {

constexpr int kFloorRowWidth = 4;

engine::Vec4 NormalizedSum(engine::Vec4 a, engine::Vec4 b) {
    const Vec3 sum = a.XYZ() + b.XYZ();
    const float w = a.w + b.w;
    const float length = std::sqrt(sum.SqrLength() + w * w);
    // Opposite inputs such as (1, 0, 0, 0) and (-1, 0, 0, 0) cancel out, and dividing by their
    // zero length would give NaN.
    if (length == 0) return {};
    return {sum.x / length, sum.y / length, sum.z / length, w / length};
}

}  // namespace

void MeshBuilder::CreateNewMesh() { ReuseMesh(nullptr); }

void MeshBuilder::ReuseMesh(std::shared_ptr<engine::Mesh> target) {
    mesh = std::move(target);
    if (mesh) mesh->Clear();
    // The second channel goes too: left from rows that never reached a mesh, it would lie under the next mesh's first
    // vertices.
    EmptyChannels();
    tangents.clear();
    sidewallConnectors.clear();
    mergeSidewall = false;
    // The triangles store absolute indices, so `vo` has to return to 0 together with the emptied
    // vertex list.
    vo = sidewallVertexOffset = trackEndOffset = 0;
}

std::shared_ptr<engine::Mesh> MeshBuilder::GetMesh(bool ignore_uv2) {
    if (!mesh) mesh = std::make_shared<engine::Mesh>();
    // Rows after the last one with a second channel get zeros there, so that it lines up with the vertices.
    if (!uv2s.empty()) uv2s.resize(vertices.size());
    mesh->SetVertices(vertices);
    mesh->SetUvs(uvs);
    if (!ignore_uv2) mesh->SetUv2s(uv2s);
    mesh->SetColors(colors);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    EmptyChannels();
    return std::exchange(mesh, nullptr);
}

void MeshBuilder::EmptyChannels() {
    vertices.clear();
    uvs.clear();
    uv2s.clear();
    colors.clear();
    triangles.clear();
}

void MeshBuilder::SetTrackNormalEndpoints(Vec3 start, Vec3 end) {
    startNormal = start.Normalized();
    endNormal = end.Normalized();
}

void MeshBuilder::Append(std::span<const RowVertex> row, Channels channels) {
    // Earlier rows may have had no second channel, as a wall's cap before a cave.
    if (channels == Channels::TwoTextures) uv2s.resize(vertices.size());
    for (const RowVertex& vertex : row) {
        vertices.push_back(vertex.position);
        if (channels == Channels::Positions) continue;
        colors.push_back(vertex.color);
        uvs.push_back(vertex.uv);
        if (channels == Channels::TwoTextures) uv2s.push_back(vertex.uv2);
    }
    vo += static_cast<int>(row.size());
}

void MeshBuilder::AppendFloorRow(const VertexRow<4>& row, Channels channels) {
    // Must run before Append, while `vo` still is the index of this row's first vertex. Columns 0
    // and 3 are the road's two edges.
    MarkSeams(0, 3);
    trackEndOffset += kFloorRowWidth;
    Append(row, channels);
}

void MeshBuilder::JoinColumns(int width, int stride) {
    // With `vo` at 4 and a width of 4, column 0 gives the triangles 1, 0, 4 and 4, 5, 1. A stride
    // of 2 visits columns 0 and 2 only, which leaves the gap between the middle vertices open.
    for (int column = 0; column + 1 < width; column += stride) {
        const int front = vo + column;
        const int back = front - width;
        triangles.insert(triangles.end(), {back + 1, back, front, front, front + 1, back + 1});
    }
}

void MeshBuilder::MarkSeams(int firstColumn, int secondColumn) {
    sidewallConnectors.insert(sidewallConnectors.end(), {vo + firstColumn, vo + secondColumn});
}

void MeshBuilder::StartDefaultTrack(const VertexRow<4>& row) { AppendFloorRow(row, Channels::TwoTextures); }

void MeshBuilder::AddDefaultTrack(const VertexRow<4>& row) {
    JoinColumns(kFloorRowWidth);
    AppendFloorRow(row, Channels::TwoTextures);
}

void MeshBuilder::StartEmptyTrackCollider(const VertexRow<4>& row) { AppendFloorRow(row, Channels::Positions); }

void MeshBuilder::AddEmptyTrackCollider(const VertexRow<4>& row) {
    JoinColumns(kFloorRowWidth);
    AppendFloorRow(row, Channels::Positions);
}

void MeshBuilder::StartSidewallWall(const VertexRow<4>& row) {
    sidewallVertexOffset = vo;
    Append(row, Channels::OneTexture);
}

void MeshBuilder::AddSidewallWall(const VertexRow<4>& row) {
    JoinColumns(4, 2);
    Append(row, Channels::OneTexture);
}

void MeshBuilder::StartSidewallHill(const VertexRow<4>& row) {
    sidewallVertexOffset = vo;
    // Without this flag CanMergeSeams refuses, as it does for a builder that has only floor and
    // wall rows.
    mergeSidewall = true;
    MarkSeams(1, 2);
    Append(row, Channels::TwoTextures);
}

void MeshBuilder::AddSidewallHill(const VertexRow<4>& row) {
    JoinColumns(4, 2);
    MarkSeams(1, 2);
    Append(row, Channels::TwoTextures);
}

void MeshBuilder::StartSharedQuads1(const VertexRow<2>& row) {
    sidewallVertexOffset = vo;
    Append(row, Channels::TwoTextures);
}

void MeshBuilder::AddSharedQuads1(const VertexRow<2>& row) {
    JoinColumns(2);
    Append(row, Channels::TwoTextures);
}

void MeshBuilder::StartSharedQuads4(const VertexRow<5>& row) {
    sidewallVertexOffset = vo;
    mergeSidewall = true;
    MarkSeams(0, 4);
    Append(row, Channels::TwoTextures);
}

void MeshBuilder::AddSharedQuads4(const VertexRow<5>& row) {
    JoinColumns(5);
    MarkSeams(0, 4);
    Append(row, Channels::TwoTextures);
}

void MeshBuilder::StartEndless(std::span<const RowVertex> row) {
    sidewallVertexOffset = vo;
    mergeSidewall = true;
    Append(row, Channels::OneTexture);
}

void MeshBuilder::AddEndless(std::span<const RowVertex> row) {
    // Every row of the strip must have the same length, because the previous row is found by
    // stepping back `row.size()` vertices.
    JoinColumns(static_cast<int>(row.size()));
    sidewallVertexOffset = vo;
    Append(row, Channels::OneTexture);
}

void MeshBuilder::AddQuadNCT(const VertexRow<4>& corners, TriangleOrder order) {
    if (order == TriangleOrder::Clockwise) {
        triangles.insert(triangles.end(), {vo, vo + 1, vo + 2, vo + 2, vo + 3, vo});
    } else {
        triangles.insert(triangles.end(), {vo + 2, vo + 1, vo, vo, vo + 3, vo + 2});
    }
    // One tangent per corner, along the edge to the next one. The last corner has no next one in
    // the array and takes the edge from 2 to 3 again.
    for (const int edge : {0, 1, 2, 2}) {
        tangents.push_back(GetTangent((corners[edge + 1].position - corners[edge].position).Normalized()));
    }
    Append(corners, Channels::OneTexture);
}

// Relies on the floor rows being the first in the mesh. With three rows `trackEndOffset` is 12, so
// vertices 0 to 3 get the start normal and 8 to 11 the end normal; a single row keeps the start
// normal.
void MeshBuilder::SmoothTrackEndpoints() {
    std::vector<Vec3> normals = mesh->Normals();
    for (int column = 0; column < kFloorRowWidth; ++column) {
        normals.at(column) = startNormal;
        if (trackEndOffset > kFloorRowWidth) normals.at(trackEndOffset - 1 - column) = endNormal;
    }
    mesh->SetNormals(std::move(normals));
}

bool MeshBuilder::CanMergeSeams() const {
    if (sidewallConnectors.size() % 2 == 0) return mergeSidewall;
    engine::Log::Warning(fmt::format("Missing sidewall vertices to merge: {}", sidewallConnectors.size()));
    return false;
}

template <class T, class Merge>
void MeshBuilder::MergeSeams(std::vector<T>& values, const Merge& merge) const {
    // Floor seams must be marked first and then as many sidewall seams, in the same row order. Two
    // floor rows and two hill rows give 0, 3, 4, 7 and 9, 10, 13, 14, so 0 is merged with 9 and 3
    // with 10. Both vertices of a pair get the one result, which hides the seam.
    const std::size_t pairs = sidewallConnectors.size() / 2;
    for (std::size_t pair = 0; pair < pairs; ++pair) {
        T& first = values.at(sidewallConnectors[pair]);
        T& second = values.at(sidewallConnectors[pair + pairs]);
        first = second = merge(first, second);
    }
}

void MeshBuilder::MergeSidewallNormals() {
    if (!CanMergeSeams()) return;
    std::vector<Vec3> normals = mesh->Normals();
    MergeSeams(normals, [](Vec3 a, Vec3 b) { return (a + b).Normalized(); });
    mesh->SetNormals(std::move(normals));
}

void MeshBuilder::SmoothSidewallTangents() {
    if (CanMergeSeams()) MergeSeams(tangents, NormalizedSum);
}

}  // namespace lumenar
