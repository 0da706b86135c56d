/*
 * Checks that file and HTTP requests answer through the main thread's queue, once each and with
 * either content or an error, and that JSON the parser refuses comes back as a failed result with
 * a null value. A request's handlers write into an Answer, which the test reads after draining the
 * queue. The file tests need a single drain, while the HTTP test has to poll because its answers
 * arrive from a real server. The retry test scripts its failures with a fake loader instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackHttpServer.h"
#include "platform/TemporaryDirectory.h"
#include "platform/loader/FakeLoader.h"
#include "platform/loader/Json.h"
#include "platform/loader/SystemLoader.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// What one request answered: the content or the error, whichever came.
struct Answer {
    std::optional<std::string> content;
    std::optional<std::string> error;
    // Counts content and errors together, so a request answered twice, or both ways, shows up as
    // 2.
    int calls = 0;

    Loader::TextHandler onText() {
        // The handlers point back at this object, so it must neither move nor die before its
        // answer has come.
        return [this](std::string text) {
            content = std::move(text);
            ++calls;
        };
    }
    Loader::BytesHandler onBytes() {
        return [this](std::vector<std::uint8_t> bytes) {
            // Kept as a string of the same length, zero bytes included, so that one field serves
            // both kinds of content.
            content = std::string(bytes.begin(), bytes.end());
            ++calls;
        };
    }
    Loader::ErrorHandler onError() {
        return [this](const std::string& message) {
            error = message;
            ++calls;
        };
    }
};

// Drains the queue as the frame loop would until the answer has come (or a few seconds have passed).
void drainUntilAnswered(MainThreadQueue& queue, const Answer& answer) {
    // Passing the deadline is not reported here: calls simply stays 0 and the caller's own checks
    // fail.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (answer.calls == 0 && std::chrono::steady_clock::now() < deadline) {
        queue.drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

class SystemLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(root / "assets");
        std::ofstream(root / "assets" / "common.xml", std::ios::binary) << "<atlas/>";
        // The explicit length is needed because the data starts with a zero byte, at which a plain
        // literal would end.
        std::ofstream(root / "assets" / "common.atf", std::ios::binary) << std::string("\0\x01\xff", 3);
        // A real file just above the asset folder, so that a path leading to it cannot fail merely
        // because nothing is there.
        std::ofstream(root / "secret.txt") << "outside";
        loader.emplace(root / "assets", queue);
    }
    TemporaryDirectory temporary{"loader"};
    // Refers into the temporary directory, which therefore has to be declared before it.
    const fs::path& root = temporary.path();
    MainThreadQueue queue;
    // Declared last and so destroyed first, while the queue it was given still exists. It is
    // optional because it is only built once the folder is filled.
    std::optional<SystemLoader> loader;
};

TEST_F(SystemLoaderTest, FilesAnswerThroughTheQueueNeverInsideTheCall) {
    Answer text, bytes, missing;
    loader->readText("common.xml", text.onText(), text.onError());
    loader->readBytes("common.atf", bytes.onBytes(), bytes.onError());
    loader->readText("nothing.xml", missing.onText(), missing.onError());
    // Nothing may have been answered yet, not even the missing file, so callers can rely on their
    // handlers running after the call has returned.
    EXPECT_EQ(text.calls + bytes.calls + missing.calls, 0);
    queue.drain();
    EXPECT_EQ(text.content, "<atlas/>");
    EXPECT_EQ(bytes.content, std::string("\0\x01\xff", 3));
    ASSERT_TRUE(missing.error);
    EXPECT_NE(missing.error->find("nothing.xml"), std::string::npos);
    EXPECT_EQ(text.calls + bytes.calls + missing.calls, 3);
}

TEST_F(SystemLoaderTest, PathsOutsideTheAssetFolderAreRefused) {
    for (const std::string path : {"../secret.txt", "a/../../secret.txt", "/etc/passwd", ""}) {
        Answer answer;
        loader->readText(path, answer.onText(), answer.onError());
        queue.drain();
        EXPECT_FALSE(answer.content) << path;
        ASSERT_TRUE(answer.error) << path;
    }
    Answer inside;
    // Taken as text, this path leads back to the existing common.xml, so the refusal comes from
    // the ".." itself and not from where the path ends.
    loader->readText("./sub/../common.xml", inside.onText(), inside.onError());
    queue.drain();
    EXPECT_FALSE(inside.content) << "\"..\" is refused wherever it stands";
}

TEST_F(SystemLoaderTest, HttpGetServesErrorsAndTimesOut) {
    LoopbackHttpServer server({{"/json_v1.php", {200, "{\"monster\":[]}", 0}},
                               {"/broken", {500, "oops", 0}},
                               {"/slow", {200, "late", 3000}}});
    Answer served, missing, broken, slow;
    loader->httpGet(server.url("/json_v1.php"), 5000, served.onText(), served.onError());
    loader->httpGet(server.url("/absent"), 5000, missing.onText(), missing.onError());
    loader->httpGet(server.url("/broken"), 5000, broken.onText(), broken.onError());
    const auto start = std::chrono::steady_clock::now();
    loader->httpGet(server.url("/slow"), 200, slow.onText(), slow.onError());
    for (Answer* answer : {&served, &missing, &broken, &slow}) drainUntilAnswered(queue, *answer);

    EXPECT_EQ(served.content, "{\"monster\":[]}");
    ASSERT_TRUE(missing.error);
    EXPECT_NE(missing.error->find("404"), std::string::npos) << *missing.error;
    ASSERT_TRUE(broken.error);
    EXPECT_NE(broken.error->find("500"), std::string::npos) << *broken.error;
    ASSERT_TRUE(slow.error);
    // The route answers after 3000 ms and the request allows 200, so finishing within 2 seconds
    // shows that the loader gave up by itself.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    for (Answer* answer : {&served, &missing, &broken, &slow}) EXPECT_EQ(answer->calls, 1);
}

TEST(FakeLoaderTest, FailsAScriptedNumberOfTimesThenLoads) {
    // A caller that tries up to four times, as the atlas loading does.
    struct Retrying {
        FakeLoader& loader;
        int attempts = 0;
        std::optional<std::string> loaded;
        bool gaveUp = false;
        // Runs again from the error handler. With 3 failures the fourth attempt loads; with 4, the
        // fourth handler finds attempts at 4 and gives up.
        void start() {
            ++attempts;
            loader.readText(
                "assets/home.xml", [this](std::string text) { loaded = text; },
                [this](const std::string&) { attempts < 4 ? start() : void(gaveUp = true); });
        }
    };
    // No retry at all, the most failures that still end in success, and the first number that does
    // not.
    for (int failures : {0, 3, 4}) {
        MainThreadQueue queue;
        FakeLoader fake(queue);
        fake.set("assets/home.xml", "<atlas/>");
        fake.failNext("assets/home.xml", failures);
        // The handlers capture this caller, so it has to stay in place until the queue is empty.
        Retrying caller{fake, 0, std::nullopt, false};
        caller.start();
        while (!queue.empty()) queue.drain();
        // Gives 1, 4 and 4 requests for the three cases.
        EXPECT_EQ(fake.requestCount("assets/home.xml"), std::min(failures + 1, 4));
        EXPECT_EQ(caller.loaded.has_value(), failures < 4) << failures;
        EXPECT_EQ(caller.gaveUp, failures >= 4) << failures;
    }
}

TEST(JsonTest, SyntaxErrorsAreReportedNotThrown) {
    EXPECT_TRUE(parseJson(R"({"setting": {"respawn": 20}})").ok());
    EXPECT_EQ(parseJson(R"({"a": [1, 2.5, true]})").value["a"][1], 2.5);
    const JsonParseResult broken = parseJson("{\"a\": ");
    EXPECT_FALSE(broken.ok());
    EXPECT_TRUE(broken.value.is_null());
}

// Wraps the inner text in that many arrays: nested(2) is "[[0]]".
std::string nested(int depth, const std::string& inside = "0") {
    return std::string(static_cast<std::size_t>(depth), '[') + inside +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonTest, ValidTextTheGameCannotHoldIsRefusedNotThrown) {
    const std::vector<std::pair<const char*, std::string>> refused = {
        {"a number too large for a double", R"({"hp": 1e400})"},
        {"a negative one", "[-1e999]"},
        {"nesting one level too deep", nested(MAX_JSON_DEPTH + 1)},
        {"nesting far too deep", R"({"a": )" + nested(70'000) + "}"},
    };
    for (const auto& [name, text] : refused) {
        const auto result = parseJson(text);
        EXPECT_FALSE(result.ok()) << name;
        EXPECT_TRUE(result.value.is_null()) << name;
    }
    // Exactly the limit passes, while one level more is in the refused list above.
    EXPECT_TRUE(parseJson(nested(MAX_JSON_DEPTH)).ok());
    // Brackets inside texts are no nesting, escaped quotes included.
    const std::string brackets = "\"\\\"" + std::string(2 * MAX_JSON_DEPTH, '[') + "\"";
    // The innermost text holds an escaped quote and then twice the allowed number of brackets. A
    // depth count that took that quote for the end of the text would refuse it.
    EXPECT_TRUE(parseJson(nested(MAX_JSON_DEPTH, brackets)).ok());
    // Near the top of the range of a double, about 1.8e308, yet still inside it.
    EXPECT_EQ(parseJson("[1e308]").value[0], 1e308);
}

}  // namespace
