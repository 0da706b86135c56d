/*
 * Runs the atlas and bitmap font factories against scripted file failures and checks their
 * callbacks, the read count of each file and the exact log. init starts a load and settle lets it
 * finish, so a test sets its failures first, calls init, then settles before it looks at results.
 * getInstance returns the same factory for the same key, which means state can outlive a test; the
 * atlas fixture therefore disposes its factory both before and after each one.
 */
#include <gtest/gtest.h>

#include "Logger.h"
#include "core/texture/BitmapFontFactory.h"
#include "core/texture/TextureFactory.h"
#include "game/support/FakeAssets.h"
#include "platform/render/Texture.h"
#include "platform/text/BitmapFont.h"

namespace {

using core::texture::BitmapFontFactory;
using core::texture::TextureFactory;

class TextureFactoryTest : public testing::Test {
  protected:
    void SetUp() override {
        Logger::clearLogs();
        // The trimmed entry is a 4x6 region at (8, 0) whose frame is 8x8 with offset (-2, -1). The
        // plain entry carries no frame, so getFrame must answer nullopt for it.
        assets.addAtlas("atlas", {{"plain", 0, 0, 8, 8}, {"trimmed", 8, 0, 4, 6, true, -2, -1, 8, 8}});
        TextureFactory::getInstance("atlas").dispose();
        // Clears again so that nothing logged by the setup above reaches the tests, which compare
        // the whole log and not just its tail.
        Logger::clearLogs();
    }
    void TearDown() override { TextureFactory::getInstance("atlas").dispose(); }

    struct Outcome {
        int loaded = 0;
        int failed = 0;
    };
    // Both callbacks hold a reference to outcome, so it must outlive the load: settle or dispose
    // before it goes out of scope.
    void init(Outcome& outcome) {
        TextureFactory::getInstance("atlas").init([&outcome] { ++outcome.loaded; },
                                                  [&outcome] { ++outcome.failed; });
    }

