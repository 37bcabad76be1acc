// Fills the map's first-run popup with the child's face, the prompt and the buttons of its type.
#pragma once

#include "core/widgets/GameUISpriteIDButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureWidget.h"

namespace lark {

enum class GameTutorialType { Tutorial_1, Tutorial_2 };

class GameUITutorialPopupData : public Component {
public:
    Handle<TextureWidget> uiCharacterTexture;
    Handle<Label> uiPromptLabel;
    Handle<GameUISpriteIDButton> uiGoButton, uiCloseButton;
    TextureRef faceTexture1, faceTexture2, faceTexture3, faceTexture4;
    std::string tutorialPromptKey1, tutorialPromptKey2;
    // Each says its prompt to a child who cannot read.
    Handle<SceneObject> tutorialPicture1, tutorialPicture2;

    GameTutorialType TutorialType() const { return mTutorialType; }
    // Before the first frame.
    void SetTutorialType(GameTutorialType type) { mTutorialType = type; }

protected:
    void OnFirstFrame() override { UpdateTutorialInfo(); }

private:
    void UpdateTutorialInfo();
    TextureRef SelectedFaceTexture() const;

    GameTutorialType mTutorialType = GameTutorialType::Tutorial_1;
};

}  // namespace lark
