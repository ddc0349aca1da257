#pragma once
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/MemoryTally.h"
#include "engine/math/Shapes.h"
#include "engine/render/Vertex.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

/// Whether the matrix turns clockwise faces anticlockwise.
inline bool Mirrors(const Mat4& matrix) { return Dot(Cross(matrix.Column(0), matrix.Column(1)), matrix.Column(2)) < 0; }

/// Triangles whose front faces are clockwise. Any channel may be empty or shorter than the vertex list.
class Mesh {
public:
    /// How the bones of a SkinnedMeshRenderer move the vertices.
    struct Skin {
        struct Weights {
            std::array<std::uint16_t, 4> bones{};
            std::array<float, 4> shares{};
        };
        std::vector<Weights> weights;  ///< per vertex
        std::vector<Mat4> bindPoses;   ///< per bone: from the mesh into the bone's frame
    };

    /// A built-in shape (Quad, Plane, Cube, Sphere, Disc, Ring, Cylinder, Sky) or a model file's first mesh.
    static std::shared_ptr<Mesh> LoadResource(std::string_view path);

    std::string name;

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    const std::vector<Vec3>& Vertices() const { return vertices; }
    const std::vector<Vec3>& Normals() const { return normals; }
    const std::vector<Vec4>& Tangents() const { return tangents; }
    const std::vector<Vec2>& Uvs() const { return uvs; }
    const std::vector<Vec2>& Uv2s() const { return uv2s; }
    const std::vector<Color32>& Colors() const { return colors; }
    const std::vector<int>& Triangles() const { return triangles; }
    const Skin& GetSkin() const { return skin; }

    void SetVertices(std::vector<Vec3> values);
    void SetNormals(std::vector<Vec3> values) { Set(normals, std::move(values)); }
    void SetTangents(std::vector<Vec4> values) { Set(tangents, std::move(values)); }
    void SetUvs(std::vector<Vec2> values) { Set(uvs, std::move(values)); }
    void SetUv2s(std::vector<Vec2> values) { Set(uv2s, std::move(values)); }
    void SetColors(std::vector<Color32> values) { Set(colors, std::move(values)); }
    /// Three indices each. `sectionStarts` lists where the second, third... material takes over.
    void SetTriangles(std::vector<int> indices, std::vector<int> sectionStarts = {});
    void SetSkin(Skin value) { Set(skin, std::move(value)); }
    void Clear();
    /// Adds `other` after `matrix`, keeping its faces outward under a mirror. The result has one section.
    void Append(const Mesh& other, const Mat4& matrix = {});

    /// Each vertex gets the mean of the faces that share it.
    void RecalculateNormals();
    /// SetVertices does this by itself.
    void RecalculateBounds();
    const Bounds& GetBounds() const { return bounds; }
    void SetBounds(const Bounds& value) { Set(bounds, value); }
    /// Changes with every edit.
    std::uint32_t Version() const { return version; }

    int SectionCount() const { return static_cast<int>(sections.size()) + 1; }
    std::span<const int> Section(int section) const;
    /// Whether every index names a vertex; a mesh that fails is a fault when it is drawn.
    bool IsValid() const;
    /// Missing colours read as white, missing normals as up.
    Vertex VertexAt(int index) const;

    /// For the painter: makes its buffers current. False if it cannot be drawn.
    bool Bind() const;

private:
    template <class T>
    void Set(T& channel, T values) {
        channel = std::move(values);
        ++version;
        Recount();
    }
    void Recount();

    std::vector<Vec3> vertices, normals;
    std::vector<Vec4> tangents;
    std::vector<Vec2> uvs, uv2s;
    std::vector<Color32> colors;
    std::vector<int> triangles, sections;
    Skin skin;
    Bounds bounds;
    std::uint32_t version = 1;
    MemoryTally bytes{"meshes, processor side"};

    mutable GlObject vertexArray{GlObject::Kind::VertexArray};
    mutable GlObject vertexBuffer{GlObject::Kind::Buffer};
    mutable GlObject indexBuffer{GlObject::Kind::Buffer};
    mutable std::uint32_t sentVersion = 0;
};

}  // namespace engine
