/*
 * Runs one scene through model reading, animation, skinning, morphs, text and a clipped scroll
 * panel, and checks the finished picture. FlagFile writes a model to glTF text that the test reads
 * back and builds, so writer and reader are covered too. The test takes one shot at rest and one
 * after the clip, the morph and the scroll have been set going and a second has passed.
 */
#include <set>

#include "engine/anim/Animator.h"
#include "engine/assets/Model.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Build.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace lark {
namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

// A red unit square. Its clip moves the bone of its top edge 2 up, and its morph moves the right edge 2 further right.
std::string FlagFile() {
    const auto mesh = Mesh::Quad();
    mesh->boneNames = {"foot", "top"};
    mesh->bindPoses = {Mat4(1), Mat4(1)};
    MorphChannel& wide = mesh->morphs.emplace_back(MorphChannel{"wide"});
    for (Vertex& vertex : mesh->vertices) {
        // The comparison gives 1 for the upper vertices, the index of "top", and 0 for the lower
        // ones, the index of "foot".
        vertex.bones[0] = vertex.position.y > 0;
        wide.positions.emplace_back(vertex.position.x > 0 ? 2 : 0, 0, 0);
    }
    Model model;
    model.nodes = {{.name = "foot"},
                   {.name = "top", .parent = 0},
                   {.name = "flag", .mesh = mesh, .materials = {{Shader::kUnlit, {{"_Color", kRed}}}}}};
    model.clips = {
        std::make_shared<AnimationClip>(AnimationClip("hoist", {{"top", "position", {{0, {0, 0}}, {.5f, {0, 2}}}}}))};
    return WriteGltf(model);
}

// In UI units from the centre, which at this size are pixels.
Color32 At(const Image& picture, int x, int y) { return picture.At(picture.width / 2 + x, picture.height / 2 + y); }

// Which pixels of a row of text are white.
std::vector<bool> Ink(const Image& picture, int middle) {
    std::vector<bool> ink;
    for (int y = middle - 30; y < middle + 30; ++y) {
        // Neither the red flag nor the blue glass has green, so a strong green can only come from
        // the white text.
        for (int x = -150; x < 150; ++x) ink.push_back(At(picture, x, y).g > 200);
    }
    return ink;
}

using WholePictureTest = EngineTest;

TEST_F(WholePictureTest, ASkinnedMorphedModelShowsUnderAScrolledPanelOfThreeScripts) {
    auto& camera = CreateObject().SetLocalPosition({0, 0, -5}).Add<Camera>();
    camera.orthographic = true;
    // This makes a world unit 100 pixels, so the stretched flag's edges at .5 + 2 = 2.5 units lie
    // 250 pixels from the centre.
    camera.orthographicSize = 3.84f;
    camera.cullingMask = MaskOf(kDefaultLayer);
    SceneObject& flag = CreateObject();
    ReadGltf(FlagFile(), "flag")->Build(flag);

    // The panel shows three of its six rows. The two of each script differ, as boxes for missing glyphs would not.
    const auto panel = AddScrollPanel(AddUiRoot(CreateObject()), "list", {300, 200}, ScrollView::Movement::Vertical);
    const auto glass = std::make_shared<Texture>(Image(1, 1, kBlue.ToColor32()));
    // Reaches from -500 to 100 at first and from -320 to 280 once scrolled, so it fills the
    // panel's height of -100 to 100 both times.
    AddTexture(panel, glass).Size(600, 600).At(0, -200).Tint(Color::White.WithAlpha(.5f));
    const char* rows[] = {"Lark", "Spin", "Жук", "Щит", "云雀", "舞蹈"};
    for (int row = 0; row < 6; ++row) AddText(panel, rows[row], 44, {280, 60}).At(0, 60 - 60.f * row).Depth(5);

    const Image before = Shot();
    EXPECT_TRUE(Near(At(before, 200, 200), Color::Black));

    flag.Get<Animator>()->Play("hoist");
    flag.GetInChildren<SkinnedMeshRenderer>()->SetMorphPercent(0, 100);
    // Three rows of 60 move up, so the last three take the places at 60, 0 and -60.
    panel.Object().Get<ScrollView>()->MoveRelative({0, 180});
    RunFor(1);
    const Image after = Shot();

    EXPECT_TRUE(Near(At(after, 245, 245), kRed)) << "the bone and the morph stretch the square";
    EXPECT_TRUE(Near(At(after, 255, 245), Color::Black));
    EXPECT_TRUE(Near(At(after, 245, 255), Color::Black));
    EXPECT_TRUE(Near(At(after, 147, 97), {.5f, 0, .5f})) << "the panel lies over it";
    EXPECT_TRUE(Near(At(after, 153, 97), kRed)) << "up to its clip";
    EXPECT_TRUE(Near(At(after, 147, 103), kRed));
    // The row now at 120 would reach into this band, which starts at 105, above the panel's edge
    // at 100.
    EXPECT_EQ(std::ranges::count(Ink(after, 135), true), 0) << "rows that are scrolled out are cut off";
    EXPECT_EQ(std::ranges::count(Ink(before, -135), true), 0);

    std::set<std::vector<bool>> shapes;
    for (const Image* picture : {&before, &after}) {
        for (const int middle : {60, 0, -60}) {
            EXPECT_GT(std::ranges::count(Ink(*picture, middle), true), 300) << middle;
            shapes.insert(Ink(*picture, middle));
        }
    }
    // A set drops equal shapes, so six remain only if no two rows look alike.
    EXPECT_EQ(shapes.size(), 6u);
}

}  // namespace
}  // namespace lark
