// The game's tables, its saved record, and what scenes hand to each other. Shared; scenes read its fields directly.
#pragma once

#include <tsl/ordered_map.h>

#include <array>
#include <map>
#include <set>

#include "core/GameIds.h"
#include "core/anim/ZimoRoleIdleAnimPlayerData.h"
#include "core/anim/ZimoSceneRoleAnimFlowClipInfo.h"
#include "engine/scene/Handle.h"

namespace lark {

// Handles and pointers to these types need just the declaration here; code that looks inside one
// of them includes its header itself.
class SceneObject;
class Texture;
// The method of the same name hides this type inside GameData, which is why the members spell it
// lark::SelectFaceModes.
struct SelectFaceModes;

// One track and the volume it is played at. GameMainController::PlayBgMusic ignores an entry with
// an empty name, so such an entry leaves the current track running.
struct GameBgMusicContentInfo {
    std::string BgMusicName;
    float BgMusicVolum = 1;
};

// The loaded record version and the chosen face type are private; the other data is public, so
// renaming a field or changing its type reaches the scenes that use it.
class GameData {
public:
    using SubCategoryNames = tsl::ordered_map<GameDressSubCategory, std::string>;

    // Compared with the version that was loaded. Raising it makes RecordVersionIsChanged true for
    // records that hold a lower number.
    static constexpr int RECORD_VERSION = 1;

    static GameData& SharedData();

    // A plain float array starts with undefined values, so the sliders are put in the middle here.
    GameData() { mUisliderValue.fill(.5f); }
    // Builds the tables and loads the record. The main controller calls it once.
    void Init();

    // The saved record

    void LoadRecord();
    void LoadRecrodVersion();
    void UpdateRecordVersion();
    void SaveRecord();
    // True for an older record and also for no record. A loaded version of -1 makes both this and
    // RecordIsNewInstalled true, 0 makes just this one true, and 1 makes both false.
    bool RecordVersionIsChanged() const { return mLoadedRecordVersion != RECORD_VERSION; }
    // Rests on the -1 that mLoadedRecordVersion starts with, so it also answers true before a
    // record has been loaded.
    bool RecordIsNewInstalled() const { return mLoadedRecordVersion < 0; }
    bool IsFristCheckNewVersion() const { return mIsFirstCheckNewVersion; }
    void SetIsFristCheckNewVersion(bool first) { mIsFirstCheckNewVersion = first; }
    bool CanShowRetausPopup() const { return mCanShowRetausPopup; }
    void SetCanShowRetausPopup(bool can) { mCanShowRetausPopup = can; }
    // Ends the map's first-run tutorial for good.
    void FinishFirstRun();
    // Use is kept for the pair of scene and gesture. The main controller calls this as it hides
    // the icon, and leaves out the used types the next time it resets that scene's icons.
    void GestureIconUsed(GameSceneId scene, ZimoGestureType gesture);
    bool GestureIconIsUsed(GameSceneId scene, ZimoGestureType gesture) const;

    bool mIsFirstCheckNewVersion = true;
    bool mCanShowRetausPopup = false;
    int isFristOpenGame = 0;  // 0 while the tutorial is pending
    bool mFristTutorialShowed = false;

    // Music and scenes

    void InitBgMusicInfos();
    // One of the type's entries, drawn anew each time.
    std::optional<GameBgMusicContentInfo> BgMusicResourceName(GameBgMusicType type) const;

    // A type may hold several entries. As BgMusicResourceName draws anew on each call, a caller
    // that later wants to ask BgMusicIsPlaying about its track must keep the entry it was given
    // and not draw again.
    std::map<GameBgMusicType, std::vector<GameBgMusicContentInfo>> mBgMusicResNamess;
    std::map<GameSceneId, std::string> mSceneName;  // for analytics

    // Dress categories. The dress folder builds these tables.

