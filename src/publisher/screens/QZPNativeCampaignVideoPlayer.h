// Plays the campaign's video on its object's texture widget, whose touch area reports a click. One for each screen
// that shows the campaign.
#pragma once

#include "publisher/units/QZPNativeCampaign.h"

namespace lark {

class VideoPlayer;

class QZPNativeCampaignVideoPlayer : public Component, public NativeCampaignVideoPlayer {
public:
    std::string editorTestModeOnlyVideo;  // a path, or empty

    bool Show(const std::string& location) { return Shared<QZPNativeCampaign>().Show(location); }

    bool Play(bool orVideo) override;
    bool IsPlaying() const override;
    void Stop() override;
    std::string VideoId() const override { return mVideoId; }
    std::string name() const override { return Name(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Configure();
    Routine LoadAndPlay(std::string source);
    void Conceal();

    bool _registered = false;
    std::string mVideoId, _cachePath;
    Handle<VideoPlayer> mVideo;
    RoutineHandle mLoading;
};

}  // namespace lark
