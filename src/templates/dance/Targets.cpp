// The tap targets with their rings and judgement labels.
#include "dance/targets/DanceSceneButtonClick.h"
#include "dance/targets/DanceSceneButtonDoubleClick.h"
#include "engine/ui/ClickSound.h"
#include "templates/dance/DanceParts.h"
#include "templates/kit/Motion.h"
#include "templates/kit/Sparkles.h"

namespace lark {
namespace {

using Target = DanceSceneButton;

// The ring meets the button's rim at a scale of 0.5, which it reaches on the beat, a second after it appears.
constexpr float kShowSeconds = 1.5f, kWidestRing = 1.5f;
constexpr float kTouchSize = 140;
constexpr int kLabelDepth = 19;  // under the targets, which must never be hidden

// The text key also serves as the name of the label's panel. A null sound, as for good and cool,
// leaves the label's clip without an event.
struct Verdict {
    const char* textKey;
    Color color;
    const char* sound;
};
// By score, which is also the number of stars.
constexpr Verdict kVerdicts[] = {
    {"dance_miss", Palette::Lilac, "sfx_dance_miss"},
    {"dance_good", Color::White, nullptr},
    {"dance_cool", Palette::Mint, nullptr},
    {"dance_perfect", Palette::Gold, "sfx_dance_perfect"},
};

// The score indexes kVerdicts, so it must lie between 0 and 3. The stars fan out about the middle:
// for 3, side runs -1, 0, 1, which gives x of -46, 0, 46, heights of 16, 26, 16 and a larger star
// in the centre. For 2, side is -.5 and .5, so both stars are 50 wide at height 21. For 0 the loop
// draws nothing, and the miss picture takes the place of the stars.
void DrawVerdict(SceneObject& body, int score) {
    if (score == Target::kMiss) AddSprite(body, kDanceAtlas, "miss").At(0, 22);
    for (int star = 0; star < score; ++star) {
        const float side = float(star) - float(score - 1) / 2;
        AddSprite(body, kCommonAtlas, "star")
            .Width(side == 0 ? 62 : 50)
            .At(side * 46, 26 - std::abs(side) * 10)
            .Turn(-side * 16);
    }
    AddShout(body, kVerdicts[score].textKey, 28, {160, 44}).At(0, -28).Tint(kVerdicts[score].color);
}

// The label is made ahead of time and stays hidden. Its clip is not set to play on enable here,
// unlike the show clip, so whoever reveals the label has to start it. The tracks find the child by
// the name "Body", so the two must change together.
SceneObject& AddVerdict(SceneObject& button, int score) {
    SceneObject& label = AddPanel(button, kVerdicts[score].textKey, kLabelDepth).Hidden();
    DrawVerdict(label.AddChild("Body"), score);
    // Within .9 s a label with stars rises by 34 and a miss sinks by 18. The whole panel fades
    // from .55 s on and is clear when the movement ends.
    AnimationClip clip(Target::kLabelClip, {Pop("Body", 0),
                                            {"Body", "position", {{0, Vec3(0)}, {.9f, {0, score > 0 ? 34.f : -18.f}}}},
                                            {"", "alpha", {{.55f, 1.f}, {.9f, 0.f}}}});
    if (kVerdicts[score].sound) clip.events = {SoundAt(0, kVerdicts[score].sound)};
    AddClip(label, std::move(clip));
    return label;
}

// Adds the button's part to the show clip of the target, from which `path` leads to the button.
void MakeButton(SceneObject& button, const std::string& sprite, const std::string& path, AnimationClip& show) {
    auto& face = button.Add<SpriteWidget>();
    // The ring has to exist before the face is filled in, because the face takes its atlas from
    // it.
    const auto ring = AddSprite(button, kDanceAtlas, "ring").Named(Target::kRingName).Scale(kWidestRing).Depth(2);
    face.atlas = ring->atlas;
    face.spriteName = sprite;
    face.depth = 1;
    face.MakePixelPerfect();

    Built(face).Touchable(Vec2(kTouchSize));
    AddClickSound(button, "sfx_dance_hit");
    button.Get<ClickSound>()->trigger = ClickSound::Trigger::Press;
    AddSparkleBurst(button, 110)->settings.bursts = {{0, 12}};

    // An empty path means that the button itself carries the clip, so the ring's path must not
    // begin with a slash.
    const std::string ringPath = (path.empty() ? "" : path + "/") + Target::kRingName;
    // The next line changes the first key of this very track through back(), so no other track may
    // be pushed in between.
    show.tracks.push_back(Pop(path, 0));
    show.tracks.back().keys.front().value = .4f;
    // The scale falls by 1 each second: 1.5 at the start, .5 at 1 s, and 0 at 1.5 s, just when the
    // clip sends its end message.
    show.tracks.push_back({ringPath, "scale", {{0, kWidestRing}, {kShowSeconds, 0.f}}});
    show.tracks.push_back({ringPath, "alpha", {{0, 0.f}, {.35f, 1.f}}});
}

// It holds only the end message. MakeButton has to add the tracks before the clip is moved into
// AddClip.
AnimationClip ShowClip() { return AnimationClip("show", {}, {{kShowSeconds, Target::kShowEndMessage}}); }

void BuildSingle(SceneObject& root) {
    AnimationClip show = ShowClip();
    MakeButton(root, "click", "", show);
    auto& target = root.Add<DanceSceneButtonClick>();
    target.mScoreMiss = AddVerdict(root, Target::kMiss);
    target.mScoreGood = AddVerdict(root, Target::kGood);
    target.mScoreCool = AddVerdict(root, Target::kCool);
    target.mScorePerfect = AddVerdict(root, Target::kPerfect);
    AddClip(root, std::move(show)).playOnEnable = true;
}

// Both buttons put their tracks into one clip on the root, so their rings close in step and one
// end message serves the pair. A button's name is also its path in that clip, so the two names
// must differ. The index ties each button to its own four labels.
void BuildPair(SceneObject& root) {
    AnimationClip show = ShowClip();
    auto& target = root.Add<DanceSceneButtonDoubleClick>();
    AddTexture(root.AddChild(target.kFlashName), "dance_link").Size(128, 40);
    for (const int i : {0, 1}) {
        SceneObject& button = root.AddChild(target.kButtonNames[i]);
        MakeButton(button, "doubleclick", button.Name(), show);
        target.mScoreMiss[i] = AddVerdict(button, Target::kMiss);
        target.mScoreGood[i] = AddVerdict(button, Target::kGood);
        target.mScoreCool[i] = AddVerdict(button, Target::kCool);
        target.mScorePerfect[i] = AddVerdict(button, Target::kPerfect);
    }
    AddClip(root, std::move(show)).playOnEnable = true;
}

}  // namespace

void RegisterTargets(Catalog& catalog) {
    catalog.AddTemplate(DanceSceneButtonClick::kResource, BuildSingle);
    catalog.AddTemplate(DanceSceneButtonDoubleClick::kResource, BuildPair);
}

// The hand hovers until 1 s, touches at 1.5 s, rests until 1.7 s, draws aside by 2.1 s and is back
// at its first position at 2.9 s, so the loop closes without a jump. The other times follow kTap,
// but kEnd is set apart and must stay later than kTap + .6.
void AddTargetLesson(SceneObject& object) {
    constexpr float kTap = 1.5f, kEnd = 2.9f;
    const Vec3 hovering(70, -50, 0), tapping(6, -8, 0);
    AddSprite(AddSprite(object, kDanceAtlas, "click").Depth(1), kDanceAtlas, "ring");
    SceneObject& reward = object.AddChild("Reward");
    // The enlargement sits on the inner Body, apart from the Reward object that the clip pops.
    DrawVerdict(reward.AddChild("Body").SetLocalScale(Vec3(1.5f)), Target::kPerfect);
    AddSprite(object, kCommonAtlas, "hand").Pivot({.44f, .95f}).Depth(5);

    const AnimationTrack hand{"hand",
                              "position",
                              {{kTap - .5f, hovering},
                               {kTap, tapping, Ease::InOutCubic},
                               {kTap + .2f, tapping},
                               {kTap + .6f, hovering + Vec3(50, 0, 0), Ease::InOutCubic},
                               {kEnd, hovering, Ease::InOutSine}}};
    AddClip(object, AnimationClip("lesson",
                                  {Pop("click", 0, kTap + .25f),
                                   // As wide as a target's ring when it comes, it meets the rim as the hand taps.
                                   {"ring", "scale", {{0, kWidestRing}, {kTap, .5f}}},
                                   {"ring", "alpha", {{0, 0.f}, {.3f, 1.f}, {kTap + .1f, 1.f}, {kTap + .35f, 0.f}}},
                                   Pop("Reward", kTap + .15f, kEnd),
                                   hand},
                                  {}, WrapMode::Loop))
        .playOnEnable = true;
}

}  // namespace lark
