// Writes what a run preloads: the preloading list of each level, made by the calculator from the level's roads, and the
// template folders in which the preload looks for the templates that a list names.
//
//     lumenar-preload OUT

#include <fmt/core.h>

#include <filesystem>
#include <span>

#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/graph/BehaviourGraph.h"
#include "engine/reflect/Xml.h"
#include "engine/resources/Assets.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "game/bosses/defense/DefenseBattle.h"
#include "game/bosses/defense/DefenseLevelConfigManager.h"
#include "game/bosses/defense/DefenseTrigger.h"
#include "game/bosses/drask/BossDraskCtrl.h"
#include "game/bosses/petboss/BossHurtBomb.h"
#include "game/bosses/petboss/PetBossCtrl.h"
#include "game/hero/triggers/PlayerActionInput.h"
#include "game/monsters/waves/MonsterGenerator.h"
#include "game/monsters/waves/MonsterGeneratorManager.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/obstacles/plans/ObstacleGroup.h"
#include "game/obstacles/triggers/ExecuteConfig.h"
#include "game/obstacles/triggers/ObstacleTrigger.h"
#include "game/run/authoring/PreloadingResources.h"
#include "game/run/ground/Ground.h"
#include "game/run/pool/AssetManager.h"
#include "game/run/pool/PreloadingData.h"
#include "game/run/pool/SpawnManager.h"
#include "game/run/pool/XMLReader.h"
#include "game/run/streaming/GroundManager.h"
#include "road/data/records/BuildGroupData.h"
#include "road/data/records/ObstacleGroupData.h"

