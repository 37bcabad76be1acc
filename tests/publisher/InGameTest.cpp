/*
 * Plays the game from scripts of taps and waits and checks what the publisher layer does to it:
 * log lines, sound level, touch areas, permission answers and pictures on screen. The program's
 * socket function is replaced by one that counts network sockets, so a test can prove that nothing
 * connected. Logged counts lines over a whole test, restarts included, so expected counts grow
 * from step to step.
 */
#include <netinet/in.h>
#include <sys/syscall.h>

#include <atomic>
#include <set>
#include <thread>

#include "PublisherTest.h"
#include "ZimoCommon/EmbeddedAdvertising/ZimoAdController.h"
#include "engine/assets/WebRequest.h"
#include "engine/audio/Mixer.h"
#include "engine/ui/Pointer.h"
#include "support/GameTest.h"
namespace {
std::atomic<int> gNetworkSockets;
}

// Every socket of this program is made here, those of its libraries included.
extern "C" int socket(int domain, int type, int protocol) noexcept {
    // The comparison adds 1 for IPv4 or IPv6 and 0 for other kinds, such as local sockets. The
    // system call is made directly because calling socket would land here again.
    gNetworkSockets += domain == AF_INET || domain == AF_INET6;
    return int(syscall(SYS_socket, domain, type, protocol));
}

