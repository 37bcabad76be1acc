/*
 * Photographs the doll in many outfits, poses and views and writes each set as one PNG of
 * captioned tiles. WriteAll names the sheets and their columns, Write runs one shoot and saves
 * what it gathered, and the shoots dress and pose one shared studio, then call Add for each
 * picture. The studio keeps its outfit and pose from one picture to the next, so the order of
 * dressing, posing and adding matters throughout.
 */
#include "bake/studio/ContactSheets.h"

#include <fmt/core.h>

#include <set>

#include "bake/core/Files.h"
#include "bake/doll/figure/Face.h"
#include "bake/studio/Collage.h"
#include "bake/studio/Fittings.h"
#include "bake/studio/Icons.h"
#include "bake/studio/SliderPalette.h"

namespace lark::bake {
namespace {

// A framing is the point at the picture's middle, then the height it shows, then the turn and tilt
// of the view in degrees. A smaller height is a closer look.
const Framing kPortrait{{0, .579f, .03f}, .14f};
const Framing kFaceOnly{{0, .562f, .03f}, .098f};
const DollPose kEyesShut{.face = {.blink = {1, 1}}};

Framing Turned(Framing framing, float turn) {
    framing.turn = turn;
    return framing;
}

// Arms up and a leg out, to show where clothes tear or clip.
DollPose Stretching() {
    return {.pelvis = {0, 0, 3},
            .chest = {-3, 0, -9},
            .head = {0, -12, -7},
            .arm = {{{1, .66, .1}, {.8, 1, .25}, {1, .5, .1}, 20}, {{1, -.4, .25}, {.6, 1, .4}, {.5, 1, .1}, -85}},
            .leg = {{{-.06, -1, 0}, {-.06, -1, 0}, 20}, {{.2, -1, .25}, {.1, -1, -.45}, 25, 40}},
            .face = {.smile = .6f, .mouthOpen = .6f},
            .skirtFlare = {{12, 3, 0, 0, 0, 4, 12, 17}}};
}

// Holds references to the wardrobe, the model and the options, so all three must outlive it. The
// tiles belong to the sheet in the making and start empty for each one.
class Sheets {
public:
    Sheets(const Wardrobe& wardrobe, const Model& heroine, const SheetOptions& options)
        : mWardrobe(wardrobe),
          mHeroine(heroine),
          mOptions(options),
          mStudio(wardrobe, heroine),
          mLooks(ReadTable(wardrobe.folder / "looks.ini")) {}

    // The column counts fit the shoots, so that pictures to be compared share a row. Garments come
    // in fours, for example, so 8 columns show two garments side by side.
    int WriteAll() {
        for (const WardrobeCategory& category : mWardrobe.categories) {
            const std::string pack = category.row.Text("pack");
            if (pack == "dressup") Write("items_" + category.Name(), 8, [&] { ShootGarments(category); });
            if (pack == "dressup") Write("fitting_" + category.Name(), 4, [&] { ShootFittings(category); });
            if (pack == "makeup") Write("items_" + category.Name(), 5, [&] { ShootMakeUp(category); });
        }
        for (const char* pack : {"dressup", "makeup"})
            Write(std::string("icons_") + pack, 10, [&] { ShootIcons(pack); });
        Write("outfits_front", 8, [&] { ShootOutfits(0); });
        Write("outfits_back", 8, [&] { ShootOutfits(180); });
        Write("shoulders", 6, [&] { ShootShoulders(); });
        Write("headwear_on_hair", 8, [&] { ShootHeadwearOnHair(); });
        Write("dyes", 12, [&] { ShootDyes(); });
        Write("hair_dyes", 12, [&] { ShootHairDyes(); });
        Write("faces", 4, [&] { ShootFaces(); });
        Write("expressions", 4, [&] { ShootExpressions(); });
        Write("blink", 6, [&] { ShootBlink(); });
        Write("morphs", 6, [&] { ShootMorphs(); });
        Write("turnaround", 4, [&] { ShootTurnaround(); });
        Write("close_up", 2, [&] { ShootCloseUp(); });
        Write("close_up_hair", 6, [&] { ShootHairCloseUp(); });
        // The name carries the clip's, so a filter of "clip_" picks all the film strips and a
        // longer one a single strip.
        for (const auto& clip : mHeroine.clips) Write("clip_" + clip->Name(), 8, [&] { ShootClip(*clip); });
        if (!mOptions.moments.empty()) Write("moments", 4, [&] { ShootMoments(); });
        return mWritten;
    }

private:
    void Write(const std::string& name, int columns, const std::function<void()>& shoot) {
        // The filter matches any part of a name: "dyes" lets both "dyes" and "hair_dyes" through.
        // Without a filter the search succeeds at once and every sheet is made. It comes before
        // the shoot, so unwanted sheets cost no rendering.
        if (name.find(mOptions.only) == std::string::npos) return;
        // Besides dropping the last sheet's pictures, this restarts the count by which some shoots
        // choose her look.
        mTiles.clear();
        shoot();
        // TiledSheet takes its size from the first tile and would throw without one. A sheet left
        // out here is not counted either.
        if (mTiles.empty()) return;
        WriteBytes(mOptions.folder / (name + ".png"), EncodePng(TiledSheet(mTiles, columns)));
        ++mWritten;
    }

