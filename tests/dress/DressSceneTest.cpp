/*
 * Starts the game, goes through the map into the boutique and dresses her there by touches, as a
 * player would. The fixture turns names of items and categories, points on her body and values of
 * the slider into taps, and the tests then ask the controller, the icons, the materials or a
 * screenshot what came of them. Several tests change the shared tables or the catalogue while the
 * scene is already open, before the category or step that reads them is opened. The final test has
 * a fixture of its own, because it has to set its options before the game starts.
 */
#include <gmock/gmock.h>

#include "core/GameMainController.h"
#include "dress/catalogue/ZimoDressAssetManager.h"
#include "dress/controller/ZimoDressController.h"
#include "dress/scene/GameDressSceneManager.h"
#include "dress/widgets/GameDressColorController.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "support/GameTest.h"

namespace lark {
namespace {

class DressScene : public GameTest {
protected:
    void SetUp() override {
        Start([] { Shared<Preferences>().SetInt("isFristOpenGame", 1); });
        Play("until scene Main\ntap button Main_Start\nuntil scene Map");
        // Taken on the map, before the boutique moves the content root, so that a test can check
        // that leaving puts it back.
        poseInTown = Main().SceneContentRootTrans()->LocalToWorld();
        Play("tap button Map_Dressup\nuntil scene Dress");
    }

    static GameMainController& Main() { return *GameMainController::SharedController(); }
    static ZimoDressController& Dress() { return *ZimoDressController::SharedController(); }
    static ZimoDressAssetManager& Manager() { return ZimoDressAssetManager::SharedManager(); }
    // To stand in for packs other than the shipped ones.
    template <class Info>
    static Info& Edit(const Info& info) {
        // The edit goes into the shared catalogue itself, so whoever holds the same record sees
        // it. Casting const away like this is allowed only for objects that were not created
        // const.
        return const_cast<Info&>(info);
    }
    static std::string OpenCategory() {
        // For use while the boutique is the current scene, since the scene manager is taken to be
        // its own.
        return Main().CurrSceneManager().As<GameDressSceneManager>()->CurrUICategoryData()->Name();
    }
    static bool SliderShows() {
        return FindWithTag(GameDressColorController::kSliderTag)->GetInParents<ZimoUITransitionPlayer>()->IsShowed();
    }
    static bool IconIsSelected(const std::string& item) {
        // An icon's object is named after its item with an underscore in front, so tops_002 is
        // found as _tops_002. The item's category has to be open, or there is no such object.
        return FindObject("_" + item)->Get<GameUIDressIconSpriteButton>()->Selected();
    }

    void Tap(const std::string& object) { Play("tap object \"" + object + "\""); }
    // The waits give transitions time to end before the tap and after it. Tests of hasty tapping
    // call Tap instead and choose their own pauses.
    void Open(const std::string& category) {
        driver->Wait(1.5f);
        Tap("Category_" + category);
        driver->Wait(2);
    }

    // Of the point at that height on her middle line, or that far before it.
    static Vec2 ScreenPointAt(float height, float forward = 0) {
        return Main().SceneMainCamera()->WorldToScreenPoint(
            Main().SceneCharacterTrans()->TransformPoint({0, height, forward}));
    }
    // Value .5 is the centre of the touch area and the range from 0 to 1 spans 380 pixels, so 0
    // lies 190 from the centre. Values outside the range are allowed: -.1 gives -228, which is 38
    // pixels past the end.
    static Vec2 SliderPointAt(float value) {
        const Rect area = *FindWithTag(GameDressColorController::kSliderTag)->Get<TouchArea>()->ScreenRect();
        return area.Center() + Vec2(0, (value - .5f) * 380);
    }

    // Between the slider and the wardrobe. The boutique itself has next to none there.
    int GreenPixels() {
        // Counts over the full height but only in columns 220 to 639. A pixel is green if it leads
        // both red and blue by more than 30: (100, 131, 100) counts and (100, 130, 100) does not.
        // Callers compare two counts, so that a few green pixels of the backdrop do no harm.
        const Image shot = driver->Shot();
        int count = 0;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 220; x < 640; ++x) {
                const Color32 pixel = shot.At(x, y);
                count += pixel.g > pixel.r + 30 && pixel.g > pixel.b + 30;
            }
        }
        return count;
    }

    Mat4 poseInTown{1};
};

