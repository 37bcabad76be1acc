// Paints through the scene framework's tap and drag routing. A TestMainController hosts it.
#pragma once

#include "beauty/paint/ZimoMakeupPaintKit.h"
#include "core/scene/ZimoSceneManagerBase.h"

namespace lark {

class TestMainController;

class TestMakeupScene : public ZimoSceneManagerBase {
public:
    void SetMainController(Handle<IZimoSceneManagerController> controller) override;

    const std::shared_ptr<ZimoMakeupPaintKit>& MakeupKit() const { return mMakeupKit; }
    void SetMakeupKit(std::shared_ptr<ZimoMakeupPaintKit> kit) { mMakeupKit = std::move(kit); }

protected:
    void InitSceneGestureTypes() override;
    void InitSceneGestureMaps() override;
    bool ProcessSceneTapAfterBase(const TapGesture& gesture) override;
    bool ProcessSceneDragAfterBase(const DragGesture& gesture) override;

private:
    // False where the screen position does not lie on the kit's target.
    bool PaintAt(Vec2 position);

    Handle<TestMainController> mGameController;
    std::shared_ptr<ZimoMakeupPaintKit> mMakeupKit;
    bool mIsMakeuping = false;
    bool mIsDraging = false;
};

}  // namespace lark
