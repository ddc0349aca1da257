#include "game/run/authoring/CombineMapRandom.h"

#include "core/log/VelkoLog.h"

namespace lumenar {
namespace {

const Register<CombineMapRandom> kRegistered;

template <typename List>
int Size(const List& list) {
    return static_cast<int>(list.size());
}

}  // namespace

void CombineMapRandom::Describe(Type<CombineMapRandom>& type) {
    type.Field("mapRandoms", &CombineMapRandom::mapRandoms)
        .Field("mapContentArrOffset", &CombineMapRandom::mapContentArrOffset)
        .Field("randomOffset", &CombineMapRandom::randomOffset)
        .Field("packageOffset", &CombineMapRandom::packageOffset)
        .Method("Combine", &CombineMapRandom::Combine);
}

void CombineMapRandom::Combine() {
    mapContentArrOffset = randomOffset = packageOffset = 0;
    if (mapRandoms.empty()) return VelkoLog::Error("待合并的地图配置为空！");
    const Ref<MapRandom> target = node->GetOrAdd<MapRandom>();
    std::size_t sceneCount = 0, libraryCount = 0, groupCount = 0;
    for (const Ref<MapRandom>& source : mapRandoms) {
        sceneCount += source->mapContentArrList.size();
        libraryCount += source->mapLib.size();
        groupCount += source->mapPackage.size();
    }
    // The merged lists are filled apart and replace the target's at the end: the target may be one of the sources,
    // and dropping its lists first would lose what it brings.
    std::vector<MapContentArr> scenes(sceneCount);
    std::vector<MapLib> libraries(libraryCount), groups(groupCount);
    for (const Ref<MapRandom>& source : mapRandoms) {
        ConcatMapContentArr(source->mapContentArrList, scenes);
        ConcatMapLibs(source->mapLib, libraries, randomOffset);
        ConcatMapLibs(source->mapPackage, groups, packageOffset);
        mapContentArrOffset += Size(source->mapContentArrList);
        randomOffset += Size(source->mapLib);
        packageOffset += Size(source->mapPackage);
    }
    target->mapContentArrList = std::move(scenes);
    target->mapLib = std::move(libraries);
    target->mapPackage = std::move(groups);
}

void CombineMapRandom::ConcatMapLibs(const std::vector<MapLib>& source, std::vector<MapLib>& target, int offset) {
    for (int i = 0; i < Size(source); ++i) target[offset + i] = {.maps = source[i].maps, .info = source[i].info};
}

void CombineMapRandom::ConcatMapContentArr(const std::vector<MapContentArr>& source,
                                           std::vector<MapContentArr>& target) const {
    for (int i = 0; i < Size(source); ++i) {
        MapContentArr& scene = target[mapContentArrOffset + i];
        scene.SceneID = source[i].SceneID;
        CopyMapContents(source[i].mapContents, scene.mapContents);
    }
}

void CombineMapRandom::CopyMapContents(const std::vector<MapContent>& source, std::vector<MapContent>& target) const {
    // Every member is copied, not only the type, ids and speed: a fork's branches live in its `info`, and the
    // speeds by difficulty, the scenery and the path would be lost as well.
    target = source;
    for (MapContent& entry : target) {
        if (entry.type == MapType::随机) entry.mapID += randomOffset;
        if (entry.type == MapType::打组) entry.mapID += packageOffset;
    }
}

}  // namespace lumenar