TEST_F(DressScene, InEveryCategoryATapPutsAnItemOnWithinSixFramesAndAnotherTakesItOff) {
    const auto categories = DressCategorySteps().UICategoriesOf(0);
    ASSERT_EQ(categories.size(), 12u);
    for (const auto* category : categories) {
        Open(category->Name());
        const DressIconItems items = category->Items();
        // The icons are sorted by name, so this one needs no scrolling.
        DressNames names;
        for (const auto* item : items) names.push_back(item->Name());
        std::ranges::sort(names);
        EXPECT_TRUE(category->CategoryItemPackDatas().front()->ItemDatas().contains(names.front()))
            << "It opens on something else than its button shows: " << names.front();
        const std::string name = names.at(3);
        SCOPED_TRACE(name);
        // A short list is filled up to ten cells: a category of four items still has ten buttons,
        // one of fifteen has fifteen.
        EXPECT_EQ(FindComponents<GameUIDressIconSpriteButton>().size(), std::max<size_t>(items.size(), 10));

        int64_t clickFrame = 0, wornFrame = 0;
        // Declared after the two counters that its callbacks write to, so it is destroyed before
        // them at the end of each round.
        Tracked watcher;
        FindObject("_" + name)->Get<TouchArea>()->onClick.Subscribe(&watcher, [&] { clickFrame = Time::Frame(); });
        World::Current().On(Phase::Draw).Subscribe(&watcher, [&] {
            // Zero stands for not yet worn, so the first drawn frame that finds the item on her is
            // kept and later ones do not overwrite it.
            if (!wornFrame && Dress().StyleItemIsDressed(name)) wornFrame = Time::Frame();
        });
        Tap("_" + name);
        driver->Wait(1);
        ASSERT_TRUE(Dress().StyleItemIsDressed(name));
        EXPECT_LE(wornFrame - clickFrame, 6);
        EXPECT_TRUE(IconIsSelected(name));
        // The slider has to follow the table in GameData: it shows for a category that may be dyed
        // and stays away for the others.
        EXPECT_EQ(SliderShows(), GameData::SharedData().GetDressSupportChangeColor(category->Name()));

        Tap("_" + name);
        driver->Wait(.5f);
        EXPECT_FALSE(Dress().StyleItemIsDressed(name));
        EXPECT_FALSE(IconIsSelected(name));
    }

    Play("back\nuntil scene Map");
    EXPECT_TRUE(ZimoDressAssetManager::SharedManager().LoadedUiAtlasBundleDatas().empty());
    // Compared without tolerance, so the old matrix has to come back exactly.
    EXPECT_EQ(Main().SceneContentRootTrans()->LocalToWorld(), poseInTown);
}

TEST_F(DressScene, ATopAndASkirtTakeTheDressesPlaceAndNextLeadsToTheMakeUp) {
    for (const std::string category : {"tops", "skirt"}) {
        Open(category);
        Tap("_" + category + "_002");
    }
    Play("wait .5\ntap button Common_Next");
    // Looked at while the change of scene is still under way: this scene has stopped, and the next
    // one is so far only named.
    EXPECT_FALSE(Main().CurrSceneManager()->IsPlaying());
    EXPECT_EQ(Main().mWillEnteredSceneId, GameSceneId::MakeUp);
    EXPECT_TRUE(Dress().StyleItemIsDressed("tops_002") && Dress().StyleItemIsDressed("skirt_002"));
    // No tap took the dress off. It had to give way to the top and the skirt, with which it cannot
    // be worn.
    EXPECT_FALSE(Dress().RendererOfCategory("dress"));
    EXPECT_EQ(GameData::SharedData().GetScenePopularValue(GameSceneId::Dress), 30);
}

TEST_F(DressScene, TheSliderDyesDressAndHairAndItsStartGivesTheirColourBack) {
    constexpr float kGreen = .47f;
    for (const char* category : {"dress", "hair"}) {
        SCOPED_TRACE(category);
        Open(category);
        // The count before dyeing is the yardstick for both checks: the dye must add more than
        // 4000 green pixels, and giving the colour back must leave fewer than 500 of them.
        const int before = GreenPixels();
        driver->Tap(SliderPointAt(kGreen));
        EXPECT_GT(GreenPixels(), before + 4000);
        // Ends beyond the start of the slider, so a finger that overshoots has to give the undyed
        // colour too, not just one that stops at 0.
        driver->Drag(.3f, {SliderPointAt(kGreen), SliderPointAt(-.1f)});
        EXPECT_LT(GreenPixels(), before + 500);
    }

    // The loop ended with her hair, so its category is still open and this drag dyes it.
    // Overshooting to 1.1 must give the colour at the top end.
    driver->Drag(.3f, {SliderPointAt(0), SliderPointAt(1.1f)});
    const Color top = Dress().RendererOfCategory("hair")->SharedMaterial()->GetColor("_Graycolor");
    EXPECT_LT(glm::distance(top.ToVec4(), Color::Hex(0x35203f).ToVec4()), .02f);
}

