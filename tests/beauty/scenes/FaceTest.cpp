/*
 * Plays the choice of a face and the sliders of the salon through the running game. Pick and
 * GoToSalon drive the interface by script, and the results are read from the worn face, the shared
 * game data and the rendered picture. ExpectLook compares her with the wardrobe's table, exactly,
 * so it suits a face picked outside the salon, where no slider has limited its values. Fixed
 * screen coordinates are used in places, so a change of layout can break a test.
 */
#include "BeautyTest.h"
#include "bake/wardrobe/Table.h"
#include "beauty/face/FaceChannels.h"
#include "beauty/face/Face_Effect_Manager.h"
#include "beauty/face/GameChangeFace.h"
#include "beauty/face/GameFaceController.h"
#include "core/anim/ZimoRoleIdleAnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Panel.h"

namespace lark {
namespace {

// Columns of a shot from here on are left out, or a moved thumb would count as a change in her.
constexpr int kLeftOfTheSliders = 980;

class Faces : public BeautyTest {
protected:
    // Works from the town as well as the salon. The wait leaves time for the popup to go and the
    // new look to be put on.
    void Pick(int face) { Play(fmt::format("tap button Role_Plastic\ntap object Face{}\nwait 1.5", face)); }
    void GoToSalon() { Play("tap button Map_Role\nuntil scene Role"); }

    static Color32 Skin() { return WornFace().body->SharedMaterial()->MainColor().ToColor32(); }