namespace lark {
namespace {

using PublisherInGame = GameTest;

bool CardIsUp() { return bool(FindObject("Publisher card")); }

float LoudestSample(Driver& driver) {
    // The first wait lets a change of sound settle outside the recording. The recording must hold
    // at least one sample, or there is no maximum.
    driver.Wait(.3f);
    Shared<Mixer>().StartRecording();
    driver.Wait(.5f);
    return std::ranges::max(Shared<Mixer>().TakeRecording());
}

TEST_F(PublisherInGame, AsShippedVisitsAreTimedAndNothingShowsOrConnects) {
    const int socketsBefore = gNetworkSockets;
    Play(R"(until scene Main
            tap button Main_Start
            until scene Map
            tap object "Face1"
            tap button Tutorial_GoDance
            until scene SelectPlace
            pause
            resume
            wait 1
            back
            until scene Map)");
    EXPECT_GT(Logged("the gate is open"), 0);
    EXPECT_EQ(Logged("Device: timed event SelectPlace Scene_duration_unlocked to 1 {}"), 1);
    EXPECT_EQ(Logged("Device: timed event SelectPlace Scene_duration_unlocked ends"), 1);
    for (const char* line : {"Device: the card", "DownloadIndexData", "Java: ", "has no receiver"})
        EXPECT_EQ(Logged(line), 0) << line;
    EXPECT_EQ(gNetworkSockets, socketsBefore);

    // Checks the counter itself: this request only has to open a socket, not to succeed. Without
    // it a counter stuck at one value would pass the check above.
    const auto request = WebRequest::Get("http://127.0.0.1:1/");
    ASSERT_TRUE(driver->WaitUntil([&] { return request->IsDone(); }, 10));
    EXPECT_GT(gNetworkSockets, socketsBefore) << "the count sees no sockets";
}

TEST_F(PublisherInGame, TheMoreGamesCardMutesAndBlocksUntilItCloses) {
    Play("until scene Main");
    for (const char* close : {R"(tap object "Publisher card/Card/Close")", "back"}) {
        Play(R"(tap object "Texture_MoreApp")");
        EXPECT_LT(LoudestSample(*driver), .001f);
        EXPECT_TRUE(CardIsUp());
        // With the card up, an enabled area on another layer would let a touch through to the
        // game.
        for (const auto& area : Shared<Pointer>().EnabledAreas()) EXPECT_EQ(area->Object().Layer(), kDeviceLayer);

        Play(close);
        EXPECT_GT(LoudestSample(*driver), .01f);
        EXPECT_FALSE(CardIsUp());
    }
    Play("tap button Main_Start\nuntil scene Map");
}

TEST_F(PublisherInGame, ASessionStartCardShowsOnceForEachSession) {
    Start([&] {
        // Runs before the game starts, so that the configuration is read with the card in it.
        PatchConfiguration(home.Path(), R"({"locationMgr":{"locations":{"sessionStart":{"card":"moreApps"}}}})");
    });
    for (int session = 1; session <= 2; ++session) {
        // The pause is short and must not begin a session; the restart does, so the count equals
        // the session number.
        Play(R"(until scene Main
                tap object "Publisher card/Card/Close"
                wait 1
                pause
                resume
                wait 1
                tap button Main_Start
                until scene Map)");
        EXPECT_EQ(Logged("Device: the card"), session);
        Play("restart");
    }
}

TEST_F(PublisherInGame, APermissionIsAskedUntilItIsGrantedAndAnsweredOnAnotherThread) {
    using Wrapper = AndroidPermissionsWrapper;
    Play("until scene Main");
    Tracked receiver;
    std::vector<PermissionGrants> answers;
    Wrapper& wrapper = *Wrapper::Instance();
    wrapper.OnRequestPermissionsResultEvent.Subscribe(&receiver,
                                                      [&, main = std::this_thread::get_id()](auto&, auto& granted) {
                                                          EXPECT_NE(std::this_thread::get_id(), main);
                                                          answers.push_back(granted);
                                                      });
    {
        // Leaves scope before the first request, which has to end its subscription; a call to it
        // fails the test.
        Tracked gone;
        wrapper.OnRequestPermissionsResultEvent.Subscribe(&gone, [](auto&, auto&) { ADD_FAILURE(); });
    }
    // The empty choice taps nothing, as a granted permission needs no answer. The rationale is
    // wanted after answers 1 and 2, the refusals, and no longer after 3 and 4.
    for (const std::string choice : {"back", R"(tap object "Deny")", R"(tap object "Allow")", ""}) {
        wrapper.RequestPermissions({Wrapper::kReadStorage, Wrapper::kWriteStorage});
        Play(choice + "\nwait 0.5");
        EXPECT_EQ(wrapper.ShouldShowRequestPermissionRationale(Wrapper::kReadStorage), answers.size() <= 2);
    }
    EXPECT_EQ(answers, (std::vector<PermissionGrants>{{false, false}, {false, false}, {true, true}, {true, true}}));

    Play("restart");
    EXPECT_TRUE(Wrapper::Instance()->CheckSelfPermission(Wrapper::kWriteStorage));
    EXPECT_FALSE(Wrapper::Instance()->CheckSelfPermission(Wrapper::kCamera));
    // Names and values alternate: maybe is not True and reads as false, and c is dropped for lack
    // of a value.
    const Wrapper::Result parsed = Wrapper::ParseResult("a;True;b;maybe;c");
    EXPECT_EQ(parsed.permissions, (PermissionNames{"a", "b"}));
    EXPECT_EQ(parsed.granted, (PermissionGrants{true, false}));
}

TEST_F(PublisherInGame, TheTestBillboardRotatesAndATouchOffersThePageOfWhatShows) {
    options.level = "TestAd";
    Play("wait 1.5\ntap 20 20");
    EXPECT_EQ(Logged("offered: "), 0);
    std::set<std::string> pictures;
    for (const std::string app : {"bubblewick", "crumbleberry", "mossywink"}) {
        pictures.insert(EncodePng(driver->Shot()));
        Play("tap 683 384\nback");
        EXPECT_EQ(Logged("offered: https://larkspin.example/" + app), 1);
        // LoopDelay may still belong to the current picture, so the wait for ImageDisplay comes
        // first; LoopDelay after it means the next picture is up. The third round wraps to the
        // first app.
        for (const auto status :
             {ZimoAdRotation::ProcessStatus::ImageDisplay, ZimoAdRotation::ProcessStatus::LoopDelay})
            ASSERT_TRUE(driver->WaitUntil([=] { return ZimoAdController::SharedController()->Status() == status; }, 5));
    }
    EXPECT_EQ(pictures.size(), 3u);
    // The picture that says where the billboard leads lies on it and lets the touch through.
    Play("tap 879 580\nback");
    EXPECT_EQ(Logged("offered: https://larkspin.example/bubblewick"), 2);
}

}  // namespace

}  // namespace lark
