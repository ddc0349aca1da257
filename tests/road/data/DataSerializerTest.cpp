/*
 * Checks how records are written to bytes and read back, and what a read does with keys or values
 * that do not fit. Records are filled through their field lists, or hand-built trees are turned
 * into bytes and read, so the tests work on the stored form as well as on the records. Default
 * records are compared with literal strings that fix key spelling, order and default values.
 * Further tests cover the reflection helpers used for authoring, partial copies between records,
 * nested calls, and segments whose bytes have been damaged.
 */
#include "road/data/DataSerializer.h"

#include "road/data/DataSerializerPool.h"
#include "road/data/ReflectionUtils.h"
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
    // Walks the field list of the record, so a field added to a record is filled without a change
    // here. Nested records come back to this method through FillSlot, so a record type that held a
    // slot of its own type would never finish.
    void Fill(IDataSerializable& record) {
        for (const DataField& field : DataSerializer::FieldsOf(record)) {
            // The counter rises before its value is used: the first field gets the float 1.5, the
            // integer 101 and the text ending in 1. The added half keeps a float from being a
            // whole number, so a fraction lost on the way would show.
            const float n = static_cast<float>(++count) + 0.5f;
            // Flags are inverted rather than set to true, because some of them default to true.
            if (auto* flag = field.As<bool>()) *flag = !*flag;
            // Every candidate value is offered and only the one whose type matches the field is
            // taken, so the caller needs no switch over types. A field type not in this list keeps
            // its default, and a new type has to be added here.
            Set(field, count + 100, n, StoredText("文" + std::to_string(count)), Vec2{n, 1}, Vec3(n, 1, 2),
                Quat{n, 1, 2, 3}, Color{n, 1, 2, 3}, Color32{1, 2, 3, 4}, StoredArray<int>{count, 1, 2, 3},
                StoredArray<float>{n, 1, 2}, StoredArray<std::string>{std::string("x")},
                StoredArray<Vec3>{Vec3(n, 1, 2)}, StoredArray<Quat>{Quat{n, 1, 2, 3}});
            if (field.records) FillSlot(*field.records, field.address, *field.factory);
        }
    }

private:
    // Folds over the candidate types: As gives null for a type the field does not hold, and that
    // candidate is skipped. Both branches are void because the conditional needs one common type.
    template <class... T>
    static void Set(const DataField& field, T... values) {
        ((field.As<T>() ? void(*field.As<T>() = values) : void()), ...);
    }

    // A slot with an item slot is a list: one element is appended and the call repeats for that
    // element, which also handles lists of lists. A slot without one takes a single record from
    // the factory, and that record is filled in turn.
    void FillSlot(const RecordSlot& slot, void* address, const IDataSerializableFactory& factory) {
        if (slot.Item()) return FillSlot(*slot.Item(), slot.Append(address), factory);
        Fill(*slot.Set(address, factory.GetInstance(1)));
    }

    // Runs on through nested records, so the numbers given to an outer record and to the records
    // inside it differ within one fill.
    int count = 0;
};

// Compares bytes instead of members, so a record needs no equality operator. Reading and then
// writing again must give the same bytes, which fails if a value is lost or altered on the way in.
template <class T>
void ExpectRoundTrip() {
    // Three separate records, so that nothing in the one being read can come from the filled one
    // except through the bytes.
    T filled, read, blank;
    Filler().Fill(filled);
    const std::string bytes = DataSerializer::Serialize(filled);
    ASSERT_TRUE(DataSerializer::Deserialize(read, bytes));
    EXPECT_EQ(DataSerializer::Serialize(read), bytes) << typeid(T).name();
    // Without this, a record that wrote none of its fields would pass the comparison above, since
    // both sides would be equally bare.
    EXPECT_NE(DataSerializer::Serialize(blank), bytes);
}

// Sends a hand-built tree through bytes, so it takes the same path as stored data. The record
// passed in supplies the values held before the read; without one it starts from its defaults and
// the caller has to name the type.
template <class T>
T ReadFrom(const DataObject& tree, T record = {}) {
    // An EXPECT and not an ASSERT, because a gtest ASSERT returns without a value and cannot be
    // used in a function that returns one.
    EXPECT_TRUE(DataSerializer::Deserialize(record, DataObject::ToBytes(tree)));
    return record;
}

TEST_F(DataSerializerTest, EveryRecordSurvivesWritingAndReading) {
    // Between them these hold every other kind.
    ExpectRoundTrip<SegmentSequence>();
    // A failed ASSERT inside the helper leaves only the helper, so the remaining records are still
    // tried.
    ExpectRoundTrip<ObstacleComponentFieldInfoData1>();
    ExpectRoundTrip<PickupSpawnGroupData1>();
    // Looked up after all three records were written and read, so a key used twice within any of
    // them is caught here.
    EXPECT_FALSE(Logged("Duplicated key"));
}

TEST_F(DataSerializerTest, KeysAreMatchedWithTheirBlanksAndCase) {
    ObstacleComponentFieldInfoData obstacle;
    const auto endsInBlank = [](const DataField& field) { return field.key.ends_with(' '); };
    // Thirteen of the seventeen show up with their blank in the default form checked in
    // PlanRecordsKeepTheirKeysAndDefaults. The other four belong to fields that a default record
    // does not write.
    EXPECT_EQ(std::ranges::count_if(DataSerializer::FieldsOf(obstacle), endsInBlank), 17);

    DataObject tree;
    // The key of this field ends in a blank, so the trimmed spelling matches nothing and the
    // default 1 stays.
    tree.SetFloat("showRate", 0.5f);
    tree.SetFloat("OwnHideDistance ", 9);
    tree.SetFloat("upspeed", 3);
    obstacle = ReadFrom<ObstacleComponentFieldInfoData>(tree);
    EXPECT_EQ(obstacle.showRate, 1);
    EXPECT_EQ(obstacle.OwnHideDistance, 9);
    // The record has two fields whose keys differ only in case. The stored 3 reaches upspeed
    // alone, while upSpeed keeps its default 15; matching without regard to case would mix them
    // up.
    EXPECT_EQ(obstacle.upspeed, 3);
    EXPECT_EQ(obstacle.upSpeed, 15);
}

