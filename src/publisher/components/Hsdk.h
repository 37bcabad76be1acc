// A ready-made way for a scene to use the publisher's SDK: it starts it, and speaks in plain game events. The first
// one lasts; later ones destroy their objects.
#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "publisher/support/PublisherTypes.h"
#include "publisher/support/QZPJson.h"

namespace lark {

enum class InterstitialLocation {
    SESSION_START,
    SCENE_TRANSITIONS,
    ACHIEVEMENT_WON,
    BACK_TO_MAIN_MENU,
    FAIL,
    GENERIC_LOCATION,
    IN_SCENE,
    POST_LEVEL,
    PRE_LEVEL,
    REPLAY_LEVEL,
    RETRY
};

class Hsdk;
using IHsdk = Hsdk;

class Hsdk : public Component {
public:
    using Text = const std::string&;

    static Handle<IHsdk> Instance() { return Shared<Handle<Hsdk>>(); }

    // The completion runs exactly once: when the placement closes, or at once when it does not show. A placement
    // that is still showing is refused.
    bool ShowLocation(Text location, Action completion = {});
    bool ShowInterstitial(InterstitialLocation location, Action completion = {});
    bool ShowAppShelf() { return ShowLocation("moreApps"); }
    void ShowSessionStart() { ShowLocation("sessionStart"); }

    void LogEvent(Text eventName, const QZPValue& eventParameters, int64_t analyticsAgents);
    void LogTimedEvent(Text eventName, const QZPValue& eventParameters);
    void EndTimedEvent(Text eventName, const QZPValue& eventParameters);

    void ShowRateUs();
    bool IsLoggedInGameServices();
    void LoginGameServices();
    void LogoutGameServices();
    void ShowLeaderboard();
    void ReportScore(Text leaderboardId, int64_t score);
    void ShowBanners();
    void HideBanners();

    // This game ships without their services, so these only log an error.
    void ShareScreenshot();
    void ShareImage(Text pathToImage);
    void ShareVideo(Text pathToVideo);
    void ShareAppLink();
    std::optional<JsonMessage> GetGLDData(Text name);

    Event<> OnMuteSound, OnUnmuteSound, OnSessionStartShown, OnSessionStartHidden, OnGameServicesLoginSucceeded,
        OnGameServicesLoginFailed, OnGameServicesLogout, OnNewSession, OnRestartGame;

protected:
    void OnCreate() override;

private:
    void SubscribeToHub();
    void Complete(Text location);

    std::map<std::string, Action> mLocationManagerCompletionDelegates;
};

}  // namespace lark
