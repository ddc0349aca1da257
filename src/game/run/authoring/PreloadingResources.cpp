/*
 * Simulates a run through map sequences and writes, for each, an XML file with the largest number
 * of each build and obstacle needed at one time and the monster ids that occur. Calculate goes
 * through a sequence entry by entry; CalculateFrom finds what can follow an entry, and each
 * resulting pair goes to CalculateSegment. There the second piece is joined to the end of the
 * first, its contents are handed to the two counters, and Move steps along the first piece so that
 * they are taken and released by distance. The counters, the placement and the current pair live
 * in members and carry over from one pair to the next, so the order of the runs affects the
 * result.
 */
#include "game/run/authoring/PreloadingResources.h"

#include "game/obstacles/plans/ObstacleGroup.h"
#include "game/run/ground/RoadModelConfig.h"
#include "game/run/pool/AssetManager.h"
#include "game/run/pool/PreloadingData.h"
#include "game/run/pool/XMLReader.h"
#include "road/data/records/BuildGroupData.h"
#include "road/data/records/ObstacleGroupData.h"

namespace lumenar {
namespace {

using engine::Log;
using Entry = PreloadingResources::Entry;

const Register<PreloadingResources> kRegistered;

constexpr float kTick = 0.02f;
constexpr int kShowPlanStep = 22;

Quat TransformLocalRot(const TrackWaypoint& waypoint) { return waypoint.ModelRotation() * waypoint.rotation; }

// Takes a waypoint out of its model's space into that of the piece; a Placement then carries it on
// into the run.
Vec3 TransformLocalPos(const TrackWaypoint& waypoint) {
    return waypoint.ModelRotation() * waypoint.position + waypoint.ModelPosition();
}

void Complain(const MapContent& entry, std::string_view what) {
    Log::Error(fmt::format("{}_{}_{}{}", entry.mapID, entry.obstacleID, entry.decorationID, what));
}

/// Null for a number, from 1, that the list lacks.
template <class Plan>
const Plan* PlanOf(const StoredArray<std::shared_ptr<Plan>>& plans, int number) {
    return number >= 1 && number <= std::ssize(plans) ? plans[number - 1].get() : nullptr;
}

bool IsRandom(const Entry& entry) { return entry.content.type == MapType::随机; }
bool IsFixed(const Entry& entry) { return entry.content.type == MapType::指定; }

/// The fixed entries that a random one can become.
std::vector<Entry> Expand(MapRandom& sequence, const Entry& entry) {
    // An entry that is not random stands for itself. A random one yields the items of its library
    // for its speed, under its own scene, or nothing if the library number is out of range.
    if (!IsRandom(entry)) return {entry};
    std::vector<Entry> entries;
    if (const int library = entry.content.mapID; library >= 1 && library <= std::ssize(sequence.mapLib)) {
        for (const MapContent& item : sequence.mapLib[library - 1].GetMapContentArray(entry.content.speed)) {
            entries.push_back({item, entry.sceneID});
        }
    }
    return entries;
}

// The entry at the index tells through its speed how many entries after it belong together: a
// speed of 3 at index 5 selects 6, 7 and 8. Those beyond the end are left out.
std::vector<Entry> CountedBy(const std::vector<MapContentArr>& list, int index) {
    std::vector<Entry> entries;
    const std::optional<Entry> special = PreloadingResources::GetMapContent(list, index);
    for (int i = 1; special && i <= static_cast<int>(special->content.speed); ++i) {
        if (const auto entry = PreloadingResources::GetMapContent(list, index + i)) entries.push_back(*entry);
    }
    return entries;
}

}  // namespace

void MapRandomInfo::Describe(Type<MapRandomInfo>& type) {
    type.Field("mapRandom", &MapRandomInfo::mapRandom).Field("buildStatic", &MapRandomInfo::buildStatic);
}

void PreloadingResources::Describe(Type<PreloadingResources>& type) {
    type.Field("mapRandomList", &PreloadingResources::mapRandomList)
        .Field("folder", &PreloadingResources::folder)
        .Method("AddMapRandomInfoOneKey", &PreloadingResources::AddMapRandomInfoOneKey)
        .Method("CalculateAll", &PreloadingResources::CalculateAll);
}

// The rows are made anew from the direct children, so a buildStatic set on an earlier row is not
// kept.
void PreloadingResources::AddMapRandomInfoOneKey() {
    mapRandomList.clear();
    for (const Ref<Node>& child : node->Children()) {
        if (const Ref<MapRandom> sequence = child->Get<MapRandom>()) mapRandomList.push_back({sequence});
    }
}

void PreloadingResources::CalculateAll() {
    // Each row must hold a sequence, because the name of its node is read for the file before
    // Calculate gets to check it.
    for (const MapRandomInfo& row : mapRandomList)
        Calculate(row.mapRandom, row.mapRandom->node->Name(), row.buildStatic);
}

// The index runs through the scenes as if they were one list: with scenes of 3 and 4 entries,
// index 5 is the third entry of the second scene. An index past the end gives nothing, which is
// how the callers notice the end.
std::optional<Entry> PreloadingResources::GetMapContent(const std::vector<MapContentArr>& list, int index) {
    for (const MapContentArr& scene : list) {
        if (index >= 0 && index < std::ssize(scene.mapContents)) return Entry{scene.mapContents[index], scene.SceneID};
        index -= static_cast<int>(scene.mapContents.size());
    }
    return std::nullopt;
}

void PreloadingResources::Calculate(Ref<MapRandom> mapRandom, const std::string& fileName, bool isStatic) {
    Clear();
    if (!mapRandom || mapRandom->mapContentArrList.empty()) return;
    isBuildStatic = isStatic;
    isFirstObstacle = true;
    MonsterCount = 0;
    for (int index = 0; GetMapContent(mapRandom->mapContentArrList, index); ++index) CalculateFrom(*mapRandom, index);
    Log::Info(fmt::format("{}:怪物数量：{}", mapRandom->node->Name(), MonsterCount));
    // The export reads the counters, so it has to come before they are cleared. A sequence without
    // scenes returned earlier and writes no file.
    ExportXML(fileName);
    Clear();
}

void PreloadingResources::CalculateFrom(MapRandom& sequence, int index) {
    const std::vector<MapContentArr>& list = sequence.mapContentArrList;
    // Can be dereferenced, since Calculate calls this only for an index that has an entry.
    const Entry current = *GetMapContent(list, index);
    if (current.content.type == MapType::特殊) return;
    curMapContent = current;
    int nextIndex = index + 1;
    std::optional<Entry> next = GetMapContent(list, nextIndex);
    if (next && IsRandom(current) && IsFixed(*next)) {
        // A fixed entry follows directly, so each piece the random one can become is run against
        // it and no search is needed.
        for (const Entry& piece : Expand(sequence, current)) Run(piece, *next);
        return;
    }
    // Runs every piece that either side can be; the next entry then stands at the last of them, a fixed one.
    const auto runExpansions = [&] {
        // Starts from curMapContent, which Run overwrites. After one expansion it is the last
        // piece run, so a further expansion goes on from that piece alone. With currents A, B and
        // nexts C, D the runs are A-C, A-D, B-C and B-D, and the search goes on with B and D.
        const std::vector<Entry> currents = Expand(sequence, curMapContent), nexts = Expand(sequence, *next);
        for (const Entry& first : currents) {
            for (const Entry& second : nexts) Run(first, second);
        }
        next = currents.empty() || nexts.empty() ? std::nullopt : std::optional(nexts.back());
        return next.has_value();
    };
    for (int wraps = 0;;) {
        if (!next) {
            // The end of the sequence leads to its start; a second time, it holds no piece to follow.
            if (++wraps > 1) return;
            // The last entry is followed by the first, as in an endless run. The start exists,
            // because the current entry itself is in the list.
            next = GetMapContent(list, nextIndex = 0);
            if ((IsRandom(curMapContent) || IsRandom(*next)) && !runExpansions()) return;
        } else if (IsFixed(*next)) {
            break;
        } else if (IsRandom(*next)) {
            if (!runExpansions()) return;
        } else {
            // Entries that are neither fixed nor random are stepped over: in fixed A, special S,
            // fixed B, the entry A is paired with B.
            next = GetMapContent(list, ++nextIndex);
        }
    }
    // The walk closes with the pair as the runs before left it.
    Run(curMapContent, *next);
}

void PreloadingResources::Run(const Entry& current, const Entry& next) {
    // The pair is kept in the members because CalculateFrom continues from curMapContent, both for
    // later expansions and for its closing run.
    curMapContent = current;
    nextMapContent = next;
    CalculateSegment(current, next);
}

void PreloadingResources::CalculateBossSegmentLoop(const std::vector<MapContentArr>& list, int index) {
    const std::vector<Entry> ring = CountedBy(list, index);
    // The remainder leads the last entry back to the first: three entries give 0-1, 1-2 and 2-0,
    // and a single entry follows itself.
    for (std::size_t i = 0; i < ring.size(); ++i) CalculateSegment(ring[i], ring[(i + 1) % ring.size()]);
}

void PreloadingResources::CalculateSegmentSkip(const std::vector<MapContentArr>& list, int index) {
    const std::vector<Entry> ring = CountedBy(list, index);
    if (const auto after = GetMapContent(list, index + static_cast<int>(ring.size()) + 1)) {
        // Each entry of the group is run straight into the one behind the group, as though the
        // others were skipped.
        for (const Entry& entry : ring) CalculateSegment(entry, *after);
    }
}

void PreloadingResources::CalculateSegment(const Entry& currentEntry, const Entry& nextEntry) {
    if (currentEntry.content.type == MapType::特殊 || nextEntry.content.type == MapType::特殊) return;
    // Move advances by a step derived from the speed and would never reach the end of a stretch
    // with a step of zero.
    if (currentEntry.content.speed <= 0) return Complain(currentEntry.content, "速度不大于0");
    const Side current{currentEntry.content, ReadSegment(currentEntry.sceneID, currentEntry.content.mapID)};
    const Side next{nextEntry.content, ReadSegment(nextEntry.sceneID, nextEntry.content.mapID)};
    // ReadSegment has already reported the piece that could not be had.
    if (!current.segment || !next.segment) return;
    for (const Side& side : {current, next}) {
        // This only reports. The run goes on, and PlanOf gives null for such a number, so the
        // piece simply has no builds.
        if (side.entry.decorationID > std::ssize(side.segment->builds)) Complain(side.entry, "不存在");
    }
    if (isBuildStatic) {
        // The builds of both pieces are held together and then all freed, so the count is the
        // largest need of one pair, not a sum over pairs. If a pair takes 2 and 3 of a kind, 5 are
        // needed; a later pair with 1 and 2 is served from those 5.
        CalculateBuildStatic(current.Builds());
        CalculateBuildStatic(next.Builds());
        buildList.ReleaseAll();
    }

    for (int track = 0; track < current.segment->GetTrackCount(); ++track) {
        const std::vector<TrackWaypoint> road = GetSegmentWayPoints(current.segment, track);
        // A copy, because nextPlacement changes with each following track while the current piece
        // must stay where it is.
        const Placement placement = nextPlacement;
        for (int nextTrack = 0; nextTrack < next.segment->GetTrackCount(); ++nextTrack) {
            const std::vector<TrackWaypoint> onward = GetSegmentWayPoints(next.segment, nextTrack);
            if (road.empty() || onward.empty()) continue;
            for (const Side& side : {current, next}) {
                if (side.entry.obstacleID > std::ssize(side.segment->obstacles)) Complain(side.entry, "不存在");
            }
            nextPlacement.rotation =
                TransformLocalRot(onward.front()).Inverse() * (placement.rotation * TransformLocalRot(road.back()));
            // Puts the first waypoint of the next piece on the last of this one, and needs the new
            // rotation to do so. Without any turn, an end at 100 and a first waypoint at -5 place
            // the next piece at 105.
            nextPlacement.position =
                placement * TransformLocalPos(road.back()) - nextPlacement.rotation * TransformLocalPos(onward.front());

            // Only the very first run of a sequence shows its current piece; after that, contents
            // enter as the next side of a pair.
            if (std::exchange(isFirstObstacle, false)) Show(current, placement);
            // The next piece is shown before the hero moves, so that its things can come into
            // reach while he is still on this one.
            Show(next, nextPlacement);
            Move(road, placement, current.entry.speed);
            // Show took these builds outright, without placing them, so MoveTo does not release
            // them. They are given back once the run along their piece is done.
            if (!isBuildStatic && current.IsBuiltAtOnce()) CalculateBuildRecycleStatic(current.Builds());
        }
    }
}

const BuildGroupData* PreloadingResources::Side::Builds() const { return PlanOf(segment->builds, entry.decorationID); }

std::shared_ptr<SegmentSequence> PreloadingResources::ReadSegment(int sceneID, int roadID) {
    const std::string name = fmt::format("Road_{}_{}", sceneID, roadID);
    // The result of a load is stored even when it is null, so a piece that does not exist is
    // looked for once per sequence. Scene 3 and road 12 give the name Road_3_12.
    if (!segmentList.contains(name)) segmentList[name] = AssetManager::LoadRoadSystemSegment(name);
    const std::shared_ptr<Segment>& segment = segmentList[name];
    auto sequence = std::dynamic_pointer_cast<SegmentSequence>(segment);
    // Two failures share this message: a piece of another type, and one that could not be loaded.
    if (!sequence) Log::Error(name + (segment ? "类型与SegmentSequence类型不匹配" : "不存在"));
    return sequence;
}

std::vector<TrackWaypoint> PreloadingResources::GetSegmentWayPoints(const std::shared_ptr<Segment>& segment,
                                                                    int trackId) {
    std::optional<RoadModelConfig::BuiltTrack> track =
        RoadModelConfig::CreateChunkFromSegmentGenerator(segment, {}, trackId);
    // An empty list stands for a track that could not be built; CalculateSegment passes over it.
    return track ? std::move(track->waypoints) : std::vector<TrackWaypoint>();
}

void PreloadingResources::Show(const Side& side, const Placement& placement) {
    if (const ObstacleGroupData* plan = PlanOf(side.segment->obstacles, side.entry.obstacleID)) {
        GetObstacleData(*side.segment, side.entry.obstacleID, placement, plan->ShowDistance);
    }
    const BuildGroupData* group = side.Builds();
    // In the static mode CalculateSegment has already counted the builds of both pieces, and
    // placing them here would count them twice.
    if (isBuildStatic || !group) return;
    if (side.IsBuiltAtOnce()) return CalculateBuildStatic(group);
    for (const BuildInfoData& build : group->buildList) {
        buildList.Place({build.buildName, placement * build.localPosition, group->ShowDistance});
    }
}

// Places the obstacles of a plan and follows the steps that show further plans. Those plans use
// the distance of the outermost one, not their own.
void PreloadingResources::GetObstacleData(const SegmentSequence& segment, int planId, const Placement& placement,
                                          float showDistance, std::vector<int> open) {
    const ObstacleGroupData* plan = PlanOf(segment.obstacles, planId);
    if (!plan) return;
    // A plan whose steps show it again, at once or through other plans, would be counted without end.
    if (std::ranges::find(open, planId) != open.end()) return;
    // The list is passed by value and so holds only the plans on the way to this one. A plan
    // reached by two separate ways is counted for each, while 1 to 2 and back to 1 stops.
    open.push_back(planId);

    for (const auto& obstacle : plan->obstacleInfoList) {
        obstacleList.Place({obstacle.obstacleID, placement * obstacle.localPosition, showDistance});
    }
    for (const auto& trigger : plan->obstacleTriggerInfoList) {
        obstacleList.Place({trigger.ObstacleID, placement * trigger.localPosition, showDistance});
    }
    for (const auto& trigger : plan->obstacleTriggerInfoList) {
        for (const auto* steps : {&trigger.ecfgs, &trigger.afterDefenseEcfgs, &trigger.afterWaveDefenseEcfgs}) {
            for (const ExecuteConfigInfoData& step : *steps) {
                if (step.executeType != kShowPlanStep || step.obstacleID < 1) continue;
                if (!PlanOf(segment.obstacles, step.obstacleID)) {
                    // Only the first list of steps reports a plan beyond the plans; the lists run after a defence
                    // skip it quietly.
                    if (steps == &trigger.ecfgs) Log::Error("有个显示障碍方案的Id超过了障碍方案数量");
                    continue;
                }
                GetObstacleData(segment, step.obstacleID, placement, showDistance, open);
            }
        }
        for (const auto& wave : trigger.mgCfgs) {
            // Each generator counts with the most monsters it can produce.
            for (const auto& generator : wave.generators) AddMonsters(generator.MonsterID, generator.maxNum);
        }
        GetSmsInfoData(trigger, placement, showDistance);
    }
    for (const auto& monster : plan->monsterInfoList) AddMonsters(monster.monsterID, 1);
}

void PreloadingResources::GetSmsInfoData(const ObstacleTriggerInfoData& trigger, const Placement& placement,
                                         float showDistance) {
    for (const SimpleMonsterGeneratorInfoData& generator : trigger.smgInfoDatas) {
        // A generator marked as both counts as a monster. An obstacle is placed once, at the
        // trigger's position, whatever the generator's maxNum is.
        if (generator.isMonster) {
            AddMonsters(generator.MonsterID, generator.maxNum);
        } else if (generator.isObstacle) {
            obstacleList.Place({generator.ObstacleID, placement * trigger.localPosition, showDistance});
        }
    }
}

// The count adds up every monster met, whereas the list holds an id once. Only the list goes into
// the file; the count is just logged.
void PreloadingResources::AddMonsters(int id, int count) {
    MonsterCount += static_cast<float>(count);
    if (!CheckMonsterExist(id)) monsterList.push_back(id);
}

void PreloadingResources::CalculateBuildStatic(const BuildGroupData* group) {
    if (!group) return;
    for (const BuildInfoData& build : group->buildList) buildList.Take(build.buildName);
}

// The counterpart of CalculateBuildStatic: it must get the same group that was taken, or the free
// numbers no longer match.
void PreloadingResources::CalculateBuildRecycleStatic(const BuildGroupData* group) {
    if (!group) return;
    for (const BuildInfoData& build : group->buildList) buildList.Release(build.buildName);
}

void PreloadingResources::Move(std::span<const TrackWaypoint> waypoints, const Placement& placement, float speed) {
    const auto look = [this](Vec3 position, Vec3 forward) {
        // Both counters see the same positions, so builds and obstacles are shown and released by
        // the same run.
        obstacleList.MoveTo(position, forward, ObstacleGroup::HideDistance);
        buildList.MoveTo(position, forward, ObstacleGroup::HideDistance);
    };
    // The distance covered between two looks: a speed of 10 gives 0.2.
    const float step = speed * kTick;
    float along = step;
    // Written as a sum because the size is unsigned: with no waypoints, a size less one would wrap
    // round.
    for (std::size_t i = 0; i + 1 < waypoints.size(); ++i) {
        const Vec3 from = placement * TransformLocalPos(waypoints[i]);
        const Vec3 to = placement * TransformLocalPos(waypoints[i + 1]);
        const Vec3 forward = (to - from).Normalized();
        const float length = Distance(from, to);
        for (; along < length; along += step) look(from + forward * along, forward);
        // What is left of a step carries over the corner, which keeps the looks evenly spaced.
        // With a step of 0.2 on a stretch of 0.5, the looks fall at 0.2 and 0.4, and the next one
        // at 0.1 of the following stretch.
        along -= length;
        // The steps seldom land on the end itself, so the last waypoint gets a look of its own.
        if (i + 2 == waypoints.size()) look(to, forward);
    }
}

void PreloadingResources::ExportXML(const std::string& name) const {
    PreloadingData data{.monsterDataList = monsterList};
    // Only the peak is written; the free number is a working value of the simulation.
    for (const auto& tally : buildList.Tallies()) data.buildDataList.push_back({tally.key, tally.needed});
    for (const auto& tally : obstacleList.Tallies()) data.obstacleDataList.push_back({tally.key, tally.needed});
    if (!XMLReader<PreloadingData>(folder, name + ".xml").ExportXMLDataInEditorMode(data)) {
        Log::Error(fmt::format("{}/{}.xml could not be written", folder, name));
    }
}

void PreloadingResources::Clear() {
    segmentList.clear();
    // A fresh counter also drops the things still waiting or on show, so nothing placed for one
    // sequence is counted in the next.
    buildList = {};
    obstacleList = {};
    monsterList.clear();
}

}  // namespace lumenar
