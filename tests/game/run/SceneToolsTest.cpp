/*
 * Steps a small scene one frame at a time and checks what three kinds of component leave behind: a
 * swipe reader fed with pushed touches, motors compared across a single frame, and an object store
 * that saves and rebuilds its children. Scenes are spawned from markup inside each test, so the
 * expected numbers stand next to the setup. For the swipes, Read queues its events first and then
 * runs the frame, so events passed together are seen together and the answer belongs to that frame
 * alone.
 */
#include "engine/input/Input.h"
#include "game/run/authoring/SceneObjectManager.h"
#include "game/run/debug/Scroll.h"
#include "support/SceneTest.h"

namespace lumenar {
namespace {

using engine::Input, engine::InputEvent;

class SceneTools : public engine::SceneTest {
protected:
    const Ref<Scroll> reader = Spawn("<Node><Scroll/></Node>")->Get<Scroll>();

    /// The reader's answer in the frame after these events.
    int Read(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) Input::Push(event);
        RunFrames(1);
        return reader->GetScrollResult();
    }
};

TEST_F(SceneTools, EachTouchReportsOneSwipeByTheAxisThatMostOfItsWayLiesOn) {
    struct Case {
        const char* what;
        Vec2 to;
        int result;
    };
    // Each way is measured from (100, 100), with y growing upward. Exactly 15 pixels already
    // counts, as 115 and 85 show. The diagonal to (112, 116) is 20 long and 16 of it vertical, a
    // share of 0.8; to (116, 112) the share is 12 / 20 = 0.6.
    const Case cases[] = {
        {"14 pixels is short of a swipe", {86, 100}, Scroll::None},
        {"left", {80, 100}, Scroll::Left},
        {"right", {115, 100}, Scroll::Right},
        {"down", {100, 85}, Scroll::Down},
        {"a diagonal of vertical share 0.8 is upward", {112, 116}, Scroll::Up},
        {"the same, not yet 15 pixels up", {106, 108}, Scroll::None},
        {"a diagonal of vertical share 0.6 is sideways", {116, 112}, Scroll::Right},
    };
    Read({});
    for (const Case& each : cases) {
        EXPECT_EQ(Read({InputEvent::TouchDown({100, 100})}), Scroll::None) << each.what;
        EXPECT_EQ(Read({InputEvent::TouchMove(each.to)}), each.result) << each.what;
        // The lift and the empty frame let the next case begin a new swipe at its own touch-down.
        Read({InputEvent::TouchUp(each.to)});
        Read({});
    }
}

TEST_F(SceneTools, AFingerThatGoesOnReportsNothingMoreUntilItLifts) {
    Read({});
    Read({InputEvent::TouchDown({100, 100})});
    EXPECT_EQ(Read({InputEvent::TouchMove({80, 100})}), Scroll::Left);
    // The finger is now 60 pixels from its start, yet this swipe has already been reported.
    EXPECT_EQ(Read({InputEvent::TouchMove({40, 100})}), Scroll::None);
    EXPECT_EQ(Read({InputEvent::TouchMove({40, 140})}), Scroll::None);
    Read({InputEvent::TouchUp({40, 140})});
    Read({});
    Read({InputEvent::TouchDown({40, 140})});
    EXPECT_EQ(Read({InputEvent::TouchMove({40, 160})}), Scroll::Up) << "lifting the finger re-arms the reader";
}

TEST_F(SceneTools, ASecondFingerReportsNothingAndKeepsWhereTheSwipeBegan) {
    Read({});
    Read({InputEvent::TouchDown({100, 100})});
    // The second finger lands in the same frame in which the first goes 40 pixels left, a way that
    // would be a swipe for one finger.
    EXPECT_EQ(Read({InputEvent::TouchDown({300, 300}, 1), InputEvent::TouchMove({60, 100})}), Scroll::None);
    Read({InputEvent::TouchUp({300, 300}, 1)});
    // Measured from 60, where the finger last was, this would be 30 pixels to the right; None
    // shows that the start is still 100.
    EXPECT_EQ(Read({InputEvent::TouchMove({90, 100})}), Scroll::None) << "only 10 pixels from where it began";
    EXPECT_EQ(Read({InputEvent::TouchMove({85, 100})}), Scroll::Left);
}

TEST_F(SceneTools, AMotorSpinsFiveHundredDegreesASecondAboutItsAxis) {
    const Ref<Node> rotor = Spawn(R"(<Node><ShipMotor Mode="2"/></Node>)");
    const Ref<Node> propeller = Spawn(R"(<Node><ShipMotor Mode="1"/></Node>)");
    const Ref<Node> still = Spawn(R"(<Node><ShipMotor Mode="3"/></Node>)");
    RunFrames(1);
    // The directions are taken after the first frame, so exactly one frame of spin lies between
    // the two readings.
    const Vec3 forward = rotor->Forward(), up = propeller->Up();
    RunFrames(1);
    const float turn = 500 * kFrame * std::numbers::pi_v<float> / 180;
    EXPECT_TRUE(Near(rotor->Up(), Vec3::Up()));
    // The dot product gives the size of the turn but is equal for both directions, so the sign of
    // the cross product settles which way it went.
    EXPECT_NEAR(engine::Dot(rotor->Forward(), forward), std::cos(turn), 1e-4f);
    EXPECT_GT(engine::Cross(forward, rotor->Forward()).y, 0) << "about its up axis, the positive way";
    EXPECT_TRUE(Near(propeller->Forward(), Vec3::Forward()));
    EXPECT_NEAR(engine::Dot(propeller->Up(), up), std::cos(turn), 1e-4f);
    EXPECT_LT(engine::Cross(up, propeller->Up()).z, 0) << "about its forward axis, backwards";
    EXPECT_TRUE(Near(still->Forward(), Vec3::Forward()));
}

TEST_F(SceneTools, AStoredLayoutIsRebuiltFromTheTemplatesWithEachObjectsPlaceAndActiveFlag) {
    const Ref<SceneObjectManager> store = Spawn(R"(<Node>
        <SceneObjectManager sceneObjRoot="Root" objPrefabPath="Templates/"/>
        <Node name="Root"><Node name="Plain" position="1 2 3" scale="2 2 2"/><Node name="Plain" active="false"/></Node>
    </Node>)")->Get<SceneObjectManager>();
    store->SaveLevelObjectsInfo();
    ASSERT_EQ(store->sceneObjectInfos.size(), 2u);
    EXPECT_FALSE(store->sceneObjectInfos[1].isActive);

    // Moving the live object after saving shows that the place found later comes from the stored
    // record.
    store->sceneObjRoot->Child(0)->SetPosition({9, 9, 9});
    store->LoadObjects();
    // The second pass loads what was saved from the rebuilt copies, so a loss in either direction
    // shows up there.
    for (int pass = 0; pass < 2; ++pass) {
        const Ref<Node> root = store->sceneObjRoot;
        // Still two: loading replaces the old children instead of adding to them.
        ASSERT_EQ(root->ChildCount(), 2);
        EXPECT_TRUE(root->Child(0)->FindChild("Kept")) << "a copy of the template";
        EXPECT_EQ(root->Child(0)->LocalPosition(), Vec3(1, 2, 3));
        EXPECT_EQ(root->Child(0)->LocalScale(), Vec3(2, 2, 2));
        EXPECT_TRUE(root->Child(0)->IsActiveSelf());
        EXPECT_FALSE(root->Child(1)->IsActiveSelf());
        store->SaveLevelObjectsInfo();
        EXPECT_EQ(store->sceneObjectInfos[0].prefabName, "Plain") << "stored again, it still names its template";
        store->LoadObjects();
    }
}

}  // namespace
}  // namespace lumenar