namespace {

namespace fs = std::filesystem;
using namespace lumenar;
using engine::XmlElement;

/// The group numbers that a set of groups lists: plain numbers, where a library or a group lists pieces.
std::vector<int> GroupsOfSet(const MapLib& set) {
    std::vector<int> numbers;
    for (const std::string& word : engine::Split(set.maps, ',')) numbers.push_back(engine::ParseInt(word).value_or(0));
    return numbers;
}

constexpr std::string_view kPool = "Game/Pool";
constexpr std::string_view kLevels = "Game/Levels";
constexpr std::string_view kMonsters = "Game/Monsters";
/// A level's road shows its buildings as the hero nears them, unless a piece wants all of its own at once.
constexpr bool kBuildsAtOnce = false;
/// The step of a trigger that shows another obstacle plan of its piece.
constexpr int kShowPlanStep = 22;

const XmlElement* FindManager(const XmlElement& element) {
    if (element.name == "SpawnManager") return &element;
    for (const XmlElement& child : element.children) {
        if (const XmlElement* found = FindManager(child)) return found;
    }
    return nullptr;
}

/// The template paths of one of the pool's lists, as written: "@Obstacles/Causeway/Hurdle1".
std::vector<std::string> Paths(const XmlElement& manager, std::string_view list) {
    std::vector<std::string> paths;
    for (const XmlElement& child : manager.children) {
        if (child.name == list) paths = engine::FromXml<std::vector<std::string>>(child);
    }
    std::erase_if(paths, [](const std::string& path) { return !path.starts_with('@'); });
    for (std::string& path : paths) path.erase(0, 1);
    return paths;
}

bool Write(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    if (engine::Files::Write(file.string(), text)) return true;
    fmt::print(stderr, "{} cannot be written\n", file.string());
    return false;
}

/// A list names its templates only by name, and the preload finds them in fixed folders: each of the pool's obstacles,
/// monsters and buildings gets a template there that is a copy of it.
bool WriteFolders(const fs::path& out) {
    const std::optional<std::string> text = engine::Assets::ReadText(kPool);
    const XmlElement* manager = nullptr;
    std::optional<XmlElement> pool;
    if (text) {
        pool = XmlElement::Parse(*text, kPool);
        manager = FindManager(*pool);
    }
    if (!manager) {
        fmt::print(stderr, "{} holds no SpawnManager\n", kPool);
        return false;
    }
    const std::pair<std::string_view, std::string_view> folders[] = {
        {"prefabs", SpawnManager::obstaclePath[std::size(SpawnManager::obstaclePath) - 1]},
        {"monsterPrefabs", SpawnManager::enemyPath[std::size(SpawnManager::enemyPath) - 1]},
        {"builds", SpawnManager::buildPath[0]},
    };
    bool isSound = true;
    for (const auto& [list, folder] : folders) {
        for (const std::string& path : Paths(*manager, list)) {
            const std::string name = path.substr(path.find_last_of('/') + 1);
            isSound &= Write(out / folder / (name + ".xml"), fmt::format("<Node extends=\"{}\"/>\n", path));
        }
    }
    return isSound;
}

/// The names in the pool's tables must be those of the templates in the same places, since a list reaches a template
/// by its id and the preload loads it by that name.
bool CheckNames() {
    const Ref<Template> pool = Templates::Require(kPool);
    const Ref<SpawnManager> manager = pool ? pool->Get<SpawnManager>() : nullptr;
    if (!manager) return false;
    bool isSound = true;
    const auto check = [&](const SpawnManager::TemplateList& templates, const std::vector<std::string>& names,
                           std::string_view table) {
        for (std::size_t slot = 0; slot < std::max(templates.size(), names.size()); ++slot) {
            const std::string name = slot < templates.size() && templates[slot] ? templates[slot]->Name() : "-";
            const std::string named = slot < names.size() ? names[slot] : "(none)";
            if (name == named) continue;
            fmt::print(stderr, "{}: item {} of {} must be {}, the name of the template in that place\n", kPool,
                       slot + 1, table, name);
            isSound = false;
        }
    };
    check(manager->prefabs, manager->prefabNames, "prefabNames");
    check(manager->monsterPrefabs, manager->monsterNames, "monsterNames");
    // A template that names its own id must name its place: a road reaches it by the id, and two that named one
    // place would take each other's.
    for (std::size_t slot = 0; slot < manager->prefabs.size(); ++slot) {
        const Ref<Template>& obstacle = manager->prefabs[slot];
        if (!obstacle) continue;
        const auto trigger = obstacle->Get<ObstacleTrigger>();
        const auto component = obstacle->Get<ObstacleComponent>();
        const int named = trigger ? trigger->ObstacleID : component ? component->obstacleID : 0;
        if (named == 0 || named == static_cast<int>(slot) + 1) continue;
        fmt::print(stderr, "{}: {} names itself obstacle {}, but is item {} of prefabs\n", kPool, obstacle->Name(),
                   named, slot + 1);
        isSound = false;
    }
    return isSound;
}

/// The count of a building or an obstacle in a list, which gets an entry of none for it when it has none.
int& CountOf(std::vector<PreloadingBuildData>& list, const std::string& name) {
    const auto had = std::ranges::find(list, name, &PreloadingBuildData::buildName);
    return (had != list.end() ? *had : list.emplace_back(PreloadingBuildData{.buildName = name})).count;
}

int& CountOf(std::vector<PreloadingObstacleData>& list, int id) {
    const auto had = std::ranges::find(list, id, &PreloadingObstacleData::obstacleID);
    return (had != list.end() ? *had : list.emplace_back(PreloadingObstacleData{.obstacleID = id})).count;
}

void AddOnce(std::vector<int>& monsters, int id) {
    if (std::ranges::find(monsters, id) == monsters.end()) monsters.push_back(id);
}

void RaiseTo(int& count, int needed) { count = std::max(count, needed); }

/// Adds the counts of another sequence of the level: at a fork, the branches are on show together.
void Merge(PreloadingData& into, const PreloadingData& list) {
    for (const PreloadingBuildData& build : list.buildDataList) {
        CountOf(into.buildDataList, build.buildName) += build.count;
    }
    for (const PreloadingObstacleData& obstacle : list.obstacleDataList) {
        CountOf(into.obstacleDataList, obstacle.obstacleID) += obstacle.count;
    }
    for (int monster : list.monsterDataList) AddOnce(into.monsterDataList, monster);
}

/// The components of that class on a template and anywhere below it.
template <class T>
std::vector<Ref<T>> AllIn(const Template& root) {
    std::vector<Ref<T>> found = root.GetAll<T>();
    for (const Ref<T>& below : root.GetAllInChildren<T>(engine::Inactive::Include)) found.push_back(below);
    return found;
}

/// The monsters that the listed templates bring along in their own wave generators, such as a defense site's: the
/// roads do not name them, and a monster that the list leaves out has no template in the run.
void AddCarriedMonsters(PreloadingData& list) {
    const Ref<SpawnManager> pool = Templates::Require(kPool)->Get<SpawnManager>();
    std::vector<Ref<Template>> carriers;
    for (const PreloadingBuildData& build : list.buildDataList) {
        carriers.push_back(pool->GetBuildPrefab(build.buildName));
    }
    for (const PreloadingObstacleData& obstacle : list.obstacleDataList) {
        const int slot = obstacle.obstacleID - 1;
        if (slot >= 0 && slot < std::ssize(pool->prefabs)) carriers.push_back(pool->prefabs[slot]);
    }
    // A defense site opens its battle's scene, whose waves hold the generators.
    const Ref<DefenseLevelConfigManager> defenses = Templates::Require(kMonsters)->Get<DefenseLevelConfigManager>();
    for (std::size_t next = 0; next < carriers.size(); ++next) {
        const Ref<Template> carrier = carriers[next];
        if (!carrier) continue;
        for (const Ref<DefenseSite>& site : AllIn<DefenseSite>(*carrier)) {
            const int row = site->levelID - 1;
            if (!defenses || row < 0 || row >= std::ssize(defenses->levelConfigs)) continue;
            carriers.push_back(Templates::Require(fmt::format("Scenes/Level_{}", defenses->levelConfigs[row].id)));
        }
        std::vector<int> ids;
        for (const auto& generator : AllIn<MonsterGenerator>(*carrier)) ids.push_back(generator->monsterId);
        for (const auto& waves : AllIn<MonsterGeneratorManager>(*carrier)) {
            for (const MonsterGneratorConfig& wave : waves->generatorConfigs) {
                for (const MonsterGenerator& generator : wave.generators) ids.push_back(generator.monsterId);
            }
        }
        for (int id : ids) {
            if (id >= 1) AddOnce(list.monsterDataList, id);
        }
    }
}

/// What the level's roads need beyond what the calculator counts. The list names each monster once, and the preload
/// makes one instance for each time it is named, while a wave may make several, and a piece's monsters may still stand
/// when the next piece's come. A plan's triggers are all shown as it starts and given back only with it, while the
/// calculator counts them by their distance as it does obstacles.
class LevelNeeds {
public:
    void Add(MapRandom& sequence) {
        std::map<int, int> before;
        for (const MapContentArr& scene : sequence.mapContentArrList) {
            for (const MapContent& entry : scene.mapContents) {
                std::map<int, int> entryTriggers, entryMonsters;
                for (const MapContent& piece : Pieces(sequence, entry)) {
                    std::map<int, int> pieceMonsters;
                    for (const auto& [id, count] : AddPiece(scene.SceneID, piece, pieceMonsters)) {
                        RaiseTo(entryTriggers[id], count);
                    }
                    for (const auto& [id, count] : pieceMonsters) RaiseTo(entryMonsters[id], count);
                }
                for (const auto& [id, count] : entryTriggers) triggers[id] += count;
                // What the piece before brought may still stand when this one's come.
                std::map<int, int> together = entryMonsters;
                for (const auto& [id, count] : before) together[id] += count;
                Raise(together);
                before = std::move(entryMonsters);
            }
        }
    }

    /// Each id of the list as often as one wave or plan makes that monster.
    void Repeat(std::vector<int>& monsters) const {
        std::vector<int> repeated;
        for (int id : monsters) {
            const auto found = peak.find(id);
            repeated.insert(repeated.end(), found == peak.end() ? 1 : std::max(found->second, 1), id);
        }
        monsters = std::move(repeated);
    }

