#include "game/run/authoring/CombineMapRandom.h"

#include "core/log/VelkoLog.h"

namespace lumenar {
namespace {

const Register<CombineMapRandom> kRegistered;

}  // namespace

void CombineMapRandom::Describe(Type<CombineMapRandom>& type) {
    type.Field("mapRandoms", &CombineMapRandom::mapRandoms)
        .Method("Combine", &CombineMapRandom::Combine);
}

void CombineMapRandom::Combine() {
    if (mapRandoms.empty()) return VelkoLog::Error("待合并的地图配置为空！");
    std::vector<MapContentArr> scenes;
    std::vector<MapLib> libraries, groups;
    for (const Ref<MapRandom>& source : mapRandoms) {
        randomOffset = static_cast<int>(libraries.size());
        packageOffset = static_cast<int>(groups.size());
        ConcatMapContentArr(source->mapContentArrList, scenes);
        ConcatMapLibs(source->mapLib, libraries);
        ConcatMapLibs(source->mapPackage, groups);
    }
    const Ref<MapRandom> target = node->GetOrAdd<MapRandom>();
    target->mapContentArrList = std::move(scenes);
    target->mapLib = std::move(libraries);
    target->mapPackage = std::move(groups);
}

void CombineMapRandom::ConcatMapLibs(const std::vector<MapLib>& source, std::vector<MapLib>& target) {
    target.insert(target.end(), source.begin(), source.end());
}

void CombineMapRandom::ConcatMapContentArr(const std::vector<MapContentArr>& source,
                                           std::vector<MapContentArr>& target) const {
    for (const MapContentArr& scene : source) {
        target.push_back({.SceneID = scene.SceneID});
        CopyMapContents(scene.mapContents, target.back().mapContents);
    }
}

void CombineMapRandom::CopyMapContents(const std::vector<MapContent>& source, std::vector<MapContent>& target) const {
    for (const MapContent& entry : source) {
        const int offset = entry.type == MapType::随机 ? randomOffset : entry.type == MapType::打组 ? packageOffset : 0;
        target.emplace_back(entry.type, entry.mapID + offset, entry.obstacleID, 1, entry.speed, 1);
    }
}

}  // namespace lumenar
