/*
 * Exercises the on-screen console and frame meter, the singleton bases, the camera fade and small
 * scene components. Input goes the way a player's would: a touch is pushed at the centre of a
 * button found by its caption, and frames are run so that it takes effect. Other tests spawn nodes
 * from markup, run frames or simulated seconds and then look at the components. Three small types
 * that count their set-up calls stand in for real singletons.
 */
#include "core/CoreTest.h"
#include "core/log/VelkoLog.h"
#include "core/singletons/MonoBehaviorSingleton.h"
#include "core/singletons/VelkoInstance.h"
#include "core/velko/VelkoCameraFade.h"
#include "core/velko/VelkoFPS.h"
#include "core/velko/VelkoToolView.h"
#include "core/velko/VelkoRendering.h"
#include "engine/animation/Animator.h"
#include "engine/base/DateTime.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Immediate.h"

namespace lumenar {
namespace {

using engine::Immediate;

class Lamp : public SingletonComponent<Lamp> {
public:
    // Static, so that the count goes on when the singleton is registered anew.
    static inline int initializations = 0;

protected:
    void Initialize() override { ++initializations; }
};

class Beacon : public VelkoInstanceMono<Beacon> {
public:
    // Belongs to the instance, unlike the count in Lamp, so it starts at 0 whenever a new object
    // is made.
    int calls = 0;

protected:
    void OnInstance() override { ++calls; }
};

struct Tally : VelkoInstanceEasy<Tally> {
    int calls = 0;
    void OnInstance() override { ++calls; }
};

// Registers the two components before the tests run, so that markup such as <Lamp/> can name them.
const Register<Lamp, Beacon> kRegistered;

class Velko : public CoreTest {
protected:
    static void Tap(Vec2 point) {
        // Both events are queued before any frame runs; the frames that follow let the interface
        // take in the press and the release.
        engine::Input::Push(engine::InputEvent::TouchDown(point));
        engine::Input::Push(engine::InputEvent::TouchUp(point));
        RunFrames(4);
    }

