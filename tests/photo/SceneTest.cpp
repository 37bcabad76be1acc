/*
 * Plays the photo scene with scripted taps, drags and pinches, and checks what is then on the
 * screen, in the saved pictures and among the scene's objects. Where a photo must match the
 * screen, the test stops game time, captures the main camera's view and compares it with the file
 * pixel by pixel. The carousel tests know the centred picture by its place in the table of shipped
 * backgrounds, and the use counts of that table tell whether textures are given back. Screen size,
 * pictures and camera recordings are set up before the game that needs them starts.
 */
#include <glm/gtc/quaternion.hpp>

#include "PhotoFixture.h"
#include "bake/video/Mp4.h"
#include "core/ZimoGlobalDefs.h"
#include "dress/catalogue/ZimoDressAssetManager.h"
#include "dress/controller/ZimoDressController.h"
#include "dress/controller/ZimoSkinnedMeshParticleEffect.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Graphics.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Time.h"
#include "support/Jpeg.h"

namespace lark {
namespace {

class Photo : public PhotoFixture {
protected:
    // The manager hands its table out as const. The cast lets a test empty it and put in entries
    // of its own.
    static auto& Backgrounds() {
        return const_cast<ZimoDressAssetManager::ByName<ZimoDressAssetManager::TextureReference>&>(
            ZimoDressAssetManager::SharedManager().BackgroundBundleDatas());
    }
    // Of the centred picture, in the ring of the shipped ones.
    static int Place() {
        const TextureRef shown = Background().CurrImageBackgroundTrans()->Get<TextureWidget>()->texture;
        int place = 0;
        for (const auto& [name, bundle] : Backgrounds()) {
            // Asking for the texture takes a use, which is given back at once, so calling this
            // leaves the sum of Uses() as it was.
            const TextureRef held = bundle->UseAsset();
            if (held) bundle->UnuseAsset();
            // Without the check for null, an empty slot on the screen would match the first bundle
            // that has no texture loaded.
            if (held && held == shown) return place;
            ++place;
        }
        // The centred picture is none of the shipped ones, as after one is picked from the album.
        return -1;
    }
    static int Uses() {
        int uses = 0;
        for (const auto& [name, bundle] : Backgrounds()) uses += bundle->UseCount();
        return uses;
    }
    // Only the scene's main camera is drawn, so what another camera draws, like the buttons, is
    // not in it. A saved photo is compared with it at equal coordinates.
    static Image View() { return Shared<Graphics>().Capture({Main().SceneMainCamera()}, 1366, 768); }
    static float CentredX() { return Background().CurrImageBackgroundTrans()->LocalPosition().x; }

