// Shows the built-in icons of the studio's games on the app shelf, one after another.
#pragma once

#include "engine/ui/TextureWidget.h"

namespace lark {

class ZimoAppShelfFadeDisplay : public Component {
public:
    Handle<TextureWidget> mIconTexture;  // none: this object's
    std::vector<TextureRef> GameIcons;

    // Ends for good when the icon that is next shows already.
    Routine DisplayGameImage();
    Routine ChangColor(bool pIsClear);

protected:
    void OnFirstFrame() override;

private:
    size_t _lastShownIconIndex = 0;
    TextureRef _pNewTexture;
};

}  // namespace lark
