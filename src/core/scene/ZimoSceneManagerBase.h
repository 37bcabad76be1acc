// Runs one activity: builds its UI, content and background, steps through its life and routes gestures to it.
// The main controller creates and destroys it. A scene leaves by calling PlayEnd.
#pragma once

#include <map>

#include "core/ZimoGestureType.h"
#include "core/scene/IZimoSceneManagerController.h"
#include "engine/scene/ObjectTemplate.h"

namespace lark {

class TextureWidget;

enum class SceneElementType { None = 0, UI = 1, Content = 2, Background = 4 };

template <>
inline constexpr bool kIsFlags<SceneElementType> = true;

inline constexpr SceneElementType kBuildOrder[] = {SceneElementType::Background, SceneElementType::Content,
                                                   SceneElementType::UI};

class ZimoSceneManagerBase : public Component {
public:
    enum class SceneStatus { None, SceneInit, SceneEnter, ScenePlay, SceneResume, SceneExit, SceneEnd };

    TemplateRef uiRootObjectPrefab;
    TemplateRef sceneBackgroundObjectPrefab;

    virtual void SetMainController(Handle<IZimoSceneManagerController> controller);
    // True when the scene has used the key.
    virtual bool ProcessBackEvent() { return false; }
    virtual void SwitchSceneSound(bool enabled);

    SceneStatus Status() const { return mSceneStatus; }
    bool IsPlaying() const { return mSceneStatus == SceneStatus::ScenePlay; }
    // A retained scene keeps its content and background when it is left.
    bool IsSceneRetained() const { return mIsSceneRetained; }
    void SetIsSceneRetained(bool retained) { mIsSceneRetained = retained; }
    bool IsSceneResumed() const { return mIsSceneResumed; }
    void SetIsSceneResumed(bool resumed) { mIsSceneResumed = resumed; }

protected:
    void OnFirstFrame() override { Init(); }
    void Update() override;
    void OnEnable() override;
    void OnDestroy() override { Clean(); }

    // Life

    virtual void Init();
    virtual void Clean();
    virtual void InitSceneElementTypes();
    virtual void ProcessWhenSceneInited();
    virtual void RecordInitSceneInfos();
    virtual void ResumeInitSceneInfos();
    virtual bool IsSceneReadyForInitialization();
    virtual bool IsSceneReadyForPlay();
    virtual bool IsSceneReadyForExit();
    virtual Routine SceneResume();
    virtual void PlayStart();
    virtual void PlayUpdate() {}
    // Does nothing unless the scene is playing, so it leaves only once.
    virtual void PlayEnd();

    // Elements

    virtual void InitUI();
    virtual void CleanUI();
    virtual Routine UITransition(bool show);
    virtual void InitContent() {}
    virtual void CleanContent() {}
    virtual Routine ContentTransition(bool show);
    virtual void InitBackground();
    virtual void CleanBackground();
    virtual Routine BackgroundTransition(bool show);
    virtual void InitBackgroundDistance();

    static bool ContainElementCategory(SceneElementType types, SceneElementType category) {
        return HasAll(types, category);
    }
    // A picture that fills the background root; without a template, from sceneBackgroundObjectPrefab.
    Handle<TextureWidget> GenerateBackgroundUiTexture(Vec3 scale, int depth, TemplateRef prefab,
                                                      const std::string& textureResName);

    // Gestures. Of each pair of hooks AfterBase runs first, and BeforeBase only when that answers false.