    void InitDressUICategoryInfos();
    void InitDressConfigurationInfos();
    const SubCategoryNames* DressUISubCategoryInfos(GameDressMainCategory category) const;
    // A reference to the table itself, not a copy, so rebuilding the table while a caller walks
    // through it would break the loop.
    const std::vector<GameDressMainCategory>& DressCategoryStepOrders() const { return mDressCategoryStepOrders; }
    // This test and the similar ones below look for the exact name, case included. An unknown name
    // answers false, and so does a known one before the sets are filled.
    bool DressUICategoryAllowCleaned(const std::string& name) const {
        return mDressAllowCleanUICategories.contains(name);
    }
    bool DressAllowShowSuitUICategories(const std::string& name) const {
        return mDressAllowShowSuitUICategories.contains(name);
    }
    bool DressUICategoryAllowMakeup(const std::string& name) const {
        return mDressAllowMakuupCategories.contains(name);
    }
    bool DressUICategoryAllowOnceMakeup(const std::string& name) const {
        return mDressOnceMakeUpCategories.contains(name);
    }
    bool DressUICategoryMakeupEaseMode(const std::string& name) const { return mDressMakeUpEaseMode.contains(name); }
    bool GetDressSupportChangeColor(const std::string& name) const;
    std::string GetDressColorSliderPalette(const std::string& name) const;
    int GetDressMakeUpIndex(const std::string& name) const;
    std::string GetDressMakeUpPropName(const std::string& name) const;
    std::string GetCategoryName(GameDressSubCategory category) const;
    std::vector<std::string> DressStepCategoryNames(GameDressMainCategory category) const;

    // Both levels keep the order of insertion, where a std::map would sort by enum value. The
    // order in which the rows are added is therefore the order in which a loop meets them.
    tsl::ordered_map<GameDressMainCategory, SubCategoryNames> mDressCategoryStepInfos;
    std::vector<GameDressMainCategory> mDressCategoryStepOrders;
    std::set<std::string> mDressAllowCleanUICategories, mDressAllowShowSuitUICategories, mDressAllowMakuupCategories;
    std::set<std::string> mDressOnceMakeUpCategories, mDressMakeUpEaseMode;
    std::map<std::string, int> mDressMakeUpIndex;
    std::map<std::string, std::string> mDressMakeUpPropName;
    std::vector<std::string> mDressSupportChangeColorCategories;
    std::string mDressColorSliderDefaultPalette;
    std::map<std::string, std::string> mDressColorSliderPalettes;

    // Popular values, which last for one run and go to the log

    void AddPopularValue(GameSceneId scene, const std::string& category);
    void AddRedCarpetPopularValue(const std::string& interaction, int value);
    void UpdateDressPopularValue(const std::vector<std::string>& categories);
    void ResetPopularValue();
    int GetScenePopularValue(GameSceneId scene) const;
    int TotalPopularValues() const;

    std::map<std::string, bool> mDressAddPopularValueCategories;  // true once it has added
    std::map<GameSceneId, int> mScenePopularValues;
    std::map<std::string, int> mDressCategoryPopularValue;

    // Face and skin. The beauty folder builds the presets.

    void InitSelectFaceMode();
    GameSelectFaceType SelectedFaceType();
    void SetSelectedFaceType(GameSelectFaceType type);
    // Face1's where the type has none.
    std::shared_ptr<lark::SelectFaceModes> SelectFaceModes(GameSelectFaceType type) const;
    // The chosen colour or else the preset's, from 0 to 1 and with alpha 0.
    Color CurrentPlayerSkinColor();
    // Stores the colour as given, without clamping it, and touches neither the presets nor the
    // makeup texture.
    void SetCurrentPlayerSkinColor(Color color) { mCurrentPlayerSkinColor = color; }
    static Color ChangeColorToColor(Color color);

    // Presets are handed out as shared pointers, so one that a scene still holds outlives its
    // removal from this table.
    std::map<GameSelectFaceType, std::shared_ptr<lark::SelectFaceModes>> mSelectFaceModes;
    // Valid indices run from 0 to 11, and the constructor sets the starting value.
    std::array<float, 12> mUisliderValue;
    Color mCurrentPlayerSkinColor = Color::Clear;  // clear until the child chooses one
    // Shared ownership keeps the texture alive when the scene that made it is destroyed, so that a
    // later scene can still use it.
    std::shared_ptr<Texture> mMakeupTexture;

