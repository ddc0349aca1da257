/*
 * Draws small scenes into an offscreen display and compares single pixels, whole pictures or
 * counters with what they should be. The fixture owns the display, a camera ten units in front of
 * the origin and the last picture; a test spawns quads, steps one drawn frame, and looks up the
 * pixel where the camera says a world point falls. Texture tests also compare the memory tally
 * before and after, as differences, so that what other textures hold does not matter.
 */
#include "engine/base/MemoryTally.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawGroup.h"
#include "engine/render/FrameProfile.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/ScreenEffect.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/resources/Assets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

class DrawingTest : public SceneTest {
protected:
    static Ref<Node> SpawnQuad(std::string_view pose, Color color = Color::Red()) {
        const Ref<Node> quad =
            Spawn("<Node " + std::string(pose) + R"(><MeshRenderer mesh="Quad" material="Materials/Unlit"/></Node>)");
        // The colour is set on the renderer, so quads of different colours can share one material.
        quad->Get<MeshRenderer>()->color = color;
        return quad;
    }

    void Draw() {
        // The picture is a copy taken after the step, so later changes to the scene stay unseen
        // until the next call.
        World::Step(kFrame, true);
        picture = display.Screenshot();
    }

    /// Where a point of the world is seen.
    Color32 Seen(Vec3 world) const {
        // Screen points count up from the bottom and image rows down from the top. In a picture
        // 160 high, a point at y 121.6 is in row 160 - 1 - 121 = 38.
        const Vec3 point = camera->WorldToScreen(world);
        return picture.At(FloorToInt(point.x), picture.height - 1 - FloorToInt(point.y));
    }

    // Wider than 9:16, so that everything is drawn between bars.
    Display display{{.width = 130, .height = 160, .offscreen = true}};
    Ref<Camera> camera = Spawn(R"(<Node position="0 0 -10"><Camera/></Node>)")->Get<Camera>();
    Image picture;
};

TEST_F(DrawingTest, ClockwiseFacesShowWhereTheCameraSaysEvenUnderAMirror) {
    SpawnQuad(R"(position="2 3 0")");
    SpawnQuad(R"(position="-2 3 0" rotation="0 180 0")");
    // A negative scale on one axis turns the winding round, yet the quad must still show its
    // front.
    SpawnQuad(R"(position="2 -3 0" scale="-1 1 1")");
    Draw();
    // The picture is 160 * 9 / 16 = 90 wide; the other 40 columns of the window are bars and are
    // not in the shot.
    EXPECT_EQ(picture.width, 90);
    EXPECT_EQ(picture.At(73, 38), kRed) << "x runs right and y up";
    EXPECT_EQ(Seen({2, 3, 0}), kRed);
    EXPECT_EQ(Seen({-2, 3, 0}), kBlack);
    EXPECT_EQ(Seen({2, -3, 0}), kRed);
}

TEST_F(DrawingTest, TheTopOfAnImageIsAtVOneAndRewrittenRowsArrive) {
    const auto texture = std::make_shared<Texture>(Image(1, 2, kBlue));
    texture->isSmooth = false;
    SpawnQuad(R"(scale="4")", Color::White())->Get<Renderer>()->OwnMaterial()->mainTexture = texture;
    // This first draw uses the all-blue image, so the green row written next has to replace one
    // already in use.
    Draw();
    texture->Write(Image(1, 1, kGreen), 0, 0);
    Draw();
    EXPECT_EQ(Seen({0, 1, 0}), kGreen);
    EXPECT_EQ(Seen({0, -1, 0}), kBlue);
}

std::size_t TextureBytes(std::string_view side) {
    for (const auto& [kind, bytes] : MemoryTally::Totals()) {
        if (kind == side) return bytes;
    }
    // A kind without an entry in the tally counts as holding nothing.
    return 0;
}

