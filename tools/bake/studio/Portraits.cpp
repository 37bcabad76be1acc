/*
 * Composes a round portrait for each row of looks.ini, from a locket's back, the doll cut to a
 * disc and a ring on top. The work has two stages. AddPortraits reads the looks, prepares the
 * drawings and declares the job's key and outputs; the function it returns shoots and writes them
 * once a studio exists. That function keeps its own copy of the portraits and a share in the
 * wardrobe, so it can run after AddPortraits has returned.
 */
#include "bake/studio/Portraits.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "bake/core/AtlasPacker.h"
#include "bake/core/Bleed.h"
#include "bake/core/Svg.h"
#include "bake/studio/Collage.h"

namespace lark::bake {
namespace {

constexpr int kTexels = 500;
// In the locket drawings' units, whose view box reaches 125 from the centre. At 500 texels the
// window's radius is 224.
constexpr float kWindow = 112 / 125.f;  // of the half width
const Framing kHeadAndShoulders{{0, .566f, .02f}, .178f, 7};
const DollPose kSmiling{.head = {0, 0, 5}, .face = {.browRaise = .3f, .smile = .8f}};
const std::string kAtlas = "resources/faces.atlas";

struct Portrait {
    Row look;
    Svg back, ring;
    std::string output;
};

// The fragment goes into the include instruction as it stands, so it can carry attributes after
// the name, as the backdrop's tone does.
Svg LocketPart(const Plan& plan, const std::string& fragment) {
    return Svg::FromText(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-125 -125 250 250"><?include kit?><?include )" + fragment +
            "?></svg>",
        plan.Content("svg"));
}

Image Shoot(const Portrait& portrait, const Wardrobe& wardrobe, Studio& studio) {
    studio.Dress(Outfit::OfLook(wardrobe, portrait.look));
    studio.Pose(kSmiling);
    Image doll = Halved(studio.Shoot(kHeadAndShoulders, 2 * kTexels, 2 * kTexels));
    // Measured from the centre in half widths: texel (10, 250) lies .96 out, beyond .896, and is
    // cleared. The ring is pasted after this, so the cut doesn't touch it.
    for (int y = 0; y < kTexels; ++y)
        for (int x = 0; x < kTexels; ++x)
            if (length(Vec2(x, y) / (kTexels / 2.f) - 1.f) > kWindow) doll.At(x, y).a = 0;

    Image picture = portrait.back.Render(kTexels, kTexels);
    Paste(picture, doll);
    Paste(picture, portrait.ring.Render(kTexels, kTexels));
    return picture;
}

// Works on a copy, so that the half-size head is made from the picture as it was before bleeding.
Image Bled(Image image) {
    BleedColors(image);
    return image;
}

}  // namespace

std::function<void(Studio&, JobOutput&)> AddPortraits(Job& job, const Plan& plan,
                                                      const std::shared_ptr<const Wardrobe>& wardrobe) {
    std::vector<Portrait> portraits;
    for (const Row& look : ReadTable(wardrobe->folder / "looks.ini")) {
        // The number is taken before the portrait is added, so the first file is face_portrait_1.
        portraits.push_back({look, LocketPart(plan, "locket-back tone=\"" + look.Text("backdrop") + '"'),
                             LocketPart(plan, "locket"),
                             fmt::format("resources/face_portrait_{}.png", portraits.size() + 1)});
        job.key += portraits.back().back.Text() + portraits.back().ring.Text();
        job.outputs.push_back(portraits.back().output);
    }
    // These names have to match what the returned function writes.
    job.outputs.insert(job.outputs.end(), {kAtlas, kAtlas + ".png"});

    return [portraits, wardrobe](Studio& studio, JobOutput& out) {
        std::vector<SpritePicture> heads;
        for (const Portrait& portrait : portraits) {
            const Image picture = Shoot(portrait, *wardrobe, studio);
            out.Write(portrait.output, EncodePng(Bled(picture)));
            heads.push_back({fmt::format("header_{:03}", heads.size() + 1), Bled(Halved(picture))});
        }
        const PackedAtlas atlas = PackAtlas(std::move(heads), .5f);
        out.Write(kAtlas, atlas.Describe("faces.atlas.png").dump());
        out.Write(kAtlas + ".png", EncodePng(atlas.image));
    };
}

}  // namespace lark::bake
