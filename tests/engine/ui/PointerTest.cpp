/*
 * Drives the interface with pushed touches and keys, and checks which widget answers. Show builds
 * the widgets under a canvas and makes each button append its node's name to clicks; Drag and Tap
 * turn canvas points into screen pixels, queue the touch and run frames. Tests then compare the
 * names gathered, or the state of the scroll view, toggle, slider or collider that was touched.
 */
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Immediate.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/PointerEvents.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

/// The screen is half the design size, so that a mix-up of pixels and canvas units shows.
class PointerTest : public SceneTest {
public:
    PointerTest() { Screen::Resize(360, 640); }
    // The screen size is shared by all tests, so the design size is put back.
    ~PointerTest() override { Screen::Resize(Screen::kDesignWidth, Screen::kDesignHeight); }

    void Show(std::string_view widgets) {
        root = Spawn(fmt::format(R"(<Node name="Root" position="5 5 5"><Canvas/>{}</Node>)", widgets));
        for (const Ref<Button>& button : root->GetAllInChildren<Button>()) {
            button->onClick.Add(root, [this, button] { clicks += button->node->Name(); });
        }
        RunFrames();
    }
    static void Drag(Vec2 from, Vec2 to) {
        // Both events are queued before a frame runs, so the press and the release must each be
        // handled even when they come together.
        Input::Push(InputEvent::TouchDown(Canvas::ToScreen(from)));
        Input::Push(InputEvent::TouchUp(Canvas::ToScreen(to)));
        RunFrames(2);
    }
    std::string Tap(Vec2 point) {
        Drag(point, point);
        // Empties clicks for the next tap. Drag alone leaves them, so tests that call it read the
        // member themselves.
        return std::exchange(clicks, {});
    }

    Ref<Node> root;
    std::string clicks;
};

TEST_F(PointerTest, ATapReachesTheTopmostWidgetThatTakesInput) {
    Show(R"(<Node name="Back" position="0 0 -6000"><Frame size="600"/><Button/></Node>
        <Node name="Front"><Frame size="100"/><Button/><Node name="Icon" position="100 0 0"><Picture size="50"/></Node></Node>
        <Node name="Caption"><Label text="开始游戏"/></Node>
        <Node name="Cover" position="0 200 0"><Picture size="100"/></Node>
        <Node name="Ghost" position="0 -200 0"><Fade blocksInput="false"/><Picture size="100"/></Node>
        <Node name="Off" position="200 200 0"><Picture size="100"/><Button interactable="false"/></Node>
        <Node name="Diamond" position="-200 200 0" rotation="0 0 45"><Picture size="100"/><Button/></Node>
        <Node name="Window" position="-200 0 0"><Frame size="50"/><Mask/><Node name="Cut"><Picture size="150"/><Button/></Node></Node>)");
    // Order in the tree decides, not depth. A press on Icon goes up to its parent Front; Cover and
    // the disabled Off swallow theirs, while Ghost lets it through to Back. Diamond's corners
    // reach about 71 from its centre, so 60 above it hits, but (-45, 45) beside it misses. Cut
    // reaches 75, yet its mask ends at 25.
    const std::pair<Vec2, const char*> cases[] = {{{0, 0}, "Front"},     {{100, 0}, "Front"}, {{0, 200}, ""},
                                                  {{0, -200}, "Back"},   {{200, 200}, ""},    {{-200, 260}, "Diamond"},
                                                  {{-245, 245}, "Back"}, {{-200, 0}, "Cut"},  {{-200, 50}, "Back"}};
    for (const auto& [point, expected] : cases) EXPECT_EQ(Tap(point), expected) << point.x << " " << point.y;
    EXPECT_TRUE(Pointer::IsOverInterface());
    EXPECT_EQ(Pointer::Selected(), root->FindChild("Back"));

    // The press is on Front but the release lies outside Back's 300, so nothing is clicked.
    Drag({0, 0}, {0, 500});
    EXPECT_EQ(clicks, "");
    EXPECT_FALSE(Pointer::IsOverInterface());
}

TEST_F(PointerTest, ADragOnAButtonScrollsItsListInsteadOfClicking) {
    Show(R"(<Node name="List"><Frame size="300"/><ScrollView content="Rows" inertia="false"/>
        <Node name="Rows"><Frame size="300 900"/><Button/></Node></Node>)");
    const Ref<ScrollView> view = root->GetInChildren<ScrollView>();
    Drag({0, -100}, {40, 50});
    EXPECT_EQ(clicks, "");
    // The content overhangs its view by 900 - 300 = 600, and the finger moved up 150: 1 - 150 /
    // 600 = 0.75.
    EXPECT_NEAR(view->NormalizedPosition().y, 0.75f, 1e-3f);
    // A move of 4 units is still a tap, even on a scrolling list.
    Drag({0, 0}, {0, 4});
    EXPECT_EQ(clicks, "Rows");

    Drag({0, 100}, {0, -500});
    // The top of the list rests at -300. Pulled 600 down, the content goes more than 50 past it,
    // then springs back within the second.
    EXPECT_LT(view->content->AnchoredPosition().y, -350);
    RunSeconds(1);
    EXPECT_EQ(view->content->AnchoredPosition(), (Vec2{0, -300}));
}

