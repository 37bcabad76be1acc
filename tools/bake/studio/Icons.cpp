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

// A brow is shown over a shut eye, whose lashes then hang out of the picture, so that no dark iris takes the eye.
const CloseUp kCloseUps[] = {
    {"brow", {132, 104}, 172, -16, 1}, {"eye", {146, 24}, 246, -28},    {"lid", {140, 36}, 245, -24, 1},
    {"lips", {0, -160}, 140},          {"cheek", {122, -70}, 260, -22}, {"face", {0, -12}, 480},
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
            const Vec2 p = abs(Vec2(x, y) + .5f - half) / (half * .92f);
            image.At(x, y).a *= Clamp01((1 - std::cbrt(p.x * p.x * p.x + p.y * p.y * p.y)) * half);
        }
}

// A soft plum edge lets items stand out from the pale cell that the panel shows them on. Round white and pastel ones,
// which would fade into it, it is darker and reaches further out, so that a thin white frame still reads as a shape.
constexpr Vec3 kCell{245, 226, 242};  // between the ends of the cell's gradient
constexpr float kPaleWithin = 120;    // how near in colour to the cell an item is pale

Image Edged(const Image& image) {
    constexpr int kReach = 3;
    Image edged(image.width, image.height, {0x6c, 0x3c, 0x88, 0});
    for (int y = kReach; y < image.height - kReach; ++y)
        for (int x = kReach; x < image.width - kReach; ++x) {
            int near = 0, wide = 0;
            Vec3 colour(0);
            for (int dy = -kReach; dy <= kReach; ++dy)
                for (int dx = -kReach; dx <= kReach; ++dx) {
                    const Color32 c = image.At(x + dx, y + dy);
                    if (std::max(abs(dx), abs(dy)) < kReach) near += c.a;
                    wide += c.a, colour += Vec3(c.r, c.g, c.b) * float(c.a);
                }
            const float pale = wide ? Clamp01(1 - distance(colour / float(wide), kCell) / kPaleWithin) : 0;
            const int own = image.At(x, y).a, strength = int(mix(near / 16.f, wide / 24.f, pale)) - 2 * own;
            edged.At(x, y).a = std::clamp(strength, 0, std::min(int(130 + 90 * pale), 255 - own));
        }
    Paste(edged, image);
    return edged;
}

