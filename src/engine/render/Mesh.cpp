/*
 * Keeps a mesh's geometry in memory and sends it to the graphics card when it is bound. The
 * vertices set the count, and the other channels run parallel to them by index but may be shorter
 * or empty. Bind compares the version with the one last sent, so a change reaches the card only if
 * it raises the version. Recount keeps the tally of the memory held.
 */
#include "engine/render/Mesh.h"

#include "engine/base/Faults.h"
#include "engine/render/GltfModel.h"
#include "engine/render/Primitives.h"
#include "engine/render/gl/GlCalls.h"

namespace engine {
namespace {

/// Appends `count` entries at `start`, padding both sides. A channel that neither mesh has stays empty.
template <class T>
void AppendChannel(std::vector<T>& channel, std::size_t start, const std::vector<T>& more, std::size_t count, T fill) {
    if (channel.empty() && more.empty()) return;
    // Pads the vertices already there, and the last resize pads the new ones, so entries keep the
    // index of their vertex. With start 4, count 3 and colours only in the added mesh, four fills
    // come before its three colours.
    channel.resize(start, fill);
    channel.insert(channel.end(), more.begin(), more.end());
    channel.resize(start + count, fill);
}

}  // namespace

std::shared_ptr<Mesh> Mesh::LoadResource(std::string_view path) {
    // Primitives come first, so a model file with a primitive's name is not reached.
    if (std::shared_ptr<Mesh> primitive = MakePrimitive(path)) return primitive;
    return LoadFirstMesh(path);
}

void Mesh::SetVertices(std::vector<Vec3> values) {
    vertices = std::move(values);
    RecalculateBounds();
}

void Mesh::SetTriangles(std::vector<int> indices, std::vector<int> sectionStarts) {
    Set(triangles, std::move(indices));
    sections = std::move(sectionStarts);
}

void Mesh::Clear() {
    normals.clear();
    tangents.clear();
    uvs.clear();
    uv2s.clear();
    colors.clear();
    skin = {};
    SetTriangles({});
    SetVertices({});
}

void Mesh::Append(const Mesh& other, const Mat4& matrix) {
    // Works from a copy, because a vector must not be given its own elements to insert.
    if (&other == this) return Append(Mesh(other), matrix);
    const std::size_t start = vertices.size(), count = other.vertices.size();
    // Held for as long as the mesh lives: room for the rest of a growing list would be kept as well.
    vertices.reserve(start + count);
    triangles.reserve(triangles.size() + other.triangles.size());
    for (const Vec3& vertex : other.vertices) vertices.push_back(matrix.TransformPoint(vertex));

    std::vector<Vec3> turned = other.normals;
    const Mat4 inverse = matrix.Inverse();
    for (Vec3& normal : turned) {
        // Multiplies by the transposed inverse, which keeps normals upright on the surface under
        // uneven scaling. With x doubled, (1, 1, 0) becomes (0.5, 1, 0) before it is normalized.
        normal = Vec3(Dot(inverse.Column(0), normal), Dot(inverse.Column(1), normal), Dot(inverse.Column(2), normal))
                     .Normalized();
    }
    AppendChannel(normals, start, turned, count, Vec3::Up());
    AppendChannel(tangents, start, other.tangents, count, {});
    AppendChannel(uvs, start, other.uvs, count, {});
    AppendChannel(uv2s, start, other.uv2s, count, {});
    AppendChannel(colors, start, other.colors, count, Color32::White());

    const std::size_t firstIndex = triangles.size();
    for (int index : other.triangles) triangles.push_back(index + static_cast<int>(start));
    // A mirroring matrix turns triangles inside out. Reversing the added indices restores their
    // winding: 0, 1, 2, 3, 4, 5 becomes 5, 4, 3, 2, 1, 0.
    if (Mirrors(matrix)) std::reverse(triangles.begin() + firstIndex, triangles.end());
    sections.clear();

    // An empty mesh has a box at the origin, which must not stretch the bounds. For the same
    // reason the first vertices replace the old box below.
    if (count == 0) return;
    const Bounds added = other.bounds.Transformed(matrix);
    if (start == 0) bounds = added;
    bounds.Include(added);
    ++version;
    Recount();
}

void Mesh::Recount() {
    // Counts capacity, not size, since spare room takes memory too.
    const auto size = [](const auto& channel) { return channel.capacity() * sizeof(channel[0]); };
    bytes.Set(size(vertices) + size(normals) + size(tangents) + size(uvs) + size(uv2s) + size(colors) +
              size(triangles) + size(skin.weights) + size(skin.bindPoses));
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> sums(vertices.size());
    // With invalid indices no face is read, and all normals come out zero.
    const std::size_t indexCount = IsValid() ? triangles.size() : 0;
    for (std::size_t i = 0; i < indexCount; i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Left unnormalized: its length is twice the triangle's area, so larger faces weigh more
        // in the sum.
        const Vec3 face = Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (int corner : {a, b, c}) sums[corner] += face;
    }
    // A vertex that no face touches keeps a zero normal instead of being divided by zero.
    for (Vec3& sum : sums) sum = sum.SqrLength() > 0 ? sum / sum.Length() : sum;
    SetNormals(std::move(sums));
}

void Mesh::RecalculateBounds() {
    Vec3 low = vertices.empty() ? Vec3::Zero() : vertices.front(), high = low;
    for (const Vec3& vertex : vertices) {
        low = Min(low, vertex);
        high = Max(high, vertex);
    }
    SetBounds(Bounds::Between(low, high));
}

std::span<const int> Mesh::Section(int section) const {
    const int size = static_cast<int>(triangles.size());
    // `sections` holds where each section after the first starts, counted in indices. Twelve
    // indices with a start at 6 give 0 to 6 and 6 to 12. Clamping covers starts left over from a
    // longer list: a start at 20 gives 0 to 12 and an empty section.
    const int start = section == 0 ? 0 : ClampInt(sections.at(section - 1), 0, size);
    const int end = section + 1 == SectionCount() ? size : ClampInt(sections.at(section), start, size);
    return std::span(triangles).subspan(start, end - start);
}

bool Mesh::IsValid() const {
    return triangles.size() % 3 == 0 &&
           std::ranges::all_of(triangles, [this](int index) { return index >= 0 && index < VertexCount(); });
}

Vertex Mesh::VertexAt(int index) const {
    const auto i = static_cast<std::size_t>(index);
    Vertex vertex{vertices[i]};
    if (i < uvs.size()) vertex.uv = uvs[i];
    if (i < colors.size()) vertex.color = colors[i];
    if (i < normals.size()) vertex.normal = normals[i];
    return vertex;
}

bool Mesh::Bind() const {
    if (sentVersion == version && vertexArray.Exists()) {
        glBindVertexArray(vertexArray.Name());
        return true;
    }
    // Checked before sending, as the card would read vertices by these indices. `sentVersion`
    // stays behind on failure, so each later Bind checks and reports again until the mesh is
    // valid.
    if (!IsValid()) {
        Faults::Report("The mesh \"" + name + "\" has triangles that name no vertex");
        return false;
    }
    std::vector<Vertex> interleaved(vertices.size());
    for (int i = 0; i < VertexCount(); ++i) interleaved[i] = VertexAt(i);
    SendGeometry(vertexArray, vertexBuffer, indexBuffer, interleaved, triangles, GL_STATIC_DRAW);
    sentVersion = version;
    return true;
}

}  // namespace engine
