/*
 * Drives the spa scene through scripted gestures and judges each treatment by its effects. The
 * first fixture starts the game, walks from Main through Map into Spa, and offers helpers that
 * choose a treatment, drag its tools and rinse. The cases then read the scene manager, the pixels
 * of the face's material and the score kept for the scene. A second fixture runs the same game on
 * a data folder made of links, so that the treatments' configuration can be absent or broken. The
 * last test needs no game and hands odd attributes straight to the configuration reader.
 */
#include <pugixml.hpp>

#include <filesystem>
#include <optional>

#include "beauty/spa/GameSpaSceneManager.h"
#include "beauty/spa/props/SpaPropModelKit.h"
#include "beauty/spa/widgets/RingProgressBar.h"
#include "core/GameData.h"
#include "core/widgets/GameUISpriteIDButton.h"
#include "dance/score/GameScoreManager.h"
#include "dress/catalogue/ZimoDressAssetManager.h"
#include "dress/controller/ZimoDressController.h"
#include "engine/assets/Asset.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "support/GameTest.h"

namespace lark {
namespace {

using enum SpaStep;

// Eight points as x y pairs. They swing between about 480 and 770 across while moving down from
// 324 to 624, so one drag covers the face, and the last point returns to the middle.
constexpr const char* kScribble = "753 324 483 354 763 424 473 474 773 544 493 574 703 624 623 374";
// Where the finger is when a tool's tip is on each spot.
constexpr const char* kSpots = "571 660 529 596 627 416 683 420 739 610 679 490";

// Each case begins inside the spa, with the tutorial marked as done. The helpers play their
// gestures at once, so the order of calls in a case is the order on screen.
class Spa : public GameTest {
protected:
    void SetUp() override {
        Start([] { Shared<Preferences>().SetInt("isFristOpenGame", 1); });
        Play("until scene Main\n tap button Main_Start");
        Enter();
    }

    // Waits for Map before tapping, so it works after the start button as well as after a script
    // that has just left the spa. A case that is elsewhere must go back to Map first.
    void Enter() { Play("until scene Map\n tap button Map_SPA\n until scene Spa\n wait 1"); }
    // The step's value indexes the table of names, so the enum and the table must keep the same
    // order.
    void Choose(SpaStep step) {
        Play(fmt::format("tap object \"Category_{}\"\n wait 1.2", kSpaStepNames[size_t(step)]));
    }
    // The tool is the end of the icon's name: "mask_02" drags icon_spa_01_mask_02. The path holds
    // the points that the finger passes, and the seconds cover the whole drag.
    void Use(const std::string& tool, const std::string& path, float seconds = 4) {
        Play(fmt::format("drag {} object \"icon_spa_01_{}\" {}\n wait 1.5", seconds, tool, path));
    }
    void Rinse(const std::string& path = kScribble, float seconds = 6) {
        Play(fmt::format("drag {} object \"Shower\" {}\n wait 1.5", seconds, path));
    }
    // Each slice is a drag of its own to the same point, so the count is the number of times the
    // tool is taken up.
    void LayCucumbers(int count) {
        for (int slice = 0; slice < count; ++slice) Use("mask_02", "600 430", 1);
    }

    // Does the whole treatment with all that it needs to count as finished. The order matters:
    // tool first, then the slices for the mask, and the rinse last.
    void Treat(SpaStep step) {
        const std::string tool = std::string(kSpaStepNames[size_t(step)]) + "_01";
        // This step has two tools, and both must visit all six spots.
        if (step == Pimple) {
            for (const char* each : {"pimple_01", "pimple_02"}) Use(each, kSpots, 6);
        } else {
            // The pouch goes straight across at one height, from x 813 to x 473, instead of over
            // the whole face.
            Use(tool, step == Pouch ? "813 554 473 554" : kScribble, 6);
        }
        if (step == Mask) LayCucumbers(2);
        if (IsRinsed(step)) Rinse();
        // A failed ASSERT returns from this helper only, so the calling test carries on with its
        // next line. The tool's name in the message tells which treatment it was.
        ASSERT_TRUE(Scene().IsFinished(step)) << tool;
    }

    // The script has to lead out of the spa, because the score is read once it has played.
    int ScoreOnLeaving(const std::string& how) {
        Play(how);
        return GameScoreManager::SharedScore().SceneScore(GameSceneNames::SPA);
    }