// A hood hides her hair and brings a fringe of its own, which is the colour of her hair, dyed or not, and not the
// colour that it was made in.
TEST_F(DressScene, UnderAHoodHerFringeKeepsTheColourOfHerHair) {
    // The hood has several materials, and the fringe is known as the first of them with a
    // _Graycolor.
    const auto fringe = [] {
        for (const MaterialRef& material : Dress().RendererOfCategory("suit")->SharedMaterials())
            if (material->HasProperty("_Graycolor")) return material->GetColor("_Graycolor").ToVec4();
        // ADD_FAILURE marks the test as failed but does not leave the function, so a value has to
        // be returned after it.
        ADD_FAILURE() << "the hood has no fringe";
        return Vec4();
    };
    const auto hair = [] {
        return Dress().RendererOfCategory("hair")->SharedMaterial()->GetColor("_Graycolor").ToVec4();
    };
    const Vec4 own = hair();
    Open("suit");
    Tap("_suit_002");
    driver->Wait(1);
    EXPECT_LT(glm::distance(fringe(), own), .01f);

    // A second tap takes the hood off again, so that her hair shows and can be dyed.
    Tap("_suit_002");
    driver->Wait(1);
    Open("hair");
    driver->Tap(SliderPointAt(.47f));
    driver->Wait(.5f);
    const Vec4 dyed = hair();
    // Without this the last check would prove nothing: if the dye had not taken, a fringe in the
    // old colour would pass it as well.
    ASSERT_GT(glm::distance(dyed, own), .1f);
    Open("suit");
    Tap("_suit_004");
    driver->Wait(1);
    EXPECT_LT(glm::distance(fringe(), dyed), .01f);
}

TEST_F(DressScene, ATapOnAGarmentOpensItsCategoryAndTouchesTurnZoomAndLiftHer) {
    SceneObject& content = *Main().SceneContentRootTrans();
    // Another category than the dress's is opened first, so that the tap on the garment has
    // something to change.
    Open("pants");
    driver->Tap(ScreenPointAt(.3f));
    driver->Wait(2);
    EXPECT_EQ(OpenCategory(), "dress");
    EXPECT_TRUE(FindObject("Category_dress")->Get<GameUIDressCategoryFrameSpriteButton>()->Selected());
    EXPECT_TRUE(SliderShows());

    Play("drag .5 330 400 530 400");
    // 200 pixels to the right turn her by about -100 degrees, half a degree for a pixel. WrapAngle
    // makes the angle signed, so that it can be compared with -100 and not with 260.
    EXPECT_NEAR(ZimoGlobalDefs::WrapAngle(Main().SceneCharacterTrans()->LocalEuler().y), -100, 12);

    Play("pinch .5 430 300 100 200");
    EXPECT_GT(content.LocalScale().x, 1.7f);
    const float before = ScreenPointAt(.3f).y;
    Play("drag .5 700 400 700 300");
    // The script's y falls by 100 while her screen point's y grows by 100: the two count in
    // opposite directions. One pixel of drag moves her by about one pixel, although she is zoomed
    // in.
    EXPECT_NEAR(ScreenPointAt(.3f).y - before, 100, 20);

    // However far she is dragged, the backdrop covers the screen.
    const Handle<SceneObject> backdrop = Main().SceneBackgroundRootTrans();
    // The backdrop's lower and upper edges are at -1 and 1 in its own space, and the screen runs
    // from 0 to 1 in the viewport. It is covered while the lower edge is at 0 or below and the
    // upper one at 1 or above.
    const auto edge = [&](float side) {
        return Main().SceneMainCamera()->WorldToViewportPoint(backdrop->TransformPoint({0, side, 0})).y;
    };
    // Two long drags one after the other, so that she is pushed against the limit and not just
    // towards it.
    Play("drag .3 700 740 700 20\ndrag .3 700 740 700 20");
    EXPECT_LE(edge(-1), 0);
    Play("drag .3 700 20 700 740\ndrag .3 700 20 700 740");
    EXPECT_GE(edge(1), 1);

    Play("tap 800 200\nwait 2.1");
    // One tap beside her undoes the turn, the zoom and the lift together, and the scale must be
    // exactly 1 again.
    EXPECT_EQ(content.LocalScale(), Vec3(1));
    EXPECT_NEAR(ZimoGlobalDefs::WrapAngle(Main().SceneCharacterTrans()->LocalEuler().y), 0, .01f);
}

