/*
 * Drives the panel layer of the interface in a live scene: panels, tips, the TV remote, swipes,
 * sound and damage numbers get queued input and run frames, then are judged by node positions, log
 * lines and stored values. The fixture spawns the services and then the interface, and tests reach
 * the manager through its static instance. Pushed input takes effect when frames run, so a check
 * on it comes after RunFrames or RunSeconds. Two small panel classes report what reaches them
 * through a shared string and static counters. The platform edition and the screen size belong to
 * the whole process, so a test that changes one puts it back at its end.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>

#include "core/events/GameEventDispatcher.h"
#include "engine/app/Platform.h"
#include "engine/audio/SoundSource.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/resources/Assets.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "platform/local/LocalCard.h"
#include "support/DiskFull.h"
#include "support/Recording.h"
#include "support/SceneTest.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/effects/CharacterLabels.h"
#include "ui/framework/panels/AlertTips.h"
#include "ui/framework/panels/FocusRing.h"
#include "ui/framework/panels/IptvManager.h"
#include "ui/framework/panels/IptvPanel.h"
#include "ui/framework/panels/UIInputManager.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

using engine::Input, engine::InputEvent, engine::Key;

// Focus changes in the order they happen: a sign, then the first letter of the panel's node name,
// so "-T+O" means TestPanel lost the focus and OtherPanel then got it. It outlives a test, which
// is why SetUp clears it.
std::string focusNotes;

class TestPanel : public IptvPanel {
public:
    static void Describe(Type<TestPanel>& type) {
        // The three handlers are private and nothing in the class calls them, so this table of
        // names is the way in. The strings have to keep the spelling used here, LooseFocus
        // included.
        type.Method("GainFocus", &TestPanel::GainFocus)
            .Method("LooseFocus", &TestPanel::LooseFocus)
            .Method("OnClose", &TestPanel::OnClose);
    }

private:
    void GainFocus() { focusNotes += "+" + node->Name().substr(0, 1); }
    void LooseFocus() { focusNotes += "-" + node->Name().substr(0, 1); }
    // The key comes from the panel's own node, so one class can serve several templates:
    // OtherPanel writes its notes through it as well.
    void OnClose() { UIManager::instance->HidePanel(UIManager::instance->GetPanelKey(node)); }
};
const Register<TestPanel> kRegistered;

/// Counts the keys that reach it.
class RemotePanel : public IptvPanel {
public:
    static void Describe(Type<RemotePanel>&) {}
    // Static, so a test can read them without finding the panel. SetUp does not clear them, so the
    // totals run on: the remote test expects 1 press after its first key and 3 at its end.
    static inline int presses = 0, holds = 0;

private:
    // The comma counts first and then yields false. With that answer the cursor still makes its
    // move: the remote test sees it reach FarRight on the same press that is counted here.
    bool OnPressedRight() override { return ++presses, false; }
    void OnHoldRight() override { ++holds; }
};
const Register<RemotePanel> kRegisteredRemote;

class Panels : public engine::SceneTest {
protected:
    // The notes are cleared before anything is spawned, so whatever the new scene writes belongs
    // to this test. The node with FileUtil and ItemManager goes in ahead of the interface, and
    // frames run before the test body begins.
    void SetUp() override {
        focusNotes.clear();
        Spawn(R"(<Node name="Services"><FileUtil/><ItemManager/></Node>)");
        root = Spawn(R"(<Node extends="Services/Interface"/>)");
        RunFrames();
    }
    // The key stays down for three frames, so an action that wrongly repeated while held would
    // show up in the tests. The frames after the release let the next Press start from a key that
    // is up.
    static void Press(Key key) {
        Input::Push(InputEvent::KeyDown(key));
        RunFrames(3);
        Input::Push(InputEvent::KeyUp(key));
        RunFrames();
    }
    // Looked up afresh on each call, because a newly spawned UIManager takes over the static
    // instance. The scaling test relies on this when it spawns two managers per screen size.
    static UIManager& Manager() { return *UIManager::instance; }
    /// The TV edition's test page, shown: its remote cursor, the finger.
    static Ref<Node> ShowTvTestPanel() {
        // The edition is set before the panel is shown, so that the panel comes up under the TV
        // rules. It stays set after the return, and the caller ends with Platform::Reset().
        engine::Platform::SetTv(true);
        Manager().ShowPanel("TestPanel", 0);
        return Manager().GetTopPanel()->FindChild("FingerContainer")->Child(0);
    }

    // Kept so that a test can destroy the whole interface, as the mute test does, or use a node
    // that lies in no panel.
    Ref<Node> root;
};

// The list is ordered by the z given to ShowPanel and the picture by sibling order, and this test
// makes the two disagree: TestPanel at 0 is shown last and drawn in front, while OtherPanel at 500
// stays on top of the list.
TEST_F(Panels, ArePooledAndTheBackKeyClosesTheTopOfTheListNotOfThePicture) {
    Manager().ShowPanel("TestPanel", 0);
    const Ref<Node> first = Manager().GetTopPanel();
    Manager().ShowPanel("OtherPanel", 500);
    Manager().ShowPanel("TestPanel", 0);
    EXPECT_GT(first->SiblingIndex(), Manager().GetPanel("OtherPanel")->SiblingIndex());
    EXPECT_EQ(Manager().GetTopPanelZ(), 500);

    Press(Key::Escape);
    // Traced: the first show gives +T, OtherPanel gives -T+O, showing TestPanel again gives -O+T.
    // Escape then closes OtherPanel, the one at 500, which adds the last -O+T and leaves TestPanel
    // on top.
    EXPECT_EQ(focusNotes, "+T-T+O-O+T-O+T");
    EXPECT_TRUE(Manager().GetTopPanel() == first);
    // With true the node is discarded rather than kept for reuse: first turns empty, and
    // PrefarePanel has to make a new node, which waits inactive and is not counted as a top panel.
    Manager().HidePanel("TestPanel", true);
    Manager().PrefarePanel("TestPanel");
    RunFrames();
    EXPECT_TRUE(!first && !Manager().GetTopPanel() && !Manager().GetPanel("TestPanel")->IsActive());

    // A panel put out by other means stays on top of the list, and the back key still closes it.
    Manager().ShowPanel("TestPanel", 0);
    // Switches the node off behind the manager's back, so the list still holds it. GetTopPanel is
    // empty only after Escape has taken it out.
    Manager().GetTopPanel()->SetActive(false);
    Press(Key::Escape);
    EXPECT_FALSE(Manager().GetTopPanel());
}

TEST_F(Panels, APreparedPanelWaitsUnseenAndAMovedOneComesBackInPlace) {
    Manager().ShowPanel("TestPanel", 200);
    const Ref<Node> shown = Manager().GetTopPanel();
    // Drops the +T of the show above, so that the note checked below comes from PrefarePanel
    // alone. Preparing a panel takes the focus from the shown one, though that one stays in the
    // list.
    focusNotes.clear();
    Manager().PrefarePanel("OtherPanel");
    const Ref<Node> prepared = Manager().GetPanel("OtherPanel");
    EXPECT_TRUE(prepared && !prepared->IsActiveSelf());
    EXPECT_EQ(prepared->LocalPosition().z, 1);
    EXPECT_THAT(Manager().ShownPanels(), ::testing::ElementsAre(shown));
    EXPECT_EQ(focusNotes, "-T");

    // Moving sets x and also takes the panel off the shown list, so the top is empty although the
    // node still exists. Showing it again brings the same node back to x 0.
    Manager().MovePanel("TestPanel", 300);
    EXPECT_EQ(shown->LocalPosition().x, 300);
    EXPECT_FALSE(Manager().GetTopPanel());
    Manager().ShowPanel("TestPanel", 700);
    // The depth is written with its sign turned: a z of 700 puts the node at -700, while
    // GetTopPanelZ still answers 700. The prepared panel above sat at +1.
    EXPECT_TRUE(Near(shown->LocalPosition(), Vec3(0, 0, -700), 0.01f));
    EXPECT_EQ(Manager().GetTopPanelZ(), 700);
    // Index 1 is the panel below the top, and with a single panel shown there is none.
    EXPECT_FALSE(Manager().GetTopPanel(1));

    EXPECT_TRUE(Manager().GetContainerPanel(shown->FindChild("Close")) == shown);
    EXPECT_FALSE(Manager().GetContainerPanel(root));
    EXPECT_EQ(UIManager::GetPanelPrefabName(shown), "TestPanel");
    EXPECT_EQ(UIManager::GetPanelPrefabName(nullptr), "");

    // What is not there is only reported; the listeners still hear of the hide.
    std::vector<std::string> heard;
    // The listener hangs on the shown panel but hears of names other than its own. It gets one
    // call here, for the hide of NoSuchPanel; the move of a panel that does not exist tells it
    // nothing.
    Manager().AddPanelEvent(shown->Get<TestPanel>(), [&](const std::string& name, bool isShow, const auto&) {
        heard.push_back(name + (isShow ? "+" : "-"));
    });
    Manager().HidePanel("NoSuchPanel");
    Manager().MovePanel("NoSuchPanel", 10);
    EXPECT_TRUE(Logged("Can't HidePanel : NoSuchPanel Because it not exist!"));
    EXPECT_TRUE(Logged("Can't MovePanel : NoSuchPanel Because it not exist!"));
    EXPECT_EQ(heard, std::vector<std::string>{"NoSuchPanel-"});
    focusNotes.clear();
}

TEST_F(Panels, AutoScaleStretchesNewPanelsAlongTheScreensLongerSide) {
    struct Case {
        int width, height;
        Vec3 scale;
    };
    // The scale compares the screen's shape with 360 by 640 and stretches the axis that has room
    // to spare. 1080 x 2340 is 2.1667 high per unit of width against 1.7778, so y grows by 1.2187.
    // 768 x 1024 is wider in shape, 0.75 against 0.5625, so x grows by 1.3333. The third case has
    // the same shape and keeps 1.
    for (const Case& c : {Case{1080, 2340, {1, 1.2187f, 1}}, Case{768, 1024, {1.3333f, 1, 1}}, Case{360, 640, {1, 1, 1}}}) {
        engine::Screen::Resize(c.width, c.height);
        // Spawned after the resize, since the expected scale is the one for the new size. The
        // manager without isAutoScale below has to stay at one on the same screen, so the flag
        // alone makes the difference.
        Spawn(R"(<Node name="Fitted"><Canvas/><UIManager isAutoScale="true"/></Node>)");
        EXPECT_TRUE(Near(Manager().GetScale(), c.scale)) << c.width << " x " << c.height;
        Spawn(R"(<Node name="Unfitted"><Canvas/><UIManager/></Node>)");
        EXPECT_TRUE(Near(Manager().GetScale(), Vec3::One()));
    }
    EXPECT_TRUE(Logged("UI缩放比例为："));
    engine::Screen::Resize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
}

// The virtual destructor makes the type polymorphic, which the dynamic_cast in the test needs to
// tell the two services apart.
struct Service {
    virtual ~Service() = default;
};
struct FirstService : Service {};
struct SecondService : Service {};

// Asking before registering has to come first, while the registry has nothing for Service: it
// gives an empty result and a log line. The second registration under the same interface changes
// nothing, so the object made from FirstService is handed out again.
TEST_F(Panels, TheRegistryMakesItsServiceOnceAndKeepsIt) {
    EXPECT_FALSE(UIManager::GetInterface<Service>());
    EXPECT_TRUE(Logged("You Must call <RegisterInterface> Before Get!"));
    UIManager::RegisterInterface<FirstService, Service>();
    const auto made = UIManager::GetInterface<Service>();
    UIManager::RegisterInterface<SecondService, Service>();
    EXPECT_TRUE(made && made == UIManager::GetInterface<Service>() && dynamic_cast<FirstService*>(made.get()));
}

TEST_F(Panels, TipsQueueAndASingleTipClearsThem) {
    Manager().showAlertTip("一");
    Manager().showAlertTip("二");
    RunSeconds(0.35f);
    const Ref<Node> layer = Manager().AlertTipPanel;
    const float from = Manager().defaultFromPos.y;
    EXPECT_GT(layer->Child(0)->LocalPosition().y, from);
    EXPECT_EQ(layer->Child(1)->LocalPosition().y, from);
    UIManagerExtension::showMyTips(UIManager::instance, "三");
    RunFrames();
    EXPECT_EQ(layer->ChildCount(), 1);
    RunSeconds(2.1f);
    EXPECT_EQ(layer->ChildCount(), 0);
}

TEST_F(Panels, TipsInARowStartAFifthOfASecondApartCountingOnlyThoseNotYetAtTheirTop) {
    const Ref<Node> layer = Manager().AlertTipPanel;
    const float from = Manager().defaultFromPos.y;
    // One flag per tip, oldest first, true once it has risen above its starting height.
    const auto moving = [&] {
        std::vector<bool> moved;
        for (int i = 0; i < layer->ChildCount(); ++i) moved.push_back(layer->Child(i)->LocalPosition().y > from);
        return moved;
    };
    for (const char* tip : {"一", "二", "三"}) Manager().showAlertTip(tip);
    RunSeconds(0.3f);
    // A tip waits 0.2 seconds for each tip still rising, itself included, so these three start at
    // 0.2, 0.4 and 0.6. The checks at 0.3, 0.5 and 0.7 fall midway between the starts, away from
    // the edge of a frame.
    EXPECT_THAT(moving(), ::testing::ElementsAre(true, false, false));
    RunSeconds(0.2f);
    EXPECT_THAT(moving(), ::testing::ElementsAre(true, true, false));
    RunSeconds(0.2f);
    EXPECT_THAT(moving(), ::testing::ElementsAre(true, true, true));

    // The first is past its top: the new one waits behind the two still rising and itself.
    RunSeconds(0.2f + Manager().defaultTime / 2 - 0.7f + 0.05f);
    // The waits so far add up to 0.25 seconds plus half of defaultTime. The first tip started at
    // 0.2 and is just past its middle; the second and third are not there yet. So the new one
    // waits 3 x 0.2 = 0.6 seconds: still at 0.5, moving at 0.7.
    Manager().showAlertTip("四");
    RunSeconds(0.5f);
    EXPECT_EQ(layer->Child(layer->ChildCount() - 1)->LocalPosition().y, from);
    RunSeconds(0.2f);
    EXPECT_GT(layer->Child(layer->ChildCount() - 1)->LocalPosition().y, from);
}

TEST_F(Panels, StackedTipsPushTheOlderOnesUpByATipHeightEachAndTheirEndStopsAt700) {
    const Ref<Node> layer = Manager().AlertTipPanel;
    const float height = Manager().AlertTip->Get<engine::Frame>()->size.y;
    // The false stacks the tips instead of clearing the layer, so all three stay as children, the
    // oldest at index 0.
    for (const char* tip : {"一", "二", "三"}) UIManagerExtension::showMyTips(UIManager::instance, tip, false);
    RunSeconds(0.6f);
    ASSERT_EQ(layer->ChildCount(), 3);
    const float rest = layer->Child(2)->Get<AlertItem>()->StayPos().y;
    // The newest rests at its own place and each older one a tip's height higher: index 2 at rest,
    // index 1 at rest + height, index 0 at rest + 2 x height.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(layer->Child(i)->LocalPosition().y, rest + height * static_cast<float>(2 - i), 0.5f) << i;
    }
    // The end point moves up with the stack but stops at 700. With a height of 50 it would be 400
    // + 150 = 550; with 120 the sum is 760, so 700 holds.
    EXPECT_EQ(layer->Child(0)->Get<AlertItem>()->ToPos().y, std::min(400 + 3 * height, 700.0f));

    UIManagerExtension::showMyTips(UIManager::instance, "四", false, {0, 100, 0}, {0, 250, 0}, {0, 650, 0});
    EXPECT_EQ(layer->Child(0)->Get<AlertItem>()->ToPos().y, 700) << "an end pushed past 700 stays there";
    // No frame has run since the fourth tip was shown, so this position was set within the call
    // itself and not by an animation.
    EXPECT_NEAR(layer->Child(2)->LocalPosition().y, rest + height, 0.5f) << "one at rest steps up at once";
}

TEST_F(Panels, TheDevelopersTipCounterWrapsAfterAHundredAndItsFileReaderReportsAFault) {
    Spawn("<Node><UITempTestPanel/></Node>");
    const Ref<Node> layer = Manager().AlertTipPanel;
    const auto lastTip = [&] { return layer->Child(layer->ChildCount() - 1)->GetInChildren<engine::Label>()->text; };
    Press(Key::X);
    EXPECT_EQ(lastTip(), "1--提示信息提示信息！");
    // With the press above this makes 101 presses: the count runs from 1 up to 100 and the next
    // press shows 0. The C key goes on from the same counter, which is why its tip reads 1.
    for (int press = 2; press <= 101; ++press) Press(Key::X);
    EXPECT_EQ(lastTip(), "0--提示信息提示信息！");
    Press(Key::C);
    EXPECT_EQ(lastTip(), "1--提示信息提示信息！");
    EXPECT_EQ(layer->ChildCount(), 2) << "the stacked tip keeps the single one";

    const Ref<Node> hooks = Spawn("<Node><Testing/></Node>");
    const std::filesystem::path file = engine::SaveFolder::Path() / "test.txt";
    // The file may be left from an earlier run. Without it, Read has to stay silent, with neither
    // a result nor an error in the log.
    std::filesystem::remove(file);
    hooks->Send("Read");
    EXPECT_FALSE(Logged("result:") || Logged("DecryptFile Error"));
    // The length is passed because the bytes contain zeros, at the first of which a plain C string
    // would end. The file is there but cannot be decrypted, so the error is logged and no result.
    ASSERT_TRUE(engine::Files::Write(file.string(), std::string("\x05\0\0\0\x01", 5)));
    hooks->Send("Read");
    EXPECT_TRUE(Logged("_____DecryptFile Error : ") && !Logged("result:"));
    TakeFaults();

    // Sixteen bytes, lowest byte first: the numbers 5, 7 and 9 in four bytes each, then a length
    // of 2, the letters "hi", and 0x2a, which is 42. Read3 logs the 9, the text and the 42, then
    // runs off the end.
    ASSERT_TRUE(engine::Files::Write(file.string(), std::string("\x05\0\0\0\x07\0\0\0\x09\0\0\0\x02hi\x2a", 16)));
    hooks->Send("Read3");
    EXPECT_TRUE(Logged("read 32:9") && Logged("read string:hi") && Logged("b == 42"));
    EXPECT_TRUE(Logged("beyond the end of the file")) << "the end of the file ends the listing with an error";
}

TEST_F(Panels, WhileTheDiskIsFullAWonLevelIsKeptInPlayAndThePlayerIsTold) {
    // Compares texts, so other tips on the layer are not counted.
    const auto tipsShown = [] {
        int count = 0;
        for (const Ref<Node>& tip : Manager().AlertTipPanel->Children()) {
            count += tip->GetInChildren<engine::Label>()->text == UIManager::kSaveFailedTip;
        }
        return count;
    };
    // The full disk is played out in a child process, whose preferences and scene are copies, so
    // the parent's memory never sees the new value. The child reports through its exit code: 0 if
    // the player was told once and the store caught up later.
    const pid_t child = fork();
    if (child == 0) {
        engine::DiskFull disk;
        engine::Preferences::SetInt("coins", 803);
        engine::Preferences::Flush();
        RunFrames(2);
        const bool isTold = tipsShown() == 1 && TakeFaults().size() == 1;
        disk.Clear();
        // One frame longer than the retry interval, so that the retry has come due after the disk
        // was cleared.
        RunSeconds(engine::Preferences::kRetrySeconds + kFrame);
        // _exit ends the child at once, without static destructors or exit handlers, so it does
        // not carry on as a second test run.
        _exit(isTold && !engine::Preferences::IsBehind() ? 0 : 1);
    }
    // On Linux -1 does not read as a normal exit, so the check also fails if waitpid returns
    // without filling it in.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // Drops what the parent holds in memory, so that the 803 below can only come from the file the
    // child wrote.
    engine::Preferences::Unload();
    EXPECT_EQ(engine::Preferences::GetInt("coins"), 803);
}

// The template's width is an upper limit. Three characters give a pill less than half as wide;
// forty reach the limit and go on in further lines, so the pill grows in height instead.
TEST_F(Panels, ATipsPillFollowsItsTextUpToTheTemplatesWidth) {
    const float widest = Manager().AlertTip->Get<engine::Frame>()->Width();
    Manager().showAlertTip("已满级");
    std::string longTip;
    for (int i = 0; i < 40; ++i) longTip += "满";
    Manager().showAlertTip(longTip);
    RunFrames();
    const Ref<Node> layer = Manager().AlertTipPanel;
    const Ref<engine::Frame> shortPill = layer->Child(0)->Get<engine::Frame>();
    const Ref<engine::Frame> longPill = layer->Child(1)->Get<engine::Frame>();
    EXPECT_LT(shortPill->Width(), widest / 2);
    EXPECT_EQ(longPill->Width(), widest);
    EXPECT_GT(longPill->Height(), shortPill->Height());
}

TEST_F(Panels, TheTvEditionNamesItsOwnTemplatesSaveForTheAgreementAndTheAdDetails) {
    for (const bool isTv : {false, true}) {
        engine::Platform::SetTv(isTv);
        const std::string prefix = isTv ? "IPTV/" : "";
        EXPECT_EQ(PanelNames::GameRun(), prefix + "GameRunPanel");
        EXPECT_EQ(PanelNames::DemoRolesPanel(), prefix + "DemoRolesPanel1");
        EXPECT_EQ(PanelNames::DemoWeaponPanel(), prefix + "DemoWeaponPanel1");
        EXPECT_EQ(PanelNames::LoadGameScene(), prefix + "LoadGameScenePanel");
        EXPECT_EQ(PanelNames::LoadGameScenePanel(), PanelNames::LoadGameScene());
        EXPECT_EQ(PanelNames::UserAgreement(), "UserAgreementPanel");
        EXPECT_EQ(PanelNames::NXAdDetilUI(), "NXAdDetilUI");
        // For these names the template file itself has to exist, in both editions. A name that is
        // formed correctly but points at no .xml fails here.
        for (const std::string& name : {PanelNames::MainPanel(), PanelNames::GameRun(), PanelNames::GamePausePanel(),
                                        PanelNames::DemoRolesPanel(), PanelNames::UserAgreement()}) {
            EXPECT_TRUE(engine::Assets::Find(std::string(UIManager::UIPrefabPath) + name, {".xml"})) << name;
        }
    }
    engine::Platform::Reset();
}

// The second Right has nowhere to go and leaves the finger where it was. The last move, down, ends
// on the button that closes the panel, so confirming with the pad empties the list.
TEST_F(Panels, TheRemoteControlMovesAVisibleFingerAndConfirms) {
    const Ref<Node> finger = ShowTvTestPanel();
    const std::pair<Key, Vec3> moves[] = {{Key::Left, {-200, 200, 0}},
                                          {Key::Right, {200, 210, 0}},
                                          {Key::Right, {200, 210, 0}},
                                          {Key::Down, {150, -200, 0}}};
    for (const auto& [key, place] : moves) {
        Press(key);
        EXPECT_TRUE(finger->IsActive() && Near(finger->LocalPosition(), place, 0.1f));
    }
    Press(Key::PadA);
    EXPECT_FALSE(Manager().GetTopPanel());
    engine::Platform::Reset();
}

TEST_F(Panels, TheRemotesRingGoesRoundItsButtonAndTheHandPointsAtACornerOutsideTheLabel) {
    const Ref<Node> finger = ShowTvTestPanel();
    const Ref<Node> panel = Manager().GetTopPanel();
    const Ref<engine::Frame> ring = finger->FindChild("Ring")->Get<engine::Frame>();
    const Ref<Node> hand = finger->FindChild("Side")->FindChild("Point");
    // Puts the cursor on TopLeft, the button whose size is changed below; ring and hand follow the
    // current button.
    Press(Key::Left);
    const Ref<engine::Frame> button = panel->FindChild("TopLeft")->Get<engine::Frame>();
    // The ring stands 10 beyond each edge; the fingertip, 26 left and 39 above the hand's middle, 8 inside the corner.
    struct Case {
        Vec2 button;
        Vec3 ring;
        Vec3 hand;
    };
    // For 100 x 100 the ring is 100 + 2 x 10 = 120. The fingertip goes to (50 - 8, -(50 - 8)) =
    // (42, -42), so the hand's middle is at (42 + 26, -42 - 39) = (68, -81). For 300 x 90 the same
    // sum gives (142 + 26, -37 - 39) = (168, -76).
    const Case cases[] = {
        {{100, 100}, {120, 120, 0}, {68, -81, 0}},
        {{300, 90}, {320, 110, 0}, {168, -76, 0}},
        {{700, 1200}, {84, 84, 0}, {66, -74, 0}},  // a page that is one button keeps the cursor as drawn
    };
    for (const Case& c : cases) {
        button->SetSize(c.button);
        RunFrames(2);
        EXPECT_TRUE(Near({ring->Size().x, ring->Size().y, 0}, c.ring, 0.1f)) << c.button.x;
        EXPECT_TRUE(Near(hand->LocalPosition(), c.hand, 0.1f)) << c.button.x;
    }
    // A caption under a round icon stands outside its button: the ring takes it in and the hand points below it, while
    // a hidden or empty one counts for nothing.
    button->SetSize({100, 100});
    const Ref<Node> caption = Node::Create("Caption", button->node);
    caption->SetLocalPosition({0, -70, 0});
    const Ref<engine::Label> label = caption->Add<engine::Label>();
    caption->Get<engine::Frame>()->SetSize({80, 30});
    // The caption spans y from -85 to -55, so button and caption together reach from 50 down to
    // -85: 135 high, 155 with the margins, and centred at -17.5. The hand follows the lower edge:
    // -(85 - 8) - 39 = -116. At 80 wide the caption lies within the button's 100, so no x changes.
    const std::tuple<std::string, bool, Vec3, Vec3, Vec3> captions[] = {
        {"会员", true, {120, 155, 0}, {0, -17.5f, 0}, {68, -116, 0}},
        {"会员", false, {120, 120, 0}, {0, 0, 0}, {68, -81, 0}},
        {"", true, {120, 120, 0}, {0, 0, 0}, {68, -81, 0}},
    };
    for (const auto& [text, shown, size, middle, place] : captions) {
        label->SetText(text);
        caption->SetActive(shown);
        RunFrames(2);
        EXPECT_TRUE(Near({ring->Size().x, ring->Size().y, 0}, size, 0.1f)) << text << shown;
        EXPECT_TRUE(Near(ring->node->LocalPosition(), middle, 0.1f)) << text << shown;
        EXPECT_TRUE(Near(hand->LocalPosition(), place, 0.1f)) << text << shown;
    }
    engine::Platform::Reset();
}

TEST_F(Panels, TheRemotesHandTurnsToAnotherCornerRatherThanHideATextOrLeaveTheScreen) {
    const Ref<Node> finger = ShowTvTestPanel();
    const Ref<Node> panel = Manager().GetTopPanel();
    const Ref<Node> drawn = finger->FindChild("Side")->FindChild("Point")->Child(0);
    const Ref<Node> button = panel->FindChild("TopLeft");
    const Ref<Node> neighbour = panel->FindChild("Close");
    const Ref<Node> note = Node::Create("Note", panel);
    note->Add<engine::Label>()->SetText("价值 3000");
    // Gives a node's rectangle, or the part passed in, in the panel's coordinates. All four
    // corners are carried over and the least and greatest kept, since the hand can be turned or
    // mirrored and its lower left corner need not stay the lower left.
    const auto rectIn = [&](const Node& of, std::optional<Rect> part = {}) {
        const Rect rect = part.value_or(engine::Frame::RectOf(&of));
        Vec3 low{1e9f, 1e9f, 0}, high{-1e9f, -1e9f, 0};
        for (const Vec2 point : {rect.Min(), rect.Max(), Vec2{rect.x, rect.YMax()}, Vec2{rect.XMax(), rect.y}}) {
            const Vec3 at = panel->InverseTransformPoint(of.TransformPoint({point.x, point.y, 0}));
            low = engine::Min(low, at);
            high = engine::Max(high, at);
        }
        return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    };
    Press(Key::Left);
    struct Case {
        Vec3 at;
        Vec2 size;
        Vec3 noteAt;
        Vec2 noteSize;
        Vec3 neighbourAt;
        float shown;  ///< the least part of the hand on the screen
    };
    const Case cases[] = {
        // Where the hand usually hangs, below and right of the button, a text.
        {{-200, 200, 0}, {100, 100}, {-120, 110, 0}, {200, 80}, {150, -200, 0}, 1},
        // Near the bottom left, where the hand's usual upper right corner would hide the text and a lower one would
        // be mostly off the screen.
        {{-250, -560, 0}, {100, 100}, {-150, -470, 0}, {200, 80}, {150, -200, 0}, 0.4f},
        // A wide button on the bottom row under a line of text: the hand points at its side, clear of both.
        {{0, -570, 0}, {400, 100}, {0, -415, 0}, {520, 40}, {150, -200, 0}, 1},
        // In the corner of the screen, a neighbour on the right: the hand points a little further in.
        {{-245, -560, 0}, {100, 100}, {0, 200, 0}, {100, 40}, {-147, -500, 0}, 1},
    };
    // Half the canvas, because panel coordinates start at the middle: the screen runs from -screen
    // to +screen on both axes.
    const Vec2 screen = engine::Canvas::kSize / 2;
    const auto expectClear = [&](const char* whose, bool ofThePage) {
        for (const Case& c : cases) {
            button->SetLocalPosition(c.at);
            button->Get<engine::Frame>()->SetSize(c.size);
            note->SetLocalPosition(c.noteAt);
            note->Get<engine::Frame>()->SetSize(c.noteSize);
            neighbour->SetLocalPosition(c.neighbourAt);
            RunFrames(2);
            const Rect hand = rectIn(*drawn, finger->Get<FocusRing>()->palm);
            EXPECT_FALSE(hand.Overlaps(rectIn(*note))) << whose << c.at.x << " " << c.at.y;
            // Only the page's own list names the neighbour as a button to keep clear of.
            if (ofThePage) {
                EXPECT_FALSE(hand.Overlaps(rectIn(*neighbour))) << whose << c.at.x << " " << c.at.y;
            }
            // The area of the hand that lies within the screen: its edges are clipped to the
            // screen, then width times height. The comparison below allows one square unit for
            // rounding.
            const float shown = (std::min(hand.XMax(), screen.x) - std::max(hand.x, -screen.x)) *
                                (std::min(hand.YMax(), screen.y) - std::max(hand.y, -screen.y));
            EXPECT_GE(shown, c.shown * hand.width * hand.height - 1) << whose << c.at.x << " " << c.at.y;
        }
    };
    expectClear("the page's own button ", true);
    // A part of the page that takes the remote with a button of the page around it keeps the hand off the page's
    // texts too, not only off its own.
    const Ref<Node> part = Node::Create("Part", panel);
    // Switched off while it is built, so that its button list is filled before it becomes active
    // and takes the remote. The ASSERT makes sure it did, as the second round would otherwise test
    // the page again.
    part->SetActive(false);
    part->Add<IptvPanel>()->buttonList = {button->Get<engine::Button>()};
    part->SetActive(true);
    ASSERT_TRUE(IptvManager::Instance->CurrentPanel->node == part);
    expectClear("the part's button ", false);
    engine::Platform::Reset();
}

TEST_F(Panels, TheRemoteGoesToTheNearestButtonOfARowOrOfTheRowsCloseAboveOrBelow) {
    engine::Platform::SetTv(true);
    Manager().ShowPanel("RemotePanel", 0);
    const IptvManager& remote = *IptvManager::Instance;
    // The name of the button under the cursor, read through the manager at each call, so it
    // follows the current panel and index.
    const auto current = [&] { return remote.CurrentPanel->buttonList[remote.curButtonID]->node->Name(); };
    const auto hold = [](Key key, int frames) {
        Input::Push(InputEvent::KeyDown(key));
        RunFrames(frames);
        Input::Push(InputEvent::KeyUp(key));
        RunFrames();
    };
    EXPECT_EQ(current(), "Start");
    // A button straight above is never to the right: holding the key moves once, and the panel hears the rest.
    hold(Key::Right, 30);
    EXPECT_EQ(current(), "FarRight");
    // Thirty frames held make one press on the first frame and a hold on each of the other 29.
    // Being sent on again would have changed the cursor, which moved once.
    EXPECT_EQ(std::pair(RemotePanel::presses, RemotePanel::holds), std::pair(1, 29));
    const std::pair<Key, const char*> moves[] = {
        {Key::Right, "FarRight"},  // nothing further right
        {Key::Left, "Start"},      // of two as near, the first listed
        {Key::Left, "Above"},      // straight above counts as left, at no distance
        {Key::Up, "RowFar"},       // the row 35 above the nearest one is still in reach, and nearer in x
        {Key::Down, "Above"},      // the nearest row keeps its place against an as near one
        {Key::Down, "Switch"},
    };
    for (const auto& [key, name] : moves) {
        Press(key);
        EXPECT_EQ(current(), name) << static_cast<int>(key);
    }
    const Ref<engine::Toggle> toggle = remote.CurrentPanel->buttonList[remote.curButtonID].As<engine::Toggle>();
    Press(Key::Return);
    EXPECT_TRUE(toggle->IsOn()) << "a held confirm flips it once";
    // Off the screen, the current button goes nowhere, and the confirm key leaves what it cannot see alone.
    const Vec3 inView = toggle->node->Position();
    // Far to the right of the screen. Neither Up nor the confirm may act on it: the cursor stays
    // on Switch and the toggle stays on, where a second flip would have turned it off.
    toggle->node->SetPosition(inView + Vec3(5000, 0, 0));
    Press(Key::Up);
    EXPECT_EQ(current(), "Switch");
    Press(Key::Return);
    EXPECT_TRUE(toggle->IsOn());
    toggle->node->SetPosition(inView);

    // Closed, the only panel stays the one that hears the keys, and the finger waits beside it.
    const Ref<Node> panel = Manager().GetTopPanel();
    const Ref<Node> finger = panel->FindChild("FingerContainer")->Child(0);
    Manager().HidePanel(Manager().GetPanelKey(panel));
    RunFrames();
    Press(Key::Right);
    // One press from the held key, one from the list of moves and this one, which still reaches
    // the closed panel.
    EXPECT_EQ(RemotePanel::presses, 3);
    EXPECT_TRUE(finger->Parent() == panel->Parent() && !finger->IsActiveSelf());
    engine::Platform::Reset();
}

// While the page is up, Right must not move the finger. Return is down for three frames but closes
// the page alone: the callback hears a single false and the panel beneath is still on top. After
// that Right moves the finger again.
TEST_F(Panels, APageOfThePlatformHasTheRemoteUntilItsButtonIsPressed) {
    const Ref<Node> finger = ShowTvTestPanel();
    const Ref<Node> panel = Manager().GetTopPanel();
    const Vec3 start = finger->LocalPosition();
    std::vector<bool> ends;
    local::LocalCard::ShowPage("邮箱", "", [&](bool isWatched) { ends.push_back(isWatched); });
    RunFrames();
    Press(Key::Right);
    EXPECT_TRUE(Near(finger->LocalPosition(), start, 0.1f));
    // Held over several frames, the press closes the page and nothing beneath it.
    Press(Key::Return);
    EXPECT_EQ(ends, std::vector{false});
    EXPECT_FALSE(static_cast<bool>(FindInScene<local::LocalCard>()));
    EXPECT_TRUE(Manager().GetTopPanel() == panel);
    Press(Key::Right);
    EXPECT_FALSE(Near(finger->LocalPosition(), start, 0.1f));
    engine::Platform::Reset();
}

TEST_F(Panels, ALevelDragPagesOnceAndASteepOneNever) {
    // Static because the listeners are passed as plain function pointers: the unary plus converts
    // the lambda, which works only if it captures nothing, and static locals need no capture.
    static int pages = 0;
    static std::vector<float> drags;
    GameEventDispatcher::addListener(
        UISliderEvent::TAG, +[](const UISliderEvent& event) { pages += event.isRight ? 1 : -1; });
    GameEventDispatcher::addListener(
        UILittleSliderEvent::TAG, +[](const UILittleSliderEvent& event) { drags.push_back(event.sliderLength); });
    // The first drag is nearly level: its length grows to 30 and then 60, where it pages once, and
    // the remaining moves add nothing. The second falls two units for each one sideways, so it
    // leaves both results as they were and the same expectations hold after it.
    for (const Vec2 step : {Vec2{-30, 5}, Vec2{-20, 40}}) {
        Vec2 point{500, 500};
        Input::Push(InputEvent::TouchDown(point));
        for (int move = 0; move < 6; ++move) {
            // A frame runs before each move, so the moves arrive one per frame rather than piled
            // into one.
            RunFrames();
            Input::Push(InputEvent::TouchMove(point += step));
        }
        Input::Push(InputEvent::TouchUp(point));
        RunFrames(3);
        EXPECT_EQ(pages, 1);
        EXPECT_EQ(drags, std::vector<float>({30, 60})) << "each frame's drag to the left, until it pages";
    }

    drags.clear();
    Input::Push(InputEvent::KeyDown(Key::Right));
    RunFrames(30);
    ASSERT_FALSE(drags.empty());
    EXPECT_EQ(drags.back(), 10) << "the axis held to one side";
    Input::Push(InputEvent::KeyUp(Key::Right));
    RunFrames(30);
    // Holding the axis reports lengths but does not page, so the count is still 1. D then pages
    // forward and A back.
    EXPECT_EQ(pages, 1);
    Press(Key::D);
    EXPECT_EQ(pages, 2);
    Press(Key::A);
    EXPECT_EQ(pages, 1);

    // A drag cut off by the reader's disable does not go on from its old start once the reader is back.
    const Ref<UIInputManager> reader = Manager().Get<UIInputManager>();
    ASSERT_TRUE(reader);
    Vec2 point{500, 500};
    Input::Push(InputEvent::TouchDown(point));
    RunFrames();
    Input::Push(InputEvent::TouchMove(point += Vec2{-10, 0}));
    RunFrames();
    // The reader is switched off with the finger down and 10 units into a drag. The three moves
    // after its return add 90 more, enough to page in a drag begun while it was on, yet the count
    // stays.
    reader->SetEnabled(false);
    RunFrames();
    reader->SetEnabled(true);
    for (int move = 0; move < 3; ++move) {
        Input::Push(InputEvent::TouchMove(point += Vec2{-30, 0}));
        RunFrames();
    }
    Input::Push(InputEvent::TouchUp(point));
    RunFrames(3);
    EXPECT_EQ(pages, 1);
}

TEST_F(Panels, APanelsOwnSwipesAndKeysReachItOnlyWhileItIsOnTop) {
    Manager().ShowPanel("TestPanel", 0);
    const Ref<Node> panel = Manager().GetTopPanel();
    std::vector<bool> pages;
    const Ref<TouchListener> listener = panel->Add<TouchListener>();
    listener->mOnSliderListener = [&](bool toRight) { pages.push_back(toRight); };
    // Six moves of the given step. With 8 a move the drag passes 20 on the third, at 24, and the
    // 48 it ends on must not page a second time.
    const auto drag = [&](float step) {
        Vec2 point{500, 500};
        Input::Push(InputEvent::TouchDown(point));
        for (int move = 0; move < 6; ++move) {
            RunFrames();
            Input::Push(InputEvent::TouchMove(point += Vec2{step, 0}));
        }
        Input::Push(InputEvent::TouchUp(point));
        RunFrames(3);
    };
    drag(-8);
    EXPECT_TRUE(pages.empty()) << "a finger that was down as the listener came waits to be lifted";
    drag(-8);
    drag(8);
    Press(Key::A);
    // Dragging left gives true, dragging right gives false, and the A key counts as false too. The
    // very first drag adds nothing.
    EXPECT_EQ(pages, (std::vector{true, false, false})) << "twenty pixels page once a drag";

    // The new owner is a bare node that is not the top panel, so from here on the listener gets
    // neither drags nor keys, although its own panel is still shown.
    listener->RegisterOwnerContainer(Spawn("<Node/>"));
    drag(-8);
    Press(Key::D);
    EXPECT_EQ(pages.size(), 3u) << "not on top, it hears nothing";
}

TEST_F(Panels, MusicAndEffectsReachTheDeviceByKeyUnlessMuted) {
    const auto playBoth = [] {
        MusicManager::PlayBGM();
        MusicManager::PlayCoin();
    };
    EXPECT_GT(engine::LoudestSample([] { MusicManager::PlayCoin(); }), 0.02f);
    // Ends the coin sound, so that the next measurement hears the music alone.
    MusicManager::StopUI();
    EXPECT_GT(engine::LoudestSample(MusicManager::PlayBGM), 0.005f);
    MusicManager::StopGame();

    // Two steps: the flag is set first, and Toogle then makes the music manager act on it. Both
    // sounds together must then give exact silence.
    NXUIInterface::instance->SetIsMute(true);
    MusicManager::instance->Toogle();
    EXPECT_EQ(engine::LoudestSample(playBoth), 0);
}

TEST_F(Panels, ASoundKeyPlaysItsClipByIndexUpToTheLastAndTheFirstStartWipesTheStoreOnce) {
    const auto clip = [](int index) { return MusicManager::getAudioClip("星星音效组", index)->Name(); };
    EXPECT_THAT(clip(0), testing::EndsWith("Interface/Star1"));
    EXPECT_THAT(clip(2), testing::EndsWith("Interface/Star3"));
    // This key has three clips, so index 5 falls back to the last one, index 2.
    EXPECT_EQ(clip(5), clip(2));

    const auto music = [] { return MusicManager::instance->Get<engine::SoundSource>(); };
    MusicManager::TurnVolumeDown();
    EXPECT_FLOAT_EQ(music()->volume, 0.7f);
    MusicManager::PlayMenuBGM();
    EXPECT_EQ(music()->volume, 1);

    // The 0 marks a first start: TestFirst wipes the store, "kept" with it, and sets IsTutorial.
    // The second call finds the mark changed and leaves the new "kept" alone.
    engine::Preferences::SetInt("LumenarFirstPlay", 0);
    engine::Preferences::SetInt("kept", 5);
    MusicManager::TestFirst();
    EXPECT_FALSE(engine::Preferences::HasKey("kept"));
    EXPECT_EQ(engine::Preferences::GetInt("IsTutorial"), 1);
    engine::Preferences::SetInt("kept", 5);
    MusicManager::TestFirst();
    EXPECT_EQ(engine::Preferences::GetInt("kept"), 5);
}

TEST_F(Panels, TheSoundTableKeepsEmptyClipNamesInPlaceAndAKeyWithoutClipsIsSilent) {
    const auto folder = engine::SaveFolder::Path() / "sounds";
    // A line is a key, a colon and clip names split by "|"; what follows a second colon is not
    // read. In "Gaps" the empty name before the bar keeps index 0, so Star2 stays at 1. In "Stars"
    // the last clip is Star3, not the Star2 behind the second colon.
    ASSERT_TRUE(engine::Files::Write(folder / "Audios" / "MusicData.txt",
                                     "Gaps:|Interface/Star2\r\nQuiet:\r\nStars:Interface/Star1|Interface/Star3:Interface/Star2\r\n"));
    // Mounted before the new MusicManager is spawned, so that it finds this table and not the
    // usual one.
    engine::Assets::Mount(folder);
    Spawn(R"(<Node name="Table"><SoundSource/><MusicManager/></Node>)");
    // A missing clip becomes an empty name, so the silent cases can be compared like the others.
    const auto clip = [](std::string_view key, int index) {
        const auto found = MusicManager::getAudioClip(key, index);
        return found ? found->Name() : "";
    };
    EXPECT_EQ(clip("Gaps", 0), "") << "an empty name is silent";
    EXPECT_THAT(clip("Gaps", 1), testing::EndsWith("Interface/Star2"));
    EXPECT_THAT(clip("Stars", 5), testing::EndsWith("Interface/Star3")) << "read without the line's end, up to a second colon";
    EXPECT_EQ(clip("Quiet", 0), "");
    EXPECT_TRUE(Logged("MusicData key:Quiet index:0")) << "a known key without clips is an error, not a fault";
}

TEST_F(Panels, DamageNumbersReuseAHiddenOneOfTheirOwnKind) {
    NXUIInterface& facade = *NXUIInterface::instance;
    // Hidden labels have to be included, since reuse shows in the total number staying the same.
    const auto labels = [] { return FindAllInScene<TextureLabel>(Inactive::Include); };
    facade.ShowBulletDamage(5, {}, false, nullptr);
    facade.ShowBulletDamage(6, {}, false, nullptr);
    ASSERT_EQ(labels().size(), 2u);
    // Long enough for both labels to hide. The next number takes over one of them, so there are
    // still two, one of them visible.
    RunSeconds(labels().front()->lifeTime + 1);
    facade.ShowBulletDamage(7, {}, false, nullptr);
    EXPECT_EQ(labels().size(), 2u);
    EXPECT_EQ(std::ranges::count_if(labels(), [](const auto& label) { return !label->isHiden; }), 1);
    // The other kind: one label is still hidden, but it is of the first kind, so a third is made.
    facade.ShowBulletDamage(8, {}, true, nullptr);
    EXPECT_EQ(labels().size(), 3u);
    facade.DeleteAllLabel();
    RunFrames();
    EXPECT_TRUE(labels().empty());
}

TEST_F(Panels, MuteSilencesAndOutlivesARestartThatWipesNothing) {
    const auto music = [] { return MusicManager::instance->Get<engine::SoundSource>(); };
    MusicManager::PlayBGM();
    EXPECT_TRUE(music()->IsPlaying() && music()->volume == 0.3f);
    NXUIInterface::instance->SetIsMute(true);
    MusicManager::instance->Toogle();
    EXPECT_EQ(music()->volume, 0);

    const std::string device = engine::Preferences::DeviceId();
    // Imitates a restart: the interface is destroyed, the cached preferences are dropped, and the
    // same template is spawned again. What holds afterwards was read back from the store: the
    // music stays mute, and the unchanged device id shows that the store was not wiped.
    root->DestroyNow();
    engine::Preferences::Unload();
    Spawn(R"(<Node extends="Services/Interface"/>)");
    RunFrames();
    MusicManager::PlayMenuBGM();
    EXPECT_FALSE(music()->IsPlaying());
    EXPECT_EQ(engine::Preferences::DeviceId(), device);
}

}  // namespace
}  // namespace lumenar
