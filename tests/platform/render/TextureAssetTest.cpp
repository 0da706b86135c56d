/*
 * Checks the way of an image from encoded bytes to shared textures: ATF data is encoded, damaged
 * and decoded, an atlas description is parsed, textures are shared and restored, and bitmaps are
 * saved, scaled and turned. The checker bitmap feeds the ATF and texture tests, its marked pixels
 * being looked up again after a step. Pixels are 32-bit numbers with alpha in the top byte, then
 * red, green and blue. The ATF and atlas parsers report failure by an empty optional together with
 * a text in the error argument.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/display/DeferredRelease.h"
#include "platform/display/SliceImage.h"
#include "platform/render/AtfImage.h"
#include "platform/render/AtlasDescription.h"
#include "platform/render/Texture.h"

using namespace platform;

namespace {
// The marks sit in opposite corners of a bitmap that is not square and differ in every channel, so
// swapped rows, axes or channels would show.
Bitmap checker() {
    Bitmap pixels(3, 2);
    pixels.setPixel(0, 0, 0xFF112233);
    pixels.setPixel(2, 1, 0x80445566);  // half transparent stays straight
    return pixels;
}
}  // namespace

TEST(AtfImageTest, RoundTripsAndRejectsBrokenFiles) {
    std::vector<std::uint8_t> bytes = AtfImage::encode(checker());
    ASSERT_GT(bytes.size(), AtfImage::HEADER_SIZE);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "GATF");
    std::optional<Bitmap> decoded = AtfImage::decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 3);
    EXPECT_EQ(decoded->pixel(0, 0), 0xFF112233u);
    EXPECT_EQ(decoded->pixel(2, 1), 0x80445566u);

    // Damages a copy, so that each case has a single fault and the good bytes stay as they were
    // for the next one.
    auto broken = [&](auto change) {
        std::vector<std::uint8_t> copy = bytes;
        change(copy);
        return copy;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // The header numbers are little-endian. Byte 8 is the low byte of the width, 3 here, so 0
    // makes the width zero and 4 makes it disagree with the pixel data. Byte 15 is the top byte of
    // the height and byte 19 that of the payload length, where 0x10 claims more than 268 million
    // bytes.
    const Case cases[] = {
        {"empty", {}},
        {"magic", broken([](auto& b) { b[0] = 'X'; })},
        {"version", broken([](auto& b) { b[4] = 2; })},
        {"zero width", broken([](auto& b) { b[8] = 0; })},
        {"huge height", broken([](auto& b) { b[15] = 0x7F; })},
        {"wrong size", broken([](auto& b) { b[8] = 4; })},
        {"payload past the end", broken([](auto& b) { b[19] = 0x10; })},
        {"truncated", broken([](auto& b) { b.resize(b.size() - 3); })},
        {"corrupt stream", broken([](auto& b) { b[AtfImage::HEADER_SIZE] ^= 0xFF; })},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so that a reason left by one case can't hide a missing one in
        // the next.
        std::string error;
        EXPECT_FALSE(AtfImage::decode(c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(AtlasDescriptionTest, RegionsAndFrames) {
    // The frame offsets are negative because they are counted from the region: hero_0, 30 by 40,
    // sits 1 to the right and 2 down inside its 32 by 44 frame. An entry without frame attributes
    // must give nullopt, not a frame equal to its region.
    const char* xml = R"(<TextureAtlas imagePath="home.atf">
        <SubTexture name="hero_0" x="2" y="4" width="30" height="40" frameX="-1" frameY="-2" frameWidth="32" frameHeight="44"/>
        <SubTexture name="black" x="40" y="0" width="4" height="4"/>
    </TextureAtlas>)";
    std::optional<AtlasDescription> atlas = AtlasDescription::parse(xml);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->imagePath(), "home.atf");
    EXPECT_EQ(atlas->size(), 2u);
    EXPECT_EQ(atlas->region("hero_0"), (Rect{2, 4, 30, 40}));
    EXPECT_EQ(atlas->frame("hero_0"), (Rect{-1, -2, 32, 44}));
    EXPECT_EQ(atlas->frame("black"), std::nullopt);
    EXPECT_EQ(atlas->region("missing"), std::nullopt);

    // One faulty entry fails the whole parse: the third text has the right root, but a sub-texture
    // with nothing except an x.
    for (const char* bad :
         {"", "<Other/>", "<TextureAtlas><SubTexture x=\"1\"/></TextureAtlas>", "<TextureAtlas"}) {
        std::string error;
        EXPECT_FALSE(AtlasDescription::parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(TextureTest, ImagesKeepTheirTextureAndRestoreAfterADeviceReset) {
    std::vector<std::uint8_t> atf = AtfImage::encode(checker());
    TexturePtr atlas = Texture::fromAtf(atf);
    ASSERT_TRUE(atlas);
    int restores = 0;
    atlas->setRestoreHandler([&] {
        ++restores;
        atlas->uploadAtf(atf);
    });
    auto image = std::make_shared<SliceImage>(atlas, Rect{0, 0, 2, 2});
    TexturePtr sub = Texture::subTexture(atlas, {1, 1, 5, 5});  // clipped to the parent
    // The parent is 3 by 2, so from 1, 1 only 2 columns and 1 row of the asked 5 by 5 are left.
    EXPECT_EQ(sub->region(), (Rect{1, 1, 2, 1}));
    EXPECT_EQ(&sub->base(), atlas.get());

    // A weak pointer does not own the texture, so it expires exactly when the last owner lets go.
    std::weak_ptr<Texture> watch = atlas;
    const std::uint64_t before = atlas->version();
    Texture::restoreAll();
    EXPECT_EQ(restores, 1);
    EXPECT_GT(atlas->version(), before);  // renderers upload it again

    // The handler reaches the texture through the local variable atlas, which is empty after the
    // reset, while the texture itself lives on. It therefore has to be removed first.
    atlas->setRestoreHandler(nullptr);
    atlas.reset();                  // the atlas is dropped by its owner ...
    EXPECT_FALSE(watch.expired());  // ... but the image and the sub-texture still show it
    EXPECT_EQ(image->texture()->pixels().pixel(0, 0), 0xFF112233u);
    // The image object stays in scope to the end of the test, so the expiry below proves that
    // dispose gives up the texture without waiting for the destructor. A second call must do no
    // harm.
    image->dispose();
    image->dispose();
    sub.reset();
    EXPECT_TRUE(watch.expired());
    Texture::restoreAll();  // nothing left to restore, nothing dangling
    EXPECT_EQ(restores, 1);
}

TEST(BitmapTest, PngRoundTripScaledCopyAndTurn) {
    Bitmap picture(4, 2, 0xFF000000);
    picture.setPixel(3, 0, 0xFFFFFFFF);
    std::optional<Bitmap> back = Bitmap::decode(picture.encodePng());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixel(3, 0), 0xFFFFFFFFu);
    EXPECT_EQ(back->pixel(0, 0), 0xFF000000u);

    // Takes the right half, 2 by 2, and doubles it. With nearest smoothing source column 3 fills
    // columns 2 and 3 of the copy, so 3, 0 is white and 1, 0 still black.
    Bitmap part = picture.scaledCopy({2, 0, 2, 2}, 2, Smoothing::Nearest);
    EXPECT_EQ(part.width(), 4);
    EXPECT_EQ(part.height(), 4);
    EXPECT_EQ(part.pixel(3, 0), 0xFFFFFFFFu);
    EXPECT_EQ(part.pixel(1, 0), 0xFF000000u);

    Bitmap turned = picture.rotatedCounterClockwise();  // the top-right pixel goes to the top-left
    EXPECT_EQ(turned.width(), 2);
    EXPECT_EQ(turned.pixel(0, 0), 0xFFFFFFFFu);

    std::string error;
    EXPECT_FALSE(picture.writePng("/nonexistent-folder/x.png", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Bitmap::decode(std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(BitmapTest, AnEightBitPngDecodesThroughItsPalette) {
    SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 8, SDL_PIXELFORMAT_INDEX8);
    ASSERT_TRUE(indexed);
    const SDL_Color colours[] = {
        {0x11, 0x22, 0x33, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF}, {0x40, 0x50, 0x60, 0xFF}};
    SDL_SetPaletteColors(indexed->format->palette, colours, 0, 3);
    // These are palette numbers: pixel 2, 1 holds 1 and must come back as the second colour,
    // white.
    const Uint8 rows[2][3] = {{0, 1, 2}, {2, 2, 1}};
    // Copied row by row, because the surface's pitch may be larger than the 3 bytes of a row.
    for (int y = 0; y < 2; ++y)
        std::memcpy(static_cast<Uint8*>(indexed->pixels) + y * indexed->pitch, rows[y], 3);
    std::vector<std::uint8_t> bytes(4096);
    // The stream writes into the fixed buffer and can't grow it. The 0 passed to the save call
    // keeps the stream open, so that its position can still be read as the length of the PNG.
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    ASSERT_EQ(IMG_SavePNG_RW(indexed, out, 0), 0);
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(indexed);

    std::optional<Bitmap> decoded = Bitmap::decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 3);
    EXPECT_EQ(decoded->pixel(0, 0), 0xFF112233u);
    EXPECT_EQ(decoded->pixel(1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(decoded->pixel(2, 1), 0xFFFFFFFFu);
    EXPECT_EQ(decoded->pixel(0, 1), 0xFF405060u);
}
