/*
 * Holds the game's shared tables and its persistent record. Init fills the tables and then reads
 * the record, so it has to run before the lookups. Popularity is counted per scene: spa and
 * make-up categories and red carpet interactions add their points once each, guarded by one map of
 * flags, whereas the dress scene's value is recomputed from the categories passed in. The chosen
 * face, the first run and the used gestures go through the preferences.
 */
#include "core/GameData.h"

#include "beauty/face/SelectFaceModes.h"
#include "engine/scene/Shared.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"

namespace lark {

namespace {

constexpr const char* kRecordVersionKey = "record_version";
constexpr const char* kFirstRunKey = "isFristOpenGame";
constexpr const char* kFaceTypeKey = "GameSelectFaceType";

std::string GestureKey(GameSceneId scene, ZimoGestureType gesture) {
    // The two names form the stored key, so a change in what NameOf returns would put flags saved
    // earlier out of reach.
    return fmt::format("{}_{}", NameOf(scene), NameOf(gesture));
}

// Returns a copy and, unlike operator[], does not insert a missing key, so it works on a const
// map.
template <class Map>
typename Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

}  // namespace

GameData& GameData::SharedData() { return Shared<GameData>(); }

void GameData::Init() {
    InitBgMusicInfos();
    InitMainCharacerInfos();
    InitDressUICategoryInfos();
    InitDressConfigurationInfos();
    InitSceneAnimFlowInfos();
    InitSceneSignAnimInfos();
    InitSelectFaceMode();
    LoadRecord();
}

void GameData::LoadRecord() {
    LoadRecrodVersion();
    UpdateRecordVersion();
    mIsFirstCheckNewVersion = RecordVersionIsChanged();
}

void GameData::LoadRecrodVersion() {
    mLoadedRecordVersion = Shared<Preferences>().GetInt(kRecordVersionKey, -1);
    // Despite its name this is 1 once FinishFirstRun has run, not before.
    isFristOpenGame = Shared<Preferences>().GetInt(kFirstRunKey);
}

void GameData::UpdateRecordVersion() {
    if (!RecordVersionIsChanged()) return;
    // mLoadedRecordVersion keeps the number that was read: LoadRecord asks once more whether the
    // version changed after this has stored the new one.
    Shared<Preferences>().SetInt(kRecordVersionKey, RECORD_VERSION);
    SaveRecord();
}

void GameData::SaveRecord() { Shared<Preferences>().Save(); }

void GameData::FinishFirstRun() {
    isFristOpenGame = 1;
    Shared<Preferences>().SetInt(kFirstRunKey, 1);
    SaveRecord();
}

void GameData::GestureIconUsed(GameSceneId scene, ZimoGestureType gesture) {
    Shared<Preferences>().SetInt(GestureKey(scene, gesture), 1);
}

bool GameData::GestureIconIsUsed(GameSceneId scene, ZimoGestureType gesture) const {
    return Shared<Preferences>().GetInt(GestureKey(scene, gesture)) != 0;
}

void GameData::InitBgMusicInfos() {
    using enum GameBgMusicType;
    constexpr std::pair<GameBgMusicType, const char*> kPieces[] = {
        {MapAndHome, "map"},
        {Spa, "spa"},
        {DressUpScene, "dressup"},
        {MakeUpScene, "makeup"},
        {PhotoAndStoreScene, "photo"},
        {Dance_Music, "dance_music"},
        {Dance_Entrance, "dance_entrance"},
        {Dance_Select, "dance_select"},
        {Dance_Finished, "dance_finished"},
    };
    for (const auto& [type, name] : kPieces) mBgMusicResNamess[type] = {GameBgMusicContentInfo{name, 1}};
}

std::optional<GameBgMusicContentInfo> GameData::BgMusicResourceName(GameBgMusicType type) const {
    const auto entries = ValueOr(mBgMusicResNamess, type);
    // An unlisted type gives an empty list too, so both cases end here, before Pick would have
    // nothing to choose from.
    if (entries.empty()) return std::nullopt;
    return entries.size() == 1 ? entries.front() : Random::Pick(entries);
}

const GameData::SubCategoryNames* GameData::DressUISubCategoryInfos(GameDressMainCategory category) const {
    const auto found = mDressCategoryStepInfos.find(category);
    return found == mDressCategoryStepInfos.end() ? nullptr : &found->second;
}

bool GameData::GetDressSupportChangeColor(const std::string& name) const {
    return std::ranges::count(mDressSupportChangeColorCategories, name) > 0;
}

std::string GameData::GetDressColorSliderPalette(const std::string& name) const {
    return ValueOr(mDressColorSliderPalettes, name, mDressColorSliderDefaultPalette);
}

// A result of 0 also means an unlisted name.
int GameData::GetDressMakeUpIndex(const std::string& name) const { return ValueOr(mDressMakeUpIndex, name); }

std::string GameData::GetDressMakeUpPropName(const std::string& name) const {
    return ValueOr(mDressMakeUpPropName, name);
}

std::string GameData::GetCategoryName(GameDressSubCategory category) const {
    for (const auto& [main, names] : mDressCategoryStepInfos) {
        if (names.contains(category)) return names.at(category);
    }
    return {};
}

std::vector<std::string> GameData::DressStepCategoryNames(GameDressMainCategory category) const {
    std::vector<std::string> names;
    if (const SubCategoryNames* steps = DressUISubCategoryInfos(category)) {
        for (const auto& [sub, name] : *steps) names.push_back(name);
    }
    return names;
}

void GameData::AddPopularValue(GameSceneId scene, const std::string& category) {
    // Only categories already in the map count here; the flag tells whether the category has had
    // its points.
    const auto added = mDressAddPopularValueCategories.find(category);
    if (added == mDressAddPopularValueCategories.end()) return;
    if (added->second) return LogPopularValue(category, false);
    if (!mScenePopularValues.contains(scene)) {
        return Log::Error("GameData->AddPopularValue: the scene {} has no popular value.", NameOf(scene));
    }
    // A category earns 6 points in the spa or 5 in make-up. The error cases return before the flag
    // is set, so the category can still be added by a later call.
    switch (scene) {
        case GameSceneId::Spa: mScenePopularValues[scene] += 6; break;
        case GameSceneId::MakeUp: mScenePopularValues[scene] += 5; break;
        case GameSceneId::Dress: return Log::Error("Call UpdateDressPopularValue() instead.");
        case GameSceneId::Dance: return Log::Error("Call AddRedCarpetPopularValue() instead.");
        default: return Log::Error("Invalid SceneId.");
    }
    added->second = true;
    LogPopularValue(category, true);
}

void GameData::AddRedCarpetPopularValue(const std::string& interaction, int value) {
    if (interaction.empty()) return;
    // operator[] adds an unknown interaction as false, so it counts without being listed
    // beforehand: a first call with 10 adds 10, a repeat adds nothing.
    const bool isNew = !std::exchange(mDressAddPopularValueCategories[interaction], true);
    if (isNew) mScenePopularValues[GameSceneId::Dance] += value;
    LogPopularValue(interaction, isNew);
}

void GameData::LogPopularValue(const std::string& category, bool added) const {
    Log::Info("[ PopularValue: {} ]category-{}{}", TotalPopularValues(), category,
              added ? " successfully added." : " has added.");
}

void GameData::UpdateDressPopularValue(const std::vector<std::string>& categories) {
    if (!mScenePopularValues.contains(GameSceneId::Dress)) return;
    // Starts afresh from 30 and replaces the old value, so repeated calls do not pile up:
    // categories worth 5 and 8 give 43, and unlisted ones add 0.
    int value = 30;
    for (const std::string& category : categories) value += ValueOr(mDressCategoryPopularValue, category);
    mScenePopularValues[GameSceneId::Dress] = value;
    Log::Info("[ PopularValue: {} ] dress scene successfully update.", TotalPopularValues());
}

void GameData::ResetPopularValue() {
    // The keys must stay: AddPopularValue turns away categories and scenes missing from the maps,
    // and UpdateDressPopularValue does nothing without the dress entry.
    for (auto& [category, added] : mDressAddPopularValueCategories) added = false;
    for (auto& [scene, value] : mScenePopularValues) value = 0;
}

int GameData::GetScenePopularValue(GameSceneId scene) const { return ValueOr(mScenePopularValues, scene); }

int GameData::TotalPopularValues() const {
    int total = 0;
    for (const auto& [scene, value] : mScenePopularValues) total += value;
    return total;
}

GameSelectFaceType GameData::SelectedFaceType() {
    // None means not read yet; the first call fetches the stored choice, or Face1 if there is
    // none.
    if (mFaceType == GameSelectFaceType::None) {
        mFaceType = GameSelectFaceType(Shared<Preferences>().GetInt(kFaceTypeKey, int(GameSelectFaceType::Face1)));
    }
    return mFaceType;
}

void GameData::SetSelectedFaceType(GameSelectFaceType type) {
    mFaceType = type;
    Shared<Preferences>().SetInt(kFaceTypeKey, int(type));
    SaveRecord();
}

std::shared_ptr<SelectFaceModes> GameData::SelectFaceModes(GameSelectFaceType type) const {
    // An unlisted type falls back to Face1, and the result is null if that is missing as well.
    return ValueOr(mSelectFaceModes, type, ValueOr(mSelectFaceModes, GameSelectFaceType::Face1));
}

Color GameData::CurrentPlayerSkinColor() {
    // Clear means that no colour was chosen, and then the preset of the selected face supplies it.
    const auto preset = mCurrentPlayerSkinColor == Color::Clear ? SelectFaceModes(SelectedFaceType()) : nullptr;
    return ChangeColorToColor(preset ? preset->skinColor.colorValue : mCurrentPlayerSkinColor);
}

Color GameData::ChangeColorToColor(Color color) {
    // Channels above 1 are read as 0 to 255, so 204 becomes 0.8 while 0.8 stays. Each channel is
    // judged alone, and exactly 1 stays 1.
    const auto unit = [](float channel) { return channel > 1 ? channel / 255 : channel; };
    return {unit(color.r), unit(color.g), unit(color.b), 0};
}

}  // namespace lark
