/*
 * Fills the game's tables of character animations, spa mark positions, scene names and red carpet
 * shots. Small helpers build the shared clips, lists and sets; the clips are stored first and the
 * idle sets then refer to those same objects, so the order of the calls matters. The shots are
 * written as a compact table, which a loop expands into flow information keyed by shot type, and
 * the lookup at the end hands that out by pointer.
 */
#include "core/GameData.h"

namespace lark {

namespace {

using Mode = ZimoRoleIdleAnimPlayerData::AnimSwitchMode;

IdleAnimRef Clip(std::string name, std::string voice = {}) {
    auto clip = std::make_shared<ZimoRoleIdleAnimData>();
    clip->AnimName = std::move(name);
    // Without a voice no audio data is assigned, instead of data that names an empty sound.
    if (!voice.empty()) clip->AnimAudioData = ZimoRoleIdleAnimAudioData{std::move(voice)};
    return clip;
}

IdleAnimListRef List(std::vector<IdleAnimRef> clips) {
    return std::make_shared<std::vector<IdleAnimRef>>(std::move(clips));
}

// Left out, specials is a null reference and not an empty list, so code that reads a set must
// allow for both.
IdleAnimSetRef Set(Mode mode, float probability, IdleAnimRef basic, IdleAnimListRef specials = {}) {
    return std::make_shared<ZimoRoleIdleAnimPlayerData>(mode, probability, std::move(basic), std::move(specials));
}

// Positions are measured on a grid of 1024 by 1024 and stored as fractions, so they also hold for
// a texture of another size: (512, 256) becomes (0.5, 0.25).
Vec2 Texel(float u, float v) { return Vec2(u, v) / 1024.f; }

FollowInfoRef Path(std::string name, Ease ease) {
    return std::make_shared<ZimoSceneRoleAnimFlowFollowInfoByPath>(std::move(name), ease);
}

}  // namespace

void GameData::InitMainCharacerInfos() {
    // Clips come before sets: a set copies the references it is given, so one built earlier would
    // miss the clips.
    InitCharacterClips();
    InitCharacterIdleSets();
    InitSpaMarks();

    using enum GameSceneId;
    mSceneName = {
        {Main, ""},
        {Map, ""},
        {Role, "Zimo's Home Scene"},
        {Spa, "Spa Scene"},
        {MakeUp, "MakeUp Scene"},
        {Dress, "DressUp Scene"},
        {Photo, "Photo Scene"},
        {SelectPlace, "SelectPlace Scene"},
        {Dance, "Dance Scene"},
        {Dance_02, "Dance Scene 02"},
    };
}

void GameData::InitCharacterClips() {
    mCharacterBasicIdleAnimData = Clip("breathe");
    mCharacterWithStickBasicIdleAnimData = Clip("");
    mCharacterFaceIdleAnimData = Clip("face_breathe");
    mCharacterDanceMusicAnimData = Clip("dance");
    mCharacterDanceEntanceAnimDatas = {Clip("entrance01"), Clip("entrance02"), Clip("entrance03")};
    mCharacterAwardAnimData = Clip("");
    mCharacterBow = Clip("face_headdown");
    mCharacterReBow = Clip("face_headdown0");
    mCharacterLookUp = Clip("face_headup");
    mCharacterReLookUp = Clip("face_headup0");
    mCharacterClosedEyes = Clip("face_closeeyes");
    mCharacterOpenEyes = Clip("face_openeyes");
    mCharacterPain = Clip("spa_pain", "3.17");
    mCharacterSmell = Clip("spa_perfume", "3.14");
    mCharacterLeftORRight = Clip("spa_look", "3.6");
    mCharacterOpenEyeAfterSteam = Clip("spa_zhengmian0", "3.16");
    mCharacterCloseEyeAfterSteam = Clip("spa_zhengmian", "3.16");

    mCharacterDressPoseAnimDatas = List({Clip("shangzhuangshow", "3.3"), Clip("xiazhuangshow", "3.4"),
                                         Clip("turn", "3.2"), Clip("hi", "3.1"), Clip("shakehead", "3.5")});
    mCharacterDressWithStickPoseAnimDatas = List({});
    mCharacterMakeupPoseAnimDatas =
        List({Clip("face_look", "3.6"), Clip("face_shakehead", "3.7"), Clip("face_sing", "3.2")});
    mCharacterSpaPoseAnimDatas = List({Clip("facenod", "3.8"), Clip("facelookhappy", "3.9"), Clip("facehi", "3.10")});
    mCharacterSpaEyePoseAnimDatas = List({Clip("face_breathe")});
    mCharacterPhotoPoseAnimDatas =
        List({Clip("pose1", "3.11"), Clip("pose2", "3.12"), Clip("pose3", "3.13"), Clip("pose4"), Clip("pose5")});
    mCharacterDancePoseAnimDatas = List({Clip("entrance01circle"), Clip("entrance02circle"), Clip("entrance03circle")});
}

void GameData::InitCharacterIdleSets() {
    constexpr Mode kShuffled = Mode::SpecialRandomDifferently, kInOrder = Mode::SpecialOneByOne,
                   kOnce = Mode::SpecialOneByOneOnce;
    const IdleAnimRef body = mCharacterBasicIdleAnimData, face = mCharacterFaceIdleAnimData;
    const IdleAnimRef wand = mCharacterWithStickBasicIdleAnimData;

    mCharacterDressPoseAnimPlayerData = Set(kShuffled, .4f, body, mCharacterDressPoseAnimDatas);
    mCharacterDressWithStickPoseAnimPlayerData = Set(kShuffled, .4f, wand, mCharacterDressWithStickPoseAnimDatas);
    mCharacterMakeupPoseAnimPlayerData = Set(kShuffled, .5f, face, mCharacterMakeupPoseAnimDatas);
    // The basic clip and the one special clip both name face_breathe, so the animation looks the
    // same whichever is picked.
    mCharacterSpaEyeAnimPlayerData = Set(kShuffled, .8f, face, mCharacterSpaEyePoseAnimDatas);
    mCharacterSpaAnimPlayerData = Set(kShuffled, .5f, face, mCharacterSpaPoseAnimDatas);
    mCharacterPhotoPoseAnimPlayerData = Set(kShuffled, .6f, body, mCharacterPhotoPoseAnimDatas);
    mCharacterDancePoseAnimPlayerData = Set(kShuffled, .6f, body, mCharacterDancePoseAnimDatas);
    for (size_t i = 0; i < mCharacterDanceEntanceAnimDatas.size(); ++i) {
        // Entrance i goes into slot i, so the two arrays must keep the same length and order.
        mCharacterDanceEntancePoseAnimPlayerDatas[i] = Set(kOnce, -1, mCharacterDanceEntanceAnimDatas[i]);
    }
    mCharacterDanceMusicAnimPlayerData = Set(kOnce, -1, mCharacterDanceMusicAnimData);
    // Shares the list of the dress set with the stick, so a clip added there shows up in both.
    mCharacterPhotoWithStickPoseAnimPlayerData = Set(kShuffled, .6f, wand, mCharacterDressWithStickPoseAnimDatas);
    mCharacterRedCarpetAnimPlayerData = Set(kShuffled, .1f, body);
    mCharacterRedCarpetPoseOneByOneData = Set(kInOrder, 1, body);
    mCharacterRedCarpetGetOffData = Set(kInOrder, 1, body);
    mCharacterCupIdelAnimPlayerData = Set(kOnce, -1, body);
    mCharacterCupPoseAnimPlayerData = Set(kShuffled, 1, body);
    mCharacterCupAwardAnimPlayerData = Set(kOnce, -1, mCharacterAwardAnimData);
    mCharacterCupLoseAnimPlayerData = Set(kInOrder, 1, body);
}

void GameData::InitSpaMarks() {
    mRandPimplePos = {Texel(431, 377), Texel(374, 451), Texel(510, 658),
                      Texel(588, 652), Texel(664, 436), Texel(582, 572)};
    mRandMaskMarkPos = {Texel(475, 663), Texel(657, 659), Texel(455, 439),
                        Texel(566, 490), Texel(677, 439), Texel(565, 490)};
    mRandPouchMarkPos = {Texel(355, 489), Texel(777, 487)};
    mRandconcealerMarkPos = {Texel(455, 439), Texel(677, 439)};
}

void GameData::InitSceneAnimFlowInfos() {
    struct Shot {
        GameRedCarpetFlowClipType type;
        std::string path;                             // the end of both paths' names
        std::vector<std::vector<std::string>> steps;  // the heroine's clip, then the limousine's
        // cameraEase follows focusEase unless given: CarEnter names OutQuint once and both paths
        // get it, while WallSigning keeps Linear for the focus and InQuart for the camera. The
        // default relies on focusEase being declared first.
        Ease focusEase = Ease::Linear, cameraEase = focusEase;
        int minCount = 1, maxCount = 1;
    };
    // The empty second name keeps the limousine's place in the step without giving it a clip.
    const auto pose = [](const char* clip) { return std::vector<std::string>{clip, ""}; };
    const auto both = [](const char* heroine, const char* car) { return std::vector<std::string>{heroine, car}; };
    using enum GameRedCarpetFlowClipType;
    // Fields left out take the defaults of Shot, so a shot without counts gets 1 and 1; ShowPose
    // must spell out both eases to reach its 3 and 5.
    const Shot shots[] = {
        {RedCarpet_CarEnter, "CarEnter", {both("", "map_Limo_CarEnter")}, Ease::OutQuint},
        {RedCarpet_OpenDoor, "OpenCarDoor", {both("", "map_Limo_OpenDoor")}},
        {RedCarpet_GotoffCar, "CharacterGotoffCar", {pose("carpetShow_001")}, Ease::OutQuad},
        {RedCarpet_CloseDoor, "ClosedCarDoor", {both("carpetPOSS_006", "map_Limo_CloseDoor")}},
        {RedCarpet_ShowPose,
         "ShowPose",
         {pose("carpetPOSS_001"), pose("carpetPOSS_002"), pose("carpetPOSS_003"), pose("carpetPOSS_004"),
          pose("carpetPOSS_005")},
         Ease::Linear,
         Ease::Linear,
         3,
         5},
        {WallSignIn, "WallSignIn", {{"Signature_001"}}},
        {WallSigning, "WallSigning", {{"Signature_002"}}, Ease::Linear, Ease::InQuart},
    };
    for (const Shot& shot : shots) {
        // One camera path serves the whole shot, camera_motion_1_CarEnter for the first, so the
        // path's name must end exactly in the shot's text.
        ZimoSceneRoleAnimFlowClipInfo clip{
            {}, {Path("camera_motion_1_" + shot.path, shot.cameraEase)}, shot.minCount, shot.maxCount};
        for (const auto& step : shot.steps) {
            // Each step gets its own focus object, though those of one shot name the same path.
            // ShowPose thus yields five entries that name camera_focus_1_ShowPose.
            clip.RoleAnimationInfos.push_back({step, Path("camera_focus_1_" + shot.path, shot.focusEase)});
        }
        // Assigning replaces an earlier entry, so running this again adds no second flow.
        mSceneAnimFlowInfos[shot.type] = {AnimFlow{clip}};
    }
}

void GameData::InitSceneSignAnimInfos() {
    // There is no basic clip here, so whoever plays the set must cope with a null one.
    mFansSignInAnimPlayerData = Set(Mode::SpecialOneByOneOnce, 1, nullptr, List({Clip("sign_in")}));
    mFansSigningAnimPlayerData = Set(Mode::SpecialOneByOneOnce, 1, nullptr, List({Clip("signing")}));
}

// The pointer leads into the table: it is null for a type without an entry, and must not be kept
// past a change of that entry.
const std::vector<AnimFlow>* GameData::AvailabelRoleAnimFlowClipInfos(GameRedCarpetFlowClipType type) const {
    const auto found = mSceneAnimFlowInfos.find(type);
    return found == mSceneAnimFlowInfos.end() ? nullptr : &found->second;
}

}  // namespace lark
