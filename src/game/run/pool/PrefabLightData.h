#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// Where each renderer of a template lies in the light maps, in the order of its tree.
struct PrefabLightData {
    struct Vector4 {
        static void Describe(Type<Vector4>& type);

        float x = 0, y = 0, z = 0, w = 0;
    };

    static void Describe(Type<PrefabLightData>& type);

    std::string prefabName;
    std::vector<int> lightmapIndex{1};
    std::vector<Vector4> lightmapScaleOffset{Vector4{}};

    PrefabLightData clone() const { return *this; }
};

/// The light configuration, by template name.
class LightTable {
public:
    /// Empty when the configuration is missing.
    static LightTable Import();

    int Count() const { return static_cast<int>(entries.size()); }
    /// An entry that does not match the object's renderers is logged at `level` and changes nothing.
    void ApplyTo(const Node& object, engine::LogLevel level) const;

private:
    engine::StringMap<PrefabLightData> entries;
};

/// Names the part of a defense scene that takes light data.
class PrefabLightObj : public Component {
public:
    static void Describe(Type<PrefabLightObj>& type);

    Ref<Node> prefabLightObj;
};

/// A node's name without the suffix that a copy gets.
inline std::string TemplateNameOf(const Node& copy) { return engine::ReplaceAll(copy.Name(), "(Clone)", ""); }

}  // namespace lumenar
