/*
 * Takes a photo of the main camera's view, writes it to a file and offers it in a popup for
 * sharing or saving. Create builds the object from a template, and its first frame starts
 * CaptureScreenshot, which leads through everything: drawing, watermark, file, flash, popup, and
 * at last the finished callback and its own destruction. The sharing and saving steps read the
 * file, not the picture in memory, so the popup may only open once the file is written. The
 * popup's handlers run beside that routine and steer it through shared flags.
 */
#include "photo/GameScreenshotCapture.h"

#include <atomic>

#include "core/GameMainController.h"
#include "core/ZimoGlobalDefs.h"
#include "core/widgets/ZimoUIScreenMask.h"
#include "core/widgets/ZimoUITransitionPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Background.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Graphics.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Localization.h"
#include "photo/GameUIPopupPhotoContent.h"
#include "platform/GamePluginManager.h"
#include "platform/ShareManager.h"
#include "platform/ZimoPlatformSpecialSettings.h"

namespace lark {
namespace {

// The margin is this fraction of the shot's own width and height, so it looks alike at every
// resolution.
constexpr int kWatermarkMarginParts = 64;
constexpr float kDimSeconds = .3f;

// In the bottom right corner, unless it would cover more than half the width or height.
void StampWatermark(Image& shot, const Image& mark) {
    if (shot.width < 2 * mark.width || shot.height < 2 * mark.height) return;
    // A shot of 1920 by 1080 with a mark of 300 by 100 gives left 1590 and bottom 16. The size
    // test above also keeps left from going negative, as mark and margin together take little more
    // than half the width.
    const int left = shot.width - mark.width - shot.width / kWatermarkMarginParts;
    const int bottom = shot.height / kWatermarkMarginParts;
    for (int y = 0; y < mark.height; ++y) {
        for (int x = 0; x < mark.width; ++x) {
            const Color ink = Color::From(mark.At(x, y));
            Color32& pixel = shot.At(left + x, bottom + y);
            // The mark's alpha is the weight: at 0 the photo shows unchanged, at 1 only the mark
            // does. The result is made opaque again, whatever the blend gave.
            pixel = Lerp(Color::From(pixel), ink, ink.a).WithAlpha(1).ToColor32();
        }
    }
}

// The text of the key with the ending; an empty text stays empty.
std::string Message(const std::string& key, const std::string& ending) {
    const std::string text = Localize(key);
    return text.empty() ? text : text + ending;
}

}  // namespace

GameScreenshotCapture::GameScreenshotCapture()
    : PermissionReceiver({AndroidPermissionsWrapper::kReadStorage, AndroidPermissionsWrapper::kWriteStorage}) {}

Handle<GameScreenshotCapture> GameScreenshotCapture::Create(const std::string& templateName) {
    const TemplateRef prefab = Load<ObjectTemplate>(templateName);
    // A template that cannot be loaded gives nullptr, so the caller has to test the result.
    return prefab ? prefab->Instantiate().Get<GameScreenshotCapture>() : nullptr;
}

void GameScreenshotCapture::OnFirstFrame() {
    // Both are fetched before the routine starts, since its first steps already use the main
    // controller.
    mPluginManager = GamePluginManager::ShareManager();
    mMainController = GameMainController::SharedController();
    Start(CaptureScreenshot());
}

glm::ivec2 GameScreenshotCapture::ShotSize() {
    const Vec2 screen = Shared<Application>().ScreenSize();
    // Fractions are cut off and each side is at least 1: a screen of 1001 by 601 at a ratio of .5
    // gives 500 by 300. Being static, it can be asked before any capture object exists, as
    // InitContent does.
    return glm::max(glm::ivec2(screen * GamePluginManager::ShareManager().ScreenshotScaleRatio()), 1);
}

Routine GameScreenshotCapture::CaptureScreenshot() {
    const glm::ivec2 size = ShotSize();
    // Making the pictures it is drawn into takes as long as drawing it: where the scene has not had them made behind
    // its curtain, one frame does the one, the next the other.
    Shared<Graphics>().PrepareCapture(size.x, size.y);
    co_await NextFrame();
    co_await EndOfFrame();
    // The driver draws the shot while the next frame runs, and that frame's end reads it.
    Shared<Graphics>().StartCapture({mMainController->SceneMainCamera()}, size.x, size.y);
    // Loaded here and not on the worker, which is handed plain pixels and has no need to touch the
    // assets.
    const Image mark = Watermark();
    co_await NextFrame();
    co_await EndOfFrame();
    // Shared between this routine and the worker, so that the marks made there show up here. The
    // pointer also keeps the pixels alive until both are done with them.
    auto shot = std::make_shared<Image>(Shared<Graphics>().FinishCapture());

    const std::string path = GameMainController::ScreenshotPath();
    // Marking, encoding and writing take longer than a frame, so the flash waits for them on a worker thread: once it
    // shows, the photo is on the disk.
    const auto written = std::make_shared<std::atomic<bool>>(false);
    // Nothing here may touch the shot until this wait is over, as the worker changes it in place.
    // An empty shot is never written and counts as a failure.
    co_await InBackground([written, path, shot, mark] {
        Finish(*shot, mark);
        *written = !shot->pixels.empty() && WriteFile(path, EncodePng(*shot));
    });
    if (*written) {
        Log::Info("GameScreenshotCapture->CaptureScreenshot: save screenshot to {}", path);
        co_await Flash();
        // The pixels move into the texture, so the shot is empty from here on.
        co_await ShowPreviewPopup(std::make_shared<Texture>(std::move(*shot), "Screenshot"));
    } else {
        // No popup: its buttons would hand out the shot before this one, which the file still holds.
        Log::Error("GameScreenshotCapture->CaptureScreenshot: cannot save screenshot to {}", path);
        mPluginManager->ShowPromptMessage(Localize("txt_prompt_info_photo_failed"), 1.5f);
    }
    // Both branches arrive here, so the listener hears of the end after a failure as well. Destroy
    // comes last because the callback belongs to this object.
    onScreenshotProcessFinished();
    Object().Destroy();
}

Image GameScreenshotCapture::Watermark() const {
    // The texture's name is itself a localized text, so each language can have its own mark. A
    // missing texture gives an empty image, which Finish passes over.
    const auto mark = ZimoPlatformSpecialSettings::LoadResourceMatchDevice<Texture>(Localize(watermarkTextureName));
    return mark ? mark->Pixels() : Image();
}

void GameScreenshotCapture::Finish(Image& shot, const Image& mark) {
    // What a camera leaves in the alpha channel is not meant for viewing, and a PNG would keep it
    // as transparency. The method must keep to its two arguments, because CaptureScreenshot runs
    // it on a worker thread.
    for (Color32& pixel : shot.pixels) pixel.a = 255;
    if (!mark.pixels.empty()) StampWatermark(shot, mark);
}

TextureRef GameScreenshotCapture::CaptureScreen(const Handle<Camera>& camera, int width, int height) const {
    // Does at once what CaptureScreenshot spreads over several frames, so the caller waits for the
    // drawing. It writes no file.
    Image shot = Shared<Graphics>().Capture({camera}, width, height);
    Finish(shot, Watermark());
    return std::make_shared<Texture>(std::move(shot), "Screenshot");
}

Routine GameScreenshotCapture::Flash() {
    if (mMainController->MusicIsOn() && captureSound) Object().Get<AudioSource>()->PlayOneShot(captureSound);
    const auto animator = Object().Get<Animator>();
    // Without the clip there is no flash, and the popup follows straight away; the sound has been
    // started by then.
    if (!animator->Play(kFlashClip)) co_return;
    mFlashIsShowing = true;
    // For this time OnGui draws the flash in each pass, while the clip can change its colour
    // through FindProperty.
    co_await Seconds(animator->State(kFlashClip)->length);
    mFlashIsShowing = false;
}

void GameScreenshotCapture::OnGui() {
    if (!mFlashIsShowing) return;
    const Vec2 screen = Shared<Application>().ScreenSize();
    Shared<Gui>().DrawTexture({0, 0, screen.x, screen.y}, flashTexture, flashColor);
}

PropertySetter GameScreenshotCapture::FindProperty(std::string_view name) {
    if (name != "flashColor") return {};
    // The only property offered to animation; other names get an empty setter. The setter holds
    // this object's address and must not outlive it.
    return [this](Vec4 value) { flashColor = Color::From(value); };
}

Routine GameScreenshotCapture::ShowPreviewPopup(TextureRef screenshot) {
    while (mMainController->ScreenPopupIsShowing()) co_await EndOfFrame();
    // Nothing is awaited between the end of the loop and this claim, so no other routine of this
    // thread can put up its popup in between.
    mMainController->SetScreenPopupIsShowing(true);

    const Handle<SceneObject> popup =
        ZimoGlobalDefs::AddChild(mMainController->ScreenRootTrans(), previewPopupObjectPrefab);
    mPreviewPopup = popup->Get<ZimoUITransitionPlayer>();
    // Subscribed before Appear is called, so that neither event can be missed.
    mPreviewPopup->onUIAppeared.Subscribe(this, &GameScreenshotCapture::OnPreviewPopupAppeared);
    mPreviewPopup->onUIDisappeared.Subscribe(this, &GameScreenshotCapture::OnPreviewPopupDisappeared);
    if (const auto content = popup->GetInChildren<GameUIPopupPhotoContent>())
        content->SetTextureContent(std::move(screenshot));
    // The mask belongs to the main controller and outlives the popup, so this subscription has to
    // be taken back by hand at the end.
    mMainController->MainScreenMask()->onMaskClicked.Subscribe(this, &GameScreenshotCapture::OnPopupOutsideClicked);
    SetUpButtons(*popup);

    DimScreen(true);
    // Raised before Appear, as the loop below ends as soon as it is false.
    mPreviewPopupIsShowing = true;
    mPreviewPopup->Appear();
    while (mPreviewPopupIsShowing) co_await EndOfFrame();

    // The popup's own events, and the picture, go with it.
    mMainController->MainScreenMask()->onMaskClicked.Unsubscribe(this);
    popup->Destroy();
    // Given back only after the popup is destroyed, so one that waits for its turn does not meet
    // this one.
    mMainController->SetScreenPopupIsShowing(false);
}

void GameScreenshotCapture::SetUpButtons(SceneObject& popup) {
    int count = 0;
    for (const auto& button : popup.GetAllInChildren<GameUISpriteIDButton>()) {
        // Buttons not offered are hidden, get no handlers and are left out of the count that
        // centres the row.
        if (!IsOffered(button->buttonId)) {
            button->Object().SetActive(false);
            continue;
        }
        button->onWidgetClicked.Subscribe(this, &GameScreenshotCapture::OnPreviewPopupButtonClicked);
        button->onWidgetPressed.Subscribe(this, &GameScreenshotCapture::OnPreviewPopupButtonPressed);
        ZimoGlobalDefs::EnableClickSounds(button->Object(), mMainController->MusicIsOn());
        ++count;
    }
    if (const auto grid = popup.GetInChildren<Grid>()) {
        const Vec3 place = grid->Object().LocalPosition();
        // Shifts the row left by half a cell for each button beyond the first: with cells 100
        // wide, one button stays at 0 and four start at -150. The division is done in float, or an
        // even count would lose its half cell.
        grid->Object().SetLocalPosition({grid->cellSize.x * float(1 - count) / 2, place.y, place.z});
    }
}

// Each edition has one social network at most.
bool GameScreenshotCapture::IsOffered(GameButtonId id) const {
    if (id != GameButtonId::Share_Facebook && id != GameButtonId::Share_SinaWeibo) return true;
    // The comparison picks one network: when IsGFWCustomized is true only Share_SinaWeibo passes,
    // when it is false only Share_Facebook. Without social features neither does.
    return mPluginManager->IsSocialAvailable() &&
           mPluginManager->IsGFWCustomized() == (id == GameButtonId::Share_SinaWeibo);
}

void GameScreenshotCapture::DimScreen(bool dim) {
    // The mask takes touches only while it is dim; otherwise it would go on catching them after
    // the popup has closed.
    mMainController->MainScreenMask()->SetColliderEnabled(dim);
    // Fading out keeps the colour and lowers only its alpha, so the tint does not shift on the
    // way.
    mMainController->ScreenFadeMask(dim ? maskColor : maskColor.WithAlpha(0), kDimSeconds);
}

void GameScreenshotCapture::ProcessBackEvent() {
    // While something is being shared, the back key ends that and leaves the popup open. Otherwise
    // it acts like a tap beside the popup.
    if (mContentIsShareing) return mPluginManager->ShareContentCancelled();
    OnPopupOutsideClicked();
}

void GameScreenshotCapture::OnPopupOutsideClicked() {
    if (!PopupTakesTouches()) return;
    // Only begins the closing. Destroying the popup and freeing the screen are left to
    // ShowPreviewPopup, which is still waiting.
    mPreviewPopup->Disappear();
    DimScreen(false);
}

void GameScreenshotCapture::OnPreviewPopupButtonClicked(SpriteButtonWidget& button) {
    if (!PopupTakesTouches()) return;
    const GameButtonId id = ButtonIdOf(button);
    // The close button takes the same way as a tap outside, so the two cannot drift apart.
    if (id == GameButtonId::Share_Closed) return OnPopupOutsideClicked();
    Start(ShareContentByButton(id));
}

void GameScreenshotCapture::OnPreviewPopupButtonPressed(SpriteButtonWidget& button, bool isDown) {
    if (PopupTakesTouches()) button.SetPressed(isDown);
}

Routine GameScreenshotCapture::ShareContentByButton(GameButtonId id) {
    // Stays up for as long as the awaited shares run, which tells ProcessBackEvent where to send
    // the back key.
    mContentIsShareing = true;
    switch (id) {
        case GameButtonId::Share_Mail:
        case GameButtonId::Share_Contest:
        case GameButtonId::Share_Facebook:
        case GameButtonId::Share_SinaWeibo: co_await VerifyParentalGateAndShareContentByButton(id); break;
        case GameButtonId::Share_Btn:
            ShareManager::Instance()->ShareScreenShot(GameMainController::ScreenshotPath(), "subject", "text",
                                                      "choose share method");
            break;
        // SavePhoto starts a routine of its own and returns, so the sharing flag drops at once and
        // does not cover the saving.
        case GameButtonId::Share_PhotoAlbum: SavePhoto(GameMainController::ScreenshotPath()); break;
        default: break;
    }
    mContentIsShareing = false;
}

Routine GameScreenshotCapture::VerifyParentalGateAndShareContentByButton(GameButtonId id) {
    GamePluginManager& plugins = *mPluginManager;
    bool verified = !plugins.IsParentalGateEnabled();
    // With the gate switched off the user counts as verified from the start. The callback writes
    // to a local by reference, which holds because this routine's frame lives on while it waits.
    if (!verified) co_await plugins.ShowParentalGate([&](bool passed) { verified = passed; });
    // A refused gate ends quietly: nothing is sent, and the popup stays as it was.
    if (!verified) co_return;

    const std::string path = GameMainController::ScreenshotPath();
    // The leading space parts the link from the text that Message puts before it.
    const std::string link = " " + plugins.AppLink();
    if (id == GameButtonId::Share_Mail) {
        const std::string content = Message("txt_share_mail_content", " " + plugins.AppHyperlink() + "<br>");
        co_await plugins.ShareContentByMail(path, Localize("txt_share_mail_title"), content, true);
    } else if (id == GameButtonId::Share_Contest) {
        // Unlike the ordinary mail, this one also passes a recipient, taken from the localized
        // texts.
        co_await plugins.ShareContentByMail(path, Localize("txt_share_contest_title"),
                                            Localize("txt_share_contest_content"), true,
                                            Localize("txt_share_contest_toaddress"));
    } else if (id == GameButtonId::Share_Facebook) {
        co_await plugins.ShareContentByFacebook(path, Localize("txt_share_facebook_title"),
                                                Message("txt_share_facebook_content", link));
    } else {
        // Reached by Share_SinaWeibo alone, since ShareContentByButton sends just four ids here. A
        // new id added there needs its own branch, or it would be posted to this network.
        co_await plugins.ShareContentBySinaWeibo(path, Localize("txt_share_sinaweibo_title"),
                                                 Message("txt_share_sinaweibo_content", link));
    }
}

void GameScreenshotCapture::SavePhoto(const std::string& path) {
    // Without permission this click only asks for it. The photo is saved later, by LateUpdate,
    // once the grant has come.
    if (!HasPermissions()) return RequestCameraPermissions();
    Start(SaveToAlbum(path));
}

void GameScreenshotCapture::LateUpdate() {
    // Looked at in every frame, so TakeGrant has to report a grant just once, or the album would
    // fill with copies.
    if (TakeGrant()) Start(SaveToAlbum(GameMainController::ScreenshotPath()));
}

// The words of the message are for the grown-ups; the child sees the album take the photo.
Routine GameScreenshotCapture::SaveToAlbum(std::string path) {
    // The path is held by value, because the routine can outlast the string that its caller
    // passed.
    co_await mPluginManager->PhotoAlbumSaveImage(std::move(path));
    // The popup may have been closed and destroyed during the wait, so its handle is tested again
    // before the mark is looked up.
    if (mPluginManager->LastProcessResult() != GamePluginManager::ProcessResult::ProcessSucceed || !mPreviewPopup)
        co_return;
    // Again for each copy saved.
    if (const auto mark = mPreviewPopup->Object().Find(kSavedMark)) mark->SetActive(false).SetActive(true);
}

}  // namespace lark