    // The picture is taken at once, so she must be dressed and posed before the call. Within a
    // sheet, width and height must stay the same, as the tiles are laid out by the size of the
    // first.
    void Add(std::string caption, const Framing& framing, int width, int height) {
        mTiles.push_back({std::move(caption), mStudio.Shoot(framing, width, height)});
    }

    // The look, with `first` and then the items asked for in place of its own.
    Outfit OutfitOf(const Row& look, std::vector<std::string> first = {}) const {
        first.insert(first.end(), mOptions.wear.begin(), mOptions.wear.end());
        return Outfit::OfLook(mWardrobe, look, first);
    }

    void ShootGarments(const WardrobeCategory& category) {
        const float scale = category.row.Number("focus_scale", 1);
        // The category's settings move and narrow the view. With neither set, it looks at .28 +
        // .05 = .33 and shows .74. A scale of 2 looks at .14 + .05 = .19 and shows .74 / 2^1.4,
        // about .28.
        const float focusHeight = (.28f - category.row.Number("focus_y", 0)) / scale + .05f;
        const Framing framing{{0, focusHeight, 0}, .74f / pow(scale, 1.4f)};
        for (const WardrobeItem& item : category.items) {
            std::vector names{item.Name()};
            names.insert(names.end(), mOptions.wear.begin(), mOptions.wear.end());
            mStudio.Dress(Outfit::Completed(mWardrobe, names));
            // Back to the plain pose each time, as the garment before left her stretching.
            mStudio.Pose(DollPose());
            Add(fmt::format("{}, {} triangles in all", item.Name(), mStudio.TriangleCount()), framing, 250, 340);
            Add("", Turned(framing, 75), 250, 340);
            Add("", Turned(framing, 180), 250, 340);
            mStudio.Pose(Stretching());
            Add("", Turned(framing, -20), 250, 340);
        }
    }

    void ShootFittings(const WardrobeCategory& category) {
        // Planning has already dressed and posed the studio for its own trials, so each fitting's
        // outfit and moment are set again before its picture.
        for (const Fitting& fitting : PlanFittings(mStudio, mWardrobe, category, mOptions.wear)) {
            mStudio.Dress(fitting.outfit);
            mStudio.Pose("dance", fitting.seconds);
            Add(fitting.item->Name(), fitting.framing, 480, 480);
        }
    }

    // Every neckline and every sleeve, as close as a pinch brings them.
    void ShootShoulders() {
        std::set<std::string> seen;
        mStudio.Pose(DollPose());
        for (const WardrobeCategory& category : mWardrobe.categories)
            for (const WardrobeItem& item : category.items) {
                if (!item.row.Has("sleeves")) continue;
                const bool newNeck = seen.insert(item.row.Text("neck")).second;
                // The sleeves are recorded before newNeck is looked at. The other way round, an
                // item with a new neckline would leave its sleeves unrecorded, and a later item
                // would be shown for them again.
                if (!seen.insert(item.row.Text("sleeves")).second && !newNeck) continue;
                mStudio.Dress(Outfit::Completed(mWardrobe, {item.Name()}));
                for (float turn : {55, 120}) Add(item.Name(), {{0, .462f, 0}, .15f, turn}, 330, 330);
            }
    }

