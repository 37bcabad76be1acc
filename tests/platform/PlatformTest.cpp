/*
 * Checks what the game asks of its platform: alerts, saving and picking pictures, sharing, web
 * pages, language and the traits of the device. The operations of the plug-in manager are
 * routines, so a test hands them to Start and then plays a script that gives them time and answers
 * their dialogs. Their results arrive in a callback, in the text of a toast or an alert, in the
 * log, or as the arguments given to a desktop program. Tests that need no running game set the
 * application's values directly and step single frames.
 */
#include "device/Device.h"
#include "dress/assets/ZimoTextureRefData.h"
#include "drive/GameProbe.h"
#include "drive/Target.h"
#include "engine/math/Rects.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "engine/ui/KeepClear.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextureWidget.h"
#include "platform/BuildSettings.h"
#include "platform/GamePluginManager.h"
#include "platform/ShareManager.h"
#include "platform/SocialNotConnectedCanvas.h"
#include "platform/Utils.h"
#include "platform/ZimoCommonAndroid.h"
#include "platform/ZimoPlatformSpecialSettings.h"
#include "support/DesktopTest.h"
#include "support/FullDisk.h"

namespace lark {
namespace {

namespace fs = std::filesystem;

// The plug-in manager and the device.
class Platforms : public DesktopTest {
protected:
    // The photo member is initialised before this body runs, so its path can be used here.
    Platforms() { WriteFile(photo, EncodePng(Image(64, 48, {250, 120, 170, 255}))); }

    GamePluginManager& Manager() {
        // The first call starts the game; later ones use the game that is running.
        if (!driver) Play("until scene Main");
        return GamePluginManager::ShareManager();
    }

