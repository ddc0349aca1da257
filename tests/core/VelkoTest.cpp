#include "core/CoreTest.h"
#include "core/log/VelkoLog.h"
#include "core/velko/VelkoCameraFade.h"
#include "core/velko/VelkoFPS.h"
#include "core/velko/VelkoToolView.h"
#include "engine/input/Input.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Immediate.h"

namespace lumenar {
namespace {

using engine::Immediate;

class Velko : public CoreTest {
protected:
    static void Tap(Vec2 point) {
        engine::Input::Push(engine::InputEvent::TouchDown(point));
        engine::Input::Push(engine::InputEvent::TouchUp(point));
        RunFrames(4);
    }

    static void Press(std::string_view caption) {
        RunFrames();
        const auto buttons = Immediate::ShownButtons();
        const auto found = std::ranges::find(buttons, caption, &Immediate::ShownButton::caption);
        ASSERT_NE(found, buttons.end()) << caption;
        Tap(found->center);
    }
};

TEST_F(Velko, TheConsoleChangesTheTimeScaleAndMeasuresFrames) {
    VelkoToolView::Show();
    Press("Time");
    Press("1.5X");
    EXPECT_EQ(Time::Scale(), 1.5f);
    Press("暂停 1.5");
    EXPECT_EQ(Time::Scale(), 0);
    for (const char* caption : {"恢复", "返回", "FPS", "ADD"}) Press(caption);
    RunSeconds(2);
    EXPECT_NEAR(VelkoToolView::instance->fpsObj->fpsNum, 60, 2);

    for (int tap = 0; tap < 4; ++tap) Tap({200, 1190});
    Press("3");
    EXPECT_EQ(Time::Scale(), 3);
}

TEST_F(Velko, TheConsoleFiltersAndTrimsItsLog) {
    VelkoToolView::Show();
    VelkoToolView& console = *VelkoToolView::instance;
    console.logFindStr = "灯";
    console.logLenght = 10;
    for (const char* line : {"灯灯灯灯灯灯灯", "dark", "灯"}) VelkoToolView::Log(line);
    EXPECT_EQ(console.logStr, "灯灯灯灯灯灯\n[1]灯");
}

TEST_F(Velko, AFadeCallsBackOnceItsTimeIsUp) {
    const auto fade = VelkoCameraFade::Instance();
    const float& alpha = dynamic_cast<VelkoCameraFadeAlpha&>(fade->FadeAction()).alpha;
    std::vector<float> alphas;
    const auto note = [&] { alphas.push_back(alpha); };
    fade->FadeInOut(0.5f, note, note);
    RunSeconds(2);
    EXPECT_THAT(alphas, testing::ElementsAre(1, 0));
    EXPECT_FALSE(fade->IsEnabled());

    // A fade of no duration is over before it starts: it calls nothing back, and a fade-in leaves the cover on.
    fade->FadeIn(0, note);
    RunSeconds(1);
    EXPECT_EQ(alphas.size(), 2u);
    EXPECT_TRUE(fade->IsEnabled());
    fade->FadeOut(0, note);
    RunFrames(2);
    EXPECT_EQ(alphas.size(), 2u);
    EXPECT_FALSE(fade->IsEnabled());
}

TEST_F(Velko, FollowersKeepTheirFreeAxesAndSurviveTheirTarget) {
    const auto root = Spawn(R"(<Node><Node name="Target" position="5 6 7"/>
        <Node name="Follower" position="1 2 3"><VelkoFollow target="../Target" isPosX="false" isPosZ="false"/></Node>
        <Node name="Eye"><VelkoLookAt target="../Target"/></Node></Node>)");
    RunFrames();
    EXPECT_TRUE(engine::Near(root->FindChild("Follower")->Position(), {1, 6, 3}));
    EXPECT_TRUE(engine::Near(root->FindChild("Eye")->Forward(), Vec3(5, 6, 7).Normalized()));
    root->FindChild("Target")->DestroyNow();
    RunFrames(2);
    EXPECT_TRUE(Logged("has nothing to look at"));
}

TEST_F(Velko, AClearedTrailGetsItsLifetimeBack) {
    const auto node = Spawn(R"(<Node><TrailRenderer time="1"/><TrailRendererClear/></Node>)");
    const float& lifetime = node->Get<engine::TrailRenderer>()->time;
    EXPECT_LT(lifetime, 0.1f);
    for (const float hidden : {5.0f, 0.5f}) {
        node->SetActive(false);
        RunSeconds(hidden);
        node->SetActive(true);
        RunFrames(3);
        EXPECT_EQ(lifetime, 1);
    }
}

}  // namespace
}  // namespace lumenar
