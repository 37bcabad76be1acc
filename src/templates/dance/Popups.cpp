// The contest's questions: how fast, how to play, go on, and once more.
#include "templates/kit/Popups.h"

#include "templates/dance/DanceParts.h"
#include "templates/kit/Motion.h"

namespace lark {
namespace {

// A card low on the screen, which leaves the dancers' faces in view. A short banner leaves room at its ends for the
// rivals' name tags.
Built<SpriteWidget> AddLowCard(SceneObject& ui, const std::string& name, Vec2 size, const std::string& titleKey,
                               float bannerWidth = 0) {
    const auto card = MakeCard(ui.AddChild(name).SetLocalPosition({0, size.y / 2 - 372, 0}), size);
    if (bannerWidth > 0) {
        AddBanner(card, titleKey, {0, size.y / 2 - 16}, bannerWidth);
    } else {
        AddTitle(card, titleKey);
    }
    return card;
}

// The large button that leads on.
void AddMainButton(SceneObject& card, GameButtonId id, const std::string& sprite, Vec2 position) {
    Breathe(AddIdButton(card, id, sprite, kCommonAtlas, Vec2(144)).At(position)->target->Object());
}

void AddDifficulty(SceneObject& ui, const std::string& name, bool firstRun) {
    // Short enough that the rivals show down to their feet above it, with their name tags, and with every button
    // inside it.
    const auto card = AddLowCard(ui, name, {640, 244}, "dance_choose", 390);
    const auto add = [&](GameButtonId id, const std::string& level, float x) {
        // The caption keeps clear of the card's border and its corner roses.
        const auto button = AddIdButton(card, id, level, kDanceAtlas, Vec2(120)).At(x, 4);
        Breathe(button->target->Object(), .05f, id == GameButtonId::Dance_Master ? kBeatSeconds : 3 * kBeatSeconds);
        AddCaption(card, "dance_" + level, 25, {200, 36}).At(x, -76).Lines(1);
    };
    add(GameButtonId::Dance_Beginner, "beginner", -85);
    add(GameButtonId::Dance_Master, "master", 160);
    AddIdButton(card, GameButtonId::Dance_Map, "map", kCommonAtlas, Vec2(84)).At(-254, -10);
    // Between the two choices, pointing at the slow one without hiding it.
    if (firstRun) Drift(AddSprite(card, kCommonAtlas, "hand").At(42, -40).Turn(40).Depth(5), {-14, 10}, .5f);
}

void AddContinue(SceneObject& ui) {
    const auto card = AddLowCard(ui, "UI Panel - Popup DanceContinue", {560, 270}, "dance_again");
    AddIdButton(card, GameButtonId::Dance_Map, "map").At(-105, -16);
    AddMainButton(card, GameButtonId::Dance_TryAgain, "retry", {90, -16});
}

// After her first contest, the way to a better result leads through the town.
void AddFirstContinue(SceneObject& ui) {
    const auto card = AddLowCard(ui, "UI Panel - Popup DanceContinue_01", {800, 320}, "dance_again");
    AddIdButton(card, GameButtonId::Dance_TryAgain, "retry").At(-280, -10);
    float x = -130;
    for (const char* activity : {"score_spa", "score_makeup", "score_dress"}) {
        AddSprite(card, kDanceAtlas, activity).Width(84).At(x, 28);
        x += 88;
    }
    Drift(AddSprite(card, kCommonAtlas, "chevron").At(124, 28), {14, 0}, .5f);
    AddCaption(card, "dance_prepare", 22, {370, 76}).At(-22, -64);
    AddMainButton(card, GameButtonId::Dance_Map, "map", {262, -10});
}

}  // namespace

void AddDancePopups(SceneObject& ui) {
    AddDifficulty(ui, "UI Panel - Popup DanceHardSelect", false);
    AddDifficulty(ui, "UI Panel - Popup DanceHardSelect_Tutorial", true);
    AddContinue(ui);
    AddFirstContinue(ui);
}

void BuildTutorialPopup(SceneObject& popup) {
    const auto card = MakeCard(popup, {720, 580});
    AddTitle(card, "dance_tutorial");
    const auto stage = AddSliced(card, kCommonAtlas, "panel_plum", {560, 310}).At(0, 52);
    AddTargetLesson(stage.Object().AddChild("Lesson"));
    // Wide enough for the hint to stand on one line in every language, and above the way on.
    AddCaption(card, "dance_tutorial_hint", 26, {640, 60}).At(0, -170);
    AddWayOnButton(card, GameButtonId::Dance_Tutorial_Close);
}

void BuildPausePopup(SceneObject& popup) {
    const auto card = MakeCard(popup, {560, 300});
    AddTitle(card, "dance_pause");
    AddIdButton(card, GameButtonId::Dance_Map, "map").At(-105, -16);
    AddMainButton(card, GameButtonId::Dance_Continue, "play", {90, -16});
}

}  // namespace lark