TEST_F(DataSerializerTest, AValueThatDoesNotFitLeavesTheFieldAlone) {
    DataObject tree;
    // Flags are stored as integers and any value other than zero counts as true, so 5 turns isLoop
    // on from its default of false.
    tree.SetInt("isLoop", 5);
    // A float is not taken for a flag, so AutoClose keeps its default true instead of turning
    // false.
    tree.SetFloat("AutoClose", 0);
    // An integer is not widened for a float field either: gravity stays at 15.
    tree.SetInt("gravity", 3);
    // A vector field wants exactly three numbers. Four are refused as a whole, and the first three
    // are not picked out.
    tree.SetFloatArray("localPosition", std::vector<float>{1, 2, 3, 4});
    // An array of vectors is more lenient than a single vector: seven floats give two whole
    // elements of three, and the one left over is dropped.
    tree.SetFloatArray("awardPoses", std::vector<float>(7));
    tree.SetString("triggerTargetInfo", "no record");
    ObstacleComponentFieldInfoData before;
    // These two arrays have no key in the tree, and their types treat that differently:
    // splineNodePos keeps its element, while durations loses its two values and becomes absent.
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

// Absent means that no key is written, while empty means that the key is written with nothing in
// it. A default PlebData has an empty animName and empty points but an absent dropPropId; the test
// reverses all three.
TEST_F(DataSerializerTest, AbsentAndEmptyStayApart) {
    PlebData pleb;
    pleb.animName = {};
    pleb.points = {};
    pleb.dropPropId = StoredArray<int>::Empty();
    const std::string bytes = DataSerializer::Serialize(pleb);
    const DataObject* tree = DataObject::FromBytes(bytes);
    // An absent value leaves no trace in the tree, not even a key with an empty value.
    EXPECT_FALSE(tree->FindValue("animName") || tree->FindValue("points"));

    PlebData read;
    EXPECT_TRUE(read.dropPropId.IsAbsent());
    DataSerializer::Deserialize(read, bytes);
    // dropPropId was absent in the fresh record, so only the stored empty array can have changed
    // it. animName had no key in the bytes and therefore keeps the empty default of the fresh
    // record.
    EXPECT_FALSE(read.dropPropId.IsAbsent() || read.animName.IsAbsent() || read.selfSpawnDataList.IsAbsent());
}

TEST_F(DataSerializerTest, EnumerationsGoByName) {
    PlebDataPickupVO pickup;
    pickup.type = PlebDataPickupType::抽奖券;
    // Looks in the tree rather than reading the record back, because a number written and read
    // again would pass a round trip as well.
    EXPECT_EQ(DataObject::FromBytes(DataSerializer::Serialize(pickup))->GetString("type"), "抽奖券");

    ObstacleMultiAnimData looping;
    // Starts at Loop so that the outcomes can be told apart: an unknown name has to leave Loop in
    // place, and the two known names have to replace it.
    looping.wrapMode = StoredWrapMode::Loop;
    // Clamp is accepted as a second name for Once, although a record writes Once. Only the first
    // entry spells out the pair, and the element type of the list is deduced from it.
    for (const auto& [name, mode] : {std::pair{"Clamp", StoredWrapMode::Once},
                                     {"ClampForever", StoredWrapMode::ClampForever},
                                     {"Nonsense", StoredWrapMode::Loop}}) {
        DataObject tree;
        tree.SetString("wrapMode", name);
        EXPECT_EQ(ReadFrom(tree, looping).wrapMode, mode) << name;
    }
}

// SetData takes over the descriptive values of another record but not its scene node. Copying the
// node too would make two records drive the same one.
TEST_F(DataSerializerTest, CopiedPartsKeepWhatTheyAreBoundTo) {
    ObstacleMoreData action, other;
    action.target = Node::Create("own");
    // The values given to the source differ from the defaults, so a SetData that copied nothing
    // would fail the checks below.
    other.type = ObstacleMoreItemType::旋转;
    other.str = "spin";
    other.target = Node::Create("other's");
    action.SetData(other);
    EXPECT_EQ(action.type, ObstacleMoreItemType::旋转);
    EXPECT_EQ(action.str, other.str);
    EXPECT_EQ(action.target->Name(), "own");

    ObstacleMultiAnimData part, source;
    part.animTarget = Node::Create("own");
    source.animName = "open";
    source.rotTime = 3;
    source.animTarget = Node::Create("other's");
    part.SetData(source);
    EXPECT_EQ(part.animName, source.animName);
    EXPECT_EQ(part.rotTime, 3);
    EXPECT_EQ(part.animTarget->Name(), "own");
}

TEST_F(DataSerializerTest, ValueRecordsStartFromTheirDeclaredDefaults) {
    DataObject tree, waypoint;
    // The waypoint carries a single key, so everything else checked below has to come from the
    // defaults of a newly made waypoint. 300 is deliberately beyond the range of a colour byte.
    waypoint.SetIntArray("trackColor", std::vector{300, 0, 0, 255});
    tree.SetDataObjectArray("waypoints", std::vector{&waypoint});
    // The waypoint is copied out, because the chunk returned by ReadFrom is a temporary that ends
    // with this statement.
    const TrackWaypoint read = ReadFrom(tree, TrackChunk()).FirstWaypoint();
    EXPECT_EQ(read.halfWidth, 5);
    EXPECT_EQ(read.height, 17);
    // The default rotation is not the identity, whose w would be 1.
    EXPECT_EQ(read.rotation.w, 0);
    EXPECT_EQ(read.sidewallColor, Color32::White());
    // Colour channels wrap instead of being clamped: 300 - 256 = 44, not 255.
    EXPECT_EQ(read.trackColor, (Color32{44, 0, 0, 255}));
}

/// A record nested in ReflectedRecord, with a list of its own.
struct ReflectedInner : IDataSerializable {
    std::vector<TrackWaypoint> waypointList;
    // Runs for writing, for reading and for listing fields alike, so keys and members are paired
    // in this one place.
    void Serialize(DataSerializer& serializer) override {
        serializer.Serialize("waypointList", waypointList, TrackWaypointFactory::Instance());
    }
};

/// Two lists of records, one without a factory to offer it to the authoring components, a placement, and a nested
/// record shown on a node of its own.
struct ReflectedRecord : IDataSerializable {
    Vec3 position;
    std::vector<TrackWaypoint> unnamed, named;
    // Present from the start so that its list is reachable by reflection; the test empties it
    // later to see the entry go.
    std::optional<ReflectedInner> inner = ReflectedInner();
    void Serialize(DataSerializer& serializer) override {
        // The attribute is passed without a factory here and for the next list, which is what
        // keeps that list out of GetArrayFields.
        serializer.Serialize("position", position, DataSerializable{});
        serializer.Serialize("unnamed", unnamed, DataSerializable{});
        serializer.Serialize("named", named, TrackWaypointFactory::Instance());
        serializer.Serialize("inner", inner, DefaultDataSerializableFactory<ReflectedInner>::Instance(),
                             {.inlineEditing = false});
    }
};

TEST_F(DataSerializerTest, ReflectionListsOnlyNamedFactoriesAndExactTypes) {
    ReflectedRecord record;
    const std::vector<DataSerializableArrayInfo> arrays = ReflectionUtils::GetArrayFields(record);
    // Stops the test if the count is wrong, since the lines below index both entries. Two is right
    // for three lists, because the one without a factory is left out.
    ASSERT_EQ(arrays.size(), 2u);
    EXPECT_EQ(arrays[0].niceFieldName, "Named");
    // The owner is the record that declares the list, not the list itself.
    EXPECT_EQ(arrays[0].data, &record);
    // The lists of a nested record are listed in its place, owned by it.
    EXPECT_EQ(arrays[1].niceFieldName, "Inner.Waypoint List");
    EXPECT_EQ(arrays[1].data, &*record.inner);
    // Only the field declared with inline editing switched off is returned.
    ASSERT_EQ(ReflectionUtils::GetNonInlineFields(record).size(), 1u);
    EXPECT_EQ(ReflectionUtils::GetNonInlineFields(record)[0].niceFieldName, "Inner");
    // This destroys the nested record, so the address held in the second array entry must not be
    // followed from here on.
    record.inner.reset();
    EXPECT_TRUE(ReflectionUtils::GetNonInlineFields(record).empty());
    // Lookup uses the stored key and the exact type. Another type or another case finds nothing,
    // and there is no conversion.
    EXPECT_TRUE(ReflectionUtils::GetField(&record, "position", typeid(Vec3)));
    EXPECT_FALSE(ReflectionUtils::GetField(&record, "position", typeid(Quat)));
    EXPECT_FALSE(ReflectionUtils::GetField(&record, "Position", typeid(Vec3)));
    // The last argument is the fallback. It comes back unchanged because the field exists but is
    // not a quaternion.
    EXPECT_EQ(ReflectionUtils::GetFieldValue(&record, "position", Quat{1, 2, 3, 4}), (Quat{1, 2, 3, 4}));

    const auto& factory = TrackWaypointFactory::Instance();
    // The factory knows one type and builds it for a number it does not list, such as 7. For a
    // record of a foreign class it reports type 0.
    EXPECT_TRUE(dynamic_cast<TrackWaypoint*>(factory.GetInstance(7).get()));
    EXPECT_EQ(factory.GetSerializableType(record), 0);
    EXPECT_EQ(factory.GetTypes(), (std::map<int, std::string>{{0, "默认"}}));

    // The first letter is made a capital and a blank goes before each later capital. Runs of
    // capitals are not kept together, so AB becomes two words.
    for (const auto& [name, nice] : std::vector<std::pair<std::string, std::string>>{
             {"localPosition", "Local Position"}, {"ShowDistance", "Show Distance"}, {"a", "A"}, {"AB", "A B"}}) {
        EXPECT_EQ(ReflectionUtils::NiceFieldName(name), nice);
    }
}

/// A tree as "key=value" in the order written: a float array as its values, a nested record in braces, a list of
/// records as its length; absent texts, arrays and lists are not written.
std::string StoredForm(const DataObject& tree) {
    std::string out;
    // Nothing is sorted, so a field that moves within its record changes the text and fails the
    // comparison.
    for (const DataObject::DataValue& value : tree.data) {
        out += std::string(out.empty() ? "" : ",") + std::string(value.key) + "=";
        std::visit(
            [&](const auto& content) {
                using T = std::decay_t<decltype(content)>;
                // Numbers print in their shortest form, so an integer 1 and a float 1 look the
                // same here. These strings fix keys and values, not which of the two number types
                // was stored.
                if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
                    out += fmt::format("{}", content);
                } else if constexpr (std::is_same_v<T, std::string_view>) {
                    // The quotes make an empty text visible: it prints as two quotes, while an
                    // empty array prints nothing after the equals sign.
                    out += "'" + std::string(content) + "'";
                } else if constexpr (std::is_same_v<T, std::span<const float>> ||
                                     std::is_same_v<T, std::span<const int>>) {
                    // Separates values with single blanks, with none before the first, so three
                    // zeros read "0 0 0". The number of values tells a rotation stored as three
                    // angles from one stored as a quaternion.
                    for (std::size_t i = 0; i < content.size(); ++i)
                        out += fmt::format("{}{}", i ? " " : "", content[i]);
                } else if constexpr (std::is_same_v<T, DataObject*>) {
                    out += "{" + StoredForm(*content) + "}";
                } else if constexpr (std::is_same_v<T, DataObject::Row>) {
                    // The elements are not descended into, so two lists of equal length look alike
                    // even if their records differ.
                    out += fmt::format("[{}]", content.size());
                } else {
                    // Catches the kinds not handled above, such as the list of texts that a
                    // trigger stores under camPathNames.
                    out += "?";
                }
            },
            value.content);
    }
    return out;
}

