// What lies over the dance: the ranking, the combo, the calls that start a stretch, and the layers of targets and
// panels.
#include "dance/contest/GameDanceSceneManager.h"
#include "dance/targets/GameUIScoreEffects.h"
#include "dance/venue/DanceSceneShowTimeStartEffect.h"
#include "templates/dance/DanceParts.h"
#include "templates/kit/Motion.h"
#include "templates/kit/Popups.h"
#include "templates/kit/Sparkles.h"

namespace lark {
namespace {

// The higher depth lies in front, so targets cover the calls, and the calls cover the ranking and
// the combo.
constexpr int kHudDepth = 5, kCallDepth = 10, kTargetDepth = 20;
// Calls stand above the dancers' heads.
constexpr float kCallY = 296;
// Two beats of 60 / 130 seconds, about .92 in all, so the calls change on the beat.
constexpr float kCountSeconds = 2 * kBeatSeconds;

// The row is itself a label, left empty here, with plate, badge and score as its children, so that
// moving the row carries them along.
void AddRankingRow(SceneObject& ranking, int dancer, const std::string& name) {
    const bool hers = dancer == kHeroine;
    // The colours and badges of the name tags on the stage.
    constexpr Color kPlates[] = {Palette::Raspberry, Palette::Mint, Palette::Lilac};
    const Color ink = hers ? Color::White : Palette::Plum;
    // Her label lies at 6 and its plate at 5, above the others' 3 and 2, so her row stays in front
    // where rows overlap.
    const auto row = AddText(ranking, "", 20, {84, 36}).Named(name).Lines(1).Tint(ink).Depth(hers ? 6 : 3);
    // The medals take their heights from the same function, so at the start dancer 0 stands beside
    // the first medal.
    row.At(GameDanceSceneManager::RankingRowPosition(dancer));
    HoldSound(row, "sfx_rank");
    AddSliced(row, kCommonAtlas, "rounded", {200, 48}).At(16, 0).Tint(kPlates[dancer]).Depth(row->depth - 1);
    AddSprite(row, kDanceAtlas, "badge_" + std::to_string(dancer)).Width(44).At(-62, 0);
    AddText(row, "0", 26, {62, 40}).Named(name + " - Score").Lines(1).At(78, 0).Tint(ink);
}

void AddRanking(SceneObject& ui) {
    // Both are measured from the top right corner. Away puts the backing's left edge at 200 - 12 -
    // 133 = 55, beyond the screen's edge.
    const Vec3 shown(-128, -90, 0), away(200, -90, 0);
    SceneObject& ranking = AddPanel(AddAnchor(ui, Side::TopRight), "UI - Texture - Score BG", kHudDepth).At(away);
    AddSliced(ranking, kCommonAtlas, "rounded", {266, 182}).At(-12, -8).Tint(Palette::Plum.WithAlpha(.55f));
    for (int place = 0; place < kDancerCount; ++place) {
        AddSprite(ranking, kDanceAtlas, "medal_" + std::to_string(place + 1))
            .Width(44)
            .At(-116, GameDanceSceneManager::RankingRowPosition(place).y)
            .Depth(1);
    }
    AddRankingRow(ranking, 0, "Label - Zimo");
    AddRankingRow(ranking, 1, "Label - Dancer1");
    AddRankingRow(ranking, 2, "Label - Dancer2");
    // The empty target is the panel itself. Appearing ends at the position where disappearing
    // begins, so the two clips join without a jump.
    AddClip(ranking,
            AnimationClip("Dance_UI_Ranking_Appear", {{"", "position", {{0, away}, {.5f, shown, Ease::OutBack}}}}));
    AddClip(ranking,
            AnimationClip("Dance_UI_Ranking_DisAppear", {{"", "position", {{0, shown}, {.4f, away, Ease::InBack}}}}));
}

void AddCombo(SceneObject& ui) {
    const auto combo = AddPanel(AddAnchor(ui, Side::TopLeft), "Sprite - Combo", kHudDepth).At(176, -67);
    Breathe(AddSprite(combo, kCommonAtlas, "heart").Width(64), .12f, kBeatSeconds / 2);
    auto& counter = *combo.Add<GameUIScoreEffects>();
    counter.mFirstObj = AddSprite(combo, kDanceAtlas, "0").At(58, 0).Object();
    counter.mSecondObj = AddSprite(combo, kDanceAtlas, "0").At(102, 0).Object();
    counter.mThirdObj = AddSprite(combo, kDanceAtlas, "0").At(146, 0).Object();
}

void AddGo(SceneObject& call) {
    SceneObject& go = call.AddChild("Go");
    for (const float side : {-1.f, 1.f})
        AddSprite(go, kDanceAtlas, "score_dance").Width(84).At(side * 185, 0).Turn(-side * 12);
    AddShout(go, "dance_go", 84, {280, 130}).Tint(Palette::Gold);
}

void AddReadyGo(SceneObject& ui) {
    SceneObject& call = AddPanel(ui, "UI - Texture - Read GO", kCallDepth).At(0, kCallY);
    AddShout(call, "dance_ready", 72, {440, 120}).Named("Ready");
    AddGo(call);
    // Ready shows from 0 to .92 seconds and Go from there to 1.85; one sound, started at 0, serves
    // both.
    AddClip(call,
            AnimationClip("ready_go", {Pop("Ready", 0, kCountSeconds), Pop("Go", kCountSeconds, 2 * kCountSeconds)},
                          {SoundAt(0, "sfx_ready_go")}));
}

void AddCountdown(SceneObject& ui) {
    SceneObject& call = AddPanel(ui, "UI - Texture - 321", kCallDepth).At(0, kCallY);
    AnimationClip clip("countdown", {}, {SoundAt(0, "sfx_countdown")});
    // These names are also the targets of the tracks below. Go is the child that AddGo makes, so a
    // new name there must be repeated here.
    const char* steps[] = {"count_3", "count_2", "count_1", "Go"};
    for (int i = 0; i < 3; ++i) AddSprite(call, kDanceAtlas, steps[i]).Height(160);
    AddGo(call);
    // Each step ends as the next begins: count_1, at index 2, runs from 1.85 to 2.77 seconds.
    for (int i = 0; i < 4; ++i)
        clip.tracks.push_back(Pop(steps[i], float(i) * kCountSeconds, float(i + 1) * kCountSeconds));
    AddClip(call, std::move(clip));
}

void AddShowTime(SceneObject& ui) {
    SceneObject& call = AddPanel(ui, "Show Time", kCallDepth).Tag("DanceShowTime");
    call.Add<DanceSceneShowTimeStartEffect>();
    HoldSound(call, "sfx_showtime");
    // One soft flare hides the change of scenery.
    AddTexture(call, "texture_fade_white").Named("Flare").Stretched().Tint(Palette::Cream.WithAlpha(0));

    SceneObject& title = call.AddChild("Title").SetLocalPosition({0, kCallY, 0}).SetLocalScale(Vec3(0));
    AddShout(title, "dance_show_time", 72, {520, 120}).Tint(Palette::Gold).Depth(1);
    for (const float side : {-1.f, 1.f}) {
        AddSprite(title, kCommonAtlas, "star").At(side * 310, 0).Turn(-side * 14).Depth(1);
        // Children of the call, not of the title, so the title's scale does not act on them;
        // kCallY is therefore added again.
        AddSparkleBurst(call, 220).At(side * 330, kCallY);
    }
    // The flare jumps to full at once and is gone by .7 seconds, while the title grows from .2 and
    // has left by 2.8.
    AddClip(call,
            AnimationClip("Dance_UI_ShowTime_Appear",
                          {{"Flare", "alpha", {{0, 1.f}, {.7f, 0.f, Ease::InOutSine}}}, Pop("Title", .2f, 2.8f)}));
}

void AddAllCombo(SceneObject& ui) {
    SceneObject& award = AddPanel(ui, "Sprite - AllCombo", kCallDepth).At(0, kCallY + 10);
    SceneObject& body = award.AddChild("Body");
    AddBanner(body, "dance_all_combo", {0, 0}, 480);
    for (const float side : {-1.f, 1.f})
        AddSprite(body, kCommonAtlas, "heart").At(side * 200, 8).Turn(-side * 14).Depth(3);
    // The clips differ only in name. The award stays at scale zero until 3 seconds after the
    // start, when the sound also comes, and is gone at 7.
    for (const char* name : GameDanceSceneManager::kAllComboClips)
        AddClip(award, AnimationClip(name, {Pop("Body", 3, 7)}, {SoundAt(3, "sfx_success")}));
}

}  // namespace

void BuildDanceUi(SceneObject& ui) {
    AddMapButton(ui).Named("UI - Sprite Button (map)");
    AddSwitchButton(AddAnchor(ui, Side::TopLeft).Add<Panel>().Depth(kCornerDepth), GameButtonId::Dance_Pause, "pause",
                    "play")
        .At(-67, -67);
    AddRanking(ui);
    AddCombo(ui);
    AddReadyGo(ui);
    AddCountdown(ui);
    AddShowTime(ui);
    AddAllCombo(ui);
    // An empty layer above the calls, for the targets of the dance.
    AddPanel(ui, "Targets", kTargetDepth).Tag("DanceButtonPos");
    AddPanel(ui, "Score Panels", kHudDepth).Tag("DanceScorePos");
    AddDancePopups(ui);
}

}  // namespace lark