    /// Enough of each trigger for every piece of the level at once: a passed piece keeps its plan's until it leaves the
    /// road, and a short piece can leave after several more have come.
    void RaiseTriggers(std::vector<PreloadingObstacleData>& obstacles) const {
        for (const auto& [id, needed] : triggers) RaiseTo(CountOf(obstacles, id), needed);
    }

private:
    static std::vector<MapContent> Pieces(MapRandom& sequence, const MapContent& entry) {
        const auto item = [&](std::vector<MapLib>& libs, int number) -> MapLib* {
            return number >= 1 && number <= std::ssize(libs) ? &libs[number - 1] : nullptr;
        };
        switch (entry.type) {
            case MapType::指定:
                return {entry};
            case MapType::随机:
                if (MapLib* lib = item(sequence.mapLib, entry.mapID)) return lib->GetMapContentArray(entry.speed);
                return {};
            case MapType::打组:
                if (MapLib* group = item(sequence.mapPackage, entry.mapID))
                    return group->GetMapContentArray(entry.speed);
                return {};
            case MapType::随机组: {
                std::vector<MapContent> pieces;
                const MapLib* set = item(sequence.mapPackageIDsArr, entry.mapID);
                for (const int number : set ? GroupsOfSet(*set) : std::vector<int>()) {
                    if (MapLib* group = item(sequence.mapPackage, number)) {
                        std::ranges::copy(group->GetMapContentArray(entry.speed), std::back_inserter(pieces));
                    }
                }
                return pieces;
            }
            default:
                return {};
        }
    }

    /// The triggers that the piece's plan and the plans its steps show hold, by obstacle id.
    /// `monsters` gets what the piece's plans place and the largest wave of each of their triggers.
    std::map<int, int> AddPiece(int sceneID, const MapContent& piece, std::map<int, int>& monsters) {
        std::map<int, int> pieceTriggers;
        const auto segment = std::dynamic_pointer_cast<SegmentSequence>(
            AssetManager::LoadRoadSystemSegment(fmt::format("Road_{}_{}", sceneID, piece.mapID)));
        if (segment) AddPlan(*segment, piece.obstacleID, {}, pieceTriggers, monsters);
        return pieceTriggers;
    }

    void AddPlan(const SegmentSequence& segment, int planId, std::vector<int> open, std::map<int, int>& triggers,
                 std::map<int, int>& monsters) {
        if (planId < 1 || planId > std::ssize(segment.obstacles) || std::ranges::find(open, planId) != open.end()) {
            return;
        }
        open.push_back(planId);
        const ObstacleGroupData& plan = *segment.obstacles[planId - 1];
        std::map<int, int> inPlan;
        for (const auto& monster : plan.monsterInfoList) ++inPlan[monster.monsterID];
        Raise(inPlan);
        for (const auto& [id, count] : inPlan) monsters[id] += count;
        for (const auto& trigger : plan.obstacleTriggerInfoList) {
            ++triggers[trigger.ObstacleID];
            std::map<int, int> largest;
            for (const auto& wave : trigger.mgCfgs) {
                std::map<int, int> inWave;
                for (const auto& generator : wave.generators) inWave[generator.MonsterID] += generator.maxNum;
                Raise(inWave);
                for (const auto& [id, count] : inWave) RaiseTo(largest[id], count);
            }
            std::map<int, int> simple;
            for (const auto& generator : trigger.smgInfoDatas) {
                if (generator.isMonster) simple[generator.MonsterID] += generator.maxNum;
            }
            Raise(simple);
            for (const auto& [id, count] : simple) RaiseTo(largest[id], count);
            for (const auto& [id, count] : largest) monsters[id] += count;
            for (const auto* steps : {&trigger.ecfgs, &trigger.afterDefenseEcfgs, &trigger.afterWaveDefenseEcfgs}) {
                for (const auto& step : *steps) {
                    if (step.executeType == kShowPlanStep) AddPlan(segment, step.obstacleID, open, triggers, monsters);
                }
            }
        }
    }

    void Raise(const std::map<int, int>& counts) {
        for (const auto& [id, count] : counts) peak[id] = std::max(peak[id], count);
    }

    std::map<int, int> peak;
    /// By obstacle id: over the level's entries, the most that one of the pieces an entry can be holds.
    std::map<int, int> triggers;
};

/// Raises each count of the list to that of `counts` where it is lower: for a road that is laid in place of another.
void Raise(PreloadingData& into, const std::map<std::string, int>& counts) {
    for (const auto& [name, count] : counts) RaiseTo(CountOf(into.buildDataList, name), count);
}

void Raise(PreloadingData& into, const PreloadingData& list) {
    for (const PreloadingBuildData& build : list.buildDataList) {
        RaiseTo(CountOf(into.buildDataList, build.buildName), build.count);
    }
    for (const PreloadingObstacleData& obstacle : list.obstacleDataList) {
        RaiseTo(CountOf(into.obstacleDataList, obstacle.obstacleID), obstacle.count);
    }
    for (int monster : list.monsterDataList) AddOnce(into.monsterDataList, monster);
}

/// What a template does to the road once it is on it: a boss who holds the road to its last piece while he fights and
/// makes the hero back away before him, a monster whose graph asks for the loop, or a stand whose battle empties the
/// pool, after which nothing that a list makes is left to take.
struct RoadTurns {
    bool loops = false;
    bool reverses = false;
    bool turnsForward = false;
    bool emptiesPool = false;

