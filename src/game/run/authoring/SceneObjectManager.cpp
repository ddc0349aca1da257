/*
 * Turns the direct children of sceneObjRoot into records and back. Saving replaces the whole list;
 * loading removes the present children and instantiates one template for each record. A child's
 * name is the link between the two, because it is appended to objPrefabPath to find the template.
 */
#include "game/run/authoring/SceneObjectManager.h"

namespace lumenar {
namespace {

const Register<SceneObjectManager> kRegistered;

}  // namespace

void SceneObjectInfo::Describe(Type<SceneObjectInfo>& type) {
    type.Field("prefabName", &SceneObjectInfo::prefabName)
        .Field("localPosition", &SceneObjectInfo::localPosition)
        .Field("localEulerAngles", &SceneObjectInfo::localEulerAngles)
        .Field("localScale", &SceneObjectInfo::localScale)
        .Field("isActive", &SceneObjectInfo::isActive);
}

void SceneObjectManager::Describe(Type<SceneObjectManager>& type) {
    type.Field("sceneObjRoot", &SceneObjectManager::sceneObjRoot)
        .Field("sceneObjectInfos", &SceneObjectManager::sceneObjectInfos)
        .Field("objPrefabPath", &SceneObjectManager::objPrefabPath)
        .Method("SaveLevelObjectsInfo", &SceneObjectManager::SaveLevelObjectsInfo)
        .Method("LoadObjects", &SceneObjectManager::LoadObjects);
}

// Only the child itself is recorded: changes made further down its hierarchy are not stored. A
// root without children leaves an empty list.
void SceneObjectManager::SaveLevelObjectsInfo() {
    sceneObjectInfos.clear();
    for (const Ref<Node>& child : sceneObjRoot->Children()) {
        // The values are matched by position, so their order must follow the fields of
        // SceneObjectInfo.
        sceneObjectInfos.push_back(
            {child->Name(), child->LocalPosition(), child->LocalEuler(), child->LocalScale(), child->IsActiveSelf()});
    }
}

// Children that were not saved are lost here, since the root is emptied before the first record is
// read.
void SceneObjectManager::LoadObjects() {
    RemoveLevelObjects();
    for (const SceneObjectInfo& info : sceneObjectInfos) {
        const Ref<Template> prefab = Templates::Require(objPrefabPath + info.prefabName);
        // A skipped record leaves no child behind, so saving after such a load drops it from the
        // list.
        if (!prefab) continue;
        const Ref<Node> object = Instantiate(prefab, sceneObjRoot);
        // The name is all that says which template it is when the layout is stored again.
        object->SetName(info.prefabName);
        // The pose is relative to sceneObjRoot, so the layout follows wherever that root is
        // placed.
        object->SetLocalPose(info.localPosition, Quat::Euler(info.localEulerAngles), info.localScale);
        object->SetActive(info.isActive);
    }
}

void SceneObjectManager::RemoveLevelObjects() {
    for (const Ref<Node>& child : sceneObjRoot->Children()) child->DestroyNow();
}

}  // namespace lumenar
