// The video campaign that plays inside one of the game's own screens. Shared.
#pragma once

#include "publisher/core/QZPUnit.h"

namespace lark {

class NativeCampaignVideoPlayer {
public:
    virtual ~NativeCampaignVideoPlayer() = default;
    // `orVideo` plays a test clip in place of the campaign's.
    virtual bool Play(bool orVideo) = 0;
    virtual bool IsPlaying() const = 0;
    virtual void Stop() = 0;
    virtual std::string VideoId() const = 0;
    virtual std::string name() const = 0;
};

class QZPNativeCampaign {
public:
    struct NativeCampaignDelegate : Component {
        void OnCreate() override;
    };

    // The game's wishes. The native side's requests to show count only between the two.
    bool Show(const std::string& location);
    bool Hide();
    bool RequestShow(const std::string& location);
    bool RequestShow() { return RequestShow(_location); }
    bool RequestHide();

    bool IsReady();
    JsonMessage GetVideoProperties();
    void OnShown(const std::string& videoId);
    void OnHide(const std::string& videoId);
    void OnClick(const std::string& videoId);
    void VideoFinishedStopping();

    void AddVideoPlayer(Handle<NativeCampaignVideoPlayer> player) { mPlayer = std::move(player); }
    void RemoveVideoPlayer();
    void SetLocation(std::string location) { _location = std::move(location); }

    Event<> OnWillShow, OnWillHide;

private:
    bool AttemptShow();
    bool HasPlayer(const char* operation) const;
    JavaValue Call(const char* operation, const char* method, JavaArgs args);

    QZPUnit _impl{"QZPNativeCampaign", "getNativeCampaign"};
    std::string _location;
    Handle<NativeCampaignVideoPlayer> mPlayer;
    bool isShowingAllowed = false;
};

}  // namespace lark
