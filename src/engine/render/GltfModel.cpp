/*
 * Turns parsed glTF files into templates and meshes. The two formats at the end pass FillTemplate
 * on, which loads the GltfFile and lets a TemplateBuilder make the nodes first and the renderers
 * after them. Meshes are read primitive by primitive, each mirrored in x with its triangles turned
 * to match, and joined into one Mesh with sections. The order of primitives ties sections to
 * materials, and the order of a skin's joints ties weights to bones and bind poses. LoadFirstMesh
 * takes a shorter way to a single mesh, without nodes or materials.
 */
#include "engine/render/GltfModel.h"

#include <numeric>

#include "engine/render/GltfFile.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/StockMaterials.h"
#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"

namespace engine {
namespace {

/// One value for each vertex, or none if the primitive lacks the attribute. `convert` gets four numbers, padded with 1.
template <class Convert>
auto ReadChannel(const GltfFile& file, const tinygltf::Primitive& primitive, const std::string& name, Convert convert) {
    // The element type is whatever `convert` returns. Inside decltype the call is never made, so
    // the null pointer is never read.
    std::vector<decltype(convert(nullptr))> values;
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end()) return values;
    const std::vector<float> numbers = file.Floats(found->second);
    const int width = file.ComponentCount(found->second);
    for (std::size_t first = 0; first < numbers.size(); first += width) {
        // A colour of three numbers thus gets an alpha of 1. From elements wider than four, only
        // the first four numbers are used.
        std::array<float, 4> element{1, 1, 1, 1};
        std::copy_n(&numbers[first], std::min(width, 4), element.begin());
        values.push_back(convert(element.data()));
    }
    return values;
}

// glTF measures v from the top of the picture and here it runs from the bottom: 0.1 becomes 0.9.
Vec2 ConvertUv(const float* uv) { return {uv[0], 1 - uv[1]}; }
Color32 ConvertColor(const float* c) { return Color32::From({c[0], c[1], c[2], c[3]}); }
std::array<float, 4> Four(const float* v) { return {v[0], v[1], v[2], v[3]}; }

Mesh ReadPrimitive(const GltfFile& file, const tinygltf::Primitive& primitive) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) file.Fail("expected meshes of triangles");
    Mesh mesh;
    mesh.SetVertices(ReadChannel(file, primitive, "POSITION", GltfFile::ConvertPoint));
    // Normals are mirrored just as points are: negating x is right for directions as well.
    mesh.SetNormals(ReadChannel(file, primitive, "NORMAL", GltfFile::ConvertPoint));
    mesh.SetUvs(ReadChannel(file, primitive, "TEXCOORD_0", ConvertUv));
    mesh.SetUv2s(ReadChannel(file, primitive, "TEXCOORD_1", ConvertUv));
    mesh.SetColors(ReadChannel(file, primitive, "COLOR_0", ConvertColor));

    std::vector<int> indices;
    if (primitive.indices >= 0) {
        // Indices pass through floats, which hold whole numbers exactly up to 16,777,216.
        for (float index : file.Floats(primitive.indices)) indices.push_back(RoundToInt(index));
    } else {
        // Without an index list, the vertices form triangles in their own order: 0, 1, 2, then 3,
        // 4, 5.
        indices.resize(mesh.VertexCount());
        std::iota(indices.begin(), indices.end(), 0);
    }
    // Negating x has turned each triangle's winding round, and swapping two corners turns it back:
    // 0, 1, 2 becomes 0, 2, 1. Without it, culling would hide the wrong side.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    mesh.SetTriangles(std::move(indices));
    // Has to come before the normals are worked out from the triangles. It also covers indices
    // that the file itself supplied.
    if (!mesh.IsValid()) file.Fail("a triangle names no vertex");
    if (mesh.Normals().empty()) mesh.RecalculateNormals();
    return mesh;
}

// `count` is the number of vertices of this one primitive. Weights are appended in step with the
// vertices, so that entry i of the skin belongs to vertex i of the joined mesh.
void AppendWeights(const GltfFile& file, const tinygltf::Primitive& primitive, std::size_t count, Mesh::Skin& skin) {
    const auto bones = ReadChannel(file, primitive, "JOINTS_0", Four);
    const auto shares = ReadChannel(file, primitive, "WEIGHTS_0", Four);
    if (bones.size() != count || shares.size() != count) file.Fail("a skinned mesh needs weights for each vertex");
    skin.weights.reserve(skin.weights.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        Mesh::Skin::Weights& weights = skin.weights.emplace_back(Mesh::Skin::Weights{.shares = shares[i]});
        // These numbers are places in the skin's list of joints, not node indices. AddRenderer
        // fills the renderer's bones in the same order.
        std::ranges::transform(bones[i], weights.bones.begin(), RoundToInt);
    }
}