TEST_F(DrawingTest, ATextureFromAFileGoesToTheCardWhenPreparedLetsItsPixelsGoAndReadsThemAgainWhenAsked) {
    const std::shared_ptr<Texture> texture = Resources::Load<Texture>("Textures/Particles/Glow");
    ASSERT_TRUE(texture);
    // Taken after loading but before preparing, so an equal figure later means that neither step
    // leaves pixels behind on the processor side.
    const std::size_t before = TextureBytes("textures, processor side");
    const std::size_t cardBefore = TextureBytes("textures, graphics side");
    texture->Prepare();
    const int width = texture->Width(), height = texture->Height();
    EXPECT_EQ(TextureBytes("textures, processor side"), before) << "the pixels went to the card and were let go";
    // Four bytes a pixel is the least the card must hold; the check leaves room for more.
    EXPECT_GE(TextureBytes("textures, graphics side"), cardBefore + std::size_t(width) * height * 4);
    SpawnQuad(R"(scale="4")", Color::White())->Get<Renderer>()->OwnMaterial()->mainTexture = texture;
    Draw();
    texture->Prepare();
    EXPECT_EQ(TextureBytes("textures, processor side"), before) << "what is on the card is not read again";
    EXPECT_EQ(std::pair(texture->Width(), texture->Height()), std::pair(width, height));
    EXPECT_EQ(texture->Pixels().width, width);
}

TEST_F(DrawingTest, AnAlphaTextureKeepsAByteAPixelOnBothSidesAndDrawsAsAWhitePicture) {
    const std::size_t here = TextureBytes("textures, processor side"), card = TextureBytes("textures, graphics side");
    const std::shared_ptr<Texture> alpha = Texture::Alpha(3, 2);
    const auto full = std::make_shared<Texture>(Image(3, 2, {255, 255, 255, 0}));
    // The alpha texture takes 3 * 2 = 6 bytes, the full one four times that.
    EXPECT_EQ(TextureBytes("textures, processor side"), here + 6 + 3 * 2 * 4);
    Image part(2, 1, {255, 255, 255, 160});
    part.At(1, 0).a = 255;
    for (const auto& texture : {alpha, full}) {
        texture->isSmooth = false;
        texture->Write(part, 1, 1);  // the bottom row's right two pixels
        texture->Write(part, 2, 0);  // its second pixel falls outside and is left out
    }
    EXPECT_EQ(std::pair(alpha->Width(), alpha->Height()), std::pair(3, 2));
    EXPECT_EQ(alpha->Pixels().At(2, 1), (Color32{255, 255, 255, 255}));

    const auto pictureOf = [&](const std::shared_ptr<Texture>& texture) {
        const Ref<Node> quad = SpawnQuad(R"(scale="6")", Color::White());
        const std::shared_ptr<Material> material = quad->Get<Renderer>()->OwnMaterial();
        material->mainTexture = texture;
        material->SetBlend(BlendMode::Alpha);
        Draw();
        // The quad must go at once, or the next texture would be blended over this one.
        quad->DestroyNow();
        return picture;
    };
    const Image whole = pictureOf(full);
    // From here on the picture is that of the alpha texture, drawn last, and the points below are
    // looked up in it. Each texture pixel covers 2 by 3 units of the quad.
    EXPECT_EQ(pictureOf(alpha).pixels, whole.pixels);
    EXPECT_EQ(TextureBytes("textures, graphics side"), card + 6 + 3 * 2 * 4);
    EXPECT_EQ(Seen({-2, 1.5f, 0}), kBlack) << "clear";
    EXPECT_EQ(Seen({2, -1.5f, 0}), (Color32{255, 255, 255, 255})) << "opaque";
    // This is the pixel at column 2 of the top row, where the second write put its first pixel;
    // 160 over black stays 160.
    EXPECT_EQ(Seen({2, 1.5f, 0}).r, 160) << "the alpha that was written";
}

TEST_F(DrawingTest, AnAlphaPageWrittenAfterItWasDrawnShowsTheNewRowsAndHoldsTheSameRoomOnTheCard) {
    const std::shared_ptr<Texture> page = Texture::Alpha(2, 2);
    page->isSmooth = false;
    const std::shared_ptr<Material> material = SpawnQuad(R"(scale="4")", Color::White())->Get<Renderer>()->OwnMaterial();
    material->mainTexture = page;
    material->SetBlend(BlendMode::Alpha);
    Draw();
    // Measured after a draw, when the page already has its room on the card.
    const std::size_t card = TextureBytes("textures, graphics side");
    display.Present();  // the frame that samples the page may still be drawn while the page gains a character
    page->Write(Image(1, 1, {255, 255, 255, 200}), 1, 1);
    Draw();
    EXPECT_EQ(Seen({1, -1, 0}).r, 200);
    EXPECT_EQ(Seen({-1, 1, 0}), kBlack);
    EXPECT_EQ(TextureBytes("textures, graphics side"), card);
}

