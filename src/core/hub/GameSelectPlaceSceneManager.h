// Lets the child choose one of the two dance places by its picture.
#pragma once

#include <array>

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
    bool ProcessSceneDragAfterBase(const DragGesture& gesture) override { return true; }

private:
    struct Place {
        const char* name;
        GameSceneId scene;
        Handle<SceneObject> picture, highlight;
    };

    void OnDancePlacePress(const Place& place, bool pressed);
    void OnDancePlaceClick(const Place& place);

    std::array<Place, 2> mPlaces{
        {{"Texture - Dance1", GameSceneId::Dance_02}, {"Texture - Dance2", GameSceneId::Dance}}};
    bool mHasSelectPlace = false;
};

}  // namespace lark
