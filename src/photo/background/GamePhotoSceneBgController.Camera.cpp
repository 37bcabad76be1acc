// The live picture of a camera.
#include "photo/background/GamePhotoSceneBgController.h"
#include "core/ZimoGlobalDefs.h"
#include "engine/math/Motion.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "engine/ui/Localization.h"
#include "platform/GamePluginManager.h"

namespace lark {
namespace {

constexpr int kFramesPerSecond = 12;
constexpr int kSmallestFrame = 64;  // a feed is smaller until it has delivered one
constexpr float kPatienceSeconds = 5;
// Turned by 90 degrees about x the widget shows no surface, which is where SwitchCamera exchanges
// the pictures.
const Vec3 kEdgeOn{90, 0, 0};

bool DeliversFrames(const CameraFeed& feed) {
    // Both sides must reach the limit: 16 by 16 does not count yet, 640 by 480 does.
    return std::min(feed.Picture()->Width(), feed.Picture()->Height()) >= kSmallestFrame;
}

// Every feed comes upright and unmirrored; the log says so wherever the widget is set up for one.
void LogFeed(const char* where, const std::unique_ptr<CameraFeed>& feed) {
    if (!feed) return;
    const TextureRef picture = feed->Picture();
    Log::Info("GamePhotoSceneBgController->{}: {}x{}, rotated 0, not mirrored.", where, picture->Width(),
              picture->Height());
}

}  // namespace

// Every switch goes to the other camera, so the first one opens the back camera where there is one.
void GamePhotoSceneBgController::InitCameraBackground() {
    CleanCameraBackground();
    mCameraBackground = GenerateWidget(0);
    mCameraBackground->Object().SetName("Camera Picture");
    mCurrScreenOrientation.reset();
    // SwitchCamera inverts this flag, so true leads to the back camera first, and false to the
    // front one where no back camera is named.
    mCurrIsForeCamera = !GamePluginManager::ShareManager().BackWebCamDeviceName().empty();
}

void GamePhotoSceneBgController::CleanCameraBackground() {
    if (mCameraBackground) mCameraBackground->Object().Destroy();
    mCameraBackground = nullptr;
    mCurrWebCamTexture.reset();
    mNextWebCamTexture.reset();
}

Handle<SceneObject> GamePhotoSceneBgController::CurrCameraBackgroundTrans() const {
    return mCameraBackground ? &mCameraBackground->Object() : nullptr;
}

bool GamePhotoSceneBgController::CanSwitchCamera() const {
    const GamePluginManager& plugins = GamePluginManager::ShareManager();
    return !plugins.BackWebCamDeviceName().empty() && !plugins.ForeWebCamDeviceName().empty();
}

// Folds the widget away, opens the other camera while it is edge-on, and unfolds it with the new
// picture. Does nothing without the widget, or with fewer than two cameras unless forced.
Routine GamePhotoSceneBgController::SwitchCamera(float pDuration, bool pIsForced) {
    if (!mCameraBackground || !(pIsForced || CanSwitchCamera())) co_return;
    mCameraIsSwitching = true;
    if (!pIsForced) {
        if (mCurrWebCamTexture) mCurrWebCamTexture->Pause();
        co_await RotateBackground(CurrCameraBackgroundTrans(), pDuration / 2, {CameraRestAngle(), 0, 0}, kEdgeOn);
        // The widget lets go of the picture before the feed behind it is released, and that feed
        // goes before the next camera is opened.
        mCameraBackground->texture = nullptr;
        mCameraBackground->material = nullptr;
        mCurrWebCamTexture.reset();
    }
    co_await PrepareNextWebCamTexture(!mCurrIsForeCamera);

    // With no orientation noted, the next UpdateCameraBackgroundTextureDirection sets the scale
    // again for the new camera, even if the screen has not turned.
    mCurrScreenOrientation.reset();
    // The side changes even if no feed came, so the next switch tries the camera on the other
    // side.
    mCurrIsForeCamera = !mCurrIsForeCamera;
    mCurrWebCamTexture = std::move(mNextWebCamTexture);
    if (mCurrWebCamTexture) {
        const auto& shader = mCurrIsForeCamera ? frontCameraShader : backCameraShader;
        mCameraBackground->texture = mCurrWebCamTexture->Picture();
        if (shader) {
            mCameraBackground->material = std::make_shared<Material>(shader);
            mCameraBackground->material->SetMainTexture(mCameraBackground->texture);
        }
        ZimoGlobalDefs::NormalizeUITextureUVRect(*mCameraBackground, true);
    }
    // The rest angle now belongs to the new camera: from back to front the turn goes 0 to 90, then
    // 90 to 180.
    co_await RotateBackground(CurrCameraBackgroundTrans(), pDuration / 2, kEdgeOn, {CameraRestAngle(), 0, 0});
    LogFeed("SwitchCamera", mCurrWebCamTexture);
    mCameraIsSwitching = false;
}

// Ends with no feed where there is no such camera, or one that stays dark.
Routine GamePhotoSceneBgController::PrepareNextWebCamTexture(bool pIsForeCamera) {
    GamePluginManager& plugins = GamePluginManager::ShareManager();
    const std::string name = pIsForeCamera ? plugins.ForeWebCamDeviceName() : plugins.BackWebCamDeviceName();
    mNextWebCamTexture.reset();
    if (name.empty()) co_return;

    const Vec2 size = Shared<Application>().ScreenSize() * plugins.ScreenshotScaleRatio();
    Log::Warning("GamePhotoSceneBgController->PrepareNextWebCamTexture: {}, front {}, {}x{}, {} fps", name,
                 pIsForeCamera, int(size.x), int(size.y), kFramesPerSecond);
    mNextWebCamTexture = std::make_unique<CameraFeed>(name, int(size.x), int(size.y), kFramesPerSecond);
    mNextWebCamTexture->Play();

    // Waiting is counted in unscaled time, so a slowed or stopped game clock does not put off the
    // limit.
    for (float waited = 0; !DeliversFrames(*mNextWebCamTexture); waited += Time::UnscaledDelta()) {
        if (waited > kPatienceSeconds) {
            Log::Error("GamePhotoSceneBgController->PrepareNextWebCamTexture: {} delivers no picture.", name);
            plugins.ShowPromptMessage(Localize("txt_prompt_info_camera_not_available"), 1.5f);
            mNextWebCamTexture.reset();
            co_return;
        }
        co_await EndOfFrame();
    }
    LogFeed("PrepareNextWebCamTexture", mNextWebCamTexture);
}

Routine GamePhotoSceneBgController::RotateBackground(Handle<SceneObject> object, float pDuration, Vec3 pFromEulerAngle,
                                                     Vec3 pToEulerAngle) {
    Vec3 angles = pFromEulerAngle;
    // A duration of zero skips the loop and its division. The handle is tested after every wait,
    // since the object may be destroyed meanwhile.
    for (float elapsed = 0; elapsed < pDuration && object;) {
        object->SetLocalEuler(angles);
        co_await EndOfFrame();
        elapsed += Time::Delta();
        // Each frame covers a growing share of the angle left: over 0.4 s in steps of 0.1 s, from
        // 0 to 90, it passes 22.5, 56.25 and about 81.6.
        angles.x += ShortestTurn(angles, pToEulerAngle).x * Clamp01(elapsed / pDuration);
    }
    if (object) object->SetLocalEuler(pToEulerAngle);
}

// On the front camera's widget, which rests upside down, a half turn in the plane leaves a mirror image.
void GamePhotoSceneBgController::UpdateCameraBackgroundTextureDirection() {
    const Orientation& orientation = Shared<Orientation>();
    // An empty value equals no orientation, so the first call after a reset gets through once
    // there is a widget.
    if (!mCameraBackground || mCurrScreenOrientation == orientation.screen) return;
    mCurrScreenOrientation = orientation.screen;
    Log::Info("GamePhotoSceneBgController->UpdateCameraBackgroundTextureDirection: device {}, screen {}.",
              int(orientation.device), int(orientation.screen));

    const GamePluginManager& plugins = GamePluginManager::ShareManager();
    const bool reversed =
        mCurrIsForeCamera ? plugins.FrontFacingCameraIsReversed() : plugins.BackFacingCameraIsReversed();
    // Two reasons to turn cancel out: a reversed camera on a LandscapeRight screen gets 1, either
    // one alone gets -1.
    const float sign = reversed != (orientation.screen == ScreenOrientation::LandscapeRight) ? -1 : 1;
    SceneObject& object = mCameraBackground->Object();
    // Taking the absolute values first makes the result independent of the sign set before. Both x
    // and y change sign, which is a half turn and not a mirroring.
    object.SetLocalScale({glm::abs(Vec2(object.LocalScale())) * sign, object.LocalScale().z});
    LogFeed("UpdateCameraBackgroundTextureDirection", mCurrWebCamTexture);
}

}  // namespace lark
