/*
 * Fills the tutorial popup on its first frame from the tutorial type and the chosen face. The ids
 * it gives the buttons are what the map later reads from a click, so they decide where an answer
 * leads.
 */
#include "core/hub/GameUITutorialPopupData.h"

#include "core/GameData.h"
#include "engine/ui/Localization.h"

namespace lark {

void GameUITutorialPopupData::UpdateTutorialInfo() {
    // Without a known face the template's picture stays.
    if (const TextureRef face = SelectedFaceTexture()) {
        uiCharacterTexture->texture = face;
        uiCharacterTexture->MakePixelPerfect();
    }
    // There is no way round the first dance.
    const bool first = mTutorialType == GameTutorialType::Tutorial_1;
    uiGoButton->buttonId = first ? GameButtonId::Tutorial_GoDance : GameButtonId::Tutorial_GoFace;
    // On Tutorial_1 both buttons carry the same id, so closing also goes to the dance.
    uiCloseButton->buttonId = first ? GameButtonId::Tutorial_GoDance : GameButtonId::Tutorial_Colse;
    if (uiPromptLabel) uiPromptLabel->text = Localize(first ? tutorialPromptKey1 : tutorialPromptKey2);
    if (tutorialPicture1) tutorialPicture1->SetActive(first);
    if (tutorialPicture2) tutorialPicture2->SetActive(!first);
}

TextureRef GameUITutorialPopupData::SelectedFaceTexture() const {
    switch (GameData::SharedData().SelectedFaceType()) {
        case GameSelectFaceType::Face1: return faceTexture1;
        case GameSelectFaceType::Face2: return faceTexture2;
        case GameSelectFaceType::Face3: return faceTexture3;
        case GameSelectFaceType::Face4: return faceTexture4;
        default: return nullptr;
    }
}

}  // namespace lark
