/*
 * Drives the toolkit's panels, texts, buttons, tips and effect component through a small simulated
 * scene. Most cases build a node from a markup string with Spawn, act on its component directly,
 * let RunSeconds or RunFrames move time on, and then read the result from the node. Time moves on
 * through those calls, so the waits between steps are part of what is checked. Messages the code
 * logs are checked with Logged, and the language case steers its input through the LC_ALL
 * environment variable.
 */
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "support/SceneTest.h"
#include "ui/framework/toolkit/ULanguageManager.h"
#include "ui/framework/toolkit/UPanelManager.h"
#include "ui/framework/toolkit/UWidgets.h"

namespace lumenar {
namespace {

using Toolkit = engine::SceneTest;

// Gives the tip base class the one method it needs to be spawned and does nothing with the text,
// so the case below measures the base class's motion alone.
class PlainTip : public UAlertTipItem {
public:
    void SetText(const std::string&) override {}
};
// Makes the type known under its name, which the markup in the tip case relies on.
const Register<PlainTip> kRegistered;

TEST_F(Toolkit, PanelsSortAboveEachOtherAndTheBackActionWalksDownTheStack) {
    const Ref<UPanelManager> panels = Spawn("<Node><UPanelManager/></Node>")->Get<UPanelManager>();
    // Dereferences without a check, so it may be asked only about a panel that is shown and
    // carries a Canvas.
    const auto orderOf = [&](const char* name) { return panels->GetShownPanel(name)->Get<engine::Canvas>()->order; };
    // The repeated Second and the unknown Nowhere are there to show that neither uses up a layer:
    // First gets 1, Second 7, and the root still stands at 12 afterwards.
    for (const char* name : {"First", "Second", "Second", "Nowhere", "Popup"}) panels->OpenPanel(name, "", true);
    EXPECT_THAT((std::vector{orderOf("First"), orderOf("Second"), orderOf("Popup")}),
                testing::ElementsAre(1, 7, 10001));
    EXPECT_TRUE(Logged("找不到预制体UIPrefabs/Nowhere"));

    // First lies under Second, so hiding it must leave the root's layer at 12 instead of lowering
    // it beneath a panel still on show.
    panels->HidePanel("First", false);
    EXPECT_EQ(panels->GetPanelRootsLayer(UPanelType::普通界面), 12);
    panels->PanelReturn();
    EXPECT_EQ(panels->TopPanelName(), "Second");
    // Closing Second takes the root from 12 back to 6, and First reopens one above that, at 7
    // instead of its former 1.
    panels->PanelReturn();
    EXPECT_EQ(panels->GetCurrentOpenPanel(UPanelType::普通界面), "First");
    EXPECT_EQ(orderOf("First"), 7) << "closing the top panel gave its root back the layer below it";

    panels->DestroyAllPanel();
    // First has to outlive the call, so DestroyAllPanel is not expected to empty the stack.
    EXPECT_TRUE(panels->GetShownPanel("First") && !panels->GetShownPanel("Popup"));
}

TEST_F(Toolkit, TextsComeFromTheFileOfTheDevicesLanguage) {
    // Must come before the first GetString, so that the texts are read for Finnish.
    setenv("LC_ALL", "fi_FI.UTF-8", 1);
    EXPECT_EQ(ULanguageManager::GetString("title"), "Hello\nWorld");
    // Only the first equals sign parts key from text; a later one belongs to the text.
    EXPECT_EQ(ULanguageManager::GetString("a"), "b=c");
    // A key that has no text gives an empty string, not an error.
    EXPECT_EQ(ULanguageManager::GetString("no sign"), "");
    EXPECT_TRUE(Logged("字段重复:title"));
    setenv("LC_ALL", "C", 1);
    // Changing the variable is not enough once texts are loaded; the explicit call makes the
    // manager look at the device language again.
    ULanguageManager::Initialize();
    EXPECT_EQ(ULanguageManager::GetLang(), "zh_Hans");
}

TEST_F(Toolkit, EachDeviceLanguageNamesTheFileOfItsCodeTheIrregularOnesIncluded) {
    using enum engine::SystemLanguage;
    // Several languages share a code: Chinese, ChineseSimplified and Unknown all give zh_Hans, so
    // a code can't be turned back into one language.
    const std::pair<engine::SystemLanguage, std::string_view> cases[] = {
        {Afrikaans, "af"},
        {English, "en"},
        {Finnish, "fu"},
        {Norwegian, "nn"},
        {SerboCroatian, "sr"},
        {Vietnamese, "vi"},
        {Chinese, "zh_Hans"},
        {ChineseSimplified, "zh_Hans"},
        {ChineseTraditional, "zh_Hant"},
        {Unknown, "zh_Hans"},
    };
    for (const auto& [language, code] : cases) {
        EXPECT_EQ(ULanguageUtil::SystemLanguageToCode(language), code) << static_cast<int>(language);
    }
}

TEST_F(Toolkit, AGuardedButtonDropsAClickThatFollowsAnotherTooSoon) {
    const auto button = [] { return Spawn("<Node><UButton canDoubleClick='true'/></Node>")->Get<UButton>(); };
    const Ref<UButton> first = button(), second = button();
    // Keeps the first click clear of the guard's waiting time, so that it is sure to count.
    RunSeconds(1);
    first->OnPointerClick({});
    // The wait is shared between buttons and runs from the last accepted click. At 0.2 s the
    // second button's click is dropped and current stays first; at 0.4 s it counts, although the
    // dropped click was just 0.2 s earlier.
    for (const Ref<UButton>& expected : {first, second}) {
        RunSeconds(0.2f);
        second->OnPointerClick({});
        EXPECT_TRUE(UButton::current == expected);
    }
}

TEST_F(Toolkit, APageLogWithoutItsNamesIsNotSentButTheClickStillWorks) {
    const Ref<UButton> button = Spawn("<Node name='Go'><UButton needSendPageLog='true' toName='Map'/></Node>")->Get<UButton>();
    int clicks = 0;
    button->onClick.Add(button, [&] { ++clicks; });
    button->OnPointerClick({});
    // Swaps which name is absent: the first click had a target but no page name, the second has a
    // page name but no target, so each click meets a different message.
    button->pagePage = "Title";
    button->toName.clear();
    button->OnPointerClick({});
    EXPECT_TRUE(Logged("Go 需要发送界面跳转日志，但是没有设置界面名称,发送失败！"));
    EXPECT_TRUE(Logged("Go 需要发送界面跳转日志，但是没有按钮/跳往的界面名称,发送失败！"));
    EXPECT_EQ(clicks, 2);
}

TEST_F(Toolkit, ATipRisesTwoEighthsThenThreeEighthsOfTheScreenAndGoesHalfASecondLater) {
    const Ref<Node> tip = Spawn("<Node position='0 10 0'><PlainTip/></Node>");
    tip->Get<PlainTip>()->startMove();
    // The screen is 1280 high here: two eighths are 320 and three eighths 480. The extra frame and
    // the tolerance of 8 allow for the step in which the first stage hands over to the second.
    RunSeconds(1 + kFrame);
    EXPECT_NEAR(tip->LocalPosition().y, 10 + 320, 8);
    RunSeconds(1);
    EXPECT_EQ(tip->LocalPosition().y, 10 + 480);
    // Brackets the end at 2.5 s: the tip still exists after 2.4 s and its Ref has turned false
    // after 2.6 s.
    RunSeconds(0.4f);
    ASSERT_TRUE(tip);
    RunSeconds(0.2f);
    EXPECT_FALSE(tip);
}

TEST_F(Toolkit, AButtonSwellsWhilePressedAndPulsesAgainOnceBackAtRest) {
    const Ref<UButton> button =
        Spawn("<Node scale='2'><UButton needChangeScaleOnClick='true' needChangeScale='true'/></Node>")->Get<UButton>();
    const auto size = [&] { return button->node->LocalScale().x; };
    RunSeconds(0.5f);
    EXPECT_GT(size(), 2.05f) << "the idle pulse";
    button->OnPointerDown({});
    // Were the press to start from the pulsing size, each press would carry the pulse into the
    // resting size.
    EXPECT_EQ(size(), 2) << "a press starts from the size it was made with";
    RunSeconds(0.35f);
    // A pressed button grows to 1.2 times its made size, here 2 * 1.2 = 2.4.
    EXPECT_NEAR(size(), 2.4f, 1e-3f);
    button->OnPointerUp({});
    RunSeconds(0.3f + kFrame);
    EXPECT_NEAR(size(), 2, 0.02f);
    RunSeconds(0.5f);
    EXPECT_GT(size(), 2.05f) << "pulsing again";
    // Switching the node off in the middle of a pulse must put the made size back, or the button
    // would return swollen.
    button->node->SetActive(false);
    EXPECT_EQ(size(), 2);
}

TEST_F(Toolkit, AnEffectTellsTheMaterialsItDrawsWithWhereItStandsAndHowLargeItsTreeIs) {
    for (const bool isShareMat : {true, false}) {
        // The child's position (1, 1, 1) under the root's scale (2, 3, 4) stands at (2, 3, 4) in
        // the world. The expected scale is the root's, so the child's own 0.5 must not enter it.
        const Ref<Node> root = Spawn(fmt::format(R"(<Node scale="2 3 4"><Node name="Glow" position="1 1 1" scale="0.5">
            <MeshRenderer mesh="Quad"/><UEffectAdjust isShareMat="{}"/></Node></Node>)", isShareMat));
        const Ref<engine::Renderer> renderer = root->Child(0)->Get<engine::Renderer>();
        const auto shared = std::make_shared<engine::Material>();
        renderer->SetSharedMaterial(shared);
        // The component hangs its hook on the renderer during a frame; the case then calls the
        // hook by hand in place of a real draw.
        RunFrames(1);
        ASSERT_TRUE(renderer->beforeDraw);
        renderer->beforeDraw();
        const auto drawn = isShareMat ? shared : renderer->OwnMaterial();
        EXPECT_EQ(drawn->GetVector("_Position"), engine::Vec4(2, 3, 4, 0)) << isShareMat;
        EXPECT_EQ(drawn->GetVector("_Scale"), engine::Vec4(2, 3, 4, 0)) << isShareMat;
        EXPECT_EQ(shared->FindValue("_Position") != nullptr, isShareMat) << "its own copies leave the shared one alone";
    }
}

}  // namespace
}  // namespace lumenar
