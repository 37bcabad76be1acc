// The named easing curves, shared by tweens and clips.
#pragma once

namespace lark {

// clang-format off
enum class Ease {
    Linear, Spring,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// 0 at t <= 0 and 1 at t >= 1; some curves overshoot in between.
float Eased(Ease ease, float t);

}  // namespace lark
