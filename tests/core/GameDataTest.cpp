/*
 * Tests the game's shared record across restarts: what it remembers of version, face and
 * popularity, and whether the clips and sounds it names exist. The cases restart the world and
 * initialise the record anew, so only what reached the preferences survives.
 */
#include "core/GameData.h"

#include "engine/anim/AnimationClip.h"
#include "engine/assets/Model.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/system/Preferences.h"
#include "support/WorldTest.h"

namespace lark {

namespace {

class Data : public WorldTest {
protected:
    // Acts as closing and reopening the game. Use the reference it returns or ask SharedData
    // again, rather than one taken before the restart.
    GameData& StartAgain() {
        Restart();
        GameData::SharedData().Init();
        return GameData::SharedData();
    }
};

TEST_F(Data, TheRecordTellsAFreshInstallFromAnUpdateAndKeepsTheFace) {
    EXPECT_TRUE(StartAgain().RecordIsNewInstalled());
    GameData::SharedData().SetSelectedFaceType(GameSelectFaceType::Face2);

    EXPECT_FALSE(StartAgain().IsFristCheckNewVersion());
    EXPECT_EQ(GameData::SharedData().CurrentPlayerSkinColor(), Color::Hex(0xa26c42, 0));
    // An older version number makes the next start look like an update, and 99 is no face type.
    Shared<Preferences>().SetInt("record_version", 0);
    Shared<Preferences>().SetInt("GameSelectFaceType", 99);

    EXPECT_TRUE(StartAgain().IsFristCheckNewVersion());
    EXPECT_FALSE(GameData::SharedData().RecordIsNewInstalled());
    // The unknown face falls back to the default skin colour instead of the one chosen before.
    EXPECT_EQ(GameData::SharedData().CurrentPlayerSkinColor(), Color::Hex(0xffddcf, 0));
}

// The second visit repeats every call and must leave the total at 135. The wave alone brings 100
// of it.
TEST_F(Data, PopularValuesCountOnce) {
    GameData& data = StartAgain();
    for (int visit = 0; visit < 2; ++visit) {
        data.AddPopularValue(GameSceneId::Dress, "eyelash");
        data.AddPopularValue(GameSceneId::MakeUp, "eyelash");
        data.AddPopularValue(GameSceneId::MakeUp, "lipstick");
        data.AddRedCarpetPopularValue("wave", 100);
        data.UpdateDressPopularValue({"dress"});
        EXPECT_EQ(data.TotalPopularValues(), 135);
    }
}

// A clip that she lacks would make the idle player hide her.
TEST_F(Data, EveryClipVoiceAndPieceThatScenesPlayIsShipped) {
    const GameData& data = StartAgain();
    const auto heroine = Load<Model>("heroine");
    for (const auto& set : {data.CharacterDressPoseAnimPlayerData(), data.CharacterMakeupPoseAnimPlayerData(),
                            data.CharacterSpaAnimPlayerData(), data.CharacterSpaEyeAnimPlayerData(),
                            data.CharacterPhotoPoseAnimPlayerData(), data.CharacterDancePoseAnimPlayerData()}) {
        // Takes a copy of the list, so adding the basic clip leaves the shared set as it was.
        auto clips = *set->SpecialAnimDatas;
        clips.push_back(set->BasicAnimData);
        for (const IdleAnimRef& clip : clips) {
            // Exactly one: a missing clip fails, and so does a name that occurs twice.
            EXPECT_EQ(std::ranges::count(heroine->clips, clip->AnimName, &AnimationClip::Name), 1) << clip->AnimName;
            if (clip->AnimAudioData) EXPECT_TRUE(Load<AudioClip>(clip->AnimAudioData->AudioResourceName));
        }
    }
    // Only the first piece of each type is checked. A type without pieces makes at throw, which
    // fails the test.
    for (const auto& [type, pieces] : data.mBgMusicResNamess) EXPECT_TRUE(Load<AudioClip>(pieces.at(0).BgMusicName));
}

}  // namespace

}  // namespace lark
