// The platform's game services: signing in, achievements and leaderboards. Shared.
#pragma once

#include "publisher/core/QZPUnit.h"

namespace lark {

class SocialNotConnectedCanvas;

class QZPSocial {
public:
    struct SocialDelegate : Component {
        void OnCreate() override;
    };

    // Without a connection neither action is called.
    void SignIn(bool force, std::function<void(bool)> onSignIn);
    void SignOut(Action onSignOut);
    bool IsSignedIn() { return _impl.Call("isSignedIn").Bool(); }
    bool ShouldShowSignInButton() { return _impl.Call("shouldShowSignInButton").Bool(); }
    void SetPlayerScore(int64_t score, const std::string& leaderboardId) {
        _impl.Call("setPlayerScore", score, leaderboardId);
    }
    void ReportProgress(const std::string& achievementId, double progress) {
        _impl.Call("reportProgress", achievementId, progress);
    }
    // An empty id stands for all of them.
    void ShowLeaderboard(const std::string& leaderboardId);
    void ShowAchievements();
    void ResetAllAchievements();
    void InformNoInternet();
    bool HandleAndroidBackPressed();

private:
    bool CanShowOrInforms();

    Handle<SocialNotConnectedCanvas> _notConnectedCanvas;
    std::function<void(bool)> _onSignIn;
    Action _onSignOut;
    QZPUnit _impl{"QZPSocial", "getSocial"};
};

}  // namespace lark
