/*
 * Draws small scenes and checks single pixels or counts of them against values worked out by hand.
 * The fixture starts an engine with one orthographic camera, and Show puts a mesh with its
 * material before it. Picture then captures what that camera sees, while Window steps a whole
 * frame at a fixed quality and reads the window back. The camera looks along positive z from -10,
 * so a smaller z is nearer. Pixel rows count upwards from the bottom.
 */
#include <GLES3/gl3.h>

#include "engine/render/Graphics.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/Ball.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace lark {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// One unit is ten pixels, and the origin is at pixel (50, 50).
class PictureTest : public EngineTest {
protected:
    PictureTest() {
        // The size is set before the engine starts and matches the 100 by 100 pixels that Window
        // reads. Half the height is 5 units, so 100 pixels span 10 units.
        options.width = options.height = 100;
        Start();
    }

    // Tests also call this midway to begin with a new scene. They must then show their objects
    // again, and the camera handle is set to the new camera.
    void Start() {
        Restart();
        camera = CreateObject().SetLocalPosition({0, 0, -10}).Add<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;
    }

    template <class Kind = MeshRenderer>
    static Kind& Show(std::shared_ptr<Mesh> mesh, const char* shader, Color color, Vec3 position, float scale) {
        // The object's scale is also its width in units for a quad, so a scale of 4 covers 40
        // pixels. For a ball it is the radius.
        auto& renderer = CreateObject().SetLocalPosition(position).SetLocalScale(Vec3(scale)).Add<Kind>();
        renderer.SetMesh(std::move(mesh));
        renderer.SetMaterial(Material::Make(shader));
        renderer.SharedMaterial()->SetMainColor(color);
        return renderer;
    }

    Image Picture(int size = 100) { return Shared<Graphics>().Capture({camera}, size, size); }