    // Looks the manager up on each call, so that no case holds on to one from an earlier visit. It
    // needs the spa to be open, since the result is dereferenced unchecked.
    static GameSpaSceneManager& Scene() { return *FindComponent<GameSpaSceneManager>(); }
    // Counts the texels of one texture on the face whose alpha is above 16 out of 255. Fainter
    // remains count as bare skin, so a thin veil left at the edge of a stroke does not fail a
    // case.
    static long PaintedTexels(const char* property) {
        const auto face = GameSpaSceneManager::FindCurDressedStyleMeshRenderer("face");
        return std::ranges::count_if(face->OwnMaterial()->GetTexture(property)->Pixels().pixels,
                                     [](Color32 texel) { return texel.a > 16; });
    }
};

// Eight treatments at five points each make the forty.
TEST_F(Spa, EightTreatmentsFollowEachOtherLeaveHerFaceCleanAndEarnForty) {
    // Shows that there is dirt to begin with. Without it the zero at the end would prove nothing.
    EXPECT_GT(PaintedTexels("_MainTex"), 10000);
    for (size_t step = 0; step < kSpaStepNames.size(); ++step) {
        // Nothing is chosen here: the scene itself has to move on to the next step after each
        // treatment.
        ASSERT_EQ(Scene().CurrentStep(), SpaStep(step));
        Treat(SpaStep(step));
    }
    // Neither count can be negative, so a sum of zero means that both layers are empty.
    EXPECT_EQ(PaintedTexels("_MainTex") + PaintedTexels("_DetailTex1"), 0);
    EXPECT_EQ(ScoreOnLeaving("tap button Common_Next\n until scene Dress"), 40);
}

// Three treatments at five points make fifteen. The second visit does nothing and must still
// report fifteen, not zero, and it leaves by the other button to cover that way out too.
TEST_F(Spa, ThreeTreatmentsEarnFifteenWhichAnIdleVisitKeeps) {
    for (const SpaStep step : {Cleanser, Corneum, Pimple}) Treat(step);
    EXPECT_EQ(ScoreOnLeaving("back\n until scene Map"), 15);
    Enter();
    EXPECT_EQ(ScoreOnLeaving("tap button Common_Map\n until scene Map"), 15);
}

TEST_F(Spa, OutOfOrderItGoesOnOnlyToATreatmentThatIsStillToDo) {
    // Each pair holds the step to treat and the step that the scene shows afterwards. Steam leads
    // on to Pouch, while a pair with the same step twice means that the scene stays where it is.
    // Four finished treatments give the twenty points below.
    const std::pair<SpaStep, SpaStep> chosenThenShown[] = {
        {Steam, Pouch}, {Mask, Mask}, {Perfume, Perfume}, {Cleanser, Corneum}};
    for (const auto& [chosen, shown] : chosenThenShown) {
        Choose(chosen);
        Treat(chosen);
        EXPECT_EQ(Scene().CurrentStep(), shown);
    }
    EXPECT_EQ(ScoreOnLeaving("back\n until scene Map"), 20);
}

TEST_F(Spa, LooseScribblingIsEnoughToSmearAndToRinse) {
    // The seed is fixed, so a failing path comes back when the same build runs again.
    std::mt19937 random(5);
    const auto scribble = [&] {
        std::string path;
        // Draws 24 points with x from 450 to 809 and y from 270 to 649, a box around the face.
        for (int turn = 0; turn < 24; ++turn) path += fmt::format("{} {} ", 450 + random() % 360, 270 + random() % 380);
        return path;
    };
    // The second round comes after leaving and entering again, so the treatments must also work on
    // a scene that has been opened before.
    for (int round = 0; round < 2; ++round) {
        for (const SpaStep step : {Cleanser, Corneum, Mask}) {
            Choose(step);
            Use(std::string(kSpaStepNames[size_t(step)]) + "_01", scribble(), 12);
            // Without both slices the rinse would not finish the mask, however well it covered the
            // face.
            if (step == Mask) LayCucumbers(2);
            Rinse(scribble(), 12);
            EXPECT_TRUE(Scene().IsFinished(step)) << kSpaStepNames[size_t(step)] << " in round " << round;
        }
        Play("back");
        Enter();
    }
}

// Rinsing is the last part of a treatment and must not stand in for the parts before it.
TEST_F(Spa, TheShowerFinishesNothingBeforeTheFoamOrTheCucumbers) {
    const long dirt = PaintedTexels("_MainTex");
    // The cleanser is the step shown on entry, so nothing has to be chosen first.
    Rinse();
    EXPECT_FALSE(Scene().IsFinished(Cleanser));
    // The count has to match exactly: water alone may not wash off a single texel of dirt.
    EXPECT_EQ(PaintedTexels("_MainTex"), dirt);

    Choose(Mask);
    Use("mask_01", kScribble);
    // One slice fewer than a full treatment lays.
    LayCucumbers(1);
    Rinse();
    EXPECT_FALSE(Scene().IsFinished(Mask));
}

// Looks for objects and assets that pile up from visit to visit. The first visit is the yardstick,
// not the state before it, so whatever is loaded once and kept does no harm.
TEST_F(Spa, TenVisitsLeaveAsManyObjectsAndAssetsAsTheFirst) {
    const auto visit = [&] {
        for (const SpaStep step : {Cleanser, Steam}) {
            // The cleanser is already open on entry and needs no tap.
            if (step != Cleanser) Choose(step);
            Treat(step);
        }
        // The counts are taken in town, a second after arriving, so that the scene just left has
        // time to go.
        Play("back\n until scene Map\n wait 1");
        return std::pair(World::Current().ObjectCount(), Asset::LiveCount());
    };
    // SetUp has already entered the spa for this first visit, which is why only the later ones
    // call Enter.
    const auto first = visit();
    for (int again = 1; again < 10; ++again) {
        Enter();
        EXPECT_EQ(visit(), first) << "visit " << again + 1;
    }
}

TEST_F(Spa, TheCopyHasHerOwnEyesBrowsAndLashes) {
    // Maps each of the three categories to the icon of the item worn. Comparing icons shows
    // whether two characters wear the same things.
    const auto features = [] {
        std::map<std::string, std::string> worn;
        for (const auto& [name, item] : ZimoDressController::SharedController()->CurrStyleItemDatas()) {
            if (item->Category() == "eyecolor" || item->Category() == "eyebrow" || item->Category() == "eyelash")
                worn[item->Category()] = item->itemInfo->icon;
        }
        return worn;
    };
    // The spa is already open, so the heroine's own features can be read only after going back to
    // town.
    Play("back\n until scene Map\n wait 1");
    const auto hers = features();
    // Guards the comparison at the end, which two empty maps would pass.
    ASSERT_EQ(hers.size(), 3u);
    Enter();
    // In the spa the dress controller works on the copy, so the second reading is of another
    // character than the first.
    EXPECT_EQ(ZimoDressController::SharedController()->CurrentCharacter()->Name(), "stooge");
    EXPECT_EQ(features(), hers);
}

// Looks only a fifth of a second after the tap, when a ring started by it would still be on
// screen.
TEST_F(Spa, ATapOnTheSteamerOrThePerfumeLeavesNoRing) {
    for (const SpaStep step : {Steam, Perfume}) {
        Choose(step);
        Play(fmt::format("tap object \"icon_spa_01_{}_01\"\n wait .2", kSpaStepNames[size_t(step)]));
        EXPECT_FALSE(FindComponent<RingProgressBar>());
    }
}

TEST_F(Spa, ThePerfumeButtonOnlyLogsAndTheSceneGoesOn) {
    for (const auto& button : FindObject("UI Root (2D) - Spa")->GetAllInChildren<GameUISpriteIDButton>()) {
        if (button->buttonId != GameButtonId::Common_Next) continue;
        // Gives the Next button another id and clicks it directly, so its handling can be tried
        // without a button of that kind in the scene. Steam must then still earn its five points.
        button->buttonId = GameButtonId::perfume_1;
        button->OnClick();
    }
    Choose(Steam);
    Treat(Steam);
    EXPECT_EQ(ScoreOnLeaving("back\n until scene Map"), 5);
}

TEST_F(Spa, WithoutTreatmentsTheTrayStaysEmptyAndSheCanLeave) {
    // The tray data has to be emptied while the spa is closed, so that the next entry finds
    // nothing to fill the tray with.
    Play("back\n until scene Map");
    for (const std::string_view step : kSpaStepNames)
        ZimoDressAssetManager::SharedManager().DressUICategoryData(std::string(step))->SetUIItemData({});
    for (const char* leave : {"back\n until scene Map", "tap button Common_Next\n until scene Dress"}) {
        Play("tap button Map_SPA\n until scene Spa\n wait 1");
        EXPECT_EQ(Scene().CurrentStep(), SpaStep::None);
        EXPECT_EQ(FindWithTag(GameSpaSceneManager::kTrayItemsTag)->Children().size(), 0u);
        Play(leave);
        // Only the way through the Next button ends in Dress. It has to come back to Map, where
        // the next round begins.
        if (std::string_view(leave).starts_with("tap")) Play("tap button Common_Map\n until scene Map");
    }
}

// The shipped data, but for the treatments' configuration, which each case writes or leaves out.
class SpaConfiguration : public Spa {
protected:
    // Does not start the game, unlike the base: a case first writes its file and then starts. The
    // data folder is set in the options here, so that each start picks it up.
    void SetUp() override {
        namespace fs = std::filesystem;
        mayMissContent = true;
        const fs::path shipped = Paths::ShippedData(), data = options.engine.data = home.Path() / "data";
        fs::create_directories(data / "resources");
        for (const auto& part : fs::directory_iterator(shipped)) {
            // Every other folder is linked whole. The resources folder is a real one with a link
            // for each file, because writing through a linked folder would change the shipped
            // data.
            if (part.path().filename() != "resources") fs::create_symlink(part.path(), data / part.path().filename());
        }
        for (const auto& file : fs::directory_iterator(shipped / "resources")) {
            // The configuration is the one file left out, so its path is free for each case.
            if (file.path().filename() != kFile)
                fs::create_symlink(file.path(), data / "resources" / file.path().filename());
        }
    }

