/*
 * Checks that preferences and saved photos outlive a killed game, a full disk and a folder that
 * cannot be written. Each test notes what the files hold, lets the game run into the trouble and
 * compares the files afterwards, byte by byte for photos. The kills hit a forked child, which the
 * parent follows only through the files it writes. The other two tests run the game in their own
 * process and limit the trouble to a block, so that it has ended before the last comparison.
 */
#include <signal.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "PhotoFixture.h"
#include "support/FullDisk.h"
#include "support/HeldToPermissions.h"

namespace lark {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class Survival : public PhotoFixture {
protected:
    fs::path Album() const { return Pictures() / "Larkspin"; }
    fs::path PreferenceFile() const { return home.Path() / "preferences/preferences.json"; }

    // Saves photos to the album, one after another, as long as it lives.
    [[noreturn]] void KeepSavingPhotos() {
        // Nothing may leave this function, or the forked child would go on running the parent's
        // tests. It ends with _exit, which skips the exit handlers inherited from the parent, and
        // the parent sees an ordinary exit instead of a signal and fails the round.
        try {
            EnterPhoto();
            for (;;) {
                Shoot();
                Play("tap button Share_PhotoAlbum\nwait .5");
                // The question comes only until the permission is saved, and a kill can fall
                // before or after that. So the button is tapped only if it is there.
                Words allow("object \"Allow\"");
                if (const auto point = Target(allow).Locate()) driver->Tap(*point);
                Play("wait .5\ntap button Share_Closed\nwait .3");
            }
        } catch (...) {
        }
        _exit(3);
    }

    // Into the album, with the permission granted, and then out of the game.
    void SaveAPhotoAndQuit() {
        EnterPhoto();
        Shoot();
        Play("tap button Share_PhotoAlbum\ntap object \"Allow\"\nwait .5\ntap button Share_Closed\nwait .5");
        EndGame();
    }
    void EndGame() {
        // Without a driver, the next helper starts a new game in the same home.
        driver->Quit();
        driver.reset();
    }

    int SavedSession() const {
        // Parsing without exceptions turns a missing or broken file into something that is no
        // object, and so into session 0. The parent can therefore keep polling before the file
        // exists.
        const auto saved = nlohmann::json::parse(ReadFile(PreferenceFile()).value_or("null"), nullptr, false);
        return saved.is_object() ? saved.value("device.publisher_session", 0) : 0;
    }

    size_t PhotoCount() const {
        // With an error code a missing album counts as empty instead of throwing, as it is until
        // the first photo is saved.
        std::error_code ignored;
        return size_t(std::ranges::count_if(fs::directory_iterator(Album(), ignored),
                                            [](const auto& entry) { return entry.path().extension() == ".png"; }));
    }

