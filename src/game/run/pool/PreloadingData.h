#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

struct PreloadingBuildData {
    static void Describe(Type<PreloadingBuildData>& type) {
        type.Field("buildName", &PreloadingBuildData::buildName).Field("count", &PreloadingBuildData::count);
    }

    std::string buildName;
    int count = 0;
};

struct PreloadingObstacleData {
    static void Describe(Type<PreloadingObstacleData>& type) {
        type.Field("obstacleID", &PreloadingObstacleData::obstacleID).Field("count", &PreloadingObstacleData::count);
    }

    int obstacleID = 0;
    int count = 0;
};

/// The optional file "PreloadingData/Level<N>": how many copies to make before the run. It replaces the pool's lists of
/// buildings, obstacles and monsters, so whatever it omits never appears in that level.
struct PreloadingData {
    static void Describe(Type<PreloadingData>& type) {
        type.Field("buildDataList", &PreloadingData::buildDataList)
            .Field("obstacleDataList", &PreloadingData::obstacleDataList)
            .Field("monsterDataList", &PreloadingData::monsterDataList);
    }

    std::vector<PreloadingBuildData> buildDataList;
    std::vector<PreloadingObstacleData> obstacleDataList;
    std::vector<int> monsterDataList;
};

}  // namespace lumenar
