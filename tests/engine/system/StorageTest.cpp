/*
 * Checks that preferences survive restarts, kills, damage and a full disk, and that the file
 * helpers cope with locked folders, odd paths and URLs. The preference tests change values or the
 * file itself, then read `file` directly or call Restart() so that the values must come back from
 * disk. One test forks a real process and kills it, with a pipe telling how far it got.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "support/FullDisk.h"
#include "support/HeldToPermissions.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

struct Storage : WorldTest {
    const std::filesystem::path file = Shared<Paths>().persistent / "preferences.json";
};

TEST_F(Storage, PreferencesAreOnDiskByTheFramesEndAndKeepTheirTypes) {
    Shared<Preferences>().SetInt("score", -7);
    // A whole number, to see that it still comes back as a float. GetInt on the string "name"
    // gives the default instead.
    Shared<Preferences>().SetFloat("volume", 1);
    Shared<Preferences>().SetString("name", "Ли\n\"x\"");
    Frames();
    EXPECT_TRUE(ReadFile(file));
    Restart();
    EXPECT_EQ(Shared<Preferences>().GetInt("score"), -7);
    EXPECT_EQ(Shared<Preferences>().GetFloat("volume"), 1);
    EXPECT_EQ(Shared<Preferences>().GetString("name"), "Ли\n\"x\"");
    EXPECT_EQ(Shared<Preferences>().GetInt("name", 3), 3);
}

// The sync waits for a worker, but the file itself must hold the change by its frame's end: a game killed then, or at
// any moment after, keeps it.
TEST_F(Storage, AGameKilledAfterAChangesFrameKeepsTheChange) {
    for (const int pauseMicroseconds : {0, 30, 150, 700, 3000}) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            // With no reader left once the parent is gone, the next write fails and the endless
            // loop ends.
            close(reports[0]);
            for (int score = 1;; ++score) {
                Shared<Preferences>().SetInt("score", score);
                Frames();
                if (write(reports[1], &score, sizeof score) != sizeof score) _exit(3);
            }
        }
        // While the parent holds a writing end, read() never reports the end of the pipe, and the
        // draining loop below would hang.
        close(reports[1]);
        int ended = 0;
        for (int score = 0; ended < 40 && read(reports[0], &score, sizeof score) == sizeof score;) ended = score;
        std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        // The game ran on during the pause, which varies where in a frame the kill lands; its
        // remaining reports count too.
        for (int score = 0; read(reports[0], &score, sizeof score) == sizeof score;) ended = score;
        close(reports[0]);

        const auto saved = nlohmann::json::parse(ReadFile(file).value_or(""), nullptr, false);
        ASSERT_TRUE(saved.is_object()) << "after " << pauseMicroseconds << " µs";
        const int score = saved.value("score", 0);
        // The kill may fall between the save and the report: with 57 reported last, the file may
        // hold 58, but not 56.
        EXPECT_TRUE(score == ended || score == ended + 1) << score << " saved, " << ended << " ended its frame";
    }
}

TEST_F(Storage, ADamagedPreferenceFileIsSetAside) {
    // Cut short, of the wrong type, and a million brackets deep, which could exhaust the stack of
    // a recursive reader.
    for (const std::string& damaged : {std::string(R"({"score": 1)"), std::string("[]"), std::string(1 << 20, '[')}) {
        Restart();
        WriteFile(file, damaged);
        EXPECT_FALSE(Shared<Preferences>().HasKey("score"));
        EXPECT_EQ(ReadFile(file.string() + ".damaged"), damaged);
    }
}

TEST_F(Storage, AFullDiskLeavesTheOldPreferencesAndTheNextSaveCatchesUp) {
    Shared<Preferences>().SetInt("score", 1);
    Frames();
    const auto before = ReadFile(file);
    {
        const FullDisk full;
        Shared<Preferences>().SetInt("score", 2);
        EXPECT_FALSE(Shared<Preferences>().Save());
    }
    EXPECT_EQ(ReadFile(file), before);
    // One entry: the failed save leaves no half-written file beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
    // The test does not call Save() again, yet 2 must reach the disk.
    Restart();
    EXPECT_EQ(Shared<Preferences>().GetInt("score"), 2);
}

TEST_F(Storage, AFolderThatCannotBeWrittenIsNamedWithItsCause) {
    namespace fs = std::filesystem;
    const fs::path locked = home.Path() / "locked";
    fs::create_directories(locked);
    // Nothing below `locked` exists yet, so the answer has to come from `locked` itself.
    EXPECT_EQ(WhyUnwritable(locked / "not/yet"), std::nullopt);
    EXPECT_FALSE(fs::exists(locked / "not")) << "asking makes no folder";
    fs::permissions(locked, fs::perms::owner_write, fs::perm_options::remove);
    {
        const HeldToPermissions held;
        EXPECT_EQ(WhyUnwritable(locked / "not/yet"), "Permission denied");
        EXPECT_FALSE(WriteFile(locked / "new/file", "x"));
    }
    fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(Logged("new/file cannot be written: Permission denied"), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(locked), {}), 0);
}

TEST(Files, NoNameLeadsOutOfItsFolder) {
    // The last three names lead to the folder itself, which is refused as well.
    for (const char* name : {"../x", "a/../../x", "/etc/passwd", "", ".", "a/.."})
        EXPECT_FALSE(PathInside("/cache", name)) << name;
    EXPECT_EQ(PathInside("/cache", "a/../b..c"), "/cache/b..c");
}

TEST(Files, AnyPathSurvivesBeingAUrl) {
    EXPECT_EQ(FileUrl("/a b/100%#é"), "file:///a%20b/100%25%23%C3%A9");
    // The % of %41 must itself be escaped, or the name would come back with an A.
    EXPECT_EQ(PathOfFileUrl(FileUrl("/a b/%41#é")), "/a b/%41#é");
    EXPECT_EQ(UnescapeUrl("%zz%4"), "%zz%4");
    // A zero byte would cut the path short in system calls.
    EXPECT_FALSE(PathOfFileUrl("file:///a%00b"));
}

}  // namespace
}  // namespace lark