std::optional<CloseUp> CloseUpOf(const Row& settings) {
    const auto closeUp = std::ranges::find(kCloseUps, settings.Text("view", ""), &CloseUp::name);
    if (closeUp == std::end(kCloseUps)) return std::nullopt;
    return *closeUp;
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

// Her skin where the item lies on it and a little above, fading out, so that a strap or a cuff sits on a foot or a
// hand. `worn` is the picture of the item on her, `alone` the same picture without her.
Image OnSkin(const Image& alone, Image worn, float fade) {
    std::vector<float> top(alone.width, -1e9f);  // rows count up from the bottom
    for (int x = 0; x < alone.width; ++x)
        for (int y = 0; y < alone.height; ++y)
            if (alone.At(x, y).a > 8) top[x] = float(y);
    // Beside the item her skin fades as fast as above it.
    const int reach = int(fade);
    for (int x = 0; x < worn.width; ++x) {
        float from = -1e9f;
        for (int near = std::max(0, x - reach); near <= std::min(alone.width - 1, x + reach); ++near)
            from = std::max(from, top[near] - float(std::abs(near - x)));
        for (int y = 0; y < worn.height; ++y)
            if (alone.At(x, y).a <= 8) worn.At(x, y).a = uint8_t(worn.At(x, y).a * Clamp01(1 - (y - from) / fade));
    }
    return worn;
}

// Earrings and gloves are worn too far apart for one picture, so the right one is shown twice, each in a picture
// half as wide as it is high.
Image Paired(Image one) {
    Image icon(2 * kIconTexels, 2 * kIconTexels);
    Paste(icon, one, 0);
    for (int y = 0; y < one.height; ++y) std::reverse(&one.At(0, y), &one.At(0, y) + one.width);
    Paste(icon, one, kIconTexels);
    return icon;
}

// How she stands for an item's icon and what the picture holds, before it is fitted to the item.
struct Staging {
    std::string view;
    Framing framing;
    bool fixed = false;  // the table gives the frame
    float aspect = 1;    // of the picture, wide by high
    Outfit skin;         // the item on her bare skin, where the icon shows her skin under it
    bool bust = false;   // her head and bare shoulders, cut round
};

Outfit OnBareSkin(const WardrobeItem& item, const Wardrobe& wardrobe) {
    Outfit outfit = Outfit::Completed(wardrobe, {item.Name()});
    std::erase_if(outfit.items, [&](const WardrobeItem* worn) {
        return worn != &item && wardrobe.CategoryOf(*worn).Name() != "body";
    });
    return outfit;
}

// The item as its icon shows it, on her skin where the table asks, in a picture of the staging's shape. It leaves her
// dressed as the staging found her.
Image ShootStaged(const WardrobeItem& item, const Staging& staging, const Framing& framing, int height,
                  Studio& studio) {
    const int width = int(std::lround(height * staging.aspect));
    Image picture = studio.Shoot(framing, width, height);
    if (staging.skin.items.empty()) return picture;
    studio.Dress(staging.skin);
    picture = OnSkin(picture, studio.Shoot(framing, width, height), height / 20.f);
    studio.Dress({{&item}});
    return picture;
}

// "item" shows it alone, "head" on her head alone, "worn" on the whole doll, and "pair" the right one twice.
Staging Stage(const WardrobeItem& item, const Row& settings, const Wardrobe& wardrobe, Studio& studio) {
    Staging staging{.view = settings.Text("view", "item")};
    const std::string& view = staging.view;
    if (view == "pair") {
        const ArmPose hanging{{.6f, -1, 0}, {.12f, -1, 0}, {.12f, -1, 0}, 90};
        studio.Dress({{&item}});
        studio.Pose({.arm = {hanging, hanging}});
        staging.framing = studio.Frame({&item}, 0, 0, true);
        staging.aspect = .5f;
        if (settings.Flag("icon_skin")) staging.skin = OnBareSkin(item, wardrobe);
        return staging;
    }
    if (view != "item" && view != "head" && view != "worn") settings.Fail("names an unknown view");
    // On her head, her skin below it is her bare shoulders.
    const bool bust = staging.bust = view == "head" && settings.Flag("icon_skin");
    if (settings.Flag("icon_skin") && view == "worn") settings.Fail("shows her skin in a view that has it anyway");
    Outfit outfit = Outfit::Completed(wardrobe, {item.Name()});
    std::erase_if(outfit.items, [&](const WardrobeItem* worn) {
        const WardrobeCategory& category = wardrobe.CategoryOf(*worn);
        const bool onHead = category.Name() == "face" || category.Name() == "hair" ||
                            category.row.Text("pack") == "makeup" || (bust && category.Name() == "body");
        return worn != &item && (view == "item" || (view == "head" && !onHead));
    });
    if (settings.Flag("icon_skin") && view == "item") staging.skin = OnBareSkin(item, wardrobe);
    studio.Dress(outfit);
    // Legs apart tell trousers from a skirt, and arms down leave a top more room.
    const Vec3 leg{settings.Number("icon_stance", 0), -1, 0};
    DollPose pose{.leg = {{leg, leg}, {leg, leg}}};
    if (view == "item") pose.arm[0] = pose.arm[1] = {{.42, -1, 0}, {.3, -1, .1}, {.3, -1, .1}};
    studio.Pose(pose);
    staging.framing = studio.Frame(view == "head" ? outfit.items : std::vector{&item}, settings.Number("icon_turn", 0),
                                   settings.Number("icon_tilt", view == "item" ? 8 : 0));
    if (const auto frame = settings.Words("icon_frame"); !frame.empty()) {
        if (frame.size() != 3) settings.Fail("has an icon_frame that is not \"x y height\"");
        staging.framing.centre = {settings.ToNumber(frame[0]), settings.ToNumber(frame[1]), 0};
        staging.framing.height = settings.ToNumber(frame[2]);
        staging.fixed = true;
    }
    return staging;
}

// The box round what a picture shows, in shares of its height from its centre, right and up.
struct Extent {
    Vec2 low{1e9f}, high{-1e9f};
    bool Empty() const { return low.x > high.x; }
    Vec2 Centre() const { return (low + high) / 2.f; }
    // The height of the least picture of the same shape that holds it.
    float Size(float aspect) const { return std::max(high.y - low.y, (high.x - low.x) / aspect); }
};

Extent ExtentOf(const Image& picture) {
    Extent extent;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.At(x, y).a > 8) {
                const Vec2 at =
                    Vec2(x + .5f - picture.width / 2.f, y + .5f - picture.height / 2.f) / float(picture.height);
                extent.low = min(extent.low, at);
                extent.high = max(extent.high, at);
            }
    return extent;
}