    RoadTurns& operator|=(const RoadTurns& other) {
        loops |= other.loops;
        reverses |= other.reverses;
        turnsForward |= other.turnsForward;
        emptiesPool |= other.emptiesPool;
        return *this;
    }
};

RoadTurns TurnsOf(const Template& root, int depth = 0) {
    RoadTurns turns;
    if (!AllIn<BossDraskCtrl>(root).empty()) turns.loops = turns.reverses = true;
    if (!AllIn<PetBossCtrl>(root).empty()) turns.loops = true;
    for (const Ref<engine::BehaviourGraph>& graph : AllIn<engine::BehaviourGraph>(root)) {
        if (!graph->chart) continue;
        for (const auto& state : graph->chart->states) {
            for (const XmlElement& action : state.actions) {
                const std::string* method = action.Find("method");
                if (action.name == "Call" && method && *method == "OpenRoadLoop") turns.loops = true;
            }
        }
    }
    turns.emptiesPool |= !AllIn<DefenseTrigger>(root).empty();
    // A trigger that places a template, as a lair places its boss.
    constexpr int kDeepest = 4;
    for (const Ref<PlayerActionInput>& input : AllIn<PlayerActionInput>(root)) {
        turns.emptiesPool |= input->action == PlayerAction::StopAndDefense;
        if (input->obj && depth < kDeepest) turns |= TurnsOf(*input->obj, depth + 1);
    }
    return turns;
}

/// One piece of a level's road as its entry lays it: its length, its buildings, and what it does to the road after it.
struct LaidPiece {
    int sceneID = 0;
    MapContent entry;
    float length = 0;
    float speed = 0;
    std::map<std::string, int> builds;
    /// How near the hero shows its buildings.
    float showDistance = 0;
    RoadTurns turns;
    /// The most health of a monster here that holds the road until it falls.
    float looperHealth = 0;
    /// By obstacle id, the damage that one of these does to such a monster, which it strikes once and is gone.
    std::map<int, float> spentOnStrike;
};

class PieceReader {
public:
    std::optional<LaidPiece> Read(int sceneID, const MapContent& entry) {
        const auto segment = std::dynamic_pointer_cast<SegmentSequence>(
            AssetManager::LoadRoadSystemSegment(fmt::format("Road_{}_{}", sceneID, entry.mapID)));
        if (!segment) return std::nullopt;
        LaidPiece piece{.sceneID = sceneID, .entry = entry, .speed = entry.speed};
        const std::vector<TrackWaypoint> road = PreloadingResources::GetSegmentWayPoints(segment, 0);
        for (std::size_t i = 0; i + 1 < road.size(); ++i) piece.length += Distance(Place(road[i]), Place(road[i + 1]));
        const int group = entry.decorationID;
        if (group >= 1 && group <= std::ssize(segment->builds)) {
            piece.showDistance = segment->builds[group - 1]->ShowDistance;
            for (const BuildInfoData& build : segment->builds[group - 1]->buildList) {
                ++piece.builds[build.buildName];
                if (const Ref<Template> found = pool->GetBuildPrefab(build.buildName)) piece.turns |= Turns(found);
            }
        }
        AddPlan(*segment, entry.obstacleID, {}, piece);
        return piece;
    }

private:
    static Vec3 Place(const TrackWaypoint& waypoint) {
        return waypoint.ModelRotation() * waypoint.position + waypoint.ModelPosition();
    }

    RoadTurns Turns(const Ref<Template>& found) {
        const auto known = seen.find(found);
        if (known != seen.end()) return known->second;
        return seen[found] = TurnsOf(*found);
    }

    RoadTurns Turns(const SpawnManager::TemplateList& templates, int id) {
        return id >= 1 && id <= std::ssize(templates) && templates[id - 1] ? Turns(templates[id - 1]) : RoadTurns{};
    }

    void AddObstacle(int id, LaidPiece& piece) {
        piece.turns |= Turns(pool->prefabs, id);
        if (id < 1 || id > std::ssize(pool->prefabs) || !pool->prefabs[id - 1]) return;
        for (const Ref<BossHurtBomb>& bomb : AllIn<BossHurtBomb>(*pool->prefabs[id - 1])) {
            if (bomb->demageNum > 0) piece.spentOnStrike[id] = bomb->demageNum;
        }
    }

    void AddPlan(const SegmentSequence& segment, int planId, std::vector<int> open, LaidPiece& piece) {
        if (planId < 1 || planId > std::ssize(segment.obstacles) || std::ranges::find(open, planId) != open.end()) {
            return;
        }
        open.push_back(planId);
        RoadTurns& turns = piece.turns;
        const ObstacleGroupData& plan = *segment.obstacles[planId - 1];
        for (const auto& obstacle : plan.obstacleInfoList) AddObstacle(obstacle.obstacleID, piece);
        for (const auto& monster : plan.monsterInfoList) {
            const RoadTurns its = Turns(pool->monsterPrefabs, monster.monsterID);
            if (its.loops) piece.looperHealth = std::max(piece.looperHealth, monster.health);
            turns |= its;
        }
        for (const auto& trigger : plan.obstacleTriggerInfoList) {
            AddObstacle(trigger.ObstacleID, piece);
            for (const auto& wave : trigger.mgCfgs) {
                for (const auto& generator : wave.generators) turns |= Turns(pool->monsterPrefabs, generator.MonsterID);
            }
            for (const auto& generator : trigger.smgInfoDatas) {
                if (generator.isMonster) turns |= Turns(pool->monsterPrefabs, generator.MonsterID);
            }
            for (const auto* steps : {&trigger.ecfgs, &trigger.afterDefenseEcfgs, &trigger.afterWaveDefenseEcfgs}) {
                for (const auto& step : *steps) {
                    const auto type = static_cast<ExecuteType>(step.executeType);
                    turns.reverses |= type == ExecuteType::反向跑;
                    turns.turnsForward |= type == ExecuteType::正向跑;
                    if (step.executeType == kShowPlanStep) AddPlan(segment, step.obstacleID, open, piece);
                }
            }
        }
    }

    const Ref<SpawnManager> pool = Templates::Require(kPool)->Get<SpawnManager>();
    std::unordered_map<Ref<Template>, RoadTurns> seen;
};

/// The fixed entries of a sequence in the order in which it lays them, each with its theme.
std::vector<std::pair<int, MapContent>> FixedEntries(const MapRandom& sequence) {
    std::vector<std::pair<int, MapContent>> entries;
    for (const MapContentArr& scene : sequence.mapContentArrList) {
        for (const MapContent& entry : scene.mapContents) entries.emplace_back(scene.SceneID, entry);
    }
    return entries;
}

/// The buildings and obstacles that the hero has near him at once as he runs the level's road in any lane, by the
/// road's own rules: a building is shown once he comes within its group's show distance of it, and put back only once
/// it lies beyond the hide distance and well behind his heading; an obstacle is shown once he comes within its plan's
/// show distance, and put back once it lies beyond the hide distance behind him. The calculator walks the road's middle
/// and calls a building behind at a right angle, so a template that repeats at about the show and hide distances
/// together may need one more than it counts; and it shows a piece's plan only as the hero starts on the piece before
/// it, while the road lays pieces well ahead and shows each obstacle as he comes near, so where the pieces are shorter
/// than the show distance, an obstacle two pieces on is out while those passed are not yet back. An obstacle that a
/// riding hero may knock flying goes back by where it comes down, far ahead of where he met it. The list holds the
/// larger count. A piece that places all its buildings at once is left to the calculator.
class ShownAlongRoad {
public:
    void Add(const MapRandom& sequence, PreloadingData& list) {
        for (const auto& chain : Chains(sequence)) RaiseInto(list, Walk(chain));
    }