// Goes through bytes, so the text shows what was really stored and not what the record holds in
// memory. The record is not const because the Serialize method of a record is not.
std::string StoredForm(IDataSerializable& record) {
    return StoredForm(*DataObject::FromBytes(DataSerializer::Serialize(record)));
}

// Writes untouched records and compares the whole text, so a renamed key, a changed default, a new
// field and a changed order all fail. Odd spellings such as distaceOffset are part of the keys and
// have to stay, or stored data would no longer match.
TEST_F(DataSerializerTest, RecordsWithoutAReaderKeepTheKeysAndDefaultsOfTheFormat) {
    // The opening fields shared by many placed records. The default rotation is four zeros.
    // Records with another layout, such as the enemy without a scale or the caught obstacle with
    // three angles, spell theirs out.
    const std::string place = "localPosition=0 0 0,localRotation=0 0 0 0,localScale=0 0 0";
    const std::string zone = place + ",center=0 0 0,size=0 0 0";
    CameraParameterRecorderData camera;
    SwitchRoadModeData roadMode;
    StoryControlData story;
    TutorialShowData tutorial;
    EnemyControlData enemy;
    EnemyContainerData container;
    BossAttackRandomData attack;
    BossRewardData reward;
    BossData boss;
    BossDataDropVO round;
    BossDataDropItemVO drop;
    PlebData pleb;
    PlebDataPickupVO pickup;
    ObstacleComponentFieldInfoData1 extended;
    ObstacleMoreData more;
    KeyframeAnimAttributeData keyframe;
    CatchObstacleInfoData caught;
    BrokenLineAnimEventData section;
    // Holds pointers to the locals above, because the records are of different classes and share
    // only their base.
    const std::pair<IDataSerializable*, std::string> cases[] = {
        {&camera, place + ",type=0,distance=0,height=0,shiftAngle=0,distanceDamping=0,heightDamping=0,shiftDamping=0,"
                          "isFollowTarget=0,isLerpDamping=0,lerpDamping=0,isAutoReset=0,duration=0,isAutoRotate=0,"
                          "restorePreParam=0,colliderCenter=0 0 0,colliderRadius=0,fileOfView=0,farClipPlane=0,"
                          "targetPos=0 0 0,targetRot=0 0 0,targetPosDamping=0,targetRotDamping=0,fieldOfViewDamping=0,"
                          "farDamping=0,restoreDemping=0"},
        {&roadMode, zone + ",roadType=0"},
        {&story, zone + ",storyID=0"},
        {&tutorial, place + ",radius=0,center=0 0 0,type=0"},
        {&enemy,
         "localPosition=0 0 0,localRotation=0 0 0 0,childLocalPos=0 0 0,childLocalRot=0 0 0 0,"
         "containerID=0,enemyType=0,enemyId=0,level=0,HP=0,distance=0,enterSpeed=0,runSpeed=0,"
         "trackType=0,height=0,shiftTarget=0,trackLength=0,curIndex=0,deltaDistance=0,track2Length=0,"
         "track2Index=0,track2DeltaDistance=0,shiftOffset=0,distaceOffset=0,dirType=0,"
         "npcPassType=0,lookPlayer=1,keepDuration=0,keepDistance=0,keepSpeed=0"},
        {&container, place + ",containerID=0,activeDistance=0,keepDuration=0,keepDistance=0,keepSpeed=0"},
        {&attack, "id=0,probability=0"},
        {&reward, "itemID=0,count=0"},
        {&boss, place + ",bossId=1,life=100,activeDistance=32,playerDistance=32,itemList=[0]"},
        {&round, "lifeMin=0,roundInd=1,itemList=[0]"},
        {&drop, "time=1,obsType='障碍物',obsId=1,road=0,hideRandom=0"},
        {&pleb, place + ",plebId=1,runState='正常行走',isHitNpc=0,isHitPlayer=0,hitDistance=10,isOut=0,isIn=0,"
                        "isChangeSpeed=0,speedScale=1,isPlayAnim=0,animName='',isSpline=0,points=,splineTime=2,"
                        "isDropProp=0,dropPropDelayTime=0,dropPropGapTime=0,dropPropCountTotal=0,"
                        "isSelfProp=0,selfSpawnDataList=[0],selfSpawnId=1,isHitSpawn=0,hitSpawnIdList="},
        {&pickup, "type='积分',num=0"},
        {&extended,
         "isSpawned=0,isHide=0,containerId=0,obstacleID=0,moveSpeed=0,activeDistance=0," + place +
             ",colliderRadius=1,colliderCenter=0 0 0,colliderSize=3 3 1,activeType=0,spaceType=0,moveStart=0 0 0,"
             "moveEnd=0 0 0,PointB=0 0 0,rotationSmooth=0,isLoop=0,AutoClose=1,openType=0,spawnType=0,spawnID=0,"
             "catchAnimID=0,startSpeed=0,bounceTarget=0 0 0,bounceStart=0 0 0,openMechanism1=0 0 0,"
             "openMechanism2=0 0 0,openMechanism3=0 0 0,openMechanism4=0 0 0,mechanismCount=0,isCanShift=0,"
             "upSpeed=15,flySpeed=15,gravity=15,accTime=0.7,up=0,down=0,left=0,right=0,aiType=0,random=0,"
             "randomRate=0,totemsAniID=1,activeAnimDis=1,isFowardPlay=1,isActiveTargetEffect=1,resurrectionType=0,"
             "resurrectPos=0 0 0,moreDataList=[0],obstacleCurved={isOpen=1,target=0 0,distance=100,duration=2},"
             "obstacleDebuff={debuffLifeTime=2,debuffAddSpeed=1,debuffRemoveSpeed=1,debuffMin=0,debuffMax=100,"
             "debuffCurr=50,debuffType='NPC',debuffOtherId=1,debuffOtherRemoveDistance=48,debuffSeflLiveIdList=},"
             "animType=0,multiAnimDef={animTargetPos=0 0 0,isActive=0,nextTime=0.2,defShow=1,activeShow=1,"
             "animName='',speed=1,wrapMode='Once',isMove=0,moveVec=0 0 0,moveTime=0.8,isRot=0,rotVec=0 0 0,"
             "rotTime=0.8},multiAnimList=[0],multiAnimTriggerData={activeTime=2},minRandomTime=0,maxRandomTime=0,"
             "particleType=0,activeParticleDis=0,isRender=1,openDistanceMode=0,cameraParamType=0,skillProtected=0"},
        {&more, "state='初始化',gapTime=0,type='显示',Vec=0 0 0,time=0"},
        {&keyframe,
         "keyframeAnimType=0,keyframe=0,totalFrame=0,time=0,playerSpeed=0,wayPointIndex=0,"
         "deltaDistance=0,position=0 0 0"},
        {&caught, "localPosition=0 0 0,localRotation=0 0 0,localScale=0 0 0"},
        {&section, "type=0,animSpeed=0,loop=0,moveSpeed=0,isExpend=0"},
    };
    // typeid on the dereferenced pointer gives the actual class of the record, so a failure names
    // the one that broke.
    for (const auto& [record, form] : cases) EXPECT_EQ(StoredForm(*record), form) << typeid(*record).name();

    // A read hands the pool's texts back, the keys of a tree made by hand among them: each read gets its own tree.
    DataObject dropTree;
    dropTree.SetString("obsType", "收集物");
    EXPECT_EQ(ReadFrom<BossDataDropItemVO>(dropTree).obsType, BossDataDropItemObsType::收集物);
    DataObject pickupTree;
    pickupTree.SetString("type", "钻石");
    EXPECT_EQ(ReadFrom<PlebDataPickupVO>(pickupTree).type, PlebDataPickupType::钻石);
}

