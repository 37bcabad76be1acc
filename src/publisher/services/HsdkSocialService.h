// Signs the player in and out of the game services, telling the hub, and forwards scores. The manager owns it.
#pragma once

#include "publisher/facades/QZPSocial.h"
#include "publisher/services/IHsdkServices.h"

namespace lark {

class HsdkSocialService : public IHsdkSocial {
public:
    static constexpr const char* GooglePlayAuthWasCancelled = "gPlayAuthCancelled";

    void Init() override { mFacade.SignIn(false, OnSignIn); }
    void Authenticate(bool) override { mFacade.SignIn(true, OnSignIn); }
    void SignOut() override;
    bool IsAuthenticated() override { return mFacade.IsSignedIn(); }
    bool ReportProgress(Text achievementID, double progress) override;
    void ResetAllAchievements() override { mFacade.ResetAllAchievements(); }
    void SetPlayerScore(Text leaderboardId, int64_t score) override;
    void ShowLeaderboard(Text gameId) override { mFacade.ShowLeaderboard(gameId); }
    void ShowAchievements() override { mFacade.ShowAchievements(); }

private:
    static void OnSignIn(bool success);
    static void OnSignOut();

    QZPSocial& mFacade = Shared<QZPSocial>();
};

}  // namespace lark
