// Paints straight from finger motion, with erase brushes, a shower and a turn slider on the harness panel.
#pragma once

#include <vector>

#include "beauty/paint/ZimoMakeupPaintKit.h"
#include "beauty/paint/ZimoMakeupShowerhead.h"
#include "devtools/HarnessPanel.h"

namespace lark {

class MeshCollider;

class TestMakeupController : public Component {
public:
    // Mask is the type whose erase mode brings out the shower, and EyeShadow and EyeLine fade the
    // lashes to .3. The other types are treated alike.
    enum class MakeupStepType { Mask, EyeBrow, EyeShadow, EyeLine, LipStick, LipGloss, Rouge };

    struct MakeupStepData {
        MakeupStepType stepType = MakeupStepType::Mask;
        std::string stepName;
        int layerId = 0;
        // Where eraseMask equals brushMask, switching the mode leaves the brush's mask alone.
        TextureRef brushMask, eraseMask, canvasMask, patternMask;
        ZimoMakeupPattern::FillMode patternFillMode = ZimoMakeupPattern::FillMode::CanvasArea;
    };

    // OnFirstFrame dereferences this handle, eyeLash and characterRootTrans, and equipping a step
    // needs the showerhead, so they have to be set before the first frame.
    Handle<SceneObject> makeupTarget;  // with a renderer and a mesh collider
    std::vector<MakeupStepData> makeupStepDatas;
    Handle<SceneObject> eyeLash;
    Handle<SceneObject> characterRootTrans;
    Handle<ZimoMakeupShowerhead> showerhead;

    static bool IsInsideUI(Vec2 pPos) { return HarnessPanel::IsInsideUI(pPos); }
    void SwitchMakeupStep(int pStepIndex);
    void SwitchEraseMode(bool pIsEraseMode);
    void HandleOnFinger(const FingerMotionEvent& event);
    void MoveShowerhead(const Ray& ray);
    void OnShowerCollision(const AlignedBox& bounds);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnGui() override;

private:
    bool UsesShower() const;
    void PaintAlong(const Ray& ray);

    std::unique_ptr<ZimoMakeupPaintKit> mMakeupKit;
    // Null until the first step is equipped; HandleOnFinger and OnGui do nothing before that.
    const MakeupStepData* mCurrMakeupStepData = nullptr;
    int mCurrMakeupStepIndex = 0;
    Handle<MeshCollider> mTargetCollider;
    // True from an accepted press until the finger lifts. Shower collisions outside that time do
    // not paint.
    bool mIsMaking = false;
    MaterialRef eyeLashMaterial;
    float mCharacterRotationAngle = 0;
};

}  // namespace lark
