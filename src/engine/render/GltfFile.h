#pragma once
// Internal to the engine: the parser's header is heavy.
#include <tiny_gltf.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/MemoryTally.h"
#include "engine/math/Matrix.h"

namespace engine {

/// A parsed ".glb" or ".gltf" file, shared by the loaders of templates, meshes and clips. glTF is right-handed; the
/// Convert functions negate x. Mistakes in the file are ContentErrors.
class GltfFile {
public:
    static std::shared_ptr<GltfFile> LoadResource(std::string_view path);

    GltfFile(std::string_view path, const std::filesystem::path& file);

    static Vec3 ConvertPoint(const float* v) { return {-v[0], v[1], v[2]}; }
    static Quat ConvertRotation(const float* q) { return {q[0], -q[1], -q[2], q[3]}; }
    static Mat4 ConvertMatrix(const float* m);

    const tinygltf::Model& Model() const { return model; }
    const std::string& Path() const { return path; }

    /// All components of an accessor, element after element; normalised integers become fractions.
    std::vector<float> Floats(int accessor) const;
    int ComponentCount(int accessor) const;

    /// The nodes that have no parent in the scene.
    std::vector<int> TopNodes() const;
    /// Whether the node is a top node named "Root", which stands for the template's root.
    bool IsRoot(int node) const;
    std::string NodeName(int node) const;
    /// From the template's root, as Node::FindChild takes it; empty for the root itself.
    std::string NodePath(int node) const;

    /// An entry of one of the file's lists, checked.
    template <class T>
    const T& At(const std::vector<T>& list, int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) Fail("an index is out of range");
        return list[index];
    }
    [[noreturn]] void Fail(std::string_view message) const;

private:
    void FindParents();

    std::string path;
    tinygltf::Model model;
    std::vector<int> parents;
    MemoryTally bytes{"model files, parsed"};
};

}  // namespace engine