    // The looks table is what the portraits are rendered from.
    static void ExpectLook(int face) {
        // Faces count from 1 and rows from 0.
        const bake::Row look = bake::ReadTable("content/wardrobe/looks.ini").at(face - 1);
        SCOPED_TRACE(look.Name());
        for (const std::string& item : look.Words("wears")) EXPECT_TRUE(Wears(item)) << item;
        EXPECT_EQ(Skin(), Color::From(Vec4(look.Tone("skin"), 1)).ToColor32());
        const WornFace worn;
        for (const auto& part : {worn.face, worn.eyelash, worn.eyecolor}) {
            // A morph that the table does not name must be 0, so anything left over from the
            // former face is noticed.
            for (int channel = 0; channel < part->MorphCount(); ++channel)
                EXPECT_EQ(part->MorphPercent(channel), look.Number(part->SharedMesh()->morphs[channel].name, 0));
        }
    }
};

TEST_F(Faces, EachFaceLooksLikeItsPortraitAndTheLastSurvivesARestart) {
    // From the second on, a face replaces another one picked here. The last, 3, is the one that
    // the restart has to bring back.
    for (int face : {2, 1, 4, 3}) {
        Pick(face);
        ExpectLook(face);
    }
    Play("restart");
    GoToTown();
    ExpectLook(3);
    EXPECT_TRUE(FindObject("Role_Plastic")->GetInChildren<SpriteWidget>()->spriteName == "header_003");
}

TEST_F(Faces, ThePopupTakesOnePickAndTheBackKeyClosesItFirst) {
    GoToSalon();
    // The two taps follow each other without a wait, and the second must not override the first.
    Play("tap button Role_Plastic\nuntil object Face2\nwait .5\ntap 835 260\ntap 835 550\nwait 1.5");
    EXPECT_EQ(GameData::SharedData().SelectedFaceType(), GameSelectFaceType::Face2);
    // The sliders have followed, and they reach 90 percent at most.
    EXPECT_NEAR(WornFace().face->MorphPercent(8), 90, .01f);
    EXPECT_NEAR(Skin().g, 108, 2);

    // The first back only closes the popup and leaves her in the salon; the next one leaves the
    // scene.
    Play("tap button Role_Plastic\nwait .5\nback\nwait 1");
    EXPECT_EQ(GameMainController::SharedController()->CurSceneId(), GameSceneId::Role);
    Play("back\nuntil scene Map");
}

TEST_F(Faces, LookingRoundTheSalonLeavesHerAsSheIs) {
    Pick(2);
    GoToSalon();
    const auto thumb = FindObject("Nose Height")->Find("Thumb");
    const Vec3 before = thumb->Position();
    // A mostly upright drag that begins on a thumb scrolls the list: the thumb rises with its row
    // and does not move sideways.
    Play("drag .5 object \"Nose Height/Thumb\" 1160 323\nwait .5");
    EXPECT_GT(thumb->Position().y, before.y);
    EXPECT_EQ(thumb->Position().x, before.x);
    Play("tap button Role_Plastic\ntap button Common_Close\nwait 1");
    EXPECT_FALSE(FindObject("Face1"));
    // Neither showing the sliders nor closing the popup without a pick may write values back, or
    // the exact comparison would fail.
    ExpectLook(2);
}

TEST_F(Faces, TheSliderListComesToRestOnWholeRowsAfterAThumbScrollsIt) {
    GoToSalon();
    const Handle<Panel> list = FindObject("Sliders")->Get<Panel>();
    ASSERT_TRUE(list);
    // A row and a quarter, which left to itself would cut the top row.
    Play("drag .8 object \"Eye Spacing/Thumb\" 1180 320\nwait 1");
    const float offset = std::abs(list->clipOffset.y);
    // One whole row is 90, so the quarter beyond it is undone.
    EXPECT_NEAR(offset, 90, .01f);
    Play("drag .8 object \"Nose Height/Thumb\" 1180 500\nwait 1");
    EXPECT_NEAR(std::abs(list->clipOffset.y), 0, .01f);
}

TEST_F(Faces, ASecondControllerAndASpentEffectRemoveThemselves) {
    const auto first = GameFaceController::SharedController();
    const Handle<SceneObject> object = CreateObject();
    object->Add<GameFaceController>();
    object->Add<Face_Effect_Manager>().LifeTime = .5f;
    // At .4 seconds the extra controller has gone but its object is still there; at .6 the
    // effect's lifetime of .5 has passed and the handle to the object is empty.
    Play("wait .4");
    EXPECT_FALSE(object->Get<GameFaceController>());
    Play("wait .2");
    EXPECT_FALSE(object);
    EXPECT_TRUE(first && GameFaceController::SharedController() == first);
}

TEST_F(Faces, EverySliderAndTheDiceChangeThePicture) {
    GoToSalon();
    // Her idle movement would change the picture by itself. Two equal shots after the wait confirm
    // that she is still before anything is compared.
    GameMainController::SharedController()->SceneCharacterTrans()->Get<ZimoRoleIdleAnimationPlayer>()->SetEnabled(
        false);
    Play("wait 8");
    Image before = driver->Shot();
    ASSERT_EQ(Differences(before, driver->Shot(), kLeftOfTheSliders), 0);
    const auto expectChange = [&](const std::string& what) {
        const Image after = driver->Shot();
        // The exchange makes this shot the next one's reference, so a slider is measured against
        // the picture that the one before it left.
        EXPECT_GT(Differences(std::exchange(before, after), after, kLeftOfTheSliders), 300) << what;
    };

    const auto sliders = FindComponents<GameChangeFace>();
    ASSERT_EQ(sliders.size(), kFaceRowCount);
    for (const auto& slider : sliders) {
        if (slider->index == 6) Play("drag .5 1045 550 1045 50\nwait 1");
        // Goes to the farther end, so the value moves by at least half: .5 goes to 1, and .7 to 0.
        // The drag of 190 must reach the end of the track, as the value is compared exactly.
        const bool toRight = GameData::SharedData().mUisliderValue[slider->index] <= .5f;
        Words thumb(fmt::format("object \"{}/Thumb\"", slider->Name()));
        const Vec2 from = driver->Await(Target(thumb));
        driver->Drag(.4f, {from, from + Vec2(toRight ? 190 : -190, 0)});
        EXPECT_EQ(GameData::SharedData().mUisliderValue[slider->index], toRight ? 1 : 0) << slider->Name();
        expectChange(slider->Name());
    }
    Play("tap button Role_Reset");
    expectChange("the dice");
}

TEST_F(Faces, ANewFaceUnlocksTheHairThatASuitHidAndForgetsTheMixedSkin) {
    PutOn("suit", "suit_001");
    GoToSalon();
    Play("tap 1250 73\ntap 1270 163");
    // The suit keeps the hair slider locked, so it stays in the middle while the skin is darkened.
    // After another face is picked, the same taps do change the hair.
    EXPECT_EQ(GameData::SharedData().mUisliderValue[kHairRow], .5f);
    EXPECT_LT(Skin().r, 140);

    Pick(3);
    const Color natural = WornFace().hair->SharedMaterial()->GetColor("_Graycolor");
    Play("tap 1250 73\ntap 1270 163\nback\nuntil scene Map");
    EXPECT_NE(WornFace().hair->SharedMaterial()->GetColor("_Graycolor"), natural);
    Pick(1);
    // Picking once more replaces the mixed skin, and the stored colour agrees with the one she
    // shows.
    EXPECT_EQ(GameData::SharedData().CurrentPlayerSkinColor().WithAlpha(1).ToColor32(), Skin());
}

TEST_F(Faces, ALookEndedOverTheSlidersIsHeldUntilOneEndsOnHer) {
    GoToSalon();
    const auto heroine = GameMainController::SharedController()->SceneCharacterTrans();
    const Animator& animator = *heroine->Get<Animator>();
    const auto idles = [&] { return heroine->Get<ZimoRoleIdleAnimationPlayer>()->Enabled(); };

    // Up, then across onto the sliders, where the finger is lifted: she looks up and stays so.
    Play("drag .5 400 600 400 300 1200 300");
    // Passes only when the full three seconds go by with neither sign that the look has ended.
    EXPECT_FALSE(driver->WaitUntil([&] { return idles() || animator.IsPlaying("face_headup0"); }, 3));
    EXPECT_EQ(heroine->LocalEuler().y, 0);

    Play("drag .5 400 300 400 600\nwait .1");
    EXPECT_TRUE(animator.IsPlaying("face_headdown0"));
    Play("wait 3");
    EXPECT_TRUE(idles());
    Play("drag .5 500 400 400 400");
    EXPECT_TRUE(idles());
    // A drag of 100 to the left turns her by about 50 degrees, and the idle player stays enabled
    // throughout.
    EXPECT_NEAR(heroine->LocalEuler().y, 50, 8);
}

}  // namespace
}  // namespace lark
