// What the salon and the make-up room share: the heroine's own head, large before a mirrored backdrop, which a drag
// turns.
#pragma once

#include "beauty/face/WornFace.h"
#include "core/anim/ZimoRoleIdleAnimPlayerData.h"
#include "core/scene/GameSceneManagerBase.h"

namespace lark {

class HeadTurner;

class CloseUpSceneManager : public GameSceneManagerBase {
public:
    std::string backgroundResourceName;

    static Handle<SkinnedMeshRenderer> FindCurDressedStyleMeshRenderer(std::string_view category) {
        return WornFace::Find(category);
    }

protected:
    // `across` is how far to the left she stands.
    explicit CloseUpSceneManager(float across) : mStartPosition(across, -3.2f, 0) {}

    void Init() override;
    void InitSceneElementTypes() override;
    void InitBackgroundDistance() override;
    void InitBackground() override;
    void CleanBackground() override;
    void InitContent() override;
    void CleanContent() override;

    // At once, starting with a special clip.
    void SwitchIdleAnimations(const IdleAnimSetRef& set) const;
    void TurnHead(const DragGesture& gesture);

    static constexpr float kStartScale = 6;
    const Vec3 mStartPosition;
    Handle<SceneObject> mCharacterRootTrans, mCharacterTrans;
    Handle<HeadTurner> mHeadTurner;

private:
    Handle<TextureWidget> mLeftBgTexture, mRightBgTexture;
};

}  // namespace lark
