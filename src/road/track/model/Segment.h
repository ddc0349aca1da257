#pragma once
#include "road/data/Stored.h"
#include "road/track/model/RandomGenerator.h"
#include "road/track/model/RecordFamilyFactory.h"

namespace lumenar {

class TrackChunk;
struct BuildGroupData;
struct ObstacleGroupData;

enum class SegmentType { None, Sequence };

/// The content of one segment file, which hands out its chunks one by one. One cursor serves all tracks: call Init
/// before walking each. The base holds nothing.
class Segment : public IDataSerializable {
public:
    using ObstaclePlans = StoredArray<std::shared_ptr<ObstacleGroupData>>;
    using BuildPlans = StoredArray<std::shared_ptr<BuildGroupData>>;

    explicit Segment(SegmentType type = SegmentType::None) : type(type) {}

    const SegmentType type;
    float probability = 0;
    std::string id;  ///< the name of the file it was read from
    RandomGenerator rnd;

    void Serialize(DataSerializer&) override {}

    void Init(int randomSeed);
    virtual bool HasNextChunk(int /*trackId*/) const { return true; }
    virtual std::shared_ptr<TrackChunk> GetNextChunk(int /*trackId*/) { return nullptr; }
    virtual int GetTrackCount() const { return 0; }
    virtual const ObstaclePlans& GetObstacles() const;
    virtual const BuildPlans& GetBuilds() const;

protected:
    virtual void OnInit() {}
};

class SegmentFactory : public RecordFamilyFactory<SegmentFactory, Segment> {
public:
    static std::shared_ptr<Segment> GetGenerator(SegmentType type);
    std::map<int, std::string> GetTypes() const override { return {{0, "无"}, {1, "序列"}}; }
};

}  // namespace lumenar
