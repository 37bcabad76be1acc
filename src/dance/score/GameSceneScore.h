// One scene's score: worked out from the items filed under it, or else a fixed number. The score manager owns it.
#pragma once

#include <set>

#include "dance/score/GameScoreRules.h"

namespace lark {

class GameSceneScore {
public:
    GameSceneScore(GameSceneNames scene, int score) : mSceneName(scene), mSceneScore(score) {}

    GameSceneNames SceneName() const { return mSceneName; }
    void SetSceneScore(int score) { mSceneScore = score; }
    void AddSceneCategary(const std::string& category) { mSceneCategory.insert(category); }
    void AddSceneItem(const std::string& modelItem) { mSceneItem.insert(modelItem); }
    bool hasItem() const { return !mSceneItem.empty(); }

    int GetSceneScore(const GameCategoryTable& categories, const GameSuitItemTable& suitItems);

private:
    GameSceneNames mSceneName;
    int mSceneScore;
    std::set<std::string> mSceneCategory, mSceneItem;
};

}  // namespace lark
