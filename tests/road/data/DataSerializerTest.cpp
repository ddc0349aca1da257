#include "road/data/DataSerializer.h"

#include "road/data/DataSerializerPool.h"
#include "road/data/records/BuildGroupData.h"
#include "road/data/records/ExtendedObstacleRecords.h"
#include "road/data/records/ObstacleGroupData.h"
#include "road/track/model/SegmentSequence.h"
#include "road/track/model/TrackChunk.h"
#include "support/SceneTest.h"

namespace lumenar {
namespace {

using DataSerializerTest = engine::SceneTest;

/// Gives every field of a record, and of one record in each of its slots, a value that is not its default.
class Filler {
public:
    void Fill(IDataSerializable& record) {
        for (const DataField& field : DataSerializer::FieldsOf(record)) {
            const float n = static_cast<float>(++count) + 0.5f;
            if (auto* flag = field.As<bool>()) *flag = !*flag;
            Set(field, count + 100, n, StoredText("文" + std::to_string(count)), Vec2{n, 1}, Vec3(n, 1, 2),
                Quat{n, 1, 2, 3}, Color{n, 1, 2, 3}, Color32{1, 2, 3, 4}, StoredArray<int>{count, 1, 2, 3},
                StoredArray<float>{n, 1, 2}, StoredArray<std::string>{std::string("x")},
                StoredArray<Vec3>{Vec3(n, 1, 2)}, StoredArray<Quat>{Quat{n, 1, 2, 3}});
            if (field.records) FillSlot(*field.records, field.address, *field.factory);
        }
    }

private:
    template <class... T>
    static void Set(const DataField& field, T... values) {
        ((field.As<T>() ? void(*field.As<T>() = values) : void()), ...);
    }

    void FillSlot(const RecordSlot& slot, void* address, const IDataSerializableFactory& factory) {
        if (slot.Item()) return FillSlot(*slot.Item(), slot.Append(address), factory);
        Fill(*slot.Set(address, factory.GetInstance(1)));
    }

    int count = 0;
};

template <class T>
void ExpectRoundTrip() {
    T filled, read, blank;
    Filler().Fill(filled);
    const std::string bytes = DataSerializer::Serialize(filled);
    ASSERT_TRUE(DataSerializer::Deserialize(read, bytes));
    EXPECT_EQ(DataSerializer::Serialize(read), bytes) << typeid(T).name();
    EXPECT_NE(DataSerializer::Serialize(blank), bytes);
}

template <class T>
T ReadFrom(const DataObject& tree, T record = {}) {
    EXPECT_TRUE(DataSerializer::Deserialize(record, DataObject::ToBytes(tree)));
    return record;
}

TEST_F(DataSerializerTest, EveryRecordSurvivesWritingAndReading) {
    // Between them these hold every other kind.
    ExpectRoundTrip<SegmentSequence>();
    ExpectRoundTrip<ObstacleComponentFieldInfoData1>();
    ExpectRoundTrip<PickupSpawnGroupData1>();
    EXPECT_FALSE(Logged("Duplicated key"));
}

TEST_F(DataSerializerTest, KeysAreMatchedWithTheirBlanksAndCase) {
    ObstacleComponentFieldInfoData obstacle;
    const auto endsInBlank = [](const DataField& field) { return field.key.ends_with(' '); };
    EXPECT_EQ(std::ranges::count_if(DataSerializer::FieldsOf(obstacle), endsInBlank), 17);

    DataObject tree;
    tree.SetFloat("showRate", 0.5f);
    tree.SetFloat("OwnHideDistance ", 9);
    tree.SetFloat("upspeed", 3);
    obstacle = ReadFrom<ObstacleComponentFieldInfoData>(tree);
    EXPECT_EQ(obstacle.showRate, 1);
    EXPECT_EQ(obstacle.OwnHideDistance, 9);
    EXPECT_EQ(obstacle.upspeed, 3);
    EXPECT_EQ(obstacle.upSpeed, 15);
}

TEST_F(DataSerializerTest, AValueThatDoesNotFitLeavesTheFieldAlone) {
    DataObject tree;
    tree.SetInt("isLoop", 5);
    tree.SetFloat("AutoClose", 0);
    tree.SetInt("gravity", 3);
    tree.SetFloatArray("localPosition", std::vector<float>{1, 2, 3, 4});
    tree.SetFloatArray("awardPoses", std::vector<float>(7));
    tree.SetString("triggerTargetInfo", "no record");
    ObstacleComponentFieldInfoData before;
    before.durations = {1, 2};
    before.splineNodePos = {Vec3::One()};

    const auto after = ReadFrom(tree, before);
    EXPECT_TRUE(after.isLoop && after.AutoClose);
    EXPECT_EQ(after.gravity, 15);
    EXPECT_EQ(after.localPosition, Vec3::Zero());
    EXPECT_EQ(after.awardPoses.size(), 2u);
    EXPECT_FALSE(after.triggerTargetInfo);
    EXPECT_EQ(after.splineNodePos.size(), 1u);
    EXPECT_TRUE(after.durations.IsAbsent());
}

TEST_F(DataSerializerTest, AbsentAndEmptyStayApart) {
    PlebData pleb;
    pleb.animName = {};
    pleb.points = {};
    pleb.dropPropId = StoredArray<int>::Empty();
    const std::string bytes = DataSerializer::Serialize(pleb);
    const DataObject* tree = DataObject::FromBytes(bytes);
    EXPECT_FALSE(tree->FindValue("animName") || tree->FindValue("points"));

    PlebData read;
    EXPECT_TRUE(read.dropPropId.IsAbsent());
    DataSerializer::Deserialize(read, bytes);
    EXPECT_FALSE(read.dropPropId.IsAbsent() || read.animName.IsAbsent() || read.selfSpawnDataList.IsAbsent());
}

TEST_F(DataSerializerTest, EnumerationsGoByName) {
    PlebDataPickupVO pickup;
    pickup.type = PlebDataPickupType::抽奖券;
    EXPECT_EQ(DataObject::FromBytes(DataSerializer::Serialize(pickup))->GetString("type"), "抽奖券");

    ObstacleMultiAnimData looping;
    looping.wrapMode = StoredWrapMode::Loop;
    for (const auto& [name, mode] : {std::pair{"Clamp", StoredWrapMode::Once},
                                     {"ClampForever", StoredWrapMode::ClampForever},
                                     {"Nonsense", StoredWrapMode::Loop}}) {
        DataObject tree;
        tree.SetString("wrapMode", name);
        EXPECT_EQ(ReadFrom(tree, looping).wrapMode, mode) << name;
    }
}

TEST_F(DataSerializerTest, ValueRecordsStartFromTheirDeclaredDefaults) {
    DataObject tree, waypoint;
    waypoint.SetIntArray("trackColor", std::vector{300, 0, 0, 255});
    tree.SetDataObjectArray("waypoints", std::vector{&waypoint});
    const TrackWaypoint read = ReadFrom(tree, TrackChunk()).FirstWaypoint();
    EXPECT_EQ(read.halfWidth, 5);
    EXPECT_EQ(read.rotation.w, 0);
    EXPECT_EQ(read.sidewallColor, Color32::White());
    EXPECT_EQ(read.trackColor, (Color32{44, 0, 0, 255}));
}

struct Probe : IDataSerializable {
    std::function<void(DataSerializer&)> fields;

