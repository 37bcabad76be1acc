// Slides a blob shadow along the ground under a root bone, which has the same parent.
#pragma once

#include "engine/scene/Component.h"

namespace lark {

class ZimoSceneObjectShadow : public Component {
public:
    Handle<SceneObject> followingRootTrans;
    float tiptoeHeight = -.24f;

    void SetIsTiptoe(bool isTiptoe);

protected:
    void OnFirstFrame() override;
    void Update() override;

private:
    Vec3 mShadowOffsetPos{0};
    bool mIsTiptoe = false;
};

}  // namespace lark
