// The first level's only component: it fills the screen with a picture until the main level is there.
#pragma once

#include "core/ZimoGlobalDefs.h"

namespace lark {

class ZimoGlobalSplash : public Component {
public:
    std::string bgResourceName = ZimoGlobalDefs::ResourceName_TextureWhite;
    std::string videoPath = "videos/splash.mp4";  // among the streaming files

protected:
    void OnFirstFrame() override;
    void OnDestroy() override { CleanUI(); }

private:
    void InitUI();
    void CleanUI();
    Routine ShowSplash();
    Routine PlayVideo();

    Handle<TextureWidget> mBgUiTexture;
};

}  // namespace lark