    // Also takes the name of another object in the dialog, such as Cancel.
    void Pick(const std::string& file) { Play("tap button Photo_ImageAlbum\ntap object " + file + "\nwait 1"); }
    // Has to come before the game starts, since it adds to the options. The picture function gets
    // the time within the two-second recording, in seconds.
    void WriteCamera(const std::string& name, std::function<Image(float)> picture) {
        WriteFile(home.Path() / name, bake::EncodeMp4({.seconds = 2, .picture = std::move(picture)}));
        options.engine.cameraFiles.emplace_back(home.Path() / name);
    }
};

TEST_F(Photo, TwoSavedPhotosShowHerMakeUpUprightWithTheWatermarkAndNoButtons) {
    WriteFile(Pictures() / "flag.png", EncodePng(Flag()));
    WriteFile(Pictures() / "corner.jpg", Jpeg(1));
    EnterTown();
    Play(R"(tap button Map_Makeup
            until scene MakeUp
            wait 1.5
            tap object "Category_cheek"
            wait 1.5
            tap object "_cheek_003"
            wait 1
            drag 3 object "Tool" 650 580 750 640 650 640 400 640 480 600 400 600
            back
            until scene Map)");
    EnterPhoto();
    Pick("flag.png");
    Play("pinch 0.5 683 120 100 160");

    // Time stands, so that the photo can be held against the same view without her make-up.
    Time::SetScale(0);
    Play("tap button Common_Shoot\nwait 0.1");
    const Image painted = View();
    const MaterialRef face = ZimoDressController::SharedController()->RendererOfCategory("face")->OwnMaterial();
    // A copy of the whole material, so that the face can be put back once the bare view is taken.
    // The second photo is shot with the same material.
    const Material madeUp = *face;
    for (const char* layer : {"_MainTex", "_DetailTex1"}) face->SetTexture(layer, nullptr);
    const Image bare = View();
    *face = madeUp;
    Time::SetScale(1);
    Play("tap button Share_PhotoAlbum\ntap object Allow\nwait 0.5\ntap button Share_Closed\nwait 1");

    Pick("corner.jpg");
    Shoot();
    // The permission was given with the first photo, so no question comes up that would need a
    // tap.
    Play("tap button Share_PhotoAlbum\nwait 0.5");

    const Image first = ReadImage(Saved(1)), second = ReadImage(Saved(2));
    EXPECT_TRUE(Near(Sample(first, .05f, .91f), kRed));    // under the map button
    EXPECT_TRUE(Near(Sample(first, .95f, .91f), kGreen));  // under the mode button
    EXPECT_TRUE(Near(Sample(first, .05f, .09f), kBlue));
    EXPECT_TRUE(Near(Sample(second, .02f, .91f), Color::White, .1f));
    EXPECT_TRUE(Near(Sample(second, .02f, .09f), Color::Black, .1f));
    // A pixel is make-up if the photo shows it as the stopped view did and the bare view differs
    // there. A pixel that differs from the stopped view counts as watermark in the bottom right
    // corner and as stray elsewhere, so one button left in the photo would be enough to fail.
    int makeUp = 0, watermark = 0, stray = 0;
    for (int y = 0; y < first.height; ++y) {
        for (int x = 0; x < first.width; ++x) {
            const bool asSeen = first.At(x, y) == painted.At(x, y);
            makeUp += asSeen && painted.At(x, y) != bare.At(x, y);
            (x > 1100 && y < 100 ? watermark : stray) += !asSeen;
        }
    }
    EXPECT_GT(makeUp, 100);
    EXPECT_GT(watermark, 4000);
    EXPECT_EQ(stray, 0);
}

// Nothing of the photo before stays in the picture: where she stood then is plain backdrop now.
TEST_F(Photo, ASecondPhotoHoldsHerOnceWhereSheStandsNow) {
    WriteFile(Pictures() / "plain.png", EncodePng(Image(320, 180, kBlue.ToColor32())));
    EnterPhoto();
    Pick("plain.png");
    Shoot();
    // Read before the next shot is taken. This photo is not put into the album, which is why the
    // second one is saved there as number 1.
    const Image first = ReadImage(GameMainController::ScreenshotPath());
    // Moves her 367 pixels to the right, far enough to uncover most of the place where she stood.
    Play("tap button Share_Closed\nwait 1\ndrag 0.6 683 400 1050 400\nwait 0.5");

    Time::SetScale(0);
    Play("tap button Common_Shoot\nwait 0.1");
    const Image seen = View();
    Time::SetScale(1);
    Play("until button Share_PhotoAlbum\ntap button Share_PhotoAlbum\ntap object Allow\nwait 0.5");

    const Image second = ReadImage(Saved(1));
    int her = 0, herThen = 0, stray = 0;
    for (int y = 0; y < second.height; ++y) {
        for (int x = 0; x < second.width; ++x) {
            // The backdrop is plain blue, so whatever is not nearly blue in the first photo is
            // taken for her. The watermark is counted along with her there.
            const bool plainThen(Near(first.At(x, y), kBlue, .05f)), plainNow(Near(second.At(x, y), kBlue, .05f));
            her += !plainThen;
            herThen += !plainThen && plainNow;
            const bool watermark = x > 1100 && y < 100;
            stray += !watermark && second.At(x, y) != seen.At(x, y);
        }
    }
    EXPECT_GT(her, 20000);
    // Not all of her old pixels have to turn blue, because her new outline may overlap the old one
    // and the watermark stays where it is. With 30000 pixels of her, more than 27000 must be
    // backdrop now.
    EXPECT_GT(herThen, her * 9 / 10);
    EXPECT_EQ(stray, 0);
}

// On a narrow screen the hints would cover her head where they stand elsewhere.
TEST_F(Photo, TheGestureHintsStandClearOfHerHeadAndGoBackWhenSheLeaves) {
    options.engine.width = 1024;
    options.engine.height = 768;
    EnterTown();
    // The row is already there in the map scene. Its position is noted before the photo scene
    // moves it, to be compared after she leaves.
    const auto row = FindWithTag(GamePhotoSceneManager::kGestureHintsTag);
    const Vec3 elsewhere = row->Position();
    EnterPhoto();
    Play("wait 1");
    // The hints and the girl are seen by different cameras. Both are turned into screen pixels,
    // where their distance means something.
    const Camera& ui = *Camera::ForLayer(row->Layer());
    const SceneObject& her = *Main().SceneCharacterTrans();
    std::vector<Vec2> head;
    // A grid of points over her head, in her own coordinates, so it follows her wherever the scene
    // puts her.
    for (float x = -.1f; x <= .1f; x += .02f) {
        for (float y = .46f; y <= .62f; y += .02f)
            head.push_back(Main().SceneMainCamera()->WorldToScreenPoint(her.TransformPoint({x, y, 0})));
    }
    int shown = 0;
    for (const auto& icon : row->Children()) {
        if (!icon->ActiveInHierarchy()) continue;
        ++shown;
        const Vec2 centre = ui.WorldToScreenPoint(icon->Position());
        for (const Vec2& point : head) EXPECT_GT(glm::distance(point, centre), 60) << point.x << ", " << point.y;
    }
    // Without this count the distances would also pass if no hint were shown at all.
    EXPECT_EQ(shown, 3);

    Play("tap button Common_Next\nuntil scene SelectPlace");
    EXPECT_TRUE(Near(row->Position(), elsewhere));
}

TEST_F(Photo, FingersMoveScaleAndTurnHerAndTheNextSceneFindsHerAsBefore) {
    EnterPhoto();
    SceneObject& root = *Main().SceneCharacterRootTrans();
    // Measured at the root, which carries the moves and the scale, while turning acts on the
    // character below it.
    const auto onScreen = [&] { return Main().SceneMainCamera()->WorldToScreenPoint(root.Position()); };
    const Vec3 before = onScreen();
    const int place = Place();
    Play("drag 0.15 610 400 310 350\nwait 2");
    // Script coordinates count down from the top and screen points up from the bottom: the drag
    // from 400 to 350 is therefore a rise of 50.
    EXPECT_TRUE(Near(onScreen() - before, {-300, 50, 0}, 2));
    // The swipe is as quick as one that turns the carousel, but it begins on her, so it moves her
    // and leaves the background alone.
    EXPECT_EQ(Place(), place);
    EXPECT_TRUE(FindWithTag(GamePhotoSceneManager::kMoveTipTag));

    Play("pinch 1 683 384 60 700");
    // Spreading fingers stop at exactly 6 and closing ones at exactly .5, so the limits are
    // compared without tolerance.
    EXPECT_EQ(root.LocalScale(), Vec3(6));
    Play("pinch 1 683 384 700 60");
    EXPECT_EQ(root.LocalScale(), Vec3(.5f));
    const Quat facing = Main().SceneCharacterTrans()->LocalRotation();
    Play("drag2 1 600 384 800 384");
    // The inverse of the old rotation leaves just the turn made since. It is wrapped because a
    // turn of -100 degrees can also read as 260. Two fingers moving 200 pixels to the right turn
    // her by about half a degree per pixel.
    EXPECT_NEAR(
        ZimoGlobalDefs::WrapAngle(ToEuler(glm::inverse(facing) * Main().SceneCharacterTrans()->LocalRotation()).y),
        -100, 8);

    // The root and the camera are shared with the next scene, so the turn, the scale and the
    // collider have to be gone there.
    Play("tap button Common_Next\nuntil scene SelectPlace");
    EXPECT_TRUE(Near(root.LocalEuler(), Vec3(0)));
    EXPECT_EQ(root.LocalScale(), Vec3(1));
    EXPECT_FALSE(root.Get<Collider>());
    EXPECT_EQ(Main().SceneMainCamera()->fieldOfView, 20);
}

TEST_F(Photo, TheCarouselAlwaysSettlesOnTheExpectedPicture) {
    EnterPhoto();
    // The number is how many places the ring moves on. A slow drag of 200 pixels falls back, while
    // a quick one of 250 counts as a swipe and moves one place. A slow drag far past the middle
    // also moves one. A drag that is mostly vertical moves nothing. Photo_ImagePrev steps forward
    // in the table and Photo_ImageNext steps back.
    const std::pair<const char*, int> cases[] = {
        {"drag 2 1100 250 900 250", 0},
        {"drag 0.15 1100 250 850 250", 1},
        {"drag 0.15 850 250 1100 250", -1},
        {"drag 6 200 250 1100 250", -1},
        {"drag 0.3 1150 250 150 250", 1},  // past the middle, a swipe adds nothing
        {"drag 0.15 1000 200 1040 500", 0},
        {"tap button Photo_ImagePrev", 1},
        {"tap button Photo_ImageNext\ntap button Photo_ImageNext", -2},
        {"tap button Photo_ImagePrev\ndrag 0.15 1100 250 850 250", 2},
    };
    const int count = int(Backgrounds().size());
    for (const auto& [script, steps] : cases) {
        const int before = Place();
        Play(script + std::string("\nwait 2.5"));
        // The count is added first because the remainder of a negative number is negative in C++.
        // In a ring of eight, two steps back from place 0 give (0 - 2 + 8) % 8 = 6.
        EXPECT_EQ(Place(), (before + steps + count) % count) << script;
        EXPECT_EQ(CentredX(), 0) << script;
        EXPECT_FALSE(Background().ImageBackgroundIsMoving()) << script;
    }
    // Moving the backgrounds does not bring up the tip; moving her does, as the test above shows.
    EXPECT_FALSE(FindWithTag(GamePhotoSceneManager::kMoveTipTag));
    Play("back\nuntil scene Map");
    EnterPhoto();
    EXPECT_FALSE(FindWithTag(GamePhotoSceneManager::kMoveTipTag));
}

TEST_F(Photo, TheCarouselSettlesWhateverBreaksItsDragOff) {
    EnterPhoto();
    Input& input = Shared<Input>();
    const auto button = FindObject("Common_Shoot");
    // This is a point for the input itself, not for a script, so it is passed on just as the
    // camera gives it.
    const Vec2 shutter = Camera::ForLayer(button->Layer())->WorldToScreenPoint(button->Position());
    // Each entry interrupts finger 0 in the middle of its drag, before that finger is lifted.
    const std::pair<const char*, std::function<void()>> breaks[] = {
        {"a second finger",
         [&] {
             // The second finger comes and goes while the first stays down, so afterwards one
             // finger is left that had been dragging.
             input.FeedFingerDown(1, {300, 500}), Frames(9), input.FeedFingerUp(1, {300, 500});
         }},
        {"the background", [&] { Play("pause\nresume"); }},
        {"a photo", [&] { input.FeedFingerDown(1, shutter), Frames(2), input.FeedFingerUp(1, shutter), Frames(2); }},
    };
    for (const auto& [what, breakOff] : breaks) {
        input.FeedFingerDown(0, {1100, 500});
        // Twenty moves of 10 pixels with a frame after each, so that the picture follows the
        // finger.
        for (float x = 1100; x > 900; x -= 10, Frames()) input.FeedFingerMove(0, {x, 500});
        // The picture must really be off its centre here, or settling at 0 would prove nothing.
        ASSERT_LT(CentredX(), -.1f) << what;
        breakOff();
        input.FeedFingerUp(0, {900, 500});
        Play("wait 2.5");
        // Which picture ends up in the middle is left open; it only has to stand exactly there.
        EXPECT_EQ(CentredX(), 0) << what;
    }
}

TEST_F(Photo, EveryTapShowsTheFocusRingUnderTheFingerForAMoment) {
    EnterPhoto();
    for (const int x : {1000, 300}) {
        Play(fmt::format("tap {} 384\nwait 0.2", x));
        const auto ring = FindWithTag(GamePhotoSceneManager::kFocusEffectTag);
        ASSERT_TRUE(ring);
        // The ring is drawn by the camera of its own layer, so that camera has to turn its
        // position back into pixels.
        EXPECT_NEAR(Camera::ForLayer(ring->Layer())->WorldToScreenPoint(ring->Position()).x, x, 1);
        Play("wait 1");
        // The ring is switched off and not destroyed, so the handle still works here.
        EXPECT_FALSE(ring->ActiveSelf());
    }
}

TEST_F(Photo, SlotsThatMoveOnWhileLoadingHoldOneUseEachAndLeaveNone) {
    EnterPhoto();
    // All five moves come without a frame between them, so slots are sent on to other pictures
    // while earlier ones are still loading. Those loads must give their use back when they finish.
    for (const float move : {-2.f, -2.f, -6.f, 2.f, 10.f}) Background().MoveImagBackground({move, 0, 0});
    Play("wait 1");
    // One for the centred picture and one for each neighbour.
    EXPECT_EQ(Uses(), 3);
    Background().MoveImagBackground({8, 0, 0});
    // Only the centred picture may keep its use, even though the move just before has started new
    // loads.
    Background().CleanPreloadedImageBackground();
    Play("wait 1");
    EXPECT_EQ(Uses(), 1);
    Play("tap button Common_Back\nuntil scene Main");
    EXPECT_EQ(Uses(), 0);
    // A count of zero is not enough: nothing may be left in memory that could still be cleaned up.
    for (const auto& [name, bundle] : Backgrounds()) EXPECT_FALSE(bundle->CanCleaned()) << name << " is still loaded";
}

TEST_F(Photo, APickedPictureJoinsTheRingAfterTheCentredOneAndABrokenFileDoesNot) {
    WriteFile(Pictures() / "flag.png", EncodePng(Flag()));
    WriteFile(Pictures() / "broken.jpg", "no picture");
    EnterPhoto();
    const int place = Place();
    Pick("broken.jpg");
    // A file that cannot be read is answered with a toast, and the ring stays as it was.
    EXPECT_EQ(TextOf("Toast"), "That picture cannot be opened.");
    Pick("Cancel");
    EXPECT_EQ(Place(), place);

    Pick("flag.png");
    // The picked picture is centred when it arrives. One step back reaches the old place and one
    // step forward the picked one again, so it stands between the old place and the next.
    Play("tap button Photo_ImageNext\nwait 2");
    EXPECT_EQ(Place(), place);
    Play("tap button Photo_ImagePrev\nwait 2");
    EXPECT_TRUE(Near(Sample(View(), .05f, .9f), kRed));
    Play("tap button Photo_ImagePrev\nwait 2");
    EXPECT_EQ(Place(), (place + 1) % int(Backgrounds().size()));
}

TEST_F(Photo, ItWorksWithoutThePreferredBackgroundsAndWithoutAny) {
    WriteFile(Pictures() / "flag.png", EncodePng(Flag()));
    EnterPhoto();
    // The table is exchanged while another scene is open, and takes effect when the photo scene is
    // entered again.
    Play("back\nuntil scene Map");
    const auto offerOnly = [](const std::string& url) {
        auto& table = Backgrounds();  // once, because asking for an empty table fills it
        table.clear();
        table.emplace("unasked", std::make_unique<ZimoDressAssetManager::TextureReference>(url, -1));
    };
    // The address is copied into a string first, because clearing the table destroys the entry
    // that it comes from.
    offerOnly(std::string(Backgrounds().begin()->second->Url()));
    EnterPhoto();
    EXPECT_EQ(Logged("there is no background"), 1);
    // A single background fills all three slots, and each slot holds a use of its own.
    EXPECT_EQ(Uses(), 3);

    Play("back\nuntil scene Map");
    offerOnly("file:///gone.texab");
    EnterPhoto();
    // An address with no file behind it leaves the background without a picture, yet the scene
    // must still become idle.
    EXPECT_FALSE(Background().BackgroundImageIsUpdated());
    EXPECT_TRUE(IsIdle());
    Play("back\nuntil scene Map");
    // The list of backgrounds is emptied together with the table. Otherwise the next request for
    // the empty table would fill it again.
    const_cast<ZimoDressGlobalInfo&>(ZimoDressAssetManager::SharedManager().GlobalPackInfo()).bgInfos = {};
    Backgrounds().clear();
    EnterPhoto();
    Play("tap button Photo_ImageNext\ndrag 0.15 1100 250 850 250");
    EXPECT_FALSE(Background().BackgroundImageIsUpdated());
    Pick("flag.png");
    // The picked picture is alone in the ring, so a step leads back to it.
    Play("wait 2\ntap button Photo_ImageNext\nwait 2");
    EXPECT_TRUE(Near(Sample(View(), .05f, .9f), kRed));
}

TEST_F(Photo, TheEffectsAlternateAndTheShowerFalls) {
    EnterPhoto();
    Play("wait 3\ntap button Common_Effect\nwait 0.3");
    EXPECT_TRUE(FindObject("Suit Effect")->Get<ParticleSystem>()->IsPlaying());
    // Only one of the two effects may come with each tap. This one has its turn at the second tap.
    EXPECT_FALSE(FindComponent<ZimoSkinnedMeshParticleEffect>());
    Play("tap button Common_Effect\nwait 0.3");
    EXPECT_TRUE(FindComponent<ZimoSkinnedMeshParticleEffect>());

    const auto shower = FindComponent<GamePhotoSceneManager>()->photoSceneEffect->Get<ParticleSystem>();
    // Checked before the tap, so that the particles found afterwards must come from it.
    EXPECT_FALSE(shower->IsAlive());
    Play("tap button Photo_Effect\nwait 0.3");
    EXPECT_FALSE(shower->Particles().empty());
}

TEST_F(Photo, TheCameraNeedsItsPermissionAndShowsUprightWithTheFrontOneMirrored) {
    // The first file is the camera that shows first, the second the one it switches to. The bottom
    // turns from blue to white after one second, which makes the running time visible.
    WriteCamera("back.mp4", [](float seconds) { return Flag(seconds < 1 ? kBlue : Color::White); });
    WriteCamera("front.mp4", [](float) { return Flag(Color::Black); });
    EnterPhoto();
    const int place = Place();
    Play("tap button Photo_ModeSwitch\ntap object Deny\nwait 3");
    // After a refusal the scene stays with its pictures, and the next tap on the button asks
    // again.
    EXPECT_EQ(Background().CurrBackgroundMode(), Mode::ImageMode);

    Play("tap button Photo_ModeSwitch\ntap object Allow\nuntil button Photo_CameraSwitch");
    EXPECT_FALSE(FindObject("Photo_ImageAlbum"));
    const auto shows = [](Color topLeft, Color bottom) {
        const Image view = View();
        return Near(Sample(view, .05f, .9f), topLeft, .1f) && Near(Sample(view, .05f, .1f), bottom, .1f);
    };
    Play("wait 0.4");
    EXPECT_TRUE(shows(kRed, Color::White));
    Play("wait 1");
    // White belongs to the second half of the recording. Blue one second later means that it has
    // begun again from the start.
    EXPECT_TRUE(shows(kRed, kBlue));
    EXPECT_FALSE(Near(Sample(View(), .44f, .45f), kBlue, .2f)) << "she stands before it";

    Play("drag 0.15 1100 250 850 250\ntap button Photo_CameraSwitch\nwait 2.5");
    // Green is now at the top left, where the unmirrored picture has red.
    EXPECT_TRUE(shows(kGreen, Color::Black));
    Shared<Orientation>().screen = ScreenOrientation::LandscapeRight;
    Play("wait 0.1");
    // The picture is turned by half: its black bottom comes to the top, and red, at the top right
    // in the mirrored picture, to the bottom left.
    EXPECT_TRUE(shows(Color::Black, kRed));

    // The second tap arrives while the first is still switching and must not turn the camera on
    // again. The swipe made in camera mode must not have moved the carousel either.
    Play("tap button Photo_ModeSwitch\ntap button Photo_ModeSwitch\nuntil button Photo_ImageAlbum\nwait 3");
    EXPECT_EQ(Background().CurrBackgroundMode(), Mode::ImageMode);
    EXPECT_EQ(Place(), place);
    EXPECT_EQ(CentredX(), 0);
    EXPECT_FALSE(FindObject("Camera Picture"));
}

TEST_F(Photo, NoCameraOrOneThatStaysDarkLeavesTheSceneUsable) {
    EnterPhoto();
    Play("tap button Photo_ModeSwitch\ntap object Allow\nwait 0.5");
    EXPECT_EQ(TextOf("Alert"), "There is no camera on this device.");
    Play("tap object First\nwait 0.5");
    EXPECT_TRUE(IsIdle());

    // The path is added to the options and the file written in one step. EnterTown is called
    // outright, because EnterPhoto alone would go on with the running game, which knows no camera.
    WriteFile(options.engine.cameraFiles.emplace_back(home.Path() / "dark.mp4"), "no video");
    EnterTown();
    EnterPhoto();
    // The permission given before the restart still holds, so no question is answered here.
    Play("tap button Photo_ModeSwitch\nwait 8");
    // Eight seconds without a picture are reported once, not again and again.
    EXPECT_EQ(Logged("delivers no picture"), 1);
    EXPECT_FALSE(FindObject("Photo_CameraSwitch"));
    Play("tap button Photo_ModeSwitch\nuntil button Photo_ImageAlbum");
}

}  // namespace
}  // namespace lark