    // Every band, tiara and crown on every hairstyle, turned to show both the front and the outline of her head.
    void ShootHeadwearOnHair() {
        // One known item stands for its category here, so hair_001 and accessories_001 must exist
        // in the wardrobe.
        const WardrobeCategory& hair = mWardrobe.CategoryOf(mWardrobe.Item("hair_001"));
        const WardrobeCategory& headwear = mWardrobe.CategoryOf(mWardrobe.Item("accessories_001"));
        // Posed once for the whole sheet: changing her outfit leaves the pose as it is.
        mStudio.Pose(DollPose());
        for (const WardrobeItem& style : hair.items)
            for (const WardrobeItem& item : headwear.items) {
                mStudio.Dress(Outfit::Completed(mWardrobe, {style.Name(), item.Name()}));
                Add(style.Name() + " " + item.Name(), {{0, .6f, 0}, .16f, 40, 12}, 300, 300);
            }
    }

    // Each dress as it comes, then in colours from along the slider.
    void ShootDyes() {
        const WardrobeCategory& dresses = mWardrobe.CategoryOf(mWardrobe.Item("dress_001"));
        const SliderPalette palette = SliderPalette::Read(mWardrobe.folder.parent_path());
        mStudio.Pose(DollPose());
        for (const WardrobeItem& dress : dresses.items)
            for (float value : {0.f, .19f, .37f, .5f, .64f, .73f}) {
                // A fresh outfit for each picture, so no dye carries over. The value 0 means
                // undyed, not the slider's start. Six pictures a dress put two dresses in a row of
                // 12.
                Outfit outfit = Outfit::Completed(mWardrobe, {dress.Name()});
                if (value > 0) outfit.dye = {palette.At(value), 1};
                mStudio.Dress(outfit);
                Add(value > 0 ? fmt::format("{} at {:.2f}", dress.Name(), value) : dress.Name(), {{0, .28f, 0}, .52f},
                    165, 220);
            }
    }

    // Each hairstyle as it comes, then in colours from all along the slider.
    void ShootHairDyes() {
        const WardrobeCategory& hair = mWardrobe.CategoryOf(mWardrobe.Item("hair_001"));
        const SliderPalette palette = SliderPalette::Read(mWardrobe.folder.parent_path());
        mStudio.Pose(DollPose());
        for (const WardrobeItem& style : hair.items)
            for (int step = 0; step < 12; ++step) {
                // Step 0 is the undyed hair, and steps 1 to 11 run from .09 to 1, the slider's
                // very end. The 12 pictures fill one row for each hairstyle.
                const float value = step / 11.f;
                Outfit outfit = Outfit::Completed(mWardrobe, {style.Name()});
                if (step > 0) outfit.hairDye = {palette.At(value), 1};
                mStudio.Dress(outfit);
                Add(step > 0 ? fmt::format("{} at {:.2f}", style.Name(), value) : style.Name(), {{0, .55f, 0}, .2f},
                    165, 200);
            }
    }

    void ShootMakeUp(const WardrobeCategory& category) {
        mStudio.Pose(DollPose());
        for (const WardrobeItem& item : category.items) {
            // Every item adds one tile, so the tile count is the item's number and the looks take
            // turns: with 5 looks, the sixth item gets the first look again. There must be at
            // least one look, or the remainder divides by zero.
            mStudio.Dress(OutfitOf(mLooks[mTiles.size() % mLooks.size()], {item.Name()}));
            Add(item.Name(), kFaceOnly, 400, 400);
        }
        // She still wears the last item, so this shows that one with her lids down.
        mStudio.Pose(kEyesShut);
        Add("eyes shut", kFaceOnly, 400, 400);
    }

    void ShootIcons(const std::string& pack) {
        for (const WardrobeCategory& category : mWardrobe.categories) {
            if (category.row.Text("pack") != pack) continue;
            std::vector<Image> icons = IconsOf(category, mWardrobe, mStudio);
            // IconsOf returns one icon for each item in the category's order, so the index finds
            // the name. The icons are finished pictures and go straight into the tiles, without
            // Add.
            for (size_t i = 0; i < icons.size(); ++i) mTiles.push_back({category.items[i].Name(), std::move(icons[i])});
        }
    }

