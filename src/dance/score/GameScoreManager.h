// The points that the heroine has earned in the spa, in dressing up and in make-up. Shared; nothing is saved.
#pragma once

#include "dance/score/GameSceneScore.h"

namespace lark {

class ZimoDressStyleCategoryItemData;

class GameScoreManager {
public:
    static constexpr const char* ConfigFilePath = "scoreconfig";

    GameScoreManager() { Init(); }
    static GameScoreManager& SharedScore();
    static GameSceneNames StringToGameSceneNames(const std::string& pStringSceneName);

    void Init();
    // Adds to the rules. A malformed entry is logged and skipped, and of two with one name the first stays.
    void LoadScoreInfoDataFromXmlFile(const std::string& pPath);

    // From what she wears now, where any of it counts for the scene; otherwise what was stored for it.
    int SceneScore(GameSceneNames pGameScemeName);
    int TotalScore();

    void setModelWithoutItem(GameSceneNames pSceneName, int pScore) { EntryOf(pSceneName).SetSceneScore(pScore); }
    // False when the item counts for no scene.
    bool setModelItem(const ZimoDressStyleCategoryItemData* pStyleCategoryItemData);

private:
    GameSceneScore& EntryOf(GameSceneNames scene) { return mSceneScores.try_emplace(scene, scene, 0).first->second; }
    void FileWornItems();

    GameCategoryTable mCategorys;
    GameSuitTable mSuits;
    GameSuitItemTable mSuitItems;
    std::map<GameSceneNames, GameSceneScore> mSceneScores;
};

}  // namespace lark
