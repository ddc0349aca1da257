/*
 * Prepares the pool for a level over several frames, so that loading does not stall in one.
 * LoadAsset stocks the coins first, then either loads and stocks what the level's preloading list
 * names or, without a list, takes over the whole pool's templates and makes no copies ahead.
 * Progress goes to the AssetManager's figure, in which coins lead up to 0.7 and the list fills the
 * rest. The callback runs last, when the template lists are final.
 */
#include "core/log/VelkoLog.h"
#include "engine/resources/Resources.h"
#include "game/run/Numbered.h"
#include "game/run/flow/QualityManager.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/pool/AssetManager.h"
#include "game/run/pool/PreloadingData.h"
#include "game/run/pool/SpawnManager.h"
#include "game/run/pool/XMLReader.h"

namespace lumenar {

namespace {

constexpr int kCoinsPerFrame = 10;
constexpr int kEntriesPerFrame = 3;
constexpr int kLowQualityCoins = 100;
constexpr int kLowQualityCopies = 5;
constexpr float kCoinShare = 0.1f;
constexpr float kPercentAfterCoins = 0.7f;
constexpr float kListShare = 0.3f;

void SetLoadPercent(float percent) {
    if (const auto loader = AssetManager::Instance()) loader->loadPercent = percent;
}

void AddLoadPercent(float share) {
    if (const auto loader = AssetManager::Instance()) loader->loadPercent += share;
}

// On low quality a count of 12 becomes 5, while 3 stays 3.
int CopiesFor(int count) { return QualityManager::isLow ? std::min(count, kLowQualityCopies) : count; }

/// Fills the slot `id` of `templates` with the template of that place in `names`, and returns it.
Ref<Template> LoadSlot(SpawnManager::TemplateList& templates, const std::vector<std::string>& names, int id,
                       std::span<const std::string_view> folders, const std::string& failure) {
    const std::string* name = Numbered(names, id);
    const Ref<Template> found = name ? SpawnManager::LoadAllPath(folders, *name) : nullptr;
    if (found) {
        // The index is valid only because callers size `templates` to cover every id that `names`
        // has. On failure the slot stays null and the null result makes Stock do nothing.
        templates[id - 1] = found;
    } else {
        VelkoLog::Error(failure);
    }
    return found;
}

}  // namespace

void SpawnManager::Initialize(LoadSceneAssetCallback onLoaded) {
    objectDicPool.clear();
    StartRoutine(LoadAsset(std::move(onLoaded)));
}

Routine SpawnManager::LoadAsset(LoadSceneAssetCallback onLoaded) {
    VelkoLog::Log("SpawnManager LoadAsset");
    co_await PreloadCoins();

    // Without a level model manager the level counts as 0, so "PreloadingData/Level0" is looked
    // up.
    const int levelID = LevelModelManager::Instance() ? LevelModelManager::Instance()->levelID : 0;
    const auto list =
        XMLReader<PreloadingData>::ImportXMLDataInPlayingMode(fmt::format("PreloadingData/Level{}", levelID));
    if (list) {
        co_await PreloadList(*list);
    } else {
        TakeWholeLists();
    }
    co_await NextFrame();

    engine::Resources::ReleaseUnused();
    VelkoLog::Log("SpawnManager LoadAsset Finish");
    if (onLoaded) onLoaded();
}

void SpawnManager::TakeWholeLists() {
    const Ref<Template> whole = Templates::Require(kWholePool);
    const Ref<SpawnManager> lists = whole ? whole->Get<SpawnManager>() : nullptr;
    // When the whole pool cannot be loaded, the scene's own lists stay as they are.
    if (!lists) return;
    prefabs = lists->prefabs;
    monsterPrefabs = lists->monsterPrefabs;
    builds = lists->builds;
}

Routine SpawnManager::PreloadCoins() {
    if (QualityManager::isLow) CoinNum = kLowQualityCoins;
    for (int i = 0; i < CoinNum; ++i) {
        Stock(TemplateOf(SpawnType::收集物, 1), 1);
        AddLoadPercent(kCoinShare / static_cast<float>(CoinNum));
        // Pauses after coins 1, 11, 21 and so on, so 200 coins take 20 pauses.
        if (i % kCoinsPerFrame == 0) co_await NextFrame();
    }
    // Sets the exact value, whatever rounding the small shares added up to, and also when CoinNum
    // is 0 and the loop never ran.
    SetLoadPercent(kPercentAfterCoins);
}

Routine SpawnManager::PreloadList(PreloadingData list) {
    const float total = list.buildDataList.size() + list.obstacleDataList.size() + list.monsterDataList.size();
    int done = 0;
    // `done` runs on across the three lists. With 8 entries in all, the third gives 0.7 + 0.3 * 3
    // / 8 = 0.8125 and ends the frame. The lambda only reports this, because the co_await has to
    // stand in the routine itself.
    const auto endsFrame = [&] {
        if (++done % kEntriesPerFrame != 0) return false;
        SetLoadPercent(kPercentAfterCoins + kListShare * static_cast<float>(done) / total);
        return true;
    };

    buildsName.clear();
    // Buildings are numbered by their place in the list, so a failed load leaves a gap and does
    // not shift those after it.
    builds.assign(list.buildDataList.size(), nullptr);
    for (const PreloadingBuildData& build : list.buildDataList) {
        buildsName.push_back(build.buildName);
        const int slot = static_cast<int>(buildsName.size());
        Stock(LoadSlot(builds, buildsName, slot, buildPath, "Build: " + build.buildName), CopiesFor(build.count));
        if (endsFrame()) co_await NextFrame();
    }

    // Obstacles keep the ids of `prefabNames`, which roads ask for, so the list has full length
    // and unlisted ids stay null.
    prefabs.assign(prefabNames.size(), nullptr);
    for (const PreloadingObstacleData& obstacle : list.obstacleDataList) {
        const int id = obstacle.obstacleID;
        Stock(LoadSlot(prefabs, prefabNames, id, obstaclePath, fmt::format("Obstacle: {}", id)),
              CopiesFor(obstacle.count));
        if (endsFrame()) co_await NextFrame();
    }

    monsterPrefabs.assign(monsterNames.size(), nullptr);
    // Each mention stocks one copy: 2, 2, 5 gives two of monster 2 and one of monster 5.
    for (int id : list.monsterDataList) {
        Stock(LoadSlot(monsterPrefabs, monsterNames, id, enemyPath, fmt::format("Monster: {}", id)), 1);
        if (endsFrame()) co_await NextFrame();
    }
}

}  // namespace lumenar
