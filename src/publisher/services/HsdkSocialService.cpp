/*
 * Hands sign-out, scores and achievement progress to the facade. The answers to signing in and out
 * arrive in two static callbacks, which use nothing of the service object: they log the answer and
 * pass it to the event hub, if there is one.
 */
#include "publisher/services/HsdkSocialService.h"

#include "publisher/hsdk/HsdkEventSystem.h"

namespace lark {

void HsdkSocialService::SignOut() {
    Log::Info("SocialService::SignOut");
    mFacade.SignOut(OnSignOut);
}

bool HsdkSocialService::ReportProgress(Text achievementID, double progress) {
    mFacade.ReportProgress(achievementID, progress);
    // True says only that the report was handed over, not that it was accepted.
    return true;
}

void HsdkSocialService::SetPlayerScore(Text leaderboardId, int64_t score) {
    Log::Info("SocialService::SetPlayerScore:{},Leaderboard id:{}", score, leaderboardId);
    mFacade.SetPlayerScore(score, leaderboardId);
}

void HsdkSocialService::OnSignIn(bool success) {
    Log::Info("SocialService::OnAuthenticate: {}", success ? "True" : "False");
    if (const auto hub = HsdkEventSystem::Instance()) hub->NotifyOnSocialAuthenticate(success);
}

void HsdkSocialService::OnSignOut() {
    Log::Info("SocialService::OnSignOut");
    if (const auto hub = HsdkEventSystem::Instance()) hub->CallSocialSignOutEvent();
}

}  // namespace lark
