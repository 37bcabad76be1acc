/*
 * Plays the campaign's video while this component is registered with the shared campaign. Play
 * first turns the campaign's properties into an id and a file, then starts a routine that opens
 * the file, waits a frame and puts picture, click and playback in place. Stop and OnDisable both
 * take that down through Conceal; Stop also tells the campaign that the video has ended.
 */
#include "publisher/screens/QZPNativeCampaignVideoPlayer.h"

#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Paths.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/TouchArea.h"
#include "engine/video/VideoPlayer.h"

namespace lark {

void QZPNativeCampaignVideoPlayer::OnEnable() {
    Shared<QZPNativeCampaign>().AddVideoPlayer(this);
    _registered = true;
}

void QZPNativeCampaignVideoPlayer::OnDisable() {
    // The flag is cleared as it is read, so the teardown runs once for each enabling.
    if (!std::exchange(_registered, false)) return;
    Shared<QZPNativeCampaign>().Hide();
    Conceal();
    Shared<QZPNativeCampaign>().RemoveVideoPlayer();
}

bool QZPNativeCampaignVideoPlayer::Play(bool orVideo) {
    if (!Configure()) return false;
    // A repeated call counts as success and leaves the running video or pending load alone.
    if (IsPlaying() || mLoading.IsRunning()) return true;
    const std::string testClip = editorTestModeOnlyVideo.empty()
                                     ? (Shared<Paths>().Streaming() / "Default.mp4").string()
                                     : editorTestModeOnlyVideo;
    mLoading = Start(LoadAndPlay(orVideo ? testClip : _cachePath));
    return true;
}

bool QZPNativeCampaignVideoPlayer::Configure() {
    const JsonMessage properties = Shared<QZPNativeCampaign>().GetVideoProperties();
    const Paths& paths = Shared<Paths>();
    const auto id = properties.FindText("videoId");
    const auto file =
        PathInside(properties.Bool("localFile") ? paths.Streaming() : paths.cache, properties.Text("path"));
    // A missing id or file path is refused before the members are touched, so they keep their
    // earlier values.
    if (!id || !file) {
        Log::Error("QZPNativeCampaignVideoPlayer::Load {}",
                   properties ? "could not parse properties" : "got null properties");
        return false;
    }
    mVideoId = *id;
    _cachePath = *file;
    Log::Info("QZPNativeCampaignVideoPlayer::Load loading videoId = {} videoPath = {} cachePath = {}", mVideoId,
              properties.Text("path"), _cachePath);
    return true;
}

Routine QZPNativeCampaignVideoPlayer::LoadAndPlay(std::string source) {
    mVideo = Object().GetOrAdd<VideoPlayer>();
    if (!mVideo->Open(source)) {
        Log::Error("QZPNativeCampaignVideoPlayer::OnError: cannot play {}", source);
        co_return;
    }
    Log::Info("QZPNativeCampaignVideoPlayer::OnComplete");
    co_await NextFrame();

    Log::Info("QZPNativeCampaignVideoPlayer::LoadAndPlay video is perpared and called to play");
    auto& view = Object().GetOrAdd<TextureWidget>();
    view.texture = mVideo->Picture();
    view.color.a = 1;
    auto& button = Object().GetOrAdd<TouchArea>();
    button.SetEnabled(true);
    // The touch area is reused between plays; without this, a second play would make one tap
    // report two clicks.
    button.onClick.Unsubscribe(this);
    button.onClick.Subscribe(this, [this] { Shared<QZPNativeCampaign>().OnClick(mVideoId); });
    mVideo->Play();
}

bool QZPNativeCampaignVideoPlayer::IsPlaying() const { return mVideo && mVideo->IsPlaying(); }

void QZPNativeCampaignVideoPlayer::Stop() {
    Conceal();
    Shared<QZPNativeCampaign>().VideoFinishedStopping();
}

void QZPNativeCampaignVideoPlayer::Conceal() {
    // The routine goes first: one still waiting for its next frame would otherwise show the
    // picture and start the video after the concealing.
    mLoading.Stop();
    if (mVideo) mVideo->Stop();
    if (const auto view = Object().Get<TextureWidget>()) view->color.a = 0;
    if (const auto button = Object().Get<TouchArea>()) {
        button->onClick.Clear();
        button->SetEnabled(false);
    }
}

}  // namespace lark
