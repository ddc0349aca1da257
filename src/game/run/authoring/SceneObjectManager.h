#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

struct SceneObjectInfo {
    static void Describe(Type<SceneObjectInfo>& type);

    std::string prefabName;
    Vec3 localPosition;
    Vec3 localEulerAngles;
    Vec3 localScale;
    bool isActive = false;
};

struct ScenePoints {
    std::string SceneName;
    float Speed = 0;
    std::vector<Ref<Node>> Points;
};

/// Stores the layout of a node's children as records, and rebuilds it from the templates of their names.
class SceneObjectManager : public Component {
public:
    static void Describe(Type<SceneObjectManager>& type);

    Ref<Node> sceneObjRoot;
    std::vector<SceneObjectInfo> sceneObjectInfos;
    std::string objPrefabPath = "Scenes/Objects/";

    void SaveLevelObjectsInfo();
    /// A record without a template is a fault, and is passed over.
    void LoadObjects();

private:
    void RemoveLevelObjects();
};

}  // namespace lumenar
