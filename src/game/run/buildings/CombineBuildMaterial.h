#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// Draws the meshes below its node as one, with the first one's material, and takes their renderers away meanwhile.
class CombineBuildMaterial : public Component {
public:
    static void Describe(Type<CombineBuildMaterial>& type);

    bool combinePrefab = false;  ///< merges as soon as it is created

    void CombineWithLightMap();
    void GetChildMaterial();
    /// Gives the children renderers again, as the building template of their name has.
    void ResetChildMaterial();

private:
    void OnCreated() override;
};

}  // namespace lumenar
