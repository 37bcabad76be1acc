/*
 * Reads the point rules from an XML asset and applies them to what the heroine wears. Loading
 * checks each element before it enters a table. Both score queries first file the worn items under
 * their scenes again, then let the scene entries work out their points from those tables. Numbers
 * stored for a scene without items survive the refiling, but Init drops them.
 */
#include "dance/score/GameScoreManager.h"

#include <pugixml.hpp>
#include <utility>

#include "dress/controller/ZimoDressController.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/system/Log.h"
#include "engine/system/Text.h"

namespace lark {
namespace {

// Indexed by the value of GameSceneNames, so the order must follow the enum.
constexpr const char* kSceneNames[] = {"None", "DressUp", "MakeUp", "SPA"};

// Reads an element's attributes, and remembers whether all of them were sound.
class Entry {
public:
    explicit Entry(pugi::xml_node element) : mElement(element) {}

    std::string Text(const char* name) {
        // Only a missing attribute is rejected; one that is present but empty passes.
        if (!mElement.attribute(name)) Reject(name);
        return mElement.attribute(name).value();
    }

    // Sixteen bits, so that no sum of them overflows.
    int Number(const char* name) {
        const std::optional<int> number = ParseInt(mElement.attribute(name).value());
        if (!number || !std::in_range<int16_t>(*number)) Reject(name);
        // The fallback merely lets the caller finish building its model, which IsSound then keeps
        // out of the tables. 40000 parses but exceeds sixteen bits, so it is rejected too.
        return number.value_or(0);
    }

    bool IsSound() const { return mIsSound; }

private:
    void Reject(const char* name) {
        Log::Error("GameScoreManager->LoadScoreInfoDataFromXmlFile: skipped a {} with a missing or bad \"{}\"",
                   mElement.name(), name);
        // A flag rather than an early exit, so that each bad attribute of an element gets its own
        // log line.
        mIsSound = false;
    }

    pugi::xml_node mElement;
    bool mIsSound = true;
};

template <class Model>
bool AddOnce(std::map<std::string, Model>& table, const std::string& name, const Model& model) {
    const bool isNew = table.emplace(name, model).second;
    if (!isNew) Log::Error("{}", name);
    return isNew;
}

}  // namespace

GameScoreManager& GameScoreManager::SharedScore() { return Shared<GameScoreManager>(); }

GameSceneNames GameScoreManager::StringToGameSceneNames(const std::string& pStringSceneName) {
    if (pStringSceneName == "dressup") return GameSceneNames::DressUp;
    // The match is exact, and any other name, "spa" included, gives None. Points for SPA therefore
    // come in through setModelWithoutItem.
    return pStringSceneName == "makeup" ? GameSceneNames::MakeUp : GameSceneNames::None;
}

void GameScoreManager::Init() {
    Log::Info("Score manager init");
    // The loader only adds, and the first entry of a name wins, so old rules would block new ones
    // if they stayed.
    mCategorys.clear();
    mSuits.clear();
    mSuitItems.clear();
    mSceneScores.clear();
    LoadScoreInfoDataFromXmlFile(ConfigFilePath);
}

void GameScoreManager::LoadScoreInfoDataFromXmlFile(const std::string& pPath) {
    if (pPath.empty()) return Log::Error("score config file path is empty");
    Log::Info("pPath: {}", pPath);
    const auto asset = Load<TextAsset>(pPath);
    if (!asset) return;
    pugi::xml_document document;
    if (const auto parsed = document.load_string(asset->text.c_str()); !parsed)
        return Log::Error("GameScoreManager->LoadScoreInfoDataFromXmlFile: {}: {}", pPath, parsed.description());

    // Categories are read before suits, because the suit items are checked against them below.
    for (const auto& found : document.select_nodes("/score_config/categorys/category")) {
        Entry entry(found.node());
        const GameCategoryModel category{entry.Text("scene_name"), entry.Text("category_name"), entry.Number("score")};
        if (entry.IsSound()) AddOnce(mCategorys, category.CategoryName(), category);
    }
    for (const auto& found : document.select_nodes("/score_config/suits/suit")) {
        Entry entry(found.node());
        const GameSuitModel suit{entry.Text("scene_name"), entry.Text("suit_name"), entry.Number("score"),
                                 entry.Number("limit")};
        // A malformed or repeated suit is skipped along with its items. The short circuit keeps an
        // unsound suit from reaching the table.
        if (!entry.IsSound() || !AddOnce(mSuits, suit.SuitName(), suit)) continue;
        for (const pugi::xml_node element : found.node().children("item")) {
            Entry item(element);
            const std::string name = item.Text("model_item");
            if (!item.IsSound()) continue;
            // Logged only; the item is still added below.
            if (!mCategorys.contains(element.attribute("category_name").value()))
                Log::Error("{} has no appropriate category", name);
            // Each item carries a copy of its suit's values, and an item listed in two suits stays
            // with the first.
            AddOnce(mSuitItems, name, GameSuitItemModel(suit, name));
        }
    }
}

bool GameScoreManager::setModelItem(const ZimoDressStyleCategoryItemData* pStyleCategoryItemData) {
    if (!pStyleCategoryItemData || !pStyleCategoryItemData->linkedModelItemInfo) return false;
    const auto category = mCategorys.find(pStyleCategoryItemData->Category());
    if (category == mCategorys.end()) return false;
    // The category decides the scene; the suit's own scene name is not consulted. Suits are
    // counted per scene, so with a limit of 3, two items in one scene and one in another earn no
    // bonus.
    const GameSceneNames scene = StringToGameSceneNames(category->second.SceneName());
    if (scene == GameSceneNames::None) return false;
    EntryOf(scene).AddSceneCategary(category->first);
    EntryOf(scene).AddSceneItem(pStyleCategoryItemData->linkedModelItemInfo->name);
    return true;
}

void GameScoreManager::FileWornItems() {
    // Entries with items are dropped, so that clothes taken off stop counting. Entries holding
    // only a stored number stay.
    std::erase_if(mSceneScores, [](const auto& entry) { return entry.second.hasItem(); });
    if (const auto controller = ZimoDressController::SharedController()) {
        for (const auto& [name, item] : controller->CurrStyleItemDatas()) setModelItem(item);
    }
}

int GameScoreManager::SceneScore(GameSceneNames pGameScemeName) {
    FileWornItems();
    if (const auto entry = mSceneScores.find(pGameScemeName); entry != mSceneScores.end())
        return entry->second.GetSceneScore(mCategorys, mSuitItems);
    Log::Warning("can't find {} in ScoreManager", kSceneNames[int(pGameScemeName)]);
    return 0;
}

int GameScoreManager::TotalScore() {
    FileWornItems();
    int total = 0;
    for (auto& [scene, entry] : mSceneScores) total += entry.GetSceneScore(mCategorys, mSuitItems);
    return total;
}

}  // namespace lark
