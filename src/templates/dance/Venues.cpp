// The two places to dance. Each is a toy theatre: one opaque wall, one opaque floor, and small cut-outs between them.
#include "dance/venue/SpectrumMeter.h"
#include "templates/dance/DanceParts.h"
#include "templates/kit/Motion.h"
#include "templates/kit/Sparkles.h"

namespace lark {
namespace {

constexpr float kWallZ = -.9f;
const Vec2 kFloorSize{3000, 1800};
constexpr int kMeterBands = 12;

// Within a set, from back to front.
constexpr int kShellDepth = 0, kFarDepth = 1, kPropDepth = 2, kNearDepth = 3;

// It fades in whenever it returns from a show time.
SceneObject& CreateDecor(const std::string& tag, int depth) {
    SceneObject& set = AddSet(CreateObject(tag).SetTag(tag), depth);
    AddClip(set, AnimationClip("return", {{"", "alpha", {{0, 0.f}, {.7f, 1.f, Ease::InOutSine}}}})).playOnEnable = true;
    return set;
}

void AddShell(SceneObject& set, const std::string& venue, Vec2 wallSize) {
    AddTexture(AddFloorMark(set, 0, kWallZ), venue + "_floor").Size(kFloorSize).Pivot({.5f, 1}).Depth(kShellDepth);
    // Its mirror image carries it on to either side. It dips below the floor's edge, which leaves no crack.
    for (const float side : {-1.f, 0.f, 1.f}) {
        const auto wall = AddTexture(AddMark(set, {side * (wallSize.x - 1), -3}, kWallZ), venue + "_wall");
        wall.Size(wallSize).Pivot({.5f, 0}).Depth(kShellDepth);
        if (side != 0) wall->uvRect = {1, 0, -1, 1};
    }
}

Built<SpriteWidget> Stand(SceneObject& set, const std::string& sprite, float x, float z, int depth = kPropDepth) {
    return AddSprite(AddMark(set, {x, 0}, z), kStageAtlas, sprite).Pivot({.5f, .06f}).Depth(depth);
}

Built<SpriteWidget> Hang(SceneObject& set, const std::string& sprite, Vec2 position, float z) {
    return AddSprite(AddMark(set, position, z), kStageAtlas, sprite).Pivot({.5f, .92f}).Depth(kPropDepth);
}

// The low notes stand beside the arch, and the high ones further out. Each venue lights its own kind of column,
// a little uneven in height and spacing so that the row reads as part of the place and not as a grid.
void AddMeter(SceneObject& set, const std::string& sprite) {
    SceneObject& row = AddMark(set, {0, 0}, kWallZ + .12f).SetName("spectrumMeterPrefab");
    auto& meter = row.Add<SpectrumMeter>();
    meter.bands.resize(kMeterBands);
    for (int band = 0; band < kMeterBands; ++band) {
        const float unevenness = float((band * 7) % 5 - 2);
        for (const float side : {-1.f, 1.f}) {
            const auto column = AddSprite(row, kStageAtlas, sprite).Pivot({.5f, 0}).Depth(kFarDepth);
            column.Scale(1 + .05f * unevenness * side);
            column.At(side * (300 + 30 * float(band) + 3 * unevenness), 4)->mode = SpriteWidget::Mode::FilledVertical;
            meter.bands[band].columns.push_back(column);
        }
    }
}

void AddSpotlights(SceneObject& set, Color left, Color right) {
    for (const float side : {-1.f, 1.f}) {
        SceneObject& lamp = AddMark(set, {side * 430, 640}, -.45f).SetLocalEuler({0, 0, -side * 22});
        Sway(AddBeam(lamp, side < 0 ? left : right, {250, 720}), side * 13, 4 * kBeatSeconds);
    }
}

void AddLanterns(SceneObject& set, float side) {
    constexpr float kZ = kWallZ + .04f, kSpan = 760, kSag = 100, kCount = 7;
    constexpr const char* kLanterns[] = {"lantern_gold", "lantern_berry", "lantern_teal", "lantern_rose"};
    const Vec2 post(side * 180, 415);
    AddSprite(AddMark(set, post, kZ), kStageAtlas, "cord").Pivot({side < 0 ? 1 : 0, .96f}).Depth(kFarDepth);
    for (int i = 0; i < kCount; ++i) {
        const float along = (float(i) + .6f) / kCount;
        const Vec2 hook = post + Vec2(side * kSpan * along, -4 * kSag * along * (1 - along));
        Sway(Hang(set, kLanterns[i % 4], hook, kZ), i % 2 ? 9.f : -9.f, 2 * kBeatSeconds + .07f * float(i));
    }
}

// The steps that every venue ends with, after its own.
std::vector<std::function<void()>> FinishVenue(std::vector<std::function<void()>> steps, const std::string& sky,
                                               const std::string& shower) {
    steps.insert(steps.end(), {[=] { CreateShowTimeSky(sky); }, [=] { FinishShowTime(shower); },
                               [] {
                                   CreateAwardEffects();
                                   CreateCameraRigs();
                               }});
    return steps;
}

SceneObject& Set(const char* tag) { return *FindWithTag(tag); }

}  // namespace

// Each is built in a few steps, a frame apart, behind the curtain: the whole of one is too much for a frame.
std::vector<std::function<void()>> BallroomSteps() {
    return FinishVenue(
        {[] {
             SceneObject& hall = CreateDecor("DanceScene", 1);
             AddShell(hall, "ballroom", {1700, 724});
         },
         [] {
             SceneObject& hall = Set("DanceScene");
             AddMeter(hall, "meter_crystal");
             for (const float side : {-1.f, 1.f}) {
                 Sway(Hang(hall, "chandelier", {side * 390, 650}, -.65f), side * 1.6f, 4 * kBeatSeconds);
                 Sway(Stand(hall, "balloons", side * 545, -.3f).Scale(1.35f), side * 5, 2 * kBeatSeconds);
                 Stand(hall, "vase", side * 560, .35f, kNearDepth);
                 Stand(hall, "vase", side * 800, -.4f);
             }
         },
         [] {
             SceneObject& lights = CreateDecor("DanceSceneEffect", 2);
             AddSpotlights(lights, Color::Hex(0xfff0b0, .45f), Color::Hex(0xffffff, .45f));
             AddTwinkles(AddMark(lights, {0, 340}, -.6f), {1400, 380}, 7);
             AddFloaters(AddMark(lights, {0, 560}, -.5f), "particle_petal", {1400, 60}, {8, -95}, 2.5f, 6.5f);
         }},
        "ballroom_sky", "particle_heart");
}

std::vector<std::function<void()>> StarlitGardenSteps() {
    return FinishVenue({[] {
                            SceneObject& garden = CreateDecor("DanceScene", 1);
                            AddShell(garden, "starlight", {1860, 734});
                        },
                        [] {
                            SceneObject& garden = Set("DanceScene");
                            AddMeter(garden, "meter_lupin");
                            for (const float side : {-1.f, 1.f}) {
                                AddLanterns(garden, side);
                                Stand(garden, "street_lamp", side * 575, -.2f);
                                Stand(garden, "flowers", side * 760, -.1f);
                                Sway(Stand(garden, "flowers", side * 570, .8f, kNearDepth).Scale(.8f), side * 1.5f,
                                     2 * kBeatSeconds);
                            }
                        },
                        [] {
                            SceneObject& lights = CreateDecor("DanceSceneEffect", 2);
                            AddSpotlights(lights, Color::Hex(0xffb3e1, .4f), Color::Hex(0xa5efff, .4f));
                            AddTwinkles(AddMark(lights, {0, 440}, -.85f), {1600, 260}, 6);
                            AddFloaters(AddMark(lights, {0, 110}, -.5f), "particle_glow", {1500, 200}, {4, 26}, 5, 5)
                                ->settings.colors = {Palette::Gold, Palette::Cream, Palette::Mint};
                        }},
                       "starlight_sky", "particle_star");
}

}  // namespace lark