TEST_F(DressScene, OtherTablesGiveFurtherStepsAndACellThatClearsACategory) {
    using enum GameDressMainCategory;
    GameData& data = GameData::SharedData();
    // The tables are changed before the categories concerned are opened, so the new cell and the
    // new steps appear without a restart.
    data.mDressAllowCleanUICategories = {"wings"};
    data.mDressCategoryStepOrders = {Dressup, Skins, Spa};
    data.mDressCategoryStepInfos[Spa] = {{GameDressSubCategory::Shoes, "shoes"}};

    Open("wings");
    Tap("_fur_001");
    driver->Wait(.5f);
    ASSERT_TRUE(Dress().StyleItemIsDressed("fur_001"));
    // The clearing cell follows the naming of the icons: an underscore, then its name _Clear.
    Tap("__Clear");
    driver->Wait(.5f);
    EXPECT_FALSE(Dress().StyleItemIsDressed("fur_001"));

    // No skin has a button, so that step is passed over both ways.
    Play("tap button Common_Next\nwait 3");
    EXPECT_EQ(OpenCategory(), "shoes");
    EXPECT_EQ(FindComponents<GameUIDressCategoryFrameSpriteButton>().size(), 1u);
    Play("tap button Common_Back\nwait 3");
    EXPECT_EQ(OpenCategory(), "dress");
    EXPECT_TRUE(SliderShows());
}

TEST_F(DressScene, ATapOnASuitPutsItsMembersOnAndEverythingElseOff) {
    for (const std::string name : {"suit_001", "tops_002", "skirt_002"}) {
        // The category is the part of the name before the underscore: tops_002 is looked up under
        // tops.
        auto* item =
            AsStyleItem(Manager().StyleCategoryData(name.substr(0, name.find('_')))->ItemDatas().at(name).get());
        // Membership is kept on both sides, in the item's own list of suits and in the suit's list
        // of items, so both have to be filled.
        Edit(item->StyleItemInfo()).inSuits = {"picnic"};
        Edit(Manager().SuitDatas())["picnic"][name] = item;
    }
    GameData::SharedData().mDressAllowShowSuitUICategories = {"suit"};
    Open("tops");
    // Members of a suit are now shown in the suit category alone, so the top has lost its icon
    // here.
    EXPECT_FALSE(FindObject("_tops_002"));
    Open("wings");
    // Something that is no member is put on first, so that there is something for the suit to take
    // off.
    Tap("_fur_001");
    Open("suit");

    Tap("_suit_001");
    driver->Wait(1);
    EXPECT_TRUE(IconIsSelected("suit_001"));
    EXPECT_TRUE(Dress().StyleItemIsDressed("tops_002") && Dress().StyleItemIsDressed("skirt_002"));
    // The item suit_001 is a member too, yet it is not worn in the end: the top and the skirt take
    // its place, and its icon merely starts the change.
    for (const char* gone : {"suit", "fur", "dress"}) EXPECT_FALSE(Dress().RendererOfCategory(gone)) << gone;
    for (const char* basic : {"face", "body", "hair"}) EXPECT_TRUE(Dress().RendererOfCategory(basic)) << basic;
    driver->Wait(2);
    // The icon is selected just for a while after the tap, since its own item is not on her.
    EXPECT_FALSE(IconIsSelected("suit_001"));
}

TEST_F(DressScene, SkinsWithIconsAreAStepOfTheirOwn) {
    GameData::SharedData().mDressCategoryStepOrders.push_back(GameDressMainCategory::Skins);
    // The new category borrows the button of the hair category, and the skins below borrow a hair
    // icon with its atlas and pack, so that no new pictures are needed.
    Manager().AddUICategoryData(
        std::make_unique<ZimoUIDressSkinCategoryData>("skin", Manager().DressUICategoryData("hair")->UIItemData()));
    // After the loop one holds the skin she has and the other the last of those that she has not.
    std::string hers, other;
    for (const auto& [name, skin] : Manager().SkinCategoryData()->ItemDatas()) {
        Edit(*skin->itemInfo).icon = "hair_001";
        Edit(*skin->itemInfo).iconInUiAtlas = "icons_hair";
        skin->linkedIconPackBundleData =
            Manager().DressUICategoryData("hair")->Items().front()->linkedIconPackBundleData;
        (Dress().StyleItemIsSkinned(name) ? hers : other) = name;
    }
    Play("wait 1.5\ntap button Common_Next\nwait 3");
    EXPECT_TRUE(IconIsSelected(hers));

    Tap("_" + other);
    driver->Wait(.5f);
    EXPECT_TRUE(Dress().StyleItemIsSkinned(other));
    EXPECT_TRUE(IconIsSelected(other));
    EXPECT_FALSE(IconIsSelected(hers));
    Play("back\nwait 3");
    EXPECT_EQ(OpenCategory(), "dress");
}

