// Takes one photo of the 3D scene, flashes, and offers it in the share popup. A scene makes one from the template
// "common_screenshot_capture" for each shot and hands it the back key; it destroys itself when it has finished.
#pragma once

#include "core/widgets/GameUISpriteIDButton.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/ObjectTemplate.h"
#include "photo/PermissionReceiver.h"

namespace lark {

class Camera;
class GameMainController;
class GamePluginManager;
class ZimoUITransitionPlayer;

class GameScreenshotCapture : public Component, public PermissionReceiver {
public:
    static constexpr const char* kTemplateName = "common_screenshot_capture";
    static constexpr const char* kFlashClip = "ScreenshotCapture_Flash";
    // An object of the popup, hidden until the photo is in the album.
    static constexpr const char* kSavedMark = "Saved";

    GameScreenshotCapture();
    // A new capture from that template, which shoots at the end of its first frame. None when it is missing.
    static Handle<GameScreenshotCapture> Create(const std::string& templateName = kTemplateName);

    Event<> onScreenshotProcessFinished;
    AudioClipRef captureSound;
    std::string watermarkTextureName = "texture_photo_watermark_logo";  // the key of a text that names the texture
    TextureRef flashTexture;
    Color flashColor = Color::White;
    Color maskColor = Color::Black.WithAlpha(.75f);  // behind the popup
    TemplateRef previewPopupObjectPrefab;

    // What that camera alone sees, opaque and with the watermark.
    TextureRef CaptureScreen(const Handle<Camera>& camera, int width, int height) const;
    // Of a shot on this screen.
    static glm::ivec2 ShotSize();
    // Cancels a share that waits, or else closes the popup.
    void ProcessBackEvent();

    void OnPopupOutsideClicked();
    void OnPreviewPopupButtonClicked(SpriteButtonWidget& button);
    void OnPreviewPopupButtonPressed(SpriteButtonWidget& button, bool isDown);
    void OnPreviewPopupAppeared(ZimoUITransitionPlayer& panel) {}
    void OnPreviewPopupDisappeared(ZimoUITransitionPlayer& panel) { mPreviewPopupIsShowing = false; }
    Routine ShareContentByButton(GameButtonId id);
    // Asks for the storage permissions first where they are lacking.
    void SavePhoto(const std::string& path);

    // "flashColor"
    PropertySetter FindProperty(std::string_view name) override;

protected:
    void OnFirstFrame() override;
    void LateUpdate() override;
    void OnGui() override;

private:
    Routine CaptureScreenshot();
    // The pixels of the watermark's texture; none where it is missing.
    Image Watermark() const;
    // Makes a capture opaque and stamps the watermark, on any thread.
    static void Finish(Image& shot, const Image& mark);
    Routine Flash();
    Routine ShowPreviewPopup(TextureRef screenshot);
    void SetUpButtons(SceneObject& popup);
    bool IsOffered(GameButtonId id) const;
    void DimScreen(bool dim);
    bool PopupTakesTouches() const { return mPreviewPopupIsShowing && !mContentIsShareing; }
    Routine VerifyParentalGateAndShareContentByButton(GameButtonId id);
    Routine SaveToAlbum(std::string path);

    bool mFlashIsShowing = false;
    Handle<ZimoUITransitionPlayer> mPreviewPopup;
    bool mPreviewPopupIsShowing = false;
    bool mContentIsShareing = false;
    Handle<GameMainController> mMainController;
    Handle<GamePluginManager> mPluginManager;
};

}  // namespace lark