// Unlike the test before, the records first pass through a read that finds no keys. A default lost
// because its key is missing shows up here, and not when a fresh record is merely written.
TEST_F(DataSerializerTest, PlacedContentAndBuildRecordsReadFromAnEmptyTreeKeepTheirKeysAndDefaults) {
    const std::string place = "localPosition=0 0 0,localRotation=0 0 0 0,localScale=0 0 0";
    const std::string box = place + ",colliderCenter=0 0 0,colliderSize=0 0 0";
    const DataObject empty;
    MonsterFieldInfoData monster = ReadFrom<MonsterFieldInfoData>(empty);
    PropSpawnInfoData prop = ReadFrom<PropSpawnInfoData>(empty);
    PickupSpawnGroupData pickups = ReadFrom<PickupSpawnGroupData>(empty);
    BuffPropInfoData buff = ReadFrom<BuffPropInfoData>(empty);
    BuildGroupData plan = ReadFrom<BuildGroupData>(empty);
    BuildInfoData building = ReadFrom<BuildInfoData>(empty);
    BuildComponentInfoData motion = ReadFrom<BuildComponentInfoData>(empty);
    BoxColliderData solid = ReadFrom<BoxColliderData>(empty);
    DeadTriggerData dead = ReadFrom<DeadTriggerData>(empty);
    RoadChangeData laneChange = ReadFrom<RoadChangeData>(empty);
    RoadSplineData guide = ReadFrom<RoadSplineData>(empty);
    FishPushData push = ReadFrom<FishPushData>(empty);
    const std::pair<IDataSerializable*, std::string> cases[] = {
        {&monster,
         "monsterID=0," + place +
             ",isSpawned=0,isHide=0,health=0,attack=0,showDistance=0,attackDistance=0,showRate=1,isLookPlayer=0,"
             "hurtDistance=1000,towardSpeed=1,afterMoveEndWaitTime=0,HurtStillMove=0,isCheckRoadDis=0,"
             "dropPosition=0 0 0,dropSpeed=10,hpScale=1,flyPosId=0,isShowAni=1,isNeedAwake=0,AwakeDistance=150,"
             "walkAwakeDistance=10,dropType=0,dropItemId=0,dropItemNum=0"},
        {&prop, place + ",spawnID=0,duration=0,colliderRadius=1,showRate=1"},
        {&pickups,
         "containerId=0," + place +
             ",spawnGroupType=0,spawnType=0,spawnID=0,fruitRate=0,isAllFruit=0,minFruitIndex=0,maxFruitIndex=0,"
             "isTriggerCreate=0,spawnGroupTriggerType=0,spawnGroupShowType=0,spawnGroupEffectType=0,distance=0,"
             "interval=0,startSpeed=0,height=0,time=0,shift=0,forward=0,colliderCenter=0 0 0,colliderSize=0 0 0,"
             "isAutoAbsorb=0"},
        {&buff, "type=0," + place + ",spawnID=0,buffKeepDuration=0,showRate=1,colliderSize=1 1 1,isShow=1"},
        {&plan, "BuildShowDistance=0"},
        {&building, "localPosition=0 0 0,localRotation=0 0 0,localScale=0 0 0"},
        {&motion, "moveType=0,rotateType=0,target=0 0 0,speed=0,acceration=0,activeDis=0"},
        {&solid, box},
        {&dead, box + ",resurrectPosition=0 0 0"},
        {&laneChange, "swipeDir=0," + box},
        {&guide, box + ",speed=0,trackId=0"},
        {&push, "type=0," + box},
    };
    for (const auto& [record, form] : cases) EXPECT_EQ(StoredForm(*record), form) << typeid(*record).name();
    // Optional nested records are not created by a read that finds no data for them.
    EXPECT_FALSE(monster.idleMoveInfo || building.buildCompInfo || motion.animClip);
    // Lists without a key are absent after the read, which is why the plan's text consists of its
    // distance alone.
    EXPECT_TRUE(plan.buildList.IsAbsent() && plan.fishPush.IsAbsent());
}