    testing_support::FakeAssets assets;
};

// Failures are counted from the first read of a file, and a file gets at most four reads. Three
// failures thus give four reads and a load, while four failures give four reads and an error.
struct RetryCase {
    int atfFailures, xmlFailures;
    bool loads;
    int atfReads, xmlReads;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// RetryCase.
void PrintTo(const RetryCase& c, std::ostream* os) {
    *os << "atf fails " << c.atfFailures << ", xml fails " << c.xmlFailures;
}

class TextureFactoryRetry : public TextureFactoryTest, public testing::WithParamInterface<RetryCase> {};

TEST_P(TextureFactoryRetry, ReadsEachFileAtMostFourTimesAndAnswersOnce) {
    const RetryCase& c = GetParam();
    assets.loader.failNext("atlas.atf", c.atfFailures);
    assets.loader.failNext("atlas.xml", c.xmlFailures);
    Outcome outcome;
    init(outcome);
    assets.settle();

    EXPECT_EQ(outcome.loaded, c.loads ? 1 : 0);
    EXPECT_EQ(outcome.failed, c.loads ? 0 : 1);
    EXPECT_EQ(TextureFactory::getInstance("atlas").isLoaded(), c.loads);
    EXPECT_EQ(assets.loader.requestCount("atlas.atf"), c.atfReads);
    EXPECT_EQ(assets.loader.requestCount("atlas.xml"), c.xmlReads);

    // Builds the log in the order of the reads. The xml is asked for only once the atf has
    // arrived, so {2, 2} expects two atf errors, atf complete, two xml errors, xml complete, and
    // {4, 0} expects four atf errors and nothing about the xml.
    std::vector<std::string> expected(std::min(c.atfFailures, 4), "ERROR: load failed - atlas.atf");
    if (c.atfFailures < 4) {
        expected.push_back("INFO: load complete - atlas.atf");
        expected.insert(expected.end(), std::min(c.xmlFailures, 4), "ERROR: load failed - atlas.xml");
        if (c.xmlFailures < 4) expected.push_back("INFO: load complete - atlas.xml");
    }
    EXPECT_EQ(Logger::logs(), expected);
}

INSTANTIATE_TEST_SUITE_P(Failures, TextureFactoryRetry,
                         testing::Values(RetryCase{0, 0, true, 1, 1}, RetryCase{3, 0, true, 4, 1},
                                         RetryCase{4, 0, false, 4, 0}, RetryCase{0, 3, true, 1, 4},
                                         RetryCase{0, 4, false, 1, 4}, RetryCase{2, 2, true, 3, 3}));

TEST_F(TextureFactoryTest, ALoadedAtlasCallsBackAtOnceWithoutReading) {
    Outcome outcome;
    init(outcome);
    EXPECT_EQ(outcome.loaded, 0) << "a load answers later, never inside init";
    assets.settle();
    // No settle follows this call: the count must reach 2 inside init itself.
    init(outcome);
    EXPECT_EQ(outcome.loaded, 2);
    EXPECT_EQ(assets.loader.requestCount("atlas.atf"), 1);
    EXPECT_EQ(assets.loader.requestCount("atlas.xml"), 1);
}

TEST_F(TextureFactoryTest, ASecondInitDuringTheLoadJoinsIt) {
    Outcome first, second;
    init(first);
    init(second);
    assets.settle();
    EXPECT_EQ(first.loaded, 1);
    EXPECT_EQ(second.loaded, 1);
    EXPECT_EQ(assets.loader.requestCount("atlas.atf"), 1);

    TextureFactory::getInstance("atlas").dispose();
    // Four failures use up every read of the shared load, so both waiting callers must hear of the
    // failure once.
    assets.loader.failNext("atlas.atf", 4);
    init(first);
    init(second);
    assets.settle();
    EXPECT_EQ(first.failed, 1);
    EXPECT_EQ(second.failed, 1);
}

TEST_F(TextureFactoryTest, DisposeKeepsTheFactoryAndTheNextInitReadsBothFilesAgain) {
    TextureFactory& factory = TextureFactory::getInstance("atlas");
    Outcome outcome;
    init(outcome);
    assets.settle();
    // A copy of the handle, taken before dispose, so the width check below shows that dispose
    // drops only the factory's own hold.
    const auto image = factory.texture();
    factory.dispose();
    EXPECT_FALSE(factory.isLoaded());
    EXPECT_EQ(&TextureFactory::getInstance("atlas"), &factory);
    EXPECT_EQ(image->width(), 64) << "an image holding the texture keeps it";
    init(outcome);
    assets.settle();
    EXPECT_EQ(outcome.loaded, 2);
    EXPECT_EQ(assets.loader.requestCount("atlas.atf"), 2);
    EXPECT_EQ(assets.loader.requestCount("atlas.xml"), 2);

    // A load given up by dispose answers nobody.
    factory.dispose();
    init(outcome);
    factory.dispose();
    assets.settle();
    EXPECT_EQ(outcome.loaded, 2);
    EXPECT_FALSE(factory.isLoaded());
}

TEST_F(TextureFactoryTest, LooksUpRegionsFramesAndSubTextures) {
    Outcome outcome;
    init(outcome);
    assets.settle();
    const TextureFactory& factory = TextureFactory::getInstance("atlas");
    EXPECT_EQ(factory.getRegion("trimmed"), (platform::Rect{8, 0, 4, 6}));
    EXPECT_EQ(factory.getFrame("trimmed"), (platform::Rect{-2, -1, 8, 8}));
    EXPECT_EQ(factory.getFrame("plain"), std::nullopt);
    EXPECT_EQ(factory.getTexture("trimmed")->region(), (platform::Rect{8, 0, 4, 6}));

    Logger::clearLogs();
    EXPECT_EQ(factory.getRegion("missing"), platform::Rect{});
    EXPECT_EQ(factory.getTexture("missing"), nullptr);
    // Two lookups missed since the log was cleared, yet exactly one line is expected.
    EXPECT_EQ(Logger::logs(), std::vector<std::string>{"ERROR: region not found - missing in atlas"});
}

TEST_F(TextureFactoryTest, UploadsTheKeptBytesAgainAfterADeviceReset) {
    Outcome outcome;
    init(outcome);
    assets.settle();
    const auto texture = TextureFactory::getInstance("atlas").texture();
    const auto version = texture->version();
    Logger::clearLogs();
    // Restores every texture, not only this one. The log check is exact, so another live texture
    // that logged its own restoration would break it.
    platform::Texture::restoreAll();
    EXPECT_GT(texture->version(), version);
    EXPECT_EQ(Logger::logs(), std::vector<std::string>{"INFO: Texture restoration complete: atlas"});
    EXPECT_EQ(assets.loader.requestCount("atlas.atf"), 1);
}

TEST(BitmapFontFactory, LoadsRegistersAndLogsEachFileAndFailsWithoutRetry) {
    testing_support::FakeAssets assets;
    assets.addFont("Font");
    Logger::clearLogs();
    BitmapFontFactory& factory = BitmapFontFactory::getInstance("Font");
    int loaded = 0, failed = 0;
    factory.init([&] { ++loaded; }, [&] { ++failed; });
    assets.settle();
    EXPECT_EQ(loaded, 1);
    EXPECT_NE(platform::BitmapFont::find("Font"), nullptr);
    EXPECT_EQ(Logger::logs(),
              (std::vector<std::string>{"INFO: load complete - Font.png", "INFO: load complete - Font.fnt",
                                        "INFO: load complete - Font"}));
    factory.dispose();
    EXPECT_EQ(platform::BitmapFont::find("Font"), nullptr);

    Logger::clearLogs();
    assets.loader.failNext("fonts/Font.fnt", 1);
    factory.init([&] { ++loaded; }, [&] { ++failed; });
    assets.settle();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(failed, 1);
    // One read comes from the first, successful load and one from the failed load; a retry would
    // make it three.
    EXPECT_EQ(assets.loader.requestCount("fonts/Font.fnt"), 2);
    EXPECT_EQ(Logger::logs(),
              (std::vector<std::string>{"INFO: load complete - Font.png", "ERROR: load failed - Font.fnt"}));
}

}  // namespace
