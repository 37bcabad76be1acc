// The photo scene: a viewfinder with its buttons round the edges, and a shower of hearts and petals.
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/render/Shader.h"
#include "engine/ui/WidgetTween.h"
#include "photo/GamePhotoGrid.h"
#include "photo/GamePhotoSceneManager.h"
#include "photo/background/GamePhotoSceneBgController.h"
#include "templates/kit/Buttons.h"
#include "templates/kit/Motion.h"
#include "templates/kit/Scenes.h"
#include "templates/kit/Sparkles.h"
#include "templates/photo/PhotoTemplates.h"

namespace lark {
namespace {

// Each edge gets a dark band flush with its side and a thin white line along the band's inner rim.
// Both start as small squares and are not stretched here; the grid component on the panel receives
// their handles.
void AddViewfinder(SceneObject& ui) {
    using Grid = GamePhotoGrid;
    struct Edge {
        Vec2 side;
        // Pointers to members let one loop fill eight differently named fields of the grid; a row
        // must pair a side with that side's own shadow and line.
        Handle<SpriteWidget> Grid::*shadow, Grid::*line;
    };
    const Edge edges[] = {{Side::Left, &Grid::mShadowLeft, &Grid::mLineLeft},
                          {Side::Right, &Grid::mShadowRight, &Grid::mLineRight},
                          {Side::Top, &Grid::mShadowTop, &Grid::mLineTop},
                          {Side::Bottom, &Grid::mShadowBottom, &Grid::mLineBottom}};
    constexpr float kBand = 14;

    const auto grid = AddPanel(ui, "Viewfinder").Add<Grid>();
    for (const auto& [side, shadow, line] : edges) {
        // Minus side points inward: half the band, 7 units, centres the shadow so that its outer
        // rim lies on the edge, and the whole 14 puts the line where the shadow ends.
        SceneObject& anchor = AddAnchor(grid, side);
        (*grid).*shadow = AddSprite(anchor, kCommonAtlas, "white")
                              .Size(kBand, kBand)
                              .At(-side * kBand / 2.f)
                              .Tint(Palette::Plum.WithAlpha(.35f));
        (*grid).*line = AddSprite(anchor, kCommonAtlas, "white")
                            .Size(2, 2)
                            .At(-side * kBand)
                            .Depth(1)
                            .Tint(Color::White.WithAlpha(.8f));
    }
}

void AddFocusRing(SceneObject& ui) {
    const auto ring = AddSprite(ui, kPhotoAtlas, "photo_focus").Depth(2).Tag(GamePhotoSceneManager::kFocusEffectTag);
    // The ring already has the scale from which the tween starts, so nothing jumps when the tween
    // takes over; change both values of 1.7 together.
    const auto tween = ring.Scale(1.7f).Add<ScaleTween>();
    tween->from = Vec3(1.7f);
    tween->duration = .7f;
    tween->ease = Ease::OutElastic;
}

// A hand pulls one picture away and the next one in, again and again.
void AddMoveTip(SceneObject& parent) {
    SceneObject& tip =
        parent.AddChild("Move Tip").SetLocalPosition({225, 50, 0}).SetTag(GamePhotoSceneManager::kMoveTipTag);
    AddSprite(tip, kPhotoAtlas, "photo_move_tip");
    AddSprite(tip, kCommonAtlas, "hand").Named("Hand").Depth(2);

    const Vec3 from{80, -62, 0}, to{-60, -62, 0};
    auto& animator = tip.Add<Animator>();
    animator.playOnEnable = true;
    // The hand fades in by .25, presses down to scale .9 by .45 and only then moves, from .5 to
    // 1.3, 140 units to the left. It is invisible from 1.8 until the loop ends at 2, which hides
    // the jump back to the start. The tracks find it by the name "Hand" given to its sprite above.
    animator.AddClip(
        AnimationClip("swipe",
                      {{"Hand", "position", {{0, from}, {.5f, from}, {1.3f, to, Ease::InOutCubic}, {2, to}}},
                       {"Hand", "scale", {{0, Vec3(1.1f)}, {.45f, Vec3(.9f), Ease::InOutSine}}},
                       {"Hand", "alpha", {{0, 0.f}, {.25f, 1.f}, {1.45f, 1.f}, {1.8f, 0.f}}}},
                      {}, WrapMode::Loop));
}

// Each arrow points the way that the pictures slide.
void AddCarouselControls(SceneObject& ui) {
    SceneObject& controls = AddPanel(ui, "Carousel Controls", 1).Tag(GamePhotoSceneManager::kCarouselControlsTag);
    for (const auto& [id, side] : {std::pair{GameButtonId::Photo_ImagePrev, Side::Left},
                                   std::pair{GameButtonId::Photo_ImageNext, Side::Right}}) {
        // The offset runs against the side, so both arrows come 70 units in from their edges; the
        // drift below goes the other way, 6 units outward.
        const auto arrow = AddIdButton(AddAnchor(controls, side, side * -70.f), id, "photo_browse", kPhotoAtlas);
        arrow->target->flipX = side == Side::Left;
        AddClickSound(arrow, "sfx_swipe");
        Drift(arrow->target->Object(), side * 6.f);
    }
    AddMoveTip(controls);
}

void AddCameraButtons(SceneObject& ui) {
    const auto mode = AddIdButton<GameUISwitchSpriteIDButton>(
        AddCorner(ui, Side::TopRight), GameButtonId::Photo_ModeSwitch, "photo_live", kPhotoAtlas);
    mode->contentData = std::make_shared<ZimoUISwitchSpriteButtonData>("photo_live", "", "photo_scenery", "");
    AddClickSound(mode, "sfx_whoosh");

    // These two take turns.
    SceneObject& beside = AddCorner(ui, Side::TopRight, 1);
    // Both buttons stand in the same spot, so whoever shows one must hide the other; neither is
    // hidden here.
    AddIdButton(beside, GameButtonId::Photo_ImageAlbum, "album");
    AddClickSound(AddIdButton(beside, GameButtonId::Photo_CameraSwitch, "flip"), "sfx_whoosh");

    SceneObject& corner = AddCorner(ui, Side::BottomRight);
    const auto shutter = AddIdButton(corner, GameButtonId::Common_Shoot, "photo_shutter", kPhotoAtlas).At(-160, 32);
    Breathe(shutter->target->Object(), .05f, 1.1f);
    // Shower and wand are both given a size of 100 and sit 102 apart, at -300 and -402, which
    // leaves a gap of 2 between them.
    const auto shower = AddIdButton(corner, GameButtonId::Photo_Effect, "photo_shower", kPhotoAtlas, Vec2(100));
    AddClickSound(shower.At(-300, -2), "sfx_sparkle");
    AddIdButton(corner, GameButtonId::Common_Effect, "photo_wand", kPhotoAtlas, Vec2(100)).At(-402, -2);
}

void BuildUi(SceneObject& ui) {
    AddViewfinder(ui);
    AddFocusRing(ui);
    AddCarouselControls(ui);
    AddCameraButtons(ui);
    AddMapButton(ui);
    // Right of her raised hand and above the browsing tip, whatever the screen's shape.
    AddAnchor(ui, Side::TopRight, {-340, -205}).Named(GamePhotoSceneManager::kGestureHintsPlace);
    AddIdButton(AddCorner(ui, Side::BottomLeft), GameButtonId::Common_Back, "home");
    AddNextButton(ui);
}

// In the main camera's space, so that it is in the photo, and behind her, so that nothing lands on her face.
SceneObject& AddShower(SceneObject& parent) {
    struct Flake {
        const char* texture;
        int count;
        ParticleSettings::Range size;
        float spin;
        std::vector<Color> colors;
    };
    // A count is used twice, for the burst at the start and, divided by 3, for the rate. Together
    // the rows begin with 26 + 40 + 14 + 40 = 120 particles and then add 40 a second for 7
    // seconds, so raising a count costs drawing time all the way through.
    const Flake flakes[] = {
        {"photo_heart", 26, {.035f, .07f}, 30, {}},
        {"particle_petal", 40, {.03f, .055f}, 140, {Color::White, Palette::Rose}},
        {"particle_bubble", 14, {.04f, .1f}, 0, {}},
        {"particle_sparkle", 40, {.03f, .065f}, 50, {Color::White, Palette::Gold}},
    };
    // The first system becomes the parent of the other three, so the one object returned holds the
    // whole shower.
    Handle<SceneObject> first;
    for (const Flake& flake : flakes) {
        const auto system = AddParticles(first ? *first : parent, flake.texture);
        // Only the first is moved: the others are its children and inherit the place, and moving
        // them as well would count the offset twice.
        if (!first) first = system.Object().SetLocalPosition({0, .42f, -.2f});
        // This replaces the whole settings object, so a field not named here goes back to its
        // default. Nothing falls until the system is told to play. A particle grows during the
        // first tenth of its life and shrinks during the last .15: one that lives 4 seconds swells
        // for .4 and dwindles for .6, and so never appears or vanishes at full size.
        system->settings = {
            .duration = 7,
            .loop = false,
            .playOnEnable = false,
            .rate = float(flake.count) / 3,
            .bursts = {{0, flake.count}},
            .shape = ParticleSettings::Shape::Box,
            .box = {2.4f, .95f, .3f},
            .lifetime = {2.5f, 4},
            .size = flake.size,
            .rotation = {-25, 25},
            .spin = {-flake.spin, flake.spin},
            .colors = flake.colors,
            .gravity = {-.02f, -.11f, 0},
            .drag = 1,
            .sizeOverLife = {{{0, 0, 0, 12}, {.1f, 1}, {.85f, 1}, {1, 0}}},
        };
    }
    return *first;
}

void SetUp(GamePhotoSceneManager& manager) {
    // Wider than elsewhere: she stands larger and lower here, and her shoes belong in the photo.
    manager.fieldOfView = 23.5f;
    manager.backCameraShader = manager.frontCameraShader = Shader::Find("Photo/Camera");
    auto& background = manager.Object().Add<GamePhotoSceneBgController>();
    background.switchBackgroundAudio = "sfx_tick";
    background.backstageTexture = Load<Texture>("photo_backstage");
    manager.photoSceneEffect = AddShower(manager.Object());
}

}  // namespace

void RegisterPhotoScene(Catalog& catalog) {
    AddSceneManager<GamePhotoSceneManager>(catalog, "scene_manager_photo", BuildUi, SetUp);
}

}  // namespace lark
