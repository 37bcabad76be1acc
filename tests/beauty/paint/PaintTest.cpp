/*
 * Checks the paint kit against a slow reference painter and against counts, colours and log
 * messages worked out by hand. PlainPainter reads the kit's current brush, pattern, mask, layer
 * and erase mode, repeats the stamp on layers of its own and lays them over the original texels,
 * so the kit has to be set up before Stamp is called. The fixture builds a kit on a fresh object,
 * and the tests then drive it through stamps, strokes or callbacks that run once per texel. The
 * last test is about the boxes that a showerhead reports for particle hits.
 */
#include <gmock/gmock.h>

#include "beauty/paint/ZimoMakeupPaintInfo.h"
#include "beauty/paint/ZimoMakeupPaintKit.h"
#include "beauty/paint/ZimoMakeupShowerhead.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Random.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

using FillMode = ZimoMakeupPattern::FillMode;
using testing::ElementsAre;

// A fifth of its texels are clear and a fifth opaque.
TextureRef Noise(int width, int height) {
    const auto byte = [] { return uint8_t(Random::Int(0, 256)); };
    Image image(width, height);
    // Alpha is drawn from a range about 425 wide, of which some 85 values lie below 0 and some 85
    // from 255 up; the clamp turns these into clear and opaque texels.
    for (Color32& texel : image.pixels)
        texel = {byte(), byte(), byte(), uint8_t(std::clamp(Random::Int(-85, 340), 0, 255))};
    return std::make_shared<Texture>(image);
}

// Painting told a texel at a time, as plainly as can be.
struct PlainPainter {
    Image origin;
    // Ordered by descending id, so that Composite meets the topmost layer first.
    std::map<int, std::vector<Color32>, std::greater<>> layers;

    // Takes the corner in texels, which may lie outside the picture. The layer is created on its
    // first stamp, and the stamp is clipped to the picture. With a brush size below 1 the end
    // never passes the start, so neither loop runs and the division by a zero size does no harm.
    void Stamp(const ZimoMakeupPaintKit& kit, Vec2 corner) {
        auto& layer = layers.try_emplace(kit.CurrentCanvasLayer()->LayerId(), origin.pixels.size()).first->second;
        const auto& brush = *kit.CurrentBrush();
        const auto& mask = *kit.CurrentPaintMask();
        const auto& pattern = *kit.CurrentPattern();
        const glm::ivec2 side(origin.width, origin.height), at(corner), first = glm::max(at, 0);
        const glm::ivec2 end = glm::min(at + int(brush.Size()), side);
        // Makes a function from a column and row of the clipped stamp to an index into the source,
        // which is stretched over either the stamp or the whole picture. Over the stamp, a brush 8
        // wide on a stamp of 4 has a step of 2; with the corner at -1 the first visible column
        // starts at 1 + 2 * 1 = 3. Over the picture, a mask 90 wide on 61 columns has a step of
        // 1.475, so column 10 reads 10.5 * 1.475, texel 15.
        const auto walk = [&](const auto& source, bool overStamp) {
            const Vec2 size(source.MaskWidth(), source.MaskHeight());
            const Vec2 step = size / (overStamp ? Vec2(int(brush.Size())) : Vec2(side));
            const Vec2 start = overStamp ? step * .5f + step * Vec2(first - at) : (Vec2(first) + .5f) * step;
            return [=](int column, int row) {
                // The row is multiplied but the columns are added up one by one. The two can round
                // differently in floats, and the comparison with the kit allows no texel to
                // differ.
                Vec2 place = start + Vec2(0, row) * step;
                while (column-- > 0) place.x += step.x;
                return int(place.x) + int(size.x) * int(place.y);
            };
        };
        const auto maskAt = walk(mask, false);
        const auto brushAt = walk(brush, true);
        const auto patternAt = walk(pattern, pattern.PatternFillMode() == FillMode::BrushArea);
        for (int row = 0; first.y + row < end.y; ++row) {
            for (int column = 0; first.x + column < end.x; ++column) {
                const int alpha = brush.MaskAlphas().at(brushAt(column, row));
                // The mask only decides whether a texel may be touched; its alpha does not weaken
                // the brush. A skipped texel keeps its colour as well as its alpha.
                if (alpha == 0 || mask.MaskAlphas().at(maskAt(column, row)) == 0) continue;
                Color32& texel = layer[first.x + column + (first.y + row) * side.x];
                const Color32 p = pattern.PatternPixels().at(patternAt(column, row)), m = brush.MixColor();
                // Erasing lowers the alpha and leaves the colour. Painting replaces the colour and
                // adds the brush's alpha up to the pattern's: 100 + 80 under a pattern alpha of
                // 150 gives 150, and under one of 60 it gives 60, less than was there.
                texel = kit.IsEraseMode() ? Color32{texel.r, texel.g, texel.b, uint8_t(std::max(0, texel.a - alpha))}
                                          : Color32{Overlay(p.r, m.r), Overlay(p.g, m.g), Overlay(p.b, m.b),
                                                    uint8_t(std::min<int>(p.a, alpha + texel.a))};
            }
        }
    }