std::vector<Mat4> ReadBindPoses(const GltfFile& file, const tinygltf::Skin& skin) {
    std::vector<Mat4> poses(skin.joints.size());
    // The matrices are optional in glTF; without them each joint keeps a default Mat4.
    if (skin.inverseBindMatrices < 0) return poses;
    const std::vector<float> numbers = file.Floats(skin.inverseBindMatrices);
    // Sixteen numbers for each joint, so 3 joints need at least 48. More are allowed and ignored.
    if (numbers.size() < poses.size() * 16) file.Fail("a skin needs a bind pose for each joint");
    for (std::size_t i = 0; i < poses.size(); ++i) poses[i] = GltfFile::ConvertMatrix(&numbers[i * 16]);
    return poses;
}

/// Each primitive becomes a section.
std::shared_ptr<Mesh> ReadMesh(const GltfFile& file, int meshIndex, int skinIndex) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = file.Path();
    Mesh::Skin skin;
    std::vector<int> sectionStarts;
    for (const tinygltf::Primitive& primitive : file.At(file.Model().meshes, meshIndex).primitives) {
        // Noted before the part is appended, so it is where the new part's indices will begin. The
        // first section has no entry: parts of 6, 9 and 3 indices give 6 and 15.
        if (mesh->VertexCount() > 0) sectionStarts.push_back(static_cast<int>(mesh->Triangles().size()));
        const Mesh part = ReadPrimitive(file, primitive);
        mesh->Append(part);
        if (skinIndex >= 0) AppendWeights(file, primitive, part.VertexCount(), skin);
    }
    // Sets the same triangles once more, only to hand over the section starts, which are known
    // only when the last part is in.
    mesh->SetTriangles(mesh->Triangles(), std::move(sectionStarts));
    if (skinIndex >= 0) skin.bindPoses = ReadBindPoses(file, file.At(file.Model().skins, skinIndex));
    mesh->SetSkin(std::move(skin));
    return mesh;
}

