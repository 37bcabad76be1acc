// The button that shows the chosen face. Until it has its popup, the choice is over as soon as it is asked for.
#pragma once

#include "core/widgets/GameUISpriteIDButton.h"

namespace lark {

class GameUISelectFaceButton : public GameUISpriteIDButton {
public:
    Event<> onSelectFacePopupFinished;

    void ShowSelectFacePopup() { onSelectFacePopupFinished(); }
    bool ProcessBackEvent() { return false; }
    Routine UpdateCharacterInfo() { co_return; }
};

}  // namespace lark
