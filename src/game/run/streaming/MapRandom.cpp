/*
 * Walks the authored map sequence and answers one piece per request, drawing from libraries and
 * groups where an entry asks for it. A cursor made of the scene, the entry, the place in a group
 * and the chosen group of a set carries the state between requests, and a drawn item passes
 * through member fields into the answer. A failed request leaves the entry in place. Separately, a
 * census walks all scenes and fork branches without moving the cursor, to tell how many copies of
 * each piece to build.
 */
#include "game/run/streaming/MapRandom.h"

#include "game/run/Numbered.h"

namespace lumenar {

namespace {

const Register<MapRandom, MapRandomManager> kRegistered;

constexpr int kMostCopies = 3;

std::vector<std::string> ItemsOf(const std::vector<MapLib>& libraries, int number) {
    // A number that names no library gives an empty list, which callers treat as nothing to take.
    const MapLib* library = Numbered(libraries, number);
    return library ? engine::Split(library->maps, ',') : std::vector<std::string>();
}

}  // namespace

void MapRandom::Describe(Type<MapRandom>& type) {
    type.Field("mapContentArrList", &MapRandom::mapContentArrList)
        .Field("mapLib", &MapRandom::mapLib)
        .Field("mapPackage", &MapRandom::mapPackage)
        .Field("mapPackageIDsArr", &MapRandom::mapPackageIDsArr)
        .Field("SceneID", &MapRandom::SceneID)
        .Field("isDebug", &MapRandom::isDebug)
        .Field("mapContentStartID", &MapRandom::mapContentStartID)
        .Field("mapContentEndID", &MapRandom::mapContentEndID)
        .Field("useLoop", &MapRandom::useLoop);
}

MapLib MapRandom::Lib(const char* maps, const char* info) {
    MapLib library;
    library.maps = maps;
    library.info = info;
    return library;
}

void MapRandom::OnStarted() {
    // The reset puts the scene back to 1, so a debug run has to save its authored scene first.
    const int authoredScene = SceneID;
    ResetMapRandom();
    if (!isDebug) return;
    SceneID = authoredScene;
    SceneMapId = std::max(mapContentStartID - 1, 0);
}

void MapRandom::ResetMapRandom() {
    SceneID = 1;
    SceneMapId = 0;
    ArrayMapId = 0;
    // -1 means that no group of a set is under way; 0 would already be the first group.
    RandomPackMapId = -1;
}

std::optional<MapConfig> MapRandom::GetNextMapContent() {
    if (!MoveToEntry()) return std::nullopt;
    MapContentArr& scene = mapContentArrList[SceneID - 1];
    MapContent& entry = scene.mapContents[SceneMapId];
    if (entry.speeds.empty()) {
        // Only the first difficulty gets the entry's speed; the others start at 0. The list is
        // stored in the entry, so this happens once per entry.
        entry.speeds.resize(SPEED_NUM);
        entry.speeds.front() = entry.speed;
    }
    MapConfig answer{.sceneID = scene.SceneID,
                     .mapID = entry.mapID,
                     .obstacleID = entry.obstacleID,
                     .speed = entry.speed,
                     .speeds = entry.speeds,
                     .decorationID = entry.decorationID,
                     .pathID = entry.pathID,
                     .dontDestroy = entry.dontDestroy};

    bool hasItem = false;
    switch (entry.type) {
        case MapType::特殊:
        case MapType::分叉路:
            // Only these two kinds pass their type on. Pieces drawn from a library or a group are
            // answered as 指定, so the caller handles them like fixed ones.
            answer.type = entry.type;
            answer.obstacleID = 0;
            answer.info = entry.info;
            [[fallthrough]];
        case MapType::指定:
            ++SceneMapId;
            return answer;
        case MapType::随机:
            hasItem = DrawFromLibrary(entry.mapID);
            break;
        case MapType::打组:
            hasItem = TakeFromGroup(entry.mapID);
            break;
        case MapType::随机组:
            hasItem = TakeFromGroupSet(entry.mapID);
            break;
    }
    // The cursor has not moved past the entry here, so the next request tries the same entry
    // again.
    if (!hasItem) return std::nullopt;
    answer.mapID = GroundID;
    answer.obstacleID = ObstaclesID;
    answer.decorationID = DecorationID;
    answer.pathID = PathID;
    return answer;
}

bool MapRandom::MoveToEntry() {
    const int sceneCount = static_cast<int>(mapContentArrList.size());
    // One pass more than there are scenes lets the search come back to the first entry of the
    // scene it began in, yet ends it when every scene is empty.
    for (int passed = 0; passed <= sceneCount; ++passed) {
        const MapContentArr* scene = Numbered(mapContentArrList, SceneID);
        if (!scene || SceneMapId < 0) return false;
        // The debug range counts from 1 and includes its end: 3 to 5 plays indexes 2, 3 and 4.
        if (isDebug && SceneMapId >= mapContentEndID) {
            if (!useLoop) return false;
            // A range authored from 0 would otherwise send the cursor before the first entry.
            SceneMapId = std::max(mapContentStartID - 1, 0);
            ArrayMapId = 0;
        }
        if (SceneMapId < std::ssize(scene->mapContents)) return true;
        if (!useLoop) return false;
        SceneMapId = 0;
        ArrayMapId = 0;
        // The step wraps from the last scene to the first: of three scenes, 2 leads to 3 and 3 to
        // 1. With no scenes the null check above has already returned, so there is no division by
        // zero.
        SceneID = SceneID % sceneCount + 1;
    }
    return false;
}

bool MapRandom::DrawFromLibrary(int number) {
    const std::vector<std::string> items = ItemsOf(mapLib, number);
    // The empty check comes first because the draw needs at least one item. The index relies on
    // Random::Int leaving out its upper bound: six items give 0 to 5.
    if (items.empty() || !ParseConfig(items[Random::Int(0, static_cast<int>(items.size()))])) return false;
    ++SceneMapId;
    return true;
}

bool MapRandom::TakeFromGroup(int number) {
    const std::vector<std::string> items = ItemsOf(mapPackage, number);
    if (ArrayMapId >= std::ssize(items) || !ParseConfig(items[ArrayMapId])) return false;
    // Each call takes one item, and the entry is left only with the last: a group of three moves
    // ArrayMapId to 1, to 2, then back to 0 while SceneMapId goes up by one.
    if (++ArrayMapId == std::ssize(items)) {
        ArrayMapId = 0;
        ++SceneMapId;
    }
    return true;
}

bool MapRandom::TakeFromGroupSet(int number) {
    const std::vector<std::string> groups = ItemsOf(mapPackageIDsArr, number);
    // A group once chosen is kept until its items run out. An empty set is caught by the bound
    // check below, and an unreadable group number becomes 0, which names no group.
    const int place = RandomPackMapId >= 0 ? RandomPackMapId : Random::Int(0, static_cast<int>(groups.size()));
    if (place >= std::ssize(groups) || !TakeFromGroup(engine::ParseInt(groups[place]).value_or(0))) return false;
    // TakeFromGroup sets ArrayMapId back to 0 after the last item, so 0 here means that the group
    // is finished and the next request may draw another.
    RandomPackMapId = ArrayMapId == 0 ? -1 : place;
    return true;
}

bool MapRandom::ParseConfig(std::string_view item) {
    const std::optional<MapItem> parsed = MapItem::Parse(item);
    // The fields are written only after the whole item has parsed, so a malformed one leaves no
    // mixture of old and new ids.
    if (!parsed) return false;
    GroundID = parsed->mapID;
    ObstaclesID = parsed->obstacleID;
    DecorationID = parsed->decorationID;
    PathID = parsed->pathID;
    return true;
}

std::optional<MapConfig> MapRandom::SkipMap(int skipNum) {
    // The skip counts entries, not pieces. A negative one may go back, but MoveToEntry answers
    // none for an index below 0.
    SceneMapId += skipNum;
    return GetNextMapContent();
}

std::optional<MapConfig> MapRandom::GotoNewSceneAndMap(int sceneId, int mapId) {
    const MapContentArr* scene = Numbered(mapContentArrList, sceneId);
    // Both numbers are checked before the reset, so a refused jump leaves the cursor where it was.
    if (!scene || !Numbered(scene->mapContents, mapId)) return std::nullopt;
    // A jump lands at the start of its entry: a group's place left from before could lie past the end of the group
    // jumped to, and every later request would answer none.
    ResetMapRandom();
    SceneID = sceneId;
    SceneMapId = mapId - 1;
    return GetNextMapContent();
}

int MapRandom::GetFirstSceneID() const {
    // This is the scene under the cursor, which is the first one only until the cursor moves on.
    const MapContentArr* scene = Numbered(mapContentArrList, SceneID);
    // A cursor outside the scenes (no scenes at all) is read as the first theme rather than past the list.
    return scene ? scene->SceneID : 1;
}

int MapRandom::GetSceneMapCount(int sceneID) const {
    if (const MapContentArr* scene = Numbered(mapContentArrList, sceneID)) {
        // A group counts as one entry here, whereas GetRoadCount counts its items.
        return static_cast<int>(scene->mapContents.size());
    }
    engine::Log::Error(fmt::format("sceneID：{}无效！", sceneID));
    return 0;
}

std::vector<int> MapRandom::GetAllSceneID() const {
    std::vector<int> themes;
    for (const MapContentArr& scene : mapContentArrList) {
        // These are themes, not scene numbers; a theme shared by two scenes appears twice.
        themes.push_back(scene.SceneID);
        engine::Log::Info(engine::ToText(scene.SceneID));
    }
    return themes;
}

std::vector<int> MapRandom::GroupsOf(const MapContent& entry) const {
    if (entry.type == MapType::打组) return {entry.mapID};
    std::vector<int> groups;
    if (entry.type != MapType::随机组) return groups;
    for (const std::string& number : ItemsOf(mapPackageIDsArr, entry.mapID)) {
        groups.push_back(engine::ParseInt(number).value_or(0));
    }
    return groups;
}

int MapRandom::GetRoadCount(int id) const {
    const MapContentArr* scene = Numbered(mapContentArrList, id);
    if (!scene) return 0;
    int count = 0;
    for (const MapContent& entry : scene->mapContents) {
        // Groups are counted by their items, and a set by the items of all its groups, though a
        // run takes only one of them. A fixed piece, a group of 4 and a set of groups with 4 and 3
        // items give 1 + 4 + 7 = 12.
        if (entry.type != MapType::打组 && entry.type != MapType::随机组) ++count;
        for (int group : GroupsOf(entry)) {
            if (entry.type == MapType::打组 && group > std::ssize(mapPackage)) engine::Log::Error("打组ID超过组数量");
            count += static_cast<int>(ItemsOf(mapPackage, group).size());
        }
    }
    engine::Log::Info(fmt::format("GetRoadCount:{}", count));
    return count;
}

void MapRandom::GetAllMapID(Census& sceneMapList, const Branches& forkMapRandomList) {
    // A fork may lead back to a sequence that is still being counted; the flag ends that
    // recursion. It is cleared at the end, so a sequence reached again later is counted again.
    if (std::exchange(isCounting, true)) return;
    for (const MapContentArr& scene : mapContentArrList) {
        // The reference stays valid while branches add themes to the same census, because
        // inserting into a std::map does not move its elements.
        std::map<int, LoadMapInfo>& pieces = sceneMapList[scene.SceneID];
        for (const MapContent& entry : scene.mapContents) {
            if (entry.type == MapType::分叉路) CountBranches(entry, sceneMapList, forkMapRandomList);
            GetMapContentMapIDS(entry, pieces);
        }
    }
    isCounting = false;
}

void MapRandom::GetMapContentMapIDS(const MapContent& entry, std::map<int, LoadMapInfo>& pieces) {
    const auto countItems = [&](const std::vector<MapLib>& libraries, int number) {
        // All the items count, since any of them may be drawn; malformed ones are passed over.
        for (const std::string& text : ItemsOf(libraries, number)) {
            if (const std::optional<MapItem> item = MapItem::Parse(text)) AddToMapDiction(item->mapID, pieces);
        }
    };
    if (entry.type == MapType::指定) AddToMapDiction(entry.mapID, pieces);
    if (entry.type == MapType::随机) countItems(mapLib, entry.mapID);
    for (int group : GroupsOf(entry)) countItems(mapPackage, group);
}

void MapRandom::CountBranches(const MapContent& fork, Census& census, const Branches& branches) {
    for (const std::string& word : engine::Split(fork.info, ',')) {
        // Branch numbers start at 0, so an unreadable word becomes -1 and is skipped without an
        // error line, unlike a number that has no sequence.
        const int number = engine::ParseInt(word).value_or(-1);
        if (number < 0) continue;
        if (const auto branch = branches.find(number); branch != branches.end() && branch->second) {
            branch->second->GetAllMapID(census, branches);
        } else {
            engine::Log::Error(fmt::format("MapRandom id = {}is not exist.", number));
        }
    }
}

void MapRandom::AddToMapDiction(int mapID, std::map<int, LoadMapInfo>& pieces) {
    const auto [line, isNew] = pieces.try_emplace(mapID, LoadMapInfo{mapID});
    // Only a piece that directly follows itself needs another copy, up to three. The order 4, 4,
    // 7, 4, 4, 4 takes piece 4 to 2, leaves it there after the 7, then raises it to 3, where it
    // stays.
    if (!isNew && mapID == LoadMapInfoPreMapID) line->second.num = std::min(line->second.num + 1, kMostCopies);
    LoadMapInfoPreMapID = mapID;
}

void MapRandomManager::Describe(Type<MapRandomManager>& type) {
    type.Field("mapRandomList", &MapRandomManager::mapRandomList);
}

MapRandom::Branches MapRandomManager::GetMapRandomDict() const {
    MapRandom::Branches branches;
    // The key is the position in the list from 0, the number by which a fork's `info` names its
    // branch.
    for (int i = 0; i < std::ssize(mapRandomList); ++i) branches[i] = mapRandomList[i];
    return branches;
}

}  // namespace lumenar