    // Spa marks, as coordinates on the face texture, and which of them are done

    std::array<Vec2, 6> mRandPimplePos{}, mRandMaskMarkPos{};
    std::array<Vec2, 2> mRandPouchMarkPos{}, mRandconcealerMarkPos{};
    std::array<bool, 10> mIsCanEaserPimple{};
    // The empty braces start every flag as false; without them the values would be undefined.
    std::array<bool, 6> mIsOverPimple{}, mIsOverCleanser{}, mIsOverCorneum{}, mIsOverMask{}, mIsOverConcealer{};
    std::array<bool, 2> mIsOverPouch{};

    // Characters

    void InitMainCharacerInfos();
    void InitSceneAnimFlowInfos();
    void InitSceneSignAnimInfos();
    // The dance folder builds this list.
    void InitAwardSceneNpcNameInfo();

    // PrepareBasicDress passes this name to the dress controller together with the heroine's
    // object, so it has to agree with the name used in her skeleton.
    static std::string CharacterRootBoneName() { return "doll"; }
    static std::string RedCarpetCarRootBoneName() { return "limo_002"; }
    static std::string RedCarpetInitCameraFollowPath() { return "camera_motion_1_CarEnter"; }
    static std::string RedCarpetInitCameraFocusPath() { return "camera_focus_1_CarEnter"; }
    const std::vector<AnimFlow>* AvailabelRoleAnimFlowClipInfos(GameRedCarpetFlowClipType type) const;
    // These getters return the field itself by const reference. A caller that keeps the reference
    // sees later changes to the field. Their return types are deduced, so the bodies have to stay
    // here where callers can see them.
    const auto& CharacterNpcNames() const { return mCharacterNpcNames; }
    const auto& CharacterDressPoseAnimPlayerData() const { return mCharacterDressPoseAnimPlayerData; }
    const auto& CharacterDressWithStickPoseAnimPlayerData() const { return mCharacterDressWithStickPoseAnimPlayerData; }
    const auto& CharacterMakeupPoseAnimPlayerData() const { return mCharacterMakeupPoseAnimPlayerData; }
    const auto& CharacterSpaEyeAnimPlayerData() const { return mCharacterSpaEyeAnimPlayerData; }
    const auto& CharacterSpaAnimPlayerData() const { return mCharacterSpaAnimPlayerData; }
    const auto& CharacterPhotoPoseAnimPlayerData() const { return mCharacterPhotoPoseAnimPlayerData; }
    const auto& CharacterDancePoseAnimPlayerData() const { return mCharacterDancePoseAnimPlayerData; }
    const auto& CharacterDanceEntancePoseAnimPlayerDatas() const { return mCharacterDanceEntancePoseAnimPlayerDatas; }
    const auto& CharacterPhotoWithStickPoseAnimPlayerData() const { return mCharacterPhotoWithStickPoseAnimPlayerData; }
    const auto& CharacterDanceMusicAnimPlayerData() const { return mCharacterDanceMusicAnimPlayerData; }
    const auto& CharacterRedCarpetAnimPlayerData() const { return mCharacterRedCarpetAnimPlayerData; }
    const auto& CharacterRedCarpetGetOffData() const { return mCharacterRedCarpetGetOffData; }
    const auto& CharacterRedCarpetOneByOnePlayerData() const { return mCharacterRedCarpetPoseOneByOneData; }
    const auto& CharacterCupIdelAnimPlayerData() const { return mCharacterCupIdelAnimPlayerData; }
    const auto& CharacterCupPoseAnimPlayerData() const { return mCharacterCupPoseAnimPlayerData; }
    const auto& CharacterCupAwardPlayerData() const { return mCharacterCupAwardAnimPlayerData; }
    const auto& CharacterCupLosePlayerData() const { return mCharacterCupLoseAnimPlayerData; }
    const auto& FansSignInAnimPlayerData() const { return mFansSignInAnimPlayerData; }
    const auto& FansSigningAnimPlayerData() const { return mFansSigningAnimPlayerData; }