    Image Window(Graphics::Quality quality) {
        Shared<Graphics>().FixQuality(quality);
        engine->Step(kFrameSeconds, Engine::Draw::Yes);
        Image image(100, 100);
        glReadPixels(0, 0, 100, 100, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        // OpenGL keeps an error until it is asked for, so this also catches one raised while the
        // frame was drawn.
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        return image;
    }

    Handle<Camera> camera;
};

// The quads are shown out of order on purpose, so that neither depth nor blending can come out
// right by order of creation. The white one is nearest and would cover everything checked here,
// but its layer is not in the camera's mask.
TEST_F(PictureTest, DepthAndQueuesOrderWhatIsDrawn) {
    Show(Mesh::Quad(), Shader::kUnlitAlpha, kRed.WithAlpha(.5f), {0, 0, 1}, 8);
    Show(Mesh::Quad(), Shader::kUnlitAlpha, kBlue.WithAlpha(.5f), {0, 0, 2}, 4);
    Show(Mesh::Quad(), Shader::kUnlit, kGreen, {0, 0, 0}, 1);
    Show(Mesh::Quad(), Shader::kUnlit, Color::Black, {0, 0, 3}, 2);
    Show(Mesh::Quad(), Shader::kUnlit, Color::White, {0, 0, -1}, 9).Object().SetLayer(7);
    camera->cullingMask = MaskOf(kDefaultLayer);

    const Image picture = Picture();
    EXPECT_TRUE(Near(picture.At(50, 50), kGreen));
    // Black lies at the back. Half blue over it gives (0, 0, .5), and half red over that gives
    // (.5, 0, .25). Blending the nearer red first would give (.25, 0, .5).
    EXPECT_TRUE(Near(picture.At(57, 50), {.5f, 0, .25f}));
    // Only the red quad reaches this pixel, so over the clear background it keeps its full red and
    // its alpha of one half.
    EXPECT_TRUE(Near(picture.At(80, 50), kRed.WithAlpha(.5f)));
    EXPECT_TRUE(Near(picture.At(92, 50), Color::Clear));
}

TEST_F(PictureTest, ARibbonDrawnBehindHidesWhereItPassesJustInFrontOfABody) {
    constexpr const char* kBehind = "Larkspin/Unlit Alpha Behind";
    Show(Mesh::Quad(), Shader::kUnlit, kGreen, {0, 0, 0}, 4);
    Show(Mesh::Quad(), kBehind, kRed, {-1, 0, -.1f}, 1.5f);
    Show(Mesh::Quad(), kBehind, kRed, {1, 0, -.5f}, 1.5f);
    // As near as the first ribbon, which is hidden, but it spans pixels 4.5 to 19.5 while the body
    // begins at 30. So it is the body behind it that hides a ribbon, not its depth alone.
    Show(Mesh::Quad(), kBehind, kRed, {-3.8f, 0, -.1f}, 1.5f);

    const Image picture = Picture();
    EXPECT_TRUE(Near(picture.At(40, 50), kGreen)) << "a hand's breadth in front of the body";
    EXPECT_TRUE(Near(picture.At(60, 50), kRed)) << "well in front of the body";
    EXPECT_TRUE(Near(picture.At(12, 50), kRed)) << "beside the body";
}

// A negative scale on one axis reverses the winding of the triangles, so the choice of front face
// has to turn with it. Otherwise the mirrored card would vanish from the front and show from
// behind.
TEST_F(PictureTest, BackFacesAreCulledAlsoInAMirroredObject) {
    SceneObject& card = Show(Mesh::Quad(), Shader::kUnlit, kRed, {}, 1).Object();
    for (const float mirror : {1, -1}) {
        for (const float turn : {0, 180}) {
            card.SetLocalScale({mirror, 1, 1}).SetLocalEuler({0, turn, 0});
            EXPECT_EQ(Picture().At(50, 50).a, turn == 0 ? 255 : 0) << mirror << " " << turn;
        }
    }
}

// A photo is drawn in one frame and read in a later one: what it holds is what was there when it was drawn, whatever
// the frames in between drew, at any quality.
TEST_F(PictureTest, ACaptureReadFramesAfterItWasStartedHoldsWhatItStartedWith) {
    Graphics& graphics = Shared<Graphics>();
    EXPECT_TRUE(graphics.FinishCapture().pixels.empty()) << "with none started";
    SceneObject& card = Show(Mesh::Quad(), Shader::kUnlitAlpha, kGreen.WithAlpha(.5f), {-2, 0, 0}, 4).Object();
    Show(Mesh::Quad(), Shader::kUnlit, kBlue, {3, 0, 1}, 2);
    const Image atOnce = Picture(80);
    for (const Graphics::Quality quality : {Graphics::Quality::Full, Graphics::Quality::NoOutlines}) {
        SCOPED_TRACE(int(quality));
        card.SetLocalPosition({-2, 0, 0});
        graphics.StartCapture({camera}, 80, 80);
        // The card moves only after the capture has started. At 80 pixels for 10 units its old
        // middle is pixel 40 - 2 * 8 = 24, while after the move it spans 40 to 72, so a late
        // drawing would leave pixel 24 clear.
        card.SetLocalPosition({2, 0, 0});
        Window(quality);
        Window(quality);
        const Image later = graphics.FinishCapture();
        ASSERT_EQ(later.width, 80);
        EXPECT_TRUE(later.pixels == atOnce.pixels);
        EXPECT_TRUE(Near(later.At(24, 40), kGreen.WithAlpha(.5f)));
        // Reading a capture uses it up, so a second call gives an empty image, just as when none
        // was started.
        EXPECT_TRUE(graphics.FinishCapture().pixels.empty()) << "once read";
    }
}

TEST_F(PictureTest, TextureChangesShowOnceAppliedAndSurviveARestart) {
    const auto texture = std::make_shared<Texture>(Image(10, 10, kRed.ToColor32()));
    const auto mesh = Mesh::Quad();
    Show(mesh, Shader::kUnlit, Color::White, {}, 10).SharedMaterial()->SetMainTexture(texture);
    // Draws the texture once while it is still red, so that the change below has to reach a
    // texture already in use.
    Picture();
    texture->EditPixels() = Image(10, 10, kGreen.ToColor32());
    // The rectangle hangs over two edges of the texture and is cut to columns 6 to 9 and rows 0 to
    // 2. A texel covers ten pixels, so (80, 10) is texel (8, 1) inside it, while (8, 5) and (4, 1)
    // lie outside and stay red.
    texture->Apply(6, -3, 40, 6);
    const Image partly = Picture();
    EXPECT_TRUE(Near(partly.At(80, 10), kGreen));
    EXPECT_TRUE(Near(partly.At(80, 50), kRed));
    EXPECT_TRUE(Near(partly.At(40, 10), kRed));

    Start();
    Show(mesh, Shader::kUnlit, Color::White, {}, 10).SharedMaterial()->SetMainTexture(texture);
    // Texel (4, 5) was edited but lay outside the applied rectangle. It is green now because the
    // restarted engine takes the whole texture from its edited pixels.
    EXPECT_TRUE(Near(Picture().At(40, 50), kGreen));
}

TEST_F(PictureTest, BonesAndMorphsMoveThePictureAsTheyMoveTheBakedMesh) {
    for (const uint8_t boneCount : {2, 80, 120}) {
        Start();
        const auto mesh = Mesh::Quad();
        mesh->boneNames.resize(boneCount);
        // With this bind pose the bone at 1 moves a vertex by 0 and the one at 5 moves it by 4.
        // The weights make that .25 * 0 + .75 * 4 = 3 units to the right.
        mesh->bindPoses.resize(boneCount, Compose({-1, 0, 0}, kNoRotation, Vec3(1)));
        mesh->morphs = {{"lift", std::vector(4, Vec3(0, 4, 0))}};
        for (Vertex& vertex : mesh->vertices) {
            vertex.bones = {0, uint8_t(boneCount - 1)};
            vertex.weights = {.25f, .75f, 0, 0};
        }
        auto& skin = Show<SkinnedMeshRenderer>(mesh, Shader::kUnlit, kRed, {-3, 0, 0}, 1);
        // One object stands in for all the bones, then the last is replaced. Vertices use only the
        // first and the last, so a wrong index at the far end of the list shows.
        std::vector<Handle<SceneObject>> bones(boneCount, CreateObject().SetLocalPosition({1, 0, 0}));
        bones.back() = CreateObject().SetLocalPosition({5, 0, 0});
        skin.SetBones(bones);

        for (const int percent : {0, 50, 100}) {
            skin.SetMorphPercent(0, float(percent));
            const Image picture = Picture();
            EXPECT_EQ(std::ranges::count(picture.pixels, kRed.ToColor32()), 100);
            // The bones alone place the skin in the world, so its middle is at 3 units, pixel 80,
            // although the renderer stands at -3. The morph lifts it by up to 4 units: at 50
            // percent, row 50 + 20 = 70.
            EXPECT_TRUE(Near(picture.At(80, 50 + percent * 4 / 10), kRed));
            // The baked mesh is relative to the renderer. The corner at -.5 is moved by the bones
            // to 2.5 in the world, which is 5.5 from a renderer at -3.
            EXPECT_TRUE(Near(skin.Bake()->vertices[0].position, {5.5f, -.5f + percent * .04f, 0}));
        }
    }
}

TEST_F(PictureTest, AMeshSeenSmallIsDrawnAtTheCoarserLevelThatLooksTheSame) {
    // The level keeps one of the quad's two triangles and strays a hundredth of a unit from it, which is half a pixel
    // at a scale of five.
    struct Case {
        float scale;
        bool morphed, coarse;
    };
    for (const auto [scale, morphed, coarse] :
         {Case{4, false, true}, Case{6, false, false}, Case{4, true, true}, Case{6, true, false}}) {
        Start();
        const auto mesh = Mesh::Quad();
        mesh->levels = {{.error = .01f, .subMeshes = {{0, 1, 2}}}};
        mesh->morphs = {{"lift", std::vector(4, Vec3(0, .01f, 0))}};
        auto& skin = Show<SkinnedMeshRenderer>(mesh, Shader::kUnlit, kRed, {}, scale);
        // A morphed mesh is drawn from the renderer's own copy.
        skin.SetMorphPercent(0, morphed ? 100 : 0);

        const auto red = float(std::ranges::count(Picture().pixels, kRed.ToColor32()));
        // A unit is ten pixels, so the quad covers 1600 pixels at a scale of 4 and 3600 at 6. The
        // level's error is .4 and .6 of a pixel there, on either side of the half pixel.
        const float whole = scale * scale * 100;
        if (coarse) {
            EXPECT_NEAR(red, whole / 2, whole / 10) << scale << morphed;
        } else {
            // The tolerance is one row of the quad, as the morph shifts it by up to .6 of a pixel.
            EXPECT_NEAR(red, whole, scale * 10) << scale << morphed;
        }
    }
}

TEST_F(PictureTest, QuadsKeepTheirOrderAndClipRoundASmallMesh) {
    Show(Mesh::Quad(), Shader::kUnlit, kGreen, {}, 2)
        .SharedMaterial()
        ->SetVector(Shader::kPositionOffset, {2, 0, 0, 0});
    Shared<Graphics>().onCollect.Subscribe(camera.Get(), [](const Camera&, DrawList& list) {
        const auto cover = [&](const QuadStyle& style, Color color) {
            std::vector<QuadVertex> corners;
            // The pointer is kept by name because, before C++23, a temporary one in the loop's
            // head would be gone before the first vertex is read.
            const auto quad = Mesh::Quad();
            for (const Vertex& vertex : quad->vertices)
                corners.push_back({vertex.position * 10.f, {}, color.ToColor32()});
            list.AddQuads(style, corners);
        };
        // The clip is in fractions of the picture and keeps the upper half. The blue quad is added
        // after the red one yet must lie behind it and the mesh, by its queue.
        cover({.clip = Rect{0, .5f, 1, .5f}}, kRed.WithAlpha(.5f));
        cover({.queue = kBackgroundQueue}, kBlue);
    });
    const Image picture = Window(Graphics::Quality::Full);
    for (int y = 0; y < 100; ++y) {
        // The row along the clip's edge may be partly covered.
        for (int x = 0; x < 100 && y != 49; ++x) {
            // The offset of 2 units is not multiplied by the object's scale: the green square of
            // 20 pixels is centred on 70, not on 90.
            const Color under = Rect{60, 40, 20, 20}.Contains({x, y}) ? kGreen : kBlue;
            ASSERT_TRUE(Near(picture.At(x, y), y < 50 ? under : Lerp(under, kRed, .5f))) << x << ", " << y;
        }
    }
}

TEST_F(PictureTest, EachQualityStepGivesUpOneThing) {
    camera->clearColor = kBlue;
    const MaterialRef material = Show(MakeBall(40), Shader::kToon, {}, {}, 4).SharedMaterial();
    material->SetShader(Shader::Parse(
        "//! outline 4\nvec4 Shade() { return vec4(1, 0, 0, 1); }\nvec4 Outline() { return vec4(0, 1, 0, 1); }",
        "test"));
    // Only the background has blue, so a pixel with some blue but not all of it lies on a smoothed
    // edge between outline and background.
    const auto blended = [](const Image& image) {
        return std::ranges::count_if(image.pixels, [](Color32 pixel) { return pixel.b > 0 && pixel.b < 255; });
    };

    const Image full = Window(Graphics::Quality::Full);
    EXPECT_GT(blended(full), 100);
    EXPECT_TRUE(Near(full.At(88, 50), kRed));
    // The ball ends at pixel 90 and its outline is about three pixels wide, so 88, 91 and 94 fall
    // on body, outline and background.
    EXPECT_TRUE(Near(full.At(91, 50), kGreen));
    EXPECT_TRUE(Near(full.At(94, 50), kBlue));

    const Image jagged = Window(Graphics::Quality::NoMultisampling);
    EXPECT_EQ(blended(jagged), 0);
    EXPECT_TRUE(Near(jagged.At(91, 50), kGreen));
    EXPECT_TRUE(Near(Window(Graphics::Quality::NoOutlines).At(91, 50), kBlue));
    // The quality is still fixed without outlines here, yet Shot gives the full picture.
    EXPECT_EQ(Shot().pixels, full.pixels);
}

// What lies outside the picture is not drawn at all, and nothing that reaches into it may go with it.
TEST_F(PictureTest, OnlyWhatLiesWhollyOutsideThePictureIsLeftUndrawn) {
    const auto shader = Shader::Parse(
        "//! outline 8\nvec4 Shade() { return vec4(1, 0, 0, 1); }\nvec4 Outline() { return vec4(0, 1, 0, 1); }",
        "test");
    const auto show = [&](std::shared_ptr<Mesh> mesh, Vec3 position) -> SkinnedMeshRenderer& {
        auto& renderer = Show<SkinnedMeshRenderer>(std::move(mesh), Shader::kToon, {}, position, 1);
        renderer.SharedMaterial()->SetShader(shader);
        return renderer;
    };
    // Its mesh lies a hundred units off, and its bones bring it back to the middle.
    const auto far = MakeBall(20);
    for (Vertex& vertex : far->vertices) {
        vertex.position.x += 100;
        vertex.bones = {0, 1};
        vertex.weights = {.5f, .5f, 0, 0};
    }
    far->boneNames.resize(2);
    far->bindPoses.resize(2, Mat4(1));
    // Two equal weights on bones at -100 take the ball from 100 back to 0. Judged by its unskinned
    // vertices it would be left out.
    show(far, {}).SetBones(std::vector<Handle<SceneObject>>(2, CreateObject().SetLocalPosition({-100, 0, 0})));
    // Its edge lies two pixels beyond the left side, and its outline, six pixels wide here, reaches into the picture.
    show(MakeBall(20), {-6.2f, 0, 0});
    show(MakeBall(20), {0, 8, 0});

    for (const auto quality : {Graphics::Quality::Full, Graphics::Quality::NoOutlines}) {
        const Image picture = Window(quality);
        EXPECT_TRUE(Near(picture.At(50, 50), kRed)) << "moved into view by its bones";
        EXPECT_TRUE(Near(picture.At(1, 50), quality == Graphics::Quality::Full ? kGreen : Color::Black))
            << "the outline of what lies just outside";
        // The outline ends at about pixel 4, so this one stays black at both qualities.
        EXPECT_TRUE(Near(picture.At(8, 50), Color::Black));
        EXPECT_TRUE(Near(picture.At(50, 98), Color::Black));
    }
}

TEST_F(PictureTest, TheStockShadersCompileAndAFaultyOneIsOnlyLogged) {
    const MaterialRef material = Show(MakeBall(20), Shader::kToon, {.8f, .8f, .8f}, {}, 4).SharedMaterial();
    const Image lit = Picture();
    EXPECT_GT(lit.At(35, 65).g, lit.At(70, 30).g + 20) << "the light comes from the upper left";
    for (const char* name : {Shader::kUnlit, Shader::kUnlitAlpha, Shader::kUnlitAdditive}) {
        material->SetShader(Shader::Find(name));
        // The colour .8 is 204 of 255, so an unlit shader that shows it unchanged passes with a
        // little room.
        EXPECT_GE(Picture().At(50, 50).g, 200) << name;
    }
    material->SetShader(Shader::Parse("vec4 Shade() { return nonsense; }", "broken"));
    // Drawn twice on purpose: the fault is logged once, not once a frame, and the object leaves
    // the picture clear.
    Picture();
    EXPECT_EQ(Picture().At(50, 50).a, 0);
    EXPECT_EQ(Logged("does not compile"), 1);
}

// The driver keeps the last multisampled target that it merged until it merges another, and the heap is the only place
// where that shows: a photo's target, or the window's once the quality lets it go, must not stay behind.

}  // namespace
}  // namespace lark
