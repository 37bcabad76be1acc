/*
 * Runs the house ad rotation and the icon shelf against a server inside the test and reads the
 * outcome from the billboard's material. A test puts an index and pictures on the server, then
 * calls Launch, which restarts the program and points it there. A picture is as wide as its app's
 * id, so the texture's width tells which app shows. Server and cache outlive a launch, so request
 * counts add up.
 */
#include "PublisherTest.h"
#include "ZimoCommon/EmbeddedAdvertising/ZimoAdController.h"
#include "ZimoCommon/EmbeddedAdvertising/ZimoAdFadeDisplay.h"
#include "ZimoCommon/EmbeddedAdvertising/ZimoAppShelfFadeDisplay.h"
#include "engine/assets/Resources.h"
#include "platform/BuildSettings.h"
#include "platform/GamePluginManager.h"
#include "support/LoopbackServer.h"

namespace lark {
namespace {

using nlohmann::json;
using Status = ZimoAdRotation::ProcessStatus;
using testing::ElementsAre;

constexpr const char* kIndex = "/vanta_more_apps/index.json";

// App n has a picture n texels wide.
class HouseAds : public PublisherTest {
protected:
    json App(int id) {
        const std::string image = server.Serve(fmt::format("/{}.png", id), EncodePng(Image(id, 1, {255, 0, 0, 255})));
        return {{"id", id},
                {"content_image", {{"en", image}}},
                {"promotion_url", fmt::format("https://store.example/{}", id)}};
    }

    void Publish(const json& apps, const char* time = "2026-01-05 10:00:00", int mainApp = 0) {
        server.Serve(
            kIndex,
            json{{"version", "0.1"}, {"time", time}, {"loop_delay", 1}, {"main_app_id", mainApp}, {"more_apps", apps}}
                .dump());
    }

    void Launch() {
        Restart();
        Boot();
        // std::size counts the closing null, so 8 - 1 = 7 characters, the scheme, are cut. The
        // host must be set before Init starts the manager.
        Shared<BuildSettings>().studioHost = server.Url().substr(std::size("http://") - 1);
        CreateObject().Add<GamePluginManager>().Init();
        board = Load<ObjectTemplate>("ad_billboard")->Instantiate().Get<TextureWidget>()->material;
    }

    // 0 while there is none, and during a fade.
    int Showing() const {
        // Exactly one texture may be set and the ratio must match it, 0 for _MainTex and 1 for
        // _SecondTex. With _SecondTex alone, 0.4 is still a fade.
        const TextureRef main = board->GetTexture("_MainTex"), second = board->GetTexture("_SecondTex");
        const TextureRef& only = main ? main : second;
        return bool(main) != bool(second) && board->GetFloat("_MixRatio") == float(bool(second)) ? only->Width() : 0;
    }

    int NextShown() {
        // Waits for a picture other than the one at the call; 0 means the limit passed without
        // one, which is how a test sees that a picture stays.
        const int before = Showing();
        return RunUntil([&] { return Showing() != 0 && Showing() != before; }, 10) ? Showing() : 0;
    }

    int Fetches(const char* path) const { return int(std::ranges::count(server.Requests(), path)); }