    // Darkens below 128 and lightens from there on, in whole numbers: p = 64 with m = 128 gives
    // 16384 / 255 = 64, and p = 200 with m = 128 gives 255 - 13970 / 255 = 201.
    static uint8_t Overlay(int p, int m) { return p < 128 ? 2 * p * m / 255 : 255 - 2 * (255 - p) * (255 - m) / 255; }

    Pixels Composite() const {
        Pixels result = origin.pixels;
        for (size_t i = 0; Color32 & texel : result) {
            glm::ivec3 sum(0);
            int covered = 0;
            for (const auto& [id, layer] : layers) {
                // Each layer gets what the layers above it have left of 255. Under an alpha of 200
                // a layer of 100 counts for 55, and nothing below it shows.
                const int weight = std::min<int>(layer[i].a, 255 - covered);
                sum += weight * glm::ivec3(layer[i].r, layer[i].g, layer[i].b);
                covered += weight;
            }
            // The original fills the remainder, and the sum is divided once at the end, so
            // rounding does not build up from layer to layer.
            sum = (sum + (255 - covered) * glm::ivec3(texel.r, texel.g, texel.b)) / 255;
            texel = {uint8_t(sum.r), uint8_t(sum.g), uint8_t(sum.b), uint8_t(std::max<int>(texel.a, covered))};
            ++i;
        }
        return result;
    }
};

class Paint : public WorldTest {
protected:
    // With a square white brush that may go anywhere.
    ZimoMakeupPaintKit& KitOn(TextureRef texture, float brushSize) {
        // The renderer and its material go on before the kit is built, since a kit made on an
        // object without them has nothing to paint.
        SceneObject& object = CreateObject();
        object.Add<MeshRenderer>().SetMaterial(Material::Make(Shader::kUnlitAlpha, std::move(texture)));
        auto& kit = mKit.emplace(object);
        kit.SetCurrentBrush(std::make_shared<ZimoMakeupBrush>(nullptr, brushSize, ZimoMakeupBrush::kNeutral));
        kit.SetCurrentPattern(std::make_shared<ZimoMakeupPattern>(nullptr, FillMode::CanvasArea));
        kit.SetCurrentPaintMask(std::make_shared<ZimoMakeupMask>(nullptr));
        kit.SetCurrentCanvasLayer(0);
        return kit;
    }

    // Holds one kit at a time. Another call of KitOn destroys the former kit, so a reference from
    // an earlier call must not be used after it.
    std::optional<ZimoMakeupPaintKit> mKit;
};

TEST_F(Paint, StampsGiveExactlyThePlainPaintersTexels) {
    // Both ways of painting, the kit's own Paint and a member operation handed to PaintProcess,
    // have to agree with the reference.
    for (const bool texelByTexel : {false, true}) {
        const TextureRef source = Noise(61, 47);
        PlainPainter plain{source->Pixels()};
        auto& kit = KitOn(source, 1);
        for (int i = 0; i < 300; ++i) {
            const auto any = [] { return Noise(Random::Int(1, 90), Random::Int(1, 90)); };
            kit.SetCurrentBrush(
                std::make_shared<ZimoMakeupBrush>(any(), Random::Float(0, 70), any()->Pixels().At(0, 0)));
            kit.SetCurrentPattern(std::make_shared<ZimoMakeupPattern>(any(), FillMode(i % 2)));
            kit.SetCurrentPaintMask(std::make_shared<ZimoMakeupMask>(any()));
            kit.SetCurrentCanvasLayer(Random::Int(-1, 3));
            // Every third stamp erases while the fill mode alternates, so six stamps in a row
            // cover each pairing of the two.
            kit.SetIsEraseMode(i % 3 == 2);
            const Vec2 uv(Random::Float(-.3f, 1.3f), Random::Float(-.3f, 1.3f));
            const auto operation =
                kit.IsEraseMode() ? &ZimoMakeupPaintKit::ErasePixel : &ZimoMakeupPaintKit::PaintPixel;
            texelByTexel ? kit.PaintProcess(uv, std::bind_front(operation, &kit)) : kit.Paint(uv);
            // Ends the stroke, or the next stamp could be joined to this one by stamps that the
            // reference never makes.
            kit.PaintEnd();
            plain.Stamp(kit, uv * Vec2(61, 47) - kit.CurrentBrush()->Size() * .5f);
            ASSERT_TRUE(kit.TargetTexture()->Pixels().pixels == plain.Composite()) << "stamp " << i;
        }

        kit.ResetCurrentLayer();
        plain.layers.erase(kit.CurrentCanvasLayer()->LayerId());
        EXPECT_TRUE(kit.TargetTexture()->Pixels().pixels == plain.Composite());
        kit.Reset();
        EXPECT_TRUE(kit.TargetTexture()->Pixels().pixels == plain.origin.pixels);
        // The kit paints on a texture of its own: the source is unchanged even though the material
        // now shows the target.
        EXPECT_TRUE(source->Pixels().pixels == plain.origin.pixels);
        EXPECT_EQ(kit.Target()->Get<Renderer>()->SharedMaterial()->MainTexture(), kit.TargetTexture());
    }
}