TEST_F(DrawingTest, AMipmappedPictureSeenFromAfarShowsTheMeanOfItsPixels) {
    Image checks(4, 4, kBlack);
    for (int y = 0; y < 4; ++y) {
        // White starts at column 1 in even rows and at column 0 in odd ones, so 8 of the 16 pixels
        // are white and the mean is 127.5.
        for (int x = (y + 1) % 2; x < 4; x += 2) checks.At(x, y) = {255, 255, 255, 255};
    }
    const auto texture = std::make_shared<Texture>(checks);
    texture->hasMipmaps = texture->repeats = true;
    const std::shared_ptr<Material> material = SpawnQuad(R"(scale="4")", Color::White())->Get<Renderer>()->OwnMaterial();
    material->mainTexture = texture;
    // The quad is about 55 pixels wide and shows 400 checks, some 7 to a pixel. That is past the 4
    // at which the 1 by 1 mipmap is chosen.
    material->textureScale = {100, 100};  // many checks to a pixel
    Draw();
    const Color32 seen = Seen({0, 0, 0});
    EXPECT_NEAR(seen.r, 128, 1) << "the smallest mipmap, not black where none was sent";
    EXPECT_EQ(seen.r, seen.b);
}

TEST_F(DrawingTest, AShotAfterAPresentShowsTheFrameJustDrawnWhileTheNextIsPrepared) {
    const Ref<Node> quad = SpawnQuad(R"(scale="4")");
    // The colour changes every round, so a shot that lagged one frame behind would show the wrong
    // one.
    for (const Color color : {Color::Red(), Color::Green(), Color::Blue()}) {
        quad->Get<MeshRenderer>()->color = color;
        World::Step(kFrame, true);
        display.Present();
        picture = display.Screenshot();
        EXPECT_EQ(Seen({0, 0, 0}), Color32::From(color));
    }
}

TEST_F(DrawingTest, AProfiledFrameCountsTheDrawsAndTheCoverOfWhatFacesTheViewer) {
    camera->node->SetName("Eye");
    // The second field is the expected share of the picture, not a number of pixels. In the last
    // case the quad is 11 units away, where a 60 degree view is 12.70 by 7.14 units, so 0.5 * 0.5
    // / 90.7 gives 0.00276. The quad seen from behind still counts as a draw of two triangles but
    // covers nothing.
    const struct {
        const char* pose;
        double pixels;
    } cases[] = {
        {R"(scale="100")", 1},                    // past every edge of the view
        {R"(scale="100" rotation="0 180 0")", 0},  // seen from behind
        {R"(position="0 0 1" scale="0.5")", 0.00276},
    };
    for (const auto& given : cases) {
        const Ref<Node> quad = SpawnQuad(given.pose);
        // Looks up the pass named after the camera's node, or gives zeros while there is none. The
        // counts run on from case to case, so each case compares its end with its start.
        const auto eye = [] {
            const auto& passes = FrameProfile::Passes();
            const auto found = std::ranges::find(passes, std::string("Eye"), &FrameProfile::Pass::name);
            return found == passes.end() ? FrameProfile::Pass{} : *found;
        };
        const FrameProfile::Pass start = eye();
        FrameProfile::SetOn(true);
        Draw();
        FrameProfile::SetOn(false);
        const FrameProfile::Pass end = eye();
        EXPECT_EQ(end.drawCalls - start.drawCalls, 1) << given.pose;
        EXPECT_EQ(end.triangles - start.triangles, 2) << given.pose;
        EXPECT_NEAR((end.pixels - start.pixels) / (picture.width * picture.height), given.pixels, 0.0002)
            << given.pose;
        quad->DestroyNow();
    }
}