    // Single clips. GameGlobalDefs finds the clip on her animator by the entry's AnimName, and
    // treats an empty reference as no clip: nothing plays and the length is 0.
    IdleAnimRef mCharacterBasicIdleAnimData, mCharacterWithStickBasicIdleAnimData, mCharacterFaceIdleAnimData;
    IdleAnimRef mCharacterDanceMusicAnimData, mCharacterAwardAnimData;
    // Three clips, with valid indices 0 to 2, the same range as
    // mCharacterDanceEntancePoseAnimPlayerDatas.
    std::array<IdleAnimRef, 3> mCharacterDanceEntanceAnimDatas;
    IdleAnimRef mCharacterBow, mCharacterReBow, mCharacterLookUp, mCharacterReLookUp;
    IdleAnimRef mCharacterClosedEyes, mCharacterOpenEyes, mCharacterPain, mCharacterSmell, mCharacterLeftORRight;
    IdleAnimRef mCharacterOpenEyeAfterSteam, mCharacterCloseEyeAfterSteam;
    IdleAnimRef mCharacterOnStickAppear, mCharacterOnStickDisappear;

    IdleAnimListRef mCharacterDressPoseAnimDatas, mCharacterDressWithStickPoseAnimDatas, mCharacterMakeupPoseAnimDatas;
    IdleAnimListRef mCharacterSpaPoseAnimDatas, mCharacterSpaEyePoseAnimDatas, mCharacterPhotoPoseAnimDatas;
    IdleAnimListRef mCharacterDancePoseAnimDatas, mCharacterCarpetPoseAnimDatas, mCharacterGetOffAnimDatas;
    IdleAnimListRef mCharacterCarpetWaveAnimDatas, mCharacterWalkStopAnimDatas, mCharacterCupRandomAnimDatas;
    IdleAnimListRef mCharacterLoseAnimDatas;

    IdleAnimSetRef mCharacterDressPoseAnimPlayerData, mCharacterDressWithStickPoseAnimPlayerData;
    IdleAnimSetRef mCharacterMakeupPoseAnimPlayerData, mCharacterSpaEyeAnimPlayerData, mCharacterSpaAnimPlayerData;
    IdleAnimSetRef mCharacterPhotoPoseAnimPlayerData, mCharacterPhotoWithStickPoseAnimPlayerData;
    IdleAnimSetRef mCharacterDancePoseAnimPlayerData, mCharacterDanceMusicAnimPlayerData;
    std::array<IdleAnimSetRef, 3> mCharacterDanceEntancePoseAnimPlayerDatas;
    IdleAnimSetRef mCharacterRedCarpetAnimPlayerData, mCharacterRedCarpetPoseOneByOneData,
        mCharacterRedCarpetGetOffData;
    IdleAnimSetRef mCharacterCupIdelAnimPlayerData, mCharacterCupPoseAnimPlayerData;
    IdleAnimSetRef mCharacterCupAwardAnimPlayerData, mCharacterCupLoseAnimPlayerData;
    IdleAnimSetRef mFansSignInAnimPlayerData, mFansSigningAnimPlayerData;

    // Keyed by the clip type, so each stage of the red carpet or the signing wall has one list,
    // and the list's order is kept.
    std::map<GameRedCarpetFlowClipType, std::vector<AnimFlow>> mSceneAnimFlowInfos;
    std::vector<std::string> mCharacterNpcNames;
    Handle<SceneObject> mLastStickObj;  // her wand

private:
    void InitCharacterClips();
    void InitCharacterIdleSets();
    void InitSpaMarks();
    void LogPopularValue(const std::string& category, bool added) const;

    // Negative means that no version has been read. RecordIsNewInstalled depends on it, so a real
    // version must be 0 or more.
    int mLoadedRecordVersion = -1;
    // None stands for no choice. It is private, so reads and writes go through SelectedFaceType
    // and SetSelectedFaceType.
    GameSelectFaceType mFaceType = GameSelectFaceType::None;
};

}  // namespace lark