    LoopbackServer server;
    MaterialRef board;
};

TEST_F(HouseAds, RotateComeFromTheCacheAndRefreshOnALaterTime) {
    json installed = App(9);
    installed["bundle_id"] = "other";
    installed["bundle_id_googleplay"] = Shared<Application>().identifier;
    const json apps = {App(1), installed, "no entry", App(2)};
    // Counts are totals since the first launch. The second and third times are not later than the
    // first, so the cache serves them, while the fourth adds a fetch. Text that is no date adds
    // one when new and none when repeated.
    const std::pair<const char*, int> starts[] = {{"2026-01-05 10:00:00", 1},
                                                  {"2026-01-05T10:00:00", 1},
                                                  {"2025-12-31", 1},
                                                  {"01/06/2026", 2},
                                                  {"spring", 3},
                                                  {"spring", 3}};
    for (const auto& [time, fetches] : starts) {
        Publish(apps, time);
        Launch();
        // Braces evaluate from left to right, so the waits run in order. The installed app and the
        // text entry are skipped.
        EXPECT_THAT((std::vector{NextShown(), NextShown(), NextShown()}), ElementsAre(1, 2, 1)) << time;
        EXPECT_EQ(Fetches("/1.png"), fetches) << time;
    }
    EXPECT_TRUE(exists(Shared<Paths>().cache / "2_2.png"));
    EXPECT_EQ(Fetches("/9.png"), 0);
    EXPECT_EQ(ZimoAppShelfIconController::SharedController()->Status(), Status::LoopDelay);
}

TEST_F(HouseAds, TheMainAppStaysAndAPauseHoldsTheRotation) {
    // App 2 is second in the list but named as the main app, so it shows first and the next wait
    // runs out.
    Publish({App(1), App(2)}, "", 2);
    Launch();
    ZimoAdController::AdPaused() = true;
    EXPECT_EQ(NextShown(), 0);
    ZimoAdController::AdPaused() = false;
    EXPECT_THAT((std::vector{NextShown(), NextShown()}), ElementsAre(2, 0));
}

TEST_F(HouseAds, ATouchOpensTheAppThatShowsWhileTheNextHangs) {
    Publish({App(1), App(2)});
    server.Answer("/2.png", {.hangs = true});
    Launch();
    // From this request on the download of picture 2 is stuck while picture 1 stays up; the touch
    // must follow what shows, not what loads.
    ASSERT_TRUE(RunUntil([&] { return Fetches("/2.png") > 0; }));
    RunFor(.2f);
    EXPECT_EQ(ZimoAdController::SharedController()->Status(), Status::ImageDownload);
    ZimoAdController::TouchAd();
    EXPECT_EQ(Logged("offered: https://store.example/1"), 1);
}

TEST_F(HouseAds, ABadIndexEndsQuietlyAndIsNotRetried) {
    // The 100000 brackets would exhaust the stack of a parser that recurses without a limit.
    const LoopbackServer::Reply replies[] = {{"garbage"},
                                             {"[]"},
                                             {std::string(100000, '[')},
                                             {R"({"version":"0.2"})"},
                                             {R"({"version":"0.1","more_apps":7})"},
                                             {.status = 500},
                                             {.body = "{", .claimedLength = 100}};
    for (const auto& reply : replies) {
        server.Answer(kIndex, reply);
        Launch();
        EXPECT_TRUE(RunUntil([] {
            return ZimoAdController::SharedController()->Status() == Status::Non &&
                   ZimoAppShelfIconController::SharedController()->Status() == Status::Non;
        }));
        // Gives a retry time to appear in the total below, which allows one request from each
        // controller: 2 * 7 = 14.
        RunFor(5);
    }
    EXPECT_EQ(Fetches(kIndex), 2 * std::ssize(replies));

    server.Answer(kIndex, {.hangs = true});
    Launch();
    Frames(10);
    EXPECT_EQ(ZimoAdController::SharedController()->Status(), Status::DataDownload);
}

TEST_F(HouseAds, AnIndexCannotReachLocalFilesOrFillTheCacheWithGarbage) {
    json local = App(1), garbage = App(2);
    local["content_image"]["en"] = FileUrl(Paths::ShippedData() / "resources/app_icon.png");
    server.Serve("/2.png", "no picture");
    Publish({local, garbage, App(3)});
    Launch();
    EXPECT_EQ(NextShown(), 3);
    const auto cache = Shared<Paths>().cache;
    EXPECT_FALSE(exists(cache / "2_0.png"));
    // Normalizing resolves the dots first, so a path that left the cache would have another
    // parent.
    for (const char* url :
         {"http://h/..", "http://h/a/../../b", "http://h/%2F..%2Fx.png", "http://h/", "http://h/a.b/..\\c"})
        EXPECT_EQ(ZimoAdDownloadManager::CachePath(url, 0).lexically_normal().parent_path(), cache) << url;

    remove_all(cache);
    WriteFile(cache, "a file where the folder should be");
    Launch();
    EXPECT_EQ(NextShown(), 3);
}

TEST_F(HouseAds, APriorityKeyWinsWhateverItHolds) {
    // For the suffix x, icon_x beats icon although its number reads as empty text. The id 12.9 is
    // cut to 12, and the ja name is taken.
    const json entry = json::parse(R"({"id":12.9,"icon":"plain","icon_x":5,"url_scheme":true,
        "name":{"en":"Hat","ja":"Boushi"},"content_image":"flat"})");
    const ZimoAdIndexAppData app = *ZimoAdIndexAppData::PhaseData(&entry, "x", "ja");
    EXPECT_EQ(std::tie(app.Id, app.Icon, app.UrlScheme, app.Name, app.ContentImage),
              std::tuple(12, "", "", "Boushi", ""));
    EXPECT_EQ(ZimoAdIndexAppData::PhaseData(&entry, "y", "ko")->Name, "Hat");
    EXPECT_FALSE(ZimoAdIndexData::PhaseData(nullptr));
}

TEST_F(HouseAds, TheShelfFadesThroughItsIcons) {
    auto& widget = CreateObject().Add<TextureWidget>();
    auto& shelf = widget.Object().Add<ZimoAppShelfFadeDisplay>();
    shelf.GameIcons = {Load<Texture>("game_bay"), Load<Texture>("game_bakery")};
    // The icon changes while the widget is almost transparent and is nearly opaque half a second
    // later; the second 0 checks the wrap.
    for (const int next : {0, 1, 0}) {
        ASSERT_TRUE(RunUntil([&] { return widget.texture == shelf.GameIcons[next]; }, 7));
        EXPECT_LT(widget.color.a, .1f);
        RunFor(.5f);
        EXPECT_GT(widget.color.a, .97f);
    }
}

}  // namespace

}  // namespace lark
