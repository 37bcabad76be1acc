#include "bake/studio/Icons.h"

#include "bake/core/AtlasPacker.h"
#include "bake/core/Bleed.h"
#include "bake/core/BundleWriter.h"
#include "bake/core/Files.h"
#include "bake/core/Svg.h"
#include "bake/doll/figure/HeadForm.h"
#include "bake/doll/mesh/DollModel.h"
#include "bake/studio/Collage.h"
#include "bake/studio/Portraits.h"
#include "bake/wardrobe/Packs.h"

namespace lark::bake {
namespace {

constexpr int kIconTexels = 192;
constexpr float kIconUnits = 96;

// A part of the face, in face units.
struct CloseUp {
    std::string_view name;
    Vec2 centre;
    float size;
    float turn = 0, blink = 0;
};

const CloseUp kCloseUps[] = {
    {"brow", {132, 96}, 190, -16}, {"eye", {146, 24}, 246, -28},    {"lid", {140, 36}, 245, -24, 1},
    {"lips", {0, -160}, 140},      {"cheek", {122, -70}, 260, -22}, {"face", {0, -12}, 480},
};

// An item's own row decides before its category's.
Row SettingsOf(const WardrobeItem& item, const Wardrobe& wardrobe) {
    Row settings = item.row;
    for (const auto& [key, value] : wardrobe.CategoryOf(item).row.Values())
        if (!settings.Has(key)) settings.Set(key, value);
    return settings;
}

void CutRound(Image& image) {
    const float half = image.width / 2.f;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Vec2 p = abs(Vec2(x, y) + .5f - half) / (half * .95f);
            image.At(x, y).a *= Clamp01((1 - std::cbrt(p.x * p.x * p.x + p.y * p.y * p.y)) * half);
        }
}

// A soft plum edge lets pale items stand out from a pale panel.
Image Edged(const Image& image) {
    Image edged(image.width, image.height, {0x6c, 0x3c, 0x88, 0});
    for (int y = 2; y < image.height - 2; ++y)
        for (int x = 2; x < image.width - 2; ++x) {
            int near = 0;
            for (int i = 0; i < 25; ++i) near += image.At(x + i % 5 - 2, y + i / 5 - 2).a;
            edged.At(x, y).a = std::clamp(near / 16 - 2 * image.At(x, y).a, 0, std::min(130, 255 - image.At(x, y).a));
        }
    Paste(edged, image);
    return edged;
}

// A pattern that sits on one part of the face is shown there, as large as the icon allows.
CloseUp FramedOn(CloseUp view, const Row& settings) {
    const auto frame = settings.Words("icon_close_up");
    if (frame.empty()) return view;
    if (frame.size() != 4) settings.Fail("has an icon_close_up that is not \"x y size turn\"");
    view.centre = {settings.ToNumber(frame[0]), settings.ToNumber(frame[1])};
    view.size = settings.ToNumber(frame[2]);
    view.turn = settings.ToNumber(frame[3]);
    return view;
}

Image ShootCloseUp(const WardrobeItem& item, const CloseUp& view, const Wardrobe& wardrobe, Studio& studio) {
    studio.Dress(Outfit::Completed(wardrobe, {item.Name()}));
    studio.Pose({.face = {.blink = {view.blink, view.blink}}});
    const Framing framing{kFaceToDoll * Vec4(OnFace(view.centre), 1), view.size * kFaceUnit, view.turn};
    Image icon(2 * kIconTexels, 2 * kIconTexels, Color::Hex(0xf0dcf4).ToColor32());
    Paste(icon, studio.Shoot(framing, icon.width, icon.height));
    CutRound(icon);
    return icon;
}

// Earrings and gloves are worn too far apart for one picture, so the right one is shown twice.
Image ShootPair(const WardrobeItem& item, float margin, Studio& studio) {
    const ArmPose hanging{{.6f, -1, 0}, {.12f, -1, 0}, {.12f, -1, 0}, 90};
    studio.Dress({{&item}});
    studio.Pose({.arm = {hanging, hanging}});
    Framing framing = studio.Frame({&item}, 0, 0, true);
    framing.height *= margin;
    Image one = studio.Shoot(framing, kIconTexels, 2 * kIconTexels), icon(2 * kIconTexels, 2 * kIconTexels);
    Paste(icon, one, kIconTexels / 16);
    for (int y = 0; y < one.height; ++y) std::reverse(&one.At(0, y), &one.At(0, y) + one.width);
    Paste(icon, one, kIconTexels - kIconTexels / 16);
    return icon;
}

// "item" shows it alone, "head" on her head alone, and "worn" on the whole doll.
Image ShootItem(const WardrobeItem& item, const Row& settings, const Wardrobe& wardrobe, Studio& studio) {
    const std::string view = settings.Text("view", "item");
    if (view == "pair") return ShootPair(item, settings.Number("icon_margin", 1.1f), studio);
    if (view != "item" && view != "head" && view != "worn") settings.Fail("names an unknown view");
    Outfit outfit = Outfit::Completed(wardrobe, {item.Name()});
    std::erase_if(outfit.items, [&](const WardrobeItem* worn) {
        const WardrobeCategory& category = wardrobe.CategoryOf(*worn);
        const bool onHead =
            category.Name() == "face" || category.Name() == "hair" || category.row.Text("pack") == "makeup";
        return worn != &item && (view == "item" || (view == "head" && !onHead));
    });
    studio.Dress(outfit);
    // Legs apart tell trousers from a skirt, and arms down leave a top more room.
    const Vec3 leg{settings.Number("icon_stance", 0), -1, 0};
    DollPose pose{.leg = {{leg, leg}, {leg, leg}}};
    if (view == "item") pose.arm[0] = pose.arm[1] = {{.42, -1, 0}, {.3, -1, .1}, {.3, -1, .1}};
    studio.Pose(pose);
    Framing framing = studio.Frame(view == "head" ? outfit.items : std::vector{&item}, settings.Number("icon_turn", 0),
                                   settings.Number("icon_tilt", view == "item" ? 8 : 0));
    framing.height *= settings.Number("icon_margin", 1.1f);
    if (const auto frame = settings.Words("icon_frame"); !frame.empty()) {
        if (frame.size() != 3) settings.Fail("has an icon_frame that is not \"x y height\"");
        framing.centre = {settings.ToNumber(frame[0]), settings.ToNumber(frame[1]), 0};
        framing.height = settings.ToNumber(frame[2]);
    }
    Image icon = studio.Shoot(framing, 2 * kIconTexels, 2 * kIconTexels);
    if (view == "worn") CutRound(icon);
    return icon;
}

std::string AtlasPath(const WardrobeCategory& category) {
    return kBundleFolder + ("styles/" + category.AtlasName() + ".atlab");
}

}  // namespace

