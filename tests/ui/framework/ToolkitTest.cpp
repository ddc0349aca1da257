#include "engine/ui/Canvas.h"
#include "support/SceneTest.h"
#include "ui/framework/toolkit/ULanguageManager.h"
#include "ui/framework/toolkit/UPanelManager.h"
#include "ui/framework/toolkit/UWidgets.h"

namespace lumenar {
namespace {

using Toolkit = engine::SceneTest;

TEST_F(Toolkit, PanelsSortAboveEachOtherAndTheBackActionWalksDownTheStack) {
    const Ref<UPanelManager> panels = Spawn("<Node><UPanelManager/></Node>")->Get<UPanelManager>();
    const auto orderOf = [&](const char* name) { return panels->GetShownPanel(name)->Get<engine::Canvas>()->order; };
    for (const char* name : {"First", "Second", "Second", "Nowhere", "Popup"}) panels->OpenPanel(name, "", true);
    EXPECT_THAT((std::vector{orderOf("First"), orderOf("Second"), orderOf("Popup")}),
                testing::ElementsAre(1, 7, 10001));
    EXPECT_TRUE(Logged("找不到预制体UIPrefabs/Nowhere"));

    panels->HidePanel("First", false);
    EXPECT_EQ(panels->GetPanelRootsLayer(UPanelType::普通界面), 12);
    panels->PanelReturn();
    EXPECT_EQ(panels->TopPanelName(), "Second");
    panels->PanelReturn();
    EXPECT_EQ(panels->GetCurrentOpenPanel(UPanelType::普通界面), "First");
    EXPECT_EQ(orderOf("First"), 7) << "closing the top panel gave its root back the layer below it";

    panels->DestroyAllPanel();
    EXPECT_TRUE(panels->GetShownPanel("First") && !panels->GetShownPanel("Popup"));
}

TEST_F(Toolkit, TextsComeFromTheFileOfTheDevicesLanguage) {
    setenv("LC_ALL", "fi_FI.UTF-8", 1);
    EXPECT_EQ(ULanguageManager::GetString("title"), "Hello\nWorld");
    EXPECT_EQ(ULanguageManager::GetString("a"), "b=c");
    EXPECT_EQ(ULanguageManager::GetString("no sign"), "");
    EXPECT_TRUE(Logged("字段重复:title"));
    setenv("LC_ALL", "C", 1);
    ULanguageManager::Initialize();
    EXPECT_EQ(ULanguageManager::GetLang(), "zh_Hans");
}

TEST_F(Toolkit, AGuardedButtonDropsAClickThatFollowsAnotherTooSoon) {
    const auto button = [] { return Spawn("<Node><UButton canDoubleClick='true'/></Node>")->Get<UButton>(); };
    const Ref<UButton> first = button(), second = button();
    RunSeconds(1);
    first->OnPointerClick({});
    for (const Ref<UButton>& expected : {first, second}) {
        RunSeconds(0.2f);
        second->OnPointerClick({});
        EXPECT_TRUE(UButton::current == expected);
    }
}

}  // namespace
}  // namespace lumenar
