// What is worth how many points. The score manager reads and owns the rules.
#pragma once

#include <map>
#include <string>

namespace lark {

enum class GameSceneNames { None, DressUp, MakeUp, SPA };

// Points for wearing anything of a category.
class GameCategoryModel {
public:
    GameCategoryModel(std::string sceneName, std::string categoryName, int score)
        : mSceneName(std::move(sceneName)), mCategoryName(std::move(categoryName)), mScore(score) {}

    const std::string& SceneName() const { return mSceneName; }
    const std::string& CategoryName() const { return mCategoryName; }
    int Score() const { return mScore; }

private:
    std::string mSceneName, mCategoryName;
    int mScore;
};

// A bonus for wearing at least `Limit` items that go together.
class GameSuitModel {
public:
    GameSuitModel(std::string sceneName, std::string suitName, int score, int limit)
        : mSceneName(std::move(sceneName)), mSuitName(std::move(suitName)), mScore(score), mLimit(limit) {}

    const std::string& SceneName() const { return mSceneName; }
    const std::string& SuitName() const { return mSuitName; }
    int Score() const { return mScore; }
    int Limit() const { return mLimit; }

private:
    std::string mSceneName, mSuitName;
    int mScore, mLimit;
};

// One of those items, with the values of its suit.
class GameSuitItemModel : public GameSuitModel {
public:
    GameSuitItemModel(GameSuitModel suit, std::string itemName)
        : GameSuitModel(std::move(suit)), mItemName(std::move(itemName)) {}

    const std::string& ItemName() const { return mItemName; }

private:
    std::string mItemName;
};

// Each by its name.
using GameCategoryTable = std::map<std::string, GameCategoryModel>;
using GameSuitTable = std::map<std::string, GameSuitModel>;
using GameSuitItemTable = std::map<std::string, GameSuitItemModel>;

}  // namespace lark
