/*
 * Draws small scenes into memory and compares single pixels with values worked out by hand. Each
 * test fills the stage, has it composed through a viewport fitted to a 640 x 960 design screen,
 * and probes the resulting frame or the renderer's counters. Nearest smoothing is used where exact
 * colours are expected, since blended texels would not match. The stage, renderer and painter
 * belong to the fixture, so each test starts with fresh ones.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "platform/display/DeferredRelease.h"
#include "platform/display/Quad.h"
#include "platform/display/SliceImage.h"
#include "platform/display/Stage.h"
#include "platform/display/TiledImage.h"
#include "platform/render/FrameComposer.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/support/TestFonts.h"
#include "platform/text/TextField.h"

using namespace platform;

namespace {

// Pixels carry alpha in the top byte, whereas the colours given to quads, tints and the stage are
// plain 0xRRGGBB.
constexpr std::uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF, MAGENTA = 0xFFFF00FF;
constexpr std::uint32_t BACKGROUND = 0xFF203040;

// An 8x4 atlas: a red 4x4 region on the left, a green one on the right.
TexturePtr twoRegionAtlas() {
    Bitmap pixels(8, 4, RED);
    pixels.fillRect(4, 0, 4, 4, GREEN);
    return Texture::fromBitmap(std::move(pixels));
}

class HeadlessFrameTest : public ::testing::Test {
  protected:
    void SetUp() override { stage->setColor(BACKGROUND & 0xFFFFFF); }
    void TearDown() override { DeferredRelease::drain(); }

    // The result refers to the renderer's frame and is no copy, so finish probing one frame before
    // drawing the next.
    const Bitmap& draw(int width = 640, int height = 960) {
        FrameComposer::compose(painter, Viewport::fit(width, height, 640, 960), stage.get(), nullptr);
        return renderer.frame();
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    HeadlessRenderer renderer;
    // Built from the renderer, so it has to stay declared after it.
    Painter painter{renderer};
};

}  // namespace

TEST_F(HeadlessFrameTest, ImagesTintAlphaClippingAndJapaneseText) {
    TexturePtr atlas = twoRegionAtlas();
    auto red = std::make_shared<SliceImage>(atlas, Rect{0, 0, 4, 4}, Smoothing::Nearest);
    red->setPosition(10, 10);
    // Four texels at scale 10 cover pixels 10 to 49, which is why 49 is probed as red and 50 as
    // background.
    red->setScale(10);
    auto tinted = std::make_shared<SliceImage>(atlas, Rect{4, 0, 4, 4}, Smoothing::Nearest);
    tinted->setPosition(60, 10);
    tinted->setScale(10);
    // The tint multiplies each channel: green 0xFF times 0x80 / 0xFF leaves 0x80.
    tinted->setTint(0x808080);
    auto turned = std::make_shared<SliceImage>(atlas, Rect{0, 0, 8, 4}, Smoothing::Nearest);
    turned->setPosition(150, 10);
    turned->setScale(5);
    // The 40 x 20 picture turns about its origin at (150, 10), so it covers x 130 to 149 and y 10
    // to 49, with the colours meeting at y 30.
    turned->setRotation(std::numbers::pi_v<float> / 2);  // red half on top, green half below
    auto half = std::make_shared<Quad>(20, 20, 0xFFFFFF);
    half->setPosition(10, 60);
    // White at half strength over the background: red (0x20 + 0xFF) / 2 is 143.5, rounded to 0x90;
    // green and blue become 0x98 and 0xA0 in the same way.
    half->setAlpha(0.5f);
    auto clipped = std::make_shared<DisplayObjectContainer>();
    clipped->setPosition(100, 100);
    // The clip is in the container's own coordinates, so of the 40 x 40 quad only pixels 100 to
    // 119 remain each way.
    clipped->setClipRect(Rect{0, 0, 20, 20});
    clipped->addChild(std::make_shared<Quad>(40, 40, 0x0000FF));
    for (auto object : std::initializer_list<DisplayObjectPtr>{red, tinted, turned, half, clipped}) {
        stage->addChild(object);
    }

    auto font = testing_support::dotGothicFont("猫の島", 16);
    ASSERT_NE(font, nullptr) << "DotGothic16 is not installed";
    BitmapFont::registerFont("dot", font);
    auto text = std::make_shared<TextField>(200, 40, "猫の島", "dot", 0, 0xFFFF00);
    text->setPosition(200, 200);
    text->setSmoothing(Smoothing::Nearest);
    stage->addChild(text);

    const Bitmap& frame = draw();
    struct Probe {
        int x, y;
        std::uint32_t argb;
    };
    for (const Probe& p :
         {Probe{10, 10, RED}, Probe{49, 49, RED}, Probe{50, 50, BACKGROUND}, Probe{60, 10, 0xFF008000},
          Probe{99, 49, 0xFF008000}, Probe{130, 12, RED}, Probe{130, 35, GREEN}, Probe{151, 12, BACKGROUND},
          Probe{15, 65, 0xFF9098A0}, Probe{105, 105, BLUE}, Probe{119, 119, BLUE},
          Probe{120, 110, BACKGROUND}, Probe{110, 125, BACKGROUND}, Probe{639, 959, BACKGROUND}}) {
        EXPECT_EQ(frame.pixel(p.x, p.y), p.argb) << p.x << "," << p.y;
    }

    // Each glyph of the text shows exactly the pixels of its picture on the font page, in yellow.
    const Rect bounds = text->textBounds();
    ASSERT_FALSE(bounds.isEmpty());
    int lit = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 200; ++x) {
            std::uint32_t p = frame.pixel(200 + x, 200 + y);
            // Any third colour would mean that a glyph was smoothed or placed between pixels.
            ASSERT_TRUE(p == 0xFFFFFF00 || p == BACKGROUND) << x << "," << y;
            lit += p == 0xFFFFFF00;
        }
    }
    // The first glyph of the line, so its own offsets from the text's corner are enough to find it
    // in the frame.
    const BitmapFont::Glyph* cat = font->glyph(U'猫');
    ASSERT_NE(cat, nullptr);
    const Bitmap& page = font->texture()->pixels();
    for (int y = 0; y < int(cat->source.height); ++y) {
        for (int x = 0; x < int(cat->source.width); ++x) {
            // The top byte is alpha; a texel with any alpha counts as ink.
            bool ink = page.pixel(int(cat->source.x) + x, int(cat->source.y) + y) >> 24;
            std::uint32_t shown = frame.pixel(200 + int(cat->xOffset) + x, 200 + int(cat->yOffset) + y);
            EXPECT_EQ(shown, ink ? 0xFFFFFF00 : BACKGROUND) << x << "," << y;
        }
    }
    // The colour check above would also accept an area with no text in it.
    EXPECT_GT(lit, 50);
    BitmapFont::unregisterFont("dot");
}

TEST_F(HeadlessFrameTest, LetterboxBarsAroundTheScaledStage) {
    auto corner = std::make_shared<Quad>(10, 10, 0xFF0000);
    stage->addChild(corner);
    auto outside = std::make_shared<Quad>(100, 100, 0x00FF00);
    // At scale 1 this quad lands on x 80 to 179, so the probes at 150 and 179 would be green if
    // the bar did not cover it.
    outside->setPosition(-100, 0);  // left of the design screen: hidden under the bar
    stage->addChild(outside);
    // (1000 - 640) / 2 = 180, so the stage takes x 180 to 819 and the right bar starts at 820.
    const Bitmap& wide = draw(1000, 960);  // scale 1, bars of 180 at the sides
    EXPECT_EQ(wide.pixel(179, 5), 0xFF000000u);
    EXPECT_EQ(wide.pixel(150, 5), 0xFF000000u);
    EXPECT_EQ(wide.pixel(180, 5), RED);
    EXPECT_EQ(wide.pixel(190, 5), BACKGROUND);
    EXPECT_EQ(wide.pixel(820, 5), 0xFF000000u);
    // 320 / 640 = 0.5 makes the stage 480 high; (600 - 480) / 2 = 60, so it ends at 540.
    const Bitmap& tall = draw(320, 600);  // scale 0.5, bars of 60 above and below
    EXPECT_EQ(tall.pixel(2, 59), 0xFF000000u);
    EXPECT_EQ(tall.pixel(2, 62), RED);
    EXPECT_EQ(tall.pixel(2, 540), 0xFF000000u);
}

TEST_F(HeadlessFrameTest, TiledImageRepeatsASubRegionByItsOffset) {
    // Row of the atlas: magenta, then the region's four colours, then magenta again.
    const std::uint32_t colours[4] = {0xFF100000, 0xFF200000, 0xFF300000, 0xFF400000};
    // The magenta texels on both sides of the region give away any sampling beyond its edges.
    Bitmap pixels(6, 1, MAGENTA);
    for (int i = 0; i < 4; ++i) pixels.setPixel(1 + i, 0, colours[i]);
    TexturePtr atlas = Texture::fromBitmap(std::move(pixels));
    for (Smoothing smoothing : {Smoothing::Nearest, Smoothing::Linear}) {
        // Covers no shift, a shift within one tile, one longer than a tile, and both again to the
        // left.
        for (float offset : {0.0f, 1.0f, 6.0f, -1.0f, -9.0f}) {
            stage->removeChildren();
            auto tiled = std::make_shared<TiledImage>(atlas, Rect{1, 0, 4, 1}, 10, 1, smoothing);
            tiled->setOffset(offset, 0);
            stage->addChild(tiled);
            const Bitmap& frame = draw();
            for (int x = 0; x < 10; ++x) {
                // In C++ the remainder keeps the sign, so 4 is added before the second one: x 0
                // with offset -9 gives -1, then 3.
                int column = ((x + int(offset)) % 4 + 4) % 4;
                std::uint32_t shown = frame.pixel(x, 0);
                EXPECT_NE(shown, MAGENTA) << "bled from outside the region at " << x;
                // Linear smoothing may mix neighbouring columns, so for it only the absence of
                // pure magenta is checked.
                if (smoothing == Smoothing::Nearest) {
                    EXPECT_EQ(shown, colours[column]) << "offset " << offset << " x " << x;
                }
            }
            // The width of 10 is no multiple of 4: the last tile is cut after two columns and
            // nothing is drawn past it.
            EXPECT_EQ(frame.pixel(10, 0), BACKGROUND);
        }
    }
}

TEST_F(HeadlessFrameTest, CountsBatchesAsDrawCalls) {
    TexturePtr atlas = twoRegionAtlas();
    for (int i = 0; i < 5; ++i) stage->addChild(std::make_shared<SliceImage>(atlas, Rect{0, 0, 4, 4}));
    stage->addChild(std::make_shared<Quad>(4, 4));
    // It shares the atlas with the first five, but the quad in between ends their run; joining
    // them would change the painting order.
    stage->addChild(std::make_shared<SliceImage>(atlas, Rect{4, 0, 4, 4}));
    draw();
    // Background, then five images of one atlas, a quad, an image: four batches.
    EXPECT_EQ(renderer.stats().drawCalls, 4u);
    // One for the background, five images, the plain quad and the last image.
    EXPECT_EQ(renderer.stats().quads, 8u);
}
