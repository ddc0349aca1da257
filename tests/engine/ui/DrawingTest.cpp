#include "engine/render/Display.h"
#include "engine/scene/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Picture.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using DrawingTest = SceneTest;

/// Counts how often it is asked to decode.
struct CountedTexture final : Texture {
    CountedTexture() : Texture(Image(1, 1)) {}
    void Prepare() override { ++prepared; }
    int prepared = 0;
};

TEST_F(DrawingTest, PrepareAllDecodesThePicturesOfHiddenWidgetsToo) {
    const Ref<Node> root = Spawn(
        R"(<Node><Picture/><Node name="Hidden" active="false"><Picture/></Node><Node name="Bare"><Picture/></Node></Node>)");
    const auto shown = std::make_shared<CountedTexture>(), hidden = std::make_shared<CountedTexture>();
    auto sprite = std::make_shared<Sprite>();
    // Reached through a sprite instead of the picture's own texture, so both ways are covered.
    sprite->texture = hidden;
    root->Get<Picture>()->texture = shown;
    root->FindChild("Hidden")->Get<Picture>()->sprite = sprite;  // the bare one has neither, and is passed over
    Picture::PrepareAll(*root);
    EXPECT_EQ(shown->prepared, 1);
    EXPECT_EQ(hidden->prepared, 1);
}

TEST_F(DrawingTest, OrderMasksFillsAndFadesShowInThePicture) {
    Display display({.width = 90, .height = 160, .offscreen = true});
    // The camera stands off centre and is turned, which must not move anything in the picture. The
    // text goes through fmt, so a literal brace in the markup would have to be doubled.
    for (const char* canvas : {"", R"(mode="Camera" camera="../Eye")"}) {
        const Ref<Node> root = Spawn(fmt::format(R"(<Node name="Root">
            <Node name="Eye" position="3 4 5" rotation="0 90 0"><Camera orthographic="true"/></Node>
            <Node name="Canvas"><Canvas {}/>
              <Node name="Near" position="0 400 -6000"><Picture size="300" color="#f00"/></Node>
              <Node name="Later" position="100 400 50"><Picture size="100" color="#0f0"/></Node>
              <Node name="Window"><Frame size="100"/><Mask/><Node name="Cut"><Picture size="300" color="#00f"/></Node></Node>
              <Node name="Dial" position="0 -400 0"><Picture size="300" fill="Clockwise" fillAmount="0.25"/></Node>
              <Node name="Faint" position="250 0 0"><Fade alpha="0.4"/><Picture size="100"/></Node>
            </Node></Node>)",
                                                 canvas));
        display.SyncSize();
        World::Step(kFrame, true);
        const Image picture = display.Screenshot();
        // Later covers Near although its z is further back: the order of the nodes decides. The
        // mask cuts the blue picture to 50 units either side, so 100 is black. A quarter fill runs
        // clockwise from the top, leaving just the upper right white. White at alpha 0.4 over
        // black gives 0.4.
        const std::pair<Vec2, Color> cases[] = {{{-100, 400}, Color::Red()},  {{100, 400}, Color::Green()},
                                                {{0, 0}, Color::Blue()},      {{100, 0}, Color::Black()},
                                                {{80, -320}, Color::White()}, {{-80, -320}, Color::Black()},
                                                {{80, -480}, Color::Black()}, {{250, 0}, {0.4f, 0.4f, 0.4f}}};
        for (const auto& [point, color] : cases) {
            const Vec2 pixel = Canvas::ToScreen(point);
            // Screen y counts from the bottom and image rows from the top, hence the flip.
            const Color found = picture.At(pixel.x, picture.height - 1 - pixel.y).ToColor();
            EXPECT_TRUE(Near({found.r, found.g, found.b}, {color.r, color.g, color.b}, 0.02f))
                << canvas << " at " << point.x << " " << point.y;
        }
        // Gone at once, so that it can't show in the picture of the next pass.
        root->DestroyNow();
    }
}

}  // namespace
}  // namespace engine
