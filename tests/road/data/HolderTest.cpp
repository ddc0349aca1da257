/*
 * Checks a scene component that keeps a track segment as base64 text and unfolds it into child
 * nodes that an author can move or remove. The fixture writes a small segment to text and spawns a
 * holder from it; a test then changes the record or the nodes and looks at the text, the nodes or
 * the drawing calls. Frames carry node edits into the text once Edit() has left play mode, set the
 * editor event and made the nodes. Those settings are static, so the fixture's destructor resets
 * them.
 */
#include "core/text/StringUtil.h"
#include "engine/app/Platform.h"
#include "game/obstacles/pickups/PropSpawn.h"
#include "road/data/DataSerializer.h"
#include "road/data/authoring/DataSerializableArrayBehavior.h"
#include "road/data/authoring/SegmentGeneratorEditorBehavior.h"
#include "road/data/authoring/TrackChunkEditorBehavior.h"
#include "road/data/records/ObstacleGroupData.h"
#include "road/track/model/SegmentSequence.h"
#include "road/track/model/TrackChunk.h"
#include "support/SceneTest.h"

namespace lumenar {
namespace {

using testing::ElementsAre;

// Reduces drawing calls to lists of z values that a test can compare. The lists grow with each
// call, so a test that draws again must clear them first.
struct RecordingView : EditorView {
    std::vector<float> greenMarks;  ///< their z
    std::vector<float> meshes;      ///< their z

    void DrawLine(const engine::Mat4& frame, Vec3 from, Vec3 to, Color color) override {
        // Only green lines more than 1 wide in x count as marks. Rounding their z lets a test
        // compare whole numbers despite float error in the transform.
        if (color == Color::Green() && to.x - from.x > 1)
            greenMarks.push_back(std::round(frame.TransformPoint(from).z));
    }
    void DrawBox(const engine::Mat4&, Vec3, Vec3, Color) override {}
    void DrawSphere(const engine::Mat4&, Vec3, float, Color) override {}
    void DrawMesh(const engine::Mat4& frame, std::shared_ptr<engine::Mesh>,
                  std::shared_ptr<engine::Material>) override {
        meshes.push_back(frame.Translation().z);
    }
};

/// A segment of two chunks, each 25 long, and three plans, in a holder.
class HolderTest : public engine::SceneTest {
public:
    // Writes the record out and reads it back through the scene loader, so each test starts from a
    // decoded holder. The chunks cover z 0 to 25 and 25 to 50.
    HolderTest() {
        const auto segment = SegmentSequence::GenerateStraightSegment(25, nullptr);
        segment->chunks[0][0]->InitPosition(nullptr);
        segment->chunks[0].push_back(TrackChunk::GetStraightChunk(25, nullptr));
        segment->chunks[0][1]->InitPosition(segment->chunks[0][0].get());
        for (float distance : {10, 20, 30}) {
            segment->obstacles.emplace_back(std::make_shared<ObstacleGroupData>())->ShowDistance = distance;
        }
        const std::string bytes = DataSerializer::Serialize(*segment, SegmentFactory::Instance());
        // Base64 contains no quotes or angle brackets, so the bytes can stand inside a quoted
        // attribute.
        holder = Hold(fmt::format("encodedData='{}'", StringUtil::EncodeTo64(std::string_view(bytes))));
    }
    // All three are static and outlive the fixture. A view is a local of the test's body and
    // already gone here, so its pointer must not stay behind.
    ~HolderTest() override {
        engine::Platform::SetPlaying(true);
        DataSerializableBehavior::editorEvent = nullptr;
        EditorView::current = nullptr;
    }

    static Ref<SegmentGeneratorEditorBehavior> Hold(std::string_view attributes) {
        return Spawn(fmt::format("<Node><SegmentGeneratorEditorBehavior {}/></Node>", attributes))
            ->Get<SegmentGeneratorEditorBehavior>();
    }

