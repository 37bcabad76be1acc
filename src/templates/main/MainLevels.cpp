// The splash, and the main level: everything that outlives the scenes.
#include "ZimoCommon/EmbeddedAdvertising/ZimoAppShelfFadeDisplay.h"
#include "beauty/face/GameFaceController.h"
#include "core/GameMainController.h"
#include "core/ZimoGlobalSplash.h"
#include "core/widgets/GameGesturePanel.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LookAhead.h"
#include "engine/scene/Shared.h"
#include "engine/system/Application.h"
#include "engine/ui/Pointer.h"
#include "templates/dress/DressEffects.h"
#include "templates/kit/Buttons.h"
#include "templates/kit/Motion.h"
#include "templates/kit/Scenes.h"
#include "templates/main/MainTemplates.h"
#include "templates/spa/SpaTemplates.h"

namespace lark {

namespace {

void BuildSplash() {
    SceneObject& root = CreateObject("Splash");
    // Its units are pixels.
    Camera& camera = root.AddChild("Camera").SetLocalPosition({0, 0, -1}).Add<Camera>();
    camera.orthographic = true;
    // An orthographic size is half the visible height, so a screen 768 pixels high gets 384 and
    // one unit covers one pixel.
    camera.orthographicSize = float(Shared<Application>().screenHeight) / 2;
    camera.clearColor = Color::White;
    root.Add<Panel>();
    root.AddChild("Picture").Add<TextureWidget>();
    root.Add<ZimoGlobalSplash>().bgResourceName = "splash";
}

// The camera's object, under which that layer's UI goes.
SceneObject& CreateUi(const std::string& name, int layer, float cameraDepth) {
    SceneObject& root = CreateObject(name);
    MakeUiRoot(root, layer, cameraDepth);
    // Without this the layer would go when another level is loaded.
    root.KeepAcrossLevels();
    // MakeUiRoot has to have made the camera already. Callers tag and fill the object returned
    // here, not the root above it.
    return root.GetInChildren<Camera>()->Object();
}

void AddGestureHints(SceneObject& ui) {
    using enum ZimoGestureType;
    // Pairs each gesture with its picture in the common atlas.
    constexpr std::pair<ZimoGestureType, const char*> kHints[] = {
        {Tap, "gesture_tap"},
        {Drag, "gesture_drag"},
        {Pinch, "gesture_pinch"},
        {Swipe, "gesture_swipe"},
        {TwoFingerDrag, "gesture_rotate"},
    };
    const auto row = AddAnchor(ui, Side::TopLeft, {200, -70}).Named("Gesture Hints").Tag("UIPanel_GestureIcon");
    const auto hints = row.Add<Panel>().Depth(kHintDepth).Add<GameGesturePanel>();
    for (const auto& [type, sprite] : kHints) {
        const auto icon = AddSprite(row, kCommonAtlas, sprite).Scale(.9f);
        // Breathe takes the present scale as its start, so the icon must be scaled first: it then
        // moves between .9 and .954.
        Breathe(icon);
        // The two lists run in parallel: a gesture and its icon share an index, so they must grow
        // together.
        hints->gestureTypes.push_back(type);
        hints->gestureIconTranses.push_back(icon.Object());
    }
}

// The shelf hangs from the bottom right corner at the same depth as the gesture hints, above the
// scenes' own panels.
void AddAppShelf(SceneObject& ui) {
    const auto shelf =
        AddPanel(AddAnchor(ui, Side::BottomRight), "App Shelf", kHintDepth).At(-62, -100).Tag("MoreApps_AppShelf");
    const auto button = AddTexture(shelf, "app_shelf").Named("Texture_MoreApp").Size(120, 108).At(-4, 10).Touchable();
    AddClickSound(button);
    // The callback outlives this function, so it holds its own copy of the button's handle.
    // Scaling the button takes the small game picture along, since that is its child.
    button.Object().Get<TouchArea>()->onPress.Subscribe(&*button,
                                                        [button](bool down) { button.Scale(down ? 1.1f : 1); });

    // The other games take turns at peeping out of the gift box.
    auto& icons = *AddTexture(button, "game_garden").Size(60, 60).At(0, 32).Add<ZimoAppShelfFadeDisplay>();
    icons.GameIcons = {Load<Texture>("game_bay"), Load<Texture>("game_bakery"), Load<Texture>("game_garden")};
    // A picture that could not be loaded is passed over. The others get mipmaps, which keep a
    // large texture smooth when it is drawn only 60 units wide.
    for (const TextureRef& icon : icons.GameIcons) {
        if (icon) icon->mipmaps = true;
    }
    // They take turns only once the start's white has gone.
    button.Object().Add<LookAhead>().ShowsQuads(
        {.texture = LookAhead::StandIn({.mipmaps = true, .powerOfTwoWidth = true, .powerOfTwoHeight = true})});
}

void CreateUiLayers() {
    // This camera has the lowest depth of the three, so it draws before the other two and its plum
    // is the ground beneath them.
    CreateUi("UI Root (2D) - Behind", kBehindLayer, -10).Get<Camera>()->clearColor = Palette::Plum;

    SceneObject& ui = CreateUi("UI Root (2D) - Scenes", kUiLayer, 10).SetTag("UI_Root");
    AddGestureHints(ui);
    AddAppShelf(ui);

    // Its depth of 20 puts the mask over the scenes' UI at 10, and the curtain, at 30, covers
    // both.
    SceneObject& screen = CreateUi("UI Root (2D) - Screen", kScreenLayer, 20).SetTag("Screen_Root");
    AddTexture(AddPanel(screen, "Mask Panel"), ZimoGlobalDefs::ResourceName_TextureWhite)
        .Named("Screen Mask")
        .Stretched()
        .Touchable()
        .Add<ZimoUIScreenMask>();
}

// She stands at the origin and faces +z, where the camera is, so +x is to the left on the screen.
void CreateStage() {
    SceneObject& stage = CreateObject("Scene Root").SetTag("Scene_Root");

    // The camera hangs on the stage itself and not on the content root, so moving the content
    // shifts the picture and leaves the camera where it is.
    AddStageCamera(stage);

    // The backdrop follows when a scene pans or zooms its content.
    SceneObject& content = stage.AddChild("Content Root").SetTag("Scene_Content_Root");
    SceneObject& background = content.AddChild("Background Root").SetTag("Scene_Background_Root");
    background.Add<Panel>().queue = kBackgroundQueue;
    // A thin wall, 2 by 2 units, the size of which is set while it still hangs ready behind the
    // scene. It is switched off here and catches nothing until it is enabled.
    auto& wall = background.Add<BoxCollider>();
    wall.size = {2, 2, .01f};
    wall.SetEnabled(false);

    // The characters share the content root with the backdrop, so the heroine and the wall behind
    // her move as one.
    SceneObject& characters = content.AddChild("Character Root").SetTag("Scene_Character_Root");
    MakeDoll(characters.AddChild("Heroine").SetTag("Player"));
    AddSuitEffect(characters);

    // Props are outside the content root: they keep their place before the camera while the
    // content pans or zooms.
    stage.AddChild("Prop Root").SetTag("Scene_Prop_Root").SetLocalPosition(kPropRootPosition);
    AddNozzleRoot(stage);
}

void CreateControllers() {
    // The sound source and the gesture manager are added before the main controller, so both are
    // on the object when it arrives.
    SceneObject& main = CreateObject("Main Controller").SetTag("GameController");
    main.Add<AudioSource>();
    main.Add<GestureManager>();
    main.Add<GameMainController>();

    AddDressController(CreateObject("Dress Controller"));
    CreateObject("Face Controller").Add<GameFaceController>();
}

// The controllers come last, when the tagged roots of the UI and the stage, the heroine among
// them, already exist.
void BuildMain() {
    CreateUiLayers();
    CreateStage();
    CreateControllers();
}

}  // namespace

// The order of these two calls sets the levels' numbers: the splash is 0 and the main level 1.
void RegisterMainLevels(Catalog& catalog) {
    catalog.AddLevel("Splash", BuildSplash);
    catalog.AddLevel("Main", BuildMain);
}

}  // namespace lark
