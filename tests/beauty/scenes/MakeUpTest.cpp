/*
 * Plays the make-up scene with its tools, its worn products and its panels. Choose selects a
 * product, and Dab then drags the tool that this brings up, turning a texel of the face into a
 * place on the screen. Paint reads the face's texture back, so tests can compare it before and
 * after a step. The other checks look at the dresser, the score and the objects in the scene.
 * Enter expects the town map, and Leave returns to it.
 */
#include "BeautyTest.h"
#include "beauty/makeup/GameMakeUpSceneManager.h"
#include "dance/score/GameScoreManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"

namespace lark {
namespace {

class MakeUp : public BeautyTest {
protected:
    void Enter() { Play("tap button Map_Makeup\nuntil scene MakeUp\nwait 1"); }
    void Leave() { Play("back\nuntil scene Map"); }
    // The product must be on show in its category; products further down need the list scrolled
    // first.
    void Choose(const std::string& category) {
        Tap("Category_" + category);
        Tap("_" + category + "_002");
        Play("wait 1.5");
    }

    static Image Paint() { return WornFace().face->SharedMaterial()->MainTexture()->Pixels(); }
    static int Score() { return GameScoreManager::SharedScore().SceneScore(GameSceneNames::MakeUp); }
    static Vec2 OnScreen(Vec3 world) { return Camera::Main()->WorldToScreenPoint(world); }

    // Of the vertex of the face's front that lies nearest to the texel.
    static Vec2 OnScreen(glm::ivec2 texel) {
        const auto face = WornFace().face;
        const Vertex nearest = std::ranges::min(face->SharedMesh()->vertices, {}, [&](const Vertex& vertex) {
            return glm::distance(vertex.uv * 1024.f, Vec2(texel)) + (vertex.normal.z < 0 ? 1e3f : 0);
        });
        return OnScreen(face->Object().TransformPoint(nearest.position));
    }