    static std::vector<std::string> ChildNames(Ref<Node> parent) {
        std::vector<std::string> names;
        for (const Ref<Node>& child : parent->Children()) names.push_back(child->Name());
        return names;
    }

    // Brings the holder into the state an author works in. The editor event is what writes the
    // text, by encoding the record of the behaviour that changed; it is set before the nodes
    // exist, so it is ready for the first frame.
    void Edit() {
        engine::Platform::SetPlaying(false);
        DataSerializableBehavior::editorEvent = [](auto& changed) { changed.encodedData = changed.SaveEncodedData(); };
        holder->CreateProxyObjects();
        RunFrames();
    }

    /// What the holder's text says now.
    std::shared_ptr<SegmentSequence> Saved() const {
        // Decodes the text through a second holder, so the caller sees what was written and not
        // the live record. Null if the text gives no SegmentSequence.
        return std::dynamic_pointer_cast<SegmentSequence>(
            Hold(fmt::format("encodedData='{}'", holder->encodedData))->segmentGenerator);
    }

    Ref<SegmentGeneratorEditorBehavior> holder;
};

// The texts fail in different ways: none at all, well-formed base64 that holds no segment, and
// characters outside the base64 alphabet. With the path that leads nowhere, the four attempts
// leave one fault in total.
TEST_F(HolderTest, DecodesItsRecordWhenCreatedAndHasNoneForBadText) {
    EXPECT_EQ(holder->segmentGenerator->GetObstacles().size(), 3u);
    for (const char* text : {"", "encodedData='AAAA'", "encodedData='?!'"}) EXPECT_FALSE(Hold(text)->segmentGenerator);
    EXPECT_FALSE(Hold("segment='Segments/Nowhere'")->segmentGenerator);
    EXPECT_EQ(TakeFaults().size(), 1u);
}

// Unfolding makes nodes from the record and saving gathers a record from the nodes; the text must
// come out the same to the last character.
TEST_F(HolderTest, UnfoldsIntoNodesAndGathersThemBack) {
    const std::string before = holder->encodedData;
    holder->CreateProxyObjects();
    // Laid out again over the nodes it already has, the track keeps its rows of chunks.
    DataSerializableBehavior::CreateProxyObjects(holder->node, *holder->segmentGenerator);
    EXPECT_THAT(ChildNames(holder->node), ElementsAre("Chunks", "Obstacles", "Builds"));
    const Ref<Node> chunk = holder->node->FindChild("Chunks/0-Chunks/1-TrackChunk");
    EXPECT_THAT(ChildNames(chunk), ElementsAre("Waypoints", "Start Position"));
    EXPECT_TRUE(engine::Near(chunk->FindChild("Waypoints/1-TrackWaypoint")->Position(), {0, 0, 50}));

    // The absent list of build plans would come back as an empty one.
    holder->node->FindChild("Builds")->DestroyNow();
    EXPECT_EQ(holder->SaveEncodedData(), before);
}

TEST_F(HolderTest, MovingAndRemovingNodesEditsTheRecordOnlyWhileEditing) {
    Edit();
    const Ref<Node> waypoint = holder->node->FindChild("Chunks/0-Chunks/1-TrackChunk/Waypoints/1-TrackWaypoint");
    const auto plans = holder->GetArrayBehavior("obstacles");
    waypoint->SetLocalPosition({2, 0, 40});
    // The node is gone at once, so on the next line Child(0) is already the plan that was second,
    // with distance 20.
    plans->node->Child(0)->DestroyNow();
    plans->node->Child(0)->SetLocalPosition({5, 5, 5});
    EXPECT_EQ(plans->AddEmptyProxy()->factoryReflectionType, "ObstacleGroupFactory");
    RunFrames();

    EXPECT_EQ(Saved()->chunks[0][1]->LastWaypoint().position, Vec3(2, 0, 40));
    EXPECT_THAT(ChildNames(plans->node),
                ElementsAre("0-ObstacleGroupData", "1-ObstacleGroupData", "2-ObstacleGroupData"));
    // The distances were 10, 20 and 30; without the first and with a fresh plan at the end they
    // are 20, 30 and 300.
    EXPECT_EQ(Saved()->obstacles[0]->ShowDistance, 20);
    EXPECT_EQ(Saved()->obstacles[2]->ShowDistance, 300);
    EXPECT_EQ(plans->node->Child(0)->LocalPosition(), Vec3::Zero());

    // Once the game plays, a move must no longer reach the text, so the earlier 2, 0, 40 still
    // stands there.
    engine::Platform::SetPlaying(true);
    waypoint->SetLocalPosition({0, 0, 9});
    RunFrames();
    EXPECT_EQ(Saved()->chunks[0][1]->LastWaypoint().position, Vec3(2, 0, 40));
}

// Each record's distance repeats the number in its name, so the sorted distances show the order.
// Numbers compare by value, which puts 10 after 2; x has none, is marked 99 and comes first.
TEST_F(HolderTest, ElementsGoByTheNumberTheirNamesStartWith) {
    const auto plans = DataSerializableArrayBehavior::CreateDataSerializableArray(
        Node::Create("Root"), &ObstacleGroupFactory::Instance(), "Plans", false);
    for (const char* name : {"2", "10", "1", "x"}) {
        auto plan = std::make_shared<ObstacleGroupData>();
        plan->ShowDistance = engine::ParseInt(name).value_or(99);
        DataSerializableProxyBehavior::CreateDataSerializableProxy(plans->node, plan, &ObstacleGroupFactory::Instance(), name);
    }
    plans->node->Child(3)->SetName("x-named");
    std::vector<float> order;
    for (const auto& element : plans->GetSortedProxies()) {
        order.push_back(std::dynamic_pointer_cast<ObstacleGroupData>(element->GetDataSerializable())->ShowDistance);
    }
    EXPECT_THAT(order, ElementsAre(99, 1, 2, 10));

    // A factory of one kind gives the new element a record; one of several kinds leaves the choice to the author.
    EXPECT_TRUE(plans->AddEmptyProxy()->GetDataSerializable());
    // Adding an element renames the nodes by rank but leaves them in place. The children 2, 10, 1
    // and x have ranks 2, 3, 1 and 0, and the new one gets 4.
    EXPECT_THAT(ChildNames(plans->node), ElementsAre("2-ObstacleGroupData", "3-ObstacleGroupData",
                                                     "1-ObstacleGroupData", "0-ObstacleGroupData",
                                                     "4-ObstacleGroupData"));
    const auto segments = DataSerializableArrayBehavior::CreateDataSerializableArray(
        Node::Create("Root"), &SegmentFactory::Instance(), "Segments", false);
    const auto blank = segments->AddEmptyProxy();
    EXPECT_FALSE(blank->GetDataSerializable());
    EXPECT_EQ(blank->node->Name(), "0-null");

    const std::string text = holder->encodedData;
    holder->UpdateEncodedDataThroughSerializedObject();
    EXPECT_EQ(holder->encodedData, text);
    EXPECT_TRUE(Logged("Editor event is not exist!!"));
}

/// Lists of waypoints that an author may or may not see and fill.
struct ShownLists : IDataSerializable {
    StoredArray<TrackWaypoint> kept{TrackWaypoint()}, hidden{TrackWaypoint()}, closed, open;
    void Serialize(DataSerializer& serializer) override {
        const auto& factory = TrackWaypointFactory::Instance();
        // Kept cannot be edited but is filled, so it shows; hidden is filled too, yet visible =
        // false wins. Closed is empty and cannot be filled, while open is empty but can be, so it
        // gets a node.
        serializer.Serialize("kept", kept, factory, {.editable = false});
        serializer.Serialize("hidden", hidden, factory, {.visible = false});
        serializer.Serialize("closed", closed, factory, {.editable = false});
        serializer.Serialize("open", open, factory);
    }
};

TEST_F(HolderTest, AListIsShownWhenVisibleAndEitherFilledOrOpenToFilling) {
    const auto shown = DataSerializableProxyBehavior::CreateDataSerializableProxy(
        Node::Create("Root"), std::make_shared<ShownLists>(), &DefaultDataSerializableFactory<ShownLists>::Instance(),
        "Lists");
    EXPECT_THAT(ChildNames(shown->node), ElementsAre("Kept", "Open"));
}

// The flag decides whether SaveProxyObjects also searches the objects below a plan's node. The
// spawn is an ordinary component there, so without the flag the record does not learn of it.
TEST_F(HolderTest, OnlySavingByHandGathersAPlanFromTheObjectsBelowIt) {
    Edit();
    const Ref<Node> plan = holder->GetArrayBehavior("obstacles")->node->Child(0);
    Node::Create("Magnet", plan)->Add<PropSpawn>()->spawnID = 7;
    // Goes through the holder on each call, so it reads the current record and not one from before
    // a save.
    const auto props = [&] { return holder->segmentGenerator->GetObstacles()[0]->propSpawnInfos; };
    holder->SaveProxyObjects(false);
    EXPECT_TRUE(props().empty());
    holder->SaveProxyObjects(true);
    ASSERT_EQ(props().size(), 1u);
    EXPECT_EQ(props()[0].spawnID, 7);
}

// Ten thousand names are more than the record can be written with. The save then logs the failure
// and returns the text the holder already had, so the last good state is not lost.
TEST_F(HolderTest, KeepsItsTextWhenTheRecordCannotBeWritten) {
    auto& names = holder->segmentGenerator->GetObstacles()[0]->obstacleTriggerInfoList.emplace_back().camPathNames;
    for (int i = 0; i < 10000; ++i) names.push_back(std::to_string(i));
    EXPECT_EQ(holder->SaveEncodedData(), holder->encodedData);
    EXPECT_TRUE(Logged("could not be saved"));
}

TEST_F(HolderTest, PreviewsChunksAndMarksDistancesAcrossThem) {
    RecordingView view;
    EditorView::current = &view;
    Edit();
    EXPECT_TRUE(Logged("Track preview works only in 'InGame' scenes"));

    Spawn("<Node><TrackMaterialFactory/><Node name='Snow'><TrackMaterial/></Node></Node>");
    RunFrames();
    EXPECT_THAT(view.meshes, ElementsAre(0, 0, 25, 25));

    // Marks stand speed * interval apart, 24 * 0.5 = 12. They run on over the joint at 25 and stop
    // at 48, because the next one, at 60, would lie past the end at 50.
    holder->useTimeLine = true;
    holder->speed = 24;
    holder->interval = 0.5f;
    holder->DrawEditorGuides(view);
    EXPECT_THAT(view.greenMarks, ElementsAre(0, 12, 24, 36, 48));

    // With its chunks hidden, the segment shows neither meshes nor marks.
    holder->node->FindChild("Chunks")->SetActive(false);
    view.meshes.clear();
    view.greenMarks.clear();
    RunFrames();
    holder->DrawEditorGuides(view);
    EXPECT_TRUE(view.meshes.empty());
    EXPECT_TRUE(view.greenMarks.empty());

    // A long track is previewed as far as its first 32 chunks.
    const auto longTrack = SegmentSequence::GenerateStraightSegment(5, nullptr);
    for (int i = 1; i < 40; ++i) longTrack->chunks[0].push_back(TrackChunk::GetStraightChunk(5, nullptr));
    holder->node->SetActive(false);
    const auto longHolder = Hold("");
    // The preview depends on an active Chunks node, as the hidden one above shows. This holder is
    // given its record directly and never unfolds it, so the node is made by hand.
    Node::Create("Chunks", longHolder->node);
    longHolder->SetDataSerializable(longTrack);
    view.meshes.clear();
    RunFrames();
    EXPECT_EQ(view.meshes.size(), 2 * 32u);
}

TEST_F(HolderTest, WaypointsAndStartPositionsDrawTheirGuidesOnlyWhenShownAndWhileEditing) {
    struct Shapes : EditorView {
        std::vector<std::tuple<Vec3, Vec3, Color>> boxes;  ///< centre, size, colour
        std::vector<std::pair<float, Color>> spheres;

        void DrawLine(const engine::Mat4&, Vec3, Vec3, Color) override {}
        void DrawBox(const engine::Mat4&, Vec3 center, Vec3 size, Color color) override {
            boxes.emplace_back(center, size, color);
        }
        void DrawSphere(const engine::Mat4&, Vec3, float radius, Color color) override {
            spheres.emplace_back(radius, color);
        }
        void DrawMesh(const engine::Mat4&, std::shared_ptr<engine::Mesh>, std::shared_ptr<engine::Material>) override {}
    };
    Edit();
    const Ref<Node> chunk = holder->node->FindChild("Chunks/0-Chunks/1-TrackChunk");
    const auto waypoint = chunk->FindChild("Waypoints/1-TrackWaypoint")->Get<DataSerializableBehavior>();
    const auto start = chunk->FindChild("Start Position")->Get<DataSerializableBehavior>();
    Shapes view;
    waypoint->DrawEditorGuides(view);
    start->DrawEditorGuidesSelected(view);
    EXPECT_TRUE(view.boxes.empty() && view.spheres.empty()) << "guides are hidden until asked for";

    // The two drawing calls are swapped against the first round, so each behaviour is asked
    // through one of them while hidden and through the other while shown.
    waypoint->isShowGizmos = start->isShowGizmos = true;
    waypoint->DrawEditorGuidesSelected(view);
    start->DrawEditorGuides(view);
    // A bar as wide as the road, and a tip that points along it.
    EXPECT_THAT(view.boxes, ElementsAre(std::tuple(Vec3::Zero(), Vec3(34, 1, 1), EditorView::kMagenta),
                                        std::tuple(Vec3(0, 0, 1), Vec3(0.5f, 0.5f, 1), Color::Green())));
    EXPECT_THAT(view.spheres, ElementsAre(std::pair(1.5f, Color::Blue())));

    engine::Platform::SetPlaying(true);
    waypoint->DrawEditorGuides(view);
    start->DrawEditorGuides(view);
    // The view still holds two boxes and one sphere, so a total of 3 means that the last two calls
    // added nothing.
    EXPECT_EQ(view.boxes.size() + view.spheres.size(), 3u) << "a running game draws no guides";
}

// One editor gets both chunks in turn. A single set of children must remain, and z 50 shows that
// it belongs to the second chunk.
TEST_F(HolderTest, AChunkIsLaidOutAfreshEachTime) {
    const auto editor = Node::Create()->Add<TrackChunkEditorBehavior>();
    const auto segment = Saved();
    for (const auto& chunk : segment->chunks[0]) editor->InitFromChunk(chunk);
    EXPECT_THAT(ChildNames(editor->node), ElementsAre("Start Position", "Waypoints"));
    EXPECT_TRUE(engine::Near(editor->node->FindChild("Waypoints/Waypoint-1")->Position(), {0, 0, 50}));
}

TEST_F(HolderTest, EditedChunksAndTheirEndsSnapBackSoThatTheyJoin) {
    Edit();
    const Ref<Node> track = holder->GetArrayBehavior("chunks")->node->Child(0);
    const auto waypointsOf = [&](int chunk) {
        return track->Child(chunk)->Get<DataSerializableBehavior>()->GetArrayBehavior("waypoints")->GetSortedProxies();
    };
    track->Child(1)->SetLocalPosition({9, 9, 9});
    waypointsOf(0).front()->node->SetLocalPosition({0, 0, 2});
    waypointsOf(0).front()->node->SetLocalEuler({0, 20, 0});
    for (int chunk : {0, 1}) waypointsOf(chunk).back()->node->SetLocalEuler({10, 30, 5});
    // The second chunk's start takes its roll from the first chunk's end, so one correction can
    // depend on another; three frames pass before the checks.
    RunFrames(3);

    EXPECT_TRUE(engine::Near(track->Child(1)->LocalPosition(), {0, 0, 25}));
    EXPECT_TRUE(engine::Near(waypointsOf(0).front()->node->LocalPosition(), {}));
    EXPECT_TRUE(waypointsOf(0).front()->node->LocalRotation() == Quat::Identity()) << "the road starts unturned";
    // Both last waypoints were set to pitch 10, yaw 30, roll 5, and both lose the pitch. The first
    // chunk's end keeps its roll and hands the 5 to the start of the second, whose yaw is 0. The
    // track's end loses its roll too.
    EXPECT_TRUE(waypointsOf(0).back()->node->LocalRotation() == Quat::Euler(0, 30, 5));
    EXPECT_TRUE(waypointsOf(1).front()->node->LocalRotation() == Quat::Euler(0, 0, 5));
    EXPECT_TRUE(waypointsOf(1).back()->node->LocalRotation() == Quat::Euler(0, 30, 0));

    // The angles are held exactly: a tenth of a degree of pitch is taken out too.
    const auto end = waypointsOf(0).back();
    auto tilted = std::make_shared<TrackWaypoint>(static_cast<const TrackWaypoint&>(*end->GetDataSerializable()));
    tilted->rotation = Quat::Euler(0.1f, 30, 5);
    bool changed = false;
    const auto levelled = end->GetCustomDataSerializableBehavior()->SyncData(*end, tilted, changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(static_cast<const TrackWaypoint&>(*levelled).rotation.EulerAngles().x, 0);

    // Once joined, the ends are left alone.
    for (int chunk : {0, 1}) {
        for (const auto& waypoint : waypointsOf(chunk)) {
            bool dirty = false;
            // The flag must rise only for a real correction; a joined end that still raised it
            // would count as changed each time it is checked.
            waypoint->GetCustomDataSerializableBehavior()->SyncData(*waypoint, waypoint->GetDataSerializable(), dirty);
            EXPECT_FALSE(dirty) << chunk << " " << waypoint->node->Name();
        }
    }
}

TEST_F(HolderTest, AChunkOfTheSecondTrackFollowsThatTrackAndAChunkOfOneWaypointHandsOnNoRoll) {
    auto segment = std::dynamic_pointer_cast<SegmentSequence>(holder->segmentGenerator);
    auto& second = segment->chunks.emplace_back();
    for (int i = 0; i < 2; ++i) {
        second.push_back(TrackChunk::GetStraightChunk(10, nullptr));
        second.back()->InitPosition(i > 0 ? second[0].get() : nullptr);
    }
    holder->node->SetActive(false);
    holder = Hold(fmt::format("encodedData='{}'", holder->SaveEncodedData()));
    Edit();
    const Ref<Node> track = holder->node->FindChild("Chunks/1-Chunks");
    ASSERT_TRUE(track);
    const auto waypointsOf = [&](int chunk) {
        return track->Child(chunk)->Get<DataSerializableBehavior>()->GetArrayBehavior("waypoints")->GetSortedProxies();
    };
    track->Child(1)->SetLocalPosition({9, 9, 9});
    RunFrames(3);
    // Ten is the length of the chunk before it on this track; the first track would have given 25.
    EXPECT_TRUE(engine::Near(track->Child(1)->LocalPosition(), {0, 0, 10}));

    // The chunk before keeps a single waypoint, which is no end to join to. The next start
    // therefore keeps its yaw of 20 and its roll of 7, where a joined start has its yaw set to 0
    // and its roll taken over.
    waypointsOf(0).back()->node->DestroyNow();
    waypointsOf(1).front()->node->SetLocalEuler({0, 20, 7});
    RunFrames(3);
    EXPECT_TRUE(waypointsOf(1).front()->node->LocalRotation() == Quat::Euler(0, 20, 7));
}

}  // namespace
}  // namespace lumenar