// The bounds of the item's vertices miss what perspective brings nearer, so a wide first picture finds where it
// really lies: the framing comes back centred on it, as high as the least picture that holds it.
Framing Fitted(const WardrobeItem& item, const Staging& staging, Studio& studio) {
    constexpr float kRoom = 1.6f;
    constexpr int kProbe = 256;
    Framing framing = staging.framing;
    for (int pass = 0; pass < 2; ++pass) {
        Framing wide = framing;
        wide.height *= kRoom;
        const Extent extent = ExtentOf(ShootStaged(item, staging, wide, kProbe, studio));
        if (extent.Empty()) return staging.framing;
        const Quat rotation = CameraRotation(framing.turn, framing.tilt);
        const Vec2 shift = extent.Centre() * wide.height;
        framing.centre += rotation * Vec3(shift, 0);
        framing.height = extent.Size(staging.aspect) * wide.height;
    }
    return framing;
}

std::string AtlasPath(const WardrobeCategory& category) {
    return kBundleFolder + ("styles/" + category.AtlasName() + ".atlab");
}

}  // namespace

std::vector<Image> IconsOf(const WardrobeCategory& category, const Wardrobe& wardrobe, Studio& studio) {
    // First each item's own frame, so that a category's items are all shown at one scale: small things small,
    // though never so small that the child cannot see them.
    struct Planned {
        Row settings;
        Staging staging;
        Framing framing;
    };
    std::vector<Planned> plans;
    std::map<std::string, float> largest;  // of each view's frames
    for (const WardrobeItem& item : category.items) {
        Planned& plan = plans.emplace_back(Planned{SettingsOf(item, wardrobe)});
        if (item.design.icon || CloseUpOf(plan.settings)) continue;
        plan.staging = Stage(item, plan.settings, wardrobe, studio);
        plan.framing = plan.staging.fixed ? plan.staging.framing : Fitted(item, plan.staging, studio);
        if (!plan.staging.fixed) largest[plan.staging.view] = std::max(largest[plan.staging.view], plan.framing.height);
    }
    std::vector<Image> icons;
    for (size_t i = 0; i < plans.size(); ++i) {
        const WardrobeItem& item = category.items[i];
        Planned& plan = plans[i];
        if (item.design.icon) {
            icons.push_back(Svg::FromText(item.design.icon->svg).Render(kIconTexels, kIconTexels));
            continue;
        }
        Image icon;
        if (const auto closeUp = CloseUpOf(plan.settings)) {
            icon = ShootCloseUp(item, FramedOn(*closeUp, plan.settings), wardrobe, studio);
        } else {
            Framing framing = plan.framing;
            if (!plan.staging.fixed) {
                const float least = largest[plan.staging.view] * plan.settings.Number("icon_least", .6f);
                framing.height = std::max(framing.height, least) * plan.settings.Number("icon_margin", 1.1f);
            }
            // Posed and dressed again, as the other items' frames were found since.
            Stage(item, plan.settings, wardrobe, studio);
            icon = ShootStaged(item, plan.staging, framing, 2 * kIconTexels, studio);
            if (plan.staging.view == "pair") icon = Paired(std::move(icon));
            if (plan.staging.view == "worn" || plan.staging.bust) CutRound(icon);
        }
        icon = Edged(Halved(icon));
        BleedColors(icon);
        icons.push_back(std::move(icon));
    }
    return icons;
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
            if (!category.HasIcons()) continue;
            std::vector<SpritePicture> sprites;
            std::vector<Image> icons = IconsOf(category, *wardrobe, studio);
            for (size_t i = 0; i < icons.size(); ++i)
                if (!category.items[i].icon.empty()) sprites.push_back({category.items[i].icon, std::move(icons[i])});
            if (sprites.empty()) continue;
            out.Write(AtlasPath(category),
                      AtlasBundle(category.AtlasName(), PackAtlas(std::move(sprites), kIconUnits / kIconTexels)));
        }
    };
    plan.Add(std::move(job));
}

}  // namespace lark::bake
