/*
 * Renders the UI and a 3D scene into pictures and checks their pixels. UiPicture sets up a camera
 * and a UI root with matching units; a test adds widgets or models, takes a Shot() and probes it,
 * mostly through At() and Count(), whose coordinates start at the picture's centre. Plain red,
 * green and blue tell which part of a texture, model or widget landed where.
 */
#include "engine/assets/Model.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Build.h"
#include "engine/ui/Gui.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "support/EngineTest.h"
#include "support/Fingers.h"
#include "support/Near.h"

namespace lark {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// The UI over a perspective camera. A UI unit is a pixel, and so is a unit of the world at z = 0.
class UiPicture : public EngineTest {
protected:
    UiPicture() {
        // At 90 degrees the view is twice as high as its distance, so from kUiHeight / 2 away the
        // plane z = 0 shows kUiHeight units.
        Camera& camera = CreateObject().SetLocalPosition({0, 0, -kUiHeight / 2}).Add<Camera>();
        camera.fieldOfView = 90;
        camera.nearClip = 10;
        camera.farClip = 1000;
        camera.cullingMask = MaskOf(kDefaultLayer);
        camera.clearColor = Color::Black;
    }

    Color32 At(int x, int y) const { return picture.At(picture.width / 2 + x, picture.height / 2 + y); }

    // Counts exact matches, so blended edge pixels are left out, as are the right and upper
    // borders of `area`.
    int Count(Color color, const Rect& area) const {
        int count = 0;
        for (int y = int(area.y); y < int(area.Max().y); ++y) {
            for (int x = int(area.x); x < int(area.Max().x); ++x) count += At(x, y) == color.ToColor32();
        }
        return count;
    }

    // A red square of 100 that has been through a glTF file. Its morph lifts it by 100, and it hangs on "Bone".
    static SceneObject& AddFigure() {
        const auto mesh = Mesh::Quad();
        for (Vertex& vertex : mesh->vertices) vertex.position *= 100;
        mesh->morphs = {{"lift", std::vector(4, Vec3(0, 100, 0))}};
        mesh->boneNames = {"Bone"};
        // With an identity bind pose the square follows the bone from its origin: a bone at x =
        // 200 puts it at 150 to 250.
        mesh->bindPoses = {Mat4(1)};
        Model model;
        model.nodes = {{.name = "Bone"},
                       {.name = "Skin", .mesh = mesh, .materials = {{Shader::kUnlit, {{"_Color", kRed}}}}}};
        SceneObject& figure = CreateObject("Figure");
        ReadGltf(WriteGltf(model), "figure")->Build(figure);
        return figure;
    }

    // Red at the bottom left, green to its right, and blue above both.
    static TextureRef Tricolor() {
        Image image(8, 8, kBlue.ToColor32());
        // Pixels run from the bottom row up, so the first 32 are the lower half.
        for (int i = 0; i < 32; ++i) image.pixels[i] = (i % 8 < 4 ? kRed : kGreen).ToColor32();
        return std::make_shared<Texture>(image);
    }

