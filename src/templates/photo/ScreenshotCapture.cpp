// The flash, and the popup in which a new photo lands like a print tossed onto a table.
#include "core/ZimoGlobalDefs.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Catalog.h"
#include "engine/ui/Localization.h"
#include "photo/GameScreenshotCapture.h"
#include "photo/GameUIPopupPhotoContent.h"
#include "templates/kit/Buttons.h"
#include "templates/kit/Motion.h"
#include "templates/kit/Sparkles.h"
#include "templates/photo/PhotoTemplates.h"

namespace lark {
namespace {

// Small enough that a message at the top of the screen stays clear of it.
const Vec2 kPictureSize{480, 360};
constexpr float kFrameMargin = 40;
constexpr float kPrintY = 16;
constexpr float kPrintTilt = 2;
constexpr float kButtonPitch = 140;

struct ShareButton {
    GameButtonId id;
    const char* sprite;
    // The save button's 160 overhangs its cell of 140 by 10 on each side; its neighbours of 100
    // leave 20 free in theirs, so a gap of 10 remains.
    float size;
};
constexpr ShareButton kShareButtons[] = {
    {GameButtonId::Share_Mail, "mail", 100},       {GameButtonId::Share_Contest, "contest", 100},
    {GameButtonId::Share_Facebook, "social", 100}, {GameButtonId::Share_SinaWeibo, "social", 100},
    {GameButtonId::Share_PhotoAlbum, "save", 160}, {GameButtonId::Share_Btn, "share", 100},
    {GameButtonId::Share_Closed, "close", 100},
};

// The print starts at scale 0 and stays unseen until the popup's appear clip takes over; both
// clips find it by the name "Print". The picture has no texture yet and lies at depth 1, under the
// frame at 2, which reaches 40 past it on each side and so measures 560 by 440.
void AddPrint(SceneObject& popup) {
    SceneObject& print = popup.AddChild("Print").SetLocalPosition({0, kPrintY, 0}).SetLocalScale(Vec3(0));
    const auto frame = AddSliced(print, kPhotoAtlas, "photo_frame", kPictureSize + 2 * kFrameMargin).Depth(2);
    frame.Touchable();
    const auto picture = AddTexture(print, TextureRef()).Named("Photo").Size(kPictureSize).Depth(1);
    picture.Add<GameUIPopupPhotoContent>()->photoBackground = frame.Object();
    Sway(AddSprite(print, kCommonAtlas, "bow").At(0, kPictureSize.y / 2 + 14).Width(100).Depth(3), 4);
}

// Above the frame, beside the message: the album pops up with a sparkle once the photo is in it.
void AddSavedMark(SceneObject& popup) {
    SceneObject& mark = popup.AddChild(GameScreenshotCapture::kSavedMark).SetLocalPosition({425, 296, 0});
    Sway(AddSprite(mark, kPhotoAtlas, "photo_saved").Width(150).Depth(6), 5);
    auto& animator = mark.Add<Animator>();
    animator.playOnEnable = true;
    animator.AddClip(AnimationClip("pop", {{"", "scale", {{0, Vec3(0)}, {.45f, Vec3(1), Ease::OutBack}}}},
                                   {SoundAt(0, "sfx_sparkle")}));
    // The animator plays on enable, so switching the mark on later is what starts the pop and its
    // sound. Left active, it would pop together with the popup.
    mark.SetActive(false);
}

void AddShareButtons(SceneObject& popup) {
    SceneObject& bar = popup.AddChild("Bar").SetLocalPosition({0, -520, 0});
    // An empty text for the contest's address means that there is no contest: its button is left
    // out and the bar gets narrower.
    const bool hasContest = !Localize("txt_share_contest_toaddress").empty();
    // Of the two social networks one shows.
    const float shown = std::size(kShareButtons) - (hasContest ? 1 : 2);
    // With a contest 7 - 1 = 6 buttons count and the bar is 6 * 140 + 30 = 870 wide; without one 5
    // count and it is 730.
    AddSliced(bar, kCommonAtlas, "panel", {shown * kButtonPitch + 30, 140}).Depth(4).Touchable();
    SceneObject& grid = AddGrid(bar, Vec2(kButtonPitch)).At(0, 2);
    for (const auto& [id, sprite, size] : kShareButtons) {
        if (id == GameButtonId::Share_Contest && !hasContest) continue;
        const auto button = AddIdButton(grid, id, sprite, kCommonAtlas, Vec2(size));
        button->target->depth = 5;
        if (id != GameButtonId::Share_PhotoAlbum) continue;
        Breathe(button->target->Object());
        AddClickSound(button, "sfx_sparkle");
        // The burst is made once, together with the button; a click just plays it again.
        button.OnClick([hearts = AddSparkleBurst(button, 190, "particle_heart")] { hearts->Play(); });
    }
}

void BuildPreviewPopup(SceneObject& popup) {
    popup.SetLayer(kScreenLayer).Add<Panel>().depth = kPopupDepth;
    AddPrint(popup);
    AddSavedMark(popup);
    AddShareButtons(popup);
    const auto burst = AddSparkleBurst(popup, 520).At(0, kPrintY);
    burst->settings.playOnEnable = true;
    burst->settings.bursts = {{.1f, 46}};
    burst->settings.size = {30, 64};

    // Both clips share these poses: appear ends where disappear begins, so closing does not jump.
    // The hidden height must also match the one at which AddShareButtons creates the bar.
    const Vec3 barShown{0, -288, 0}, barHidden{0, -520, 0}, tilted{0, 0, kPrintTilt};
    // The print springs to full size by .5 while it turns from -18 to its resting tilt of 2; the
    // bar waits until .15 and then rises 232 units, from -520 to -288.
    const AnimationClip appear(
        {},
        {{"Print", "scale", {{0, Vec3(.3f)}, {.5f, Vec3(1), Ease::OutBack}}},
         {"Print", "euler", {{0, Vec3(0, 0, -18)}, {.55f, tilted, Ease::OutBack}}},
         {"Bar", "position", {{0, barHidden}, {.15f, barHidden}, {.55f, barShown, Ease::OutBack}}}},
        {SoundAt(0, "sfx_success")});
    const AnimationClip disappear({},
                                  {{"Print", "scale", {{0, Vec3(1)}, {.3f, Vec3(0), Ease::InBack}}},
                                   {"Print", "euler", {{0, tilted}, {.3f, Vec3(0, 0, 16), Ease::InCubic}}},
                                   {"Saved", "scale", {{0, Vec3(1)}, {.25f, Vec3(0), Ease::InBack}}},
                                   {"Bar", "position", {{0, barShown}, {.25f, barHidden, Ease::InCubic}}}},
                                  {SoundAt(0, "sfx_popup_close")});
    AddTransition(popup, appear, disappear);
}

void BuildCapture(SceneObject& root) {
    root.Add<AudioSource>();
    auto& capture = root.Add<GameScreenshotCapture>();
    capture.captureSound = Load<AudioClip>("sfx_shutter");
    capture.flashTexture = Load<Texture>(ZimoGlobalDefs::ResourceName_TextureWhite);
    capture.maskColor = Palette::Plum.WithAlpha(.75f);
    capture.previewPopupObjectPrefab = MakeTemplate("Photo Popup", BuildPreviewPopup);

    const Color bright = Color::White.WithAlpha(.9f), gone = Color::White.WithAlpha(0);
    // The flash holds at alpha .9 until .1 and is gone by .45. Both colours are white, so nothing
    // but the alpha changes. Unlike the saved mark's animator, this one is not set to play on
    // enable; the clip goes by the name that GameScreenshotCapture defines.
    root.Add<Animator>().AddClip(
        AnimationClip(GameScreenshotCapture::kFlashClip,
                      {{"", "flashColor", {{0, bright}, {.1f, bright}, {.45f, gone, Ease::OutQuad}}}}));
}

}  // namespace

void RegisterScreenshotCapture(Catalog& catalog) {
    catalog.AddTemplate(GameScreenshotCapture::kTemplateName, BuildCapture);
}

}  // namespace lark
