/*
 * Parses a model file and answers questions about its accessors and its tree of nodes. The
 * constructor parses first, then FindParents turns the lists of children into one parent for each
 * node and refuses anything that isn't a tree. TopNodes, IsRoot and NodePath rely on that table.
 * Floats reads numbers of different types and layouts into one plain list of floats, after
 * checking that they lie within the buffer. Problems end in Fail, which throws with the file's
 * path in front.
 */
#include "engine/render/GltfFile.h"

#include <fmt/core.h>

#include <cstring>

#include "engine/resources/Assets.h"

namespace engine {
namespace {

template <class T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    // Copied rather than cast, as the bytes may not be aligned for T.
    T value;
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    // An unsigned byte of 255 becomes 1. A signed byte of -128 would give about -1.008, so it is
    // raised to -1. Floats ignore the flag.
    return normalized && std::is_integral_v<T> ? std::max(number / std::numeric_limits<T>::max(), -1.0f) : number;
}

using NumberReader = float (*)(const unsigned char*, bool);

// Null stands for a type that can't be read; Floats turns it into an error.
NumberReader ReaderFor(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<std::int8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<std::int16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>;
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>;
        default: return nullptr;
    }
}

/// Pictures stay encoded until a material needs them.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    // Copies the file's own PNG or JPEG bytes into the place where the parser would put pixels.
    // Whoever reads `image` must decode it first, and its size says nothing about width or height.
    image->image.assign(bytes, bytes + size);
    return true;
}

}  // namespace

// Finding no file gives null, while a file that is found but broken throws from the constructor.
std::shared_ptr<GltfFile> GltfFile::LoadResource(std::string_view path) {
    const std::optional<std::filesystem::path> file = Assets::Find(path, {".glb", ".gltf"});
    return file ? std::make_shared<GltfFile>(path, *file) : nullptr;
}

GltfFile::GltfFile(std::string_view path, const std::filesystem::path& file) : path(path) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepEncoded, nullptr);
    std::string error, warning;
    const bool parsed = file.extension() == ".glb" ? parser.LoadBinaryFromFile(&model, &error, &warning, file)
                                                   : parser.LoadASCIIFromFile(&model, &error, &warning, file);
    if (!parsed) Fail("expected a glTF 2.0 model: " + error);
    FindParents();
    std::size_t sum = 0;
    // Capacity rather than size, as it is the memory held that is tallied.
    for (const tinygltf::Buffer& buffer : model.buffers) sum += buffer.data.capacity();
    for (const tinygltf::Image& image : model.images) sum += image.image.capacity();
    bytes.Set(sum);
}

void GltfFile::FindParents() {
    // -1 marks a node without a parent, which each one is until a list of children names it.
    parents.assign(model.nodes.size(), -1);
    for (int node = 0; node < std::ssize(model.nodes); ++node) {
        for (int child : model.nodes[node].children) {
            if (At(parents, child) != -1) Fail("a node has two parents");
            // Climbs from the node to its top. If 0 lists 1 as a child and 1 lists 0, the link
            // from 0 to 1 is stored first; then the climb from 1 reaches 0, the would-be child,
            // and fails. The climb itself ends because the links stored so far hold no circle.
            for (int above = node; above != -1; above = parents[above]) {
                if (above == child) Fail("a node lies inside itself");
            }
            parents[child] = node;
        }
    }
}

Mat4 GltfFile::ConvertMatrix(const float* m) {
    Mat4 matrix;
    std::copy_n(m, matrix.m.size(), matrix.m.begin());
    // Mirrors x on both the input and the output side, so row 0 and column 0 change sign. The
    // corner they share would change twice, so the loop leaves it alone by starting at 1.
    for (int i = 1; i < 4; ++i) {
        matrix.At(0, i) = -matrix.At(0, i);
        matrix.At(i, 0) = -matrix.At(i, 0);
    }
    return matrix;
}

int GltfFile::ComponentCount(int accessor) const {
    return tinygltf::GetNumComponentsInType(At(model.accessors, accessor).type);
}

std::vector<float> GltfFile::Floats(int accessorIndex) const {
    const tinygltf::Accessor& accessor = At(model.accessors, accessorIndex);
    if (accessor.sparse.isSparse) Fail("sparse accessors are not supported");
    // An accessor without a buffer view has a negative index here and so fails too.
    const tinygltf::BufferView& view = At(model.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& bytes = At(model.buffers, view.buffer).data;
    const NumberReader read = ReaderFor(accessor.componentType);
    const int stride = accessor.ByteStride(view), components = ComponentCount(accessorIndex);
    if (!read || stride <= 0 || components <= 0) Fail("an accessor has an unknown layout");
    // Must come before the range check, where `count - 1` would wrap round to a huge number.
    if (accessor.count == 0) return {};

    const std::size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The offsets and the count are first compared one by one, as a huge one could wrap the sum
    // round to a small number. The last element needs only its own components, not a full stride:
    // 3 elements of 3 floats with a stride of 16 need 2 * 16 + 12 = 44 bytes.
    if (std::max({view.byteOffset, accessor.byteOffset, accessor.count}) > bytes.size() ||
        start + (accessor.count - 1) * stride + components * size > bytes.size()) {
        Fail("an accessor reaches past its buffer");
    }
    std::vector<float> numbers;
    numbers.reserve(accessor.count * components);
    for (std::size_t element = 0; element < accessor.count; ++element) {
        for (int component = 0; component < components; ++component) {
            numbers.push_back(read(&bytes[start + element * stride + component * size], accessor.normalized));
        }
    }
    return numbers;
}

std::vector<int> GltfFile::TopNodes() const {
    std::vector<int> tops;
    for (int node = 0; node < std::ssize(parents); ++node) {
        if (parents[node] == -1) tops.push_back(node);
    }
    return tops;
}

// At checks the index for both lists, as `parents` has one entry for each node.
bool GltfFile::IsRoot(int node) const { return At(parents, node) == -1 && model.nodes[node].name == "Root"; }

std::string GltfFile::NodeName(int node) const {
    const std::string& name = At(model.nodes, node).name;
    // A nameless node with index 7 is called "Node7". The template's nodes get their names from
    // here too, so paths and tree agree.
    return name.empty() ? fmt::format("Node{}", node) : name;
}

std::string GltfFile::NodePath(int node) const {
    // For "Arm" in "Body" in "Root" this gives "Body/Arm". The recursion ends because FindParents
    // allows no circles.
    if (IsRoot(node)) return "";
    const int parent = parents[node];
    return parent == -1 || IsRoot(parent) ? NodeName(node) : NodePath(parent) + '/' + NodeName(node);
}

void GltfFile::Fail(std::string_view message) const { throw ContentError(fmt::format("{}: {}", path, message)); }

}  // namespace engine