TEST_F(DataSerializerTest, BuildPlansKeepTheirOwnKeysAndForms) {
    DataObject tree;
    tree.SetFloat("ShowDistance", 50);
    // The member is called ShowDistance, but it is stored as BuildShowDistance. The member name
    // used as a key finds nothing and leaves 0.
    EXPECT_EQ(ReadFrom<BuildGroupData>(tree).ShowDistance, 0) << "the obstacle plan's key is not the build plan's";
    tree.SetFloat("BuildShowDistance", 60);
    // The tree still holds the other key with 50, so reading 60 also shows that the two do not
    // interfere.
    EXPECT_EQ(ReadFrom<BuildGroupData>(tree).ShowDistance, 60);

    DataObject turned, building, motion;
    // Four numbers, as a quaternion would have, do not fit a field of three angles, so the
    // rotation stays zero instead of taking the first three.
    turned.SetFloatArray("localRotation", std::vector<float>{0, 90, 0, 1});
    EXPECT_EQ(ReadFrom<BuildInfoData>(turned).localRotation, Vec3::Zero()) << "a building turns by Euler angles";
    building.SetFloatArray("localRotation", std::vector<float>{0, 90, 0});
    motion.SetFloat("speed", 4);
    building.SetDataObject("buildCompInfo", &motion);
    const BuildInfoData moving = ReadFrom<BuildInfoData>(building);
    EXPECT_EQ(moving.localRotation, Vec3(0, 90, 0));
    // Has to hold before the nested record is dereferenced below.
    ASSERT_TRUE(moving.buildCompInfo);
    EXPECT_EQ(moving.buildCompInfo->speed, 4);
}

