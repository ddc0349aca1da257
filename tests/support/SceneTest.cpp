/*
 * Gives each test a fresh setting and takes it down again, with helpers to build nodes, run frames
 * and look through the log. The constructor starts listening to the log, swaps the mounted
 * content, opens a temporary save folder and seeds the random generator; the destructor resets the
 * world before it closes that folder. Faults gather in shared state until the destructor, which
 * fails the test on those that TakeFaults has not collected.
 */
#include "support/SceneTest.h"

#include "engine/app/Platform.h"
#include "engine/base/DateTime.h"
#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/net/Network.h"
#include "engine/resources/Assets.h"
#include "engine/resources/BuildPaths.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFolder.h"
#include "engine/storage/Settings.h"

namespace engine {

SceneTest::SceneTest()
    : logListener(Log::AddListener([this](LogLevel, std::string_view line) { lines.emplace_back(line); })) {
    Assets::Unmount(std::filesystem::path(kBuildFolder) / "preload");
    Assets::Mount(std::filesystem::path(kBuildFolder) / "test-assets");
    Assets::Mount(std::filesystem::path(kSourceFolder) / "tests" / "content");
    SaveFolder::OpenTemporary();
    Network::OverrideReachable(true);
    Faults::Clear();
    Random::Seed(1);
}

SceneTest::~SceneTest() {
    World::Reset();
    // What the test mounted from its save folder goes with it.
    Assets::UnmountWithin(SaveFolder::Path());
    SaveFolder::Close();
    Settings::ClearOverrides();
    WallClock::Reset();
    Platform::Reset();
    // The listener writes into this object's lines, so it has to go before they are destroyed.
    Log::RemoveListener(logListener);
    // Comes after the teardown steps, so that a fault raised by one of them counts too.
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

Ref<Node> SceneTest::Spawn(std::string_view xml) {
    SceneTree::CopyMap copies;
    const Ref<Node> node = &SceneTree::Copy(*Templates::Parse(xml, "Node"), nullptr, false, copies);
    SceneTree::Refresh(*node);
    return node;
}

void SceneTest::RunFrames(int count) {
    // A frame's save is written behind it; a test looks at the disk as the frame left it.
    for (int frame = 0; frame < count; ++frame) {
        World::Step(kFrame);
        Preferences::AwaitWrites();
    }
}

void SceneTest::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / kFrame)); }

bool SceneTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tried before each frame and once more after the last: 30 s allow 1800
    // frames, and a condition that holds at the start runs none.
    for (int frames = RoundToInt(seconds / kFrame); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrames();
    }
    return true;
}

std::vector<std::string> SceneTest::TakeFaults() {
    std::vector<std::string> faults = Faults::Texts();
    Faults::Clear();
    return faults;
}

bool SceneTest::Logged(std::string_view part) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return Contains(line, part); });
}

void PrintTo(const Vec2& value, std::ostream* out) { *out << "(" << value.x << ", " << value.y << ")"; }

void PrintTo(const Vec3& value, std::ostream* out) {
    *out << "(" << value.x << ", " << value.y << ", " << value.z << ")";
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not near "
                                       << testing::PrintToString(expected);
}

}  // namespace engine