    /// The most of each building and of each obstacle on show at once.
    struct Most {
        std::map<std::string, int> builds;
        std::map<int, int> obstacles;
    };

    static void RaiseInto(PreloadingData& list, const Most& most) {
        Raise(list, most.builds);
        for (const auto& [id, count] : most.obstacles) RaiseTo(CountOf(list.obstacleDataList, id), count);
    }

    using Chain = std::vector<std::pair<int, MapContent>>;

    /// How many entries around one drawn by lot are laid in every way: pieces are some 200 long, and a building is
    /// shown some 300 ahead and kept until some 200 behind.
    static constexpr std::size_t kDrawnWindow = 4;
    /// Beyond this many ways, a stretch is left to the calculator.
    static constexpr std::size_t kMostCombinations = 512;

private:
    struct Placement {
        Vec3 position;
        Quat rotation;
        Vec3 operator*(Vec3 local) const { return rotation * local + position; }
    };
    /// Runs of fixed pieces in the order the sequence lays them, the last leading to the first, and every way that a
    /// few entries around one that is drawn by lot can be laid, as far as a building is shown and kept behind.
    static std::vector<Chain> Chains(const MapRandom& sequence) {
        const auto entries = FixedEntries(sequence);
        const auto fixed = [&](std::size_t at) { return entries[at].second.type == MapType::指定; };
        std::vector<Chain> chains(1);
        for (std::size_t at = 0; at < entries.size(); ++at) {
            if (fixed(at)) {
                chains.back().push_back(entries[at]);
            } else if (!chains.back().empty()) {
                chains.emplace_back();
            }
        }
        // A sequence that loops lays its first run of fixed pieces again after its last.
        if (!entries.empty() && fixed(0) && fixed(entries.size() - 1)) {
            std::size_t again = 1;
            while (sequence.useLoop && again < entries.size() && fixed(again)) ++again;
            chains.back().insert(chains.back().end(), entries.begin(),
                                 entries.begin() + static_cast<std::ptrdiff_t>(again));
        }
        std::ranges::move(DrawnWays(sequence), std::back_inserter(chains));
        return chains;
    }

public:
    /// Every way that a few entries around one that is drawn by lot can be laid.
    static std::vector<Chain> DrawnWays(const MapRandom& sequence) {
        const auto entries = FixedEntries(sequence);
        const auto fixed = [&](std::size_t at) { return entries[at].second.type == MapType::指定; };
        std::vector<Chain> chains;
        const std::size_t width = std::min(kDrawnWindow, entries.size());
        for (std::size_t first = 0; first + width <= entries.size(); ++first) {
            std::vector<std::vector<Chain>> ways;
            bool drawn = false;
            std::size_t combinations = 1;
            for (std::size_t at = first; at < first + width; ++at) {
                ways.push_back(WaysOf(sequence, entries[at].first, entries[at].second));
                drawn |= !fixed(at);
                combinations *= ways.back().size();
            }
            if (!drawn || combinations == 0 || combinations > kMostCombinations) continue;
            for (std::size_t pick = 0; pick < combinations; ++pick) {
                Chain chain;
                for (std::size_t left = pick; const std::vector<Chain>& way : ways) {
                    std::ranges::copy(way[left % way.size()], std::back_inserter(chain));
                    left /= way.size();
                }
                chains.push_back(std::move(chain));
            }
        }
        return chains;
    }

private:
    /// The ways an entry can be laid, each as the fixed pieces it lays; none for one that lays no piece.
    static std::vector<Chain> WaysOf(const MapRandom& sequence, int sceneID, const MapContent& entry) {
        const auto item = [&](const std::vector<MapLib>& libs, int number) -> std::optional<MapLib> {
            if (number < 1 || number > std::ssize(libs)) return std::nullopt;
            return libs[number - 1];
        };
        const auto pieces = [&](MapLib lib) {
            Chain chain;
            for (const MapContent& piece : lib.GetMapContentArray(entry.speed)) chain.emplace_back(sceneID, piece);
            return chain;
        };
        std::vector<Chain> ways;
        switch (entry.type) {
            case MapType::指定:
                ways.push_back({{sceneID, entry}});
                break;
            case MapType::随机:
                if (const auto lib = item(sequence.mapLib, entry.mapID)) {
                    for (const auto& [scene, piece] : pieces(*lib)) ways.push_back({{scene, piece}});
                }
                break;
            case MapType::打组:
                if (const auto group = item(sequence.mapPackage, entry.mapID)) ways.push_back(pieces(*group));
                break;
            case MapType::随机组:
                if (const auto set = item(sequence.mapPackageIDsArr, entry.mapID)) {
                    for (const int number : GroupsOfSet(*set)) {
                        if (const auto group = item(sequence.mapPackage, number)) ways.push_back(pieces(*group));
                    }
                }
                break;
            default:
                break;
        }
        return ways;
    }

    /// A piece's data and the middle of the track that the next piece follows, read once: the hero is on that one when
    /// he leaves the piece.
    static const std::pair<std::shared_ptr<SegmentSequence>, std::vector<TrackWaypoint>>& Read(
        const std::string& name) {
        static std::map<std::string, std::pair<std::shared_ptr<SegmentSequence>, std::vector<TrackWaypoint>>> read;
        const auto known = read.find(name);
        if (known != read.end()) return known->second;
        auto segment = std::dynamic_pointer_cast<SegmentSequence>(AssetManager::LoadRoadSystemSegment(name));
        std::vector<TrackWaypoint> road;
        if (segment) {
            const int leaving = segment->endPathID;
            road = PreloadingResources::GetSegmentWayPoints(
                segment, leaving >= 1 && leaving < segment->GetTrackCount() ? leaving : 0);
        }
        return read[name] = {std::move(segment), std::move(road)};
    }

