// The salon: a list of sliders, each between pictures of what its two ends do.
#include "beauty/face/FaceChannels.h"
#include "beauty/face/GameChangeFace.h"
#include "beauty/face/GameSliderDrag.h"
#include "beauty/role/GameRoleSceneManager.h"
#include "core/GameData.h"
#include "engine/ui/Pointer.h"
#include "templates/kit/Buttons.h"
#include "templates/kit/Scenes.h"
#include "templates/role/RoleTemplates.h"

namespace lark {
namespace {

constexpr const char* kAtlas = "role";
constexpr float kRowHeight = 90;
// The thumb's centre travels between kStart and kStart + kTravel, so the track has kStart to spare
// at either end. The length is in the slider's own units, before kSliderScale halves it.
constexpr float kTrackLength = GameSliderDrag::kTravel + 2 * GameSliderDrag::kStart;
constexpr float kSliderScale = .5f;
// On screen, a thumb at least as wide as any touch target, and end pictures that it never covers.
constexpr float kThumbWidth = 94 / kSliderScale;
// An end picture reaches from 118 to 168 off the middle, which is exactly the rim of a plate 336
// wide.
constexpr float kEndPicture = 50, kEndPictureX = 143;

// A row's place in the table is its index everywhere: it goes to GameChangeFace and is compared
// with kHairRow and kSkinRow, so rows cannot be reordered here alone. Too many rows do not
// compile, but too few leave null names at the end.
constexpr struct Row {
    const char *name, *left, *right;
    const char* track = "track";
} kRows[kFaceRowCount] = {
    {"Hair", "hair_gold", "hair_pink", "palette_hair"},
    {"Skin", "skin_light", "skin_dark", "palette_skin"},
    {"Face Size", "face_big", "face_little"},
    {"Eye Height", "eyes_up", "eyes_down"},
    {"Eye Spacing", "eyes_wide", "eyes_narrow"},
    {"Nose Height", "nose_down", "nose_up"},
    {"Nose Width", "nose_wide", "nose_narrow"},
    {"Nose Depth", "nose_high", "nose_low"},
    {"Lips", "lips_thick", "lips_thin"},
    {"Mouth", "mouth_wide", "mouth_narrow"},
    {"Chin", "chin_long", "chin_short"},
};

void AddThumb(Slider& slider, int index, ScrollView& list) {
    const Built<GameSliderDrag> thumb = slider.Object().AddChild("Thumb").Add<GameSliderDrag>();
    thumb->slider = slider;
    thumb->scrollView = list;
    // Dividing by the scale undoes the slider's shrinking: 180 units here are 90 on screen, the
    // full height of a row.
    AddClickSound(thumb.Touchable(Vec2(kRowHeight / kSliderScale)), "sfx_tick");

    const auto ring = AddSprite(thumb, kCommonAtlas, "slider_thumb").Width(kThumbWidth).Depth(6);
    thumb.Object().Get<TouchArea>()->onPress.Subscribe(&*ring, [ring](bool down) { ring.Scale(down ? 1.2f : 1); });
    // Shape rows keep the plain ring; the knob that shows a colour is for hair and skin.
    if (IsShapeRow(index)) return;
    const auto knob = AddSprite(ring, kAtlas, "knob").Width(kThumbWidth * .65f).At(0, 1);
    if (index == kHairRow) knob.Tag(GameChangeFace::kHairKnobTag).Tint(Color::Hex(0x41b0f0));
    if (index == kSkinRow)
        knob.Tag(GameChangeFace::kSkinKnobTag).Tint(GameData::SharedData().CurrentPlayerSkinColor().WithAlpha(1));
}

void AddRow(SceneObject& grid, int index, ScrollView& list) {
    const Row& row = kRows[index];
    const auto plate = AddSliced(grid, kAtlas, "row", {336, kRowHeight - 4}).Named("Row");
    AddSprite(plate, kAtlas, row.left).Width(kEndPicture).At(-kEndPictureX, 0);
    AddSprite(plate, kAtlas, row.right).Width(kEndPicture).At(kEndPictureX, 0);

    // The pivot is at the left end, so that x inside the slider counts from 0 there, as the tap
    // below expects. Moving it left by half the scaled length centres the track on the plate.
    const auto track = AddSprite(plate, kAtlas, row.track).Named(row.name).Pivot({0, .5f}).Scale(kSliderScale);
    const auto slider = track.At(-kTrackLength * kSliderScale / 2, 0).Add<Slider>();
    slider.Add<GameChangeFace>()->index = index;
    AddThumb(slider, index, list);

    // Anywhere else on the row, a tap calls the thumb there and a drag scrolls.
    const Built<TouchArea> rest = slider.Object().AddChild("Track").Add<TouchArea>();
    // The area covers the whole plate, 672 by 172 in slider units, and is centred on the track's
    // middle because x starts at its left end. Depth 3 keeps it under the thumb's ring at 6.
    rest.At(kTrackLength / 2, 0).Touchable(plate->size / kSliderScale).Scrolls().Depth(3).OnClick([slider] {
        // The inverse of the thumb's placing: a tap at kStart gives 0 and one at kStart + kTravel
        // gives 1. If the tap has no point in the slider's space, the value stays as it was.
        if (const auto point = ScreenToLocal(slider, Shared<Pointer>().Current().position))
            slider->SetValue((point->x - GameSliderDrag::kStart) / GameSliderDrag::kTravel);
    });
    AddClickSound(rest, "sfx_tick");
}

void BuildRoleUi(SceneObject& ui) {
    SceneObject& side = AddAnchor(ui, Side::Right, {-GameRoleSceneManager::kPanelWidth / 2, 64}).Tag("UIPanel_Slider");
    // Six whole rows show, and the list comes to rest only on whole rows.
    constexpr int kShownRows = 6;
    constexpr float kMargin = 2, kListHeight = kShownRows * kRowHeight + 2 * kMargin;
    AddSliced(side, kCommonAtlas, "panel", {368, kListHeight + 40}).At(0, 20).Touchable();
    const auto list = AddScrollPanel(side, "Sliders", {350, kListHeight}, ScrollView::Movement::Vertical).At(0, 21);
    ScrollView& scroll = *list.Object().Get<ScrollView>();
    scroll.snap = kRowHeight;
    // The list is 6 * 90 + 4 = 544 high, so the first row's centre is at (544 - 90) / 2 - 2 = 225
    // and its cell begins 2 below the top. Without this shift the first row would start in the
    // middle of the list.
    SceneObject& grid = AddGrid(list, {0, kRowHeight}, 1).At(0, (kListHeight - kRowHeight) / 2 - kMargin);
    for (int row = 0; row < kFaceRowCount; ++row) AddRow(grid, row, scroll);

    AddMapButton(ui);
    AddNextButton(ui);
    AddClickSound(AddIdButton(AddCorner(ui, Side::BottomRight, 1), GameButtonId::Role_Reset, "shuffle"), "sfx_shuffle");
    AddSelectFaceButton(AddCorner(ui, Side::BottomRight, 2), 116);
    ui.AddChild("SelectFace").SetTag("SelectFace").SetLayer(kScreenLayer);
}

}  // namespace

void RegisterRoleTemplates(Catalog& catalog) {
    AddSceneManager<GameRoleSceneManager>(catalog, "scene_manager_role", BuildRoleUi, [](GameRoleSceneManager& role) {
        role.backgroundResourceName = "role_background";
    });
}

}  // namespace lark