std::shared_ptr<Texture> ReadTexture(const GltfFile& file, int index) {
    const tinygltf::Model& model = file.Model();
    // Still encoded, as GltfFile keeps pictures just as they are in the file. A texture without a
    // source fails in At.
    const std::vector<unsigned char>& bytes = file.At(model.images, file.At(model.textures, index).source).image;
    std::optional<Image> image = Image::Decode({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    if (!image) file.Fail("expected PNG or JPEG textures");
    auto texture = std::make_shared<Texture>(std::move(*image));
    // The file's own sampler settings are not read.
    texture->repeats = texture->hasMipmaps = true;
    return texture;
}

std::shared_ptr<Material> ReadMaterial(const GltfFile& file, int index) {
    // A primitive without a material has the index -1.
    if (index < 0) return nullptr;
    const tinygltf::Material& source = file.At(file.Model().materials, index);
    // A material resource of the same name takes the place of the file's, whose colour, texture
    // and other settings are then not read at all.
    if (auto named = Resources::Load<Material>("Materials/" + source.name)) return named;

    auto material = std::make_shared<Material>(StockMaterials::Get().lit);
    material->name = source.name;
    const auto& surface = source.pbrMetallicRoughness;
    // The file's factor is linear, our colours are as displayed.
    const auto channel = [&](int i) { return static_cast<float>(std::pow(file.At(surface.baseColorFactor, i), 1 / 2.2)); };
    // A linear 0.5 becomes about 0.73. Alpha is a share and not a colour, so it is passed on
    // unchanged.
    material->SetColor("_Color", {channel(0), channel(1), channel(2), float(file.At(surface.baseColorFactor, 3))});
    if (surface.baseColorTexture.index >= 0) material->mainTexture = ReadTexture(file, surface.baseColorTexture.index);
    // Other alpha modes keep the blending of the stock material.
    if (source.alphaMode == "BLEND") material->SetBlend(BlendMode::Alpha);
    if (source.doubleSided) material->cull = CullMode::Off;
    return material;
}

void ReadPose(const tinygltf::Node& source, Node& node) {
    const auto floats = [](const std::vector<double>& numbers) {
        return std::vector<float>(numbers.begin(), numbers.end());
    };
    // A matrix has to be taken apart, as a node stores position, rotation and scale. Lengths lose
    // the sign, so a mirroring matrix gets it back on x: one that scales by -2, 1, 1 has column
    // lengths 2, 1, 1 and ends as -2, 1, 1. A mirror along another axis also lands on x, with the
    // rotation making up for it.
    if (source.matrix.size() == 16) {
        const Mat4 matrix = GltfFile::ConvertMatrix(floats(source.matrix).data());
        const Vec3 scale{matrix.Column(0).Length() * (Mirrors(matrix) ? -1 : 1), matrix.Column(1).Length(),
                         matrix.Column(2).Length()};
        node.SetLocalPose(matrix.Translation(), Quat::LookRotation(matrix.Column(2), matrix.Column(1)), scale);
    }
    // Each part is optional, and one that is missing leaves the node's value as it is.
    if (source.translation.size() == 3) node.SetLocalPosition(GltfFile::ConvertPoint(floats(source.translation).data()));
    if (source.rotation.size() == 4) node.SetLocalRotation(GltfFile::ConvertRotation(floats(source.rotation).data()));
    // Scale needs no conversion, since negating x before and after scaling cancels out.
    if (source.scale.size() == 3) node.SetLocalScale(Vec3(source.scale[0], source.scale[1], source.scale[2]));
}

/// Builds a template's tree from a file.
class TemplateBuilder {
public:
    // Holds only a reference to the file, which must outlive the builder. `nodes` has the file's
    // numbering, with empty places until AddNode fills them.
    explicit TemplateBuilder(const GltfFile& file) : file(file), nodes(file.Model().nodes.size()) {}

    void Fill(Template& root) {
        for (int top : file.TopNodes()) AddNode(top, &root);
        // Only now do all bones exist.
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // A skin may name joints anywhere in the tree, hence the second round. No place is
            // empty by now: the file has no circles, so each node hangs below some top node.
            if (file.Model().nodes[i].mesh >= 0) AddRenderer(file.Model().nodes[i], *nodes[i]);
        }
    }

private:
    void AddNode(int index, Ref<Node> parent) {
        // A "Root" node makes no node of its own: the template's root takes its place, and with it
        // its pose and children.
        nodes[index] = file.IsRoot(index) ? parent : Node::Create(file.NodeName(index), parent);
        ReadPose(file.Model().nodes[index], *nodes[index]);
        for (int child : file.Model().nodes[index].children) AddNode(child, nodes[index]);
    }

    void AddRenderer(const tinygltf::Node& source, Node& node) {
        // The skin is part of the key because bind poses are stored in the mesh: one mesh used
        // with two skins is read twice, while nodes that agree in both share it.
        std::shared_ptr<Mesh>& mesh = meshes[{source.mesh, source.skin}];
        if (!mesh) mesh = ReadMesh(file, source.mesh, source.skin);

        Ref<Renderer> renderer;
        if (source.skin >= 0) {
            const Ref<SkinnedMeshRenderer> skinned = node.Add<SkinnedMeshRenderer>();
            skinned->mesh = mesh;
            // In the order of the skin's joints, which the weights and bind poses count by.
            // ReadMesh has checked the mesh and skin indices by now, but not the joints, so these
            // go through At.
            for (int joint : file.Model().skins[source.skin].joints) skinned->bones.push_back(file.At(nodes, joint));
            renderer = skinned;
        } else {
            const Ref<MeshRenderer> rigid = node.Add<MeshRenderer>();
            rigid->mesh = mesh;
            renderer = rigid;
        }
        int section = 0;
        for (const tinygltf::Primitive& primitive : file.Model().meshes[source.mesh].primitives) {
            // Kept by index, so that primitives with the same material share one object across the
            // whole template. The index -1 leaves a null material.
            std::shared_ptr<Material>& material = materials[primitive.material];
            if (!material) material = ReadMaterial(file, primitive.material);
            // Counts sections in the order of the primitives, just as ReadMesh lays them out.
            renderer->SetSharedMaterial(material, section++);
        }
    }

    const GltfFile& file;
    std::vector<Ref<Node>> nodes;
    std::map<std::pair<int, int>, std::shared_ptr<Mesh>> meshes;
    std::map<int, std::shared_ptr<Material>> materials;
};

void FillTemplate(Template& root, std::string_view path, const std::filesystem::path&) {
    // If no file is loaded, the root stays as it was. The shared pointer lasts through the whole
    // statement, so the builder's reference holds while it fills.
    if (const std::shared_ptr<GltfFile> file = Resources::Load<GltfFile>(path)) TemplateBuilder(*file).Fill(root);
}

const TemplateFormat kBinary(".glb", FillTemplate);
const TemplateFormat kText(".gltf", FillTemplate);

}  // namespace

std::shared_ptr<Mesh> LoadFirstMesh(std::string_view path) {
    const std::shared_ptr<GltfFile> file = Resources::Load<GltfFile>(path);
    if (!file) return nullptr;
    // Unlike a missing file, which gives null, a file without meshes is an error.
    if (file->Model().meshes.empty()) file->Fail("expected a model with a mesh");
    const std::vector<tinygltf::Node>& nodes = file->Model().nodes;
    // A mesh doesn't know its skin; only the node that uses it does. The first node with mesh 0
    // decides, and if there is none, the mesh is read without a skin.
    const auto holder = std::ranges::find(nodes, 0, &tinygltf::Node::mesh);
    return ReadMesh(*file, 0, holder == nodes.end() ? -1 : holder->skin);
}

}  // namespace engine
