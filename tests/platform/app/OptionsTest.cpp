/*
 * Checks how the command line and touch scripts are parsed and which links may go to the browser
 * opener. Both parsers report bad input as text: Options::parse returns either the options or a
 * message, while InputScript returns an empty result and fills the string it was given. Several
 * tests walk a table of inputs and print the failing one. The last test replaces the log sink to
 * catch errors, and takes it out again before returning.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/TemporaryDirectory.h"
#include "platform/app/BrowserLauncher.h"
#include "platform/app/InputScript.h"
#include "platform/app/Options.h"
#include "platform/log/Log.h"

using namespace platform;

TEST(OptionsTest, ReadsEveryOption) {
    // Values are given both ways, as the next argument and after an equals sign.
    auto parsed = Options::parse({"--os",        "Windows 10", "--manufacturer=Android",
                                  "--screen",    "750x1334",   "--headless",
                                  "--frames",    "120",        "--screenshot",
                                  "out.png",     "--data-dir", "/tmp/d",
                                  "--seed",      "42",         "--input",
                                  "touches.txt", "--assets",   "a",
                                  "--settings",  "s.json",     "--app-id",
                                  "x.y",         "--stats"});
    // The streamed get is evaluated only when the assertion fails, which is when the variant holds
    // the message; on success it would throw.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<std::string>(parsed);
    const Options& o = std::get<Options>(parsed);
    EXPECT_EQ(o.os, "Windows 10");
    EXPECT_EQ(o.manufacturer, "Android");
    ASSERT_TRUE(o.screen);
    EXPECT_EQ(o.screen->width, 750);
    EXPECT_EQ(o.screen->height, 1334);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.input, "touches.txt");
    EXPECT_EQ(o.assets, "a");
    EXPECT_EQ(o.settings, "s.json");
    EXPECT_EQ(o.applicationId, "x.y");
    EXPECT_TRUE(o.stats);
    EXPECT_FALSE(o.help);

    std::string usage = Options::usage("game");
    for (const char* name : {"--os", "--manufacturer", "--screen", "--headless", "--frames", "--screenshot",
                             "--data-dir", "--seed", "--input", "--assets", "--settings", "--help"}) {
        EXPECT_NE(usage.find(name), std::string::npos) << name;
    }
}

TEST(OptionsTest, ClearErrors) {
    struct Case {
        std::vector<std::string> args;
        // Text the message must contain, so that a user can tell which option was wrong.
        const char* mentions;
    };
    for (const Case& c :
         {Case{{"--fast"}, "unknown option '--fast'"}, Case{{"--screen", "750"}, "--screen"},
          Case{{"--screen", "0x10"}, "--screen"}, Case{{"--screen", "ax10"}, "--screen"},
          Case{{"--frames", "-1"}, "--frames"}, Case{{"--frames", "ten"}, "--frames"},
          Case{{"--seed", "1.5"}, "--seed"}, Case{{"--os"}, "needs a value"},
          Case{{"--headless=yes"}, "takes no value"}, Case{{"--data-dir", ""}, "--data-dir"},
          // Beyond any display: one frame of 16384 x 16384 alone takes a gigabyte.
          Case{{"--screen", "16384x16384"}, "--screen"}, Case{{"--screen", "8193x100"}, "--screen"},
          Case{{"--screen", "8192x8192"}, "--screen"}, Case{{"--screen", "99999999999x1"}, "--screen"}}) {
        auto parsed = Options::parse(c.args);
        // Stops here if parsing succeeded, since the get below throws when the variant holds
        // options.
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.args[0];
        EXPECT_NE(std::get<std::string>(parsed).find(c.mentions), std::string::npos)
            << std::get<std::string>(parsed);
    }
}

TEST(OptionsTest, ScreensUpToTheLargestDisplays) {
    // Both the length of a side and the area are limited. 7680x4320 has about 33.2 million pixels
    // and passes; 8192x8192 is refused above with 67.1 million, although 8192 is allowed as a
    // width.
    for (const char* size : {"1x1", "4320x7680", "7680x4320", "8192x4000"}) {
        const auto parsed = Options::parse({"--screen", size});
        EXPECT_TRUE(std::holds_alternative<Options>(parsed)) << size;
    }
}

TEST(InputScriptTest, AFileThatCannotBeReadIsRefused) {
    TemporaryDirectory directory("input-script");
    // A directory under the script's name. On Linux it can be opened for reading and fails only at
    // the read, so checking the opening alone would not notice it.
    std::filesystem::create_directory(directory.path() / "touches.txt");
    for (const auto& path : {directory.path() / "touches.txt", directory.path() / "missing.txt"}) {
        std::string error;
        EXPECT_FALSE(InputScript::load(path.string(), &error)) << path;
        EXPECT_EQ(error, "cannot read " + path.string());
    }
}

TEST(InputScriptTest, ParsesTimedTouches) {
    std::string error;
    // Comment lines, blank lines and comments after a step are skipped: five lines give three
    // steps.
    auto script =
        InputScript::parse("# swipe\n3 began 10 20\n\n3 moved 15.5 20 # along\n5 ended 30 20\n", &error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->steps().size(), 3u);
    EXPECT_EQ(script->steps()[1].phase, TouchPhase::Moved);
    EXPECT_EQ(script->steps()[1].point, (Point{15.5f, 20}));
    std::vector<std::int64_t> played;
    // Frame 3 plays its two steps in script order, frame 4 plays none, and frame 6 shows that
    // nothing is repeated after the end.
    for (std::int64_t frame = 1; frame <= 6; ++frame) {
        script->play(frame, [&](const InputScript::Step& s) { played.push_back(s.frame); });
    }
    EXPECT_EQ(played, (std::vector<std::int64_t>{3, 3, 5}));

    // In turn: an unknown phase, a missing coordinate, a frame that is no number, frame 0 where
    // counting starts at 1, and a field too many.
    for (const char* bad : {"1 tapped 1 1", "1 began 1", "x began 1 1", "0 began 1 1", "1 began 1 1 1"}) {
        EXPECT_FALSE(InputScript::parse(bad, &error)) << bad;
        EXPECT_NE(error.find("line 1"), std::string::npos);
    }
}

TEST(BrowserLauncherTest, OpensOnlyWebLinks) {
    struct Case {
        const char* url;
        bool openable;
    };
    for (const Case& c :
         {Case{"https://example.com/terms", true}, Case{"HTTP://example.com", true},
          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"https://", false},
          Case{"https://a.com/x y", false}, Case{"https://a.com/\n", false}, Case{"-https://a.com", false},
          Case{"", false}, Case{"https:///x", false}, Case{"https://?q=1", false},
          Case{"https://me@/x", false}, Case{"https://:443/x", false}, Case{"https://a.com:8080/x", true},
          Case{"https://me@a.com/x", true}, Case{"http://[::1]:80/", true}}) {
        EXPECT_EQ(BrowserLauncher::isOpenable(c.url), c.openable) << c.url;
    }
    BrowserLauncher launcher;
    // A dry run records accepted links without starting a program.
    launcher.setDryRun(true);
    EXPECT_FALSE(launcher.open(""));
    EXPECT_FALSE(launcher.open("ftp://a.com"));
    EXPECT_TRUE(launcher.open("https://a.com/$(reboot)"));  // one argument, never a shell
    EXPECT_EQ(launcher.opened(), (std::vector<std::string>{"https://a.com/$(reboot)"}));
}

TEST(BrowserLauncherTest, AnOpenerThatCannotBeRunIsAFailure) {
    std::vector<std::string> errors;
    setLogSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    BrowserLauncher missing;
    missing.setProgram("/nonexistent/monster-idle-opener");
    EXPECT_FALSE(missing.open("https://a.com/"));
    // A link counts as opened only if the opener could be started.
    EXPECT_TRUE(missing.opened().empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/nonexistent/monster-idle-opener cannot be run"), std::string::npos)
        << errors[0];

    BrowserLauncher running;
    // The standard command that does nothing and succeeds, given by name without a path.
    running.setProgram("true");
    EXPECT_TRUE(running.open("https://a.com/"));
    EXPECT_EQ(running.opened(), (std::vector<std::string>{"https://a.com/"}));
    EXPECT_EQ(errors.size(), 1u);
    // The sink refers to the local errors list, so it must be gone before that list is destroyed.
    setLogSink(nullptr);
}
