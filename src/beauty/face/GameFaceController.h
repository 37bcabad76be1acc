// Puts the chosen face preset on the heroine: its clothes, skin and shape. It lives in the main level and survives it.
#pragma once

#include "beauty/face/SelectFaceModes.h"
#include "beauty/face/WornFace.h"
#include "engine/scene/Component.h"

namespace lark {

class GameFaceController : public Component {
public:
    enum class PlayStatus { None, WaitUpDate, WaitLoadAssets, Playing };

    static Handle<GameFaceController> SharedController() { return Shared<Statics>().mSharedController; }
    // Whenever a preset has been put on.
    static Event<>& ChangeFaceEnd() { return Shared<Statics>().mChangeFaceEnd; }
    // Where that row's slider stands for the preset.
    static float ChangeProgressBarValue(int row, const SelectFaceModes& preset);
    static Handle<SkinnedMeshRenderer> FindCurDressedStyleMeshRenderer(std::string_view category) {
        return WornFace::Find(category);
    }

    PlayStatus Status() const { return mPlayStatus; }
    const std::shared_ptr<SelectFaceModes>& SelectFaceMode();
    // Any other preset than the present one has the saved choice put on.
    void SetSelectFaceMode(std::shared_ptr<SelectFaceModes> preset);

protected:
    void OnCreate() override;
    void Update() override;

private:
    struct Statics {
        Handle<GameFaceController> mSharedController;
        Event<> mChangeFaceEnd;
    };

    void changeFace();

    PlayStatus mPlayStatus = PlayStatus::None;
    std::shared_ptr<SelectFaceModes> mSelectFaceMode;
};

}  // namespace lark