    // The space, the percent sign and the hash all have a meaning in addresses. A path turned into
    // an address without escaping them would lead to another file.
    const fs::path photo = home.Path() / "my 100% #1" / "Quillby.png";
};

TEST(Directories, UrlsKeepTheSlashesAfterTheirScheme) {
    const std::pair<const char*, const char*> cases[] = {{"http://host/packs//a/b.pack", "http://host/packs/a"},
                                                         {"file:///data/a.infab", "file:///data"},
                                                         {"infos/a.infab", "infos"},
                                                         {"http://host", "http://"},
                                                         {"", ""}};
    for (auto [path, directory] : cases) EXPECT_EQ(Utils::GetDirectoryNamePreventProtocol(path), directory);
}

TEST_F(WorldTest, TheScreensHeightPicksTheSizeClass) {
    // From 600 to 1024 there is no suffix. The cases stand on both sides of each border.
    for (auto [height, suffix] : {std::pair{599, "_1x"}, {600, ""}, {1024, ""}, {1025, "_4x"}}) {
        Shared<Application>().screenHeight = height;
        EXPECT_EQ(ZimoPlatformSpecialSettings::DeviceAssetSuffix(), suffix);
    }
}

TEST_F(WorldTest, TheDesktopsLocalePicksTheLanguage) {
    struct Case {
        Platform platform;
        const char *locale, *language;
    };
    // Chinese without a region is the simplified one. On Android zh_HK gives the traditional one,
    // while in the editor zh_TW gives the simplified one too. A language that is not offered falls
    // back to English.
    for (const Case& c : {Case{Platform::Android, "ru_RU", "language_ru"},
                          {Platform::Android, "zh_HK", "language_zh_hant"},
                          {Platform::Android, "zh", "language_zh_hans"},
                          {Platform::Android, "ja_JP", "language_ja"},
                          {Platform::Android, "ko", "language_ko"},
                          {Platform::Android, "de_DE", "language_en"},
                          {Platform::Editor, "zh_TW", "language_zh_hans"},
                          {Platform::Editor, "ru_RU", "language_ru"}}) {
        // Each case needs a new world, with platform and locale set before the device and the
        // manager are installed, so that no language is left over from the case before.
        Restart();
        Shared<Application>().platform = c.platform;
        Shared<Application>().language = c.locale;
        InstallDevice();
        GamePluginManager::ShareManager().Init();
        EXPECT_EQ(Shared<Localization>().Language(), c.language) << c.locale;
    }
}

TEST_F(Platforms, AnAndroidVersionOfTwoDigitsCountsWhole) {
    // Fetching the manager starts the game, and the theme is logged on the way, so no alert has to
    // be opened.
    Manager();
    EXPECT_EQ(Logged("alert theme 2"), 1);
}

TEST_F(Platforms, AnAlertReportsItsButtonAndKeepsTheBackKeyFromTheGame) {
    for (auto [answer, other] : {std::pair{"tap object First", false}, {"tap object Other", true}, {"back", true}}) {
        // Empty until the alert answers. An alert that never calls back then equals neither true
        // nor false and fails either way.
        std::optional<bool> heard;
        Manager().Start(Manager().AlertViewShow("Title", "Sure?", "Yes", "No", [&](bool value) { heard = value; }));
        Play(std::string("wait 1\n") + answer + "\nwait 1");
        EXPECT_EQ(heard, other) << answer;
        // The back key counts as the other button. It closes the alert and must not reach the
        // game, where it could quit.
        EXPECT_FALSE(FindObject("Alert") || driver->HasQuit());
    }
}

TEST_F(Platforms, SavingNeverOverwritesAndAFailureIsReportedAsOne) {
    // Both saves start without a frame between them, so they have to agree on two different names.
    for (int i = 0; i < 2; ++i) Manager().Start(Manager().PhotoAlbumSaveImage(photo));
    Play("wait 0.5");
    EXPECT_EQ(TextOf("Toast"), "Your photo is in the album!");
    {
        const FullDisk full;
        Manager().Start(Manager().PhotoAlbumSaveImage(photo));
    }
    Play("wait 0.5");
    EXPECT_EQ(TextOf("Toast"), "The photo could not be saved.");
    // Two files, although three saves were asked for: the failed one leaves nothing behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(home.Path() / "pictures/Larkspin"), {}), 2);
    // The album gets the bytes of the photo itself, not a picture encoded anew.
    EXPECT_EQ(ReadFile(home.Path() / "pictures/Larkspin/Quillby-0002.png"), ReadFile(photo));
}

TEST_F(Platforms, APickedPictureArrivesWhateverItsNameAndACancelledPickGivesNone) {
    WriteFile(home.Path() / "pictures/50% #fun.png", *ReadFile(photo));
    WriteFile(home.Path() / "pictures/broken.jpg", "no picture");
    int answers = 0;
    std::shared_ptr<ZimoTextureRefData> picked;
    const auto pick = [&](const std::string& script) {
        // Counting the calls as well tells a cancelled pick, which answers once with null, from
        // one that never answers.
        Manager().Start(Manager().PhotoAlbumPickImage({}, [&](auto picture) { ++answers, picked = picture; }));
        Play(script + "\nwait 0.5");
    };
    pick("tap object Cancel");
    EXPECT_TRUE(answers == 1 && !picked);
    pick("tap object \"50% #fun.png\"");
    // The callback gets a reference whose texture is still loading, so the test waits up to five
    // seconds before it uses it.
    ASSERT_TRUE(picked && driver->WaitUntil([&] { return picked->IsDownloaded(); }, 5));
    EXPECT_EQ(picked->UseTexture()->Width(), 64);
}

TEST_F(Platforms, ASocialShareSucceedsOnlyWhenTheHandOverWorked) {
    struct Case {
        int openerStatus;
        const char *button, *outcome;
    };
    // The first number is the status that the desktop's opener returns. Status 4 has to end in a
    // failure even though Open was tapped, and Cancel even though the opener would have worked.
    for (const Case& c : {Case{0, "Open", "ready to share"},
                          {4, "Open", "could not be shared.\nNo program"},
                          {0, "Cancel", "was not shared"}}) {
        InstallOpeners(c.openerStatus);
        // The log runs on through all cases, so each one is measured by what it adds, which must
        // be exactly one line.
        const int before = Logged("GamePluginManager->ShareContent");
        Manager().Start(Manager().ShareContentByFacebook(photo, "", "Look!"));
        HandOver(c.button);
        EXPECT_NE(TextOf("Alert").find(c.outcome), std::string::npos) << TextOf("Alert");
        Play("tap object First\nwait 4");
        EXPECT_EQ(Logged("GamePluginManager->ShareContent"), before + 1);
    }
}

TEST_F(Platforms, MailSheetAndPageReachTheDesktopAsPlainArguments) {
    InstallOpeners(0);
    // The subject looks like a shell command and the address like an option. The first has to pass
    // unchanged as one argument, the second behind mailto:.
    Manager().Start(Manager().ShareContentByMail(photo, "$(hi)", "See <a href=\"https://a.test/\">(it)</a><br>!", true,
                                                 "-x@a.test"));
    EXPECT_EQ(HandOver("Mail"),
              "[xdg-email][--utf8][--subject][$(hi)][--body][See https://a.test/ (it)\n!][--attach][" + photo.string() +
                  "][mailto:-x@a.test]");

    // No address is given, so there is no mailto argument at the end.
    ShareManager::Instance()->ShareScreenShot(photo, "subject", "text", "choose share method");
    EXPECT_EQ(HandOver("Mail"),
              "[xdg-email][--utf8][--subject][subject][--body][text\nhttp://][--attach][" + photo.string() + "]");

    Manager().ShowForParents();
    EXPECT_EQ(TextOf("Toast"), "This edition has no web pages.");
    // The pages need a host. Without one a toast says so; with one the address is handed to the
    // browser.
    Shared<BuildSettings>().publisherHost = "a.test";
    Manager().ShowTermsOfUse();
    EXPECT_EQ(HandOver("Open"), "[xdg-open][https://a.test/terms_of_use_none_multiview.html]");

    // A file address must open no page inside the game.
    ZimoPlatformSpecialSettings::OpenUrl("file:///etc/passwd", true);
    EXPECT_FALSE(FindObject("Web page"));
}

// The title painted into the cover counts as much as the buttons.
TEST_F(Platforms, AToastCoversNeitherTheButtonsOnTheScreenNorTheTitle) {
    const auto expectClear = [](const std::string& where) {
        SCOPED_TRACE(where);
        const auto bubble = FindObject("Toast")->FindDescendant("Bubble");
        // Both the bubble and the buttons are taken in screen pixels, so they can be compared
        // although they hang under different parents.
        const std::optional<Rect> toast = ScreenRectOf(*bubble, bubble->Get<Widget>()->LocalRect());
        ASSERT_TRUE(toast);
        std::vector<std::pair<std::string, Rect>> shown;
        for (const Touchable& touchable : Touchables()) {
            const std::string button = GameProbe::ButtonName(touchable.area->Object());
            // Touch areas without a button name are not buttons and may lie under the toast.
            if (!button.empty()) shown.emplace_back(button, touchable.rect);
        }
        if (const auto title = FindObject("Title")) shown.emplace_back("Title", *title->Get<KeepClear>()->ScreenRect());
        // An empty list would make the loop below pass without checking anything.
        EXPECT_GE(shown.size(), 5);
        for (const auto& [name, rect] : shown) EXPECT_TRUE(IsEmpty(Intersection(*toast, rect))) << name;
    };
    for (const auto& [width, height] : {std::pair{1366, 768}, {1024, 768}, {2560, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        options.engine.width = width;
        options.engine.height = height;
        // A new device each time, which asks again before it saves.
        options.engine.home = home.Path() / fmt::format("{}", width);
        WriteFile(options.engine.home / "pictures/broken.jpg", "no picture");
        // Starts a game for each size, since width, height and home are options that are read at
        // the start.
        Start([] { Shared<Preferences>().SetInt("isFristOpenGame", 1); });
        Play("until scene Main\ntap button Main_ForParents\nwait 0.5");
        expectClear("home");
        // The wait lets the first toast go, so that the next one found is the one about the broken
        // picture.
        Play(R"(wait 3
                tap button Main_Start
                until scene Map
                tap button Map_Photo
                until scene Photo
                wait 1.5
                tap button Photo_ImageAlbum
                tap object "broken.jpg"
                wait 1)");
        expectClear("studio");
        Play(R"(wait 3
                tap button Common_Shoot
                tap button Share_PhotoAlbum
                tap object "Allow"
                wait 0.5)");
        expectClear("photo");
    }
}

TEST_F(Platforms, OffAndroidTheOperationsAnswerByThemselves) {
    // Has to be set before the first call of Manager(), which starts the game.
    options.engine.platform = Platform::Editor;
    std::shared_ptr<ZimoTextureRefData> picked;
    bool passed = false;
    // The coroutine gets all it needs as parameters, which are copied into its frame. Captures
    // would stay in the lambda object, which the coroutine does not keep alive.
    const auto everything = [](GamePluginManager* manager, std::string file, decltype(picked)* picked,
                               bool* passed) -> Routine {
        co_await manager->AlertViewShow("Title", "Text", "OK");
        co_await manager->ShareContentBySinaWeibo(file, "", "Look!");
        co_await manager->ShareContentByMail(file, "Title", "Text", false);
        co_await manager->PhotoAlbumSaveImage(file);
        co_await manager->PhotoAlbumPickImage({}, [=](auto picture) { *picked = picture; });
        co_await manager->ShowParentalGate([=](bool verified) { *passed = verified; });
    };
    Manager().Start(everything(&Manager(), photo, &picked, &passed));
    Play("wait 4.5");
    // The operations are awaited one after another and the gate comes last, so this also proves
    // that every one before it has ended without a tap.
    EXPECT_TRUE(passed);
    EXPECT_EQ(Logged("ready to share"), 1);
    ASSERT_TRUE(picked && driver->WaitUntil([&] { return picked->IsDownloaded(); }, 5));
    EXPECT_TRUE(picked->UseTexture());
}

TEST_F(WorldTest, TheShareManagerIsMadeOnceAndNeverAfterItsEnd) {
    const auto manager = ShareManager::Instance();
    EXPECT_EQ(manager->Name(), "(singleton) ShareManager");
    EXPECT_EQ(ShareManager::Instance(), manager);
    manager->Destroy();
    // The object is gone after the next frame. From then on Instance() gives an empty handle and
    // makes no second manager.
    Frames();
    EXPECT_FALSE(ShareManager::Instance());
}

TEST_F(Platforms, AnalyticsReachThePluginWithKeysBeforeValues) {
    Manager();
    // Each pair is written out as key and then value, in the order given here, for the start and
    // the end of the event alike.
    const ZimoCommonAndroid::Parameters parameters{{"dress", "red"}, {"bow", "blue"}};
    ZimoCommonAndroid::LogEvent("ball", parameters, true);
    ZimoCommonAndroid::EndLogEvent("ball", parameters);
    EXPECT_EQ(Logged("onEventTimeUseMap ball dress red bow blue"), 1);
    EXPECT_EQ(Logged("onEventEndTimeUseMap ball dress red bow blue"), 1);
}

TEST_F(WorldTest, TheNotConnectedNoticeFitsEitherOrientation) {
    // The wide screen gives the panel .6 of both sides, the tall one .8 of the width and .4 of the
    // height. For 480 by 768 that is 384 by about 307.
    for (const auto& [width, share] : {std::pair{1024, Vec2(.6f)}, {480, Vec2(.8f, .4f)}}) {
        Shared<Application>().screenWidth = width;
        const Handle<SocialNotConnectedCanvas> notice = CreateObject().Add<SocialNotConnectedCanvas>();
        notice->mainPanelRectTransform = notice->Object().Add<TextureWidget>();
        Frames();
        EXPECT_NEAR(notice->mainPanelRectTransform->size.y, 768 * share.y, 1);
        EXPECT_NEAR(notice->mainPanelRectTransform->size.x, float(width) * share.x, 1);
        notice->OnClickClose();
        Frames();
        // Closing destroys the notice, and its handle is empty one frame later.
        EXPECT_FALSE(notice);
    }
}

TEST_F(Platforms, AnAppsOwnLinkIsUsedOnlyWhereItCanBeOpened) {
    Start([] {
        Shared<BuildSettings>().storeHost = "store.test";
        Shared<BuildSettings>().socialPageId = "7";
        Shared<BuildSettings>().socialPageUrl = "https://social.test/us";
    });
    Play("until scene Main");
    Manager().WebViewShowFacebook();
    // The app's own link cannot be opened here, so the page's web address is offered instead.
    EXPECT_EQ(Logged("offered: https://social.test/us"), 1);
    // With two addresses given, it is the second that is offered.
    ZimoPlatformSpecialSettings::ShowAppInStore("https://web.test/", "https://deep.test/", {});
    EXPECT_EQ(Logged("offered: https://deep.test/"), 1);
    ZimoPlatformSpecialSettings::ShowAppInStore("a&b", {});
    // The ampersand in the id is escaped, because a bare one would begin another parameter of the
    // address.
    EXPECT_EQ(Logged("offered: https://store.test/store/apps/details?id=a%26b"), 1);
}

TEST_F(WorldTest, TheDevicesModelTellsWhichCameraIsReversed) {
    const struct {
        // The longer model name begins with the shorter one but has a different answer for the
        // front camera, so comparing beginnings alone would mix them up.
        const char* model;
        bool front, back;
    } cases[] = {{"Tablet", true, false}, {"Amazon KF", false, true}, {"Amazon KFJW", true, true}};
    for (const auto& [model, front, back] : cases) {
        // The model is looked up at each call, so it can change here without a new world.
        Shared<Application>().deviceModel = model;
        EXPECT_EQ(GamePluginManager::ShareManager().FrontFacingCameraIsReversed(), front) << model;
        EXPECT_EQ(GamePluginManager::ShareManager().BackFacingCameraIsReversed(), back) << model;
    }
}

}  // namespace
}  // namespace lark
