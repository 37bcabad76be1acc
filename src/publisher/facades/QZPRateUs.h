// Leads the player to rate the game, from a button or a prompt. Shared.
#pragma once

#include <optional>

#include "publisher/screens/QZPRateUsCanvas.h"

namespace lark {

struct RateUsConfiguration {
    std::string iconUrl;
};

class QZPRateUs {
public:
    static constexpr const char* PLAYER_PREFS_NEVER = "QZPRateUsNeverShow";
    static constexpr const char* PLAYER_PREFS_LATER = "QZPRateUsLaterNextTime";

    void Button();
    void Popup();
    bool ShouldSuggestRateUs();
    void SuggestRateUs();
    void GoToRateFromButton();
    void GoToRateFromPopup();
    void GoToRate();
    void InformNoInternet();
    void Later();
    void Closed();
    // True when it closed a screen.
    bool HandleAndroidBackPressed();
    const std::string& IconFileExtenstion();
    void LogPopUpEvent(const std::string& eventName, bool show, bool noInternet, const std::string& response);
    void SetOpenScreen(Handle<QZPRateUsCanvas> screen) { mScreen = std::move(screen); }

private:
    std::optional<std::string> _iconFileExtenstion;
    Handle<QZPRateUsCanvas> mScreen;
    Handle<QZPRateUsNotConnectedCanvas> mNotice;
};

}  // namespace lark
