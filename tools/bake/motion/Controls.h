// The numbers by which a clip's source poses the doll, and their names. docs/motion.md says what each one means.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "bake/doll/mesh/Curves.h"

namespace lark::bake {

// An index into Controls. Those from UpperArm on are of her right side, and `Sided(control, side)` gives either.
struct Control {
    // clang-format off
    enum Id : int {
        Hips = 0, Pelvis = 3, Chest = 6, Head = 9,
        Spin = 12, Hop, Bounce, Breath, Flutter, Gaze, BrowRaise, BrowTilt, Smile, Mouth,
        UpperArm, Forearm = UpperArm + 2, Hand = Forearm + 2, Twist = Hand + 2, Curl,
        Shrug, Lid, ToeOut, ToeAhead, TurnOut, Heel, Lift,
        kPerSide = Lift + 1 - UpperArm,
        kCount = UpperArm + 2 * kPerSide
    };
    // clang-format on
};

constexpr int Sided(Control::Id control, float side) { return side < 0 ? control + Control::kPerSide : control; }
constexpr bool IsSided(int control) { return control >= Control::UpperArm; }
constexpr bool IsLeft(int control) { return control >= Control::UpperArm + Control::kPerSide; }
constexpr int Unsided(int control) { return IsLeft(control) ? control - Control::kPerSide : control; }

// Sources give lengths in thousandths of a unit.
constexpr float kControlLength = .001f;

struct Controls : std::array<float, Control::kCount> {
    Vec3 Triple(int first) const { return {at(first), at(first + 1), at(first + 2)}; }
};

// One control at one value.
struct Setting {
    int control = 0;
    float value = 0;

    Setting Mirrored() const;
};

// A word of the sources, and the run of controls that the numbers after it set.
struct ControlWord {
    std::string_view word;
    Control::Id first;
    int count = 1;
};

// None for a word that names no control.
const ControlWord* FindControlWord(std::string_view word);

}  // namespace lark::bake
