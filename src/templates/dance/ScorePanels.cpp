// The card under each dancer after the dance. It hangs from its origin.
#include "dance/contest/GameDanceSceneManager.h"
#include "templates/dance/DanceParts.h"
#include "templates/kit/Motion.h"
#include "templates/kit/Sparkles.h"

namespace lark {
namespace {

const Vec2 kPanelSize{224, 240};
constexpr int kStars = 5;
constexpr float kSecondsPerStar = .24f;

// "Dance_UI_Star3_5" lights three stars and half of the fourth, one after another.
AnimationClip StarsClip(int halves) {
    AnimationClip clip("Dance_UI_Star" + std::to_string(halves / 2) + (halves % 2 ? "_5" : ""));
    // With 7 halves the loop runs for stars 0 to 3, since 3 * 2 < 7, and so lights four stars.
    for (int star = 0; star * 2 < halves; ++star) {
        const std::string name = "Star " + std::to_string(star);
        const float time = float(star) * kSecondsPerStar;
        // Starts lie .24 seconds apart but a star takes .35, so the next one swells while the last
        // is settling.
        clip.tracks.push_back({name, "scale", {{time, 0.f}, {time + .1f, 1.7f}, {time + .35f, 1.f, Ease::OutBack}}});
        // Set from time 0, before the star appears. With 7 halves, star 3 has 7 - 6 = 1 left and
        // is filled by half.
        clip.tracks.push_back({name, "fillAmount", {{0, halves - star * 2 == 1 ? .5f : 1.f}}});
        clip.events.push_back(SoundAt(time, "sfx_star"));
    }
    return clip;
}

void AddStars(SceneObject& card) {
    SceneObject& stars = card.AddChild("UI - Obj - Stars").SetLocalPosition({0, -44, 0});
    for (int star = 0; star < kStars; ++star) {
        // Integer division: 5 / 2 is 2, so the stars stand from -74 to 74, centred. An even count
        // would stand off centre.
        const auto socket = AddSprite(stars, kCommonAtlas, "star_empty").Width(42).At(float(star - kStars / 2) * 37, 0);
        // Hidden at scale zero until a clip lights it. The name must match the tracks of
        // StarsClip, and the fill mode is what lets fillAmount show half a star.
        AddSprite(socket, kCommonAtlas, "star").Named("Star " + std::to_string(star)).Width(44).Scale(0)->mode =
            SpriteWidget::Mode::FilledHorizontal;
    }
    for (int halves = 2; halves <= 2 * kStars; ++halves) AddClip(stars, StarsClip(halves));
}

void BuildPanel(SceneObject& root, int place) {
    // The pivot is the middle of the top edge, so heights inside the card run from 0 down to -240.
    const auto card = AddSliced(root, kCommonAtlas, place == 0 ? "cell_selected" : "panel", kPanelSize).Pivot({.5f, 1});
    AddStars(card);

    struct Part {
        const char *name, *icon;
        Vec2 position;
    };
    const Part parts[] = {{"Spa", "score_spa", {-76, -94}},
                          {"MakeUp", "score_makeup", {18, -94}},
                          {"DressUp", "score_dress", {-76, -138}},
                          {"Dance", "score_dance", {18, -138}}};
    for (const Part& part : parts) {
        const auto icon = AddSprite(card, kDanceAtlas, part.icon).Width(46).At(part.position);
        AddText(icon, "", 24, {54, 36})
            .Named(std::string("UI - Label - Score") + part.name)
            .Lines(1)
            .At(50, 0)
            .Tint(Palette::Plum);
    }

    const auto total = AddSliced(card, kCommonAtlas, "rounded", {160, 50}).At(8, -192);
    total.Tint(place == 0 ? Palette::Raspberry : Palette::Plum);
    AddSprite(total, kDanceAtlas, "medal_" + std::to_string(place + 1)).At(-72, 0);
    AddText(total, "", 34, {84, 46}).Named("UI - Label - ScoreTotal").Lines(1).At(2, 0);

    const auto newHigh =
        AddSprite(card, kDanceAtlas, "new_high").Named("UI - Sprite - NewHigh").Width(72).At(84, -194).Depth(6);
    newHigh.Turn(-12);
    // The clip moves nothing; it is there to sound at .25 seconds when the badge is enabled, just
    // before the sparkles at .3.
    AddClip(newHigh, AnimationClip("stamp", {}, {SoundAt(.25f, "sfx_success")})).playOnEnable = true;
    AddSparkleBurst(newHigh, 100)->settings.bursts = {{.3f, 18}};
    newHigh.Object().GetInChildren<ParticleSystem>()->settings.playOnEnable = true;

    AddClip(root,
            AnimationClip("arrive", {{"", "alpha", {{.35f, 0.f}, {.55f, 1.f}}}}, {SoundAt(.3f, "sfx_score_count")}))
        .playOnEnable = true;
    // The winner's card is foremost, and no two places share a depth.
    root.Add<Panel>().depth = kCornerDepth - place;
}

}  // namespace

void RegisterScorePanels(Catalog& catalog) {
    for (int place = 0; place < kDancerCount; ++place) {
        // The place is captured by value, so the builder keeps its own number after the loop moves
        // on.
        catalog.AddTemplate(GameDanceSceneManager::kScorePanels[place],
                            [place](SceneObject& root) { BuildPanel(root, place); });
    }
}

}  // namespace lark
