// What every scene of the game shares: buttons by id, the back key, leaving for another scene, her voice, and
// backdrops.
#pragma once

#include "core/GameIds.h"
#include "core/ZimoGlobalDefs.h"
#include "core/anim/ZimoRoleIdleAnimData.h"
#include "core/scene/ZimoSceneManagerBase.h"
#include "core/widgets/GameUISpriteIDButton.h"

namespace lark {

class GameMainController;

class GameSceneManagerBase : public ZimoSceneManagerBase {
public:
    TemplateRef sceneLeftMirrorBackgroundPrefab, sceneRightMirrorBackgroundPrefab;

    GameSceneId SceneId() const { return mSceneId; }
    void SetSceneId(GameSceneId id) { mSceneId = id; }
    bool IsUIButtonClick() const { return mIsUIButtonClick; }
    void SetIsUIButtonClick(bool clicked) { mIsUIButtonClick = clicked; }

    void SetMainController(Handle<IZimoSceneManagerController> controller) override;
    // A scene calls this first, and acts only when it answers false.
    bool ProcessBackEvent() override;
    // Ignored unless the scene is playing.
    virtual void EnterGameScene(GameSceneId id);

protected:
    void Init() override;
    void Clean() override;
    void PlayUpdate() override;
    void PlayEnd() override;

    // Buttons

    virtual bool AllowUITouch() { return true; }
    virtual void OnSpriteButtonClicked(SpriteButtonWidget& button);
    virtual void OnSpriteButtonPressed(SpriteButtonWidget& button, bool isDown);
    virtual void OnSwitchSpriteButtonClicked(SwitchButtonWidget& button);
    virtual void OnSwitchSpriteButtonPressed(SwitchButtonWidget& button, bool isDown);
    // A scene handles its own ids and hands the others down: Home, Music and Map are handled here.
    virtual bool ProcessButtonClick(IGameUIButtonIdentifier& button);
    virtual bool ProcessButtonPress(IGameUIButtonIdentifier& button, bool isDown) { return false; }

    // Subscribe the handlers above to one button, or to every active id button on or below an object.
    void WireButton(SpriteButtonWidget& button);
    void WireButton(SwitchButtonWidget& button);
    void WireButtons(const Handle<SceneObject>& root);
    // Inactive buttons too.
    void UnwireButtons(const Handle<SceneObject>& root);

    // Objects that go with the scene

    template <class T>
    Handle<T> AddDynamicChildObject(const Handle<SceneObject>& parent, const TemplateRef& prefab) {
        const Handle<SceneObject> child = AddDynamicChild(parent, prefab);
        return child ? child->Get<T>() : Handle<T>();
    }
    void RemoveDynamicChildObject(const Handle<SceneObject>& object);
    void CleanDynamicChildObjects();

    // Sound

    void PlayAudio(const std::optional<ZimoRoleIdleAnimAudioData>& voice);
    void StopAudio(const std::optional<ZimoRoleIdleAnimAudioData>& voice);
    // The type's music, looped.
    void PlaySceneMusic(GameBgMusicType type);

    // One half of a backdrop that is drawn as its left half.
    Handle<TextureWidget> GenerateMirrorBackgroundUiTexture(Vec3 scale, int depth, bool left,
                                                            const std::string& textureResName);

    Handle<GameMainController> mGameMainController;
    std::string mSceneName;  // of the event that times the visit

private:
    Handle<SceneObject> AddDynamicChild(const Handle<SceneObject>& parent, const TemplateRef& prefab);
    void DispatchClick(Component& button);
    bool NameDurationEvent();

    GameSceneId mSceneId = GameSceneId::Non;
    bool mIsUIButtonClick = false;
    bool mRecordedActivitiesTimeCount = false;
    std::vector<Handle<SceneObject>> mDynamicGenerateObjects;
};

}  // namespace lark