    void ShootOutfits(float turn) {
        for (int i = 0; i < 24; ++i) {
            mStudio.Dress(Outfit::Random(mWardrobe, i));
            // A model without clips cannot dance, so she stretches instead. Otherwise the moments
            // lie 5.3 seconds apart, from 4 to 125.9. Front and back use the same numbers, so that
            // their tiles can be compared place by place.
            mHeroine.clips.empty() ? mStudio.Pose(Stretching()) : mStudio.Pose("dance", 4 + 5.3f * i);
            Add(fmt::format("{} triangles", mStudio.TriangleCount()), {{0, .35f, 0}, .8f, turn}, 250, 400);
        }
    }

    void ShootFaces() {
        // All looks with open eyes come first, then all of them again with the eyes shut.
        for (bool shut : {false, true})
            for (const Row& look : mLooks) {
                mStudio.Dress(OutfitOf(look));
                mStudio.Pose(shut ? kEyesShut : DollPose());
                Add(look.Name(), kPortrait, 480, 480);
            }
    }

    void ShootExpressions() {
        // Each has its caption, her face and the turn of the view. What a face leaves out keeps
        // its default.
        const std::tuple<const char*, FacePose, float> expressions[] = {
            {"laughs", {.blink = {1, 1}, .browRaise = .6f, .browTilt = .2f, .smile = 1, .mouthOpen = 1}, 0},
            {"sings", {.browRaise = .8f, .browTilt = .2f, .smile = .15f, .mouthOpen = .8f}, 0},
            {"cross", {.blink = {.25f, .25f}, .browRaise = -.6f, .browTilt = -1, .smile = -1}, 0},
            {"worried", {.gaze = 1, .browRaise = .5f, .browTilt = 1, .smile = -.6f, .mouthOpen = .3f}, 0},
            {"winks", {.blink = {1, 0}, .gaze = -1, .smile = 1}, 0},
            {"three quarters", {.smile = .5f, .mouthOpen = .5f}, 35},
            {"profile", {}, 90},
            {"half shut, turned", {.blink = {.6f, .6f}}, -50}};
        for (const auto& [name, face, turn] : expressions) {
            mStudio.Dress(OutfitOf(mLooks[mTiles.size() % mLooks.size()]));
            mStudio.Pose({.face = face});
            Add(name, Turned(kFaceOnly, turn), 480, 480);
        }
    }

    // A blink caught at moments along its way, facing and turned, close on her eyes.
    void ShootBlink() {
        mStudio.Dress(OutfitOf(mLooks.front()));
        // The turn is the outer loop, so each of the two rows of six follows one blink from open
        // to shut.
        for (float turn : {0.f, -40.f})
            for (float blink : {0.f, .3f, .5f, .7f, .85f, 1.f}) {
                mStudio.Pose({.face = {.blink = {blink, blink}}});
                Add(fmt::format("{:.2f}", blink), Turned({{0, .5615f, .03f}, .04f}, turn), 320, 200);
            }
    }

    void ShootMorphs() {
        Outfit outfit = Outfit::Completed(mWardrobe, mOptions.wear);
        for (int morph = 0; morph < FaceMorph::kCount; ++morph) {
            // Replaces the list instead of adding to it, so each picture shows one morph alone, at
            // 100.
            outfit.morphs = {{NameOfMorph(morph), 100}};
            mStudio.Dress(outfit);
            mStudio.Pose(DollPose());
            const bool showsInProfile = morph == FaceMorph::NoseHigh || morph == FaceMorph::NoseLow;
            Add(NameOfMorph(morph), Turned(kFaceOnly, showsInProfile ? 90 : 0), 330, 330);
        }
        mStudio.Pose(kEyesShut);
        // Counts through the enum from FaceBig to EyesNarrow, both included, so these pictures
        // depend on the order in which the morphs are declared.
        for (int morph = FaceMorph::FaceBig; morph <= FaceMorph::EyesNarrow; ++morph) {
            outfit.morphs = {{NameOfMorph(morph), 100}};
            mStudio.Dress(outfit);
            Add(NameOfMorph(morph), kFaceOnly, 330, 330);
        }
    }

    void ShootTurnaround() {
        mStudio.Dress(OutfitOf(mLooks[0]));
        for (float turn : {0, 80, 170, -25}) {
            // The one negative turn also marks the picture in which she stretches.
            mStudio.Pose(turn < 0 ? Stretching() : DollPose());
            Add(fmt::format("{} triangles", mStudio.TriangleCount()), Turned({}, turn), 480, 900);
        }
    }

