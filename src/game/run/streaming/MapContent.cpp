/*
 * Turns the authored text of a map sequence into entries and items. An entry can be read from its
 * own colon-separated text, while a library splits its item list into three parallel id lists,
 * which its accessors fill on first use. Both the libraries and the sequence code rely on the same
 * item parser.
 */
#include "game/run/streaming/MapContent.h"

#include "core/text/StringUtil.h"

namespace lumenar {

void MapContent::Describe(Type<MapContent>& type) {
    type.Field("type", &MapContent::type)
        .Field("mapID", &MapContent::mapID)
        .Field("obstacleID", &MapContent::obstacleID)
        .Field("decorationID", &MapContent::decorationID)
        .Field("pathID", &MapContent::pathID)
        .Field("speed", &MapContent::speed)
        .Field("speeds", &MapContent::speeds)
        .Field("info", &MapContent::info)
        .Field("dontDestroy", &MapContent::dontDestroy);
}

MapContent::MapContent(MapType type, int mapID, int obstacleID, int decorationID, float speed, int pathID)
    : type(type), mapID(mapID), obstacleID(obstacleID), decorationID(decorationID), pathID(pathID), speed(speed) {}

MapContent::MapContent(std::string_view text) {
    const std::vector<std::string> fields = engine::Split(text, ':');
    const std::string& kind = fields.front();
    // "A:3_5:12" gives piece 3 with plan 5 at speed 12 and keeps the default type. A missing field
    // throws in at(), an unreadable speed in value().
    if (kind == "A") {
        const std::vector<std::string> ids = engine::Split(fields.at(1), '_');
        mapID = StringUtil::RequireInt(ids.at(0));
        obstacleID = StringUtil::RequireInt(ids.at(1));
        speed = engine::ParseFloat(fields.at(2)).value();
    } else if (kind == "R" || kind == "Z") {
        type = kind == "R" ? MapType::随机 : MapType::打组;
        mapID = StringUtil::RequireInt(fields.at(1));
        speed = engine::ParseFloat(fields.at(2)).value();
    } else if (kind == "Boss") {
        type = MapType::特殊;
        // Only the type and the count are set, so mapID keeps its default of 1; "Boss:4" stores 4
        // as the speed.
        speed = engine::ParseFloat(fields.at(1)).value();
    }
}

void MapContentArr::Describe(Type<MapContentArr>& type) {
    type.Field("mapContents", &MapContentArr::mapContents).Field("SceneID", &MapContentArr::SceneID);
}

void MapLib::Describe(Type<MapLib>& type) { type.Field("maps", &MapLib::maps).Field("info", &MapLib::info); }

void MapLib::ParseData() {
    mapIDs.clear();
    obstacleIDs.clear();
    decorationIDs.clear();
    for (const std::string& text : engine::Split(maps, ',')) {
        // A library keeps no path of its items.
        const std::optional<MapItem> item = MapItem::Parse(text, 3);
        if (!item) return engine::Log::Error(fmt::format("\"{}\" is no item of a map library", text));
        // The three lists grow together, so one index reads the same item in each, also after a
        // stop at a malformed item.
        mapIDs.push_back(item->mapID);
        obstacleIDs.push_back(item->obstacleID);
        decorationIDs.push_back(item->decorationID);
    }
}

std::vector<MapContent> MapLib::GetMapContentArray(float speed) {
    // Parsing afresh picks up a changed `maps`, which the accessors do not notice once their lists
    // are filled.
    ParseData();
    std::vector<MapContent> entries;
    for (std::size_t i = 0; i < mapIDs.size(); ++i) {
        entries.emplace_back(MapType::指定, mapIDs[i], obstacleIDs[i], decorationIDs[i], speed, 1);
    }
    return entries;
}

MapLib& MapLib::Parsed() {
    if (mapIDs.empty()) ParseData();
    return *this;
}

std::optional<MapItem> MapItem::Parse(std::string_view text, std::size_t fields) {
    const std::vector<std::string> words = engine::Split(text, '_');
    // Piece and plan are required: "4_7" gives 4 and 7 with scenery 0 and path 1, while "4" alone
    // is refused.
    if (words.size() < 2) return std::nullopt;

    MapItem item;
    int* const numbers[] = {&item.mapID, &item.obstacleID, &item.decorationID, &item.pathID};
    // The smallest of the three bounds wins, so "4_7_2_3" read with a limit of 3 keeps path 1, and
    // words beyond the limit are not even checked for being numbers.
    for (std::size_t i = 0; i < std::min({words.size(), fields, std::size(numbers)}); ++i) {
        const std::optional<int> number = engine::ParseInt(words[i]);
        if (!number) return std::nullopt;
        *numbers[i] = *number;
    }
    return item;
}

}  // namespace lumenar
