/*
 * Takes photos in the photo scene and follows them through the watermark, the saved file, the
 * popup and the ways to share. The fixture enters the scene and shoots; the tests then drive the
 * buttons by short scripts and look at pixels, at the words handed to the mail program, at the log
 * or at files. Options of the engine are set before the scene is entered, and the scripts wait
 * after a tap, because saving and sharing take some frames.
 */
#include "PhotoFixture.h"
#include "engine/render/Graphics.h"
#include "platform/BuildSettings.h"
#include "support/FullDisk.h"

namespace lark {
namespace {

namespace fs = std::filesystem;
using Capture = PhotoFixture;

// Round the pixels in which two pictures differ, from the bottom left.
Rect Difference(const Image& a, const Image& b) {
    // The upper corner starts below any pixel, so if it is still negative at the end nothing
    // differed, and the result is empty. It lies one past the last differing pixel: a single one
    // at (3, 4) gives a rectangle at (3, 4) of size 1 by 1.
    Vec2 low(1e9f), high(-1);
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (a.At(x, y) != b.At(x, y)) low = glm::min(low, Vec2(x, y)), high = glm::max(high, Vec2(x, y) + 1.f);
        }
    }
    return high.x < 0 ? Rect{} : Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

// The margin is a 64th of the shot's side, rounded down: 1280 by 720 gives 20 and 11, so the
// mark's left edge is at 1280 - 20 - w. A shot of exactly twice the mark's size is still stamped,
// and one pixel less in either direction leaves it plain.
TEST_F(Capture, TheWatermarkIsBlendedIntoTheCornerOfAShotTwiceItsSize) {
    EnterPhoto();
    GameScreenshotCapture capture;
    const auto mark = Load<Texture>("photo_watermark");
    const int w = mark->Width(), h = mark->Height();
    // An even green at half opacity makes the blend easy to foretell: halfway between the plain
    // pixel and green.
    mark->EditPixels() = Image(w, h, {0, 255, 0, 128});

    struct Case {
        int width, height;
        Rect stamped;
    };
    const auto at = [&](int x, int y) { return Rect{float(x), float(y), float(w), float(h)}; };
    for (const Case& c : {Case{1280, 720, at(1260 - w, 11)},
                          {2 * w, 2 * h, at(w - 2 * w / 64, 2 * h / 64)},
                          {2 * w - 1, 720, {}},
                          {2 * w, 2 * h - 1, {}}}) {
        const Image plain = Shared<Graphics>().Capture({Main().SceneMainCamera()}, c.width, c.height);
        const Image shot = capture.CaptureScreen(Main().SceneMainCamera(), c.width, c.height)->Pixels();
        ASSERT_EQ(Difference(plain, shot), c.stamped) << c.width << "x" << c.height;
        if (c.stamped.width == 0) continue;
        const int x = int(c.stamped.x), y = int(c.stamped.y);
        EXPECT_TRUE(Near(shot.At(x, y), Lerp(Color::From(plain.At(x, y)), kGreen, .5f)));
    }
}

TEST_F(Capture, ATallScreenShootsAtHalfSizeAndThePopupTakesItsShape) {
    options.engine.width = 2520;
    options.engine.height = 1080;
    EnterPhoto();
    Shoot();
    const Image shot = ReadImage(GameMainController::ScreenshotPath());
    EXPECT_EQ(Vec2(shot.width, shot.height), Vec2(1260, 540));
    const Vec2 picture = FindObject("Print/Photo")->Get<Widget>()->size;
    const Vec2 margin = FindObject("Print/photo_frame")->Get<Widget>()->size - picture;
    // 2520 by 1080 is 21 to 9, and the photo in the popup must keep that shape, with a border of
    // the same width on each side.
    EXPECT_NEAR(picture.x / picture.y, 21 / 9.f, .01f);
    EXPECT_EQ(margin.x, margin.y);
    EXPECT_FALSE(FindObject("Share_SinaWeibo"));
    // With the regional network's button left out, the remaining row must still be centred, so its
    // ends lie equally far from the middle.
    EXPECT_NEAR(FindObject("Share_Mail")->Position().x, -FindObject("Share_Closed")->Position().x, 1e-4f);
}

TEST_F(Capture, EachShareReachesTheDeviceWithThePhotoAndItsText) {
    InstallOpeners(0);
    EnterPhoto();
    Shoot();
    const std::string attached = "[--attach][" + GameMainController::ScreenshotPath() + "]";
    const std::string social = "[--body][Look who is ready for the ball! Larkspin : ]";
    const std::pair<GameButtonId, std::string> cases[] = {
        {GameButtonId::Share_Mail,
         "[--subject][My Larkspin photo][--body][Look who is ready for the ball! (Larkspin)\n]"},
        {GameButtonId::Share_Contest, "[--subject][Larkspin photo contest][--body][Here is my photo for the contest.]"},
        {GameButtonId::Share_Facebook, social},
        {GameButtonId::Share_SinaWeibo, social},
        {GameButtonId::Share_Btn, "[--subject][subject][--body][text\nhttp://]"},
    };
    for (const auto& [id, words] : cases) {
        // This edition's popup has no button for the contest, which has no address, or for the regional network.
        if (id == GameButtonId::Share_Contest || id == GameButtonId::Share_SinaWeibo) {
            const auto capture = FindComponent<GameScreenshotCapture>();
            capture->Start(capture->ShareContentByButton(id));
        } else {
            Play("tap button " + std::string(NameOf(id)));
        }
        // The social shares are handed to the mail program here as well, but with a body and no
        // subject.
        EXPECT_EQ(HandOver("Mail"), "[xdg-email][--utf8]" + words + attached);
        if (words == social) Play("tap object First");
        Play("wait 0.5");
    }
}

TEST_F(Capture, WhereTheBuildHasAParentalGateAShareGoesThroughIt) {
    InstallOpeners(0);
    EnterPhoto();
    // Set only after the scene has been entered, so the game must not settle the question of the
    // gate any earlier than that.
    Shared<BuildSettings>().parentalGate = true;
    Shoot();
    Play("tap button Share_Mail");
    EXPECT_TRUE(HandOver("Mail").starts_with("[xdg-email]"));
    EXPECT_EQ(Logged("ParentalGateClosed: True"), 1);
}

TEST_F(Capture, TheBackKeyWaitsForTheFlashThenCancelsAShareThenCloses) {
    EnterPhoto();
    // The two presses of the key during the flash must do nothing, or the popup awaited next would
    // never come. The third calls off the share that is under way.
    Play(
        "tap button Common_Shoot\nback\nback\nuntil button Share_Closed\ntap button Share_Facebook\nwait "
        "0.5\nback\nwait 0.5");
    EXPECT_NE(TextOf("Alert").find("was not shared"), std::string::npos);
    Play("tap object First\nwait 0.5");

    // A device that never answers and shows nothing.
    const JavaRef plugin =
        Shared<Java>().Class("com.quillby.zimocommonplugin.ZimoCommonPlugin")->Call("instance").Object();
    plugin->Define("shareContent", [](const JavaArgs&) {});
    // While a share is unanswered, neither the close button nor a tap beside the popup may close
    // it. Only the back key gets out, and it ends the share first.
    Play("tap button Share_Facebook\ntap button Share_Closed\ntap 20 400\nwait 1");
    EXPECT_TRUE(FindObject("Photo Popup"));
    Play("back\nwait 0.5");
    EXPECT_NE(TextOf("Alert").find("was not shared"), std::string::npos);

    Play("tap object First\nuntil button Share_Closed\nback\nwait 1");
    EXPECT_FALSE(FindComponent<GameScreenshotCapture>() || Main().ScreenPopupIsShowing());
    // The key that closes the popup must not also leave the scene.
    EXPECT_EQ(Main().CurSceneId(), GameSceneId::Photo);
}

TEST_F(Capture, ThePopupWaitsForAnotherToClose) {
    EnterPhoto();
    Main().SetScreenPopupIsShowing(true);
    Play("tap button Common_Shoot\nwait 2");
    // Only the popup is held back; the photo itself is written without waiting.
    EXPECT_TRUE(fs::exists(GameMainController::ScreenshotPath()));
    EXPECT_FALSE(FindObject("Photo Popup"));
    Main().SetScreenPopupIsShowing(false);
    Play("until button Share_Closed");
}

TEST_F(Capture, AShotThatCannotBeWrittenNeverOffersTheOneBefore) {
    EnterPhoto();
    Shoot();
    // The popup has to be closed first, so that one found below could only come from the failed
    // shot.
    Play("tap 20 400\nwait 1");
    {
        const FullDisk full;
        // The wait belongs inside this block, as the disk is full only while the object lives and
        // the saving takes place in these frames.
        Play("tap button Common_Shoot\nwait 1");
    }
    EXPECT_EQ(Logged("cannot save screenshot"), 1);
    EXPECT_FALSE(FindObject("Photo Popup") || FindComponent<GameScreenshotCapture>());
    // Once there is room again, the next shot must work as usual.
    Shoot();
}

TEST_F(Capture, NothingIsSavedWithoutBothPermissionsAndTheAlbumShowsOnlyWhatIsSaved) {
    EnterPhoto();
    Shoot();
    Play("tap button Share_PhotoAlbum\ntap object Deny\nwait 0.5");
    const PermissionNames storage{AndroidPermissionsWrapper::kReadStorage, AndroidPermissionsWrapper::kWriteStorage};
    // Reading is granted but writing is not, and half an answer must save nothing.
    FindComponent<GameScreenshotCapture>()->HandlePermissionRequest(storage, {true, false});
    Play("wait 0.5");
    EXPECT_FALSE(fs::exists(Saved(1)));
    EXPECT_FALSE(FindObject("Photo Popup/Saved"));
    FindComponent<GameScreenshotCapture>()->HandlePermissionRequest(storage, {true, true});
    Play("wait 0.5");
    EXPECT_TRUE(fs::exists(Saved(1)));
    EXPECT_TRUE(FindObject("Photo Popup/Saved"));

    options.engine.platform = Platform::Editor;
    EnterTown();
    EnterPhoto();
    Shoot();
    Play("tap button Share_PhotoAlbum\nwait 0.5\ntap button Share_Closed\nwait 1\ntap button Photo_ModeSwitch\nwait 1");
    // One message comes from the album and one from the switch of mode, as both need a permission
    // that this platform cannot ask for.
    EXPECT_EQ(Logged("there is nobody to ask"), 2);
    // The first photo is still there from before, so a second one would have taken the next
    // number.
    EXPECT_FALSE(fs::exists(Saved(2)));
}

}  // namespace
}  // namespace lark
