/*
 * Builds road pieces from segment data, parks those not in use and hands them out again, and loads
 * the scenery and light data of defense levels. LoadAsset stocks the pool from the road's census;
 * getObject then prefers a parked piece, next builds one and last falls back to a template, while
 * addObject takes pieces back. The pool is keyed by name, so a piece has to carry its
 * Road_theme_id name when it returns. Both loading routines move loadPercent forward and run their
 * callback at the end.
 */
#include "game/run/pool/AssetManager.h"

#include "core/log/VelkoLog.h"
#include "engine/resources/Assets.h"
#include "engine/resources/Resources.h"
#include "game/bosses/defense/DefenseLevelConfigManager.h"
#include "game/run/flow/GameControl.h"
#include "game/run/flow/QualityManager.h"
#include "game/run/ground/RoadModelConfig.h"
#include "game/run/streaming/GroundManager.h"
#include "platform/sdk/SDKManager.h"
#include "road/data/DataSerializer.h"

namespace lumenar {

namespace {

const Register<AssetManager> kRegistered;

constexpr float kPercentAfterRoads = 0.6f;
constexpr float kPercentAfterDefenseScene = 0.9f;

std::string RoadName(int theme, int id) { return fmt::format("Road_{}_{}", theme, id); }

// Takes the second word as the theme: Road_2_15 gives 2, and a name without an underscore gives
// nothing.
std::optional<int> ThemeOf(std::string_view roadName) {
    const std::vector<std::string> words = engine::Split(roadName, '_');
    return words.size() > 1 ? engine::ParseInt(words[1]) : std::nullopt;
}

// All four conditions must hold, so a level run never counts as short of memory, nor does a run
// without an SDKManager.
bool IsShortOfMemory() {
    return QualityManager::isLow && !GameControl::IsLevelRun() && SDKManager::instance &&
           SDKManager::instance->lowDevice;
}

}  // namespace

void AssetManager::Describe(Type<AssetManager>& type) {
    type.Field("tutorialRoadsNum", &AssetManager::tutorialRoadsNum)
        .Field("TutorialRoads", &AssetManager::TutorialRoads)
        .Field("SceneId", &AssetManager::SceneId);
}

std::string AssetManager::RoadAssetPath(int sceneID, int mapID) {
    return fmt::format("Scene{}/{}", sceneID, RoadName(sceneID, mapID));
}

std::string AssetManager::TutorialRoadAssetPath(int roadID) { return fmt::format("Tutorial/Tutorial_{}", roadID); }

std::shared_ptr<Segment> AssetManager::LoadRoadSystemSegment(std::string_view segmentName) {
    const std::optional<std::string> bytes = engine::Assets::ReadText(fmt::format("Segments/{}", segmentName));
    if (!bytes) return nullptr;
    // The cast gives null when the data holds something other than a Segment, so callers see the
    // same result as for a missing text.
    const auto segment =
        std::dynamic_pointer_cast<Segment>(DataSerializer::Deserialize(*bytes, SegmentFactory::Instance()));
    if (segment) segment->id = segmentName;
    return segment;
}

Ref<Node> AssetManager::GetRoadSystemObj(std::string_view segmentName) {
    const std::shared_ptr<Segment> segment = LoadRoadSystemSegment(segmentName);
    if (!segment) return nullptr;
    const Ref<Node> piece = Node::Create(segmentName);
    RoadModelConfig::CreateChunkFromSegmentGenerators(segment, piece, Node::Create("model", piece));
    // A segment without a usable track builds no road; the streaming could not run on such a piece.
    if (piece->Get<Ground>()) return piece;
    piece->DestroyNow();
    return nullptr;
}

Ref<Node> AssetManager::GetRoad(int themeId, int id) {
    VelkoLog::Log(fmt::format("GetRoad:{} {}", themeId, id));
    return getObject(RoadName(themeId, id));
}

Ref<Node> AssetManager::getObject(const std::string& tag) {
    // Pieces leave in the order they were parked. They are still inactive from addObject, so
    // whoever receives one has to switch it on.
    if (std::deque<Ref<Node>>& free = parked[tag]; !free.empty()) {
        const Ref<Node> piece = free.front();
        free.pop_front();
        piece->SetParent(nullptr);
        return piece;
    }
    if (const Ref<Node> piece = GetRoadSystemObj(tag)) return piece;

    // Road_3_7 is looked up as Scene3/Road_3_7; a tag without a theme number is sought in Scene0.
    const std::string path = fmt::format("Scene{}/{}", ThemeOf(tag).value_or(0), tag);
    const Ref<Template> fallback = Templates::Load(path);
    if (!fallback) {
        VelkoLog::Log(path + " 不存在!");
        return nullptr;
    }
    const Ref<Node> piece = Instantiate(fallback);
    VelkoLog::Error("*********map: " + piece->Name() + " error********");
    // The tag becomes the name so that addObject can later read the theme from it and park the
    // piece where getObject looks for this tag.
    piece->SetName(tag);
    engine::Resources::ReleaseUnused();
    return piece;
}

void AssetManager::addObject(Ref<Node> piece, bool /*isActive*/) {
    piece->SetPosition(initLocation);
    // Has to come before the theme is read: Tutorial_4 also has a number as its second word and
    // would be parked as a piece of theme 4.
    if (piece->Name().starts_with("Tutorial")) return piece->Destroy();
    // This name serves both as the source of the theme and as the key of the pool, so it must be
    // settled before either is used.
    piece->SetName(TemplateNameOf(*piece));
    const std::optional<int> theme = ThemeOf(piece->Name());
    if (!theme) return;

    const std::string shelfName = fmt::format("Map{}", *theme);
    // Each theme has one parent node, such as Map3, made when its first piece is parked and found
    // again afterwards.
    const Ref<Node> shelf = node->FindChild(shelfName);
    piece->SetParent(shelf ? shelf : Node::Create(shelfName, node));

    std::deque<Ref<Node>>& free = parked[piece->Name()];
    // Checked first also when memory is short: destroying a parked piece would leave it listed.
    if (std::ranges::find(free, piece) != free.end()) {
        VelkoLog::Log(piece->Name() + "already exist");
    } else if (!free.empty() && IsShortOfMemory()) {
        // When memory is short, one parked piece per name is enough; further ones are destroyed.
        piece->Destroy();
    } else {
        free.push_back(piece);
    }
    piece->SetActive(false);
}

void AssetManager::LoadAsset(OnAssetLoaded callBack) {
    loadPercent = 0;
    // The callback is moved into the routine, which goes on after this call has returned and
    // therefore needs its own copy.
    StartRoutine(LoadSceneAsset(std::move(callBack)));
}

Routine AssetManager::LoadSceneAsset(OnAssetLoaded callBack) {
    const Ref<GroundManager> road = GroundManager::Instance();
    MapRandom::Census census;
    road->mapRandom->GetAllMapID(census, road->GetMapRandomDict());
    float assetNum = 0;
    // Counts different pieces, not their copies. With an empty census it stays 0, but then the
    // loop that divides by it never runs.
    for (const auto& [theme, pieces] : census) assetNum += static_cast<float>(pieces.size());

    int loaded = 0;
    for (const auto& [theme, pieces] : census) {
        for (const auto& [id, info] : pieces) {
            const int built = Stock(RoadName(theme, id), info.num);
            if (built == 0) {
                VelkoLog::Log(RoadAssetPath(theme, id) + " 不存在！");
                continue;
            }
            loaded += built;
            // With 30 different pieces each one adds 0.02. Missing pieces add nothing, which is
            // why the value is set to 0.6 outright after the loop.
            loadPercent += kPercentAfterRoads / assetNum;
            // Spreads the work over frames: all copies of one piece are built together, then the
            // next piece waits a frame.
            co_await NextFrame();
        }
    }
    loadPercent = kPercentAfterRoads;
    engine::Resources::ReleaseUnused();
    VelkoLog::Log(fmt::format("LoadSceneAsset End! Total Loaded Num : {}", loaded));
    if (callBack) callBack();
}

// Builds directly instead of through getObject, which would hand back the copy just parked. It
// stops at the first failure and returns how many were built; when memory is short, addObject may
// keep just one of them.
int AssetManager::Stock(const std::string& name, int count) {
    for (int built = 0; built < count; ++built) {
        const Ref<Node> piece = GetRoadSystemObj(name);
        if (!piece) return built;
        addObject(piece);
    }
    return count;
}

Routine AssetManager::LoadDefenseSceneAsset(OnAssetLoaded callBack) {
    // The table has to be there before the scenery is lit, since AddLightData does nothing without
    // it.
    ImportLightData();
    const std::string path = fmt::format("Scenes/Level_{}", DefenseLevelConfigManager::Instance()->levelConfig.id);
    if (const Ref<Template> level = Templates::Load(path)) {
        const Ref<Node> scenery = Instantiate(level);
        scenery->SetName(level->Name());
        if (const auto lit = scenery->Get<PrefabLightObj>()) AddLightData(lit->prefabLightObj);
        co_await Seconds(0.1f);
    } else {
        VelkoLog::Log(path + " 不存在！");
    }
    // Reached with or without scenery, so a missing level still completes the load and runs the
    // callback.
    loadPercent = kPercentAfterDefenseScene;
    engine::Resources::ReleaseUnused();
    VelkoLog::Log("LoadSceneAsset End!");
    if (callBack) callBack();
}

Ref<Node> AssetManager::GetTutorialRoad() {
    if (TutorialRoads.empty()) return nullptr;
    // Goes through the list once in order; after the last piece tutorialId stays at the list's
    // size and every further call gets the first piece.
    const Ref<Node> piece = TutorialRoads[tutorialId < std::ssize(TutorialRoads) ? tutorialId++ : 0];
    if (piece) piece->SetActive(true);
    return piece;
}

void AssetManager::ImportLightData() {
    // The table is imported once and kept; later calls just log its count.
    if (!lightList) lightList = LightTable::Import();
    VelkoLog::Log(fmt::format("导入光照数据 {}个", lightList->Count()));
}

void AssetManager::AddLightData(Ref<Node> obj) const {
    if (lightList && obj) lightList->ApplyTo(*obj, engine::LogLevel::Info);
}

}  // namespace lumenar