    static Quat Turn(const TrackWaypoint& waypoint) { return waypoint.ModelRotation() * waypoint.rotation; }
    static Vec3 Place(const TrackWaypoint& waypoint) {
        return waypoint.ModelRotation() * waypoint.position + waypoint.ModelPosition();
    }

public:
    /// The most of each building and obstacle on show at once along the pieces laid in turn.
    static Most Walk(const Chain& chain) {
        // The road's middle, laid piece after piece as the calculator lays them, and what stands along it.
        std::vector<Vec3> middle;
        std::vector<Shown<std::string>> builds;
        std::vector<Shown<int>> obstacles;
        Placement placement, end;
        for (const auto& [sceneID, entry] : chain) {
            const auto& [segment, road] = Read(fmt::format("Road_{}_{}", sceneID, entry.mapID));
            if (!segment || road.empty()) return {};
            if (!middle.empty()) {
                // The piece starts where the one before ends, heading on as it heads.
                placement.rotation = Turn(road.front()).Inverse() * end.rotation;
                placement.position = end.position - placement.rotation * Place(road.front());
            }
            const int group = entry.decorationID;
            if (group >= 1 && group <= std::ssize(segment->builds) &&
                segment->buildLoadType != BuildLoadType::仅允许静态加载) {
                const BuildGroupData& data = *segment->builds[group - 1];
                for (const BuildInfoData& build : data.buildList) {
                    builds.push_back(
                        {build.buildName, placement * build.localPosition, data.ShowDistance, kBuildBehind});
                }
            }
            AddObstacles(*segment, road, entry.obstacleID, placement, {}, obstacles);
            for (const TrackWaypoint& waypoint : road) middle.push_back(placement * Place(waypoint));
            end = {placement * Place(road.back()), placement.rotation * Turn(road.back())};
        }
        Most most;
        Tally<std::string> buildTally{std::move(builds)};
        Tally<int> obstacleTally{std::move(obstacles)};
        constexpr float kStep = 0.5f;
        constexpr float kLane = 3;
        for (std::size_t i = 0; i + 1 < middle.size(); ++i) {
            const float length = Distance(middle[i], middle[i + 1]);
            if (length <= 0) continue;
            const Vec3 forward = (middle[i + 1] - middle[i]) / length;
            const Vec3 side = Cross(Vec3{0, 1, 0}, forward).Normalized();
            for (float along = 0; along < length; along += kStep) {
                const Vec3 at = middle[i] + forward * along;
                const Vec3 lanes[] = {at - side * kLane, at, at + side * kLane};
                buildTally.MoveTo(lanes, forward, most.builds);
                obstacleTally.MoveTo(lanes, forward, most.obstacles);
            }
        }
        return most;
    }

private:
    /// A building is behind once it lies well behind the hero's heading, an obstacle once it lies behind at all.
    static constexpr float kBuildBehind = -0.5f;
    static constexpr float kObstacleBehind = 0;
    /// Where a riding hero knocks an obstacle: it flies on ahead of him along his heading and up for two seconds
    /// (and the frame that ends them), and goes back by where it comes down.
    static constexpr float kKnockedAhead = 200 * (2 + 1.0f / 30);
    static constexpr float kKnockedUp = 60 * (2 + 1.0f / 30);

    template <class Key>
    struct Shown {
        Key key;
        Vec3 position;
        float showDistance = 0;
        float behind = 0;
        float hideDistance = ObstacleGroup::HideDistance;
        /// Where it may be by the time it is put back, if not where it is shown: it goes back by where it is.
        std::vector<Vec3> reach;
    };

    /// What waits along the road, what is out, and how many of each kind are out.
    template <class Key>
    struct Tally {
        std::vector<Shown<Key>> waiting;
        std::vector<Shown<Key>> shown;
        std::map<Key, int> standing;

        /// Shows what a hero in any of the lanes has come near, and puts back what lies behind him in all of them.
        void MoveTo(std::span<const Vec3> lanes, Vec3 forward, std::map<Key, int>& most) {
            std::erase_if(waiting, [&](const Shown<Key>& thing) {
                const bool near = std::ranges::any_of(lanes, [&](Vec3 hero) {
                    return (thing.position - hero).SqrLength() < thing.showDistance * thing.showDistance;
                });
                if (!near) return false;
                most[thing.key] = std::max(most[thing.key], ++standing[thing.key]);
                shown.push_back(thing);
                return true;
            });
            std::erase_if(shown, [&](const Shown<Key>& thing) {
                const auto isBehind = [&](Vec3 place) {
                    return std::ranges::all_of(lanes, [&](Vec3 hero) {
                        const Vec3 offset = place - hero;
                        return offset.SqrLength() > thing.hideDistance * thing.hideDistance &&
                               Dot(offset.Normalized(), forward) < thing.behind;
                    });
                };
                const bool behind =
                    thing.reach.empty() ? isBehind(thing.position) : std::ranges::all_of(thing.reach, isBehind);
                if (behind) --standing[thing.key];
                return behind;
            });
        }
    };

    static Quat Turned(Quat rotation) { return rotation == kUnsetRotation ? Quat() : rotation; }

    /// The offsets to which a thing's move takes it, turned as it is: the target of a move to a point, and the points
    /// of a path, which lie in its own space.
    static std::vector<Vec3> Moves(Quat rotation, Vec3 scale, Vec3 target, const std::vector<Vec3>& path) {
        if (scale == Vec3::Zero()) scale = Vec3::One();
        std::vector<Vec3> offsets;
        if (target != Vec3::Zero()) offsets.push_back(rotation * target);
        for (Vec3 point : path) offsets.push_back(rotation * Scale(point, scale));
        return offsets;
    }

    /// The road's heading in its piece at the waypoint nearest to a place there.
    static Vec3 Heading(std::span<const TrackWaypoint> road, Vec3 place) {
        if (road.size() < 2) return {0, 0, 1};
        std::size_t nearest = 0;
        for (std::size_t at = 1; at < road.size(); ++at) {
            if ((Place(road[at]) - place).SqrLength() < (Place(road[nearest]) - place).SqrLength()) nearest = at;
        }
        const std::size_t from = std::min(nearest, road.size() - 2);
        const Vec3 heading = Place(road[from + 1]) - Place(road[from]);
        return heading.SqrLength() > 0 ? heading.Normalized() : Vec3{0, 0, 1};
    }

