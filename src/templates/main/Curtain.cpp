// The theatre curtain that closes over one scene and opens on the next.
#include "core/effects/GameUIAnimationScound.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Catalog.h"
#include "templates/kit/Motion.h"
#include "templates/kit/Stage.h"
#include "templates/main/MainTemplates.h"

namespace lark {

namespace {

// The least width of a half; wider screens stretch it.
constexpr float kHalfWidth = 960;
constexpr float kInSeconds = .75f, kOutSeconds = .9f;
const Vec3 kValanceDown{0, 318, 0}, kValanceUp{0, 460, 0};

// The halves hang from their inner edges, which meet in the middle.
void AddHalves(AnimationClip& clip, float fromGap, float toGap, float seconds) {
    // With a gap of 683 the left half is at -683 and the right one at 683; at gap 0 their inner
    // edges meet.
    for (const float side : {-1.f, 1.f}) {
        const Vec3 from{side * fromGap, 0, 0}, to{side * toGap, 0, 0};
        clip.tracks.push_back({side < 0 ? "Left" : "Right", "position", {{0, from}, {seconds, to, Ease::InOutSine}}});
    }
}

// The medallion stays at no size until .2 seconds and reaches full size at .75, just as the halves
// meet. The end pose is the one from which OpeningClip starts, so the two must be changed
// together.
AnimationClip ClosingClip(float openGap) {
    AnimationClip clip("in",
                       {
                           {"Valance", "position", {{0, kValanceUp}, {.3f, kValanceDown, Ease::OutCubic}}},
                           {"Medallion", "scale", {{0, Vec3(0)}, {.2f, Vec3(0)}, {kInSeconds, Vec3(1), Ease::OutBack}}},
                       },
                       {SoundAt(0, "sfx_curtain")});
    AddHalves(clip, openGap, 0, kInSeconds);
    return clip;
}

// It starts and ends upright, so the loop has no jump, and it takes over smoothly from the closing
// clip. One round lasts 2 seconds and leans 3 degrees to either side.
AnimationClip WaitingClip() {
    const AnimationTrack rock{"Medallion",
                              "euler",
                              {{0, Vec3(0)},
                               {.5f, Vec3(0, 0, 3), Ease::OutSine},
                               {1.5f, Vec3(0, 0, -3), Ease::InOutSine},
                               {2, Vec3(0), Ease::InSine}}};
    return AnimationClip("idle", {rock}, {}, WrapMode::Loop);
}

// The medallion stays until its counter has reached 100.
AnimationClip OpeningClip(float openGap) {
    // The halves start to part at once, while the valance holds until .55 seconds and the
    // medallion until .6. All are away at .9.
    AnimationClip clip("out",
                       {
                           {"Valance",
                            "position",
                            {{0, kValanceDown}, {.55f, kValanceDown}, {kOutSeconds, kValanceUp, Ease::InCubic}}},
                           {"Medallion", "scale", {{0, Vec3(1)}, {.6f, Vec3(1)}, {kOutSeconds, Vec3(0), Ease::InBack}}},
                       },
                       {SoundAt(0, "sfx_whoosh")});
    AddHalves(clip, 0, openGap, kOutSeconds);
    return clip;
}

// The names given to the parts here are the targets of the clips' tracks, so renaming one leaves
// its track without a target.
void BuildCurtain(SceneObject& root) {
    MakeUiRoot(root, kCurtainLayer, 30);
    const auto cloth = AddPanel(root, "Curtain").Touchable(UiRoot::ScreenSize() * 2.f);
    // A half hangs from its inner edge, so moving it by half the screen takes it just out of
    // sight. On a screen 1366 wide it travels 683 and is 960 wide; on one 2400 wide both are 1200,
    // and the closed cloth still reaches the sides.
    const float halfScreen = UiRoot::ScreenSize().x / 2;
    const Vec2 half{std::max(kHalfWidth, halfScreen), kUiHeight};

    AddTexture(cloth, "curtain").Named("Left").Size(half).Pivot({1, .5f});
    // The right half has the same pivot as the left one and is mirrored, which makes it extend to
    // the right from the middle.
    AddTexture(cloth, "curtain").Named("Right").Size(half).Pivot({1, .5f}).Object().SetLocalScale({-1, 1, 1});
    AddTexture(cloth, "curtain_valance").Named("Valance").Size(half.x * 2, 132).Depth(1);
    const auto medallion = AddTexture(cloth, "curtain_medallion").Named("Medallion").Size(340, 350).Depth(2);
    // As a child of the medallion the counter grows, rocks and shrinks with it. It starts out
    // empty.
    AddText(medallion, "", 36, {140, 50}).Named("Counter").At(0, -116).Tint(Palette::Cream);

    cloth.Add<GameUIAnimationScound>();
    const auto animator = cloth.Add<Animator>();
    // The curtain keeps moving even when the game's time is slowed or stopped.
    animator->unscaledTime = true;
    animator->AddClip(ClosingClip(halfScreen));
    animator->AddClip(WaitingClip());
    animator->AddClip(OpeningClip(halfScreen));
}

}  // namespace

void RegisterCurtain(Catalog& catalog) { catalog.AddTemplate("UI Root (2D) - Transition", BuildCurtain); }

}  // namespace lark