    SceneObject& root = MakeUiRoot(CreateObject("UI"));
    Image picture;
};

TEST_F(UiPicture, AScrolledListOfTextsIsClippedOverASkinnedAndMorphedModel) {
    SceneObject& figure = AddFigure();
    figure.FindDescendant("Bone")->SetLocalPosition({200, 0, 0});
    figure.GetInChildren<SkinnedMeshRenderer>()->SetMorphPercent(0, 100);

    const auto list = AddScrollPanel(root, "List", {400, 300}, ScrollView::Movement::Vertical);
    SceneObject& rows = AddGrid(list, {400, 100}, 1).At(0, 100);
    for (const char* text : {"Hidden", "Dance", "Танец", "舞踊춤", "Hidden"}) {
        const auto row = AddSprite(rows, "common", "white").Size(500, 100).Tint(kBlue).Scrolls();
        AddText(row, text, 64, {380, 90}).Outline(kGreen, 4);
    }
    Frames();
    // Moves the five rows up by 100: the first now lies above the list and the fifth below it, and
    // the three between fill it from -150 to 150.
    list.Object().Get<ScrollView>()->MoveRelative({0, 100});
    picture = Shot();

    EXPECT_TRUE(Near(At(195, 100), kBlue));
    // Bone and morph put the square at x 150 to 250, y 50 to 150. This is its part right of the
    // list, a pixel inside the edges.
    EXPECT_EQ(Count(kRed, {201, 51, 48, 98}), 48 * 98);
    // Where the square would be without its morph.
    EXPECT_TRUE(Near(At(225, 0), Color::Black));
    for (const float y : {-150.f, -50.f, 50.f}) {
        EXPECT_GT(Count(Color::White, {-200, y, 400, 100}), 1000) << y;
        EXPECT_GT(Count(kGreen, {-200, y, 400, 100}), 1000) << y;
    }
    for (const float y : {-251.f, 151.f}) EXPECT_EQ(Count(Color::Black, {-250, y, 500, 100}), 500 * 100) << y;
    EXPECT_TRUE(Shared<Resources>().Missing().empty());
}

TEST_F(UiPicture, SpritesAreSlicedFlippedAndFilled) {
    const auto atlas = std::make_shared<Atlas>();
    atlas->texture = Tricolor();
    atlas->pixelSize = 10;
    atlas->sprites = {{"all", 0, 0, 8, 8, 5, 0, 0, 5}};
    const auto sprite = AddSprite(root, atlas, "all").Size(400, 400);

    using Mode = SpriteWidget::Mode;
    struct Case {
        Mode mode;
        bool flipX, invertFill;
        std::array<Color, 4> quarters;  // clockwise from the top right
    };
    const Color none = Color::Black;
    // The samples lie 100 in from the edges, so Sliced shows its stretched middle, all blue.
    // Radial filling runs clockwise from the top, its first half being the right side. Horizontal
    // filling starts at the left and shows the blue of Sliced at the bottom left, not the red of
    // Simple.
    const Case cases[] = {
        {Mode::Simple, false, false, {kBlue, kGreen, kRed, kBlue}},
        {Mode::Simple, true, false, {kBlue, kRed, kGreen, kBlue}},
        {Mode::Sliced, false, false, {kBlue, kBlue, kBlue, kBlue}},
        {Mode::FilledRadial, false, false, {kBlue, kGreen, none, none}},
        {Mode::FilledRadial, false, true, {none, none, kRed, kBlue}},
        {Mode::FilledHorizontal, false, false, {none, none, kBlue, kBlue}},
        {Mode::FilledVertical, false, true, {kBlue, none, none, kBlue}},
    };
    for (const Case& c : cases) {
        sprite->mode = c.mode;
        sprite->flipX = c.flipX;
        sprite->invertFill = c.invertFill;
        sprite->fillAmount = .5f;
        picture = Shot();
        const Color32 seen[] = {At(100, 100), At(100, -100), At(-100, -100), At(-100, 100)};
        // The address gives the index of the case, so `c` has to be a reference.
        for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(Near(seen[i], c.quarters[i])) << "case " << &c - cases << ", " << i;
    }
}

TEST_F(UiPicture, AMirroredBackdropWithAMaterialLiesBehindTheFigureAndPanelAlphasMultiply) {
    AddFigure();
    const auto backdrop = AddTexture(CreateObject("Backdrop"), Tricolor()).Size(2, 2);
    backdrop->material = Material::Make(Shader::kUnlitAlpha);
    // The negative width swaps red and green. It also reverses the winding, so culling back faces
    // would lose the backdrop.
    backdrop.Object().SetLocalPosition({0, 0, 100}).SetLocalScale({-500, 500, 1});
    const auto outer = AddPanel(root, "Outer"), inner = AddPanel(outer, "Inner");
    outer->alpha = inner->alpha = .5f;
    AddSprite(inner, "common", "white").Size(50, 50).At(0, 200);
    picture = Shot();
    // The backdrop is blue here; the red is the figure in front of it.
    EXPECT_TRUE(Near(At(0, 30), kRed));
    EXPECT_TRUE(Near(At(-200, -200), kGreen));
    // The alphas give .5 × .5 = .25, and white over blue is then .25, .25 and .25 + .75 = 1.
    EXPECT_TRUE(Near(At(0, 200), {.25f, .25f, 1}));
}

TEST_F(UiPicture, TextLooksTheSameAfterTheGlyphAtlasHasStartedAfresh) {
    AddText(root, "Still here", 40, {400, 60});
    const Image before = Shot();
    auto& atlas = Shared<GlyphAtlas>();
    // Asks for large glyphs until the pages exceed the budget; the atlas is then expected to start
    // again with one page by the end of the next Shot().
    for (char32_t character = U'一'; atlas.PageCount() <= GlyphAtlas::kPageBudget; ++character) {
        atlas.Find(character, GlyphAtlas::kLargestEm, 0);
    }
    AddText(root, "New", 40, {400, 60}).Depth(-1).At(0, 300);
    picture = Shot();
    EXPECT_EQ(atlas.PageCount(), 1u);
    EXPECT_GT(Count(Color::White, {-200, -30, 400, 60}), 200);
    // Compares the lowest 600 rows, which the new text must not reach. Red alone will do, as the
    // text is white on black.
    const ptrdiff_t belowTheNewText = 600 * ptrdiff_t(picture.width);
    EXPECT_TRUE(std::equal(before.pixels.begin(), before.pixels.begin() + belowTheNewText, picture.pixels.begin(),
                           [](Color32 a, Color32 b) { return std::abs(a.r - b.r) < 4; }));
}

struct Controls : Component {
    void OnGui() override {
        auto& gui = Shared<Gui>();
        clicks += gui.Button({0, 0, 100, 40}, "Go");
        value = gui.HorizontalSlider({0, 50, 220, 30}, value, -100, 100);
        gui.DrawTexture({0, 100, 100, 100}, texture, kGreen);
    }

    TextureRef texture = Load<Texture>("texture_fade_white");
    int clicks = 0;
    float value = 0;
};

TEST_F(UiPicture, ImmediateControlsAreLaidOutFromTheTopLeftAndLastOneFrame) {
    auto& controls = root.Add<Controls>();
    Finger({50, 750}).Lift();
    // Pressed on the slider, the finger leaves it upwards and is lifted over the button, which
    // must not count as a click. With 10 units kept free at each end, x = 60 is a quarter of the
    // remaining 200, hence -50.
    Finger({50, 700}).MoveBy({110, 50}).MoveBy({-100, 0}).Lift();
    EXPECT_EQ(controls.clicks, 1);
    EXPECT_FLOAT_EQ(controls.value, -50);
    EXPECT_TRUE(Near(Shot().At(50, 620), kGreen));
    // Nothing has to be removed: without OnGui the controls are not drawn again.
    controls.SetEnabled(false);
    EXPECT_TRUE(Near(Shot().At(50, 620), Color::Black));
}

}  // namespace
}  // namespace lark
