/*
 * Plays the recorded journey through the whole game and stops at named shots to check the scores,
 * the saved high score and the photo.
 */
#include <fstream>

#include "dance/contest/GameDanceSceneManager.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"

namespace lark {
namespace {

// The journey is read from one stream that keeps its place between calls, so shots must be asked
// for in the order in which the journey takes them.
class WholeGame : public GameTest {
protected:
    // Plays the journey on, as far as the shot of that name. The shots themselves are left out.
    void PlayTo(const std::string& shot) {
        for (std::string line; std::getline(mJourney, line);) {
            const bool isShot = line.starts_with("shot ");
            // A shot's line becomes a wait of about one frame at 60 a second.
            Play(isShot ? "wait 0.0167" : line);
            if (isShot && line.find(shot) != line.npos) return;
        }
        FAIL() << "The journey has no shot " << shot;
    }

private:
    std::ifstream mJourney{"tests/journeys/whole-game.drive"};
};

TEST_F(WholeGame, HerScoresAreSummedSheWinsAndHerPhotoIsKept) {
    PlayTo("scores");
    const auto winner = FindWithTag("DanceScorePos")->Find(GameDanceSceneManager::kScorePanels[0]);
    const auto shown = [&](const std::string& name) {
        return std::stoi(winner->FindDescendant("UI - Label - Score" + name)->Get<Label>()->text);
    };
    const int danced = FindComponent<GameDanceSceneManager>()->DancerScores()[kHeroine], total = shown("Total");
    EXPECT_EQ(shown("Spa"), 40);
    EXPECT_EQ(shown("MakeUp"), 35);
    EXPECT_EQ(shown("DressUp"), 56) << "gown, hair, matching shoes, tiara, necklace and wings";
    EXPECT_EQ(shown("Dance"), danced);
    // The first two parts are fixed, but the dance is taken from the scene, so the sum holds
    // however she danced.
    EXPECT_EQ(total, 40 + 35 + shown("DressUp") + danced);

    PlayTo("home-again");
    // After the restart the high score must come from what was saved, not from memory.
    Play("restart\nuntil scene Main");
    EXPECT_EQ(Shared<Preferences>().GetInt("HighScore"), total);
    const auto photo =
        DecodeImage(ReadFile(home.Path() / "pictures/Larkspin/Quillby-0001.png").value_or(""), "her photo");
    // A missing file is decoded as empty bytes and fails here too.
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width, 1366);
}

}  // namespace
}  // namespace lark
