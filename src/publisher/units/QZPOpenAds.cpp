/*
 * Shows and hides a loading screen around the opening ad and tells subscribers when the ad is
 * over, driven by four messages from the native side. The screen's object is made at the first
 * show and then switched on and off. The end is announced from two places: OnOpenAdClosed, with
 * the ad's data, and CloseLoadingScreen when its message says that result is true, with empty
 * data.
 */
#include "publisher/units/QZPOpenAds.h"

#include "engine/assets/Resources.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/system/Log.h"

namespace lark {

void QZPOpenAds::ShowLoadingScreen() {
    Log::Info("QZPOpenAds::ShowLoadingScreen:");
    if (!loadingScreenCanvas) {
        const bool custom = !_customLoadingScreen.empty();
        Log::Info("QZPOpenAds::ShowLoadingScreen:show {}",
                  custom ? "custom loading screen:" + _customLoadingScreen : "default loading screen");
        // The name is read only while no screen exists, so a custom one must be set before the
        // first show.
        const TemplateRef screen =
            Load<ObjectTemplate>(custom ? _customLoadingScreen : "Prefabs/QZPOpenAdsLoadingScreenCanvas");
        // Without a template the flag below is not raised, so it does not claim a screen that was
        // not made.
        if (!screen) return;
        loadingScreenCanvas = screen->Instantiate();
        loadingScreenCanvas->KeepAcrossLevels();
    }
    loadingScreenCanvas->SetActive(true);
    showingLoadingScreen = true;
}

void QZPOpenAds::CloseLoadingScreen() {
    Log::Info("QZPOpenAds::CloseLoadingScreen: ");
    showingLoadingScreen = false;
    if (loadingScreenCanvas) loadingScreenCanvas->SetActive(false);
}

void QZPOpenAds::NotifyOpenAdsHasFinished(const MaybeILRD& data) {
    Log::Info("QZPOpenAds::NotifyOpenAdsHasFinished: ");
    OnShowingOpenAdsHasFinished(data);
}

void QZPOpenAds::OpenAdsDelegate::OnCreate() {
    auto& unit = Shared<QZPOpenAds>();
    Answer("ShowLoadingScreen", [&unit] {
        Log::Info("OpenAdsDelegate::ShowLoadingScreen: ");
        unit.ShowLoadingScreen();
    });
    Answer("CloseLoadingScreen", [&unit](const std::string& text) {
        Log::Info("OpenAdsDelegate::CloseLoadingScreen:{}", text);
        unit.CloseLoadingScreen();
        if (!text.empty()) Log::Info("OpenAdsDelegate::CloseLoadingScreen: {}", text);
        if (JsonMessage(text).Bool("result")) unit.NotifyOpenAdsHasFinished({});
    });
    Answer("OnOpenAdShown", [&unit] {
        Log::Info("OpenAdsDelegate::OnOpenAdShown: ");
        PauseGameMusic(true, QZPSoundMgr::Caller::OPEN_ADS);
        unit.CloseLoadingScreen();
    });
    Answer("OnOpenAdClosed", [&unit](const std::string& text) {
        Log::Info("OpenAdsDelegate::OnOpenAdClosed:message={}", text);
        // Undoes the pause made under the same caller in OnOpenAdShown, before subscribers hear of
        // the end.
        PauseGameMusic(false, QZPSoundMgr::Caller::OPEN_ADS);
        unit.NotifyOpenAdsHasFinished(QZPILRDData::From(JsonMessage(text)));
    });
}

}  // namespace lark
