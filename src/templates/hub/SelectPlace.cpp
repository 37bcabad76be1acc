// Two framed pictures on a stage, one for each dance place.
#include "core/hub/GameSelectPlaceSceneManager.h"
#include "platform/ZimoPlatformSpecialSettings.h"
#include "templates/hub/HubTemplates.h"
#include "templates/kit/Motion.h"
#include "templates/kit/Popups.h"
#include "templates/kit/Sparkles.h"

namespace lark {

namespace {

// The size is given outright, so the layout doesn't depend on which texture the device gets.
Built<TextureWidget> AddPicture(SceneObject& parent, const std::string& name, Vec2 size) {
    return AddTexture(parent, ZimoPlatformSpecialSettings::LoadResourceMatchDevice<Texture>(name)).Size(size);
}

void AddPlace(SceneObject& ui, const std::string& name, const std::string& texture, float x, float breathSeconds) {
    const auto picture = AddPicture(ui, texture, {460, 580}).Named(name).At(x, -40).Depth(2).Touchable();
    // The glow is 80 units larger each way and lies behind, so a rim of 40 shows all round. As a
    // child it breathes with its picture. Its name is the place's name with "Select" added, so the
    // two must change together.
    AddPicture(picture, "dance_place_glow", {540, 660}).Named(name + "Select").Depth(1);
    AddClickSound(picture, "sfx_success");
    Breathe(picture, .025f, breathSeconds);
}

void BuildSelectPlaceUi(SceneObject& ui) {
    AddPicture(ui, "select_place_bg", {1862, 768}).Stretched(Stretch::Mode::Cover);
    // At 245 either side, pictures 460 wide leave a gap of 30. The different breaths keep them
    // from moving in unison.
    AddPlace(ui, "Texture - Dance1", "dance_place_1", -245, 1.5f);
    AddPlace(ui, "Texture - Dance2", "dance_place_2", 245, 1.8f);
    AddBanner(AddPanel(ui, "Title", 1), "txt_select_place", {0, 312}, 600);
    AddTwinkles(ui, {1100, 640}, 7).At(0, -40);
    AddMapButton(ui);
}

}  // namespace

void RegisterSelectPlace(Catalog& catalog) {
    AddSceneManager<GameSelectPlaceSceneManager>(catalog, "scene_manager_selectplace", BuildSelectPlaceUi);
}

}  // namespace lark
