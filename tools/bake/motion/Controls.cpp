/*
 * Maps the words of the motion texts to controls, and mirrors a setting from one side of her to
 * the other.
 */
#include "bake/motion/Controls.h"

namespace lark::bake {
namespace {

// A row holds the first control that a word sets and, where there are several, how many
// consecutive ones it takes numbers for.
constexpr ControlWord kWords[] = {
    {"hips", Control::Hips, 3},  {"pelvis", Control::Pelvis, 3},   {"chest", Control::Chest, 3},
    {"head", Control::Head, 3},  {"spin", Control::Spin},          {"hop", Control::Hop},
    {"bounce", Control::Bounce}, {"breath", Control::Breath},      {"flutter", Control::Flutter},
    {"gaze", Control::Gaze},     {"brows", Control::BrowRaise, 2}, {"smile", Control::Smile},
    {"mouth", Control::Mouth},   {"arm", Control::UpperArm, 8},    {"shrug", Control::Shrug},
    {"lid", Control::Lid},       {"foot", Control::ToeOut, 2},     {"turnout", Control::TurnOut},
    {"heel", Control::Heel},     {"lift", Control::Lift},
};

// Those that change their sign in a mirror.
constexpr int kSideways[] = {Control::Hips,      Control::Pelvis + 1, Control::Pelvis + 2,
                             Control::Chest + 1, Control::Chest + 2,  Control::Head + 1,
                             Control::Head + 2,  Control::Spin,       Control::Gaze};

}  // namespace

Setting Setting::Mirrored() const {
    // A sided control changes sides and keeps its value. Of the others, those in kSideways change
    // sign, so a spin of 90 becomes -90 while a smile stays as it is. Mirroring twice restores the
    // setting.
    if (IsSided(control)) return {IsLeft(control) ? Unsided(control) : control + Control::kPerSide, value};
    return {control, std::ranges::count(kSideways, control) > 0 ? -value : value};
}

const ControlWord* FindControlWord(std::string_view word) {
    const auto found = std::ranges::find(kWords, word, &ControlWord::word);
    // An unknown word gives null, which callers use to tell controls from pose names.
    return found == std::end(kWords) ? nullptr : found;
}

}  // namespace lark::bake
