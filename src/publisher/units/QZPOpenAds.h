// The ad at the application's opening, which the native side runs by itself, and its loading screen. Shared.
#pragma once

#include "publisher/core/QZPUnit.h"
#include "publisher/units/QZPILRDData.h"

namespace lark {

class QZPOpenAds {
public:
    struct OpenAdsDelegate : Component {
        void OnCreate() override;
    };

    void ShowLoadingScreen();
    void CloseLoadingScreen();
    void NotifyOpenAdsHasFinished(const MaybeILRD& data);
    // The name of a template to show in place of the usual one.
    void SetCustomLoadingScreen(std::string name) { _customLoadingScreen = std::move(name); }

    bool showingLoadingScreen = false;
    Event<const MaybeILRD&> OnShowingOpenAdsHasFinished;

private:
    Handle<SceneObject> loadingScreenCanvas;
    std::string _customLoadingScreen;
};

}  // namespace lark
