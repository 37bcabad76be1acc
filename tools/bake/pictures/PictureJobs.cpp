/*
 * Plans the jobs that render SVG drawings into PNG textures, sprite atlases and background
 * bundles, in one or more sizes. The drawings are parsed while the plan is made, because their
 * attributes decide which texture and atlas variants exist. Rendering and packing wait in each
 * job's `run`, which holds its own copy of the drawings, as the lists they come from last only as
 * long as the planning functions.
 */
#include "bake/pictures/PictureJobs.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "bake/core/AtlasPacker.h"
#include "bake/core/BundleWriter.h"
#include "bake/core/Files.h"
#include "bake/core/Svg.h"

namespace lark::bake {
namespace {

// Pixels to a drawing unit in a plain atlas; the variants bring it to 1 and 4.
constexpr float kAtlasDensity = 2;
constexpr const char* kCode[] = {"tools/bake/core", "tools/bake/pictures"};

// A picture as it is made for one class of screens.
struct Variant {
    const char* suffix;
    float scale;
};

constexpr Variant kPlain{"", 1}, kSmallScreens{"_1x", 0.5f}, kLargeScreens{"_4x", 2};

struct Drawing {
    fs::path file;
    std::string name;
    Svg svg;
};

std::vector<Drawing> DrawingsBelow(const Plan& plan, const fs::path& folder) {
    std::vector<Drawing> drawings;
    for (const auto& file : FilesBelow(folder, ".svg")) {
        drawings.push_back({file, NameBelow(folder, file), Svg::FromFile(file, plan.Content("svg"))});
    }
    return drawings;
}

// The plain picture is included whatever the text holds. Suffixes are found anywhere in it, so
// AddAtlases can join the attributes of many drawings without separators: "_1x_4x" gives all three
// variants.
std::vector<Variant> VariantsIn(const std::string& suffixes) {
    std::vector variants{kPlain};
    for (const auto& variant : {kSmallScreens, kLargeScreens}) {
        if (suffixes.find(variant.suffix) != std::string::npos) variants.push_back(variant);
    }
    return variants;
}

// Without `data-density` a drawing counts as 1. At 1.5, its "_4x" variant renders at 3 and its
// "_1x" at 0.75.
Image RenderTexture(const Svg& svg, Variant variant) {
    const std::string density = svg.Attribute("data-density");
    return svg.Render((density.empty() ? 1 : std::stof(density)) * variant.scale);
}

// The try spans the whole body to put the drawing's path in front of an error, since an atlas job
// handles a whole folder and could not tell which drawing failed.
SpritePicture RenderSprite(const Drawing& drawing, float density) try {
    SpritePicture sprite{drawing.name, drawing.svg.Render(density)};
    std::istringstream border(drawing.svg.Attribute("data-border"));
    // Once a number is missing or unreadable, the stream stays failed and the remaining sides keep
    // their initial values. A border of 3.3 units at density 2 becomes 7 texels.
    for (int& texels : sprite.border) {
        if (float units; border >> units) texels = static_cast<int>(std::lround(units * density));
    }
    return sprite;
} catch (const std::exception& error) {
    throw std::runtime_error(drawing.file.string() + ": " + error.what());
}

// Leaves `run` unset; the caller fills it in before adding the job to the plan.
Job PictureJob(std::string name, const fs::path& source, std::string svgText, std::vector<std::string> outputs) {
    return {.name = std::move(name),
            .inputs = {source},
            .code = {std::begin(kCode), std::end(kCode)},
            .key = std::move(svgText),
            .outputs = std::move(outputs)};
}

void AddTexture(Plan& plan, const Drawing& drawing, Variant variant) {
    const std::string name = drawing.name + variant.suffix, output = "resources/" + name + ".png";
    Job job = PictureJob("texture/" + name, drawing.file, drawing.svg.Text(), {output});
    job.run = [=](JobOutput& out) { out.Write(output, EncodePng(RenderTexture(drawing.svg, variant))); };
    plan.Add(std::move(job));
}

void AddBackground(Plan& plan, const Drawing& drawing, Variant variant) {
    const std::string name = drawing.name + variant.suffix, output = "streaming/assetbundles/bgs/" + name + ".texab";
    Job job = PictureJob("background/" + name, drawing.file, drawing.svg.Text(), {output});
    job.run = [=](JobOutput& out) { out.Write(output, TextureBundle(name, RenderTexture(drawing.svg, variant))); };
    plan.Add(std::move(job));
}

// Each variant holds every drawing of the folder, even if only one of them asks for it. The key
// joins all their texts, so an edit to one drawing changes it.
void AddAtlases(Plan& plan, const fs::path& folder) {
    const auto drawings = DrawingsBelow(plan, folder);
    std::string text, suffixes;
    for (const auto& drawing : drawings) {
        text += drawing.svg.Text();
        suffixes += drawing.svg.Attribute("data-variants");
    }
    for (const Variant variant : VariantsIn(suffixes)) {
        const std::string name = folder.filename().string() + variant.suffix;
        const std::string table = "resources/" + name + ".atlas", image = table + ".png";
        Job job = PictureJob("atlas/" + name, folder, text, {table, image});
        job.run = [=](JobOutput& out) {
            const float density = kAtlasDensity * variant.scale;
            std::vector<SpritePicture> sprites;
            for (const auto& drawing : drawings) sprites.push_back(RenderSprite(drawing, density));
            // The reciprocal is a texel's size in drawing units: 0.5 in the plain atlas, 1 in
            // "_1x" and 0.25 in "_4x".
            const PackedAtlas atlas = PackAtlas(std::move(sprites), 1 / density);
            out.Write(table, atlas.Describe(fs::path(image).filename()).dump());
            out.Write(image, EncodePng(atlas.image));
        };
        plan.Add(std::move(job));
    }
}

}  // namespace

void AddPictureJobs(Plan& plan) {
    for (const auto& folder : FoldersIn(plan.Content("atlases"))) AddAtlases(plan, folder);
    for (const auto& topic : FoldersIn(plan.Content("textures"))) {
        for (const auto& drawing : DrawingsBelow(plan, topic)) {
            for (const auto variant : VariantsIn(drawing.svg.Attribute("data-variants")))
                AddTexture(plan, drawing, variant);
        }
    }
    for (const auto& drawing : DrawingsBelow(plan, plan.Content("backgrounds"))) {
        // Backgrounds come in these two sizes whatever their `data-variants` say, but
        // `data-density` still counts through RenderTexture.
        for (const auto variant : {kPlain, kSmallScreens}) AddBackground(plan, drawing, variant);
    }
}

}  // namespace lark::bake
