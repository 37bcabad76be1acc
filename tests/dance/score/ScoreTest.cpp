/*
 * Tests how worn clothes and stored scene scores add up to the score from town. Most tests load
 * small rule files of their own through WithRules, dress the doll with Change and compare scores
 * worked out by hand; the last one uses the shipped rules and packs.
 */
#include "dance/score/GameScoreManager.h"
#include "support/DressTest.h"

namespace lark {
namespace {

using enum GameSceneNames;

class Scores : public DressTest {
protected:
    // Small packs, and these rules in place of the shipped ones.
    GameScoreManager& WithRules(const std::string& rules) {
        StartUp(SmallPacks());
        const auto data = home.Path() / "rules";
        EXPECT_TRUE(WriteFile(data / "resources/scoreconfig.xml", "<score_config>" + rules + "</score_config>"));
        // The score manager reads its rules when SharedScore() is first called, so the data path
        // points to the test's rules just for that call. Afterwards the old path is put back for
        // the packs. A call to SharedScore() before this point would load the wrong rules.
        const auto packs = std::exchange(Shared<Paths>().data, data);
        GameScoreManager& scores = GameScoreManager::SharedScore();
        Shared<Paths>().data = packs;
        return scores;
    }
};

TEST_F(Scores, WornCategoriesAndSuitsCountOnceAndOverrideAStoredScore) {
    auto& scores = WithRules(R"(
        <categorys>
          <category scene_name="dressup" category_name="tops" score="1"/>
          <category scene_name="dressup" category_name="skirt" score="10"/>
          <category scene_name="makeup" category_name="necklace" score="100"/>
          <category scene_name="spa" category_name="face" score="5000"/>
        </categorys>
        <suits><suit scene_name="makeup" suit_name="pair" score="1000" limit="2">
          <item model_item="tops_2" category_name="tops"/><item model_item="skirt_2" category_name="skirt"/>
        </suit></suits>)");
    // Nothing from the spa category is worn and no score is stored yet, so the scene counts 0 and
    // says so in the log.
    EXPECT_EQ(scores.SceneScore(SPA), 0);
    EXPECT_EQ(Logged("can't find SPA in ScoreManager"), 1);
    scores.setModelWithoutItem(SPA, 40);
    scores.setModelWithoutItem(MakeUp, 20);

    Change({"tops_2", "skirt_1"});
    // Tops 1 and skirt 10, plus the stored 40 and 20, make 71.
    EXPECT_EQ(scores.TotalScore(), 71);
    Change({"skirt_2", "necklace_1"});
    // Tops 1, skirt 10 and the complete suit's 1000. The suit counts here although its rule names
    // makeup.
    EXPECT_EQ(scores.SceneScore(DressUp), 1011);
    // 1011, the spa's stored 40 and the necklace's 100, which replaces the stored 20 instead of
    // adding to it.
    EXPECT_EQ(scores.TotalScore(), 1151);
    Change({}, {"necklace_1"});
    // The stored 20 does not come back when the necklace is taken off.
    EXPECT_EQ(scores.SceneScore(MakeUp), 0);
}

TEST_F(Scores, RepeatedAndMalformedRulesAreReportedAndSkipped) {
    auto& scores = WithRules(R"(
        <categorys>
          <category scene_name="dressup" category_name="tops" score="1"/>
          <category scene_name="dressup" category_name="tops" score="2"/>
          <category scene_name="dressup" category_name="skirt" score="4 points"/>
          <category category_name="skirt" score="8"/>
          <category scene_name="dressup" category_name="skirt" score="2147483647"/>
        </categorys>
        <suits>
          <suit scene_name="dressup" suit_name="a" score="16"><item model_item="tops_2" category_name="tops"/></suit>
          <suit scene_name="dressup" suit_name="b" score="32" limit="1"><item model_item="tops_2" category_name="x"/></suit>
          <suit scene_name="dressup" suit_name="c" score="64" limit="1"><item model_item="tops_2" category_name="tops"/></suit>
        </suits>)");
    EXPECT_EQ(Logged("missing or bad"), 4);
    // An empty path is only logged. The rules already loaded must stay, as the score below shows.
    scores.LoadScoreInfoDataFromXmlFile("");
    EXPECT_EQ(Logged("score config file path is empty"), 1);
    EXPECT_EQ(Logged("tops_2 has no appropriate category"), 1);
    Change({"tops_2", "skirt_2"});
    // 1 for the tops from the first rule and 32 for suit b. The repeated tops rule, all the skirt
    // rules and suits a and c add nothing.
    EXPECT_EQ(scores.SceneScore(DressUp), 33);
}

TEST_F(Scores, TheBestShippedOutfitScoresSeventy) {
    StartUp();
    auto& scores = GameScoreManager::SharedScore();
    // The shipped rules must load without a complaint before the totals mean anything.
    EXPECT_EQ(Logged("no appropriate category") + Logged("missing or bad"), 0);
    Change({"dress_001", "shoes_001", "stockings_001", "accessories_001", "necklace_001", "pair_of_earrings_001",
            "glasses_001", "fairy_wings_001", "glove_001"});
    EXPECT_EQ(scores.TotalScore(), 70);

    // No one change betters it.
    for (const auto& category : Manager().GlobalPackInfo().categoryInfos) {
        // A copy of what is worn before the trial, needed to find out what the trial piece pushes
        // off.
        const std::set<std::string> best = Worn();
        const std::string other = category.name + "_002";
        // Categories without data or without a second item are skipped, and so are the makeup
        // ones.
        const auto* items = Manager().StyleCategoryData(category.name);
        if (!items || !items->ItemDatas().contains(other) ||
            GameData::SharedData().DressUICategoryAllowMakeup(category.name))
            continue;
        Change({other});
        EXPECT_LE(scores.TotalScore(), 70) << other;
        DressNames lost;
        for (const std::string& name : best)
            if (!Worn().contains(name)) lost.push_back(name);
        // Puts the displaced pieces back for the next trial; a skirt that pushed off a dress would
        // otherwise lower all later totals.
        Change(lost);
    }
}

}  // namespace
}  // namespace lark