TEST_F(DrawingTest, ALaterCameraDrawsItsLayersOverNearerThingsAndATargetShowsInTheSameFrame) {
    camera->mask = ~LayerMask::Of("UI");
    SpawnQuad(R"(position="0 0 -5")");
    SpawnQuad(R"(layer="UI" position="0 0 5")", Color::Green());
    // It clears depth only, so the first camera's colours stay, but the nearer red quad can no
    // longer hide the green one behind it.
    Spawn(R"(<Node position="0 0 -10"><Camera order="1" mask="UI" clear="Depth"/></Node>)");

    // At this height the camera sees none of the quads, so its target is plain blue. Its order is
    // the highest, yet the first camera must already find the target filled in this same frame.
    const Ref<Camera> filming =
        Spawn(R"(<Node position="0 99 0"><Camera order="5" background="#00f"/></Node>)")->Get<Camera>();
    filming->target = std::make_shared<RenderTarget>(8, 8);
    SpawnQuad(R"(position="0 4 0")", Color::White())->Get<Renderer>()->OwnMaterial()->mainTexture = filming->target;
    Draw();
    EXPECT_EQ(Seen({0, 0, 5}), kGreen);
    EXPECT_EQ(Seen({0, 4, 0}), kBlue);
}

/// A blue plate, its model, and a green strip over the model's upper half.
class Panel : public DrawGroup {
    // The painter's calls must stay in this order. Clearing depth after the plate keeps the white
    // quad, which is nearer to the camera, from hiding the model. The scissor counts from the
    // bottom, so it starts halfway up, and its 1000 units reach past the picture's edges; without
    // it the green would cover everything.
    void Draw(Painter& painter, const Camera& camera) override {
        painter.Fill(Color::Blue());
        painter.ClearDepth();
        painter.Draw(*GetInChildren<Renderer>());
        painter.SetScissor(Rect{0, camera.PixelRect().height / 2, 1000, 1000});
        painter.Fill(Color::Green());
    }
};

TEST_F(DrawingTest, AGroupOrdersItsModelsAmongItsFlatPictures) {
    SpawnQuad(R"(position="0 0 -5" scale="9")", Color::White());
    SpawnQuad(R"(scale="3")")->Add<Panel>();
    Draw();
    EXPECT_EQ(Seen({0, -4, 0}), kBlue);
    EXPECT_EQ(Seen({0, -1, 0}), kRed);
    EXPECT_EQ(Seen({0, 1, 0}), kGreen);
}

class BlueEdges : public ScreenEffect {
    std::shared_ptr<Material> PrepareMaterial() override {
        auto material = std::make_shared<Material>(Shader::Find("RadialBlur"));
        material->SetColor("_Color", Color::Blue());
        return material;
    }
};

TEST_F(DrawingTest, AScreenEffectKeepsTheMiddleAndChangesTheCorners) {
    SpawnQuad(R"(position="0 2 0")");
    camera->node->Add<BlueEdges>();
    Draw();
    EXPECT_EQ(Seen({0, 2, 0}), kRed);
    EXPECT_EQ(picture.At(0, 0), kBlue);
}

TEST_F(DrawingTest, EveryShaderCompilesAndABrokenOneIsAFault) {
    const auto material = SpawnQuad("")->Get<Renderer>()->OwnMaterial();
    for (const std::string& path : Assets::List("Shaders", ".shader")) {
        material->shader = Resources::Load<Shader>(path);
        // Each shader is drawn with a texture and with none, and must cope with both.
        for (const auto& texture : {Texture::White(), std::shared_ptr<Texture>()}) {
            material->mainTexture = texture;
            Draw();
        }
        EXPECT_THAT(TakeFaults(), testing::IsEmpty()) << path;
    }
    material->shader = std::make_shared<Shader>("Broken", "nonsense");
    Draw();
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("Broken")));
}

TEST_F(DrawingTest, ParticlesLookTheSameWhetherOrNotEarlierFramesWereDrawn) {
    // Both runs start from a reset world and take 21 equal steps, 20 here and one in the final
    // draw. Only whether the first 20 are drawn differs, so drawing must not move the simulation
    // on.
    const auto play = [this](bool drawAll) {
        World::Reset();
        Instantiate(Templates::Require("Render/Showcase"));
        for (int frame = 0; frame < 20; ++frame) World::Step(kFrame, drawAll);
        Draw();
        return picture.pixels;
    };
    // Comparing inside EXPECT_TRUE keeps the pixel lists out of a failure message. The two runs
    // may be evaluated in either order, as each resets the world first.
    EXPECT_TRUE(play(true) == play(false));
}

}  // namespace
}  // namespace engine