TEST_F(Paint, StrokesBridgeShortGapsButNotSeamsOrLifts) {
    struct Case {
        float size, jumpTexels;
        bool lifted;
        int stamps;
    };
    // A brush of 16 has a spacing of 2, so a jump of 41 takes 21 more stamps after the first, 22
    // in all. A brush of 8 steps by single texels: 63 + 1 = 64. A jump of 64, an eighth of the
    // width, is no longer bridged, nor is one after PaintEnd.
    for (auto [size, jump, lifted, stamps] : {Case{16, 1, false, 2}, Case{16, 41, false, 22}, Case{8, 63, false, 64},
                                              Case{16, 64, false, 2}, Case{16, 40, true, 2}}) {
        auto& kit = KitOn(Noise(512, 256), size);
        int texels = 0;
        const auto count = [&](int, int, int, int) { ++texels; };
        kit.PaintProcess({.5f, .5f}, count);
        if (lifted) kit.PaintEnd();
        kit.PaintProcess({.5f + jump / 512, .5f}, count);
        // The brush is opaque and stays inside the picture, so a stamp calls back size * size
        // times.
        EXPECT_EQ(texels, stamps * int(size * size)) << jump;
    }
}

TEST_F(Paint, NoCoordinateOrSizeLeadsOutsideAnArray) {
    // 3e9 is beyond the range of int, and 2e7 is beyond the point where floats can still hold
    // every whole number.
    constexpr float kWild[] = {NAN, INFINITY, -INFINITY, 3e38f, -3e38f, 3e9f, -3e9f, 2e7f, -2e7f, -1, 0, .5f, 1, 3001};
    auto& kit = KitOn(Noise(3001, 3), 1);
    kit.SetCurrentPaintMask(std::make_shared<ZimoMakeupMask>(Noise(40001, 1)));
    kit.CurrentBrush()->SetMask(Noise(7, 7));
    kit.CurrentPattern()->SetPatternMask(Noise(5, 5));
    int texels = 0, strays = 0;
    // A negative index becomes a huge unsigned one, so a single upper bound per array catches both
    // ends. The bounds are the texel counts: 3001 * 3, 40001 * 1, 7 * 7 and 5 * 5.
    const auto check = [&](unsigned target, unsigned mask, unsigned brush, unsigned pattern) {
        ++texels;
        strays += target >= 9003 || mask >= 40001 || brush >= 49 || pattern >= 25;
    };
    for (int i = 0; float size : kWild) {
        kit.CurrentBrush()->SetSize(size);
        kit.CurrentPattern()->SetPatternFillMode(FillMode(i++ % 2));
        for (float x : kWild) {
            for (float y : kWild) {
                kit.PaintTap({x, y}, check);
                kit.Paint({x, y});
            }
        }
    }
    // Without a visited texel, the absence of strays would prove nothing.
    EXPECT_GT(texels, 0);
    EXPECT_EQ(strays, 0);
}

TEST_F(Paint, AKitWithoutATextureWarnsAndNeverPaints) {
    ZimoMakeupPaintKit bare(CreateObject());
    auto& kit = KitOn(Noise(4, 4), 2);
    // Both calls leave a working kit broken, first for want of the property and then for want of a
    // texture.
    kit.Init(Material::Make(Shader::kUnlitAlpha), "_Nothing");
    kit.Init(Material::Make(Shader::kUnlitAlpha));
    for (ZimoMakeupPaintKit* broken : {&bare, &kit}) {
        EXPECT_FALSE(broken->CanPaint());
        broken->SetCurrentCanvasLayer(1);
        broken->Paint({.5f, .5f});
        broken->ResetCurrentLayer();
        broken->Reset();
    }
    // Exactly one message each: the painting and resetting above must not repeat them.
    for (const char* text : {"material not found in object", "material or property not found", "texture not found"})
        EXPECT_EQ(Logged(text), 1) << text;
}

