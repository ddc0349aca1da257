/*
 * Checks what the camera's view decides without a display: which renderers count as visible, when
 * their nodes are told, and how screen points map to the world and back. A watcher on each cube
 * logs the changes it hears, and these arrive while frames run. The particle and letterbox tests
 * stand apart from it.
 */
#include "engine/clocks/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/ParticleEmitter.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

class Watcher : public Component {
public:
    std::vector<bool> changes;
    bool destroysItself = false;

private:
    void OnBecameVisible() override {
        changes.push_back(true);
        if (destroysItself) node->DestroyNow();
    }
    void OnBecameInvisible() override { changes.push_back(false); }
};

class VisibilityTest : public SceneTest {
protected:
    static Ref<Watcher> SpawnCube(Vec3 position) {
        const Ref<Node> cube = Spawn(R"(<Node><MeshRenderer mesh="Cube"/></Node>)");
        cube->SetPosition(position);
        return cube->Add<Watcher>();
    }

    Ref<Camera> camera = Spawn(R"(<Node tag="MainCamera"><Camera farClip="100"/></Node>)")->Get<Camera>();
};

TEST_F(VisibilityTest, TheViewDecidesWithoutAnyDisplay) {
    // A cube reaches half a unit each way and counts as seen if a part of it is in view. At z
    // 100.4 its near face is at 99.9, inside the far clip of 100; at 101 it is at 100.5, outside.
    const std::pair<Vec3, bool> cases[] = {{{0, 0, 10}, true},   {{0, 0, -10}, false},  {{0, 0, 100.4f}, true},
                                           {{0, 0, 101}, false}, {{3.6f, 0, 10}, true}, {{4.5f, 0, 10}, false},
                                           {{0, -6, 10}, true},  {{0, -7, 10}, false}};
    for (const auto& [position, isSeen] : cases) {
        const Ref<Watcher> watcher = SpawnCube(position);
        RunFrames();
        EXPECT_EQ(watcher->Get<Renderer>()->IsVisible(), isSeen) << testing::PrintToString(position);
    }
}

TEST_F(VisibilityTest, EachChangeIsToldOnceAlsoThroughPoolingAndMasks) {
    const Ref<Watcher> watcher = SpawnCube({0, 0, 10});
    RunFrames(3);
    // Off and on again between two frames must still be told as a loss and a return.
    watcher->node->SetActive(false);
    watcher->node->SetActive(true);
    RunFrames(3);
    camera->mask = LayerMask::Of("UI");
    RunFrames(3);
    EXPECT_THAT(watcher->changes, testing::ElementsAre(true, false, true, false));
}

TEST_F(VisibilityTest, AHookMayDestroyItsNode) {
    SpawnCube({0, 0, 10})->destroysItself = true;
    // It comes after the cube that destroys itself, so it is told only if that removal does not
    // upset the round of calls.
    const Ref<Watcher> other = SpawnCube({0, 0, 20});
    RunFrames(2);
    EXPECT_THAT(other->changes, testing::ElementsAre(true));
    EXPECT_EQ(Renderer::All().size(), 1u);
}

TEST_F(VisibilityTest, ParticlesEndRestartOnActivationAndStandStillWithTheirClock) {
    const Ref<Node> effect = Spawn(R"(<Node><Timeline/><ParticleEmitter burst="5" startLifetime="0.5"/></Node>)");
    RunSeconds(0.6f);
    EXPECT_FALSE(effect->Get<ParticleEmitter>()->IsPlaying());
    effect->SetActive(false);
    effect->SetActive(true);
    // Paused right after the restart: the second that follows would otherwise outlast the lifetime
    // of 0.5 and end the burst.
    Clock::Named("Root").paused = true;
    RunSeconds(1);
    EXPECT_TRUE(effect->Get<ParticleEmitter>()->IsPlaying());
}

TEST_F(VisibilityTest, ScreenPointsCountFromTheBottomLeftAndComeBack) {
    EXPECT_EQ(Camera::Main(), camera);
    camera->fieldOfView = 90;
    camera->node->SetEuler({0, 90, 0});
    // The camera looks along x, so the depth is 10, the height 5 and the offset to the right 2.5.
    // At 90 degrees half the view is 10 high and 5.625 wide, which on a 720 by 1280 screen gives
    // 640 * 1.5 = 960 and 360 * 1.444 = 520.
    EXPECT_TRUE(Near(camera->WorldToScreen({10, 5, -2.5f}), {520, 960, 10}, 0.01f));
    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 world = camera->ScreenToWorld({100, 900, 30});
        EXPECT_TRUE(Near(camera->WorldToScreen(world), {100, 900, 30}, 0.01f));
        const Ray ray = camera->ScreenRay({100, 900});
        EXPECT_TRUE(Near(ray.PointAt(Distance(ray.origin, world)), world));
    }
}

TEST(Letterbox, ThePictureStaysPortraitInAnyWindow) {
    // 1080 * 9 / 16 is 607.5, rounded to 608, and (1920 - 608) / 2 = 656 is the bar on each side.
    EXPECT_EQ(Display::FitPicture(1920, 1080), (Rect{656, 0, 608, 1080}));
    EXPECT_EQ(Display::FitPicture(360, 1000), (Rect{0, 180, 360, 640}));
}

}  // namespace
}  // namespace engine