TEST_F(DataSerializerTest, APickupGroupReadsTheShorterFormWithoutAbsorbing) {
    PickupSpawnGroupData1 shorter;
    // The shorter record is filled rather than left at its defaults, so a key that the group
    // failed to recognise would show as a difference in the texts.
    Filler().Fill(shorter);
    PickupSpawnGroupData group;
    ASSERT_TRUE(DataSerializer::Deserialize(group, DataSerializer::Serialize(shorter)));
    EXPECT_FALSE(group.isAutoAbsorb);
    // The group writes the same keys in the same order and adds its own flag at the end. Lists
    // take part in this comparison by their length only.
    EXPECT_EQ(StoredForm(group), StoredForm(shorter) + ",isAutoAbsorb=0");
}

TEST_F(DataSerializerTest, LevelScriptRecordsReadFromAnEmptyTreeKeepTheirKeysAndDefaults) {
    const DataObject empty;
    ObstacleTriggerInfoData trigger = ReadFrom<ObstacleTriggerInfoData>(empty);
    MonsterGeneratorConfigInfoData wave = ReadFrom<MonsterGeneratorConfigInfoData>(empty);
    MonsterGeneratorInfoData generator = ReadFrom<MonsterGeneratorInfoData>(empty);
    SimpleMonsterGeneratorInfoData simple = ReadFrom<SimpleMonsterGeneratorInfoData>(empty);
    ChangeCameraAttriInfoData camera = ReadFrom<ChangeCameraAttriInfoData>(empty);
    BaseMovePathInfoData path = ReadFrom<BaseMovePathInfoData>(empty);
    ExecuteConfigInfoData step = ReadFrom<ExecuteConfigInfoData>(empty);
    // The path record has both PointA and pointA, with different defaults, so case matters here
    // too. The two monster generators also differ: monsterScale starts at 0 in one and at 1 in the
    // other.
    const std::pair<IDataSerializable*, std::string> cases[] = {
        {&trigger,
         "movePathInfoDatas=[0],camPathNames=?,localPosition=0 0 0,localRotation=0 0 0 0,localScale=0 0 0,"
         "ObstacleID=0,smgInfoDatas=[0],changeCameraData=[0],useSimpleMonsterGenerator=0,"
         "useChangeCameraAttri=0,useChangeShootAttri=0,changeShootType=0,shootType=0,BulletID=0,"
         "useTempBullet=0,bulletBombDamage=0,bulletBombRange=0,bulletDamage=0,bulletNumber=0,cdTime=0,"
         "minCdTime=0,countChance=0,countDamage=0,critChance=0,moveSpeed=0,passChance=0,shootRate=0,"
         "slowPercent=0,slowTime=0,stunChance=0,containerId=0,useMonsterGeneratorManager=0,mgCfgs=[0],"
         "ecfgs=[0],afterDefenseEcfgs=[0],afterWaveDefenseEcfgs=[0],useRoadChooser=0,RC_EndLocalPos=0 0 0,"
         "RC_LeftLocalPos=0 0 0,RC_RightLocalPos=0 0 0,RC_LeftLocalRot=0 0 0,RC_RightLocalRot=0 0 0,"
         "useCurRoad=0,useLeftRoad=0,useRightRoad=0,useTankAfterAll=0,useFireAfterAll=0,wakeMonsterTime=0,"
         "finishDelyTime=0,DontShowFinishCG=0"},
        {&wave,
         "interval=3,changeCamera=0,changeCameraId=0,changeToMech=0,mechId=0,useFirstView=0,isBossFight=0,"
         "generators=[0]"},
        {&generator,
         "MonsterID=0,duration=2,createTime=0,maxNum=0,monsterScale=0,health=0,attackforce=0,speed=0,"
         "attackDistance=0,showEffectID=0,showEffectSize=0,isTowardPlayer=1,towardSpeed=10,"
         "afterMoveEndWaitTime=0,HurtStillMove=0,isShowAni=0,dropType=0,dropItemId=0,dropItemNum=0"},
        {&simple,
         "MonsterID=0,isMonster=0,isObstacle=0,ObstacleID=0,duration=2,createTime=0,maxNum=0,health=0,"
         "attackforce=0,speed=0,monsterScale=1,isTowardPlayer=1,towardSpeed=10,afterMoveEndWaitTime=0,"
         "HurtStillMove=0,isShowAni=0,attackDistance=0,dropType=0,dropItemId=0,dropItemNum=0"},
        {&camera,
         "ConfigId=0,distance=10,height=5,shiftAngle=0,XShiftAngle=0,lookHeight=0,followTargetFix_Z=0,"
         "fieldOfView=0,farClipPlane=0,useOrthographic=0,size=0,aniSpeed=0,fixPlayerModelScale=1,"
         "targetPos=0 0 0,targetRot=0 0 0,targetPosDamping=10,targetRotDamping=3,fieldOfViewDamping=10,"
         "farDamping=10,distanceDamping=10,heightDamping=1,shiftDamping=3,isFollowTarget=1,isAutoRotate=1,"
         "configName='相机参数'"},
        {&path,
         "needDestroyWhenMoveEnd=0,localCreatePos=0 0 0,localCreateRot=0 0 0,MoveType=0,ActiveType=0,"
         "PointA=0 0 2,PointB=0 0 -2,pointA=0 0 0,pointB=0 0 0,Speed=3,isLoop=1,loopTime=0,RoationSmooth=5,"
         "ActiveDistance=50,MoveTarget_speed=0,LineMove_isLoop=0,LineMove_AutoClose=0,LineMove_speed=3,"
         "isLocal=0,useParaCurveMove=0,paraCurveMoveTime=2,upspeed=10,paraTargetPos=0 0 0,startSpeed=0,"
         "RotType=0"},
        {&step,
         "ExecuteID=0,WaveID=0,startTime=0,executeType=0,aniType=0,aniparam=0,aniSecondParam=0,ID=0,"
         "TargetNum=0,pathID=0,fixPlayerSpeed=0,timeScale=0,timeScaleTime=0,obstacleID=0,durationTime=0,"
         "shakeIntensity=0,shakeTime=0,color=0 0 0 0,tutorialShowTime=2,gesture=0,shootTutorialStep=0"},
    };
    for (const auto& [record, form] : cases) EXPECT_EQ(StoredForm(*record), form) << typeid(*record).name();
    // The text shows only a question mark for this list, so its state is checked directly: it is
    // present but has no elements, even after a read without its key.
    EXPECT_FALSE(trigger.camPathNames.IsAbsent());
    EXPECT_TRUE(trigger.camPathNames.empty());
}