TEST_F(Paint, PaintInfoCountsWhatIsPainted) {
    ZimoMakeupPaintInfo info(1, nullptr, Pixels(2));
    // With two texels, index 2 is out of range and changes nothing.
    EXPECT_EQ(info.UpdatePaintAlpha(2, 50, 200), 0);
    EXPECT_EQ(info.UpdatePaintAlpha(1, 300, 200), 200);
    EXPECT_TRUE(info.IsPainted());
    EXPECT_EQ(info.UpdatePaintAlpha(1, -300, 200), 0);
    EXPECT_FALSE(info.IsPainted());
    info.UpdatePaintAlpha(0, 50, 200);
    info.CleanPaintAlpha();
    EXPECT_FALSE(info.IsPainted());
    // The sum starts again at 10 rather than 60, so cleaning has really set the 50 back to zero.
    EXPECT_EQ(info.UpdatePaintAlpha(0, 10, 200), 10);
}

TEST_F(Paint, ABrushIsHalfItsTextureAndMissingTexturesAreOneFullTexel) {
    using enum ZimoMakeupBrushInfo::PatternFillMode;
    const ZimoMakeupBrushInfo drawn(Noise(31, 2), Noise(3, 5), Point), bare(nullptr, nullptr, Area);
    // Half of 31 is rounded up to 16; the single texel that stands in for a missing texture gives
    // 1 in the same way.
    EXPECT_EQ(drawn.brush.Size(), 16);
    EXPECT_EQ(drawn.brush.PointMaxSpacing(), 2);
    EXPECT_EQ(drawn.BrushPatternFillMode(), Point);
    EXPECT_EQ(bare.brush.Size(), 1);
    EXPECT_THAT(bare.MaskPoints(), ElementsAre(255));
    EXPECT_THAT(bare.pattern.PatternPixels(), ElementsAre(Color32{255, 255, 255, 255}));
}

TEST_F(Paint, AnOperationOfOnesOwnWritesALayerAndRecomposesItsTexels) {
    auto& kit = KitOn(Noise(8, 8), 2);
    constexpr Color32 kInk{1, 2, 3, 255};
    const auto ink = [&](int texel, int, int, int) {
        kit.CurrentCanvasLayer()->LayerPixels()[texel] = kInk;
        kit.UpdateTargetPixel(texel);
    };
    const ZimoMakeupCanvasLayer* lower = kit.CurrentCanvasLayer();
    // The last two callbacks run before and after the stamp, so the ink lands on layer 1. The
    // Paint that follows goes to layer 0, where the opaque ink hides it, and the 2 by 2 stamp
    // keeps its four ink texels.
    kit.PaintProcess(
        {.5f, .5f}, ink, [&] { kit.SetCurrentCanvasLayer(1); }, [&] { kit.SetCurrentCanvasLayer(0); });
    kit.Paint({.5f, .5f});
    EXPECT_EQ(std::ranges::count(kit.TargetTexture()->Pixels().pixels, kInk), 4);
    kit.SetCurrentCanvasLayer(1);
    EXPECT_TRUE(std::is_lt(lower->CompareTo(kit.CurrentCanvasLayer())) && std::is_gt(lower->CompareTo(nullptr)));
}

TEST_F(Paint, TheShowerheadBoxesTheHitsOnEachObject) {
    SceneObject &shower = CreateObject(), &face = CreateObject(), &towel = CreateObject();
    auto& drops = shower.Add<ParticleSystem>();
    std::vector<Vec3> heard;
    shower.Add<ZimoMakeupShowerhead>().OnShowerCollision.Subscribe(&shower, [&](const AlignedBox& box) {
        heard.insert(heard.end(), {box.Center(), box.Size()});
    });
    // The hits on the face are not adjacent, yet they give one box from (1, 0, 0) to (3, 4, 0).
    // The towel's single hit gives a box of no size.
    drops.onCollision({{face, {1, 4, 0}}, {towel, {9, 9, 9}}, {face, {3, 0, 0}}});
    EXPECT_THAT(heard, ElementsAre(Vec3(2, 2, 0), Vec3(2, 4, 0), Vec3(9), Vec3(0)));
}

}  // namespace
}  // namespace lark
