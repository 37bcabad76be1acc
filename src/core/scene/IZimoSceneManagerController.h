// What a scene manager needs from whoever runs it.
#pragma once

#include "engine/gesture/Gestures.h"

namespace lark {

class Camera;
class ZimoSceneManagerBase;

// ZimoSceneManagerBase takes the camera, content root and background root once, in
// SetMainController, but asks for the UI root when it builds the UI.
class IZimoSceneManagerController {
public:
    virtual ~IZimoSceneManagerController() = default;

    // Called once the elements are built, just before their show transitions start.
    virtual void OnSceneWillEnter(ZimoSceneManagerBase& scene) = 0;
    // By now PlayStart has run, so gestures are already subscribed.
    virtual void OnSceneDidEnter(ZimoSceneManagerBase& scene) = 0;
    // The moment to decide whether the scene is retained.
    virtual void OnSceneWillExit(ZimoSceneManagerBase& scene) = 0;
    virtual void OnSceneDidExit(ZimoSceneManagerBase& scene) = 0;

    // An empty recognizer is allowed: SetTouchEvents skips it.
    virtual Handle<TapRecognizer> GestureTapRecognizer() const = 0;
    virtual Handle<DragRecognizer> GestureDragRecognizer() const = 0;
    virtual Handle<PinchRecognizer> GesturePinchRecognizer() const = 0;
    virtual Handle<SwipeRecognizer> GestureSwipeRecognizer() const = 0;
    virtual Handle<DragRecognizer> GestureTwoFingerDragRecognizer() const = 0;
    virtual Handle<FingerDownDetector> GestureFingerDownRecognizer() const = 0;
    virtual Handle<FingerUpDetector> GestureFingerUpRecognizer() const = 0;

    virtual Handle<SceneObject> SceneContentRootTrans() const = 0;
    virtual Handle<SceneObject> SceneBackgroundRootTrans() const = 0;
    virtual Handle<SceneObject> SceneUIRootTrans() const = 0;
    virtual Handle<Camera> SceneMainCamera() const = 0;

    // Asked again on each Update while a scene waits at that step; false just holds it there.
    virtual bool IsReadyForSceneInit() const = 0;
    virtual bool IsReadyForScenePlay() const = 0;
    virtual bool IsReadyForSceneExit() const = 0;

    virtual void SetMusicIsOn(bool on) = 0;
    // Also decides whether a newly built scene has click sounds.
    virtual bool MusicIsOn() const = 0;
};

}  // namespace lark
