// Which dress categories the game shows, under which buttons and in which scene.
#include "core/GameData.h"
#include "core/widgets/ZimoUIWidgetData.h"
#include "dress/catalogue/ZimoDressAssetManager.h"

namespace lark {
namespace {

using Main = GameDressMainCategory;
using Sub = GameDressSubCategory;

// Sprite names for a button's normal and selected state. One pair serves a whole table of buttons.
struct Frames {
    const char* normal;
    const char* selected;
};
constexpr Frames kDressupFrames{"quarn_dressup_ui_tubiaoweixuanzhong", "quarn_dressup_ui_tubiaoxuanzhong"};
constexpr Frames kMakeupFrames{"quarn_makeup_ui_tubiaoweixuanzhong", "quarn_makeup_ui_tubiaoxuanzhong"};
constexpr Frames kSpaFrames{"quarn_spa_ui_zhantai", "quarn_spa_ui_zhantaixua_xz"};

// A button, named after the first of the categories that it shows.
struct UICategory {
    // Must not be empty, since Register takes the button's name from the first entry.
    std::vector<Sub> shows;
    const char* icon;
};

// One button can show several categories: the twelve here cover all sixteen Dressup ones, the last
// taking Wings, Fur and Gloves together. They are registered in this order.
const UICategory kDressupButtons[] = {
    {{Sub::Dress}, "quarn_dressup_ui_dress"},
    {{Sub::Suit}, "quarn_dressup_ui_suit"},
    {{Sub::Tops}, "quarn_dressup_ui_tops"},
    {{Sub::Skirt}, "quarn_dressup_ui_skirt"},
    {{Sub::Pants}, "quarn_dressup_ui_pants"},
    {{Sub::Hair}, "quarn_dressup_ui_hair"},
    {{Sub::Accessories}, "quarn_dressup_ui_accessories"},
    {{Sub::Vmask, Sub::Glasses}, "quarn_dressup_ui_mask"},
    {{Sub::Necklace, Sub::Earrings}, "quarn_dressup_ui_necklace"},
    {{Sub::Stockings}, "quarn_dressup_ui_stockings"},
    {{Sub::Shoes}, "quarn_dressup_ui_shoes"},
    {{Sub::Wings, Sub::Fur, Sub::Gloves}, "quarn_dressup_ui_wings"},
};

// One button for each of the nine Makeup categories, in an order of its own: eyelash comes first
// here but seventh among the steps below.
const UICategory kMakeupButtons[] = {
    {{Sub::eyelash}, "quarn_makeup_ui_eyelash"},   {{Sub::eyebrow}, "quarn_makeup_ui_eyebrow"},
    {{Sub::lipstick}, "quarn_makeup_ui_lipstick"}, {{Sub::lip_gloss}, "quarn_makeup_ui_lip_gloss"},
    {{Sub::cheek}, "quarn_makeup_ui_cheek"},       {{Sub::eyeshadow}, "quarn_makeup_ui_eyeshadow"},
    {{Sub::eyeliner}, "quarn_makeup_ui_eyeliner"}, {{Sub::eyecolor}, "quarn_makeup_ui_eyecolor"},
    {{Sub::painting}, "quarn_makeup_ui_painting"},
};

const UICategory kSpaButtons[] = {
    {{Sub::cleanser}, "quarn_spa_ui_cleanser"},   {{Sub::corneum}, "quarn_spa_ui_corneum"},
    {{Sub::pimple}, "quarn_spa_ui_pimlpe"},       {{Sub::mask}, "quarn_spa_ui_mask"},
    {{Sub::steam}, "quarn_spa_ui_steam"},         {{Sub::pouch}, "quarn_spa_ui_pouch"},
    {{Sub::concealer}, "quarn_spa_ui_concealer"}, {{Sub::perfume}, "quarn_spa_ui_perfume"},
};

// The shared manager is handed ownership of the new category data, which is built from the
// button's sprites and the names it shows.
void Register(const std::string& name, const char* icon, Frames frames, DressNames categories) {
    ZimoDressAssetManager::SharedManager().AddUICategoryData(std::make_unique<ZimoUIDressStyleCategoryData>(
        name, std::make_shared<ZimoUIFrameSpriteButtonData>(icon, frames.normal, frames.selected),
        std::move(categories)));
}

void Register(const GameData& data, const UICategory& button, Frames frames) {
    DressNames categories;
    for (const Sub shown : button.shows) categories.push_back(data.GetCategoryName(shown));
    // The list goes in as a copy, so the name, a reference to its first element, stays valid
    // whatever happens to the copy.
    Register(categories.front(), button.icon, frames, categories);
}

}  // namespace

// Replaces or clears each of the tables it touches, so a second call also sets the popularity
// values back to 0 or empty. The strings beside the enumerators are the spelling that the tables
// further down use, and they can differ from the enumerator: Sub::Gloves goes by "glove". Skin has
// a step but no button, and the step order lists Dressup alone.
void GameData::InitDressUICategoryInfos() {
    // clang-format off
    mDressCategoryStepInfos = {
        {Main::Dressup, {
            {Sub::Dress, "dress"}, {Sub::Suit, "suit"}, {Sub::Tops, "tops"}, {Sub::Skirt, "skirt"},
            {Sub::Pants, "pants"}, {Sub::Hair, "hair"}, {Sub::Accessories, "accessories"}, {Sub::Vmask, "vmask"},
            {Sub::Glasses, "glasses"}, {Sub::Necklace, "necklace"}, {Sub::Earrings, "earrings"},
            {Sub::Stockings, "stockings"}, {Sub::Shoes, "shoes"}, {Sub::Wings, "wings"}, {Sub::Fur, "fur"},
            {Sub::Gloves, "glove"}}},
        {Main::Makeup, {
            {Sub::eyebrow, "eyebrow"}, {Sub::lipstick, "lipstick"}, {Sub::lip_gloss, "lip_gloss"},
            {Sub::cheek, "cheek"}, {Sub::eyeshadow, "eyeshadow"}, {Sub::eyeliner, "eyeliner"},
            {Sub::eyelash, "eyelash"}, {Sub::eyecolor, "eyecolor"}, {Sub::painting, "painting"}}},
        {Main::Spa, {
            {Sub::cleanser, "cleanser"}, {Sub::corneum, "corneum"}, {Sub::pimple, "pimple"}, {Sub::mask, "mask"},
            {Sub::steam, "steam"}, {Sub::pouch, "pouch"}, {Sub::concealer, "concealer"}, {Sub::perfume, "perfume"}}},
        {Main::Skins, {{Sub::Skin, "skin"}}},
    };
    // clang-format on
    mDressCategoryStepOrders = {Main::Dressup};

    mDressAllowCleanUICategories.clear();
    mDressAllowShowSuitUICategories.clear();
    mDressOnceMakeUpCategories.clear();
    // The same six names appear in this list, the index table and the prop table, so a change to
    // one concerns all three.
    mDressAllowMakuupCategories = {"lip_gloss", "cheek", "eyeshadow", "lipstick", "eyeliner", "cleanser"};
    // An index does not identify a category: the five Makeup ones run from 0 to 4, and cleanser, a
    // Spa category, has 0 again.
    mDressMakeUpIndex = {{"lip_gloss", 0}, {"cheek", 1},    {"eyeshadow", 2},
                         {"lipstick", 3},  {"eyeliner", 4}, {"cleanser", 0}};
    mDressMakeUpEaseMode = {"concealer"};
    // The path cannot be derived from the category name: cheek maps to Prop/blushbrush and
    // lipstick to Prop/lipsticks.
    mDressMakeUpPropName = {{"cleanser", "Prop/cleanser"},   {"lipstick", "Prop/lipsticks"},
                            {"lip_gloss", "Prop/lip_gloss"}, {"cheek", "Prop/blushbrush"},
                            {"eyeliner", "Prop/eyeliner"},   {"eyeshadow", "Prop/eyeshadowbrush"}};

    mDressSupportChangeColorCategories = {"dress", "tops", "skirt", "pants", "hair", "shoes", "stockings"};
    mDressColorSliderDefaultPalette = "quarn_dressup_ui_biansetiao1";
    // No category has a palette of its own to start with, which leaves the default above.
    mDressColorSliderPalettes.clear();

    mDressAddPopularValueCategories = {{"eyelash", false}};
    // All four scenes start at 0, whereas the values by category start with no entries.
    mScenePopularValues = {
        {GameSceneId::Spa, 0}, {GameSceneId::MakeUp, 0}, {GameSceneId::Dress, 0}, {GameSceneId::Dance, 0}};
    mDressCategoryPopularValue.clear();
}

// Registers the buttons before the manager initialises its configuration, so the manager already
// holds their categories by then. A new button needs just an entry in one of the three tables, as
// the loops pick it up.
void GameData::InitDressConfigurationInfos() {
    for (const auto& button : kDressupButtons) Register(*this, button, kDressupFrames);
    // No step lists this one, so it has no button; it lets a design name the spa's towel.
    Register("aaaaa", "quarn_dressup_ui_wings", kDressupFrames, {"towel"});
    for (const auto& button : kMakeupButtons) Register(*this, button, kMakeupFrames);
    for (const auto& button : kSpaButtons) Register(*this, button, kSpaFrames);

    ZimoDressAssetManager& manager = ZimoDressAssetManager::SharedManager();
    manager.InitConfigurationDatas();

    // Fifteen of the sixteen Dressup names go in, each with false; "suit" is the one left out. The
    // five names in the second list passed below are all among these keys.
    std::map<std::string, bool> sparklesOnce;
    for (const char* category : {"dress", "tops", "skirt", "pants", "hair", "accessories", "vmask", "glasses",
                                 "necklace", "earrings", "stockings", "shoes", "wings", "fur", "glove"}) {
        sparklesOnce[category] = false;
    }
    manager.InitLightEffectCategoryConfigurationDatas(sparklesOnce, {"dress", "tops", "skirt", "pants", "shoes"});
    manager.InitRoleAnimationConfigurationDatas(mCharacterDressPoseAnimPlayerData);
}

}  // namespace lark