    /// The obstacles of a plan and of the plans that its triggers' steps show, each shown by its own plan's distance
    /// unless it has one of its own. A plan shows an obstacle by the place that it records, which for one that a
    /// container carries is its place in the container, and puts it back by where it is: wherever its move and its
    /// container's take it.
    static void AddObstacles(const SegmentSequence& segment, std::span<const TrackWaypoint> road, int planId,
                             const Placement& placement, std::vector<int> open, std::vector<Shown<int>>& obstacles) {
        if (planId < 1 || planId > std::ssize(segment.obstacles) || std::ranges::find(open, planId) != open.end()) {
            return;
        }
        open.push_back(planId);
        const ObstacleGroupData& plan = *segment.obstacles[planId - 1];
        for (const auto& obstacle : plan.obstacleInfoList) {
            Vec3 position = obstacle.localPosition;
            Quat rotation = Turned(obstacle.localRotation);
            std::vector<Vec3> offsets;
            const auto carrier = std::ranges::find(plan.obstacleContainerList, obstacle.containerId,
                                                   &ObstacleContainerFieldInfoData::containerId);
            if (obstacle.containerId != 0 && carrier != plan.obstacleContainerList.end()) {
                const Quat carried = Turned(carrier->localRotation);
                position = carrier->localPosition + carried * position;
                rotation = carried * rotation;
                offsets = Moves(carried, Vec3::One(), carrier->PointB, carrier->splineNodePos);
            }
            std::ranges::copy(Moves(rotation, obstacle.localScale, obstacle.PointB, obstacle.splineNodePos),
                              std::back_inserter(offsets));
            std::vector<Vec3> reach = {placement * position};
            for (Vec3 offset : offsets) reach.push_back(placement * (position + offset));
            if (!obstacle.cannotBeHitFly) {
                const Vec3 knocked = placement.rotation * Heading(road, position) * kKnockedAhead + Vec3{0, kKnockedUp, 0};
                for (std::size_t at = 0, hit = reach.size(); at < hit; ++at) reach.push_back(reach[at] + knocked);
            }
            obstacles.push_back({obstacle.obstacleID, placement * obstacle.localPosition,
                                 obstacle.useOwnShowDistance ? obstacle.showDistance : plan.ShowDistance,
                                 kObstacleBehind,
                                 obstacle.useOwnHideDistance ? obstacle.OwnHideDistance : ObstacleGroup::HideDistance,
                                 std::move(reach)});
        }
        for (const auto& trigger : plan.obstacleTriggerInfoList) {
            for (const auto* steps : {&trigger.ecfgs, &trigger.afterDefenseEcfgs, &trigger.afterWaveDefenseEcfgs}) {
                for (const auto& step : *steps) {
                    if (step.executeType == kShowPlanStep)
                        AddObstacles(segment, road, step.obstacleID, placement, open, obstacles);
                }
            }
        }
    }
};

/// The roads that a level's own pieces lay besides its sequence, and what they need.
///
/// A piece that brings a loop repeats the piece laid last when the loop begins, until the loop ends: the sequence up to
/// that piece and then twice more is run in thought like the level's own.
///
/// A piece that turns the hero round has the road laid backwards from its start, with the pieces that follow it,
/// while he faces the way he came: what he passes lies ahead of him, so every building that has come near stands
/// until its piece goes. A piece is laid while he is within the reversed road's reach of its near end and goes when he
/// is the put-away distance past its far end (and a check later), so every run of pieces whose inner pieces are
/// shorter than both together stands at once, with all of their buildings.
///
/// Neither is counted for a piece whose stand empties the pool as its battle begins: what comes after is made anew.
class LaidRoads {
public:
    LaidRoads(const Ref<PreloadingResources>& calculator, const std::string& part)
        : calculator(calculator), part(part) {}

    void Add(const Ref<MapRandom>& sequence, PreloadingData& list) {
        // The calculator runs the pieces that lots may draw side by side, pair by pair; each way that they can be
        // laid in turn is run as a sequence of its own.
        for (const ShownAlongRoad::Chain& way : ShownAlongRoad::DrawnWays(*sequence)) Raise(list, Run(sequence, way));
        const auto entries = FixedEntries(*sequence);
        std::vector<std::optional<LaidPiece>> pieces;
        for (const auto& [sceneID, entry] : entries) {
            pieces.push_back(entry.type == MapType::指定 ? reader.Read(sceneID, entry) : std::nullopt);
        }
        for (std::size_t at = 0; at < pieces.size(); ++at) {
            if (!pieces[at] || pieces[at]->turns.emptiesPool) continue;
            if (pieces[at]->turns.reverses) {
                Raise(list, Backwards(pieces, at));
            } else if (pieces[at]->turns.loops) {
                for (std::size_t last : LaidAhead(pieces, at)) {
                    Raise(list, Looped(sequence, entries, last));
                    ShownAlongRoad::RaiseInto(list, ShownAlongRoad::Walk(LoopedChain(pieces, entries, last)));
                }
                AddStrikes(pieces, at, list);
            }
        }
    }

private:
    /// The pieces that may be the newest when a loop begins on the piece at `at`: those that start within the piece
    /// and the streamer's reach beyond it.
    static std::vector<std::size_t> LaidAhead(const std::vector<std::optional<LaidPiece>>& pieces, std::size_t at) {
        std::vector<std::size_t> ahead;
        const float reach = pieces[at]->length + GroundManager::DefaultRoadAddDistance;
        float start = 0;
        for (std::size_t next = at; next < pieces.size() && pieces[next] && start < reach; ++next) {
            ahead.push_back(next);
            start += pieces[next]->length;
        }
        return ahead;
    }