    // At the size that the spa shows her.
    void ShootCloseUp() {
        mStudio.Dress(OutfitOf(mLooks[0]));
        mStudio.Pose(DollPose());
        for (float turn : {0, 35}) Add("", {{0, .572f, .02f}, .125f, turn}, 900, 768);
    }

    // Every hairstyle as close as the spa and the make-up room see her, where facets and steps show, and her crown
    // closer still.
    void ShootHairCloseUp() {
        const WardrobeCategory& hair = mWardrobe.CategoryOf(mWardrobe.Item("hair_001"));
        mStudio.Pose(DollPose());
        for (const WardrobeItem& style : hair.items) {
            // The style goes in first and the items asked for follow it. Four turns, the crown and
            // the view from above then make one row of six.
            mStudio.Dress(OutfitOf(mLooks[0], {style.Name()}));
            for (float turn : {35, -35, 60, 140}) Add(style.Name(), {{0, .575f, 0}, .13f, turn}, 450, 384);
            Add(style.Name() + ", crown", {{0, .605f, 0}, .07f, 25, 8}, 450, 384);
            Add(style.Name() + ", from above", {{0, .62f, -.01f}, .1f, 160, 60}, 450, 384);
        }
    }

    void ShootClip(const AnimationClip& clip) {
        const bool ofTheFace = clip.Name().starts_with("face") || clip.Name().starts_with("spa");
        // Longer clips get more pictures, in whole rows of 8: 40 seconds give 64, 10 give 24, 2
        // give 16 and 1 gives 8.
        const int frames = clip.Length() > 30 ? 64 : clip.Length() > 5 ? 24 : clip.Length() > 1.5f ? 16 : 8;
        mStudio.Dress(OutfitOf(mLooks[0]));
        for (int frame = 0; frame < frames; ++frame) {
            // Dividing by one less than the count puts the first picture at the clip's start and
            // the last exactly at its end. With 8 frames at the least, the divisor is never zero.
            const float seconds = clip.Length() * frame / (frames - 1);
            mStudio.Pose(clip.Name(), seconds);
            const Framing framing = ofTheFace ? Framing{{0, .565f, 0}, .18f} : Framing{{0, .37f, 0}, .82f};
            Add(fmt::format("{} {:.2f} s", clip.Name(), seconds), framing, 250, ofTheFace ? 250 : 340);
        }
    }

    // Moments of clips that need a closer look than a film strip gives, her arms and head filling the picture.
    void ShootMoments() {
        mStudio.Dress(OutfitOf(mLooks[0]));
        for (const std::string& moment : mOptions.moments) {
            const size_t at = moment.find('@');
            // A moment without its "@" is reported and passed over, and the others are still shot.
            if (at == std::string::npos) {
                fmt::print(stderr, "A moment is CLIP@SECONDS, not \"{}\"\n", moment);
                continue;
            }
            // A closer look may follow: the height at the picture's middle and how much of her it shows.
            const std::string clip = moment.substr(0, at);
            float seconds = 0, middle = .5f, height = .34f;
            std::sscanf(moment.c_str() + at + 1, "%f@%f@%f", &seconds, &middle, &height);
            mStudio.Pose(clip, seconds);
            for (float turn : {0, 40, -40, 180})
                Add(fmt::format("{} {:.2f} s, {:g} degrees", clip, seconds, turn), {{0, middle, 0}, height, turn}, 400,
                    400);
        }
    }

    const Wardrobe& mWardrobe;
    const Model& mHeroine;
    const SheetOptions& mOptions;
    Studio mStudio;
    std::vector<Row> mLooks;
    std::vector<Tile> mTiles;
    int mWritten = 0;
};

}  // namespace

int WriteContactSheets(const fs::path& wardrobeFolder, const fs::path& heroine, const SheetOptions& options) {
    // The model and the wardrobe live in this function until WriteAll returns, as Sheets only
    // refers to them. A file that yields no model stops the work before any sheet is written.
    const auto model = ReadGltf(ReadBytes(heroine), heroine.string());
    if (!model) throw std::runtime_error(heroine.string() + " is no model");
    const Wardrobe wardrobe = Wardrobe::Read(wardrobeFolder);
    return Sheets(wardrobe, *model, options).WriteAll();
}

}  // namespace lark::bake
