/*
 * Works a scene's score out from its filed categories and items, or returns the stored number when
 * nothing is filed.
 */
#include "dance/score/GameSceneScore.h"

namespace lark {
namespace {

// How many items of a suit are worn.
struct GameSuitNum {
    const GameSuitModel* model;
    int count = 0;
};

}  // namespace

int GameSceneScore::GetSceneScore(const GameCategoryTable& categories, const GameSuitItemTable& suitItems) {
    if (mSceneCategory.empty() && mSceneItem.empty()) return mSceneScore;
    // Starts again from zero, so repeated calls do not add up.
    mSceneScore = 0;
    for (const std::string& name : mSceneCategory) {
        if (const auto category = categories.find(name); category != categories.end())
            mSceneScore += category->second.Score();
    }

    std::map<std::string, GameSuitNum> suits;
    for (const std::string& name : mSceneItem) {
        // The first item of a suit creates its count at 0; later ones find it and add one.
        if (const auto item = suitItems.find(name); item != suitItems.end())
            ++suits.try_emplace(item->second.SuitName(), GameSuitNum{&item->second}).first->second.count;
    }
    for (const auto& [name, suit] : suits) {
        // With a limit of 3, two items earn nothing, and three or four earn the bonus once.
        if (suit.count >= suit.model->Limit()) mSceneScore += suit.model->Score();
    }
    return mSceneScore;
}

}  // namespace lark