TEST_F(DataSerializerTest, PlanRecordsKeepTheirKeysAndDefaults) {
    const std::string place = "localPosition=0 0 0,localRotation=0 0 0 0,localScale=0 0 0";
    DataObject onlyDistance;
    // One key is stored so that the plan shows both outcomes: the distance is taken from the tree,
    // while the driver flag keeps its default of true.
    onlyDistance.SetFloat("ShowDistance", 45);
    ObstacleGroupData plan = ReadFrom<ObstacleGroupData>(onlyDistance);
    ObstacleComponentFieldInfoData obstacle;
    ObstacleContainerFieldInfoData container;
    TriggerTargetData box;
    ObstacleAnimClipData clip;
    ChangePointExMotionData stop;
    const std::pair<IDataSerializable*, std::string> cases[] = {
        {&plan, "canUseDriver=1,ShowDistance=45"},
        {&obstacle,
         "isSpawned=0,isHide=0,containerId=0,obstacleID=0,moveSpeed=0,activeDistance=0," + place +
             ",moveType=0,moveActiveType=0,needDestroyWhenMoveEnd =0,isLocal =0,localMoveType =0,moveStart=0 0 0,"
             "moveEnd=0 0 0,PointA=0 0 0,PointB=0 0 0,rotationSmooth=0,isLoop=0,loopTime=0,AutoClose=1,"
             "useParaCurveMove=0,paraCurveMoveTime=2,upspeed=10,paraCurveMove_localPosition=0 0 0,"
             "paraCurveMove_localRotation=0 0 0 0,startSpeed=0,bounceTarget=0 0 0,bounceStart=0 0 0,isCanShift=0,"
             "newObjPos=0 0 0,newObjRot=0 0 0,newObjTime=1,flyTime=1,shiftAngle=0,triggerResult=0,upSpeed=15,"
             "flySpeed=15,delyTime=0,gravity=15,accTime=0.7,up=0,down=0,left=0,right=0,aiType=0,random=0,"
             "showRate =1,MO_health =0,MO_flyToPlayer =0,MO_flySpeed =0,MO_StayPosID =0,activeType =0,"
             "showAnimDis =0,activeAnimDis =0,useOwnHideDistance =0,OwnHideDistance =0,useOwnShowDistance=0,"
             "showDistance=0,RotType=0,useRealDistance=0,useShakeScreen=0,shakeTime=0,shakeIntensity=0,"
             "cannotBeHitFly=0"},
        {&container,
         "containerId=0,type=0," + place +
             ",openDistanceMode=0,center=0 0 0,size=0 0 0,activeType=0,activeDistance=0,moveSpeed=0,"
             "moveStart=0 0 0,moveEnd=0 0 0,PointB=0 0 0,rotationSmooth=0,isLoop=0,AutoClose=0,RotType=0,"
             "needDestroyWhenMoveEnd=0"},
        {&box, place + ",center=0 0 0,size=0 0 0"},
        {&clip, "speed=1,wrapMode=0"},
        {&stop, "cpexMotionType=0,waitWime=0"},
    };
    for (const auto& [record, form] : cases) EXPECT_EQ(StoredForm(*record), form) << typeid(*record).name();
    // Unlike the lists of a trigger record, which are written as empty, those of a plan are absent
    // when their key is missing.
    EXPECT_TRUE(plan.obstacleInfoList.IsAbsent() && plan.obstacleTriggerInfoList.IsAbsent());

    // A named wrap mode, as other animation records store theirs, is not this record's number.
    DataObject namedMode;
    namedMode.SetString("wrapMode", "Loop");
    EXPECT_EQ(ReadFrom<ObstacleAnimClipData>(namedMode).wrapMode, 0);
}

