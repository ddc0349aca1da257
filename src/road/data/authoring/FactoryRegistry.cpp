/*
 * Keeps one table that pairs each listed factory's class name with its shared instance, and
 * searches it in both directions. A holder stores the name that NameOf gives and later passes it
 * to Find to get the same instance back. The names come from the C++ classes themselves through
 * ClassName, so renaming a factory class also changes the key that stored names must match.
 */
#include "road/data/authoring/FactoryRegistry.h"

#include <cxxabi.h>

#include "road/data/records/BuildGroupData.h"
#include "road/data/records/ExtendedObstacleRecords.h"
#include "road/data/records/ObstacleGroupData.h"
#include "road/track/mesh/ExtraSidewallMeshGenerator.h"
#include "road/track/mesh/RoadShoulderMeshGenerator.h"
#include "road/track/mesh/SidewallMeshGenerator.h"
#include "road/track/mesh/TrackMeshGenerator.h"
#include "road/track/model/Segment.h"
#include "road/track/model/WaypointModifier.h"

namespace lumenar {
namespace {

struct Entry {
    std::string name;
    // Not owned; it points at the object that the factory's Instance() returns.
    const IDataSerializableFactory* factory;
};

template <class... Factory>
std::vector<Entry> EntriesOf() {
    // The pack expands to one entry for each factory type, in the order of the type list.
    return {{ClassName(typeid(Factory)), &Factory::Instance()}...};
}

const std::vector<Entry>& Entries() {
    // Built on the first call and then kept, so code that runs during static initialisation can
    // search it too. A factory left out of this list cannot be found by name.
    static const std::vector<Entry> entries =
        EntriesOf<SegmentFactory, TrackChunkFactory, TrackChunkStartPositionFactory, TrackWaypointFactory,
                  WaypointModifierFactory, TrackMeshGeneratorFactory, RoadShoulderMeshGeneratorFactory,
                  SidewallMeshGeneratorFactory, ExtraSidewallMeshGeneratorFactory, BuildComponentFactory,
                  BuildInfoFactory, BoxColliderFactory, DeadTriggerFactory, RoadChangeFactory, RoadSplineFactory,
                  FishPushFactory, BuildGroupFactory, CameraParameterRecorderFactory, SwicthRoadModeFactory,
                  StoryControlFactory, TutorialShowFactory, BossAttackRandomFactory, BossRewardFactory,
                  EnemyControlFactory, EnemyContainerFactory, BossDataDropItemVOFactory, BossDataDropVOFactory,
                  BossDataFactory, PlebDataPickupVOFactory, PlebDataFactory, ObstacleMoreDataFactory,
                  ObstacleMultiAnimDataFactory, ObstacleMultiAnimTriggerDataFactory, ObstacleComponentCurvedFactory,
                  ObstacleComponentDebuffFactory, KeyframeAnimAttributeFactory, CatchObstacleInfoFactory,
                  BrokenLineAnimEventFactory, TriggerTargetFactory, ObstacleAnimClipFactory,
                  ChangePointExMotionDataFactory, BaseMovePathInfoFactory, ObstacleGroupFactory,
                  ObstacleComponentFieldInfoFactory, ObstacleContainerFieldInfoFactory, MonsterFieldInfoFactory,
                  PropSpawnInfoFactory, PickupSpawnGroupFactory, BuffPropInfoFactory, ExecuteConfigInfoFactory,
                  SimpleMonsterGeneratorInfoFactory, MonsterGeneratorInfoFactory, MonsterGeneratorConfigInfoFactory,
                  ChangeCameraAttriInfoFactory, ObstacleTriggerInfoFactory>();
    return entries;
}

}  // namespace

const IDataSerializableFactory* FactoryRegistry::Find(std::string_view className) {
    const auto found = std::ranges::find(Entries(), className, &Entry::name);
    return found == Entries().end() ? nullptr : found->factory;
}

std::string FactoryRegistry::NameOf(const IDataSerializableFactory& factory) {
    // Compares addresses, not types: only the registered instance itself matches. Another object
    // falls back to the name of its run-time class, which Find knows only if an entry has the same
    // name.
    const auto found = std::ranges::find(Entries(), &factory, &Entry::factory);
    return found == Entries().end() ? ClassName(typeid(factory)) : found->name;
}

std::string ClassName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence the free as deleter. It returns null
    // on failure, and then the raw type name is used.
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string name = full ? full.get() : type.name();
    // "lumenar::BuildGroupData" is cut after its last colon to "BuildGroupData". A name without a
    // colon stays whole, because npos + 1 wraps to 0.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace lumenar