Image IconOf(const WardrobeItem& item, const Wardrobe& wardrobe, Studio& studio) {
    if (item.design.icon) return Svg::FromText(item.design.icon->svg).Render(kIconTexels, kIconTexels);
    const Row settings = SettingsOf(item, wardrobe);
    const auto closeUp = std::ranges::find(kCloseUps, settings.Text("view", ""), &CloseUp::name);
    Image icon = Edged(Halved(closeUp == std::end(kCloseUps)
                                  ? ShootItem(item, settings, wardrobe, studio)
                                  : ShootCloseUp(item, FramedOn(*closeUp, settings), wardrobe, studio)));
    BleedColors(icon);
    return icon;
}

// One job makes them all, as only one engine can run at a time.
void AddIconJob(Plan& plan, const std::shared_ptr<const Wardrobe>& wardrobe) {
    Job job{.name = "wardrobe/icons",
            .inputs = {wardrobe->folder},
            .code = {"tools/bake/doll", "tools/bake/wardrobe", "tools/bake/studio", "tools/bake/core",
                     "src/engine/render"}};
    for (const fs::path& shader : FilesBelow(plan.Content("shaders")))
        if (shader.filename().string().starts_with("doll_")) job.inputs.push_back(shader);
    for (const WardrobeCategory& category : wardrobe->categories)
        if (category.HasIcons()) job.outputs.push_back(AtlasPath(category));
    const auto shootPortraits = AddPortraits(job, plan, wardrobe);
    job.run = [wardrobe, shootPortraits](JobOutput& out) {
        Studio studio(*wardrobe, SkeletonModel());
        shootPortraits(studio, out);
        for (const WardrobeCategory& category : wardrobe->categories) {
            std::vector<SpritePicture> sprites;
            for (const WardrobeItem& item : category.items)
                if (!item.icon.empty()) sprites.push_back({item.icon, IconOf(item, *wardrobe, studio)});
            if (sprites.empty()) continue;
            out.Write(AtlasPath(category),
                      AtlasBundle(category.AtlasName(), PackAtlas(std::move(sprites), kIconUnits / kIconTexels)));
        }
    };
    plan.Add(std::move(job));
}

}  // namespace lark::bake