TEST_F(DataSerializerTest, APlanTakesOverTheDriverFlagObstaclesAndPropsOfAnother) {
    ObstacleGroupData source, plan;
    source.canUseDriver = false;
    source.ShowDistance = 50;
    // Adding an element also turns an absent list into a present one. The 4 serves to recognise
    // the obstacle in the copy.
    source.obstacleInfoList.emplace_back().obstacleID = 4;
    source.propSpawnInfos.emplace_back();
    source.buffPropInfos.emplace_back();
    source.pickupGroups.emplace_back();
    source.monsterInfoList.emplace_back();
    // Differs from the 50 of the source, so that a distance copied by mistake would be noticed.
    plan.ShowDistance = 70;

    plan.Clone(source);
    EXPECT_FALSE(plan.canUseDriver);
    // The checked access throws on an empty list, which fails the test instead of reading past the
    // end.
    EXPECT_EQ(plan.obstacleInfoList.at(0).obstacleID, 4);
    EXPECT_EQ(plan.propSpawnInfos.size(), 1u);
    EXPECT_EQ(plan.buffPropInfos.size(), 1u);
    // The distance, the pickup groups and the monsters are not part of the copy. The plan keeps
    // its own distance, and its two lists stay absent although the source has an element in each.
    EXPECT_EQ(plan.ShowDistance, 70);
    EXPECT_TRUE(plan.pickupGroups.IsAbsent() && plan.monsterInfoList.IsAbsent());
}

// A record whose fields are given by a function, so a test can declare one on the spot. The
// function runs on each write and each read, and whatever it captures by reference has to outlive
// the probe.
struct Probe : IDataSerializable {
    std::function<void(DataSerializer&)> fields;

    explicit Probe(std::function<void(DataSerializer&)> fields) : fields(std::move(fields)) {}
    void Serialize(DataSerializer& serializer) override { fields(serializer); }
};

TEST_F(DataSerializerTest, CarriesANodesPlacement) {
    Ref<Node> node = Spawn(R"(<Node position="1 2 3" rotation="0 90 0" scale="2"/>)");
    // The lambda refers to the variable and not to the node in it, so after the reassignment below
    // the same probe reads into the new node.
    Probe probe([&](DataSerializer& serializer) { serializer.Serialize("pose", *node); });
    const std::string bytes = DataSerializer::Serialize(probe);
    node = Node::Create();
    DataSerializer::Deserialize(probe, bytes);
    // One point tests position, rotation and scale together: forward (0, 0, 1) is scaled to (0, 0,
    // 2), turned by 90 degrees to (2, 0, 0) and moved by (1, 2, 3) to (3, 2, 3).
    EXPECT_TRUE(engine::Near(node->TransformPoint(Vec3::Forward()), {3, 2, 3}));
}

TEST_F(DataSerializerTest, RefusesNestedCallsAndRecordsOfAnotherClass) {
    BuildGroupData plan;
    // The inner call gives an empty string and does not throw, so the outer one can go on. The
    // check sits in the lambda and therefore applies to both the write and the read below.
    Probe nesting([&](DataSerializer&) { EXPECT_EQ(DataSerializer::Serialize(plan), ""); });
    const std::string bytes = DataSerializer::Serialize(nesting);
    // The refused inner call must not spoil the outer one, which still delivers its own bytes.
    EXPECT_NE(bytes, "");
    EXPECT_TRUE(Logged("Nested Serialize() not supported"));
    // Writing while a stream is read would hand the tree being read out again.
    EXPECT_TRUE(DataSerializer::Deserialize(nesting, bytes));

    // Filled at the start, so the later check shows that a failed read empties the slot rather
    // than leaving the old record in it.
    std::optional<BossData> boss{std::in_place};
    // The slot holds one class and the factory builds another, so the record made during the read
    // cannot be placed in the slot.
    Probe mismatched(
        [&](DataSerializer& serializer) { serializer.Serialize("boss", boss, BuildGroupFactory::Instance()); });
    // The inner Serialize is an argument and has finished before Deserialize begins, so this does
    // not count as nesting.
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
    // Counts messages of every level, because the test asks only that a refusal is reported, not
    // how severely.
    const int listener = engine::Log::AddListener([&](engine::LogLevel, std::string_view) { ++errors; });

    constexpr int kFiles = 100000;
    // The constant seed is meant to repeat the same edits on each run, so that the file number in
    // a failure message is enough to find the case again.
    engine::RandomStream random(1);
    for (int i = 0; i < kFiles; ++i) {
        // The comparison serves as an index: true picks the full segment at 1, for i = 0, 50, 100
        // and so on, and false picks the small one at 0.
        std::string bytes = sources[i % 50 == 0];
        // Leaves the first four bytes alone. The size is read anew at each call, so positions stay
        // in range after the string has changed length.
        const auto place = [&] { return random.Int(4, static_cast<int>(bytes.size())); };
        for (int edits = random.Int(1, 4); edits > 0; --edits) bytes[place()] = static_cast<char>(random.Int(0, 256));
        // As a little-endian 32-bit integer these bytes are the largest positive value, which
        // makes an extreme length or count if they land on one. Near the end fewer than four bytes
        // are replaced, so the string can grow by up to three.
        if (i % 7 == 1) bytes.replace(place(), 4, "\xff\xff\xff\x7f");
        // Erasing shifts all later bytes, so the fields after the gap are read from the wrong
        // places. A count that runs past the end is cut short by std::string.
        if (i % 7 == 2) bytes.erase(place(), random.Int(1, 9));
        // Cuts the file off at a random point. The remainders 0, 4, 5 and 6 get none of these
        // three changes and have only single bytes overwritten.
        if (i % 7 == 3) bytes.resize(place());

        // Reset for each file; otherwise an error from an earlier file would satisfy the check for
        // a later one that failed silently.
        errors = 0;
        // A segment that still loads is accepted, since an edit may touch only a plain value. Its
        // contents are not compared with the source.
        if (DataSerializer::Deserialize(bytes, SegmentFactory::Instance())) continue;
        ++refused;
        ASSERT_GT(errors, 0) << "file " << i;
    }
    engine::Log::RemoveListener(listener);
    // Between 10000 and 90000 of the 100000 files have to be refused. Outside that range the
    // damage would be too weak or too strong to exercise both outcomes.
    EXPECT_GT(refused, kFiles / 10);
    EXPECT_LT(refused, kFiles * 9 / 10);
}

}  // namespace
}  // namespace lumenar
