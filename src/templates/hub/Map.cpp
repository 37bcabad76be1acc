// The town round the heroine, and the popup that shows a new child the way.
#include "core/hub/GameMapSceneManager.h"
#include "engine/assets/Resources.h"
#include "templates/hub/HubTemplates.h"
#include "templates/kit/Motion.h"
#include "templates/kit/Popups.h"
#include "templates/kit/Sparkles.h"
#include "templates/role/RoleTemplates.h"

namespace lark {

namespace {

// From back to front.
const struct Building {
    // Also names the button that the building becomes.
    GameButtonId id;
    const char* sprite;
    // The centre of the button, measured from the middle of the town.
    Vec2 position;
} kBuildings[] = {
    {GameButtonId::Map_Role, "map_role", {-262, 194}},      {GameButtonId::Map_Prince, "map_dance", {262, 194}},
    {GameButtonId::Map_SPA, "map_spa", {-372, -18}},        {GameButtonId::Map_Photo, "map_photo", {372, -18}},
    {GameButtonId::Map_Makeup, "map_makeup", {-262, -238}}, {GameButtonId::Map_Dressup, "map_dressup", {262, -238}},
};

// Answers the track on which the building springs up from its doorstep.
AnimationTrack AddBuilding(SceneObject& town, const Building& building, int order) {
    // The button stays still and holds the touch area. Inside it "Plot" springs up once, and the
    // picture inside "Plot" breathes, so the two scales multiply instead of overwriting each
    // other.
    const auto button = AddIdButton(town, building.id, building.sprite, "map").At(building.position);
    AddClickSound(button, "sfx_pop");
    // Without the empty corners, which lie over the neighbours.
    button.Touchable({230, 224});

    const Built<SpriteWidget> picture = *button->target;
    // The plot lies on the picture's lower edge, and the picture's pivot moves to its own lower
    // edge, so nothing shifts: a picture 240 high gets a plot at -120 and still reaches from -120
    // to 120. Scaling the plot now grows it from the ground.
    SceneObject& plot = button.Object().AddChild("Plot").SetLocalPosition({0, -picture->size.y / 2, 0});
    picture.Pivot({.5f, 0}).Depth(order).Object().SetParent(plot, Keep::LocalPose);
    // A slightly longer breath for each building, from 1.3 to 1.95, keeps them out of step.
    Breathe(picture, .025f, 1.3f + .13f * float(order));

    // The first building starts at .25 and is up at .70, the sixth starts at .70 and is up at
    // 1.15. The two zero keys keep a building hidden until its turn.
    const float start = .25f + .09f * float(order);
    return {
        button->Name() + "/Plot", "scale", {{0, Vec3(0)}, {start, Vec3(0)}, {start + .45f, Vec3(1), Ease::OutBack}}};
}

void AddTown(SceneObject& ui) {
    SceneObject& town = AddPanel(ui, "Town").Object().SetLayer(kBehindLayer);
    AddHubPicture(town, "moravel_map_bg");
    AnimationClip appear;
    // The number of tracks so far is the building's order, so the table decides both the drawing
    // depth and the turn.
    for (const Building& building : kBuildings)
        appear.tracks.push_back(AddBuilding(town, building, int(appear.tracks.size())));
    // The track paths begin with a button's name because the transition sits on the town, their
    // parent. The second clip is empty and moves nothing.
    AddTransition(town, appear, AnimationClip());

    AddTwinkles(town, {1000, 700}, 5);
    // Bubbles rise from above the spa and notes from above the dance hall, so these positions
    // follow the table of buildings.
    AddFloaters(town, "particle_bubble", {110, 20}, {-6, 36}, 1.2f, 3).At(-372, 70);
    AddFloaters(town, "particle_note", {160, 20}, {8, 30}, .8f, 2.6f).At(262, 270)->settings.colors = {
        Palette::Raspberry, Palette::Gold, Color::White};
    AddFloaters(town, "particle_petal", {1700, 500}, {26, -44}, 1.4f, 8).At(-80, 110);
}

void BuildMapUi(SceneObject& ui) {
    AddTown(ui);
    AddHomeButton(ui);
    AddSelectFaceButton(AddCorner(ui, Side::TopRight), 124);

    // Both buttons share one corner and are stacked, 86 units apart for a size of 84.
    SceneObject& corner = AddCorner(ui, Side::BottomLeft);
    AddIdButton(corner, GameButtonId::Main_ForParents, "parents", kCommonAtlas, Vec2(84)).At(-16, 70);
    AddIdButton(corner, GameButtonId::Main_TermsOfUse, "terms", kCommonAtlas, Vec2(84)).At(-16, -16);

    // Popups grow out of this point, below the face button.
    ui.AddChild("SelectFace").SetTag("SelectFace").SetLayer(kScreenLayer).SetLocalPosition({440, 0, 0});
}

// Number 1 is the dance and number 2 the dress, in the prompt keys and in the pictures alike, so
// the pairs must stay in step.
void BuildTutorial(SceneObject& root) {
    const auto card = MakeCard(root, {780, 560});
    auto& popup = root.Add<GameUITutorialPopupData>();
    // Set before the card is filled, because the first portrait is shown at once and its width
    // fixes the scale. The other three come out equally wide only if their textures are as wide as
    // the first.
    popup.faceTexture1 = Load<Texture>("face_portrait_1");
    popup.faceTexture2 = Load<Texture>("face_portrait_2");
    popup.faceTexture3 = Load<Texture>("face_portrait_3");
    popup.faceTexture4 = Load<Texture>("face_portrait_4");
    popup.tutorialPromptKey1 = "txt_tutorial_go_dance";
    popup.tutorialPromptKey2 = "txt_tutorial_go_dress";

    // "You", an arrow, and where to.
    const auto face = AddTexture(card, popup.faceTexture1).At(-200, 90);
    // The popup shows a portrait at its size in texels.
    face.Scale(260 / face->size.x);
    Sway(face, 2.5f);
    popup.uiCharacterTexture = *face;
    Drift(AddSprite(card, kCommonAtlas, "chevron").Height(96).At(-16, 88), {20, 0}, .6f);
    // Both pictures lie on the same spot, and the goal breathes for whichever is shown.
    SceneObject& goal = card.Object().AddChild("Goal").SetLocalPosition({180, 90, 0});
    popup.tutorialPicture1 = AddTexture(goal, "tutorial_dance").Size(312, 288).Object();
    popup.tutorialPicture2 = AddTexture(goal, "tutorial_dress").Size(299, 276).Object();
    Breathe(goal, .05f);
    AddTwinkles(goal, {240, 220}, 3);

    // Empty for now, since the wording depends on which of the two prompts applies.
    popup.uiPromptLabel = *AddCaption(card, "", 32, {680, 100}).At(0, -112).Lines(2);
    popup.uiGoButton = *AddWayOnButton(card, GameButtonId::None).Named("Go");
    popup.uiCloseButton = *AddCloseButton(card).Named("Close");
}

}  // namespace

void RegisterMap(Catalog& catalog) {
    AddSceneManager<GameMapSceneManager>(catalog, "scene_manager_map", BuildMapUi, [](GameMapSceneManager& map) {
        // The portraits are loaded by BuildTutorial, not here.
        map.PopupTutorial = MakeTemplate("Tutorial", BuildTutorial);
        map.contentPosition = {0, .015f, 0};
        map.contentScale = .54f;
    });
}

}  // namespace lark