    // Takes the tool off its middle, and brings its tip down on the texel by a way round the face.
    void Dab(glm::ivec2 texel) {
        const Vec2 grip = OnScreen(FindObject("Tool")->Position()) + Vec2(30, 40);
        const Vec2 fromTip = grip - OnScreen(FindWithTag("Res_Point")->Position()), goal = OnScreen(texel) + fromTip;
        driver->Drag(
            3, {grip, {1000, grip.y}, {1000, 700}, {goal.x, 700}, goal, goal + Vec2(10, 0), goal - Vec2(10, 0), goal});
    }
};

TEST_F(MakeUp, EachToolPaintsUnderItsTipWithinItsRegionAndThePaintLastsUntilTheNextVisit) {
    struct Case {
        const char *category, *mask;
        glm::ivec2 texel;
        // The same spot on the other half of the face, mirrored about column 566: 355 and 777 both
        // lie 211 away from it. The lips lie on that column and have no such twin.
        std::optional<glm::ivec2> untouched;
    };
    const Case cases[] = {{"lipstick", "lipstick", {566, 355}},
                          {"lip_gloss", "lipstick", {566, 355}},
                          {"cheek", "cheek", {355, 445}, {{777, 445}}},
                          {"eyeshadow", "eyeshadow", {404, 635}, {{728, 635}}},
                          {"eyeliner", "eyeline", {404, 628}, {{728, 628}}}};
    Enter();
    const Image bare = Paint();
    for (const auto& [category, maskName, texel, untouched] : cases) {
        SCOPED_TRACE(category);
        Choose(category);
        const Image before = Paint();
        Dab(texel);
        const Image after = Paint();
        EXPECT_NE(after.At(texel.x, texel.y), before.At(texel.x, texel.y));
        if (untouched) EXPECT_EQ(after.At(untouched->x, untouched->y), before.At(untouched->x, untouched->y));

        const Image mask = Load<Texture>(fmt::format("Makeup/{}_mask", maskName))->Pixels();
        int strays = 0;
        for (int y = 0; y < after.height; ++y)
            for (int x = 0; x < after.width; ++x)
                strays += after.At(x, y) != before.At(x, y) &&
                          mask.At(x * mask.width / after.width, y * mask.height / after.height).a == 0;
        EXPECT_EQ(strays, 0);
        // Products that are painted on never count as worn, and the lashes, which fade while an
        // eye tool is at work, must be back to full.
        EXPECT_FALSE(Wears(fmt::format("{}_002", category)));
        EXPECT_EQ(WornFace().eyelash->SharedMaterial()->MainColor().a, 1);
    }

    const Image painted = Paint();
    Play("drag .4 1300 550 1300 150\nwait 1");
    // These categories lie further down the list, hence the scrolling before and after them.
    for (const char* category : {"eyelash", "eyecolor", "painting"}) Choose(category);
    Play("drag .4 1300 150 1300 550\nwait 1");
    Choose("eyebrow");
    Play("tap button Common_Next\nuntil scene Photo");
    EXPECT_EQ(Score(), 35);
    // The products worn since then have not touched the paint, and it is still there in the photo
    // scene. A fresh visit begins with the bare face.
    EXPECT_TRUE(Paint().pixels == painted.pixels);
    Leave();
    Enter();
    EXPECT_TRUE(Paint().pixels == bare.pixels);

    // Too little to replace a score.
    Choose("cheek");
    Leave();
    EXPECT_EQ(Score(), 35);
}

TEST_F(MakeUp, WornProductsGoOnAndOffAndFitHerEyes) {
    PutOn("glasses", "glasses_001");
    const auto glasses = ZimoDressController::SharedController()->RendererOfCategory("glasses");
    Enter();
    // Glasses are hidden during make-up without being taken off, and return when she leaves.
    EXPECT_FALSE(glasses->IsRunning());
    for (const std::string category : {"eyebrow", "eyelash", "eyecolor", "painting"}) {
        if (category != "eyebrow") Tap("Category_" + category);
        // The first tap puts the product on and the second takes it off.
        for (const bool worn : {true, false}) {
            Tap("_" + category + "_002");
            EXPECT_EQ(Wears(category + "_002"), worn) << category;
            // Checked after each change, because a newly fitted lash or eye colour must take on
            // the shape of her eyes, and so must the one that comes back.
            EXPECT_EQ(WornFace().eyelash->MorphPercent(3), 56.2f);
            EXPECT_EQ(WornFace().eyecolor->MorphPercent(3), 56.2f);
        }
        if (category == "eyebrow") Play("drag .4 1300 550 1300 150\nwait 1");
    }
    Leave();
    EXPECT_TRUE(glasses->IsRunning());
}

TEST_F(MakeUp, APatternIsWholeWhenChosenAgainAndGivenBackInTheEnd) {
    Enter();
    Choose("lipstick");
    const auto& textures = ZimoDressAssetManager::SharedManager().LoadedTextureBundleDatas();
    // Choosing the product takes one use of its texture. After the visit the texture is either
    // unloaded or has no user left.
    EXPECT_EQ(textures.at("lipstick_002")->UseCount(), 1);
    // Goes to another pattern and back again, so the dab below shows whether the first one still
    // paints its own colour.
    for (const char* product : {"_lipstick_002", "_lipstick_001", "_lipstick_002"}) Tap(product);
    Play("wait 1");
    Dab({566, 355});
    const Color32 lip = Paint().At(566, 355);
    EXPECT_TRUE(lip.r > 180 && lip.g < 110) << "not red";
    Leave();
    for (const char* name : {"lipstick_001", "lipstick_002"})
        EXPECT_TRUE(!textures.contains(name) || textures.at(name)->UseCount() == 0) << name;
}

TEST_F(MakeUp, OnlyTheToolPaintsAndTapsMoveOrDismissIt) {
    Enter();
    const Image bare = Paint();
    Choose("cheek");
    ASSERT_TRUE(FindObject("Page"));
    Play("tap 450 560");
    // The tool comes to rest 352 above the place that was tapped.
    EXPECT_LT(glm::distance(OnScreen(FindObject("Tool")->Position()), Vec2(450, 208)), 2);
    // Begins beside the tool, so it must dismiss the page without leaving any paint.
    Play("drag .5 700 560 640 560");
    EXPECT_FALSE(FindObject("Page"));
    EXPECT_TRUE(Paint().pixels == bare.pixels);
    Play("tap 950 60\nwait .1");
    EXPECT_FALSE(FindObject("Tool"));
    // A new choice brings the tool back, but the page does not appear a second time.
    Tap("_cheek_001");
    EXPECT_TRUE(FindObject("Tool"));
    EXPECT_FALSE(FindObject("Page"));
}

TEST_F(MakeUp, AHeldEyeToolSoundsAndFadesTheLashesAndADragBesideItMakesHerBow) {
    Enter();
    Choose("eyeliner");
    const auto tool = FindObject("Tool");
    bool sounded = false;
    float faintest = 1;
    // Looks once per frame, as the sound and the fading exist only while the tool is held. The
    // routine works through the lambda's references, so the lambda and the locals must outlive it.
    const auto watch = [&]() -> Routine {
        for (; tool; co_await NextFrame()) {
            sounded |= tool->Get<AudioSource>()->IsPlaying();
            faintest = std::min(faintest, WornFace().eyelash->SharedMaterial()->MainColor().a);
        }
    };
    const auto room = FindComponent<GameMakeUpSceneManager>();
    RoutineHandle watcher = room->Start(watch());
    Play("drag .5 object Tool 600 500");
    // Stopped by hand, since the tool is still there and the loop would go on into the next drag.
    watcher.Stop();
    EXPECT_TRUE(sounded);
    EXPECT_FLOAT_EQ(faintest, .3f);

    Play("wait 1\ndrag .5 300 200 300 500\nwait .1");
    EXPECT_TRUE(
        GameMainController::SharedController()->SceneCharacterTrans()->Get<Animator>()->IsPlaying("face_headdown0"));
}

TEST_F(MakeUp, PanelsComeBackRebuiltOnRequestAndBackLeadsToTheWardrobe) {
    Enter();
    const auto category = FindObject("Category_eyebrow"), icon = FindObject("_eyebrow_002");
    ASSERT_TRUE(category && icon);
    FindComponent<GameMakeUpSceneManager>()->UpdateDressPanel(true);
    Play("wait 2");
    // Both handles have gone empty because the panels were built anew, so the icon has to be
    // looked up again by its name.
    EXPECT_FALSE(category || icon);
    Tap("_eyebrow_002");
    EXPECT_TRUE(Wears("eyebrow_002"));
    Play("tap button Common_Back\nuntil scene Dress");
}

}  // namespace
}  // namespace lark