TEST_F(PointerTest, TogglesOfAGroupExcludeEachOtherAndSlidersFollowTheFinger) {
    Show(R"(<Node name="A"><Frame size="90"/><Toggle group=".." isOn="true"/></Node>
        <Node name="B" position="100 0 0"><Frame size="90"/><Toggle group=".." whenOn="Tick"/><Node name="Tick"/></Node>
        <Node name="Bar" position="0 300 0"><Frame size="400 90"/><Slider interactable="true" maxValue="8"/></Node>)");
    EXPECT_FALSE(root->FindChild("B/Tick")->IsActive());
    Tap({100, 0});
    // The second tap must not switch B off, as the group keeps its chosen toggle on.
    Tap({100, 0});
    EXPECT_TRUE(root->FindChild("B/Tick")->IsActive());
    EXPECT_FALSE(root->FindChild("A")->Get<Toggle>()->IsOn());

    // The finger leaves the bar, but only its x counts: (100 + 200) / 400 of 8 is 6.
    Drag({0, 300}, {100, 0});
    EXPECT_NEAR(root->GetInChildren<Slider>()->GetValue(), 6, 1e-3f);
}

TEST_F(PointerTest, QueriesTellShownFromHiddenAndCovered) {
    Show(R"x(<Node name="Open"><Frame size="200"/><Button onClick="Lid:Node.SetActive(true)"/>
            <Node name="Lid" active="false"/></Node>
        <Node name="Title"><Label text="&lt;b&gt;升级&lt;/b&gt;成功"/></Node>
        <Node name="Away" position="900 0 0"><Label text="远"/></Node>
        <Node name="Faded"><Fade alpha="0"/><Label text="淡"/></Node>
        <Node name="Dim" active="false"><Picture/></Node>)x");
    const Ref<Node> open = root->FindChild("Open");
    // Title's tags are stripped. Away lies beyond the canvas's half width of 360, and Faded has no
    // opacity, so neither is reported.
    EXPECT_THAT(Widgets::VisibleTexts(), testing::ElementsAre("升级成功"));
    EXPECT_EQ(Widgets::EventsOf(open).at(0).name, "onClick");
    // The point is in screen pixels: the middle of 360 by 640.
    EXPECT_EQ(Widgets::TouchPointOf(open), (Vec2{180, 320}));
    // Dim has no size of its own, so it fills the canvas, and as the last child it covers Open.
    root->FindChild("Dim")->SetActive(true);
    EXPECT_EQ(Widgets::TouchPointOf(open), std::nullopt);
}

TEST_F(PointerTest, APressThatNoWidgetTakesReachesACollider) {
    struct Target : Component {
        int presses = 0;
        void OnPointerPressed() override { ++presses; }
    };
    Spawn(R"(<Node name="Eye"><Camera/></Node>)");
    const auto box = Spawn(R"(<Node name="Box" position="0 0 5"><BoxCollider size="3"/><PointerEvents/></Node>)");
    const auto target = box->Add<Target>();
    int boundPresses = 0;
    box->Get<PointerEvents>()->onPressed.Add(box, [&] { ++boundPresses; });
    Show(R"(<Node name="Cover"><Picture size="50"/></Node>)");
    Tap({0, 0});
    EXPECT_EQ(target->presses, 0);
    // Cover ends at 25, so this press passes it and falls on the box. The component's hook and the
    // bound handler each hear it once.
    Tap({60, 0});
    EXPECT_EQ(target->presses, 1);
    EXPECT_EQ(boundPresses, 1);
}

TEST_F(PointerTest, ImmediateWidgetsAnswerWithoutDrawing) {
    struct Tools : Component {
        std::string pressed, typed;
        void DrawImmediate() override {
            typed = Immediate::TextField({0, 0, 360, 40}, typed);
            // The view shows pixels 320 to 420 and is scrolled by 100, so only row 1 is inside.
            Immediate::BeginScrollView({0, 320, 360, 100}, {0, 100}, {300, 400});
            for (int row = 0; row < 4; ++row) {
                if (Immediate::Button({0, row * 100.0f, 300, 100}, ToText(row))) pressed += ToText(row);
            }
            Immediate::EndScrollView();
        }
    };
    const Ref<Tools> tools = Node::Create()->Add<Tools>();
    // These fall at pixels 270, 370, 470 and 10 from the top. The first and third would meet rows
    // 0 and 2 if the view did not clip them; the last gives the text field the focus.
    for (float y : {100, -100, -300, 620}) Tap({0, y});
    EXPECT_EQ(tools->pressed, "1");
    EXPECT_EQ(Immediate::ShownButtons().size(), 1u);

    Input::Push(InputEvent::Text("光明"));
    RunFrames();
    // Backspace must remove a whole character, not one byte of its UTF-8 form.
    Input::Push(InputEvent::KeyDown(Key::Backspace));
    RunFrames();
    EXPECT_EQ(tools->typed, "光");
}

}  // namespace
}  // namespace engine
