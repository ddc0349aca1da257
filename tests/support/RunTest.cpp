/*
 * Brings the real game to a running state for tests. The constructor opens the launch scene once
 * per test; each Start method then opens a run scene, adds its own road if it has one, and ends in
 * Boot, which steps frames until the run is on. The static helpers reach the hero and the road
 * through their singletons.
 */
#include "support/RunTest.h"

#include "drive/LevelStart.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/control/PlayerInput.h"
#include "game/hero/movement/CharacterState.h"
#include "game/run/flow/Master.h"
#include "game/run/streaming/GroundManager.h"

namespace lumenar {

using drive::LevelStart;

RunTest::RunTest() {
    // The runners' pace is kept for as long as the program runs; each test starts as a fresh program does.
    CharacterState::speedMultiplier = 0;
    engine::Scenes::Open("Scenes/Launch");
    LevelStart::StayOutOfMenu();
    RunFrames();
    engine::Preferences::SetInt("IsTutorial", 0);
}

void RunTest::StartLevel(int level) {
    LevelStart::OpenScene(level);
    Boot();
}

// The words become a comma-separated list: "901_2_1 1_1" gives maps="901_2_1,1_1".
void RunTest::StartRoad(std::string_view pieces, float speed, int level) {
    StartSequence(fmt::format(R"(<Node><MapRandom useLoop="true">
                                   <mapContentArrList><theme><mapContents>
                                     <piece type="打组" mapID="1" speed="{}"/>
                                   </mapContents></theme></mapContentArrList>
                                   <mapPackage><group maps="{}"/></mapPackage>
                                 </MapRandom></Node>)",
                              speed, engine::Join(engine::Words(pieces), ",")),
                  level);
}

void RunTest::StartSequence(std::string_view xml, int level) {
    LevelStart::OpenScene(level);
    const Ref<Node> sequence = Spawn(xml);
    // The name carries the level's number and the node hangs under the road's, both before Boot
    // steps the first frame.
    sequence->SetName(fmt::format("Level{}", level));
    sequence->SetParent(Road().node);
    Boot();
}

void RunTest::StartEndless() {
    LevelStart::OpenScene(-1, "Scenes/Endless");
    Boot();
}

void RunTest::Boot() {
    // The hook runs before any frame of the new scene.
    if (beforeBoot) beforeBoot();
    RunFrames();
    // The main camera is awaited as well as the run, so a test can use both once this returns.
    if (!RunUntil([] { return Master::IsGameRun() && engine::Camera::Main(); }))
        throw std::runtime_error("the run did not start");
    if (showsDisplay) LevelStart::ShowRunDisplay();
}

PlayerControl& RunTest::Hero() { return *PlayerControl::Instance(); }

Vec3 RunTest::HeroPosition() { return Hero().node->Position(); }

// StartSequence calls this before Boot, so the instance must exist as soon as the scene is open.
GroundManager& RunTest::Road() { return *GroundManager::Instance(); }

void RunTest::Swipe(SwipeDir dir) { Hero().playerInput->HandleSwipe(dir); }

}  // namespace lumenar