    std::map<fs::path, std::string> AlbumNow() const {
        std::map<fs::path, std::string> album;
        if (!fs::is_directory(Album())) return album;
        for (const auto& entry : fs::directory_iterator(Album())) {
            // Only finished names count; a file with any other ending is left out.
            if (entry.path().extension() == ".png") album[entry.path()] = ReadFile(entry.path()).value_or("");
        }
        return album;
    }
};

TEST_F(Survival, KillingTheGameAtAnyMomentLosesNoPreferenceOrPhoto) {
    std::map<fs::path, std::string> album;
    // Every key seen in any round so far. The set only grows, so a key that is lost later is
    // noticed.
    std::set<std::string> keys;
    int sessions = 0;
    for (int round = 0; round < 10; ++round) {
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) KeepSavingPhotos();

        // The first kill comes while it starts, the second as soon as it has counted its session; the later
        // ones the moment a new photo shows, when a photo that is written in place would still be partly written,
        // or a little after. Each waits for what the game does, not for a time, so a slow machine kills it at
        // the same moments.
        const auto deadline = std::chrono::steady_clock::now() + 120s;
        const auto reached = [&] {
            if (round == 0) return true;
            if (round == 1) return SavedSession() > sessions;
            return PhotoCount() > album.size();
        };
        while (!reached() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(200us);
        // Noted before the kill but asserted only after waitpid, so that a round that ran out of
        // time leaves no child behind.
        const bool arrived = reached();
        // Rounds 2, 5 and 8 wait 25 milliseconds after the new photo shows; the other later rounds
        // kill at once.
        const auto pause = round == 0 ? 400ms : round % 3 == 2 ? 25ms : 0ms;
        std::this_thread::sleep_for(pause);
        kill(game, SIGKILL);
        int status = 0;
        // Once the child is reaped it can write no more, so the files below are read at rest.
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game stopped by itself in round " << round;
        ASSERT_TRUE(arrived) << "the game reached nothing to kill it at in two minutes in round " << round;

        const auto text = ReadFile(PreferenceFile());
        // The first kill may come before any preferences are written, so only later rounds must
        // find the file.
        if (round > 0) ASSERT_TRUE(text) << "round " << round;
        if (text) {
            const auto saved = nlohmann::json::parse(*text, nullptr, false);
            ASSERT_TRUE(saved.is_object()) << "round " << round << ": " << *text;
            for (const std::string& key : keys) EXPECT_TRUE(saved.contains(key)) << key << " in round " << round;
            for (const auto& entry : saved.items()) keys.insert(entry.key());
            // The counter may stand still if the kill came early, but it must never fall.
            EXPECT_GE(saved.value("device.publisher_session", 0), sessions);
            sessions = saved.value("device.publisher_session", 0);
        }
        const auto now = AlbumNow();
        // Photos from earlier rounds must be unchanged. One that is gone makes at() throw, which
        // fails the test as well.
        for (const auto& [file, bytes] : album) EXPECT_EQ(now.at(file), bytes) << file << " in round " << round;
        for (const auto& [file, bytes] : now) {
            EXPECT_TRUE(DecodeImage(bytes, file.string())) << file << " is damaged in round " << round;
        }
        album = now;
    }
    // Rounds 2 to 9 each wait for one more photo, which makes eight. The sessions are counted from
    // round 1 on, which makes nine.
    EXPECT_GE(album.size(), 8u);
    EXPECT_GE(sessions, 9);

    // This time the game runs in the test's own process and in the same home. It must read what
    // the killed ones left and count one more session.
    Play("until scene Main");
    EXPECT_EQ(Logged("damaged"), 0);
    EXPECT_EQ(Shared<Preferences>().GetInt("device.publisher_session"), sessions + 1);
}

TEST_F(Survival, AFullDiskCostsNoSavedPreferenceOrPhotoAndWhatWaitedIsSavedOnceThereIsRoom) {
    SaveAPhotoAndQuit();
    const auto preferences = ReadFile(PreferenceFile());
    const auto album = AlbumNow();
    ASSERT_TRUE(preferences);
    const int sessions = nlohmann::json::parse(*preferences).value("device.publisher_session", 0);
    {
        // The disk is full from before the game starts until the end of this block, and the game
        // outlives the block.
        const FullDisk full;
        Start();
        Play("until scene Main\ntap button Main_Start\nuntil scene Map\ntap button Map_Photo\nuntil scene Photo");
        Play("wait 1.2\ntap button Common_Shoot\nwait 1.5");
        EXPECT_EQ(Logged("cannot save screenshot"), 1);
        EXPECT_EQ(ReadFile(PreferenceFile()), preferences);
        EXPECT_EQ(AlbumNow(), album);
        // One file is expected in each folder: the preferences in one and the earlier photo in the
        // other. A leftover temporary file would make it two.
        for (const fs::path& folder : {PreferenceFile().parent_path(), Album()}) {
            EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1)
                << "nothing half-written is left in " << folder;
        }
    }
    // There is room again, and the running game gets a moment to write what it could not save
    // before.
    Play("wait .5");
    EndGame();
    const auto later = nlohmann::json::parse(ReadFile(PreferenceFile()).value_or("null"));
    // The session was counted while the disk was full, and the count has reached the file after
    // all.
    EXPECT_EQ(later.value("device.publisher_session", 0), sessions + 1);
    EXPECT_EQ(AlbumNow(), album);
}

TEST_F(Survival, AReadOnlyHomeKeepsWhatItHeldAndTheGamePlaysOnAndSaysSo) {
    SaveAPhotoAndQuit();
    const auto preferences = ReadFile(PreferenceFile());
    const auto album = AlbumNow();
    ASSERT_TRUE(preferences);
    ASSERT_EQ(album.size(), 1u);

    // Only folders lose the permission. Files can still be read, but none can be created or
    // replaced in them. The iterator leaves out the home itself, so that one follows separately.
    for (const auto& entry : fs::recursive_directory_iterator(home.Path())) {
        if (entry.is_directory()) fs::permissions(entry, fs::perms::owner_write, fs::perm_options::remove);
    }
    fs::permissions(home.Path(), fs::perms::owner_write, fs::perm_options::remove);
    {
        const HeldToPermissions held;
        Start();
        Play("until scene Main");
        EXPECT_EQ(Logged("preferences cannot be written (Permission denied): the game plays on"), 1);
        EXPECT_EQ(Logged("pictures cannot be written (Permission denied): the game plays on"), 1);
        EXPECT_EQ(Shared<Preferences>().GetInt("isFristOpenGame"), 1) << "what was saved is read";
        Play("tap button Main_Start\nuntil scene Map\ntap button Map_Photo\nuntil scene Photo\nwait 1.2");
        Play("tap button Common_Shoot\nwait 1.5");
        EXPECT_EQ(Logged("cannot save screenshot"), 1);
        Play("back\nuntil scene Map");
        // The game has to end while the folders are still closed. Otherwise it could save what it
        // held back and change the files that are compared below.
        EndGame();
    }
    fs::permissions(home.Path(), fs::perms::owner_write, fs::perm_options::add);
    for (const auto& entry : fs::recursive_directory_iterator(home.Path())) {
        if (entry.is_directory()) fs::permissions(entry, fs::perms::owner_write, fs::perm_options::add);
    }
    EXPECT_EQ(ReadFile(PreferenceFile()), preferences);
    EXPECT_EQ(AlbumNow(), album);
}

}  // namespace
}  // namespace lark
