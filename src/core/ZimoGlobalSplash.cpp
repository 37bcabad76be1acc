/*
 * Fills the screen with a picture, plays a video over it where supported, then loads level 1.
 * InitUI has to come before ShowSplash, since PlayVideo draws on the widget found there. Without
 * that widget, or if the video can't be opened, the level loads straight away.
 */
#include "core/ZimoGlobalSplash.h"

#include "engine/input/Input.h"
#include "engine/scene/Levels.h"
#include "engine/system/Application.h"
#include "engine/system/Paths.h"
#include "engine/ui/TextureWidget.h"
#include "engine/video/VideoPlayer.h"
#include "platform/ZimoPlatformSpecialSettings.h"

namespace lark {

void ZimoGlobalSplash::OnFirstFrame() {
    InitUI();
    Start(ShowSplash());
}

void ZimoGlobalSplash::InitUI() {
    mBgUiTexture = Object().GetInChildren<TextureWidget>();
    if (!mBgUiTexture) return;
    mBgUiTexture->size = Shared<Application>().ScreenSize();
    mBgUiTexture->Object().SetLocalScale(Vec3(1));
    mBgUiTexture->texture = ZimoPlatformSpecialSettings::LoadResourceMatchDevice<Texture>(bgResourceName);
    ZimoGlobalDefs::NormalizeUITextureUVRect(*mBgUiTexture, false);
}

void ZimoGlobalSplash::CleanUI() {
    if (mBgUiTexture) mBgUiTexture->texture = nullptr;
}

Routine ZimoGlobalSplash::ShowSplash() {
    if (ZimoPlatformSpecialSettings::Platform() == ZimoPlatform::GooglePlay) {
        bool succeeded = false;
        co_await ZimoPlatformSpecialSettings::DownloadExpansion([&](bool result) { succeeded = result; });
        // A failed download ends the game here, and level 1 is not loaded.
        if (!succeeded) co_return Shared<Application>().Quit();
    }
    if (ZimoPlatformSpecialSettings::IsVideoSupported()) {
        co_await NextFrame();
        co_await NextFrame();
        if (!videoPath.empty()) co_await PlayVideo();
    }
    Levels::Load(1);
}

Routine ZimoGlobalSplash::PlayVideo() {
    auto& video = Object().Add<VideoPlayer>();
    if (!mBgUiTexture || !video.Open(Shared<Paths>().Streaming() / videoPath)) co_return;
    // Gives a plain white ground for the strips that the video leaves free.
    mBgUiTexture->texture = Load<Texture>(ZimoGlobalDefs::ResourceName_TextureWhite);

    auto& screen = mBgUiTexture->Object().AddChild("Video").Add<TextureWidget>();
    screen.depth = mBgUiTexture->depth + 1;
    screen.texture = video.Picture();
    // The first touch skips the rest.
    for (video.Play(); video.IsPlaying() && Shared<Input>().Touches().empty();) {
        const Vec2 picture(screen.texture->Width(), screen.texture->Height());
        const Vec2 room = mBgUiTexture->size / picture;
        // The smaller factor keeps the whole picture visible: 1280 x 720 on a 1920 x 1440 screen
        // gives 1.5 and 2, so it is shown at 1920 x 1080.
        screen.size = picture * std::min(room.x, room.y);
        co_await NextFrame();
    }
    video.Stop();
}

}  // namespace lark
