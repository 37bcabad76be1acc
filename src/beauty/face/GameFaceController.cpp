/*
 * Puts a face preset on in two stages spread over frames. A changed preset sets WaitUpDate; Update
 * then queues the preset's clothes and waits until they are ready, and changeFace colours and
 * morphs the renderers those clothes brought. Doing the last step earlier would shape the items
 * about to be replaced.
 */
#include "beauty/face/GameFaceController.h"

#include "beauty/face/FaceChannels.h"
#include "core/GameData.h"
#include "dress/controller/ZimoDressController.h"
#include "engine/system/Log.h"

namespace lark {

float GameFaceController::ChangeProgressBarValue(int row, const SelectFaceModes& preset) {
    if (row == kHairRow) return preset.hairColor.progressValue;
    if (row == kSkinRow) return preset.skinColor.progressValue;
    if (!IsShapeRow(row)) return .5f;
    const float left = preset.*kFaceChannels[LeftChannelOf(row)], right = preset.*kFaceChannels[LeftChannelOf(row) + 1];
    // The inverse of GameChangeFace::MegaManager: a left channel of 40 gives .3, a right one of 40
    // gives .7, and two zeros give .5.
    return Clamp01(left != 0 ? .5f - left / 200 : (right + 100) / 200);
}

const std::shared_ptr<SelectFaceModes>& GameFaceController::SelectFaceMode() {
    if (!mSelectFaceMode) mSelectFaceMode = std::make_shared<SelectFaceModes>();
    return mSelectFaceMode;
}

void GameFaceController::SetSelectFaceMode(std::shared_ptr<SelectFaceModes> preset) {
    // Presets are compared by pointer, so handing over the one already held starts nothing.
    if (preset == mSelectFaceMode) return;
    mSelectFaceMode = std::move(preset);
    mPlayStatus = PlayStatus::WaitUpDate;
}

void GameFaceController::OnCreate() {
    // A second controller, as when the main level loads again, removes itself and leaves the first
    // in charge.
    if (SharedController()) return Destroy();
    Object().KeepAcrossLevels();
    Shared<Statics>().mSharedController = this;
}

void GameFaceController::Update() {
    const auto dresser = ZimoDressController::SharedController();
    if (mPlayStatus == PlayStatus::WaitUpDate) {
        GameData& data = GameData::SharedData();
        // The preset is fetched again by the saved face type, so that choice decides, not the
        // pointer that was passed in.
        mSelectFaceMode = data.SelectFaceModes(data.SelectedFaceType());
        const auto& dresses = SelectFaceMode()->designDresses;
        dresser->PrepareDesignStyleItems({dresses.begin(), dresses.end()});
        mPlayStatus = PlayStatus::WaitLoadAssets;
    } else if (mPlayStatus == PlayStatus::WaitLoadAssets && dresser->AllWillAddedStyleItemsIsReady()) {
        dresser->UpdateStyleItems(false, false, true);
        changeFace();
    }
}

void GameFaceController::changeFace() {
    const SelectFaceModes& preset = *SelectFaceMode();
    const WornFace worn;
    worn.SetSkinColor(GameData::ChangeColorToColor(preset.skinColor.colorValue));
    if (!worn.body) Log::Warning("mBodySkinRenderer is null");
    // The channel number is the position in kFaceChannels, so reordering that array would send
    // values to the wrong morphs.
    for (int channel = 0; const auto field : kFaceChannels) worn.SetMorph(channel++, preset.*field);

    GameData& data = GameData::SharedData();
    // The spa would go on showing a skin that was mixed for the face before.
    data.SetCurrentPlayerSkinColor(Color::Clear);
    // Starts at the skin row; the hair slider's saved value is left as it is.
    for (int row = kSkinRow; row < int(data.mUisliderValue.size()); ++row)
        data.mUisliderValue[row] = ChangeProgressBarValue(row, preset);

    mPlayStatus = PlayStatus::Playing;
    ChangeFaceEnd()();
}

}  // namespace lark