    explicit Probe(std::function<void(DataSerializer&)> fields) : fields(std::move(fields)) {}
    void Serialize(DataSerializer& serializer) override { fields(serializer); }
};

TEST_F(DataSerializerTest, CarriesANodesPlacement) {
    Ref<Node> node = Spawn(R"(<Node position="1 2 3" rotation="0 90 0" scale="2"/>)");
    Probe probe([&](DataSerializer& serializer) { serializer.Serialize("pose", *node); });
    const std::string bytes = DataSerializer::Serialize(probe);
    node = Node::Create();
    DataSerializer::Deserialize(probe, bytes);
    EXPECT_TRUE(engine::Near(node->TransformPoint(Vec3::Forward()), {3, 2, 3}));
}

TEST_F(DataSerializerTest, RefusesNestedCallsAndRecordsOfAnotherClass) {
    BuildGroupData plan;
    Probe nesting([&](DataSerializer&) { EXPECT_EQ(DataSerializer::Serialize(plan), ""); });
    EXPECT_NE(DataSerializer::Serialize(nesting), "");
    EXPECT_TRUE(Logged("Nested Serialize() not supported"));

    std::optional<BossData> boss{std::in_place};
    Probe mismatched(
        [&](DataSerializer& serializer) { serializer.Serialize("boss", boss, BuildGroupFactory::Instance()); });
    DataSerializer::Deserialize(mismatched, DataSerializer::Serialize(mismatched));
    EXPECT_FALSE(boss);
    EXPECT_TRUE(Logged("Unable to build IDataSerializableObject of type 0"));
}

/// Most files are a small segment, which keeps the test quick; every fiftieth holds every kind of record.
TEST(DamagedSegmentTest, GivesASegmentOrAnError) {
    SegmentSequence full;
    Filler().Fill(full);
    const auto small = SegmentSequence::GenerateStraightSegment(10, nullptr);
    const std::string sources[] = {DataSerializer::Serialize(*small, SegmentFactory::Instance()),
                                   DataSerializer::Serialize(full, SegmentFactory::Instance())};
    int errors = 0, refused = 0;
    const int listener = engine::Log::AddListener([&](engine::LogLevel, std::string_view) { ++errors; });

    constexpr int kFiles = 100000;
    engine::RandomStream random(1);
    for (int i = 0; i < kFiles; ++i) {
        std::string bytes = sources[i % 50 == 0];
        const auto place = [&] { return random.Int(4, static_cast<int>(bytes.size())); };
        for (int edits = random.Int(1, 4); edits > 0; --edits) bytes[place()] = static_cast<char>(random.Int(0, 256));
        if (i % 7 == 1) bytes.replace(place(), 4, "\xff\xff\xff\x7f");
        if (i % 7 == 2) bytes.erase(place(), random.Int(1, 9));
        if (i % 7 == 3) bytes.resize(place());

        errors = 0;
        if (DataSerializer::Deserialize(bytes, SegmentFactory::Instance())) continue;
        ++refused;
        ASSERT_GT(errors, 0) << "file " << i;
    }
    engine::Log::RemoveListener(listener);
    EXPECT_GT(refused, kFiles / 10);
    EXPECT_LT(refused, kFiles * 9 / 10);
}

}  // namespace
}  // namespace lumenar