    static inline const std::filesystem::path kFile = "SpaPropConfigs.xml";
};

// Whatever is wrong with the file, it is logged once, the tray stays empty and the scene can still
// be left.
TEST_F(SpaConfiguration, AMissingOrBrokenFileIsLoggedAndLeavesAnEmptyTray) {
    struct Case {
        const char* what;
        // No value means that no file is written at all, which is not the same as an empty one.
        std::optional<std::string> text;
        const char* logged;
    };
    const Case cases[] = {
        {"missing", std::nullopt, "Missing content: SpaPropConfigs"},
        {"not XML", R"({"categorys": [{"name": "cleanser"}]})", "SpaPropManager: SpaPropConfigs: No document element"},
        {"cut short", R"(<categorys><category name="cleanser"><item name=)", "SpaPropManager: SpaPropConfigs: "},
        {"another root", R"(<spa><category name="cleanser"><item name="cleanser_01"/></category></spa>)",
         "SpaPropConfigs has no categorys"},
    };
    for (const auto& [what, text, logged] : cases) {
        SCOPED_TRACE(what);
        const auto file = options.engine.data / "resources" / kFile;
        // Clears what the case before wrote. When there is no file, as in the first case, remove
        // just returns false.
        std::filesystem::remove(file);
        if (text) ASSERT_TRUE(WriteFile(file, *text));
        // Earlier cases have left lines in the log, so the check is for one more line and not for
        // a total.
        const int before = Logged(logged);
        // Starts the game afresh for each case, so that the file just written is the one that is
        // read.
        Start([] { Shared<Preferences>().SetInt("isFristOpenGame", 1); });
        Play("until scene Main\n tap button Main_Start");
        Enter();
        EXPECT_EQ(Logged(logged), before + 1);
        for (const char* step : {"cleanser", "steam"}) {
            Play(fmt::format("tap object \"Category_{}\"\n wait 1.2", step));
            EXPECT_EQ(FindWithTag(GameSpaSceneManager::kTrayItemsTag)->Children().size(), 0u) << step;
        }
        Play("tap button Common_Next\n until scene Dress");
    }
}

TEST(SpaProps, OddAttributesTakeTheirDefaults) {
    // The category stands directly under the document, which here takes the place of the root
    // element that the shipped file has. The two items hold near misses of each other.
    pugi::xml_document document;
    document.load_string(R"(<category name="a" layer="many">
        <item texturePos="1,,2,3" fillMode="BRUSHarea" IsEraseMode="true" atlasUI="UI" brushSize=" 0.5 "/>
        <item texturePos="1,2" fillMode="brush" IsEraseMode="True" atlasUI="ui" brushSize="nan"/></category>)");
    std::list<SpaCategoryPropModel> categories;
    SpaPropModelKit::LoadSpaCategoryPropInfoDataFromXmlFile(categories, document);

    ASSERT_EQ(categories.size(), 1u);
    // A layer that is not a number falls back to 0.
    EXPECT_EQ(categories.front().layer, 0);
    // Bundles the five fields into one tuple, so that a single comparison covers an item and
    // prints all of it on failure.
    const auto read = [](const SpaItemPropModel& item) {
        return std::tuple(item.texturePos, item.mFillMode, item.eraseMode, item.atlasUI, item.brushSize);
    };
    using enum ZimoMakeupPattern::FillMode;
    // The empty piece in "1,,2,3" is skipped, which leaves three numbers. The fill mode is matched
    // whatever its case, and the blanks around the brush size are ignored.
    EXPECT_EQ(read(categories.front().Items.front()), std::tuple(Vec3(1, 2, 3), BrushArea, true, AtlasType::Ui, .5f));
    // Two numbers are too few for a position, so it becomes zero. "brush" is no full mode name,
    // "True" and "ui" fail because their case counts, and "nan" is not accepted as a size.
    EXPECT_EQ(read(categories.front().Items.back()), std::tuple(Vec3(0), CanvasArea, false, AtlasType::None, 0.f));
}

}  // namespace
}  // namespace lark
