/*
 * Turns a wardrobe into the jobs of a bake plan. Textures come from the shared pictures, models
 * from the items that are not added to another, and packs and paint images from the wardrobe as a
 * whole. All but the models go through AddKeyedJob, where the key stands for the content of the
 * output. Model jobs name their table and code folders instead, as a shape comes from code and has
 * no text to serve as a key. The work itself is in functions that run after these calls have
 * returned, so they hold copies or share ownership of what they use.
 */
#include "bake/wardrobe/WardrobeJobs.h"

#include <nlohmann/json.hpp>

#include "bake/core/BundleWriter.h"
#include "bake/core/Files.h"
#include "bake/core/Svg.h"
#include "bake/doll/mesh/DollModel.h"
#include "bake/wardrobe/Packs.h"

namespace lark::bake {
namespace {

using WardrobeRef = std::shared_ptr<const Wardrobe>;

// Shapes are computed by the code in these folders, so the model jobs list them all, unlike the
// keyed jobs.
const std::vector<fs::path> kModelCode{"tools/bake/core", "tools/bake/doll", "tools/bake/wardrobe",
                                       "src/engine/assets/gltf"};
constexpr const char* kJobCode = "tools/bake/wardrobe/WardrobeJobs.cpp";

std::string ModelPath(const WardrobeItem& item) { return kBundleFolder + ("models/" + item.Name() + ".modab"); }
std::string TexturePath(const Picture& picture) { return kBundleFolder + ("models/" + picture.name + ".texab"); }

// A job with one output that `key` alone decides.
void AddKeyedJob(Plan& plan, const std::string& output, std::string key, std::function<std::string()> make) {
    // The name is made of the output's last folder and its file name: an output ending in
    // "models/rose.texab" gives "wardrobe/models/rose.texab". The function copies output and make,
    // because both are gone by the time it runs.
    plan.Add({.name = "wardrobe/" + fs::path(output).parent_path().filename().string() + "/" +
                      fs::path(output).filename().string(),
              .code = {"tools/bake/core", kJobCode},
              .key = std::move(key),
              .outputs = {output},
              .run = [=](JobOutput& out) { out.Write(output, make()); }});
}

void AddPackJobs(Plan& plan, const Wardrobe& wardrobe) {
    std::vector<std::string> backgrounds;
    for (const fs::path& file : FilesBelow(plan.Content("backgrounds"), ".svg"))
        backgrounds.push_back(NameBelow(plan.Content("backgrounds"), file));
    // The text in file.main is both the job's key and what the bundle is made from, so a change in
    // it changes the key.
    for (const PackFile& file : PackFiles(wardrobe, backgrounds))
        AddKeyedJob(plan, kBundleFolder + file.path, file.main,
                    [file] { return BundleWriter(file.name, nlohmann::json::parse(file.main)).Bytes(); });
}

void AddTextureJob(Plan& plan, const Picture& picture) {
    // The three flags are packed into one digit after the drawing, adding 1, 2 and 4. A picture
    // that repeats and has mipmaps but no row means ends in '3', so the same drawing with other
    // flags gets another key.
    const std::string key = picture.svg + char('0' + picture.repeats + 2 * picture.mipmaps + 4 * picture.rowMeans);
    AddKeyedJob(plan, TexturePath(picture), key, [picture] {
        return TextureBundle(picture.name, Rendered(picture), {picture.repeats, picture.mipmaps});
    });
}

std::string ModelBundle(const WardrobeItem& item) {
    Model model = SkeletonModel();
    // The mesh is made once and used for both the node and the list of bone names, so that the two
    // agree.
    const auto mesh = LeveledMeshOf(item);
    model.nodes.push_back({.name = item.Name(), .mesh = mesh});
    const nlohmann::json main{{"kind", "data"},
                              {"type", "ZimoDressModelHolder"},
                              {"fields", {{"boneNames", mesh->boneNames}}},
                              {"model", "model.glb"}};
    return BundleWriter(item.Name(), main).Add("model.glb", WriteGltf(model)).Bytes();
}

void AddModelJob(Plan& plan, const WardrobeRef& wardrobe, const WardrobeItem& item) {
    // The item is captured by reference, so it must belong to this wardrobe: the shared pointer
    // captured beside it is what keeps it alive until the job runs. The input is the whole table
    // and not just the item's row.
    plan.Add({.name = "wardrobe/model/" + item.Name(),
              .inputs = {item.row.File()},
              .code = kModelCode,
              .key = item.Name(),
              .outputs = {ModelPath(item)},
              .run = [wardrobe, &item](JobOutput& out) { out.Write(ModelPath(item), ModelBundle(item)); }});
}

// The tool in the child's hand takes the product's colour, and paints within the union of its category's patterns.
void AddPaintJobs(Plan& plan, const Wardrobe& wardrobe) {
    // Categories that name the same mask add to one list, so a single image covers the patterns of
    // them all.
    std::map<std::string, std::vector<std::string>> patternsOfMask;
    for (const WardrobeCategory& category : wardrobe.categories) {
        if (!category.row.Has("paint_mask")) continue;
        for (const WardrobeItem& item : category.items) {
            // In a category with a paint mask, every item must have a first piece with at least
            // one texture. Neither index is checked.
            const Picture& pattern = item.design.pieces[0].finish.textures[0].second;
            patternsOfMask[category.row.Text("paint_mask")].push_back(pattern.svg);
            const Vec3 color = item.row.Tone("color");
            // The image is one flat colour, so the colour alone is its key.
            AddKeyedJob(plan, "resources/Prop/textures/" + pattern.name + ".png", Css(color),
                        [color] { return EncodePng(Image(8, 8, Color::From(Vec4(color, 1)).ToColor32())); });
        }
    }
    // The drawings are keyed as a JSON list, which keeps the borders between them, so that moving
    // text from one to the next changes the key.
    for (const auto& entry : patternsOfMask)
        AddKeyedJob(plan, "resources/" + entry.first + ".png", nlohmann::json(entry.second).dump(),
                    [patterns = entry.second] {
                        constexpr int kSize = 256;
                        // It starts white and fully clear, and only alpha is raised later, so the
                        // colour stays white at the edges of the mask too.
                        Image mask(kSize, kSize, {255, 255, 255, 0});
                        for (const std::string& svg : patterns) {
                            const Image pattern = Svg::FromText(svg).Render(kSize, kSize);
                            // The outermost pixels are skipped, because each step writes to the
                            // neighbours: x from 1 to 254 reaches 0 to 255.
                            for (int y = 1; y < kSize - 1; ++y)
                                for (int x = 1; x < kSize - 1; ++x)
                                    if (pattern.At(x, y).a > 0)
                                        for (int near = 0; near < 9; ++near)
                                            mask.At(x + near % 3 - 1, y + near / 3 - 1).a = 255;
                        }
                        return EncodePng(mask);
                    });
}

}  // namespace

void AddWardrobeJobs(Plan& plan, const WardrobeRef& wardrobe) {
    // The map has one entry for each name, so a picture that several items share is baked once.
    for (const auto& entry : wardrobe->pictures) AddTextureJob(plan, entry.second);
    for (const WardrobeCategory& category : wardrobe->categories) {
        for (const WardrobeItem& item : category.items)
            if (item.design.addedTo.empty()) AddModelJob(plan, wardrobe, item);
    }
    AddPackJobs(plan, *wardrobe);
    AddPaintJobs(plan, *wardrobe);
}

}  // namespace lark::bake
