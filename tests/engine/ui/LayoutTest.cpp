/*
 * Checks how frames, layouts, graphics and text get their sizes and positions, and how baked
 * sprites are looked up. The frame and layout cases spawn a small tree under a canvas, run frames
 * so that the layout settles, then compare sizes and local positions worked out by hand. The text
 * cases build a TextBlock directly and need no scene.
 */
#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Atlases.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/text/TextBlock.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using LayoutTest = SceneTest;

TEST_F(LayoutTest, AnchorsMoveAWidgetOnceAndLeaveItWhereTheGamePutsIt) {
    const Ref<Node> panel = Spawn(R"(<Node name="Panel"><Canvas/><Frame size="400 200"/>
        <Node name="Corner" position="-10 -20 5"><Frame anchor="top right" size="50"/></Node>
        <Node name="Hidden" active="false"><Frame anchor="bottom wide" size="-20 30" at="0 15"/></Node></Node>)");
    const Ref<Node> corner = panel->FindChild("Corner"), hidden = panel->FindChild("Hidden");
    // An authored position counts from the anchor: the panel's top right is (200, 100), so (-10,
    // -20) becomes (190, 80), and z stays 5. Hidden stretches to 400 - 20 = 380 and sits at -100 +
    // 15 = -85, though inactive.
    EXPECT_TRUE(Near(corner->LocalPosition(), {190, 80, 5}));
    EXPECT_TRUE(Near(hidden->LocalPosition(), {0, -85, 0}));
    EXPECT_EQ(hidden->Get<Frame>()->Size(), (Vec2{380, 30}));

    // Corner's position is already converted. Were the anchor applied again to the copy, it would
    // land at (390, 180).
    const Ref<Node> copy = Instantiate(corner, panel);
    hidden->SetLocalPosition({7, 7, 0});
    hidden->SetActive(true);
    RunFrames();
    EXPECT_TRUE(Near(copy->LocalPosition(), {190, 80, 5}));
    EXPECT_TRUE(Near(hidden->LocalPosition(), {7, 7, 0}));
    // Counted from the bottom anchor at y -100, a local y of 7 is 107.
    EXPECT_EQ(hidden->Get<Frame>()->AnchoredPosition(), (Vec2{7, 107}));

    panel->Get<Frame>()->SetSize({600, 200});
    RunFrames();
    EXPECT_TRUE(Near(corner->LocalPosition(), {290, 80, 5}));
}

TEST_F(LayoutTest, LayoutsLineUpActiveChildrenAndFramesFitThem) {
    const struct {
        const char* layout;
        Vec2 size;
        // Row: 100 + 10 + 40 + 10 + 40 = 200 wide, so C's centre is at 180 - 100 = 80. Column: C
        // lies at -55 + 5 + 20 = -30 across. Grid: cells take the largest child, 100 by 40, so C
        // opens the second row at -105 + 50 = -55.
        Vec3 last;
    } cases[] = {{R"(flow="Row" spacing="10")", {200, 40}, {80, 0, 0}},
                 {R"(flow="Column" align="left" padding="5")", {110, 90}, {-30, -30, 0}},
                 {R"(flow="Grid" columns="2" spacing="10")", {210, 90}, {-55, -25, 0}}};
    for (const auto& [layout, size, last] : cases) {
        const Ref<Node> root = Spawn(fmt::format(R"(<Node name="Root"><Canvas/><Frame fit="Both"/><Layout {}/>
            <Node name="A"><Picture size="100 40"/></Node><Node name="Off" active="false"><Frame size="500"/></Node>
            <Node name="B"><Frame size="40 20"/></Node><Node name="C"><Frame size="40 20"/></Node></Node>)",
                                                 layout));
        RunFrames();
        EXPECT_EQ(root->Get<Frame>()->Size(), size) << layout;
        EXPECT_TRUE(Near(root->FindChild("C")->LocalPosition(), last)) << layout;
    }
}

TEST_F(LayoutTest, GraphicsWithoutAFrameGetOneThatFollowsThem) {
    const Ref<Node> root = Spawn(R"(<Node name="Root"><Canvas/><Node name="Dim"><Picture/></Node>
        <Node name="Icon"><Picture sprite="sample_disc"/></Node>
        <Node name="Story"><Label size="100 0" fontSize="20" text="短"/></Node></Node>)");
    // The text changes after spawning, so the height must follow it: five glyphs of 20 fill the
    // width of 100, and the sixth starts a second line.
    root->GetInChildren<Label>()->text = "一二三四五六";
    RunFrames();
    EXPECT_EQ(root->FindChild("Dim")->Get<Frame>()->Size(), (Vec2{720, 1280}));
    EXPECT_EQ(root->FindChild("Icon")->Get<Frame>()->Size(), (Vec2{96, 96}));
    EXPECT_EQ(root->FindChild("Story")->Get<Frame>()->Size(), (Vec2{100, 48}));
}

TEST_F(LayoutTest, TextBreaksWhereAReaderExpects) {
    const struct {
        const char* text;
        int lines;
        // The room holds four glyphs of 20. A full stop may not open a line, so it takes 四 down
        // with it and leaves 60; a number moves down whole. A glyph wider than the room still gets
        // its line.
        float width;
    } cases[] = {{"一二三四", 1, 80},
                 {"一二三四五", 2, 80},
                 {"一二三四。", 2, 60},
                 {"一\n\n二", 3, 20},
                 {"一二三 12345", 2, 60},
                 {"<color=#f00>一二</color>", 1, 40},
                 {"<size=200>一</size>", 1, 200},
                 {"", 0, 0}};
    for (const auto& [text, lines, width] : cases) {
        const TextBlock block(text, {.fontSize = 20, .room = {80, 0}});
        EXPECT_EQ(block.LineCount(), lines) << text;
        EXPECT_NEAR(block.Size().x, width, 0.5f) << text;
    }
    EXPECT_EQ(TextBlock("一二三四五", {.fontSize = 20, .room = {80, 24}, .shrink = true}).LineCount(), 1);
    // Only the matched pair goes; a lone bracket and an unclosed tag stay as text.
    EXPECT_EQ(TextBlock::WithoutTags("a<b>b</b> < c <i>"), "ab < c <i>");
}

TEST_F(LayoutTest, BakedSpritesAreFoundByNameAndByFolder) {
    const auto plate = Atlases::Find("sample_plate");
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->size, (Vec2{96, 80}));
    EXPECT_EQ((Vec4{plate->border.left, plate->border.top, plate->border.right, plate->border.bottom}),
              (Vec4{28, 24, 30, 26}));
    EXPECT_EQ(plate->coverage, Sprite::Coverage::SolidMiddle);
    EXPECT_EQ(Atlases::Find("sample_tile")->coverage, Sprite::Coverage::Solid);
    EXPECT_EQ(Atlases::SpritesOf("Samples").back()->name, "sample_digit+");

    Node::Create()->Add<Picture>()->SetSprite("no_such_sprite");
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("no_such_sprite")));
}

}  // namespace
}  // namespace engine
