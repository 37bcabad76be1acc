// Shows and hides the video campaign. The facade knows one location at a time, the last shown. The manager owns it.
#pragma once

#include <map>

#include "publisher/screens/QZPNativeCampaignVideoPlayer.h"
#include "publisher/services/IHsdkServices.h"

namespace lark {

using HsdkNativeCampaignVideoPlayer = QZPNativeCampaignVideoPlayer;

class HsdkNativeCampaign : public IHsdkNativeCampaign {
public:
    bool Show(Text location) override { return Shared<QZPNativeCampaign>().Show(location); }
    bool Hide(Text location) override { return Shared<QZPNativeCampaign>().Hide(); }
    bool IsReady(Text location) override { return Shared<QZPNativeCampaign>().IsReady(); }
    JsonMessage GetVideoProperties(Text location) { return Shared<QZPNativeCampaign>().GetVideoProperties(); }

    void AddVideoPlayer(Text location, HsdkNativeCampaignVideoPlayer& videoPlayer) {
        _vantaVideoPlayers[location] = videoPlayer;
    }
    void RemoveVideoPlayer(Text location) { _vantaVideoPlayers.erase(location); }
    // The facade reports these itself.
    void OnShown(Text videoId, Text location) {}
    void OnHide(Text videoId) {}
    void OnClick(Text videoId) {}

private:
    std::map<std::string, Handle<HsdkNativeCampaignVideoPlayer>> _vantaVideoPlayers;
};

}  // namespace lark
