#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Painter.h"
#include "platform/support/TestFonts.h"
#include "platform/text/TextField.h"
#include "platform/text/Utf8.h"

using namespace platform;

namespace {

class TextFieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BitmapFont::registerFont("block", testing_support::blockFont(U"abcdefgh あいうえお。"));
    }
    void TearDown() override { BitmapFont::unregisterFont("block"); }
};

}  // namespace

// Glyphs are 8x16 at x offset 1, y offset 2, advance 10, lines 20 high.
TEST_F(TextFieldTest, AlignsLinesInTheBox) {
    struct Case {
        HAlign h;
        VAlign v;
        Rect bounds;
    };
    // "abc" is 30 wide (three advances); the box is 100 x 60.
    for (const Case& c : {Case{HAlign::Left, VAlign::Top, {1, 2, 28, 16}},
                          Case{HAlign::Center, VAlign::Center, {36, 22, 28, 16}},
                          Case{HAlign::Right, VAlign::Bottom, {71, 42, 28, 16}}}) {
        TextField field(100, 60, "abc", "block");
        field.setHAlign(c.h);
        field.setVAlign(c.v);
        EXPECT_EQ(field.textBounds(), c.bounds) << int(c.h) << "," << int(c.v);
    }
}

TEST_F(TextFieldTest, BreaksWrapsAndSkipsCarriageReturns) {
    struct Case {
        const char* text;
        float width;
        int lines;
        Rect bounds;
    };
    for (const Case& c : {
             Case{"ab\ncd", 100, 2, {1, 2, 18, 36}},
             Case{"a\rb", 100, 1, {1, 2, 18, 16}},       // "\r" draws nothing and takes no room
             Case{"abcdef", 40, 2, {1, 2, 38, 36}},      // 4 fit in 40, then wraps at any character
             Case{"ab cdef", 45, 2, {1, 2, 38, 36}},     // wraps at the space; the space is dropped
             Case{"あいうえお", 30, 2, {1, 2, 28, 36}},  // Japanese wraps at any character
             Case{"あい。", 20, 1, {1, 2, 28, 16}},      // the full stop stays on the line
             Case{"abcdefgh", 20, 3, {1, 2, 18, 56}},    // only three lines fit in the box height
         }) {
        TextField field(c.width, 60, c.text, "block");
        EXPECT_EQ(field.numLines(), c.lines) << c.text;
        EXPECT_EQ(field.textBounds(), c.bounds) << c.text;
    }
}

TEST_F(TextFieldTest, ScalesToTheFontSizeAndFollowsTheRegistry) {
    TextField field(200, 100, "ab", "later", 40);
    EXPECT_EQ(field.numLines(), 0);  // no such font yet: nothing is drawn
    BitmapFont::registerFont("later", testing_support::blockFont(U"ab"));
    EXPECT_EQ(field.textBounds(), (Rect{2, 4, 36, 32}));  // twice the font's size of 20
    EXPECT_FLOAT_EQ(field.linesHeight(), 40);
    BitmapFont::unregisterFont("later");
    EXPECT_EQ(field.numLines(), 0);
    EXPECT_FALSE(field.touchable());
}

namespace {
// Keeps the top-left corner of every quad drawn.
struct CornerRecorder : RenderBackend {
    void beginFrame(int, int, std::uint32_t) override {}
    void setClip(const std::optional<Rect>&) override {}
    void drawQuad(const Texture*, Smoothing, const DeviceQuad& quad) override {
        corners.push_back(quad.corners[0]);
    }
    void endFrame() override {}
    std::vector<Point> corners;
};
}  // namespace

TEST_F(TextFieldTest, RevealsCharactersWhereTheWholeTextPutsThemAndLaysOutOnce) {
    // "ab cdef" wraps at the space in a box 45 wide: "cdef" starts the second line.
    TextField field(45, 60, "ab cdef", "block");
    CornerRecorder frames;
    Painter painter(frames);
    const auto draw = [&] {
        frames.corners.clear();
        painter.drawTree(field, Matrix{});
    };
    draw();
    const std::vector<Point> whole = frames.corners;
    ASSERT_EQ(whole.size(), 6u);
    for (std::size_t shown = 0; shown <= 7; ++shown) {
        field.setRevealedCharacters(shown);
        draw();
        // The dropped space at the break draws nothing.
        const std::size_t drawn = shown <= 2 ? shown : shown - 1;
        EXPECT_EQ(frames.corners, std::vector<Point>(whole.begin(), whole.begin() + long(drawn))) << shown;
        EXPECT_EQ(field.revealedText(), std::string("ab cdef").substr(0, shown));
    }
    EXPECT_EQ(field.layoutCount(), 1u) << "revealing lays out nothing again";
    field.setText("あいう");
    field.setRevealedCharacters(2);
    EXPECT_EQ(field.revealedText(), "あい") << "characters, not bytes";
    draw();
    EXPECT_EQ(frames.corners.size(), 2u);
    EXPECT_EQ(field.layoutCount(), 2u);
}

TEST(Utf8Test, DecodesAndReplacesMalformedBytes) {
    EXPECT_EQ(decodeUtf8("aあ😀"), U"aあ😀");
    std::u32string broken = decodeUtf8("a\xE3\x81z\xFF");
    ASSERT_EQ(broken.size(), 4u);
    EXPECT_EQ(broken[0], U'a');
    EXPECT_EQ(broken[1], char32_t(0xFFFD));
    EXPECT_EQ(broken[2], U'z');
    std::string round;
    for (char32_t c : decodeUtf8("xあ😀")) appendUtf8(round, c);
    EXPECT_EQ(round, "xあ😀");
}