TEST_F(DressScene, IconsThatAreSlowToFailLockNothingEvenWhenOpenedWhileOthersSlideIn) {
    // Eight or so pauses, from .3 seconds up in steps of .05, so that the second tap falls at
    // different moments of the slide.
    for (float pause = .3f; pause < .7f; pause += .05f) {
        Open("suit");
        ASSERT_EQ(OpenCategory(), "suit") << pause;
        Tap("Category_dress");
        driver->Wait(pause);
        // It is no file, so it is tried for as long as a server is.
        Manager().LoadedUiAtlasBundleDatas()["icons_hair"] =
            std::make_unique<ZimoAssetBundleUiAtlasAssetRefData>("nowhere", 1);
        Tap("Category_hair");
        driver->Wait(5);
    }
    // It is not taken for granted whether she wears this hair already: the tap has to reverse it,
    // whichever way it stood.
    const bool wasWorn = Dress().StyleItemIsDressed("hair_003");
    driver->Wait(1);
    Tap("_hair_003");
    Play("wait .5\nback\nuntil scene Map");
    EXPECT_NE(Dress().StyleItemIsDressed("hair_003"), wasWorn);
}

TEST_F(DressScene, AnImpatientChildNeverLocksTheWardrobeOrGetsASliderWithNothingToDye) {
    driver->Wait(1.5f);
    for (float pause = 0; pause < 1.2f; pause += .15f) {
        Tap("Category_hair");
        driver->Wait(pause);
        Tap("Category_wings");
        driver->Wait(2.5f);
        // Which of the two taps wins depends on the pause and is left open. The slider must agree
        // with the winner: hair can be dyed, wings cannot.
        EXPECT_EQ(SliderShows(), OpenCategory() == "hair") << pause;
        Open("suit");
        ASSERT_EQ(OpenCategory(), "suit") << pause;
    }
    Play("tap object \"Category_hair\"\nwait .7\ntap button Common_Back\nuntil scene Map");
}

// Every frame drawn, as on a phone: what the curtain covered is ready, and what a tap brings meets no kind of draw
// that the renderer has not made: a garment's sparkle, garments of each category, the make-up on her, its tools and
// the lesson's ghost of a tool.
using DrawnDressScene = GameTest;
TEST_F(DrawnDressScene, AfterTheCurtainTheGarmentsAndMakeUpThatTapsBringMeetNoNewKindOfDraw) {
    options.drawEveryFrame = true;
    Start([] { Shared<Preferences>().SetInt("isFristOpenGame", 1); });
    Play("until scene Main\ntap button Main_Start\nuntil scene Map\ntap button Map_Dressup\nuntil scene Dress");
    std::vector<std::string> met;
    // Listens from here on, after the curtain, so kinds of draw that were met behind it are not
    // counted.
    const Log::Listener listener([&](Log::Level, std::string_view line) {
        if (line.find("first met in view") != std::string_view::npos) met.emplace_back(line);
    });
    Play(R"(wait 1
tap object "_dress_002"
wait 1
tap object "_dress_005"
wait 1
tap object "Category_suit"
wait 1.5
tap object "_suit_002"
wait 1
tap object "Category_tops"
wait 1.5
tap object "_tops_002"
wait 1
tap object "Category_dress"
wait 1.5
tap object "_dress_004"
wait 1)");
    EXPECT_THAT(met, testing::IsEmpty()) << "in the boutique";
    // Emptied so that a failure in the boutique is not reported a second time for the make-up
    // room.
    met.clear();
    Play(R"(tap button Common_Next
until scene MakeUp
tap object "Category_lipstick"
tap object "_lipstick_002"
wait 2
drag 3 object "Tool" 700 680 500 700 680 690
tap object "Category_eyeshadow"
tap object "_eyeshadow_004"
wait 2
drag 3 object "Tool" 820 520 700 480 380 500 800 490 390 520
wait 4)");
    EXPECT_THAT(met, testing::IsEmpty()) << "in the make-up room";
}

}  // namespace
}  // namespace lark