    virtual void InitSceneGestureTypes() { mValidGestureTypes = ZimoGestureType::None; }
    virtual void InitSceneGestureMaps() { mInferiorityGestureMaps.clear(); }
    virtual bool AllowSceneTouch();
    virtual bool ProcessSceneTapAfterBase(const TapGesture& gesture) { return false; }
    virtual bool ProcessSceneTapBeforeBase(const TapGesture& gesture) { return true; }
    virtual bool ProcessScenePress(const FingerEvent& finger) { return false; }
    virtual bool ProcessSceneUp(const FingerEvent& finger) { return false; }
    virtual bool ProcessSceneDragAfterBase(const DragGesture& gesture) { return false; }
    virtual bool ProcessSceneDragBeforeBase(const DragGesture& gesture) { return true; }
    virtual bool ProcessSceneTwoFingerDragAfterBase(const DragGesture& gesture) { return false; }
    virtual bool ProcessSceneTwoFingerDragBeforeBase(const DragGesture& gesture) { return true; }
    virtual bool ProcessScenePinchAfterBase(const PinchGesture& gesture) { return false; }
    virtual bool ProcessScenePinchBeforeBase(const PinchGesture& gesture) { return true; }
    virtual bool ProcessSceneSwipeAfterBase(const SwipeGesture& gesture) { return false; }
    virtual bool ProcessSceneSwipeBeforeBase(const SwipeGesture& gesture) { return true; }

    // These run the two hooks, without any bookkeeping.
    void ProcessSceneTap(const TapGesture& gesture);
    void ProcessSceneDrag(const DragGesture& gesture);
    void ProcessSceneTwoFingerDrag(const DragGesture& gesture);
    void ProcessScenePinch(const PinchGesture& gesture);
    void ProcessSceneSwipe(const SwipeGesture& gesture);

    // False while a gesture that outranks it is active. Cancels those that it outranks.
    bool ActivateGesture(ZimoGestureType type);
    void DeactivateGesture(ZimoGestureType type) { mActiveGestureTypes = Without(mActiveGestureTypes, type); }
    bool IsGestureActive(ZimoGestureType type) const { return HasAll(mActiveGestureTypes, type); }
    bool HasActivedPriorityGestures(ZimoGestureType type) const;
    void CancelMappedInferiorityrGestures(ZimoGestureType type);

    Handle<IZimoSceneManagerController> mMainController;
    SceneStatus mSceneStatus = SceneStatus::None;
    SceneElementType mOwnedSceneElementTypes{}, mHidedSceneElementTypes{}, mShowedSceneElementTypes{};
    Handle<Camera> mMainCamera;
    Handle<SceneObject> mContentRootTrans, mBackgroundRootTrans, mUiRootTrans;
    float mBackgroundDistance = 0;
    Vec3 mContentRootOriginPos{0}, mContentRootOriginScale{1};
    Vec3 mBackgroundRootOriginPos{0}, mBackgroundRootOriginScale{1};
    ZimoGestureType mValidGestureTypes{}, mActiveGestureTypes{};
    std::map<ZimoGestureType, std::vector<ZimoGestureType>> mInferiorityGestureMaps;  // what each outranks
    std::map<ZimoGestureType, ZimoGestureType> mPriorityGestureMaps;                  // what outranks each

private:
    bool Owns(SceneElementType element) const { return HasAll(mOwnedSceneElementTypes, element); }
    std::string TypeName() const;
    enum class Spread { OverFrames, AtOnce };
    // True once all of it is done; over frames, each element takes a frame.
    bool InitScene();
    bool CleanScene(Spread spread);
    void InitElement(SceneElementType element);
    void CleanElement(SceneElementType element);
    void StartTransitions(SceneElementType elements, bool show);
    Routine MarkElement(SceneElementType element, bool show);

    void InitGestures();
    void RegisterTouchEvents() { SetTouchEvents(true); }
    void UnregisterTouchEvents() { SetTouchEvents(false); }
    void SetTouchEvents(bool subscribed);
    void DeliverInstant(ZimoGestureType type, const std::function<void()>& process);
    void DeliverContinuous(ZimoGestureType type, GesturePhase phase, Vec2 position,
                           const std::function<void()>& process);
    void OnSceneTap(const TapGesture& gesture);
    void OnSceneSwipe(const SwipeGesture& gesture);
    void OnSceneDrag(const DragGesture& gesture);
    void OnSceneTwoFingerDrag(const DragGesture& gesture);
    void OnScenePinch(const PinchGesture& gesture);
    void OnScenePress(const FingerEvent& finger);
    void OnSceneUp(const FingerEvent& finger);

    bool mIsSceneRetained = false;
    bool mIsSceneResumed = false;
    SceneElementType mBuiltSceneElementTypes{};
    bool mIsSceneInitializing = false;
};

}  // namespace lark
