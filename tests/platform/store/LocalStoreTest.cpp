/*
 * Tests named stores that keep JSON data in files: what comes back after a flush, how unfit names,
 * contents and paths are handled, and what a killed process leaves on disk. LocalStoreProvider
 * hands out stores by name and groups their writes: a flush there is held until the outermost
 * commit ends. A FileLocalStore built directly writes at its own flush, and the tests also use one
 * to see what is really on disk. The fixture gives its tests a temporary directory, and the last
 * test covers the store that lives in memory only.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <vector>

#include "platform/TemporaryDirectory.h"
#include "platform/store/FileLocalStore.h"
#include "platform/store/LocalStoreProvider.h"
#include "platform/store/MemoryLocalStore.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class LocalStoreTest : public ::testing::Test {
  protected:
    // The order of a directory listing is not defined. The callers don't depend on it, as they
    // expect one name or none.
    std::vector<std::string> filesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix)) names.push_back(name);
        }
        return names;
    }
    void writeFile(const fs::path& path, const std::string& text) const {
        // The unnamed stream is closed at the end of the statement, so the text is in the file
        // before the next line runs.
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string readFile(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TemporaryDirectory temporary{"local-store"};
    // Refers into the member above and must stay declared after it.
    const fs::path& dir = temporary.path();
};

TEST_F(LocalStoreTest, FlushedDataComesBackWithItsTypes) {
    // The largest 64-bit integer has no exact double; the nearest one is 1 higher. It would come
    // back changed if numbers passed through a double on their way to the file or back.
    const nlohmann::json saved = {
        {"gold", std::numeric_limits<std::int64_t>::max()},
        {"volume", 0.35},
        {"muted", false},
        {"field", "草原"},
        {"cage", {{"m001", {{"count", 3}, {"seen", true}}}}},
        {"queue", {1, 2, 3}},
    };
    {
        // The folder does not exist yet, so writing the first store has to create it.
        auto provider = LocalStoreProvider::inDirectory(dir / "nested");
        LocalStore& store = provider.store("user");
        // Two callers asking for one name must share one object, or the later write would drop the
        // other's changes.
        EXPECT_EQ(&store, &provider.store("user"));
        store.data() = saved;
        ASSERT_TRUE(store.flush());
        // Nothing is flushed inside this commit; it is enough to write what the flush before it
        // left waiting.
        provider.beginCommit();
        ASSERT_TRUE(provider.endCommit());
    }
    // The first provider is gone, so this one can get the data only from the disk.
    auto provider = LocalStoreProvider::inDirectory(dir / "nested");
    const nlohmann::json& loaded = provider.store("user").data();
    EXPECT_EQ(loaded, saved);
    EXPECT_TRUE(loaded["gold"].is_number_integer());
    EXPECT_EQ(loaded["gold"].get<std::int64_t>(), std::numeric_limits<std::int64_t>::max());

    // Removes the file at once, with no commit around it.
    provider.store("user").clear();
    EXPECT_TRUE(provider.store("user").data().empty());
    EXPECT_FALSE(fs::exists(dir / "nested" / "user.json"));
}

TEST_F(LocalStoreTest, BadFileLoadsEmptyAndIsKeptBesideTheStore) {
    // Besides broken text: a number too large for a double, and nesting so deep that writing the data
    // back would overflow the stack.
    const std::vector<std::string> badContents = {
        "{\"gold\": 12",
        "[1, 2, 3]",
        "",
        "\"text\"",
        "\xff\xfe\x00\x01",
        "{\"gold\": 1e400}",
        "{\"cage\": " + std::string(70'000, '[') + std::string(70'000, ']') + "}"};
    // A list and a bare string are valid JSON, yet count as bad because a store needs an object at
    // the top. 1e400 lies beyond the largest double, about 1.8e308.
    for (const auto& content : badContents) {
        writeFile(dir / "home.json", content);
        {
            FileLocalStore store(dir, "home");
            // An empty object rather than null, and ready to take new keys.
            EXPECT_TRUE(store.data().is_object() && store.data().empty());
            store.data()["fresh"] = 1;
            EXPECT_TRUE(store.flush());
        }
        const auto kept = filesStartingWith("home.json.bad-");
        ASSERT_EQ(kept.size(), 1u) << content;
        // The kept copy must match byte for byte, so that nothing of the player's old data is
        // lost.
        EXPECT_EQ(readFile(dir / kept[0]), content);
        EXPECT_EQ(FileLocalStore(dir, "home").data()["fresh"], 1);
        // Removed so that the next round counts only its own copy. The store's file can stay, as
        // writeFile replaces it.
        fs::remove(dir / kept[0]);
    }
}

// Nothing but a regular file is ever opened: a FIFO would hold the start for ever, a link would be
// followed. Each is kept aside itself, the link and not its target, and the store starts empty.
TEST_F(LocalStoreTest, APathThatIsNotARegularFileIsKeptAsideUnopenedLikeABadFile) {
    writeFile(dir / "target.json", R"({"monster": {"m1": 7}})");
    // Each case puts something that is not a regular file at the store's path; kept is the type
    // the entry must still have after it was moved aside.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        fs::file_type kept;
    };
    const std::vector<Case> cases = {
        {"directory", [](const fs::path& at) { fs::create_directories(at / "inside"); },
         fs::file_type::directory},
        {"FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, fs::file_type::fifo},
        {"socket",
         [](const fs::path& at) {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // The path field is a short fixed array. Strictly less leaves room for the zero that
             // strcpy adds at the end.
             ASSERT_LT(at.string().size(), sizeof address.sun_path);
             std::strcpy(address.sun_path, at.c_str());
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             // Binding creates the socket's entry in the directory, and closing the descriptor
             // does not remove it.
             ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ::close(fd);
         },
         fs::file_type::socket},
        {"link", [this](const fs::path& at) { fs::create_symlink(dir / "target.json", at); },
         fs::file_type::symlink},
        {"dangling link", [this](const fs::path& at) { fs::create_symlink(dir / "nowhere.json", at); },
         fs::file_type::symlink},
    };
    for (const auto& c : cases) {
        c.make(dir / "cage.json");
        {
            FileLocalStore store(dir, "cage");
            EXPECT_TRUE(store.data().is_object() && store.data().empty()) << c.what;
            store.data()["monster"] = {{"m1", 2}};
            EXPECT_TRUE(store.flush());
        }
        const auto kept = filesStartingWith("cage.json.bad-");
        ASSERT_EQ(kept.size(), 1u) << c.what;
        // symlink_status looks at the entry itself; status would follow the link and find nothing
        // behind the dangling one.
        EXPECT_EQ(fs::symlink_status(dir / kept[0]).type(), c.kept) << c.what;
        EXPECT_EQ(fs::symlink_status(dir / "cage.json").type(), fs::file_type::regular) << c.what;
        EXPECT_EQ(FileLocalStore(dir, "cage").data()["monster"]["m1"], 2) << c.what;
        // The directory case has a folder inside, which a plain remove would refuse to delete.
        fs::remove_all(dir / kept[0]);
        fs::remove(dir / "cage.json");
    }
    // Neither moving the link aside nor the flush after it may have written through to the target.
    EXPECT_EQ(readFile(dir / "target.json"), R"({"monster": {"m1": 7}})");
}

TEST_F(LocalStoreTest, NamesThatAreNotPlainWordsNeverTouchTheDisk) {
    auto provider = LocalStoreProvider::inDirectory(dir / "data");
    // Path parts, a capital letter, a dot, a space and a length of 65 characters all make a name
    // unfit for a file.
    for (const std::string& name : std::vector<std::string>{"../escape", "/tmp/abs", "User", "a.b", "",
                                                            "sp ace", std::string(65, 'a')}) {
        LocalStore& store = provider.store(name);
        store.data()["x"] = 1;
        EXPECT_TRUE(store.flush());
        // The caller still gets a store whose data and flush work, but it lives in memory and ends
        // with the provider.
        EXPECT_NE(dynamic_cast<MemoryLocalStore*>(&store), nullptr) << name;
    }
    // Not even the provider's directory is made when no store with a valid name was used.
    EXPECT_FALSE(fs::exists(dir / "data"));
    EXPECT_FALSE(fs::exists(dir / "escape.json"));
    EXPECT_TRUE(LocalStoreProvider::isValidName("achievement_2-b"));
}

TEST_F(LocalStoreTest, DefaultDirectoryFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Keeps a copy of the text, which the setenv calls below may overwrite, to put the variable
    // back at the end.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
    EXPECT_EQ(LocalStoreProvider::defaultDirectory(), dir / "monster-idle");
    ::setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored
    EXPECT_NE(LocalStoreProvider::defaultDirectory(), fs::path("relative/path") / "monster-idle");
    old ? ::setenv("XDG_DATA_HOME", saved.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
}

// A child process flushes a large store in a loop and is killed at a different moment each round; the
// store on disk must always be the old or the new data, whole.
TEST_F(LocalStoreTest, StoreKilledInTheMiddleOfAFlushIsNeverLeftUnreadable) {
    const std::size_t payloadSize = 300'000;
    // The kill delay grows from 3000 microseconds in round 0 to 3000 + 11 * 1700 = 21700 in the
    // last, so that the kills hit different points of a flush.
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this block. If it did, it would run the rest of the test and
        // remove the temporary directory that the parent still uses.
        if (child == 0) {
            FileLocalStore store(dir, "user");
            for (std::int64_t i = 0;; ++i) {
                store.data()["counter"] = i;
                // The letter changes with the counter, so two flushes in a row never hold the same
                // data.
                store.data()["payload"] = std::string(payloadSize, static_cast<char>('a' + i % 26));
                store.flush();
            }
        }
        if (round == 0) {
            // On a loaded machine the first whole write can take longer than any of the kill delays:
            // wait for it once, so that the later rounds kill a writer that replaces a good file.
            for (int waited = 0; waited < 10'000 && !fs::exists(dir / "user.json"); ++waited) ::usleep(1000);
        }
        ::usleep(static_cast<useconds_t>(3000 + round * 1700));
        ::kill(child, SIGKILL);
        // Waiting for the child ensures that it is gone, and no write still running, before the
        // files are looked at.
        int status = 0;
        ::waitpid(child, &status, 0);

        // Looked up before the store is opened again. A kill during the very first write may leave
        // no file, and then there is no content to check.
        const bool written = fs::exists(dir / "user.json");
        FileLocalStore reopened(dir, "user");
        EXPECT_TRUE(filesStartingWith("user.json.bad-").empty()) << "round " << round;
        if (written) {
            EXPECT_TRUE(reopened.data()["counter"].is_number_integer());
            // A file cut off in the middle would have been kept aside as bad or would show a
            // shorter payload.
            EXPECT_EQ(reopened.data()["payload"].get<std::string>().size(), payloadSize);
        }
        // The killed writer may have left its temporary file behind; opening the store must have
        // removed it.
        EXPECT_TRUE(filesStartingWith(".user.json.tmp-").empty()) << "stale temporary file left";
    }
    EXPECT_TRUE(fs::exists(dir / "user.json"));
}

TEST_F(LocalStoreTest, StoresFlushedInOneCommitChangeOnlyAtItsEndAndTogether) {
    {
        auto provider = LocalStoreProvider::inDirectory(dir);
        provider.store("user").data()["gold"] = 1;
        provider.store("user").flush();
        EXPECT_FALSE(fs::exists(dir / "user.json")) << "a flush outside a commit waits for the next one";
        provider.beginCommit();
        EXPECT_TRUE(provider.endCommit());
        EXPECT_FALSE(provider.hasHeldWrites());
        provider.store("book").data()["m1"] = 1;
        provider.store("book").flush();  // held, and written as it stands when the commit ends
        EXPECT_TRUE(provider.hasHeldWrites());
        // Changed after the flush without another one. The commit writes 4, because a held flush
        // marks the store and does not copy its data.
        provider.store("book").data()["m1"] = 4;
        provider.beginCommit();
        provider.store("user").data()["gold"] = 2;
        EXPECT_TRUE(provider.store("user").flush());
        provider.store("user").data()["gold"] = 3;  // a second flush in the same commit
        EXPECT_TRUE(provider.store("user").flush());
        provider.beginCommit();  // a commit inside it joins it
        provider.store("cage").data()["m1"] = 3;
        EXPECT_TRUE(provider.store("cage").flush());
        // Ends only the inner commit. The outer one is still open, so the disk must look as
        // before.
        EXPECT_TRUE(provider.endCommit());
        // A separate store reads the file itself; the provider's own object would show the live
        // value 3.
        EXPECT_EQ(FileLocalStore(dir, "user").data()["gold"], 1) << "nothing changes before the end";
        EXPECT_FALSE(fs::exists(dir / "cage.json"));
        EXPECT_FALSE(fs::exists(dir / "book.json"));
        EXPECT_TRUE(provider.endCommit());
        // Flushed again as they stand, the stores have nothing new to write: no commit is made.
        const auto commits = provider.commitCount();
        provider.beginCommit();
        for (const char* name : {"user", "cage", "book"}) EXPECT_TRUE(provider.store(name).flush());
        EXPECT_TRUE(provider.endCommit());
        EXPECT_EQ(provider.commitCount(), commits);
    }
    // 3 and not 2: the later flush in the same commit wins.
    EXPECT_EQ(FileLocalStore(dir, "user").data()["gold"], 3);
    EXPECT_EQ(FileLocalStore(dir, "cage").data()["m1"], 3);
    EXPECT_EQ(FileLocalStore(dir, "book").data()["m1"], 4);
    // Temporary files and the commit record have names starting with a dot, and none may be left
    // after a finished commit.
    EXPECT_TRUE(filesStartingWith(".").empty());
}

// What a run killed in the middle of a commit leaves: the next start finishes a recorded commit and
// forgets an unrecorded one, whole.
TEST_F(LocalStoreTest, AStartCompletesARecordedCommitAndForgetsAnUnrecordedOne) {
    struct Case {
        const char* name;
        // A list of pairs, each giving the temporary file with the new data and the store file it
        // is to replace.
        std::string record;  // empty: none written
        bool userRenamedAlready;
        // The values both stores must show after the start: 1 is the old data, 2 the new. One of
        // each would mean a commit applied by half.
        int gold, cage;
    };
    const std::vector<Case> cases = {
        {"killed before the record", "", false, 1, 1},
        {"killed after the record",
         R"([[".user.json.tmp-99999999.7", "user.json"], [".cage.json.tmp-99999999.8", "cage.json"]])", false,
         2, 2},
        {"killed after renaming the first",
         R"([[".user.json.tmp-99999999.7", "user.json"], [".cage.json.tmp-99999999.8", "cage.json"]])", true,
         2, 2},
        {"a record naming a file that is no store's own", R"([["../../elsewhere", "user.json"]])", false, 1,
         1},
        {"a record that is not a list", R"({"user.json": 1})", false, 1, 1},
    };
    for (const auto& c : cases) {
        writeFile(dir / "user.json", R"({"gold": 1})");
        writeFile(dir / "cage.json", R"({"m1": 1})");
        // If the first rename was already made, the new data is in user.json and its temporary
        // file no longer exists. The start must take that pair as done and go on with the second.
        writeFile(dir / (c.userRenamedAlready ? "user.json" : ".user.json.tmp-99999999.7"), R"({"gold": 2})");
        writeFile(dir / ".cage.json.tmp-99999999.8", R"({"m1": 2})");
        if (!c.record.empty()) writeFile(dir / ".store-commit.json", c.record);
        // Present in every case: a record cut off while being written still has its temporary
        // name, so it must not count as a record and has to be removed.
        writeFile(dir / ".store-commit.json.tmp-99999999.9", "[");

        // The recovery belongs to this start, before either store shows its data.
        auto provider = LocalStoreProvider::inDirectory(dir);
        EXPECT_EQ(provider.store("user").data()["gold"], c.gold) << c.name;
        EXPECT_EQ(provider.store("cage").data()["m1"], c.cage) << c.name;
        // Whether the commit was completed or forgotten, its temporary files and its record must
        // be gone.
        EXPECT_EQ(filesStartingWith("."), std::vector<std::string>{}) << c.name;
    }
}

TEST(MemoryLocalStoreTest, KeepsWhatWasFlushedApartFromTheLiveData) {
    auto provider = LocalStoreProvider::inMemory();
    // The cast to a reference throws if the provider hands out another kind of store, which fails
    // the test.
    auto& store = dynamic_cast<MemoryLocalStore&>(provider.store("sound"));
    store.data()["bgm"] = 0.0;
    store.flush();
    store.data()["bgm"] = 0.7;
    // The live value is 0.7 by now; saved still shows 0.0, because the flush took a copy.
    EXPECT_EQ(store.saved()["bgm"], 0.0);
    EXPECT_EQ(store.flushCount(), 1);
    // Empties both sides, the flushed copy as well as the live data.
    store.clear();
    EXPECT_TRUE(store.saved().empty() && store.data().empty());
}

}  // namespace
