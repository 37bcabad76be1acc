// The town, from which every activity is entered. It also leads a new child to her first dance, and asks for a rating.
#pragma once

#include "core/hub/GameUITutorialPopupData.h"
#include "core/scene/GameSceneManagerBase.h"
#include "core/widgets/ZimoUITransitionPlayer.h"

namespace lark {

class GameData;
class GameRetaus;
class GameUISelectFaceButton;
class ZimoDressController;

class GameMapSceneManager : public GameSceneManagerBase {
public:
    enum class PlayStatus { None, Play, Animationing, VerifyParentalGate };

    std::string backgroundResourceName = "moravel_map_bg";
    TemplateRef PopupTutorial;
    // Where she stands in the town, and how large.
    Vec3 contentPosition{0};
    float contentScale = 1;

    void SetMainController(Handle<IZimoSceneManagerController> controller) override;
    bool ProcessBackEvent() override;

protected:
    void OnApplicationPause(bool paused) override;
    void Init() override;
    void InitSceneElementTypes() override;
    void InitUI() override;
    void CleanUI() override;
    void PlayStart() override;
    void PlayEnd() override;
    void InitSceneGestureTypes() override;
    bool AllowSceneTouch() override { return mPlayStatus == PlayStatus::Play && mPopupFinished; }
    bool ProcessSceneDragAfterBase(const DragGesture& gesture) override;
    bool ProcessScenePinchAfterBase(const PinchGesture& gesture) override;
    bool AllowUITouch() override { return AllowSceneTouch() && GameSceneManagerBase::AllowUITouch(); }
    bool ProcessButtonClick(IGameUIButtonIdentifier& button) override;

private:
    void InitButton(const Handle<GameUISpriteIDButton>& button);
    void InitHeroine();
    void ShowParentsButtons(bool show);
    void OnSceneTransitionAppeared(ZimoUITransitionPlayer& panel);
    Routine TransitionEnterScene(GameSceneId sceneId, Handle<SceneObject> button, Vec3 targetScale);
    Routine VerifyParentalGateAndProcessAction(std::function<void()> action);

    Routine FirstPopupSelectFace();
    void OnSelectFacePopupFinished();
    void ShowTutorial(GameTutorialType type);
    void HideTutorial();
    void OnTutorialButtonClicked(SpriteButtonWidget& button);
    void OnTutorialButtonPressed(SpriteButtonWidget& button, bool isDown) { button.SetPressed(isDown); }
    void AnswerTutorial(GameButtonId answer);
    void showRetaus();
    void OnRetausProcessFinished() { mRetausIsProcessing = false; }

    void InitFingerGesture();
    void FollowFingers(ZimoGestureType type, GesturePhase phase, Vec2 position, float offsetFactor, float scale);
    void UpdateFingerGestureTransform(Vec2 offset, float scale);

    PlayStatus mPlayStatus = PlayStatus::None;
    GameData* mData = nullptr;
    Handle<ZimoDressController> mDressController;
    Handle<SceneObject> mCharacterTrans, mCharacterRootTrans;
    Handle<GameUISpriteIDButton> mForParentsButton, mTermsOfUseButton;
    Handle<ZimoUITransitionPlayer> mSceneTransPlayer;

    Handle<SceneObject> mTutorialObj, mSelectFaceTrans;
    Handle<GameUISelectFaceButton> mSelectFaceButton;
    bool mPopupFinished = false;  // until the first-run popups are over, the town takes no touches
    bool mRetausIsProcessing = false;
    Handle<GameRetaus> mGameRetaus;

    Handle<SceneObject> mFingerGestureTrans;
    float mLimitWidth = 0, mLimitHeight = 0;   // of the town on the screen at scale 1, in pixels
    float mClampScaleX = 1, mClampScaleY = 1;  // the least at which it still covers the screen
    Vec2 mHitPointPos{0};
};

}  // namespace lark
