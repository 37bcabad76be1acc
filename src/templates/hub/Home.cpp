// The cover: the title, one big button, and small ones in the corners for grown-ups.
#include "core/hub/GameMainSceneManager.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/KeepClear.h"
#include "templates/hub/HubTemplates.h"
#include "templates/kit/Motion.h"
#include "templates/kit/Sparkles.h"

namespace lark {

namespace {

// Three motions share this button, each on an object of its own so that they don't overwrite one
// another: the rays spin, the picture breathes, and "Bounce", which holds both, bounces.
void AddStartButton(SceneObject& ui) {
    const auto start = AddIdButton(ui, GameButtonId::Main_Start, "start").At(190, -100);
    SceneObject& bounce = start.Object().AddChild("Bounce");
    Spin(AddSprite(bounce, kCommonAtlas, "rays").Width(440).Depth(-1).Tint(Palette::Cream.WithAlpha(.85f)));
    // Keeping the local pose leaves the picture centred, since "Bounce" sits at the button's
    // origin.
    start->target->Object().SetParent(bounce, Keep::LocalPose);
    Breathe(start->target->Object());
    // The path must match the name of the child added above.
    MakeBouncing(start, "Bounce");
}

// The button is raised by 10 to make room for its label. In a bottom corner, 70 units up, the
// label's centre is at 70 + 10 - 56 = 24, so its box of 28 ends 10 above the edge. Its width of
// 112 stays within the 116 between two corner slots.
void AddPageButton(SceneObject& corner, GameButtonId id, const std::string& sprite, const std::string& textKey) {
    const auto button = AddIdButton(corner, id, sprite, kCommonAtlas, Vec2(88)).At(0, 10);
    AddLabel(button, textKey, 17, {112, 28}).At(0, -56).Lines(1).Outline(Palette::Plum);
}

void BuildHomeUi(SceneObject& ui) {
    AddHubPicture(ui, "cover_page_bg");
    // The title and the lark above it are painted into the cover; notices leave them in view.
    ui.AddChild("Title").SetLocalPosition({187, 170, 0}).Add<KeepClear>().rect = Rect{-320, -136, 640, 272};
    // The first twinkles play round the title, the others over the left half of the cover.
    AddTwinkles(ui, {640, 240}, 4).At(190, 150);
    AddTwinkles(ui, {420, 560}, 3).At(-270, -20);
    AddFloaters(ui, "particle_petal", {1400, 500}, {-24, -52}, 1.6f, 8).At(80, 130);
    AddFloaters(ui, "particle_note", {30, 20}, {40, 12}, .6f, 3).At(310, 262)->settings.colors = {Palette::Gold,
                                                                                                  Palette::Cream};

    AddStartButton(ui);
    // The last argument of AddCorner counts slots inwards from the edge. Two buttons on the same
    // side need different slots, or they would lie on top of each other.
    AddSwitchButton(AddCorner(ui, Side::TopRight), GameButtonId::Common_Music, "music_on", "music_off");
    AddIdButton(AddCorner(ui, Side::TopLeft), GameButtonId::Main_Contest, "contest", kCommonAtlas, Vec2(96));
    AddIdButton(AddCorner(ui, Side::TopLeft, 1), GameButtonId::Main_MoreGame, "more_apps");
    AddIdButton(AddCorner(ui, Side::TopLeft, 2), GameButtonId::Main_Facebook, "social");
    AddPageButton(AddCorner(ui, Side::BottomLeft), GameButtonId::Main_ForParents, "parents", "txt_home_for_parents");
    AddPageButton(AddCorner(ui, Side::BottomLeft, 1), GameButtonId::Main_TermsOfUse, "terms", "txt_home_terms");
}

}  // namespace

void RegisterHome(Catalog& catalog) {
    AddSceneManager<GameMainSceneManager>(catalog, "scene_manager_main", BuildHomeUi, [](GameMainSceneManager& home) {
        home.startAudio = Load<AudioClip>("sfx_sparkle");
        // The source gets no clip here; the sound waits in startAudio.
        home.Object().Add<AudioSource>();
    });
}

}  // namespace lark
