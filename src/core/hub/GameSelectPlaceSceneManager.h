// Lets the child choose one of the two dance places by its picture.
#pragma once

#include "core/scene/GameSceneManagerBase.h"

namespace lark {

class GameSelectPlaceSceneManager : public GameSceneManagerBase {
public:
    bool ProcessBackEvent() override;

protected:
    void InitSceneElementTypes() override;
    void InitUI() override;
    void InitContent() override;
    void InitSceneGestureTypes() override;
    // Takes a drag as handled without asking the base class.
    bool ProcessSceneDragAfterBase(const DragGesture& gesture) override { return true; }

private:
    // The name finds the picture; with "Select" added it finds the highlight, as in "Texture -
    // Dance1Select".
    struct Place {
        const char* name;
        GameSceneId scene;
        Handle<SceneObject> picture, highlight;
    };

    void InitPlace(Place& place);
    void OnDancePlacePress(const Place& place, bool pressed);
    void OnDancePlaceClick(const Place& place);

    // The numbers cross: the first picture leads to Dance_02, the second to Dance.
    Place mDancePlace1{"Texture - Dance1", GameSceneId::Dance_02};
    Place mDancePlace2{"Texture - Dance2", GameSceneId::Dance};
    // Never set back, so one scene manager takes one choice.
    bool mHasSelectPlace = false;
};

}  // namespace lark
