/*
 * Turns the text of a road description into serialized segments, keyed by name. FileCompiler runs
 * the top-level statements, follows includes into one shared scope, and gives each 'segment'
 * statement a SegmentBuilder of its own. The builder lays the tracks first, builds plans and
 * sceneries against distances measured on them, and serializes the result once its block has run.
 */
#include "road/compiler/Compiler.h"

#include <algorithm>
#include <deque>
#include <set>

#include "road/compiler/Fields.h"
#include "road/compiler/Files.h"
#include "road/compiler/Plans.h"
#include "road/data/DataSerializer.h"
#include "road/track/model/SegmentSequence.h"

namespace lumenar::roads {
namespace {

namespace fs = std::filesystem;

class SegmentBuilder {
public:
    explicit SegmentBuilder(const Pool& pool) : site{road, pool} {}

    std::string Build(Command& command) {
        // The two flags cancel out: 'mirror' on a segment whose origin is mirrored already gives
        // an unmirrored one.
        const Spot origin{.isMirrored = command.Flag("mirror") != command.Origin().isMirrored};
        SetFields(segment, command);
        // Track 1 exists before the block runs, because steps outside a 'track' block go to it.
        // The fields are set first, as it takes isForceVerticalY from them.
        road.tracks.emplace_back(std::vector<Argument>(), segment.isForceVerticalY);
        command.RunBlock(origin, [&](Command& child) { Handle(child); });

        CheckCourse();
        // Checked after the block, so a step may show a plan that is defined further down.
        if (site.plansNeeded > std::ssize(segment.obstacles))
            Reject("a step shows plan {}, which is missing", site.plansNeeded);
        // endPathID counts from 0, while Road::Track counts from 1: with two tracks, 0 and 1 are
        // valid here.
        if (segment.endPathID < 0 || segment.endPathID >= std::ssize(road.tracks)) Reject("'endPathID' names no track");
        if (!pits.empty() && segment.builds.empty()) Reject("'pits' need a scenery to join");
        // Copied rather than moved, since several sceneries can take the same pits.
        for (const auto& scenery : segment.builds) std::ranges::copy(pits, std::back_inserter(scenery->deadZone));
        for (const Course& track : road.tracks) segment.chunks.emplace_back(track.Chunks());
        std::string bytes = DataSerializer::Serialize(segment, SegmentFactory::Instance());
        if (bytes.empty()) Reject("the segment holds too many different texts");
        return bytes;
    }

private:
    void Handle(Command& command) {
        const std::string& verb = command.Verb();
        if (verb == "plan") {
            segment.obstacles.push_back(std::make_shared<ObstacleGroupData>(BuildPlan(command, site, Distances())));
        } else if (verb == "scenery") {
            segment.builds.push_back(std::make_shared<BuildGroupData>(BuildScenery(command, site, Distances())));
        } else if (verb == "pits") {
            std::ranges::move(BuildScenery(command, site, Distances()).deadZone, std::back_inserter(pits));
        } else if (!segment.obstacles.empty() || !segment.builds.empty()) {
            // Plans and sceneries are built against the marks and 'end' as they stood, so the road
            // must not grow after them.
            Reject("only 'plan' and 'scenery' can follow a plan, not '{}'", verb);
        } else if (verb == "track") {
            // Starts from the style that track 1 has at this point, and joins the road only when
            // its block is done.
            Course track(road.tracks.front().Style(), segment.isForceVerticalY);
            command.RunBlock(command.Origin(), [&](Command& child) { Lay(child, track); });
            road.tracks.push_back(std::move(track));
        } else {
            Lay(command, road.tracks.front());
        }
    }

    void Lay(Command& command, Course& track) {
        if (command.Verb() == "mark") {
            // A mark holds the length laid so far: after a first 'straight 100' it stands at about
            // 100.
            marks.push_back({command.Next("a name").Text(), track.Length()});
        } else if (!track.Handle(command)) {
            Reject("'{}' is no pattern, and no step of a course", command.Verb());
        }
    }

    void CheckCourse() const {
        for (const Course& track : road.tracks) {
            if (track.Chunks().empty()) Reject("every track needs a step, such as 'straight 100', before the plans");
        }
    }

    std::vector<Argument> Distances() const {
        CheckCourse();
        std::vector<Argument> distances = marks;
        // 'end' is the length of track 1, even for a plan that uses another track.
        distances.push_back({"end", road.tracks.front().Length()});
        return distances;
    }

    SegmentSequence segment;
    Road road;
    // Declared after road, which its initializer takes and which must be constructed by then.
    Site site;
    std::vector<Argument> marks;
    std::vector<DeadTriggerData> pits;  ///< dead zones that every scenery gets
};

class FileCompiler {
public:
    FileCompiler(const Pool& pool, SegmentFiles& segments) : pool(pool), segments(segments) {
        const std::pair<const char*, PoolList> lookups[] = {
            {"obstacle", PoolList::Obstacles}, {"pickup", PoolList::Pickups}, {"prop", PoolList::Props},
            {"monster", PoolList::Monsters},   {"bullet", PoolList::Bullets}, {"effect", PoolList::Effects},
        };
        for (const auto& [name, list] : lookups) {
            scope.functions[name] = [&pool, list = list](const Value::List& names) -> Value {
                return pool.Id(list, names.front());
            };
        }
    }

    void Run(std::string_view text, const fs::path& file, bool isIncluded) {
        // Registered before its statements run, so files that include each other do not recurse
        // without end. The canonical path makes 'a/../b' and 'b' count as one file.
        included.insert(fs::weakly_canonical(file));
        // A nested include appends to sources while this list is still being run; a deque leaves
        // its existing elements in place then, where a vector could move them.
        RunStatements(sources.emplace_back(ParseStatements(text, file.string())), scope, {}, [&](Command& command) {
            if (command.Verb() == "include") return Include(file.parent_path() / command.Next("a file's name").Text());
            if (command.Verb() != "segment") Reject("'{}' cannot stand outside a segment", command.Verb());
            if (isIncluded) Reject("an included file holds only constants and patterns");
            AddSegment(command);
        });
    }

private:
    void Include(const fs::path& file) {
        if (!fs::is_regular_file(file)) Reject("there is no file {}", file.string());
        // A repeated include does nothing, as the shared scope has the file's constants and
        // patterns from the first time.
        if (!included.contains(fs::weakly_canonical(file))) Run(ReadFile(file), file, true);
    }

    void AddSegment(Command& command) {
        const std::string name = command.Next("a name").Text();
        if (name.empty() || name.find_first_of("/\\.") != name.npos) Reject("'{}' cannot name a file", name);
        if (segments.contains(name)) Reject("there is a segment '{}' already", name);
        std::string bytes = SegmentBuilder(pool).Build(command);
        // Reached only if Build did not throw, so a rejected segment leaves no entry, while those
        // added before it stay.
        segments.emplace(name, std::move(bytes));
    }

    const Pool& pool;
    SegmentFiles& segments;
    Scope scope = BuiltInScope();
    std::deque<std::vector<Statement>> sources;  ///< patterns point into these
    std::set<fs::path> included;
};

}  // namespace

void Compile(std::string_view text, const fs::path& file, const Pool& pool, SegmentFiles& segments) {
    FileCompiler(pool, segments).Run(text, file, false);
}

}  // namespace lumenar::roads
