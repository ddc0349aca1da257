#pragma once
#include <functional>
#include <string>

#include "core/Vocabulary.h"
#include "game/hero/control/SwipeDir.h"
#include "support/SceneTest.h"

namespace lumenar {

class GroundManager;
class PlayerControl;

/// A test in the real game scene, with the launch scene's services but without the menu. The tutorial counts as done.
///
///     StartRoad("901_2_1 1_1");   // Road_1_901 of tests/content/Segments with plan 2 and scenery 1, then Road_1_1...
///     Swipe(SwipeDir::Left);
///     RunSeconds(1);
class RunTest : public engine::SceneTest {
public:
    RunTest();

    /// Each of these returns when the hero runs and the follow camera has taken over, some 40 units down the road; the
    /// first piece begins at z = 48. They throw when the run does not start, and may be called again for another run.
    void StartLevel(int level);
    /// A level with another road: pieces of theme 1 as "piece_plan[_scenery[_path]]", which repeat for ever.
    void StartRoad(std::string_view pieces, float speed = 25, int level = 1);
    /// A level with the sequence of a `<Node>` element, written as those in content/Game/Levels are.
    void StartSequence(std::string_view xml, int level = 1);
    /// A run outside level mode, on the streamer's own sequence.
    void StartEndless();

    static PlayerControl& Hero();
    static Vec3 HeroPosition();
    static GroundManager& Road();
    /// Hands the hero a swipe, as the input does.
    static void Swipe(SwipeDir dir);

    /// Runs when the scene is open and before its run boots.
    std::function<void()> beforeBoot;
    /// Whether the run's panel is shown. Without it, tests do not depend on the interface's guides and stories.
    bool showsDisplay = false;

private:
    void Boot();
};

}  // namespace lumenar