    static void Press(std::string_view caption) {
        // The buttons are known from drawing, so a frame has to pass before the list shows the
        // page that the last press opened.
        RunFrames();
        const auto buttons = Immediate::ShownButtons();
        const auto found = std::ranges::find(buttons, caption, &Immediate::ShownButton::caption);
        // Stops before the end iterator is read. The assertion leaves only this function, and the
        // calling test goes on.
        ASSERT_NE(found, buttons.end()) << caption;
        Tap(found->center);
    }
};

TEST_F(Velko, TheConsoleChangesTheTimeScaleAndMeasuresFrames) {
    VelkoToolView::Show();
    Press("Time");
    Press("1.5X");
    EXPECT_EQ(Time::Scale(), 1.5f);
    // The pause button carries the current scale in its caption, so finding it also proves that
    // 1.5 arrived there.
    Press("暂停 1.5");
    EXPECT_EQ(Time::Scale(), 0);
    for (const char* caption : {"恢复", "返回", "FPS", "ADD"}) Press(caption);
    RunSeconds(2);
    EXPECT_NEAR(VelkoToolView::instance->fpsObj->fpsNum, 60, 2);

    // The first tap opens a series and the next three are counted, which brings up the speed
    // buttons.
    for (int tap = 0; tap < 4; ++tap) Tap({200, 1190});
    Press("3");
    EXPECT_EQ(Time::Scale(), 3);
}

TEST_F(Velko, OnALandscapeScreenTheToolsSizeThemselvesAndASlowTapKeepsTheCount) {
    engine::Screen::Resize(1920, 1080);
    VelkoToolView::Show();
    const VelkoToolView& console = *VelkoToolView::instance;
    // One sixteenth of the width, 1920 / 16, and one eighth of the height, 1080 / 8.
    EXPECT_EQ(std::pair(console.btnW, console.btnH), std::pair(120, 135));
    Press("FPS");
    Press("ADD");
    VelkoFPS& meter = *console.fpsObj;
    const Rect label = meter.labRec;
    for (const auto& [value, expected] : {std::pair(label.x, 21.6f), {label.y, 21.6f}, {label.width, 345.6f},
                                          {label.height, 86.4f}}) {
        EXPECT_NEAR(value, expected, 1e-3f);
    }

    // A tap after a pause only starts a new series: the count of the one before it stands.
    RunSeconds(1);
    // Touches count up from the bottom edge and the label counts down from the top: y = 1000 is 80
    // below the top, inside the label's 21.6 to 108.
    Tap({100, 1000});
    Tap({100, 1000});
    RunSeconds(1);
    // The two taps before the pause left a count of 1. The next tap opens a series, then the count
    // goes to 2 and 3, and 3 shows the buttons.
    for (const bool shown : {false, false, true}) {
        Tap({100, 1000});
        EXPECT_EQ(meter.speedBln, shown);
    }
    // The screen size is shared, so the design size is put back for later tests.
    engine::Screen::Resize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
}

TEST_F(Velko, ATextureScrollsByOneStepAndRenderQueuesReachEveryMaterial) {
    const auto texture = std::make_shared<engine::Material>();
    texture->mainTexture = engine::Texture::Solid(Color::White());
    texture->textureOffset = {1, 0.5f};
    const Ref<Node> scroller = Spawn(R"(<Node><MeshRenderer mesh="Quad"/></Node>)");
    scroller->Get<engine::Renderer>()->SetSharedMaterial(texture);
    const Ref<VelkoUVAnim> uv = scroller->Add<VelkoUVAnim>();
    uv->offsetSpeed = {1, 0};
    RunFrames();
    // The offset starts at its top of 1, and one frame at speed 1 carries it to 1 + kFrame.
    EXPECT_NEAR(texture->textureOffset.x, kFrame, 1e-5f) << "past its top by a frame, it steps down by 1";
    EXPECT_EQ(texture->textureOffset.y, 0.5f) << "an axis without speed stays";
    uv->DestroyComponentNow();
    // The material is shared, so the component must put back the offset it found, or the scrolled
    // one would stay behind.
    EXPECT_EQ(texture->textureOffset, Vec2(1, 0.5f));

    const auto second = std::make_shared<engine::Material>();
    const Ref<Node> layered = Spawn(R"(<Node><MeshRenderer mesh="Quad"/></Node>)");
    layered->Get<engine::Renderer>()->SetSharedMaterial(texture);
    layered->Get<engine::Renderer>()->SetSharedMaterial(second, 1);
    const Ref<Node> bare = Spawn("<Node/>");
    // The base is set before the first frame, in which the components apply it. The bare node has
    // no renderer and only logs that.
    for (const Ref<Node>& node : {layered, bare}) node->Add<VelkoRenderQueue>()->renderQueueBase = 3100;
    RunFrames();
    EXPECT_EQ(std::pair(texture->renderQueue, second->renderQueue), std::pair(3100, 3100));
    EXPECT_TRUE(Logged("当前对象找不到 渲染对象"));
    // The queue is applied once, after which the component switches itself off.
    EXPECT_FALSE(layered->Get<VelkoRenderQueue>()->IsEnabled());
}

TEST_F(Velko, AnAnimatorIsPosedAtOnceAndSortingOrdersStayOnTheirOwnNode) {
    const Ref<Node> figure = Spawn(R"(<Node><Animator chart="Animators/Figure"/><VelkoAnimator anim="Walk" time="0.5"/>
        <Node name="Hips" position="0 1 0"><Node name="Thigh_R"/></Node></Node>)");
    RunFrames();
    // Taken before PlayAnim, so that the comparison below shows the leg moved by that call alone.
    const Quat resting = figure->FindDescendant("Thigh_R")->LocalRotation();
    figure->Get<VelkoAnimator>()->PlayAnim();
    const auto animator = figure->Get<engine::Animator>();
    EXPECT_TRUE(animator->Current().IsName("Walk"));
    EXPECT_NEAR(animator->Current().normalizedTime, 0.5f, 1e-4f);
    EXPECT_GT(engine::Angle(figure->FindDescendant("Thigh_R")->LocalRotation(), resting), 1) << "posed without a frame";
    Spawn("<Node><VelkoAnimator anim='Walk'/></Node>")->Get<VelkoAnimator>()->PlayAnim();
    EXPECT_TRUE(Logged("找不到动画控制器"));

    const Ref<Node> sorted = Spawn(R"(<Node><MeshRenderer mesh="Quad"/><VelkoSortingOrder sortingOrder="250"/>
        <Node name="Child"><MeshRenderer mesh="Quad"/></Node></Node>)");
    RunFrames();
    EXPECT_EQ(sorted->Get<engine::Renderer>()->sortingOrder, 250);
    // The child has a renderer too and keeps its order of 0, as the component doesn't look below
    // its own node.
    EXPECT_EQ(sorted->FindChild("Child")->Get<engine::Renderer>()->sortingOrder, 0);
    EXPECT_FALSE(sorted->Get<VelkoSortingOrder>()->IsEnabled());
    sorted->Get<VelkoSortingOrder>()->GetOrder();
    EXPECT_TRUE(Logged("[当前序列]  [250]"));
}

TEST_F(Velko, ASingletonIsFoundAgainAfterADuplicateGoesAndInstancesAreMadeOnDemand) {
    // Asking for a component singleton that isn't in the scene logs and gives an empty reference;
    // it doesn't create one.
    EXPECT_FALSE(Lamp::Instance());
    EXPECT_TRUE(Logged("Missing Singleton 'Lamp'"));
    const Ref<Lamp> first = Spawn("<Node name='First'><Lamp/></Node>")->Get<Lamp>();
    const Ref<Node> second = Spawn("<Node name='Second'><Lamp/></Node>");
    EXPECT_TRUE(Logged("Two instances of the same singleton 'Second (Lamp)'"));
    EXPECT_TRUE(Lamp::Instance() == first);
    // The duplicate is reported but not initialised.
    EXPECT_EQ(Lamp::initializations, 1);
    // The duplicate takes the registration with it; the live one is found again and initialised anew.
    second->DestroyNow();
    EXPECT_FALSE(Lamp::IsInitialized());
    EXPECT_TRUE(Lamp::IsAvailable());
    EXPECT_TRUE(Lamp::Instance() == first);
    EXPECT_EQ(Lamp::initializations, 2);
    Lamp::Dispose();
    RunFrames();
    // The reference empties along with its object, so this checks that the node's component is
    // really gone and not merely unregistered.
    EXPECT_FALSE(first || Lamp::IsAvailable());

    const Ref<Beacon> beacon = Beacon::Instance();
    EXPECT_EQ(beacon->node->Name(), "Beacon");
    EXPECT_TRUE(Beacon::Instance() == beacon);
    EXPECT_EQ(beacon->calls, 2) << "once as it was made, once as it was handed out";
    EXPECT_EQ(&Tally::Instance(), &Tally::Instance());
    // This is the third request for the plain object, yet its set-up ran only once.
    EXPECT_EQ(Tally::Instance().calls, 1);
}

TEST_F(Velko, TheConsoleFiltersAndTrimsItsLog) {
    VelkoToolView::Show();
    VelkoToolView& console = *VelkoToolView::instance;
    console.logFindStr = "灯";
    console.logLenght = 10;
    for (const char* line : {"灯灯灯灯灯灯灯", "dark", "灯"}) VelkoToolView::Log(line);
    // The limit drops the start of the older text and cuts between characters, never inside the
    // bytes of one. "dark" fails the filter and takes no number either, so the next line is [1].
    EXPECT_EQ(console.logStr, "灯灯灯灯灯灯\n[1]灯");

    console.logFindStr.clear();
    console.logLenght = 8192;
    engine::WallClock::Set(engine::DateTime(2020, 1, 1, 0, 1, 2, 30));
    VelkoLog::Warning("lamp", 2);
    VelkoLog::Close();
    VelkoLog::Warning("hidden");
    VelkoLog::Open();
    // The line logged while closed is lost for good: opening the log again doesn't bring it back.
    EXPECT_EQ(console.logStr, "灯灯灯灯灯灯\n[1]灯\n[2] [lamp]  [2] [时间: 01:02.0300]") << "a closed log reaches no console";
}

TEST_F(Velko, AFadeCallsBackOnceItsTimeIsUp) {
    const auto fade = VelkoCameraFade::Instance();
    // A reference and not a copy, so that the notes below record the cover as it is when the
    // callback runs.
    const float& alpha = dynamic_cast<VelkoCameraFadeAlpha&>(fade->FadeAction()).alpha;
    std::vector<float> alphas;
    const auto note = [&] { alphas.push_back(alpha); };
    fade->FadeInOut(0.5f, note, note);
    RunSeconds(2);
    // The first callback comes with the cover complete and the second with it gone.
    EXPECT_THAT(alphas, testing::ElementsAre(1, 0));
    // Once the fade-out is done the component has nothing left to draw and switches itself off.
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

TEST_F(Velko, AFadeMovesItsCoverStepByStepAndOnlyAFinishedFadeOutLetsGo) {
    VelkoCameraFadeAlpha fade;
    std::vector<float> alphas;
    int calls = 0;
    // Starts a fade and records the cover after each quarter of a second. None of these steps may
    // report the fade as finished, not even the one that reaches the end.
    const auto run = [&](VelkoCameraFadeType type, float seconds, int frames) {
        alphas.clear();
        fade.Fade(type, seconds, [&] { ++calls; });
        for (int frame = 0; frame < frames; ++frame) {
            EXPECT_FALSE(fade.Advance(0.25f)) << frame;
            alphas.push_back(fade.alpha);
        }
    };
    run(VelkoCameraFadeType::In, 1, 4);
    // A quarter of a second out of one second adds 0.25 a step; the callback runs on the step that
    // reaches 1.
    EXPECT_THAT(alphas, testing::ElementsAre(0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(fade.Advance(0.25f)) << "a finished fade-in keeps covering";
    EXPECT_FALSE(fade.callback) << "a callback that started nothing is dropped";

    run(VelkoCameraFadeType::Out, 0.5f, 2);
    EXPECT_THAT(alphas, testing::ElementsAre(0.5f, 0));
    EXPECT_EQ(calls, 2);
    // The cover was already at 0 one step earlier. Only this further step reports that the fade
    // can be let go, and it doesn't call back again.
    EXPECT_TRUE(fade.Advance(0.25f));
    EXPECT_EQ(calls, 2);
}

TEST_F(Velko, FollowersKeepTheirFreeAxesAndSurviveTheirTarget) {
    const auto root = Spawn(R"(<Node><Node name="Target" position="5 6 7"/>
        <Node name="Follower" position="1 2 3"><VelkoFollow target="../Target" isPosX="false" isPosZ="false"/></Node>
        <Node name="Eye"><VelkoLookAt target="../Target"/></Node></Node>)");
    RunFrames();
    // Only y is followed, so x and z keep the follower's own 1 and 3.
    EXPECT_TRUE(engine::Near(root->FindChild("Follower")->Position(), {1, 6, 3}));
    EXPECT_TRUE(engine::Near(root->FindChild("Eye")->Forward(), Vec3(5, 6, 7).Normalized()));
    root->FindChild("Target")->DestroyNow();
    // Both components still hold a reference to the destroyed node and must get through their
    // updates without it.
    RunFrames(2);
    EXPECT_TRUE(Logged("has nothing to look at"));
}

TEST_F(Velko, AClearedTrailGetsItsLifetimeBack) {
    const auto node = Spawn(R"(<Node><TrailRenderer time="1"/><TrailRendererClear/></Node>)");
    // Follows the component's own value, so each check below sees the current lifetime.
    const float& lifetime = node->Get<engine::TrailRenderer>()->time;
    EXPECT_LT(lifetime, 0.1f);
    // Half a second is less than the trail's lifetime of 1, so the trail is cleared on return;
    // after 5 seconds it isn't.
    for (const auto& [hidden, isCleared] : {std::pair{5.0f, false}, {0.5f, true}}) {
        node->SetActive(false);
        RunSeconds(hidden);
        node->SetActive(true);
        // Read before any frame runs, since the shortened lifetime is set on activation and lasts
        // only a few frames.
        EXPECT_EQ(lifetime < 0.1f, isCleared) << "hidden for " << hidden << " s";
        RunFrames(3);
        EXPECT_EQ(lifetime, 1);
    }
}

}  // namespace
}  // namespace lumenar