    /// The fixed pieces laid up to `last`, and `last` again until the repeats reach as far as a building is shown
    /// and kept behind, twice over: the road that the loop lays while its monster holds it.
    static ShownAlongRoad::Chain LoopedChain(const std::vector<std::optional<LaidPiece>>& pieces,
                                             const std::vector<std::pair<int, MapContent>>& entries, std::size_t last) {
        std::size_t first = last;
        while (first > 0 && pieces[first - 1]) --first;
        ShownAlongRoad::Chain chain(entries.begin() + static_cast<std::ptrdiff_t>(first),
                                    entries.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        const float reach = 2 * (pieces[last]->showDistance + ObstacleGroup::HideDistance);
        for (float laid = 0; pieces[last]->length > 0 && laid < reach; laid += pieces[last]->length) {
            chain.push_back(entries[last]);
        }
        return chain;
    }

    /// What strikes the monster that holds the road is spent, and the loop lays more until it falls: as many more as
    /// the strikes that its health takes.
    static void AddStrikes(const std::vector<std::optional<LaidPiece>>& pieces, std::size_t at, PreloadingData& list) {
        const float health = pieces[at]->looperHealth;
        if (health <= 0) return;
        std::map<int, int> strikes;
        for (std::size_t next : LaidAhead(pieces, at)) {
            for (const auto& [id, damage] : pieces[next]->spentOnStrike) {
                strikes[id] = std::max(strikes[id], static_cast<int>(std::ceil(health / damage)));
            }
        }
        for (const auto& [id, count] : strikes) CountOf(list.obstacleDataList, id) += count;
    }

    PreloadingData Looped(const Ref<MapRandom>& sequence, const std::vector<std::pair<int, MapContent>>& entries,
                          std::size_t last) {
        constexpr std::size_t kRepeats = 2;
        ShownAlongRoad::Chain way;
        for (std::size_t i = 0; i <= last + kRepeats; ++i) way.push_back(entries[std::min(i, last)]);
        return Run(sequence, way);
    }

    /// What the calculator counts for those entries laid in turn, with the sequence's libraries and groups.
    PreloadingData Run(const Ref<MapRandom>& sequence, const ShownAlongRoad::Chain& way) {
        const Ref<MapRandom> laid = Node::Create("Laid")->Add<MapRandom>();
        laid->mapLib = sequence->mapLib;
        laid->mapPackage = sequence->mapPackage;
        laid->mapPackageIDsArr = sequence->mapPackageIDsArr;
        for (const auto& [sceneID, entry] : way) {
            if (laid->mapContentArrList.empty() || laid->mapContentArrList.back().SceneID != sceneID) {
                laid->mapContentArrList.push_back(MapContentArr{.SceneID = sceneID});
            }
            laid->mapContentArrList.back().mapContents.push_back(entry);
        }
        calculator->Calculate(laid, part, kBuildsAtOnce);
        laid->node->Destroy();
        const XMLReader<PreloadingData> file(calculator->folder, part + ".xml");
        PreloadingData list = file.ImportXMLDataInEditorMode().value_or(PreloadingData{});
        file.DeleteXMLData();
        return list;
    }

    static std::map<std::string, int> Backwards(const std::vector<std::optional<LaidPiece>>& pieces, std::size_t at) {
        std::vector<const LaidPiece*> stretch;
        bool loops = false;
        for (std::size_t next = at; next < pieces.size() && pieces[next]; ++next) {
            stretch.push_back(&*pieces[next]);
            loops |= pieces[next]->turns.loops;
            if (next > at && pieces[next]->turns.turnsForward) break;
        }
        float reach = std::sqrt(GroundManager::ReverseAddDistance) + std::sqrt(GroundManager::AddNextMapDistance);
        float fastest = 0;
        for (const LaidPiece* piece : stretch) fastest = std::max(fastest, piece->speed);
        reach += fastest * Ground::LeaveCheckInterval;
        // A loop repeats the last piece for as long as it holds.
        if (loops && !stretch.back()->turns.turnsForward && stretch.back()->length > 0) {
            const LaidPiece* last = stretch.back();
            for (float laid = 0; laid < reach + last->length; laid += last->length) stretch.push_back(last);
        }
        std::map<std::string, int> most;
        for (std::size_t first = 0; first < stretch.size(); ++first) {
            std::map<std::string, int> standing;
            float between = 0;
            for (std::size_t next = first; next < stretch.size(); ++next) {
                if (next > first + 1) between += stretch[next - 1]->length;
                if (between >= reach) break;
                for (const auto& [name, count] : stretch[next]->builds) {
                    most[name] = std::max(most[name], standing[name] += count);
                }
            }
        }
        return most;
    }

    Ref<PreloadingResources> calculator;
    std::string part;
    PieceReader reader;
};

/// A level's file holds its sequence, and those of its branches on child nodes.
bool WriteList(const std::string& path, const fs::path& out) {
    const Ref<Template> level = Templates::Require(path);
    if (!level) return false;
    const std::string name = path.substr(path.find_last_of('/') + 1);
    std::vector<Ref<MapRandom>> sequences;
    if (const Ref<MapRandom> own = level->Get<MapRandom>()) sequences.push_back(own);
    for (const Ref<Node>& child : level->Children()) {
        if (const Ref<MapRandom> branch = child->Get<MapRandom>()) sequences.push_back(branch);
    }

    const Ref<PreloadingResources> calculator = Node::Create("Preloading")->Add<PreloadingResources>();
    calculator->folder = out.string();
    const std::string part = name + ".part";
    PreloadingData merged;
    LevelNeeds needs;
    LaidRoads laidRoads(calculator, part);
    ShownAlongRoad shownAlongRoad;
    for (const Ref<MapRandom>& sequence : sequences) {
        needs.Add(*sequence);
        calculator->Calculate(sequence, part, kBuildsAtOnce);
        const XMLReader<PreloadingData> file(calculator->folder, part + ".xml");
        PreloadingData list = file.ImportXMLDataInEditorMode().value_or(PreloadingData{});
        file.DeleteXMLData();
        laidRoads.Add(sequence, list);
        shownAlongRoad.Add(*sequence, list);
        Merge(merged, list);
    }
    calculator->node->Destroy();
    AddCarriedMonsters(merged);
    needs.Repeat(merged.monsterDataList);
    needs.RaiseTriggers(merged.obstacleDataList);
    return static_cast<bool>(XMLReader<PreloadingData>(out.string(), name + ".xml").ExportXMLDataInEditorMode(merged));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: lumenar-preload OUT\n");
        return 2;
    }
    const fs::path out = argv[1];
    // The calculator's complaints about a level's roads, such as a missing segment, are shown; the list is written.
    std::string level;
    engine::Log::AddListener([&](engine::LogLevel kind, std::string_view line) {
        if (kind == engine::LogLevel::Error) fmt::print(stderr, "{}: {}\n", level, line);
    });
    bool isSound = WriteFolders(out) && CheckNames();
    fs::create_directories(out / "PreloadingData");
    for (const std::string& path : engine::Assets::List(kLevels, ".xml")) {
        level = path;
        isSound &= WriteList(path, out / "PreloadingData");
    }
    engine::World::Reset();
    for (const std::string& fault : engine::Faults::Texts()) fmt::print(stderr, "{}\n", fault);
    return isSound && engine::Faults::Count() == 0 ? 0 : 1;
}
