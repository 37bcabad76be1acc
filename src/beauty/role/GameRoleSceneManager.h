// The salon, where sliders change the heroine's hair, skin and face.
#pragma once

#include "beauty/face/CloseUpSceneManager.h"

namespace lark {

class GameUISelectFaceButton;
class Slider;
struct SelectFaceModes;

class GameRoleSceneManager : public CloseUpSceneManager {
public:
    enum class PlayStatus { None, DressPlay };

    // The strip at the right that is left to the sliders, in UI units.
    static constexpr float kPanelWidth = 376;

    GameRoleSceneManager() : CloseUpSceneManager(.2f) {}

    bool ProcessBackEvent() override;

protected:
    void InitContent() override;
    void CleanContent() override;
    void InitUI() override;
    void PlayStart() override;
    // This scene's visits are not timed.
    void PlayUpdate() override {}
    void PlayEnd() override;

    void InitSceneGestureTypes() override;
    bool AllowSceneTouch() override;
    bool ProcessSceneTapAfterBase(const TapGesture& gesture) override { return true; }
    bool ProcessSceneDragAfterBase(const DragGesture& gesture) override;
    bool AllowUITouch() override { return mPlayStatus == PlayStatus::DressPlay; }
    bool ProcessButtonClick(IGameUIButtonIdentifier& button) override;

private:
    void SetProgressBarValue();
    static void ChangeProgressBarValue(int row, Slider& slider, const SelectFaceModes& preset);
    void RandRoleStatus();
    void OnSelectFacePopupFinished();
    static Routine SetColorProgressBarEnable(Handle<SceneObject> slider, bool enable);

    PlayStatus mPlayStatus = PlayStatus::None;
    std::vector<Handle<Slider>> mSliders;  // by row
    Handle<GameUISelectFaceButton> mSelectFaceButton;
};

}  // namespace lark
